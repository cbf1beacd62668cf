// The Screen tab's popup on the real player: the tracks of the file playing
// now, the subtitle files found beside it, the speed; and where a file was
// left, opened there again.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "platform/media/PlayerAccess.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileDialog.h"
#include "platform/toolkit/Panel.h"
#include "support/ProgramFixture.h"

using media::detail::PlayerAccess;
using testsupport::waitUntil;

class ScreenMenuTest : public testsupport::ProgramFixture {
 protected:
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  // Opens the file and waits until it (not the one before) plays.
  bool play(const QString& path) {
    QList<int> states;
    auto c = QObject::connect(player(), &media::TWindowsMediaPlayer::OnStatusChange,
                              [&] { states << player()->playState(); });
    MainForm->CurrentMediaPath = path;
    MainForm->PlayFile();
    const bool ok = waitUntil([&] { return states.contains(media::psTransitioning) && player()->playState() == media::psPlaying; });
    QObject::disconnect(c);
    return ok;
  }
  // The popup readied as a right click readies it: each item's caption, "*"
  // after a checked one, "-" before a disabled one.
  static QString items(QMenu* menu) {
    MainForm->ScreenPopupPopup();
    QStringList out;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      out << (a->isEnabled() ? "" : "-") + a->text() + (a->isChecked() ? "*" : "");
    }
    return out.join(" | ");
  }
  static QAction* item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
      if (a->text() == text) return a;
    return nullptr;
  }
};

TEST_F(ScreenMenuTest, ThePopupListsTheTracksOfTheFilePlayingAndSwitchesThem) {
  start();
  // Nothing open: nothing to act on.
  MainForm->ScreenPopupPopup();
  for (QMenu* m : {MainForm->Subtitles1, MainForm->Audio1, MainForm->Speed1})
    EXPECT_FALSE(m->isEnabled()) << m->title().toStdString();
  EXPECT_FALSE(MainForm->FullScreen1->isEnabled());

  const QString film = media() + "/film.mkv";
  ASSERT_TRUE(testsupport::makeTrackedVideo(film, 6));
  ASSERT_TRUE(play(film));
  ASSERT_TRUE(waitUntil([&] { return player()->tracks(media::Track::Kind::Audio).size() == 2; }));
  EXPECT_EQ(items(MainForm->Subtitles1).toStdString(),
            "None | English* | German (Forced) | Load Subtitle File... | Subtitle Delay +0.1 s | "
            "Subtitle Delay -0.1 s | Larger | Smaller");
  const QStringList audio = items(MainForm->Audio1).split(" | ");
  ASSERT_EQ(audio.size(), 2);
  EXPECT_TRUE(audio[0].startsWith("English") && audio[0].endsWith("*")) << audio[0].toStdString();
  EXPECT_TRUE(audio[1].startsWith("German") && audio[1].contains("Commentary")) << audio[1].toStdString();
  EXPECT_TRUE(items(MainForm->Speed1).contains("Normal*"));

  item(MainForm->Subtitles1, "German (Forced)")->trigger();
  EXPECT_TRUE(waitUntil([&] { return PlayerAccess::property(*player(), "sid") == "2"; }));
  EXPECT_TRUE(waitUntil([&] { return items(MainForm->Subtitles1).contains("German (Forced)*"); }));
  item(MainForm->Subtitles1, "None")->trigger();
  EXPECT_TRUE(waitUntil([&] { return PlayerAccess::property(*player(), "sid") == "no"; }));
  EXPECT_TRUE(waitUntil([&] { return items(MainForm->Subtitles1).contains("-Larger"); }))
      << "the size wants a subtitle shown";
  MainForm->Audio1->actions()[1]->trigger();
  EXPECT_TRUE(waitUntil([&] { return PlayerAccess::property(*player(), "aid") == "2"; }));

  // Speed holds into the next file; the subtitle choice does not.
  item(MainForm->Speed1, QString::fromUtf8("1.5×"))->trigger();
  EXPECT_DOUBLE_EQ(player()->speed(), 1.5);
  ASSERT_TRUE(play(film));
  ASSERT_TRUE(waitUntil([&] { return items(MainForm->Subtitles1).contains("English*"); }));
  EXPECT_TRUE(items(MainForm->Speed1).contains(QString::fromUtf8("1.5×*")));
}

TEST_F(ScreenMenuTest, KeysOnTheScreenCycleTheTracksAndStepTheSpeed) {
  start();
  // Long enough to be still playing on a loaded machine when the last key comes.
  const QString film = media() + "/film.mkv";
  ASSERT_TRUE(testsupport::makeTrackedVideo(film, 60));
  ASSERT_TRUE(play(film));
  // The default English tracks chosen and listed as chosen.
  ASSERT_TRUE(waitUntil([&] {
    const QList<media::Track> subs = player()->tracks(media::Track::Kind::Subtitle);
    const QList<media::Track> audio = player()->tracks(media::Track::Kind::Audio);
    return subs.size() == 2 && subs[0].selected && audio.size() == 2 && audio[0].selected;
  }));
  MainForm->show();
  MainForm->activateWindow();
  ASSERT_TRUE(waitUntil([] { return MainForm->isActiveWindow(); }));
  MainForm->ScreenPanel->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), MainForm->ScreenPanel);
  auto key = [](int k) { QTest::keyClick(MainForm->ScreenPanel, Qt::Key(k)); };
  auto sid = [&] { return PlayerAccess::property(*player(), "sid"); };
  // Subtitles: English, German, none, English again.
  for (const char* expected : {"2", "no", "1"}) {
    key(Qt::Key_V);
    EXPECT_TRUE(waitUntil([&] { return sid() == expected; })) << expected << " got " << sid().toStdString();
  }
  key(Qt::Key_B);
  EXPECT_TRUE(waitUntil([&] { return PlayerAccess::property(*player(), "aid") == "2"; }));
  key(Qt::Key_BracketRight);
  key(Qt::Key_BracketRight);
  EXPECT_DOUBLE_EQ(player()->speed(), 1.5);
  key(Qt::Key_BracketLeft);
  EXPECT_DOUBLE_EQ(player()->speed(), 1.25);
  key(Qt::Key_Backspace);
  EXPECT_DOUBLE_EQ(player()->speed(), 1.0);
}

TEST_F(ScreenMenuTest, ASubtitleFileBesideTheVideoShowsAndADamagedOneIsSaidAndPassedOver) {
  start();
  const QString clip = media() + "/Clip.mp4";
  ASSERT_TRUE(testsupport::makeVideo(clip, 6));
  ASSERT_TRUE(testsupport::writeFile(media() + "/Clip.srt", "1\n00:00:00,000 --> 00:00:09,000\nBeside\n"));
  ASSERT_TRUE(play(clip));
  EXPECT_TRUE(waitUntil([&] { return items(MainForm->Subtitles1).contains("Clip.srt*"); }));

  // A damaged file: a message, and the video plays on.
  testsupport::MessageCatcher messages;
  QByteArray junk(4096, '\0');
  for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 131 + 7) % 251);
  ASSERT_TRUE(testsupport::writeFile(media() + "/Clip.srt", junk));
  ASSERT_TRUE(play(clip));
  EXPECT_TRUE(waitUntil([&] { return !messages.texts.isEmpty(); }));
  EXPECT_EQ(messages.texts.value(0), "Unable to Load Subtitle File: Clip.srt");
  EXPECT_TRUE(waitUntil([&] { return player()->playState() == media::psPlaying; }));

  // Loaded by hand, from a dialog that starts in the video's folder.
  ASSERT_TRUE(testsupport::writeFile(media() + "/other/Extra.srt", "1\n00:00:00,000 --> 00:00:09,000\nExtra\n"));
  QString startedIn;
  auto previous = toolkit::setOpenFileHook([&](const QString&, const QString& folder, const QString&) {
    startedIn = folder;
    return media() + "/other/Extra.srt";
  });
  MainForm->ScreenPopupPopup();
  MainForm->LoadSubtitleFile1->trigger();
  toolkit::setOpenFileHook(previous);
  EXPECT_EQ(QDir::cleanPath(startedIn), QDir::cleanPath(media()));
  EXPECT_TRUE(waitUntil([&] { return items(MainForm->Subtitles1).contains("Extra.srt*"); }));

  // Dropped onto the playing video: loaded, not refused.
  ASSERT_TRUE(testsupport::writeFile(media() + "/Dropped.srt", "1\n00:00:00,000 --> 00:00:09,000\nDrop\n"));
  const int before = messages.texts.size();
  MainForm->DropFilesMessage(shell::TDropMessage{{media() + "/Dropped.srt"}});
  EXPECT_TRUE(waitUntil([&] { return items(MainForm->Subtitles1).contains("Dropped.srt*"); }));
  EXPECT_EQ(messages.texts.size(), before);
}

TEST_F(ScreenMenuTest, AVideoLeftInItsMiddleOpensThereAgainUnlessTheOptionSaysNot) {
  start();
  const QString film = media() + "/long.mp4", other = media() + "/other.mp4";
  ASSERT_TRUE(testsupport::makeVideo(film, 70, 64, 48));
  ASSERT_TRUE(testsupport::makeVideo(other, 3, 64, 48));
  ASSERT_TRUE(play(film));
  player()->controls.setCurrentPosition(62);
  ASSERT_TRUE(waitUntil([&] { return player()->controls.currentPosition() >= 62; }));
  // Changed: the place is kept, in the data file.
  ASSERT_TRUE(play(other));
  EXPECT_TRUE(testsupport::readFile(baseFile("Resume.ini")).contains("long.mp4"));

  ASSERT_TRUE(play(film));
  EXPECT_GE(player()->controls.currentPosition(), 61.5);
  EXPECT_EQ(MainForm->StatusPanel->Caption(), " long.mp4  (Resumed at 00:01:02)");
  // Home goes back to the start as before.
  MainForm->RewindButtonClick();
  EXPECT_TRUE(waitUntil([&] { return player()->controls.currentPosition() < 5; }));

  // Stopped barely begun: forgotten, so the next open starts at the start.
  MainForm->StopButtonClick();
  ASSERT_TRUE(waitUntil([&] { return player()->playState() == media::psStopped; }));
  EXPECT_FALSE(testsupport::readFile(baseFile("Resume.ini")).contains("long.mp4"));

  // The option: every file from its start.
  player()->controls.setCurrentPosition(0);
  ASSERT_TRUE(play(film));
  player()->controls.setCurrentPosition(63);
  ASSERT_TRUE(waitUntil([&] { return player()->controls.currentPosition() >= 63; }));
  MainForm->AlwaysStartFromBeginning->setChecked(true);
  ASSERT_TRUE(play(other));
  ASSERT_TRUE(play(film));
  EXPECT_LT(player()->controls.currentPosition(), 5);
  EXPECT_EQ(MainForm->StatusPanel->Caption(), " long.mp4");
}
