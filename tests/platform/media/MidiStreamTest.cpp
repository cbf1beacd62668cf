// MIDI through the synthesiser: a song started at any tick, and the stream
// mpv plays it from on real libmpv, which never waits on a synthesiser that
// does not come back and holds only a window of the sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "MediaCorpus.h"
#include "platform/media/FluidSynthLibrary.h"
#include "platform/media/MidiFile.h"
#include "platform/media/MidiStream.h"
#include "platform/media/MidiSynth.h"
#include "platform/media/PlayerAccess.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "support/TestSupport.h"

using media::TWindowsMediaPlayer;
using media::detail::MidiSynth;
using media::detail::PlayerAccess;
using testsupport::waitUntil;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A piano note at the start and one at 10 s (ticks 0 and 9600 at 120 beats a
// minute), each half a second long.
QByteArray twoNotes() {
  return mediatest::smfOf({hex("00c000" "00903c64" "83603c00" "c720903c64" "83603c00" "00ff2f00")});
}

int peak(const std::vector<int16_t>& pcm, double from, double to) {
  int p = 0;
  for (size_t i = size_t(from * MidiSynth::kRate) * 2; i < size_t(to * MidiSynth::kRate) * 2 && i < pcm.size(); ++i)
    p = std::max(p, std::abs(int(pcm[i])));
  return p;
}

std::vector<int16_t> renderSeconds(MidiSynth& synth, double seconds) {
  std::vector<int16_t> pcm(size_t(seconds * MidiSynth::kRate) * 2);
  for (size_t done = 0; done < pcm.size() / 2;) {
    const int n = int(std::min<size_t>(1024, pcm.size() / 2 - done));
    synth.render(n, pcm.data() + done * 2);
    done += size_t(n);
  }
  return pcm;
}

qint64 residentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

}  // namespace

TEST(MidiSynthTest, ASongStartedAtALaterTickSoundsItsNotesWhenTheyAreDue) {
  const QString font = media::detail::soundFontFile();
  if (font.isEmpty() || !media::loadFluidSynthLibrary()) GTEST_SKIP() << "no sound font or no FluidSynth";
  const auto song = media::detail::parseMidi(twoNotes());
  ASSERT_TRUE(song);
  ASSERT_DOUBLE_EQ(song->seconds, 10.5);
  MidiSynth synth(QFile::encodeName(font));
  ASSERT_TRUE(synth.ok());

  ASSERT_TRUE(synth.start(*song, 0));
  const auto first = renderSeconds(synth, 0.3);
  EXPECT_EQ(synth.totalTicks(), int(song->ticks));  // both readers agree on the song
  const int loud = peak(first, 0, 0.3);
  EXPECT_GT(loud, 1000);

  // Half a second before the second note: the first is not heard again.
  ASSERT_TRUE(synth.start(*song, media::detail::tickAt(*song, 9.5)));
  const auto later = renderSeconds(synth, 1.0);
  EXPECT_LT(peak(later, 0, 0.45), loud / 100);
  EXPECT_GT(peak(later, 0.55, 1.0), loud / 4);
  EXPECT_TRUE(synth.playing());
}

namespace {

class MidiStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (media::detail::soundFontFile().isEmpty()) GTEST_SKIP() << "no General MIDI sound font";
    TWindowsMediaPlayer::setExtraOptions({{"ao", "null"}, {"ao-null-buffer", "0.01"}});
    window_ = std::make_unique<QWidget>();
    player_ = new TWindowsMediaPlayer(window_.get());
    QObject::connect(player_, &TWindowsMediaPlayer::OnMediaError, [this](const QString& item) { errors_ << item; });
    window_->show();
  }
  void TearDown() override { media::detail::setRenderHook({}); }

  bool reaches(int state, int ms = 10000) {
    return waitUntil([&] { return player_->playState() == state; }, ms);
  }
  bool seeksTo(double seconds) {
    player_->controls.setCurrentPosition(seconds);
    return waitUntil([&] {
      return PlayerAccess::property(*player_, "seeking") == QLatin1String("no") &&
             qAbs(player_->controls.currentPosition() - seconds) < 0.05;
    });
  }
  // Destroys the player (mpv and its streams with it) and tells how long
  // that took, in milliseconds.
  qint64 closeAll() {
    QElapsedTimer t;
    t.start();
    window_.reset();
    player_ = nullptr;
    return t.elapsed();
  }
  QString file(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  std::unique_ptr<QWidget> window_;
  TWindowsMediaPlayer* player_ = nullptr;
  QStringList errors_;
};

}  // namespace

// The file that once held FluidSynth in a loop in its first block, the next
// file's opening behind it, and the program's exit behind that.
TEST_F(MidiStreamTest, TheFileThatHeldTheSynthesiserIsAnErrorAndWhatFollowsIsNotHeldUp) {
  ASSERT_TRUE(testsupport::writeFile(
      file("held.mid"),
      hex("4d546864000000060001000b00ff3e0000000000000000000054000000060001000201e04d54726b0000005d03ee3b03d000ff51"
          "5103030d4060ef5103e060004d546866000000524946460ba4ff3e0000000000000000ff51030f0d40ee3b03d000ff51030f0d40"
          "fffffffffffffffffff9ffff24ff5103030d4060ff510300c3997aff51544d54ff")));
  ASSERT_TRUE(testsupport::makeAudio(file("next.wav"), 3));
  player_->setURL(file("held.mid"));
  EXPECT_TRUE(waitUntil([&] { return !errors_.isEmpty(); }, 5000));
  player_->setURL(file("next.wav"));
  EXPECT_TRUE(reaches(media::psPlaying, 2000));
  EXPECT_LT(closeAll(), 2000);
}

// A synthesiser that never returns from a block, whatever the file: the song
// fails by the block's time limit, a file opened meanwhile plays at once, and
// closing waits for none of the stuck threads.
TEST_F(MidiStreamTest, ABlockThatNeverEndsIsAMediaErrorAndNothingWaitsForIt) {
  ASSERT_TRUE(testsupport::writeFile(file("stuck.mid"), mediatest::midiFile(8)));
  ASSERT_TRUE(testsupport::makeAudio(file("next.wav"), 3));
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto stuck = std::make_shared<std::atomic<int>>(0);
  media::detail::setRenderHook([release, stuck] {
    ++*stuck;
    while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });

  QElapsedTimer t;
  t.start();
  player_->setURL(file("stuck.mid"));
  ASSERT_TRUE(waitUntil([&] { return !errors_.isEmpty(); }, 8000));
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_EQ(errors_, QStringList{file("stuck.mid")});

  // Another one left for a WAV while mpv still waits for its sound.
  player_->setURL(file("stuck.mid"));
  ASSERT_TRUE(waitUntil([&] { return *stuck == 2; }));
  t.restart();
  player_->setURL(file("next.wav"));
  EXPECT_TRUE(reaches(media::psPlaying, 2000));
  EXPECT_LT(t.elapsed(), 2000);

  player_->setURL(file("stuck.mid"));
  ASSERT_TRUE(waitUntil([&] { return *stuck == 3; }));
  EXPECT_LT(closeAll(), 2000);
  *release = true;
}

// A song of five and a half hours sought to its end and back: the sound is
// started again at each place, never rendered up to it, and only a window of
// it is held.
TEST_F(MidiStreamTest, ASeekAcrossALongSongHoldsOnlyAWindowOfItsSound) {
  // A note at the start, and one at 19,790 s (18,998,400 ticks at 120 beats a minute).
  const QByteArray notes = hex("00c000" "00903c64" "83603c00" "8987c520903c64" "83603c00" "00ff2f00");
  ASSERT_TRUE(testsupport::writeFile(file("long.mid"), mediatest::smfOf({notes})));
  player_->setURL(file("long.mid"));
  ASSERT_TRUE(reaches(media::psPlaying)) << errors_.join(", ").toStdString();
  player_->controls.pause();
  ASSERT_TRUE(reaches(media::psPaused));
  EXPECT_NEAR(player_->currentMedia.duration(), 19791.0, 0.01);
  const qint64 before = residentBytes();
  EXPECT_TRUE(seeksTo(19789.0)) << player_->controls.currentPosition();
  EXPECT_TRUE(seeksTo(2.0)) << player_->controls.currentPosition();
  EXPECT_TRUE(seeksTo(19000.0)) << player_->controls.currentPosition();
  player_->controls.play();
  EXPECT_TRUE(reaches(media::psPlaying));
  EXPECT_LT(residentBytes() - before, qint64(64) << 20);
  EXPECT_TRUE(errors_.isEmpty());
}
