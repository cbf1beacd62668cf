// Hiding the main window to the tray and bringing it back, minimising, and
// the mini window popping up over the tray icon.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QWindow>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/TrayIcon.h"
#include "support/ProgramFixture.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"

using testsupport::ProgramFixture;
using testsupport::waitUntil;

class TrayTest : public ProgramFixture {
 protected:
  // A tray host is there unless a test takes it away.
  void SetUp() override {
    ProgramFixture::SetUp();
    toolkit::TTrayIcon::setAvailabilityForTesting([this] { return trayThere; });
  }
  void TearDown() override {
    toolkit::TTrayIcon::setAvailabilityForTesting({});
    ProgramFixture::TearDown();
    // The application object outlives the windows: the next test starts
    // with it not minimised.
    toolkit::Application()->Restore();
  }
  void startShown() {
    ASSERT_FALSE(toolkit::Application()->Minimized()) << "left minimised by an earlier test";
    start();
    MainForm->show();
    ASSERT_TRUE(waitUntil([] { return MainForm->isActiveWindow(); }, 3000));
  }
  bool mainShown() { return MainForm->isVisible(); }
  // The window manager minimises the window, as its minimise button does.
  void minimiseButton() {
    MainForm->windowHandle()->setWindowStates(Qt::WindowMinimized);
    waitUntil([] { return MainForm->isMinimized() || !MainForm->isVisible(); }, 3000);
  }
  QString showHide() { return MainForm->ShowHide->text(); }
  bool trayThere = true;
};

TEST_F(TrayTest, HidingClosesOnlyTheFlvWindowAndBringingBackRaisesTheRest) {
  testsupport::MessageCatcher boxes;
  ASSERT_TRUE(testsupport::writeFile(baseFile("FLVPlayer.swf"), "FWS"));  // the FLV window needs its player
  startShown();
  MainForm->showMaximized();
  // A picture opens the image viewer; the About window and the FLV window are open too.
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(media() + "/p.bmp"));
  MainForm->CurrentMediaPath = media() + "/p.bmp";
  MainForm->PlayFile();
  ASSERT_TRUE(ImageViewerForm->isVisible());
  MainForm->About1Click();
  FLVForm->show();

  MainForm->TrayIcon1Click();
  testsupport::pump(50);
  EXPECT_FALSE(mainShown());
  EXPECT_EQ(showHide(), "Show");
  EXPECT_FALSE(FLVForm->isVisible());
  EXPECT_TRUE(ImageViewerForm->isVisible());
  EXPECT_TRUE(AboutForm->isVisible());

  AboutForm->activateWindow();
  ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == AboutForm; }, 3000));
  MainForm->TrayIcon1MouseMove();
  ASSERT_TRUE(MiniControlForm->isVisible());
  MainForm->ShowHide->trigger();  // the tray menu's item runs the same handler
  EXPECT_TRUE(mainShown());
  EXPECT_EQ(showHide(), "Hide");
  EXPECT_FALSE(MiniControlForm->isVisible());
  EXPECT_TRUE(MainForm->isMaximized());
  EXPECT_FALSE(MainForm->isMinimized());
  // The open windows come up over the main window, the image viewer last.
  EXPECT_TRUE(AboutForm->isVisible());
  EXPECT_TRUE(waitUntil([] { return QApplication::activeWindow() == ImageViewerForm; }, 3000));
  EXPECT_TRUE(mainShown());
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
}

TEST_F(TrayTest, OpeningTheTrayMenuRaisesAnOpenDialog) {
  startShown();
  MainForm->About1Click();
  MainForm->activateWindow();
  ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == MainForm; }, 3000));
  emit MainForm->TrayPopup->aboutToShow();
  EXPECT_TRUE(waitUntil([] { return QApplication::activeWindow() == AboutForm; }, 3000));
}

// Minimising hides to the tray only with the option checked; a click on the
// tray icon hides the window either way, and brings it back unminimised.
TEST_F(TrayTest, MinimisingFollowsTheOptionButTheTrayClickAlwaysHides) {
  for (const bool toTray : {true, false}) {
    SCOPED_TRACE(toTray ? "Minimize To System Tray checked" : "unchecked");
    startShown();
    if (!toTray) MainForm->MinimizeToSystemTray->trigger();
    ASSERT_EQ(MainForm->MinimizeToSystemTray->isChecked(), toTray);
    minimiseButton();
    EXPECT_EQ(mainShown(), !toTray);
    EXPECT_EQ(showHide(), toTray ? "Show" : "Hide");
    if (!toTray) {
      EXPECT_TRUE(MainForm->isMinimized());
      MainForm->TrayIcon1Click();
      EXPECT_FALSE(mainShown());
      EXPECT_EQ(showHide(), "Show");
    }
    MainForm->TrayIcon1Click();
    EXPECT_TRUE(mainShown());
    EXPECT_FALSE(MainForm->isMinimized());
    EXPECT_EQ(showHide(), "Hide");
    // Minimising again works the same way the second time.
    minimiseButton();
    EXPECT_EQ(mainShown(), !toTray);
    // Back on screen, so that the application is not left minimised.
    if (!mainShown()) MainForm->TrayIcon1Click();
    MainForm->showNormal();
    ASSERT_FALSE(toolkit::Application()->Minimized());
    stop();
  }
}

// With no tray to come back from, the window never hides: minimising leaves it
// minimised (in the taskbar), and the tray's commands leave it where it is.
// A tray that appears later works as before; one that goes away while the
// window is hidden brings the window back.
TEST_F(TrayTest, WithoutATrayTheWindowOnlyMinimisesAndATrayThatGoesBringsItBack) {
  trayThere = false;
  startShown();
  ASSERT_TRUE(MainForm->MinimizeToSystemTray->isChecked());
  minimiseButton();
  EXPECT_TRUE(mainShown());
  EXPECT_TRUE(MainForm->isMinimized());
  EXPECT_EQ(showHide(), "Hide");
  MainForm->showNormal();
  ASSERT_TRUE(waitUntil([] { return !MainForm->isMinimized(); }, 3000));
  MainForm->TrayIcon1Click();
  EXPECT_TRUE(mainShown());
  EXPECT_FALSE(MainForm->isMinimized());

  trayThere = true;
  MainForm->TrayIcon1Click();
  ASSERT_FALSE(mainShown());
  trayThere = false;
  emit MainForm->TrayIcon1->OnHostChange();  // as the icon's window tells when its host ends
  EXPECT_TRUE(waitUntil([this] { return mainShown(); }, 3000)) << "the tray went away, the window stayed hidden";
  EXPECT_EQ(showHide(), "Hide");
}

// A click on the icon minimises the application and hides the main window
// without iconifying it first: a window manager told to iconify a window and
// then to let it go can leave it marked to start iconic, and it would come
// back minimised. Another window of the program in front is minimised, and
// comes back with the main window.
TEST_F(TrayTest, HidingToTheTrayMinimisesTheApplicationButNeverIconifiesTheMainWindow) {
  startShown();
  MainForm->TrayIcon1Click();
  ASSERT_FALSE(mainShown());
  EXPECT_TRUE(toolkit::Application()->Minimized());
  EXPECT_FALSE(MainForm->isMinimized());
  MainForm->TrayIcon1Click();
  ASSERT_TRUE(mainShown());
  EXPECT_FALSE(toolkit::Application()->Minimized());

  MainForm->About1Click();
  ASSERT_TRUE(waitUntil([] { return QApplication::activeWindow() == AboutForm; }, 3000));
  MainForm->TrayIcon1Click();
  ASSERT_FALSE(mainShown());
  EXPECT_FALSE(MainForm->isMinimized());
  EXPECT_TRUE(AboutForm->isMinimized());
  MainForm->TrayIcon1Click();
  ASSERT_TRUE(mainShown());
  EXPECT_FALSE(AboutForm->isMinimized());
  EXPECT_FALSE(MainForm->isMinimized());
}

// Back from the tray at the place and size it left.
TEST_F(TrayTest, TheTrayRoundTripKeepsThePlaceAndSize) {
  startShown();
  MainForm->setGeometry(130, 90, 700, 500);
  testsupport::pump(50);
  const QRect before = MainForm->geometry();
  MainForm->TrayIcon1Click();
  ASSERT_FALSE(mainShown());
  MainForm->move(0, 0);  // what a window manager placing it anew would do
  MainForm->TrayIcon1Click();
  ASSERT_TRUE(mainShown());
  EXPECT_EQ(MainForm->geometry(), before);
}

TEST_F(TrayTest, MovingOverTheIconShowsTheMiniWindowOnlyFromTheTrayAndWithTheOption) {
  startShown();
  MainForm->TrayIcon1MouseMove();
  EXPECT_FALSE(MiniControlForm->isVisible()) << "the main window is shown";
  MainForm->TrayIcon1Click();
  MainForm->ShowMiniControls->trigger();
  ASSERT_FALSE(MainForm->ShowMiniControls->isChecked());
  MainForm->TrayIcon1MouseMove();
  EXPECT_FALSE(MiniControlForm->isVisible()) << "Show Mini Controls is unchecked";
  MainForm->ShowMiniControls->trigger();
  MainForm->TrayIcon1MouseMove();
  EXPECT_TRUE(MiniControlForm->isVisible());
}

// The mini window closes 4 s after it appeared, however often the mouse moves
// over the tray icon meanwhile; the next movement shows it again.
TEST_F(TrayTest, MovingOverTheIconDoesNotPutOffTheMiniWindowsClosing) {
  startShown();
  MainForm->TrayIcon1Click();
  MainForm->TrayIcon1MouseMove();
  ASSERT_TRUE(MiniControlForm->isVisible());
  QElapsedTimer shown;
  shown.start();
  testsupport::pump(2000);
  MainForm->TrayIcon1MouseMove();
  EXPECT_TRUE(MiniControlForm->isVisible());
  EXPECT_LT(MiniControlForm->CloseTimer->remainingTime(), 2100);
  ASSERT_TRUE(waitUntil([] { return !MiniControlForm->isVisible(); }, 3000));
  EXPECT_GE(shown.elapsed(), 3900);
  EXPECT_LT(shown.elapsed(), 4800);
  MainForm->TrayIcon1MouseMove();
  EXPECT_TRUE(MiniControlForm->isVisible());
  EXPECT_GT(MiniControlForm->CloseTimer->remainingTime(), 3800);
}
