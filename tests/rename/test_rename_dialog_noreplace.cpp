// The file system side of a rename: never over another file, a change of
// case only, and the file left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/shell/RenameFile.h"
#include "support/TestSupport.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

class RenameNoReplaceTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.path() + "/" + name; }
  void make(const QString& name) { ASSERT_TRUE(testsupport::writeFile(path(name), name.toUtf8())); }
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST_F(RenameNoReplaceTest, RenamesAndKeepsContentAndPermissions) {
  make("Song.MP3");
  ASSERT_TRUE(QFile::setPermissions(path("Song.MP3"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  const QFileDevice::Permissions before = QFile::permissions(path("Song.MP3"));
  EXPECT_TRUE(shell::renameNoReplace(path("Song.MP3"), path("Tune.mp3")));
  EXPECT_EQ(files(), QStringList{"Tune.mp3"});
  EXPECT_EQ(testsupport::readFile(path("Tune.mp3")), "Song.MP3");
  EXPECT_EQ(QFile::permissions(path("Tune.mp3")), before);  // still read-only
}

TEST_F(RenameNoReplaceTest, AnExistingTargetIsNeverReplaced) {
  // The target may appear after the dialog looked for it: the rename itself
  // refuses it.
  make("a.mp3");
  make("b.mp3");
  EXPECT_FALSE(shell::renameNoReplace(path("a.mp3"), path("b.mp3")));
  EXPECT_EQ(testsupport::readFile(path("a.mp3")), "a.mp3");
  EXPECT_EQ(testsupport::readFile(path("b.mp3")), "b.mp3");
  EXPECT_FALSE(shell::renameNoReplace(path("gone.mp3"), path("c.mp3")));
  EXPECT_EQ(files(), QStringList({"a.mp3", "b.mp3"}));
}

TEST_F(RenameNoReplaceTest, ChangeOfCaseAndTheSameName) {
  make("Song.MP3");
  EXPECT_TRUE(shell::renameNoReplace(path("Song.MP3"), path("song.mp3")));
  EXPECT_EQ(files(), QStringList{"song.mp3"});
  EXPECT_TRUE(shell::renameNoReplace(path("song.mp3"), path("song.mp3")));
  EXPECT_TRUE(shell::renameNoReplace(path("song.mp3"), dir.path() + "//song.mp3"));
  EXPECT_EQ(files(), QStringList{"song.mp3"});
  EXPECT_EQ(testsupport::readFile(path("song.mp3")), "Song.MP3");
}

#ifndef Q_OS_WIN
TEST_F(RenameNoReplaceTest, TwoLinksOfOneFileDifferingInCaseStayTwo) {
  // The same file under two names that differ only in case: the target is
  // still another name in the folder, and the rename leaves both in place.
  make("Song.MP3");
  ASSERT_EQ(::link(QFile::encodeName(path("Song.MP3")).constData(),
                   QFile::encodeName(path("song.mp3")).constData()),
            0);
  EXPECT_FALSE(shell::renameNoReplace(path("Song.MP3"), path("song.mp3")));
  EXPECT_EQ(files(), QStringList({"Song.MP3", "song.mp3"}));  // nothing left behind either
}
#endif

}  // namespace
