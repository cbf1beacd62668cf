// The mini control window: its place over the taskbar, the countdown and the
// label colours under the mouse, and the transport labels driving the player.
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/Taskbar.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Timer.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;
using testsupport::waitUntil;

namespace {
// Hands a move with no button held straight to the widget, so neither the real pointer nor the
// widget's mouse tracking has a say.
void mouseMove(QWidget* w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}
// Press and release come at the same inner point, which makes them a click. The release lists no
// buttons as held, because Qt leaves out the one just let go.
void click(QWidget* w) {
  const QPointF p(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QCoreApplication::sendEvent(w, &release);
}
// WindowText is the palette role in which a QLabel draws its text.
QColor textColour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
}  // namespace

// Gives the tests the mini window and its countdown, and takes back the pretended taskbar height
// after each of them.
class MiniWindowTest : public ProgramFixture {
 protected:
  void TearDown() override {
    // The height is set by a free function and belongs to no window, so it would outlast the test.
    // Left at 40, it would shift the window in the tests that follow.
    shell::setTaskbarHeightForTesting(std::nullopt);
    ProgramFixture::TearDown();
  }
  TMiniControlForm* mini() { return MiniControlForm; }
  // In milliseconds; a fresh countdown has 4000.
  int remaining() { return mini()->CloseTimer->remainingTime(); }
};

TEST_F(MiniWindowTest, SitsInTheBottomRightCornerAboveTheTaskbar) {
  start();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), screen);  // no taskbar here
  // The empty value pretends nothing, which on this screen means no taskbar and the very corner.
  // With 40 the window's bottom edge must lie 40 pixels higher and its right edge stay put.
  for (const std::optional<int> taskbar : {std::optional<int>(), std::optional<int>(40)}) {
    shell::setTaskbarHeightForTesting(taskbar);
    mini()->show();
    EXPECT_EQ(mini()->size(), QSize(332, 80));
    EXPECT_EQ(mini()->geometry().bottomRight(), screen.bottomRight() - QPoint(0, taskbar.value_or(0)));
    EXPECT_TRUE(mini()->CloseTimer->enabled());
    mini()->close();
    EXPECT_FALSE(mini()->CloseTimer->enabled());
  }
}

// The mouse over the picture or a transport label restarts the countdown and
// shows that label in white; the other labels do nothing.
TEST_F(MiniWindowTest, TheMouseOverTheWindowPutsOffItsClosingAndLightsTheLabel) {
  start();
  // With video only Previous and Next are shown; this brings out the whole set, so that every
  // label can be tried.
  mini()->setAudioLabelsVisible(true);
  mini()->show();
  // Leaves about 3700 ms, so more than 3900 after the move can only mean a restart.
  testsupport::pump(300);
  mouseMove(mini()->PlayLabel);
  EXPECT_GT(remaining(), 3900);
  EXPECT_EQ(textColour(mini()->PlayLabel), Qt::white);
  mouseMove(mini()->NextLabel);
  EXPECT_EQ(textColour(mini()->NextLabel), Qt::white);

  // The picture restarts the countdown too, and puts the lit labels back to black. ZRLabel1 and
  // FileLabel are white all the time.
  mouseMove(mini()->Image1);
  for (QLabel* l : {mini()->PlayLabel, mini()->StopLabel, mini()->PauseLabel, mini()->RewindLabel,
                    mini()->PreviousLabel, mini()->NextLabel, mini()->MiniPosLabel, mini()->ZRLabel2})
    EXPECT_EQ(textColour(l), Qt::black) << l->text().toStdString();
  EXPECT_EQ(textColour(mini()->ZRLabel1), Qt::white);
  EXPECT_EQ(textColour(mini()->FileLabel), Qt::white);

  // Again about 3700 ms are left. These four labels must not restart the countdown, so it has to
  // stay below 3800.
  testsupport::pump(300);
  for (QLabel* l : {mini()->ZRLabel1, mini()->FileLabel, mini()->MiniPosLabel, mini()->ZRLabel2})
    mouseMove(l);
  EXPECT_LT(remaining(), 3800);
  EXPECT_EQ(textColour(mini()->MiniPosLabel), Qt::black);
}

// A window closed early (the main window came back) counts its 4 seconds
// afresh when it is shown again.
TEST_F(MiniWindowTest, ShowingAgainCountsAfresh) {
  start();
  mini()->show();
  // Uses up 600 ms: a countdown that went on where it had stopped would show about 3400, not more
  // than 3900.
  testsupport::pump(600);
  mini()->close();
  mini()->show();
  EXPECT_GT(remaining(), 3900);
  // Calls the timer's handler directly instead of waiting four seconds for it.
  mini()->CloseTimerTimer();
  EXPECT_FALSE(mini()->isVisible());
  EXPECT_FALSE(mini()->CloseTimer->enabled());
}

// Adds two sounds and a short video in the folder named in History.ini. It does not start the
// program, so each test calls start() with the files already there. In name order b.mp3 follows
// a.mp3, which Next and Previous rely on.
class MiniTransportTest : public MiniWindowTest {
 protected:
  void SetUp() override {
    MiniWindowTest::SetUp();
    ASSERT_TRUE(testsupport::makeAudio(media() + "/a.mp3", 6));
    ASSERT_TRUE(testsupport::makeAudio(media() + "/b.mp3", 6));
    ASSERT_TRUE(testsupport::makeVideo(media() + "/c.mp4", 2));
    ASSERT_TRUE(testsupport::writeFile(base() + "/History.ini", (media() + "\r\n").toUtf8()));
  }
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  // Does not wait for playback, so that the labels can be checked while the file is still loading.
  void open(const QString& name) {
    MainForm->CurrentMediaPath = media() + "/" + name;
    MainForm->PlayFile();
  }
  // Returns the outcome, so the caller chooses whether a timeout ends the test or is only noted.
  bool inState(int s) {
    return waitUntil([&] { return player()->playState() == s; });
  }
  // Lists the texts in a fixed order. isVisibleTo() answers as if the mini window were open, so it
  // need not be shown.
  QStringList shownLabels() {
    QStringList shown;
    for (QLabel* l : {mini()->PlayLabel, mini()->StopLabel, mini()->PauseLabel, mini()->RewindLabel,
                      mini()->PreviousLabel, mini()->NextLabel, mini()->MiniPosLabel})
      if (l->isVisibleTo(mini())) shown << l->text();
    return shown;
  }
};

// Video goes first, so the audio file has to bring the hidden labels back and not just leave them
// as they were.
TEST_F(MiniTransportTest, VideoShowsOnlyPreviousAndNextAudioTheWholeSet) {
  start();
  open("c.mp4");
  EXPECT_EQ(shownLabels(), QStringList({"Previous", "Next"}));
  EXPECT_EQ(mini()->FileLabel->text(), "c.mp4");
  open("a.mp3");
  // The last text is MiniPosLabel's, which has no time to show yet.
  EXPECT_EQ(shownLabels(),
            QStringList({"Play", "Stop", "Pause", "Rewind", "Previous", "Next", "Loading..."}));
  EXPECT_EQ(mini()->FileLabel->text(), "a.mp3");
}

TEST_F(MiniTransportTest, EachLabelRunsTheMainWindowsCommand) {
  start();
  open("a.mp3");
  mini()->show();
  ASSERT_TRUE(inState(media::psPlaying));
  click(mini()->PauseLabel);
  EXPECT_TRUE(inState(media::psPaused));
  click(mini()->PlayLabel);
  EXPECT_TRUE(inState(media::psPlaying));
  // Goes past 1.0 first, so that a position below 0.9 can come only from the rewind and not from a
  // file that has just begun.
  ASSERT_TRUE(waitUntil([&] { return player()->controls.currentPosition() > 1.0; }));
  click(mini()->RewindLabel);
  EXPECT_TRUE(waitUntil([&] { return player()->controls.currentPosition() < 0.9; }));
  click(mini()->StopLabel);
  EXPECT_TRUE(inState(media::psStopped));
  click(mini()->NextLabel);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp3");
  click(mini()->PreviousLabel);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/a.mp3");
  // A press that ends off the label is no click.
  const QPointF off(-5, -5);
  QMouseEvent release(QEvent::MouseButtonRelease, off, mini()->NextLabel->mapToGlobal(off), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // Had this counted as a click on Next, the path would have gone on to b.mp3.
  QCoreApplication::sendEvent(mini()->NextLabel, &release);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/a.mp3");
}
