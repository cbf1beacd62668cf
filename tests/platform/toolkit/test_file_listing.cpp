/*
 * Checks that file names come out in one order whichever way they are compared. Qt's own string
 * comparison is the reference for the text order, and the text order of the decoded names is then
 * the reference for the byte order that FileNameList sorts by. That chain needs decoding to lose
 * nothing, so a further test sends arbitrary bytes through the text and back. The last test covers
 * finding the root of a folder path, joining a name to a folder and cleaning a path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <algorithm>

#include <QRandomGenerator>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileListing.h"
#include "platform/toolkit/FileNameList.h"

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
  // A.MP3 and a.mp3 are equal without case, so the exact comparison decides and puts the capital
  // first (0x41 before 0x61). Without that second step their order would be open.
  const auto reference = [](const QString& a, const QString& b) {
    if (const int c = a.compare(b, Qt::CaseInsensitive)) return c < 0;
    return a < b;
  };
  // Each name also meets itself, where both sides must say false: a sort needs an order in which
  // nothing comes before itself.
  for (const QString& a : names)
    for (const QString& b : names)
      EXPECT_EQ(toolkit::fileNameLess(a, b), reference(a, b)) << qPrintable(a) << " < " << qPrintable(b);

  QStringList sorted = names;
  toolkit::sortFileNames(sorted);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), reference));
  EXPECT_EQ(toolkit::fileNameInsertPos(sorted, "a.mp3"), sorted.indexOf("a.mp3") + 1);
}

// The byte-level order of the file list gives the same answer as the text
// order on every pair: the names above, names that are not UTF-8, and random
// names mixing ASCII case, accented and folded letters, supplementary
// characters and stray bytes, sorted long enough to take the threaded path.
TEST(FileNameOrder, BytesOrderAgreesWithTheTextOrderOfTheDecodedNames) {
  QList<QByteArray> names;
  // Literals are split where a letter such as a or e follows an escape, since a hex escape would
  // swallow it as another digit. The loops below rely on there being 32 names here.
  for (const char* n : {"b.mp3", "B.mp3", "a", "A", "ab", "a_b", "Zed", "zed", "~y", "\xc3\x89mile", "emile",
                        "\xc3\xa9" "a", "Eb", "stra\xc3\x9f" "e", "STRASSE", "a\xe2\x84\xaa", "ak", "aK",
                        "a\xf0\x90\x90\x80", "a\xf0\x90\x90\xa8", "a\xef\xbc\xa1", "\xff\xfe.mp3", "\xff",
                        "a\xc3", "a\xc3z", "a\xc3\xa9", "abcdefgh", "ABCDEFGHI", "abcdefgh\xc3\xa9",
                        "abcdefg\xc3\xa9", "abcdefgH\xff", "\xed\xb3\xbf"})
    names << QByteArray(n);
  auto* rng = QRandomGenerator::global();
  const QList<QByteArray> pieces = {"a", "A", "k", "K", "z", ".", " ", "0", "\xc3\xa9", "\xc3\x89", "\xc3\x9f",
                                    "\xe2\x84\xaa", "\xf0\x90\x90\x80", "\xf0\x90\x90\xa8", "\xff", "\xc3"};
  // Names of 1 to 12 pieces drawn from 16 give many shared beginnings and repeated names.
  for (int i = 0; i < 60000; ++i) {
    QByteArray n;
    for (int k = 1 + int(rng->bounded(12)); k > 0; --k) n += pieces[int(rng->bounded(int(pieces.size())))];
    names << n;
  }
  const auto textLess = [](const QByteArray& a, const QByteArray& b) {
    return toolkit::fileNameLess(shell::decodeName(a), shell::decodeName(b));
  };
  for (qsizetype i = 0; i < 32; ++i)
    for (qsizetype j = 0; j < 32; ++j)
      EXPECT_EQ(toolkit::fileNameBytesLess(names[i], names[j]), textLess(names[i], names[j]))
          << names[i].toHex().constData() << " < " << names[j].toHex().constData();
  // All pairs of 60032 names would be billions, so the random ones are compared in 30000 separate
  // pairs: 32 with 33, 34 with 35 and so on.
  for (qsizetype i = 32; i + 1 < names.size(); i += 2)
    ASSERT_EQ(toolkit::fileNameBytesLess(names[i], names[i + 1]), textLess(names[i], names[i + 1]))
        << names[i].toHex().constData() << " < " << names[i + 1].toHex().constData();

  toolkit::FileNameList list;
  for (const QByteArray& n : names) ASSERT_TRUE(list.append(n, true));
  list.sort();
  QList<QByteArray> expected = names;
  std::stable_sort(expected.begin(), expected.end(), textLess);
  ASSERT_EQ(list.size(), expected.size());
  // Repeated names cannot upset the comparison by position: names that tie have the same text and
  // so the same bytes.
  for (qsizetype i = 0; i < list.size(); ++i)
    ASSERT_EQ(list.bytes(i), expected[i]) << "at " << i;
  EXPECT_EQ(list.find(names[0]) >= 0, true);
  // No random piece holds a b, so b.mp3 occurs once and the place behind it is one past where it
  // is found.
  EXPECT_EQ(list.insertPos("b.mp3"), list.find("b.mp3") + 1);

  // The same names in runs of uneven lengths (empty ones among them), each
  // sorted, then merged: the same list; a single run comes back as it is.
  const auto merged = [&](std::initializer_list<qsizetype> ends) {
    std::vector<toolkit::FileNameList> runs;
    qsizetype from = 0;
    // The ends are running totals: 0, 5, 1000, 1000, 30001 and 60032 make runs of 0, 5, 995, 0,
    // 29001 and 30031 names.
    for (const qsizetype end : ends) {
      runs.emplace_back();
      for (qsizetype i = from; i < end; ++i) EXPECT_TRUE(runs.back().append(names[i], true));
      runs.back().sort();
      from = end;
    }
    return toolkit::FileNameList::mergeSorted(std::move(runs));
  };
  for (const auto& ends : {std::initializer_list<qsizetype>{0, 5, 1000, 1000, 30001, names.size()},
                           std::initializer_list<qsizetype>{names.size()},
                           std::initializer_list<qsizetype>{0, names.size(), names.size()}}) {
    const toolkit::FileNameList all = merged(ends);
    ASSERT_EQ(all.size(), expected.size());
    for (qsizetype i = 0; i < all.size(); ++i) ASSERT_EQ(all.bytes(i), expected[i]) << "at " << i;
  }
}

TEST(FileNames, AnyBytesGoThroughTheTextAndBackUnchanged) {
  for (const QByteArray& raw :
       {QByteArray("plain.mp3"), QByteArray("caf\xc3\xa9"), QByteArray("\xff\xfe.mp3"), QByteArray("a\xc3"),
        QByteArray("\xed\xa0\x80"), QByteArray("\xc0\xaf"), QByteArray("\xf4\x90\x80\x80"),
        QByteArray("\xf0\x9f\x8e\xb5 x")})
    EXPECT_EQ(shell::encodeName(shell::decodeName(raw)), raw) << raw.toHex().constData();
  auto* rng = QRandomGenerator::global();
  for (int i = 0; i < 2000; ++i) {
    QByteArray raw(1 + int(rng->bounded(10)), '\0');
    // Values run from 1 to 255; zero is left out because no file name can hold it.
    for (char& c : raw) c = char(1 + rng->bounded(255));
    ASSERT_EQ(shell::encodeName(shell::decodeName(raw)), raw) << raw.toHex().constData();
  }
  EXPECT_EQ(shell::decodeName("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
  // The display form puts U+FFFD for the stray byte, so it cannot be turned back into the name as
  // the decoded form can.
  EXPECT_EQ(shell::displayName("\xff.mp3"), QString::fromUtf8("\xef\xbf\xbd.mp3"));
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

  // A root already ends in a slash, so joining adds none there; /music has none and gets one.
  EXPECT_EQ(toolkit::joinFolder("/", "a.mp3"), "/a.mp3");
  EXPECT_EQ(toolkit::joinFolder("C:/", "a.mp3"), "C:/a.mp3");
  EXPECT_EQ(toolkit::joinFolder("/music", "a.mp3"), "/music/a.mp3");

  EXPECT_EQ(toolkit::cleanFolderPath(""), QString());
#ifndef Q_OS_WIN
  EXPECT_EQ(toolkit::cleanFolderPath("/music/"), "/music");
  EXPECT_EQ(toolkit::cleanFolderPath("/music//rock/../"), "/music");
  EXPECT_EQ(toolkit::cleanFolderPath("/"), "/");
#endif
  // A relative path is taken from the current folder, which depends on how the test was started.
  EXPECT_EQ(toolkit::cleanFolderPath("rel"), QDir::cleanPath(QDir::currentPath() + "/rel"));
}

}  // namespace
