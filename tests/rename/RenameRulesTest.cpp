// Text rules around a rename: splitting the file taken up, the new path,
// and the guards (existing target, ".dat", system folder, the question).
#include <gtest/gtest.h>

#include <QDir>

#include "rename/RenameRules.h"

TEST(RenameRules, SplitTakesTheExtensionFromTheLastDotOfTheLastComponent) {
  struct Split {
    QString path, name, extension;
  };
  const Split cases[] = {
      {"/music/my.song.MP3", "my.song", ".MP3"},
      {"/music/README", "README", ""},
      {"/a.b/README", "README", ""},
      {"/music/.hidden", "", ".hidden"},
      {"/music/a.", "a", "."},
      {"plain.avi", "plain", ".avi"},
  };
  for (const Split& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const renaming::SplitName split = renaming::splitFileName(c.path);
    EXPECT_EQ(split.name.toStdString(), c.name.toStdString());
    EXPECT_EQ(split.extension.toStdString(), c.extension.toStdString());
  }
}

TEST(RenameRules, NewPathJoinsFolderNameTextAndExtension) {
  const QString sep = QDir::separator();
  EXPECT_EQ(renaming::newFilePath("/music", "Song", ".mp3"), "/music" + sep + "Song.mp3");
  // A name box trimmed to nothing leaves the extension alone.
  EXPECT_EQ(renaming::newFilePath("/music", "", ".mp3"), "/music" + sep + ".mp3");
  // A root already ends in its separator.
  EXPECT_EQ(renaming::newFilePath(sep, "Song", ".mp3"), sep + "Song.mp3");
}

TEST(RenameRules, NewNameMustStayAPlainNameInTheFolder) {
  struct Case {
    QString nameText, extension;
    bool plain;
  };
  const Case cases[] = {
      {"Song", ".mp3", true},
      {"", ".mp3", true},  // a name trimmed to nothing keeps its extension
      {"..", "", false},   // onto the parent folder
      {".", "", false},
      {".", ".mp3", false},
      {"..", ".mp3", false},
      {"", "", false},  // the folder itself
      {"", ".", false},
      {"...", "", true},
      {"../Song", ".mp3", false},
      {"sub/Song", ".mp3", false},
      {"/", "", false},
      {QString("a") + QChar(0) + "b", ".mp3", false},
#ifdef Q_OS_WIN
      {"..\\Song", ".mp3", false},
#else
      {"back\\slash", ".mp3", true},  // a plain character of a name here
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.nameText + "|" + c.extension).toStdString());
    EXPECT_EQ(renaming::staysInFolder(c.nameText, c.extension), c.plain);
  }
}

TEST(RenameRules, ExistingTargetBlocksUnlessOnlyAsciiCaseDiffers) {
  EXPECT_FALSE(renaming::targetIsAnotherFile(true, "Song", "song"));
  EXPECT_FALSE(renaming::targetIsAnotherFile(false, "Song", "Other"));
  EXPECT_TRUE(renaming::targetIsAnotherFile(true, "Song", "Other"));
  // Only A to Z fold, so an accented capital makes a different name.
  EXPECT_TRUE(renaming::targetIsAnotherFile(true, QString::fromUtf8("ÉLAN"), QString::fromUtf8("élan")));
}

TEST(RenameRules, Guards) {
  EXPECT_TRUE(renaming::isDatExtension(".dat"));
  EXPECT_TRUE(renaming::isDatExtension(".DaT"));
  EXPECT_FALSE(renaming::isDatExtension(".data"));
  EXPECT_FALSE(renaming::isDatExtension(""));

  EXPECT_TRUE(renaming::isSystemFolder("C:\\WINDOWS\\Media"));
  EXPECT_TRUE(renaming::isSystemFolder("/mnt/x/c:\\windows"));
  EXPECT_FALSE(renaming::isSystemFolder("D:\\windows"));
  EXPECT_FALSE(renaming::isSystemFolder("C:/Windows"));

  EXPECT_EQ(renaming::formatAllQuestion(12), "Format Rename All 12 Files?");
  EXPECT_EQ(renaming::formatAllQuestion(0), "Format Rename All 0 Files?");
}
