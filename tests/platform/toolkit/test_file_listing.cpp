#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "platform/toolkit/FileListing.h"

namespace {

// The lists' order must be exactly Qt's case-insensitive order with exact
// text breaking ties, whatever shortcut the comparison takes.
TEST(FileNameOrder, AgreesWithQtCaseInsensitiveThenExact) {
  QStringList names = {
      "b.mp3",
      "B.mp3",
      "a.mp3",
      "A.MP3",
      "a",
      "A",
      "ab",
      "a.b",
      "a_b",
      "a-b",
      "Zed",
      "zed",
      "_x",
      "~y",
      "10",
      "9",
      "Émile",
      "emile",
      "Emile",
      "éa",
      "ea",
      "Eb",
      "straße",
      "STRASSE",
      "ǅ",
      "ǆ",
      "Ǆ",
      QString::fromUtf8("a\xF0\x90\x90\x80"),  // DESERET CAPITAL LONG I and its small letter
      QString::fromUtf8("a\xF0\x90\x90\xA8"),
      QString::fromUtf8("a\xF0\x90\x90\x81"),
      "a\u212A",
      "ak",
      "aK",
  };
  const auto reference = [](const QString& a, const QString& b) {
    if (const int c = a.compare(b, Qt::CaseInsensitive)) return c < 0;
    return a < b;
  };
  for (const QString& a : names)
    for (const QString& b : names)
      EXPECT_EQ(toolkit::fileNameLess(a, b), reference(a, b)) << qPrintable(a) << " < " << qPrintable(b);

  QStringList sorted = names;
  toolkit::sortFileNames(sorted);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), reference));
  EXPECT_EQ(toolkit::fileNameInsertPos(sorted, "a.mp3"), sorted.indexOf("a.mp3") + 1);
}

TEST(FolderPaths, RootsAndJoinsInEveryForm) {
  struct Case {
    const char* path;
    const char* root;
  };
  for (const Case& c :
       {Case{"/", "/"}, Case{"/home/u", "/"}, Case{"C:/", "C:/"}, Case{"C:/Music/Rock", "C:/"},
        Case{"//srv/share/x/y", "//srv/share/"}, Case{"//srv/share", "//srv/share/"}})
    EXPECT_EQ(toolkit::folderRoot(c.path), QString::fromLatin1(c.root)) << c.path;

  EXPECT_EQ(toolkit::joinFolder("/", "a.mp3"), "/a.mp3");
  EXPECT_EQ(toolkit::joinFolder("C:/", "a.mp3"), "C:/a.mp3");
  EXPECT_EQ(toolkit::joinFolder("/music", "a.mp3"), "/music/a.mp3");

  EXPECT_EQ(toolkit::cleanFolderPath(""), QString());
#ifndef Q_OS_WIN
  EXPECT_EQ(toolkit::cleanFolderPath("/music/"), "/music");
  EXPECT_EQ(toolkit::cleanFolderPath("/music//rock/../"), "/music");
  EXPECT_EQ(toolkit::cleanFolderPath("/"), "/");
#endif
  EXPECT_EQ(toolkit::cleanFolderPath("rel"), QDir::cleanPath(QDir::currentPath() + "/rel"));
}

}  // namespace
