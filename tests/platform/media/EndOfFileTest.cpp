// The user-interface thread at a file's end: mpv's core plays out its audio
// output's buffer then (about 0.4 s), and nothing the window does at that
// moment (reading the position, opening the next file) may wait for it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "platform/media/WindowsMediaPlayer.h"
#include "support/TestSupport.h"

using media::TWindowsMediaPlayer;
using testsupport::waitUntil;

namespace {

// The longest time the event loop went without running a 1 ms timer.
class LoopProbe {
 public:
  LoopProbe() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      if (last_ >= 0) longest_ = qMax(longest_, now - last_);
      last_ = now;
    });
    clock_.start();
    timer_.start();
  }
  void reset() {
    longest_ = 0;
    last_ = -1;
  }
  qint64 longest() const { return longest_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = -1;
  qint64 longest_ = 0;
};

class EndOfFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    ASSERT_TRUE(testsupport::makeAudio(dir_->filePath("short.wav"), 0.5));
  }
  static void TearDownTestSuite() { delete dir_; }

  void SetUp() override {
    TWindowsMediaPlayer::setExtraOptions({{"ao", "null"}});
    window_ = std::make_unique<QWidget>();
    window_->resize(320, 240);
    player_ = new TWindowsMediaPlayer(window_.get());
    player_->resize(320, 240);
    window_->show();
    // What the window reads as a file plays and as its state changes: the
    // position timer, the status and the system's media controls.
    reader_.setInterval(20);
    QObject::connect(&reader_, &QTimer::timeout, [this] { read(); });
    QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange, [this] {
      read();
      states_ << player_->playState();
    });
    reader_.start();
  }
  void read() {
    sink_ += player_->controls.currentPosition() + player_->currentMedia.duration() +
             player_->network.bufferingProgress() + player_->tracks(media::Track::Kind::Audio).size();
  }

  static QTemporaryDir* dir_;
  std::unique_ptr<QWidget> window_;
  TWindowsMediaPlayer* player_ = nullptr;
  QTimer reader_;
  double sink_ = 0;
  QList<int> states_;
};
QTemporaryDir* EndOfFile::dir_ = nullptr;

TEST_F(EndOfFile, TheWindowGoesOnAnsweringAtTheEndOfAnAudioFile) {
  LoopProbe probe;
  const QString file = dir_->filePath("short.wav");
  player_->setURL(file);
  ASSERT_TRUE(waitUntil([&] { return player_->playState() == media::psPlaying; }));
  probe.reset();  // from here on: playing, the end, and after it
  ASSERT_TRUE(waitUntil([&] { return player_->playState() == media::psMediaEnded; }));
  testsupport::pump(600);
  std::printf("longest stall at the end of the file: %lld ms\n", probe.longest());
  // Well under the half second mpv's core is busy; generous for a loaded
  // machine.
  EXPECT_LT(probe.longest(), 100);
  EXPECT_EQ(player_->controls.currentPosition(), 0.0);
  EXPECT_EQ(player_->currentMedia.duration(), 0.0);
}

TEST_F(EndOfFile, OpeningTheNextFileRightAtTheEndDoesNotWaitEither) {
  const QString file = dir_->filePath("short.wav");
  LoopProbe probe;
  qint64 openedIn = -1;
  QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange, [&] {
    if (player_->playState() != media::psMediaEnded || openedIn >= 0) return;
    QElapsedTimer t;
    t.start();
    player_->setURL(file);  // as a click on the next file at that moment
    openedIn = t.elapsed();
  });
  player_->setURL(file);
  ASSERT_TRUE(waitUntil([&] { return player_->playState() == media::psPlaying; }));
  probe.reset();
  ASSERT_TRUE(waitUntil([&] { return openedIn >= 0; }));
  ASSERT_TRUE(waitUntil([&] { return player_->playState() == media::psPlaying; }));
  std::printf("opening at the end took %lld ms, longest stall %lld ms\n", openedIn, probe.longest());
  EXPECT_LT(openedIn, 50);
  EXPECT_LT(probe.longest(), 100);
  EXPECT_EQ(states_.mid(states_.indexOf(media::psMediaEnded)),
            (QList<int>{media::psMediaEnded, media::psTransitioning, media::psPlaying}));
}

}  // namespace
