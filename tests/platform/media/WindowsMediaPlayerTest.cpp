// The media player control on real libmpv, with media made by ffmpeg.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "platform/media/PlayerAccess.h"
#include "platform/media/VideoOutput.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "support/TestSupport.h"

using media::TWindowsMediaPlayer;
using media::detail::PlayerAccess;
using testsupport::waitUntil;

namespace {

// Takes the player control through opening, pausing, seeking, ending, failing and full screen,
// without a display and, where there is one, on real X. MediaPlayerTest makes its media once for
// the suite; a test then calls open(), which sets the mpv options, makes the player and records in
// states_ each state it reports. Several tests compare that list as a whole, so a state too many
// fails as much as one missing. The MediaPlayerScreen tests use Window instead, which puts the
// player among other controls, and open no media.
bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

class MediaPlayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Made first, because path() below goes through dir_.
    dir_ = new QTemporaryDir;
    ASSERT_TRUE(testsupport::makeVideo(path("clip.mp4"), 2.0));
    ASSERT_TRUE(testsupport::makeAudio(path("tone.wav"), 1.0));
    // Random bytes no demuxer takes for media.
    QByteArray junk(64 * 1024, '\0');
    // The fixed seed gives the same 64 KiB in every run.
    QRandomGenerator gen(7);
    for (char& c : junk) c = static_cast<char>(gen.bounded(256));
    ASSERT_TRUE(testsupport::writeFile(path("corrupt.mp4"), junk));
  }
  static void TearDownTestSuite() { delete dir_; }
  static QString path(const QString& name) { return dir_->filePath(name); }

  // A player in a shown window, recording every playState it reports.
  void open(const QList<QPair<QString, QString>>& extra = {}) {
    // These options are static and mpv starts only on first use, so they must be in place before
    // the player opens a file. The caller's options follow ao=null, which keeps time without a
    // sound device.
    TWindowsMediaPlayer::setExtraOptions(QList<QPair<QString, QString>>{{"ao", "null"}} + extra);
    // Calling open() again in one test destroys the former window and, as its child, the former
    // player.
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    player_ = new TWindowsMediaPlayer(window_.get());
    player_->resize(400, 300);
    QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange,
                     [this] { states_.append(player_->playState()); });
    window_->show();
  }
  // A state that already holds satisfies this too, so it cannot tell a new file from one that is
  // already playing.
  bool reaches(int state, int ms = 10000) {
    return waitUntil([&] { return player_->playState() == state; }, ms);
  }

  static QTemporaryDir* dir_;
  std::unique_ptr<QWidget> window_;
  TWindowsMediaPlayer* player_ = nullptr;
  // open() does not empty this list; a test that opens more than one player has to clear it
  // itself.
  QList<int> states_;
};
QTemporaryDir* MediaPlayerTest::dir_ = nullptr;

TEST_F(MediaPlayerTest, CreatingTheControlLeavesMpvForTheFirstUse) {
  open();
  EXPECT_FALSE(PlayerAccess::hasEngine(*player_));
  EXPECT_EQ(player_->playState(), media::psUndefined);
  if (offscreen()) EXPECT_EQ(player_->videoOutput(), media::VideoOutput::None);
  // With no mpv behind them the getters still answer: 0 for times, and 100 for buffering, the
  // value for nothing left to wait for.
  EXPECT_EQ(player_->currentMedia.duration(), 0.0);
  EXPECT_EQ(player_->controls.currentPosition(), 0.0);
  EXPECT_EQ(player_->network.bufferingProgress(), 100);
  player_->settings.setVolume(30);
  player_->settings.setMute(true);
  EXPECT_EQ(player_->settings.volume(), 30);
  EXPECT_TRUE(player_->settings.mute());
  // The values set before mpv existed are the ones it starts with.
  player_->setURL(path("tone.wav"));
  // mpv is made within setURL() itself, so its properties can be read on the next line without
  // waiting.
  ASSERT_TRUE(PlayerAccess::hasEngine(*player_));
  EXPECT_EQ(PlayerAccess::property(*player_, "volume"), "30.000000");
  EXPECT_EQ(PlayerAccess::property(*player_, "mute"), "yes");
  // Without a display there is no window to draw into, and mpv gets its null output.
  if (offscreen()) EXPECT_EQ(PlayerAccess::property(*player_, "vo"), "null");
}

TEST_F(MediaPlayerTest, PlayStateFollowsAFileThroughPauseEndStopAndPlayAgain) {
  // At speed 2 the 2 second clip ends after about one second of playing.
  open({{"speed", "2"}});
  player_->setURL(path("clip.mp4"));
  ASSERT_TRUE(reaches(media::psPlaying));
  player_->controls.pause();
  ASSERT_TRUE(reaches(media::psPaused));
  player_->controls.play();
  ASSERT_TRUE(reaches(media::psPlaying));
  ASSERT_TRUE(reaches(media::psMediaEnded));
  testsupport::pump(200);  // stays ended: nothing more happens
  // Opening, playing, paused, playing, ended: 9 is psTransitioning, 3 psPlaying, 2 psPaused and 8
  // psMediaEnded.
  EXPECT_EQ(states_, (QList<int>{9, 3, 2, 3, 8}));

  player_->controls.stop();
  // No wait is needed here, since the file has already ended and the state changes within stop().
  EXPECT_EQ(player_->playState(), media::psStopped);
  player_->controls.play();  // opens the file again, from its start
  ASSERT_TRUE(reaches(media::psPlaying));
  EXPECT_LT(player_->controls.currentPosition(), 1.0);
  player_->controls.stop();  // stopping a playing file goes through mpv going idle
  ASSERT_TRUE(reaches(media::psStopped));
  testsupport::pump(100);
  // The second half adds 1 for the stop, 9 and 3 for the new opening, and 1 for the last stop. The
  // file is still known after stop(), which is what lets play() open it again.
  EXPECT_EQ(states_, (QList<int>{9, 3, 2, 3, 8, 1, 9, 3, 1}));
}

TEST_F(MediaPlayerTest, OpeningAnotherFileWhilePlayingGoesStraightToTransitioning) {
  open();
  player_->setURL(path("clip.mp4"));
  ASSERT_TRUE(reaches(media::psPlaying));
  player_->controls.pause();
  ASSERT_TRUE(reaches(media::psPaused));
  player_->setURL(path("tone.wav"));  // plays, though the last file was paused
  ASSERT_TRUE(reaches(media::psPlaying));
  // There is no 1 between 2 and 9: a file replaced by another one is not reported as stopped.
  EXPECT_EQ(states_, (QList<int>{9, 3, 2, 9, 3}));
}

TEST_F(MediaPlayerTest, MediaThatCannotBePlayedRaisesOnMediaErrorInStateReady) {
  // One file exists but holds no media, the other does not exist; both must fail in the same way.
  for (const QString& name : {QStringLiteral("corrupt.mp4"), QStringLiteral("missing.avi")}) {
    SCOPED_TRACE(name.toStdString());
    // states_ outlives the player of the previous round, so it is emptied for each name.
    states_.clear();
    open();
    QStringList errors;
    QList<int> stateAtError;
    QObject::connect(player_, &TWindowsMediaPlayer::OnMediaError, [&](const QString& item) {
      errors << item;
      // The state is taken before close() is called, so it is the one a handler sees. Calling
      // close() from inside the signal also checks that the player stands being closed while it
      // reports an error.
      stateAtError << player_->playState();
      player_->close();  // as the main window does
    });
    player_->setURL(path(name));
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    // Time for a second error or a further state to show itself before the lists are compared.
    testsupport::pump(200);
    EXPECT_EQ(errors, QStringList{path(name)});
    EXPECT_EQ(stateAtError, QList<int>{media::psReady});
    EXPECT_EQ(states_, (QList<int>{9, 10}));  // close() after the error changes nothing
    // close() forgets the file, so the URL is empty again.
    EXPECT_EQ(player_->URL(), QString());
  }
}

TEST_F(MediaPlayerTest, DurationPositionSeekVolumeAndMuteReadBack) {
  open();
  player_->setURL(path("clip.mp4"));
  ASSERT_TRUE(reaches(media::psPlaying));
  player_->controls.pause();
  ASSERT_TRUE(reaches(media::psPaused));
  // The tolerance allows for audio and video that do not end at exactly 2.0.
  EXPECT_NEAR(player_->currentMedia.duration(), 2.0, 0.1);
  EXPECT_EQ(player_->network.bufferingProgress(), 100);  // a local file needs no cache
  player_->controls.setCurrentPosition(1.2);
  // A seek completes some time after the call, so the position is waited for; it may land up to
  // 0.05 seconds away.
  EXPECT_TRUE(waitUntil([&] { return qAbs(player_->controls.currentPosition() - 1.2) < 0.05; }));
  EXPECT_EQ(player_->playState(), media::psPaused);

  // Volume 0 to 100 is mpv's volume; mute is mpv's mute.
  auto mpvHas = [&](const char* volume, const char* mute) {
    // Both properties are tested in one condition, so they must hold at the same moment.
    return waitUntil([&] {
      return PlayerAccess::property(*player_, "volume") == volume &&
             PlayerAccess::property(*player_, "mute") == mute;
    });
  };
  player_->settings.setVolume(40);
  player_->settings.setMute(true);
  EXPECT_EQ(player_->settings.volume(), 40);
  EXPECT_TRUE(player_->settings.mute());
  EXPECT_TRUE(mpvHas("40.000000", "yes"));
  // Held to 100, both in the getter and in mpv.
  player_->settings.setVolume(250);
  player_->settings.setMute(false);
  EXPECT_EQ(player_->settings.volume(), 100);
  EXPECT_FALSE(player_->settings.mute());
  EXPECT_TRUE(mpvHas("100.000000", "no"));

  player_->close();
  ASSERT_TRUE(reaches(media::psStopped));
  EXPECT_EQ(player_->currentMedia.duration(), 0.0);
  EXPECT_EQ(player_->controls.currentPosition(), 0.0);
  // Unlike stop(), after which play() opens the file again, close() leaves play() without effect.
  player_->controls.play();  // nothing left to play
  testsupport::pump(200);
  EXPECT_EQ(player_->playState(), media::psStopped);
}

TEST_F(MediaPlayerTest, StretchToFitScalesOrShowsTheVideoAtItsOwnSize) {
  open();
  EXPECT_TRUE(player_->stretchToFit());
  // Set while there is no mpv yet, so the value has to be kept and given to it at its start.
  player_->setStretchToFit(false);
  player_->setURL(path("tone.wav"));
  EXPECT_EQ(PlayerAccess::property(*player_, "video-unscaled"), "yes");
  player_->setStretchToFit(true);
  // This time mpv is already running and the property changes under way, hence the wait.
  EXPECT_TRUE(waitUntil([&] { return PlayerAccess::property(*player_, "video-unscaled") == "no"; }));
  // Stretching scales the picture to the control but keeps its proportions.
  EXPECT_EQ(PlayerAccess::property(*player_, "keepaspect"), "yes");
}

TEST_F(MediaPlayerTest, TheMediaHoldsOnlyItsOwnTracksNotTheFilesBesideIt) {
  // A subtitle and a cover picture named after the video, as mpv would pick
  // them up.
  ASSERT_TRUE(testsupport::writeFile(path("clip.srt"), "1\n00:00:00,000 --> 00:00:05,000\nhello\n"));
  QImage cover(8, 8, QImage::Format_RGB32);
  cover.fill(Qt::red);
  // Two pictures for two ways of finding a cover: clip.jpg bears the name of the video, while
  // cover.jpg is a general name that could also be taken for tone.wav.
  ASSERT_TRUE(cover.save(path("clip.jpg")));
  ASSERT_TRUE(cover.save(path("cover.jpg")));
  open();
  player_->setURL(path("clip.mp4"));
  ASSERT_TRUE(reaches(media::psPlaying));
  // The subtitle or a picture, if picked up, would raise this count to 3 or more.
  EXPECT_EQ(PlayerAccess::property(*player_, "track-list/count"), "2");  // its video and audio
  player_->controls.stop();
  ASSERT_TRUE(reaches(media::psStopped));
  player_->setURL(path("tone.wav"));
  ASSERT_TRUE(reaches(media::psPlaying));
  EXPECT_EQ(PlayerAccess::property(*player_, "track-list/count"), "1");
}

// A window with the player on a panel among other controls, as the main
// window holds it.
struct Window {
  // The top widget owns everything else through its layouts, so the pointers below are only for
  // access and die with it.
  QWidget top;
  QLabel* menu;
  QWidget* panel;
  QLabel* back;
  TWindowsMediaPlayer* player;
  QLabel* status;
  Window() {
    top.resize(640, 480);
    auto* l = new QVBoxLayout(&top);
    // Both layouts have margins, 6 here and 4 on the panel. Full screen has to remove the two of
    // them for the player to cover the whole window.
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(menu = new QLabel("menu"));
    l->addWidget(panel = new QWidget, 1);
    l->addWidget(status = new QLabel("status"));
    auto* pl = new QVBoxLayout(panel);
    pl->setContentsMargins(4, 4, 4, 4);
    pl->addWidget(back = new QLabel("back"));
    pl->addWidget(player = new TWindowsMediaPlayer(panel), 1);
    top.show();
  }
};

TEST(MediaPlayerScreen, DoubleClickIsReportedWithButtonShiftAndPosition) {
  Window w;
  QList<QList<int>> clicks;
  QObject::connect(w.player, &TWindowsMediaPlayer::OnDoubleClick, [&](int b, int s, int x, int y) {
    clicks.append({b, s, x, y});
  });
  // The local and the global position describe the same point of the control; the test expects the
  // local one.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(12, 34), w.player->mapToGlobal(QPointF(12, 34)),
                  Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(w.player, &dbl);
  // The values are button, shift state, x and y: 1 for the left button and 1 for Shift.
  EXPECT_EQ(clicks, (QList<QList<int>>{{1, 1, 12, 34}}));
}

TEST(MediaPlayerScreen, FullScreenFillsTheWindowAndEscapeOrADoubleClickPutsItBack) {
  for (bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "Escape" : "double click");
    Window w;
    // Lets the layout settle, as this geometry is the one that must come back at the end.
    testsupport::pump(50);
    const QRect before = w.player->geometry();
    int reported = 0;
    QObject::connect(w.player, &TWindowsMediaPlayer::OnDoubleClick, [&] { ++reported; });

    w.player->setFullScreen(true);
    testsupport::pump(50);
    EXPECT_TRUE(w.player->fullScreen());
    EXPECT_TRUE(w.top.windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(w.menu->isVisible());
    EXPECT_FALSE(w.back->isVisible());
    EXPECT_FALSE(w.status->isVisible());
    // The player's rectangle in coordinates of the top window must equal the whole window; a
    // margin left over would shift or shrink it.
    EXPECT_EQ(QRect(w.player->mapTo(&w.top, QPoint(0, 0)), w.player->size()), w.top.rect());
    // The surface that shows the video has to follow the size of the control.
    EXPECT_EQ(PlayerAccess::surface(*w.player)->size(), w.top.size());

    if (byEscape) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // The label is neither the player nor inside it, so Escape has to be caught for the window
      // as a whole.
      QApplication::sendEvent(w.status, &esc);  // from any control of the window
    } else {
      QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), w.player->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.player, &dbl);
    }
    testsupport::pump(50);
    EXPECT_FALSE(w.player->fullScreen());
    EXPECT_FALSE(w.top.windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(w.menu->isVisible());
    EXPECT_TRUE(w.back->isVisible());
    EXPECT_TRUE(w.status->isVisible());
    EXPECT_EQ(w.player->geometry(), before);
    EXPECT_EQ(reported, 0);  // leaving full screen is not a reported double click
  }
}

// Under a real X display (QT_QPA_PLATFORM=xcb DISPLAY=...), the video is
// drawn by mpv into the native child window, with X11 output on software GL,
// and full screen keeps that window.
TEST_F(MediaPlayerTest, OnARealDisplayTheFramesShowInsideTheWidget) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  open();
  ASSERT_EQ(player_->videoOutput(), media::VideoOutput::WindowId);
  // Remembered before anything plays, to compare with the window after the change to full screen.
  const WId wid = PlayerAccess::surface(*player_)->winId();
  player_->setURL(path("clip.mp4"));
  ASSERT_TRUE(reaches(media::psPlaying));
  player_->controls.pause();
  // Gives the paused picture time to reach the screen.
  testsupport::pump(300);
  const QString vo = PlayerAccess::property(*player_, "current-vo");
  EXPECT_TRUE(vo == "gpu" || vo == "xv" || vo == "x11") << vo.toStdString();
  // Where the only GL is software, mpv is given X11 output at once and never
  // loads the GL driver (llvmpipe's LLVM) only to refuse it.
  if (media::detail::softwareGl()) {
    // This Linux file lists the libraries mapped into the process, so a loaded LLVM would show in
    // it by name.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libLLVM"));
  }

  // Share of the area that is neither black nor the window's grey: the
  // test picture's colour bars.
  auto colourful = [](const QWidget* w) {
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    // The picture is taken from the screen because mpv draws straight into the native window, and
    // grabbing the widget would not contain its frames.
    const QImage img =
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
    int coloured = 0, total = 0;
    // Every 8th pixel in both directions is enough: 400 by 300 gives 50 times 38, or 1900 samples,
    // of which more than 760 must be coloured to exceed 0.4.
    for (int y = 0; y < img.height(); y += 8)
      for (int x = 0; x < img.width(); x += 8, ++total) {
        const QColor c = img.pixelColor(x, y);
        // Saturation and brightness run from 0 to 255. Grey fails on saturation and black on
        // brightness, so both tests are needed.
        if (c.saturation() > 100 && c.value() > 100) ++coloured;
      }
    // An empty image, as from a failed grab, counts as no colour and avoids a division by zero.
    return total ? double(coloured) / total : 0.0;
  };
  EXPECT_GT(colourful(player_), 0.4);

  player_->setFullScreen(true);
  testsupport::pump(500);
  // mpv was given this window id to draw into; a new native window would leave it drawing into one
  // that is gone.
  EXPECT_EQ(PlayerAccess::surface(*player_)->winId(), wid);  // not made anew
  EXPECT_EQ(window_->geometry(), window_->screen()->geometry());
  EXPECT_EQ(player_->size(), window_->size());
  EXPECT_GT(colourful(player_), 0.4);
  player_->setFullScreen(false);
  testsupport::pump(300);
  // Back to the size given in open().
  EXPECT_EQ(player_->size(), QSize(400, 300));
  EXPECT_GT(colourful(player_), 0.4);
}

}  // namespace
