// Audio and subtitle tracks, subtitle files, speed and the other per-file
// settings of the media player, on real libmpv with media made by ffmpeg;
// and the names a menu shows for mpv's tracks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <memory>

#include "platform/media/PlayerAccess.h"
#include "platform/media/Tracks.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "support/TestSupport.h"

using media::OpenExtras;
using media::Track;
using media::TWindowsMediaPlayer;
using media::detail::PlayerAccess;
using testsupport::waitUntil;

namespace {

// Checks track names and track lists as plain functions on hand-made entries first, then the
// player itself on real files. The PlayerTracks fixture makes its media once for the suite and
// gives each test a new player in a shown window, whose signals fill states_, errors_ and
// trackChanges_. A test drives the player through its public calls and waits for the outcome, as
// opening, track switches and errors arrive later through the event loop. PlayerAccess reads mpv's
// own properties, so what the player answers can be compared with what mpv holds.
TEST(TrackNames, AsAMenuShowsThem) {
  struct Case {
    QVariantMap entry;
    const char* name;
  };
  // Several codes lead to one name (eng and en, ger and deu and de), and a region such as BR is
  // dropped. A code with no known name is shown as it is, while und counts as no language, so that
  // entry falls back to its id. A title that only repeats the language or the forced mark is not
  // added a second time.
  const QList<Case> cases{
      // Subtitles: language, a title that says more, forced.
      {{{"type", "sub"}, {"id", 1}, {"lang", "eng"}}, "English"},
      {{{"type", "sub"}, {"id", 1}, {"lang", "en"}}, "English"},
      {{{"type", "sub"}, {"id", 2}, {"lang", "ger"}, {"forced", true}}, "German (Forced)"},
      {{{"type", "sub"}, {"id", 2}, {"lang", "deu"}, {"title", "Signs"}}, "German (Signs)"},
      {{{"type", "sub"}, {"id", 2}, {"lang", "de"}, {"title", "German"}}, "German"},
      {{{"type", "sub"}, {"id", 2}, {"lang", "ger"}, {"title", "Forced"}, {"forced", true}},
       "German (Forced)"},
      {{{"type", "sub"}, {"id", 3}, {"lang", "pt-BR"}}, "Portuguese"},
      {{{"type", "sub"}, {"id", 3}, {"lang", "xyz"}}, "xyz"},
      {{{"type", "sub"}, {"id", 4}, {"title", "Director's notes"}}, "Director's notes"},
      {{{"type", "sub"}, {"id", 5}}, "Track 5"},
      {{{"type", "sub"}, {"id", 5}, {"lang", "und"}}, "Track 5"},
      // A file of its own: its file name, whatever title mpv gave it.
      {{{"type", "sub"},
        {"id", 3},
        {"external", true},
        {"external-filename", "/films/film.srt"},
        {"title", "film.srt"}},
       "film.srt"},
      {{{"type", "sub"},
        {"id", 3},
        {"external", true},
        {"external-filename", "/films/film.en.srt"},
        {"lang", "en"}},
       "film.en.srt (English)"},
      // Audio: language - title, then codec and channels.
      {{{"type", "audio"}, {"id", 1}, {"lang", "eng"}, {"codec", "aac"}, {"demux-channel-count", 2}},
       "English (AAC, 2 ch)"},
      {{{"type", "audio"},
        {"id", 2},
        {"lang", "ger"},
        {"title", "Commentary"},
        {"codec", "ac3"},
        {"demux-channel-count", 6}},
       "German - Commentary (AC3, 6 ch)"},
      {{{"type", "audio"}, {"id", 3}, {"title", "Commentary"}, {"codec", "opus"}}, "Commentary (Opus)"},
      {{{"type", "audio"}, {"id", 1}, {"codec", "pcm_s16le"}, {"audio-channels", 1}}, "Track 1 (PCM, 1 ch)"},
      {{{"type", "audio"}, {"id", 1}, {"lang", "jpn"}, {"codec", "weird"}}, "Japanese (WEIRD)"},
      {{{"type", "audio"}, {"id", 4}}, "Track 4"},
  };
  for (const Case& c : cases) EXPECT_EQ(media::detail::trackName(c.entry), QString::fromUtf8(c.name));
}

// Video entries never become tracks of their own; they only decide hasVideo, and one marked as
// album art or as an image does not count.
TEST(TrackNames, TheListKeepsAudioAndSubtitlesAndSeesMovingPictures) {
  auto video = [](bool albumart, bool image) {
    return QVariantMap{{"type", "video"}, {"id", 1}, {"albumart", albumart}, {"image", image}};
  };
  // The keys left out here matter too: the expected tracks show that a missing selected or
  // external reads as false and a missing lang as an empty string.
  const QVariantMap audio{{"type", "audio"}, {"id", 1}, {"lang", "eng"}, {"selected", true}};
  const QVariantMap sub{{"type", "sub"}, {"id", 7}, {"external", true}, {"external-filename", "a.srt"}};
  const auto list = media::detail::parseTrackList({video(true, true), audio, sub});
  EXPECT_FALSE(list.hasVideo);  // cover art
  EXPECT_EQ(list.audio, (QList<Track>{{Track::Kind::Audio, 1, "English", "eng", true, false}}));
  EXPECT_EQ(list.subtitles, (QList<Track>{{Track::Kind::Subtitle, 7, "a.srt", "", false, true}}));
  EXPECT_FALSE(media::detail::parseTrackList({video(false, true)}).hasVideo);  // a still picture
  EXPECT_TRUE(media::detail::parseTrackList({video(false, false)}).hasVideo);

  // Two untitled tracks of one language read apart by their numbers; a name
  // that occurs once, and the other kind's like names, stay as they are.
  const auto alike =
      media::detail::parseTrackList({QVariantMap{{"type", "sub"}, {"id", 1}, {"lang", "eng"}},
                                     QVariantMap{{"type", "sub"}, {"id", 2}, {"lang", "de"}},
                                     QVariantMap{{"type", "sub"}, {"id", 3}, {"lang", "en"}},
                                     QVariantMap{{"type", "audio"}, {"id", 1}, {"lang", "eng"}}});
  // The clash is judged by the shown name, not by the code: eng and en both give English, so ids 1
  // and 3 get their numbers. The numbers are mpv's ids, which is why the second English track is 3
  // and not 2.
  QStringList names;
  for (const Track& t : alike.subtitles) names << t.name;
  EXPECT_EQ(names, (QStringList{"English (Track 1)", "German", "English (Track 3)"}));
  EXPECT_EQ(alike.audio.value(0).name, "English");
}

class PlayerTracks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // path() goes through dir_, so the directory has to exist before the first file is made.
    dir_ = new QTemporaryDir;
    ASSERT_TRUE(testsupport::makeTrackedVideo(path("film.mkv"), 6.0));
    ASSERT_TRUE(testsupport::makeAudio(path("tone.wav"), 2.0));
    // The single cue lasts 9 seconds, longer than the 6.0 asked for the film.
    ASSERT_TRUE(testsupport::writeFile(path("film.srt"), "1\n00:00:00,000 --> 00:00:09,000\nFrom a file\n"));
    // Bytes no subtitle reader takes.
    QByteArray junk(4096, '\0');
    // The fixed seed gives the same 4096 bytes in every run, so the damaged file does not vary
    // between runs.
    QRandomGenerator gen(11);
    for (char& c : junk) c = static_cast<char>(gen.bounded(256));
    ASSERT_TRUE(testsupport::writeFile(path("damaged.srt"), junk));
  }
  // Deleting the QTemporaryDir also removes the media files in it.
  static void TearDownTestSuite() { delete dir_; }
  static QString path(const QString& name) { return dir_->filePath(name); }

  void SetUp() override {
    // The options are static and shared by all players, so they are set before this test's player
    // opens anything. With ao=null mpv keeps time without a sound device.
    TWindowsMediaPlayer::setExtraOptions({{"ao", "null"}});
    window_ = std::make_unique<QWidget>();
    window_->resize(320, 240);
    // The window is the parent and owns the player, which is destroyed along with window_ and must
    // not be deleted by hand.
    player_ = new TWindowsMediaPlayer(window_.get());
    player_->resize(320, 240);
    QObject::connect(player_, &TWindowsMediaPlayer::OnStatusChange,
                     [this] { states_ << player_->playState(); });
    QObject::connect(player_, &TWindowsMediaPlayer::OnTracksChange, [this] { ++trackChanges_; });
    QObject::connect(player_, &TWindowsMediaPlayer::OnSubtitleError,
                     [this](const QString& p) { errors_ << p; });
    // Media errors go into the same list as subtitle errors. A test that finds only the damaged
    // subtitle file in errors_ has thereby also shown that the film itself raised none.
    QObject::connect(player_, &TWindowsMediaPlayer::OnMediaError, [this](const QString& p) { errors_ << p; });
    window_->show();
  }

  // A state that already holds satisfies this wait. To wait for a newly opened file while another
  // one plays, use plays().
  bool reaches(int state, int ms = 10000) {
    return waitUntil([&] { return player_->playState() == state; }, ms);
  }
  // Opens the file and waits until it plays (the new file: after a 9).
  bool plays(const QString& name) {
    // Cleared before setURL() because the file already playing would satisfy one half of the wait
    // below and an old 9 the other half. States recorded earlier in the test are lost here.
    states_.clear();
    player_->setURL(path(name));
    return waitUntil(
        [&] { return states_.contains(media::psTransitioning) && player_->playState() == media::psPlaying; });
  }
  // The comparison is on text, so numbers must be written as mpv prints them, such as 0.500000,
  // and flags as yes or no.
  bool mpvHas(const char* name, const QString& value) {
    return waitUntil([&] { return PlayerAccess::property(*player_, name) == value; }, 5000);
  }
  QList<Track> subtitles() const { return player_->tracks(Track::Kind::Subtitle); }
  QList<Track> audio() const { return player_->tracks(Track::Kind::Audio); }
  // The id of the selected track, 0 for none.
  static int64_t selected(const QList<Track>& tracks) {
    // mpv counts track ids from 1, which leaves 0 free for none; selectTrack() takes the same 0 to
    // switch subtitles off.
    for (const Track& t : tracks)
      if (t.selected) return t.id;
    return 0;
  }

  // Shared by the tests of the suite; made and deleted by the suite functions, not by a single
  // test.
  static QTemporaryDir* dir_;
  std::unique_ptr<QWidget> window_;
  TWindowsMediaPlayer* player_ = nullptr;
  // The playState() read at each OnStatusChange, in order, since the last plays().
  QList<int> states_;
  QStringList errors_;
  int trackChanges_ = 0;
};
QTemporaryDir* PlayerTracks::dir_ = nullptr;

TEST_F(PlayerTracks, TheFilesTracksAreListedWithTheDefaultChosenAndSwitch) {
  EXPECT_TRUE(audio().isEmpty());
  ASSERT_TRUE(plays("film.mkv"));
  player_->controls.pause();  // the file stays open however slow the machine
  // The track list may come after the playing state, so it is waited for before its entries are
  // compared.
  ASSERT_TRUE(waitUntil([&] { return subtitles().size() == 2; }));
  EXPECT_TRUE(player_->hasVideo());
  // The values are kind, id, name, language, selected and external. Ids count separately for each
  // kind, so audio and subtitles both start at 1 and an id means nothing without its kind.
  EXPECT_EQ(audio(),
            (QList<Track>{{Track::Kind::Audio, 1, "English (AAC, 2 ch)", "eng", true, false},
                          {Track::Kind::Audio, 2, "German - Commentary (AC3, 6 ch)", "ger", false, false}}));
  EXPECT_EQ(subtitles(), (QList<Track>{{Track::Kind::Subtitle, 1, "English", "eng", true, false},
                                       {Track::Kind::Subtitle, 2, "German (Forced)", "ger", false, false}}));

  // The two arguments of selectTrack() with the mpv property that must follow and its text.
  struct Switch {
    Track::Kind kind;
    int64_t id;
    const char* property;
    const char* mpvValue;
  };
  // Each row differs from what is selected when its turn comes: subtitles go 1, 2, none, 1 and
  // audio goes 1, 2, 1. A row that chose the current track again could not count on a change being
  // signalled, so keep this in mind when adding or reordering rows.
  for (const Switch& s :
       {Switch{Track::Kind::Subtitle, 2, "sid", "2"}, Switch{Track::Kind::Subtitle, 0, "sid", "no"},
        Switch{Track::Kind::Audio, 2, "aid", "2"}, Switch{Track::Kind::Subtitle, 1, "sid", "1"},
        Switch{Track::Kind::Audio, 1, "aid", "1"}}) {
    SCOPED_TRACE(std::string(s.property) + "=" + s.mpvValue);
    // Taken before the switch so that the signals of this row alone are counted. Only a rise is
    // required below; how many signals one switch raises is left open.
    const int changes = trackChanges_;
    player_->selectTrack(s.kind, s.id);
    EXPECT_TRUE(mpvHas(s.property, s.mpvValue));
    // The player's own list is a second thing to wait for, as it may be brought up to date after
    // the mpv property has changed.
    EXPECT_TRUE(waitUntil([&] { return selected(player_->tracks(s.kind)) == s.id; }));
    EXPECT_GT(trackChanges_, changes);
  }
  // Switching tracks must not start a paused film.
  EXPECT_EQ(player_->playState(), media::psPaused);

  player_->close();
  ASSERT_TRUE(reaches(media::psStopped));
  EXPECT_TRUE(audio().isEmpty());
  EXPECT_TRUE(subtitles().isEmpty());
  EXPECT_FALSE(player_->hasVideo());
}

TEST_F(PlayerTracks, OpenExtrasStartThereAndBringSubtitleFilesAgainOnPlay) {
  // This has to come before the opening, because the extras apply to the next setURL(). The film
  // starts at 2.0 seconds, and the two files show that one which fails does not hold back the
  // other.
  player_->setOpenExtras({2.0, {path("film.srt"), path("damaged.srt")}, 0});
  ASSERT_TRUE(plays("film.mkv"));
  // The 0.1 below the start of 2.0 allows for where the seek lands. There is no upper limit, as
  // the film is already running.
  EXPECT_GE(player_->controls.currentPosition(), 1.9);
  // The two outcomes arrive independently, so one wait covers both. The film's 2 subtitle tracks
  // and film.srt make 3; the damaged file adds none.
  ASSERT_TRUE(waitUntil([&] { return subtitles().size() == 3 && !errors_.isEmpty(); }));
  // The added file takes the next free id after the film's 1 and 2, and is selected in place of
  // the default track 1.
  EXPECT_EQ(subtitles().last(), (Track{Track::Kind::Subtitle, 3, "film.srt", "", true, true}));
  EXPECT_TRUE(mpvHas("sid", "3"));
  EXPECT_EQ(errors_, QStringList{path("damaged.srt")});
  EXPECT_EQ(player_->playState(), media::psPlaying);  // the damaged file stops nothing

  // Played again after a stop: from the start, with the same files.
  player_->controls.stop();
  ASSERT_TRUE(reaches(media::psStopped));
  // Emptied so that the error expected below can only come from the second opening.
  errors_.clear();
  player_->controls.play();
  ASSERT_TRUE(reaches(media::psPlaying));
  // The start position is not used again: a second start at 2.0 would fail this limit of 1.0.
  EXPECT_LT(player_->controls.currentPosition(), 1.0);
  ASSERT_TRUE(waitUntil([&] { return subtitles().size() == 3 && !errors_.isEmpty(); }));
  EXPECT_EQ(selected(subtitles()), 3);
  EXPECT_EQ(errors_, QStringList{path("damaged.srt")});

  // The extras went with that opening: the next one has its own tracks only.
  errors_.clear();
  ASSERT_TRUE(plays("film.mkv"));
  EXPECT_LT(player_->controls.currentPosition(), 1.0);
  // That no third track appears cannot be waited for, so a late subtitle file is given 300 ms to
  // show up before the count.
  testsupport::pump(300);
  EXPECT_EQ(subtitles().size(), 2);
  EXPECT_EQ(selected(subtitles()), 1);  // the file's default again

  // A file added while it plays, and one that cannot be read.
  player_->addSubtitleFile(path("damaged.srt"));
  // Asked for right after the damaged file, without waiting for its error: that failure must not
  // keep this file from being added and selected as track 3.
  player_->addSubtitleFile(path("film.srt"));
  ASSERT_TRUE(waitUntil([&] { return subtitles().size() == 3 && !errors_.isEmpty(); }));
  EXPECT_EQ(selected(subtitles()), 3);
  EXPECT_EQ(errors_, QStringList{path("damaged.srt")});
  EXPECT_EQ(player_->playState(), media::psPlaying);
}

TEST_F(PlayerTracks, SpeedHoldsFromFileToFileWhileSubtitleSettingsAndChoicesDoNot) {
  int speedChanges = 0;
  QObject::connect(player_, &TWindowsMediaPlayer::OnSpeedChange, [&] { ++speedChanges; });
  ASSERT_TRUE(plays("film.mkv"));
  // Paused so that the film does not run out during the checks that follow.
  player_->controls.pause();
  ASSERT_TRUE(waitUntil([&] { return subtitles().size() == 2; }));

  player_->setSpeed(10);  // held to the fastest
  EXPECT_EQ(player_->speed(), 4.0);
  player_->setSpeed(2);
  player_->setSpeed(2);
  // Three calls but two signals: 10 changes the speed to 4.0, the first 2 changes it to 2.0, and
  // the second 2 changes nothing.
  EXPECT_EQ(speedChanges, 2);
  player_->setSubtitleScale(100);
  // The scale has its own upper limit, also 4.0, so 100 is cut down to it.
  EXPECT_EQ(player_->subtitleScale(), 4.0);
  player_->setSubtitleScale(1.5);
  player_->setSubtitleDelay(0.5);
  player_->selectTrack(Track::Kind::Subtitle, 2);
  player_->selectTrack(Track::Kind::Audio, 2);
  // The getters answer at once with the value just set, while the mpv properties below are waited
  // for.
  EXPECT_EQ(player_->subtitleDelay(), 0.5);
  EXPECT_EQ(player_->subtitleScale(), 1.5);
  EXPECT_TRUE(mpvHas("sub-delay", "0.500000"));
  EXPECT_TRUE(mpvHas("sub-scale", "1.500000"));
  EXPECT_TRUE(mpvHas("speed", "2.000000"));
  EXPECT_TRUE(mpvHas("sid", "2"));
  EXPECT_TRUE(mpvHas("aid", "2"));

  // Opening the same file again counts as a new opening, so everything that belongs to one file
  // starts afresh.
  ASSERT_TRUE(plays("film.mkv"));
  EXPECT_EQ(player_->speed(), 2.0);
  EXPECT_EQ(player_->subtitleDelay(), 0.0);
  EXPECT_EQ(player_->subtitleScale(), 1.0);
  // Read without a wait, unlike above: the values must already be in force when the file starts to
  // play.
  EXPECT_EQ(PlayerAccess::property(*player_, "speed"), "2.000000");
  // With pitch correction on, voices keep their pitch at speed 2.
  EXPECT_EQ(PlayerAccess::property(*player_, "audio-pitch-correction"), "yes");
  EXPECT_EQ(PlayerAccess::property(*player_, "sub-delay"), "0.000000");
  EXPECT_EQ(PlayerAccess::property(*player_, "sub-scale"), "1.000000");
  ASSERT_TRUE(waitUntil([&] { return subtitles().size() == 2; }));
  EXPECT_EQ(selected(subtitles()), 1);
  EXPECT_EQ(selected(audio()), 1);

  // Time runs about twice as fast as the clock.
  QElapsedTimer clock;
  clock.start();
  const double from = player_->controls.currentPosition();
  testsupport::pump(1000);
  // At speed 2, one second of clock time moves the film by about 2 seconds, a ratio near 2.0; the
  // limits leave 0.6 on either side. The measured time is used instead of 1000 ms because pump()
  // may run longer.
  const double ratio = (player_->controls.currentPosition() - from) / (clock.elapsed() / 1000.0);
  EXPECT_GT(ratio, 1.4);
  EXPECT_LT(ratio, 2.6);

  // An audio file: no moving picture, its one track named by its codec.
  ASSERT_TRUE(plays("tone.wav"));
  // At speed 2 the 2 second tone lasts about one second, so it is paused before the checks.
  player_->controls.pause();
  ASSERT_TRUE(waitUntil([&] { return !audio().isEmpty(); }));
  EXPECT_FALSE(player_->hasVideo());
  EXPECT_EQ(audio(), (QList<Track>{{Track::Kind::Audio, 1, "Track 1 (PCM, 1 ch)", "", true, false}}));
  EXPECT_EQ(player_->speed(), 2.0);
  // Opening files with the speed carried over raises no OnSpeedChange; the count is still that of
  // the calls at the top.
  EXPECT_EQ(speedChanges, 2);
}

TEST_F(PlayerTracks, ARightClickIsReportedFromTheControlAndFromMpvsWindow) {
  QList<QPoint> clicks;
  QObject::connect(player_, &TWindowsMediaPlayer::OnRightClick,
                   [&](int x, int y) { clicks << QPoint(x, y); });
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(12, 34), player_->mapToGlobal(QPoint(12, 34)));
  // sendEvent() delivers the event before it returns, so the click can be checked without waiting.
  QApplication::sendEvent(player_, &menu);
  EXPECT_EQ(clicks, QList<QPoint>{QPoint(12, 34)});

  // Over a video the button reaches mpv's window, and its binding reports it
  // (without a display, at mpv's pointer place 0, 0).
  QList<QPoint> doubles;
  QObject::connect(player_, &TWindowsMediaPlayer::OnDoubleClick,
                   [&](int, int, int x, int y) { doubles << QPoint(x, y); });
  ASSERT_TRUE(plays("film.mkv"));
  // keypress makes mpv run the binding of that button as if it had been pressed in its window, so
  // this path needs no real pointer.
  ASSERT_TRUE(PlayerAccess::command(*player_, {"keypress", "MBTN_RIGHT"}));
  ASSERT_TRUE(PlayerAccess::command(*player_, {"keypress", "MBTN_LEFT_DBL"}));
  // The 2 right clicks are the Qt event from above and the one from mpv.
  EXPECT_TRUE(waitUntil([&] { return clicks.size() == 2 && doubles.size() == 1; }));
  EXPECT_EQ(clicks.value(1), QPoint(0, 0));
  EXPECT_EQ(doubles, QList<QPoint>{QPoint(0, 0)});
}

// Under a real X display (the whole-program display check runs this under
// Xvfb), real clicks on a video land in mpv's own window and still reach
// OnRightClick and OnDoubleClick, once each, at the point of the control;
// over audio, the control's own window takes them.
TEST_F(PlayerTracks, OnARealDisplayClicksOnTheVideoAreReportedWhereTheyWere) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  QList<QPoint> rights, doubles;
  QObject::connect(player_, &TWindowsMediaPlayer::OnRightClick,
                   [&](int x, int y) { rights << QPoint(x, y); });
  QObject::connect(player_, &TWindowsMediaPlayer::OnDoubleClick,
                   [&](int, int, int x, int y) { doubles << QPoint(x, y); });
  ASSERT_TRUE(plays("film.mkv"));
  player_->controls.pause();
  // current-vo stays empty until mpv has opened its video output, and before that it has no window
  // to be clicked.
  ASSERT_TRUE(waitUntil([&] { return !PlayerAccess::property(*player_, "current-vo").isEmpty(); }));
  testsupport::pump(300);
  auto xdotool = [&](const QPoint& p, const QStringList& click) {
    // xdotool moves the pointer in screen coordinates, while the tests give and expect points of
    // the control.
    const QPoint at = player_->mapToGlobal(p);
    QProcess x;
    x.start("xdotool",
            QStringList{"mousemove", QString::number(at.x()), QString::number(at.y()), "click"} + click);
    return waitUntil([&] { return x.state() == QProcess::NotRunning; }) && x.exitCode() == 0;
  };
  // Button 3 is the right button in X numbering, and button 1 below the left one.
  ASSERT_TRUE(xdotool(QPoint(50, 60), {"3"}));
  // Two left clicks 80 ms apart make the double click. It is placed well away from the right
  // click, so the reports cannot be mistaken for each other.
  ASSERT_TRUE(xdotool(QPoint(200, 150), {"--repeat", "2", "--delay", "80", "1"}));
  ASSERT_TRUE(waitUntil([&] { return !rights.isEmpty() && !doubles.isEmpty(); }));
  // Leaves time for a second report of the same click to arrive before the counts are compared
  // with 1.
  testsupport::pump(200);
  // The offsets in x and y are added: for (50, 60), a report at (51, 61) is 2 away and passes,
  // while (52, 61) is 3 away and fails.
  auto near = [](const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 2; };
  // These stop the test on failure because the lines below index the first element.
  ASSERT_EQ(rights.size(), 1);
  ASSERT_EQ(doubles.size(), 1);
  EXPECT_TRUE(near(rights[0], QPoint(50, 60))) << rights[0].x() << "," << rights[0].y();
  EXPECT_TRUE(near(doubles[0], QPoint(200, 150))) << doubles[0].x() << "," << doubles[0].y();

  // Over audio no mpv window is there: the control's own surface has it.
  rights.clear();
  ASSERT_TRUE(plays("tone.wav"));
  player_->controls.pause();
  ASSERT_TRUE(xdotool(QPoint(70, 80), {"3"}));
  ASSERT_TRUE(waitUntil([&] { return !rights.isEmpty(); }));
  testsupport::pump(200);
  // Compared exactly, without the tolerance used over the video.
  EXPECT_EQ(rights, QList<QPoint>{QPoint(70, 80)});
}

}  // namespace
