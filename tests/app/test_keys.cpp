// The main window's keys, sent as key events to the control that has the
// focus: the player's keys, the file list's, text boxes keeping theirs, and
// Tab reaching the buttons.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "playback/PlayerStatus.h"
#include "support/ProgramFixture.h"

using testsupport::waitUntil;

// Starts the program on a media folder with two videos of length 20 and a History.ini that names
// this folder, then shows and activates the main window. A test puts the focus on a control, sends
// it key or wheel events, and reads the result from MainForm's controls and from the player. What
// the window sets by itself is checked at once. What the player reports comes later, so those
// checks go through waitUntil.
class KeysTest : public testsupport::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(testsupport::makeVideo(media() + "/a.mp4", 20));
    ASSERT_TRUE(testsupport::makeVideo(media() + "/b.mp4", 20));
    // Written before start(), so the program finds the folder when it starts. The tests count on
    // a.mp4 and b.mp4 being entries 0 and 1 of the file list.
    ASSERT_TRUE(testsupport::writeFile(base() + "/History.ini", (media() + "\r\n").toUtf8()));
    start();
    MainForm->show();
    MainForm->activateWindow();
    // Activation comes through the event loop. Until the window is active Qt reports no focus
    // widget, and key() would send everything to MainForm instead of the control under test.
    ASSERT_TRUE(waitUntil([] { return MainForm->isActiveWindow(); }));
  }
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  int state() { return player()->playState(); }
  // Returns only once the player reports psPlaying, so a test may press Space or seek straight
  // after it.
  void play(const QString& name) {
    MainForm->CurrentMediaPath = media() + "/" + name;
    MainForm->PlayFile();
    ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
  }
  // A press and release at the control with the focus, as the keyboard sends.
  static void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // Looked up once for both events: the release goes to the widget that got the press even when
    // the press moves the focus, as Tab does.
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : MainForm;
    QKeyEvent press(QEvent::KeyPress, k, m);
    // sendEvent returns after the handlers have run, so a test can check the window's own values
    // right after key().
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, k, m);
    QCoreApplication::sendEvent(to, &release);
  }
  // setFocus() works at once only on an enabled widget that is shown in the active window, so a
  // test first turns to the page that holds the control. A failed ASSERT in here ends only this
  // helper.
  static void focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), w);
  }
  // Reads the number a screen reader would be given, so it suits only widgets whose accessible
  // interface has a value.
  static int accessibleValue(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->valueInterface()->currentValue().toInt();
  }
};

TEST_F(KeysTest, TheScreenPageHasTheKeysAtStartAndCtrlTabTurnsThePages) {
  // Not the tab bar: there the arrows would turn the pages.
  EXPECT_EQ(QApplication::focusWidget(), MainForm->ScreenPanel);
  play("a.mp4");
  // Read right before the key with no wait between, so that playback does not move the bar on its
  // own before the comparison.
  const int before = MainForm->ScrollBar1->value();
  key(Qt::Key_Right);
  EXPECT_EQ(MainForm->ScrollBar1->sliderPosition(), before + 5);
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  // From any control, the file list included.
  focus(MainForm->ScrollBar1);
  // QTest::keyClick offers the key to the shortcuts before the widget, which the plain sendEvent
  // in key() does not do.
  QTest::keyClick(MainForm->ScrollBar1, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->FilesTab);
  // The focus is asked for anew, because turning the page may have moved it off the control that
  // got the last key.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->FilesTab);
}

// One run through pause, seek, volume, mute, file change and Home. Each step starts from what the
// one before it left, so the order matters: the player must be playing again before Right, and the
// volume still 100 before Down.
TEST_F(KeysTest, ThePlayersKeysDriveTheMediaWithTheFocusOnTheScreen) {
  play("a.mp4");
  // Where the focus goes when a file from the list switches to the Screen tab.
  focus(MainForm->ScreenTab);
  key(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPaused; }));
  EXPECT_EQ(MainForm->MediaStatusLabel->Caption(), "Media Paused..");
  key(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));

  // Right: the time five seconds on shows at once, the seek follows later.
  const int before = MainForm->ScrollBar1->value();
  key(Qt::Key_Right);
  // A running ScrollMovTimer means that the bar has moved and the player has yet to be told.
  EXPECT_TRUE(MainForm->ScrollMovTimer->enabled());
  EXPECT_EQ(MainForm->ScrollBar1->value(), before + 5);
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), playback::timeText(before + 5, 20));
  ASSERT_TRUE(waitUntil([&] { return !MainForm->ScrollMovTimer->enabled(); }, 3000));
  // At least five seconds on rather than exactly, because the player goes on playing after the
  // seek.
  EXPECT_TRUE(waitUntil([&] { return player()->controls.currentPosition() >= before + 5; }, 3000));

  // Down and Up: one pixel of the level bar; the top stays 100.
  key(Qt::Key_Down);
  // The level bar is 25 pixels wide at volume 100, so a pixel is worth 4: one Down gives 24 pixels
  // and 24 * 4 = 96.
  EXPECT_EQ(player()->settings.volume(), 96);
  EXPECT_EQ(MainForm->TrackVolPanel->width(), 24);
  EXPECT_EQ(accessibleValue(MainForm->VolumeImage), 96);
  key(Qt::Key_Up);
  // The first Up already brings 96 back to 100; this second one shows that volume and bar stop at
  // 100 and 25 pixels.
  key(Qt::Key_Up);
  EXPECT_EQ(player()->settings.volume(), 100);
  EXPECT_EQ(MainForm->TrackVolPanel->width(), 25);

  key(Qt::Key_M);
  EXPECT_TRUE(player()->settings.mute());
  EXPECT_TRUE(MainForm->MuteButton->showsDown());
  key(Qt::Key_M);
  EXPECT_FALSE(player()->settings.mute());

  key(Qt::Key_PageDown);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp4");
  key(Qt::Key_PageUp);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/a.mp4");
  // The path changes at once but the file still has to open; Space must find it playing in order
  // to pause it.
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
  key(Qt::Key_Space);
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPaused; }));
  // Paused, the position moves only by seeking. Two presses add 5 + 5 = 10 seconds, so reaching 9
  // needs both of them and still leaves a second for an inexact seek.
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  ASSERT_TRUE(waitUntil([&] { return player()->controls.currentPosition() >= 9; }, 4000));
  key(Qt::Key_Home);
  EXPECT_EQ(MainForm->ScrollBar1->value(), 0);
  // The bar stands at 0 at once, the player follows later; below 1 allows for a seek that does not
  // land exactly on 0.
  EXPECT_TRUE(waitUntil([&] { return player()->controls.currentPosition() < 1; }, 3000));
}

TEST_F(KeysTest, ATextBoxAndTheListsKeepTheirOwnKeys) {
  play("a.mp4");
  MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
  focus(MainForm->FavDirCombo);
  // On the Screen tab these three keys would pause, mute and lower the volume.
  key(Qt::Key_Space);
  key(Qt::Key_M);
  key(Qt::Key_Down);
  // A pause would be reported only after a while, so without this wait the state would read
  // psPlaying even if Space had got through.
  testsupport::pump(300);
  EXPECT_EQ(state(), media::psPlaying);
  EXPECT_FALSE(player()->settings.mute());
  EXPECT_EQ(player()->settings.volume(), 100);

  // In the file list the arrows move the selection, not the volume.
  focus(MainForm->FileListBox1);
  MainForm->FileListBox1->setItemIndex(0);
  key(Qt::Key_Down);
  EXPECT_EQ(MainForm->FileListBox1->ItemIndex(), 1);
  EXPECT_EQ(player()->settings.volume(), 100);
}

TEST_F(KeysTest, TheFileListPlaysDeletesAndOpensItsPopupOnTheSelectedEntry) {
  MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
  focus(MainForm->FileListBox1);
  MainForm->FileListBox1->setItemIndex(1);
  key(Qt::Key_Return);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp4");

  // Playing from the list switches to the Screen tab, so the list has to be shown again before it
  // can take the focus.
  MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
  focus(MainForm->FileListBox1);
  MainForm->FileListBox1->setItemIndex(0);
  {
    // Answers the question with No and keeps its text. The file and its list entry must then both
    // still be there.
    testsupport::MessageCatcher no(false);
    key(Qt::Key_Delete);
    ASSERT_EQ(no.texts, QStringList{"Delete File to Recycle Bin?"});
  }
  EXPECT_TRUE(QFile::exists(media() + "/a.mp4"));
  EXPECT_EQ(MainForm->FileListBox1->count(), 2);

  key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(waitUntil([] { return MainForm->FilePopup->isVisible(); }));
  EXPECT_TRUE(MainForm->Play1->isEnabled());
  // Qt::Key_Enter is the key on the number pad; the Return sent above has a code of its own.
  EXPECT_EQ(MainForm->Play1->shortcut(), QKeySequence(Qt::Key_Enter));
  EXPECT_EQ(MainForm->DeleteFiletoRecycleBin1->shortcut(), QKeySequence(Qt::Key_Delete));
  // An open popup holds the keyboard and mouse, so it is put away before the fixture takes the
  // window down.
  MainForm->FilePopup->hide();
}

TEST_F(KeysTest, TabReachesThePlayButtonWhereSpacePlays) {
  play("a.mp4");
  // Stopped first, so that the psPlaying at the end can come only from Space on the Play button.
  MainForm->StopButtonClick();
  ASSERT_TRUE(waitUntil([&] { return state() == media::psStopped; }));
  focus(MainForm->PageControl1->tabBar());
  // With the Screen tab shown, its page, the seek bar and the buttons follow
  // the tabs.
  QList<QWidget*> reached;
  for (int i = 0; i < 5; ++i) {
    key(Qt::Key_Tab);
    reached << QApplication::focusWidget();
  }
  // Compared as a whole list, so a failure shows the full order. The fifth Tab leaves the focus on
  // PlayButton, where the Space below goes.
  EXPECT_EQ(reached, (QList<QWidget*>{MainForm->ScreenPanel, MainForm->ScrollBar1, MainForm->MuteButton,
                                      MainForm->VolumeImage, MainForm->PlayButton}));
  key(Qt::Key_Space);
  EXPECT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
}

TEST_F(KeysTest, TheWheelMovesTheVolumeAndTheSeekBar) {
  play("a.mp4");
  // Sends a wheel turn of delta at a point inside the widget. Qt counts 120 for one notch,
  // positive away from the user.
  auto wheel = [](QWidget* w, int delta) {
    const QPointF at(5, 3);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
  };
  // -240 / 120 is two notches at 4 each: 100 - 8 = 92, and 92 / 4 = 23 pixels of the bar.
  wheel(MainForm->VolumeImage, -240);  // two notches down
  EXPECT_EQ(player()->settings.volume(), 92);
  EXPECT_EQ(MainForm->TrackVolPanel->width(), 23);
  wheel(MainForm->VolumeImage, 60);  // half a notch: kept for the next
  EXPECT_EQ(player()->settings.volume(), 92);
  // The kept 60 and this 60 make 120, one whole notch, so 92 goes to 96.
  wheel(MainForm->VolumeImage, 60);
  EXPECT_EQ(player()->settings.volume(), 96);
  // The level bar takes the wheel as the picture does: one notch up, from 96 to 100.
  wheel(MainForm->TrackVolPanel, 120);
  EXPECT_EQ(player()->settings.volume(), 100);

  // Paused so that playback cannot move the bar between reading it and comparing it.
  MainForm->PauseButtonClick();
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPaused; }));
  const int before = MainForm->ScrollBar1->value();
  wheel(MainForm->ScrollBar1, 120);
  EXPECT_EQ(MainForm->ScrollBar1->value(), before + 5);
  EXPECT_TRUE(MainForm->ScrollMovTimer->enabled());
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), playback::timeText(before + 5, 20));
}
