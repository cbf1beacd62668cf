// Where the data files live: beside the program while its folder can be
// written, in the user's configuration and runtime folders otherwise.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/shell/DataLocation.h"

using shell::DataKind;
using shell::dataFilePath;

namespace {

class DataLocationTest : public ::testing::Test {
 protected:
  QTemporaryDir home;
  QByteArray oldHome = qgetenv("HOME");
  void SetUp() override {
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QDir().mkpath(home.path() + "/run");
    QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + "/run"));
  }
  void TearDown() override {
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_RUNTIME_DIR");
  }
  // A folder the program cannot write to: one that does not exist serves
  // for the superuser, who may write into any folder that does.
  QString unwritableBase() const { return home.path() + "/no/such/program/"; }
  static bool privateFolder(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
  }
};

}  // namespace

TEST_F(DataLocationTest, AWritableProgramFolderKeepsEveryDataFile) {
  const QString base = home.path() + "/app/";
  ASSERT_TRUE(QDir().mkpath(base));
  EXPECT_EQ(dataFilePath(base, "Options.ini", DataKind::Settings), base + "/Options.ini");
  EXPECT_EQ(dataFilePath(base, "temp.html", DataKind::Runtime), base + "/temp.html");
  EXPECT_FALSE(QFileInfo::exists(home.path() + "/config/zarvel"));
}

TEST_F(DataLocationTest, OtherwiseSettingsGoToTheConfigFolderAndPagesToTheRuntimeFolder) {
  EXPECT_EQ(dataFilePath(unwritableBase(), "History.ini", DataKind::Settings),
            home.path() + "/config/zarvel/History.ini");
  EXPECT_TRUE(privateFolder(home.path() + "/config/zarvel"));
  EXPECT_EQ(dataFilePath(unwritableBase(), "temp.html", DataKind::Runtime), home.path() + "/run/zarvel/temp.html");
  EXPECT_TRUE(privateFolder(home.path() + "/run/zarvel"));

  if (::geteuid() != 0) {  // a folder without write rights, for an ordinary user
    const QString ro = home.path() + "/ro/";
    ASSERT_TRUE(QDir().mkpath(ro));
    ASSERT_TRUE(QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(dataFilePath(ro, "Options.ini", DataKind::Settings), home.path() + "/config/zarvel/Options.ini");
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST_F(DataLocationTest, AnUnsetOrRelativeConfigHomeMeansTheHomeFoldersConfig) {
  for (const char* value : {"", "relative/config"}) {
    qputenv("XDG_CONFIG_HOME", value);
    EXPECT_EQ(dataFilePath(unwritableBase(), "RenameOpt.ini", DataKind::Settings),
              home.path() + "/.config/zarvel/RenameOpt.ini")
        << value;
  }
}

// With no runtime folder, or one whose zarvel entry is not this user's own
// private folder (a link planted there), pages go to a private folder of
// this run instead.
TEST_F(DataLocationTest, WithoutAUsableRuntimeFolderPagesGoToAPrivateTemporaryFolder) {
  QTemporaryDir elsewhere;
  ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(),
                      QFile::encodeName(home.path() + "/run/zarvel").constData()),
            0);
  const QString planted = dataFilePath(unwritableBase(), "temp.html", DataKind::Runtime);
  qunsetenv("XDG_RUNTIME_DIR");
  const QString unset = dataFilePath(unwritableBase(), "temp.html", DataKind::Runtime);
  EXPECT_EQ(planted, unset);
  const QString folder = QFileInfo(unset).path();
  EXPECT_FALSE(folder.startsWith(home.path())) << folder.toStdString();
  EXPECT_FALSE(folder.startsWith(elsewhere.path())) << folder.toStdString();
  EXPECT_TRUE(privateFolder(folder)) << folder.toStdString();
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}
