// The player among the desktop's programs: a later start hands its file to the
// running player, and the system's quit requests close it as "Exit" does.
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <csignal>

#include "app/DesktopSession.h"
#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Timer.h"
#include "support/ProgramFixture.h"

using testsupport::waitUntil;

class DesktopSessionTest : public testsupport::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // No session bus reaches these tests: the media controls stay silent.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime() + "/no-bus").toLocal8Bit());
  }
  // Starts the player as the entry does: the running player, then its windows.
  void startRunning(const QStringList& args = {}) {
    start(args);
    session_ = std::make_unique<app::DesktopSession>();
    ASSERT_FALSE(session_->handedToRunningPlayer(args.value(0)));
    session_->attach(MainForm);
    MainForm->show();
  }
  void TearDown() override {
    stop();
    session_.reset();
    ProgramFixture::TearDown();
  }
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  std::unique_ptr<app::DesktopSession> session_;
};

TEST_F(DesktopSessionTest, ALaterStartsFileOpensInTheRunningPlayer) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/first/a.mp4", 30));
  ASSERT_TRUE(testsupport::makeVideo(media() + "/second/b.mp4", 2));
  startRunning({media() + "/first/a.mp4"});
  ASSERT_TRUE(waitUntil([&] { return player()->playState() == media::psPlaying; }));

  // Named relative to the later start's own folder.
  QDir::setCurrent(media() + "/second");
  EXPECT_TRUE(app::DesktopSession().handedToRunningPlayer("b.mp4"));
  ASSERT_TRUE(waitUntil([&] { return MainForm->CurrentMediaPath == media() + "/second/b.mp4"; }, 3000));
  // Opened as a command-line file: the folder at once, the file a second later.
  EXPECT_TRUE(MainForm->LoadUpTimer->enabled());
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media() + "/second");
  EXPECT_EQ(player()->URL(), media() + "/first/a.mp4");
  EXPECT_TRUE(waitUntil([&] { return player()->URL() == media() + "/second/b.mp4"; }, 3000));
  EXPECT_TRUE(waitUntil([&] { return player()->playState() == media::psPlaying; }));
}

TEST_F(DesktopSessionTest, AFileHandedOverWaitsWhileADialogIsOpen) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/b.mp4", 2));
  startRunning();
  QDialog dialog(MainForm);
  dialog.setModal(true);
  dialog.show();
  EXPECT_TRUE(app::DesktopSession().handedToRunningPlayer(media() + "/b.mp4"));
  testsupport::pump(600);
  EXPECT_EQ(MainForm->CurrentMediaPath, "");
  dialog.close();
  EXPECT_TRUE(waitUntil([&] { return MainForm->CurrentMediaPath == media() + "/b.mp4"; }, 3000));
  EXPECT_TRUE(MainForm->LoadUpTimer->enabled());
}

TEST_F(DesktopSessionTest, ALaterStartWithoutAFileShowsTheHiddenWindow) {
  startRunning();
  MainForm->hide();  // as hidden to the tray
  ASSERT_FALSE(MainForm->isVisible());
  EXPECT_TRUE(app::DesktopSession().handedToRunningPlayer(QString()));
  EXPECT_TRUE(waitUntil([&] { return MainForm->isVisible(); }, 3000));
  EXPECT_FALSE(MainForm->LoadUpTimer->enabled());
}

TEST_F(DesktopSessionTest, TheSystemsQuitRequestsWriteTheSettingsAsExitDoes) {
  const auto written = [&] {
    return QFile::exists(baseFile("History.ini")) && QFile::exists(baseFile("Options.ini"));
  };
  for (int number : {SIGTERM, SIGINT}) {
    startRunning();
    ASSERT_FALSE(written());
    ASSERT_EQ(std::raise(number), 0);
    EXPECT_TRUE(waitUntil(written, 3000)) << number;
    EXPECT_FALSE(MainForm->isVisible());
    stop();
    session_.reset();
    QFile::remove(baseFile("History.ini"));
    QFile::remove(baseFile("Options.ini"));
  }
  // The end of the event loop (the session manager's quit) takes the same path.
  startRunning();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  qApp->exec();
  EXPECT_TRUE(written());
}

TEST_F(DesktopSessionTest, HandedOverFilesFillTheFileListInTheirOrder) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/m/z.mp4", 30));
  ASSERT_TRUE(testsupport::makeVideo(media() + "/m/a.mp4", 30));
  ASSERT_TRUE(testsupport::makeVideo(media() + "/m/sub/b.mp4", 30));
  startRunning();
  EXPECT_TRUE(app::DesktopSession().handedToRunningPlayer(
      {media() + "/m/z.mp4", media() + "/m/sub/b.mp4", media() + "/m/a.mp4"}));
  ASSERT_TRUE(waitUntil([&] { return MainForm->CurrentMediaPath == media() + "/m/z.mp4"; }, 3000));
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media() + "/m");
  EXPECT_EQ(MainForm->FileListBox1->items(), (QStringList{"z.mp4", "sub/b.mp4", "a.mp4"}));
  ASSERT_TRUE(waitUntil([&] { return player()->URL() == media() + "/m/z.mp4"; }, 3000));
  MainForm->NextButtonClick();
  EXPECT_EQ(player()->URL(), media() + "/m/sub/b.mp4");
  EXPECT_EQ(MainForm->FileListBox1->items(), (QStringList{"z.mp4", "sub/b.mp4", "a.mp4"}));
  MainForm->NextButtonClick();
  EXPECT_EQ(player()->URL(), media() + "/m/a.mp4");
}
