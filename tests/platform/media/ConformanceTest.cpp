// Every kind of media the program hands the player, on real libmpv: one file
// of each, then MIDI, ASX and playlist files hidden under a media name in
// detail.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "MediaCorpus.h"
#include "platform/media/MidiStream.h"
#include "platform/media/PlayerAccess.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/Drives.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

// gtest prints QStrings as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using media::TWindowsMediaPlayer;
using media::detail::PlayerAccess;
using testsupport::waitUntil;

namespace {

class PlayerFixture : public ::testing::Test {
 protected:
  void open(const QList<QPair<QString, QString>>& extra = {}) {
    // The null output's device buffer is simulated, 0.2 s by default, and
    // mpv's position leaves out what the output holds (at 4 times the speed,
    // 0.8 s of media once a seek done while paused has filled it): the
    // smallest buffer keeps a position read within a few hundredths of the
    // sound the output is at.
    const QList<QPair<QString, QString>> output{{"ao", "null"}, {"ao-null-buffer", "0.01"}};
    TWindowsMediaPlayer::setExtraOptions(output + extra);
    window_ = std::make_unique<QWidget>();
    window_->resize(320, 240);
    player_ = new TWindowsMediaPlayer(window_.get());
    player_->resize(320, 240);
    QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange, [this] { states_.append(player_->playState()); });
    QObject::connect(player_, &TWindowsMediaPlayer::OnMediaError, [this](const QString& item) { errors_ << item; });
    window_->show();
  }
  bool reaches(int state, int ms = 10000) {
    return waitUntil([&] { return player_->playState() == state; }, ms);
  }
  // Seeks and tells whether the position is at `seconds` once the seek is
  // over: while mpv is seeking it reports the target, not where it landed.
  bool seeksTo(double seconds) {
    player_->controls.setCurrentPosition(seconds);
    return waitUntil([&] {
      return PlayerAccess::property(*player_, "seeking") == QLatin1String("no") &&
             qAbs(player_->controls.currentPosition() - seconds) < 0.05;
    });
  }
  QString file(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  std::unique_ptr<QWidget> window_;
  TWindowsMediaPlayer* player_ = nullptr;
  QList<int> states_;
  QStringList errors_;
};

TEST_F(PlayerFixture, EveryKindOfMediaReachesPlayingWithADuration) {
  const QList<mediatest::CorpusFile> corpus = mediatest::makeCorpus(dir_.path());
  ASSERT_FALSE(corpus.isEmpty()) << "ffmpeg could not make the corpus";
  open();
  std::printf("%-7s %-8s %s\n", "kind", "state", "duration");
  for (const auto& f : corpus) {
    SCOPED_TRACE(f.extension.toStdString());
    errors_.clear();
    states_.clear();
    player_->setURL(f.path);
    const bool playing = waitUntil([&] { return states_.contains(media::psPlaying); });
    const int state = player_->playState();
    const double duration = player_->currentMedia.duration();
    std::printf("%-7s %-8d %.3f\n", qPrintable(f.extension), state, duration);
    EXPECT_TRUE(playing) << errors_.join(", ").toStdString();
    EXPECT_GT(duration, 0.0);
    EXPECT_TRUE(errors_.isEmpty());
  }
  std::fflush(stdout);
  player_->close();
}

TEST_F(PlayerFixture, MidiPlaysSeeksAndEndsAsAnyAudioFile) {
  ASSERT_TRUE(testsupport::writeFile(file("Two Tracks.mid"), mediatest::midiFile(8)));
  open({{"speed", "4"}});
  player_->setURL(file("Two Tracks.mid"));
  ASSERT_TRUE(reaches(media::psPlaying)) << errors_.join(", ").toStdString();
  player_->controls.pause();
  ASSERT_TRUE(reaches(media::psPaused));
  EXPECT_NEAR(player_->currentMedia.duration(), 4.5, 0.01);  // four seconds and the last notes' release
  EXPECT_TRUE(seeksTo(2.25)) << player_->controls.currentPosition() << " " << player_->playState();
  EXPECT_TRUE(seeksTo(0.5)) << player_->controls.currentPosition() << " " << player_->playState();  // and back
  player_->settings.setVolume(20);
  player_->settings.setMute(true);
  player_->controls.play();
  ASSERT_TRUE(reaches(media::psMediaEnded));
  EXPECT_EQ(states_, (QList<int>{9, 3, 2, 3, 8}));
  EXPECT_TRUE(errors_.isEmpty());
  // Play after the end opens it again from its start.
  player_->controls.play();
  ASSERT_TRUE(reaches(media::psPlaying));
  EXPECT_LT(player_->controls.currentPosition(), 1.0);
  player_->close();
}

TEST_F(PlayerFixture, ABrokenMidiFileIsAMediaErrorAndTheNextFilePlays) {
  QByteArray broken = mediatest::midiFile(8);
  broken[broken.lastIndexOf("MTrk") + 6] = char(0x40);  // a track far longer than the file
  ASSERT_TRUE(testsupport::writeFile(file("broken.mid"), broken));
  ASSERT_TRUE(testsupport::writeFile(file("cut.rmi"), mediatest::midiFile(8, true).left(40)));
  ASSERT_TRUE(testsupport::writeFile(file("good.midi"), mediatest::midiFile(2)));
  open();
  for (const QString name : {"broken.mid", "cut.rmi"}) {
    errors_.clear();
    player_->setURL(file(name));
    ASSERT_TRUE(waitUntil([&] { return !errors_.isEmpty(); })) << name.toStdString();
    EXPECT_EQ(errors_, QStringList{file(name)});
    EXPECT_EQ(player_->playState(), media::psReady);
  }
  player_->setURL(file("good.midi"));
  EXPECT_TRUE(reaches(media::psPlaying));
  player_->close();
}

TEST_F(PlayerFixture, AnAsxPlaysItsEntriesInOrderAsOneItem) {
  ASSERT_TRUE(testsupport::makeAudio(file("a.wav"), 1.5));
  ASSERT_TRUE(testsupport::makeVideo(file("media/b.mp4"), 0.6, 160, 120));
  ASSERT_TRUE(testsupport::writeFile(file("c.mid"), mediatest::midiFile(1)));
  ASSERT_TRUE(testsupport::writeFile(file("lists/Show.ASX"),
                                     mediatest::asxFile({"../a.wav", "missing.mp3", file("media/b.mp4"), "..\\c.mid"},
                                                        true)));
  open();
  QStringList started;
  QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange, [&] {
    if (player_->playState() == media::psPlaying)
      started << PlayerAccess::property(*player_, "path") + " " +
                     QString::number(player_->currentMedia.duration(), 'f', 1);
  });
  player_->setURL(file("lists/Show.ASX"));
  ASSERT_TRUE(reaches(media::psMediaEnded, 15000)) << errors_.join(", ").toStdString();
  testsupport::pump(200);
  // The missing entry is passed over; the end comes once, after the last.
  EXPECT_EQ(started.join(" | "), QStringList({file("a.wav") + " 1.5", file("media/b.mp4") + " 0.6",
                                              QString(media::detail::midiAddress(file("c.mid"))) + " 1.0"})
                                     .join(" | "))
      << [&] {
           QString t;
           for (int v : states_) t += QString::number(v) + ",";
           return t.toStdString();
         }();
  EXPECT_EQ(states_.count(media::psMediaEnded), 1);
  EXPECT_EQ(states_.last(), media::psMediaEnded);
  EXPECT_TRUE(errors_.isEmpty());
  EXPECT_EQ(player_->URL(), file("lists/Show.ASX"));
}

TEST_F(PlayerFixture, AnAsxWithNothingToPlayIsAMediaError) {
  ASSERT_TRUE(testsupport::writeFile(file("empty.asx"), mediatest::asxFile({})));
  ASSERT_TRUE(testsupport::writeFile(file("self.wax"), mediatest::asxFile({"self.wax"})));
  ASSERT_TRUE(testsupport::writeFile(file("gone.wvx"), mediatest::asxFile({"gone.mp3", "gone.wav"})));
  ASSERT_TRUE(QDir().mkpath(file("folder.asx")));
  open();
  for (const QString name : {"empty.asx", "self.wax", "gone.wvx", "folder.asx", "missing.asx"}) {
    SCOPED_TRACE(name.toStdString());
    errors_.clear();
    player_->setURL(file(name));
    ASSERT_TRUE(waitUntil([&] { return !errors_.isEmpty(); }));
    testsupport::pump(100);
    EXPECT_EQ(errors_, QStringList{file(name)});
    EXPECT_EQ(player_->playState(), media::psReady);
  }
}

// The hardware decoders are probed for the first H.264 video only: what mpv
// found then (here most likely "no") is what it uses from the next file on.
TEST_F(PlayerFixture, TheFirstVideosDecoderChoiceStandsForTheNextFiles) {
  ASSERT_TRUE(testsupport::makeVideo(file("a.mp4"), 1, 160, 120));
  ASSERT_TRUE(testsupport::makeAudio(file("b.wav"), 1));
  open();
  player_->setURL(file("a.mp4"));
  ASSERT_TRUE(reaches(media::psPlaying));
  const QString found = PlayerAccess::property(*player_, "hwdec-current");
  ASSERT_FALSE(found.isEmpty());
  EXPECT_EQ(PlayerAccess::property(*player_, "hwdec"), "auto-safe");
  player_->setURL(file("b.wav"));
  EXPECT_TRUE(waitUntil([&] { return PlayerAccess::property(*player_, "hwdec") == found; }));
  player_->close();
}

// A CD track goes to mpv as its disc with the track's chapter range, as
// named arguments this libmpv accepts; with no disc in the drive the load
// then fails as media.
TEST_F(PlayerFixture, ACdTrackIsLoadedWithItsRangeAndWithoutADiscIsAMediaError) {
  ASSERT_TRUE(shell::writeCdTrackFiles(file("cd"), {{1, 0, 13500}, {2, 13500, 2000}}));
  open();
  player_->setURL(file("cd/Track02.cda"));
  EXPECT_TRUE(errors_.isEmpty());  // the command itself was taken
  EXPECT_EQ(player_->playState(), media::psUndefined);
  ASSERT_TRUE(waitUntil([&] { return !errors_.isEmpty(); }, 15000));
  EXPECT_EQ(states_, (QList<int>{9, 10}));
}

// A local file that is really a playlist plays its local entries only; the
// same playlist opened by a playlist's name may reach the network.
TEST_F(PlayerFixture, APlaylistUnderAMediaNameReachesNoNetwork) {
  ASSERT_TRUE(testsupport::makeAudio(file("local.wav"), 0.5));
  testsupport::LoopbackServer server(testsupport::readFile(file("local.wav")), "audio/wav");
  const QByteArray remote = server.url("/remote.wav").toUtf8();
  const QByteArray m3u = "#EXTM3U\n" + remote + "\nlocal.wav\n" + server.url("/last.wav").toUtf8() + "\n";
  const struct {
    const char* name;
    QByteArray text;
    bool plays;  // else a media error: nothing local to play
  } cases[] = {
      {"evil.mp4", m3u, true},
      {"Song.MP3", "[playlist]\nFile1=" + remote + "\nFile2=local.wav\nNumberOfEntries=2\n", true},
      {"stream.mkv",
       "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.url("/part.ts").toUtf8() + "\n#EXT-X-ENDLIST\n",
       false},
  };
  open({{"speed", "4"}});
  int playing = 0;
  QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange, [&] {
    if (player_->playState() == media::psPlaying) ++playing;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testsupport::writeFile(file(c.name), c.text));
    playing = 0;
    errors_.clear();
    player_->setURL(file(c.name));
    ASSERT_TRUE(waitUntil([&] { return player_->playState() == (c.plays ? media::psMediaEnded : media::psReady); }));
    testsupport::pump(300);
    EXPECT_EQ(playing, c.plays ? 1 : 0);  // local.wav
    EXPECT_EQ(errors_.size(), c.plays ? 0 : 1);
    EXPECT_EQ(server.connections, 0);
  }

  ASSERT_TRUE(testsupport::writeFile(file("list.m3u"), m3u));
  playing = 0;
  player_->setURL(file("list.m3u"));
  ASSERT_TRUE(waitUntil([&] { return playing == 3; }, 15000));
  EXPECT_GE(server.requests.size(), 2);
  player_->close();
}

}  // namespace
