// Transport and status with real files: previous and next, the play-all
// chain, the status panel and pictures, a playback error, buffering of a slow
// stream, the seek bar and the volume.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "playback/PlayerStatus.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;
using testsupport::waitUntil;

// These tests drive the main window's transport through its own click and timer handlers and check
// the results on the player, the labels, the buttons and the timers. A test usually writes its
// media files first, then calls start(), then open(), and waits with waitUntil for a player state,
// because playing goes on in the event loop. Where a short-lived state matters, it is recorded
// from the player's OnStatusChange signal instead of being polled. Stream tests replace the file
// by a local server that sets the pace of the bytes, and a fixed pump() is used to show that
// something does not happen.
class TransportTest : public ProgramFixture {
 protected:
  // The base SetUp runs first, since base() and media() are used right after it. The history file
  // names the media folder before start(), and the tests then find their files in the list without
  // choosing a folder.
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(testsupport::writeFile(base() + "/History.ini", (media() + "\r\n").toUtf8()));
  }
  // These helpers go through MainForm at the moment of the call, so they are used only after
  // start().
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  int state() { return player()->playState(); }
  QString status() { return MainForm->MediaStatusLabel->Caption(); }
  // PlayFile() takes no argument and works on CurrentMediaPath, so the path has to be set first.
  // The call does not wait for playback; a test that needs a state waits for it.
  void open(const QString& name) {
    MainForm->CurrentMediaPath = media() + "/" + name;
    MainForm->PlayFile();
  }
};

TEST_F(TransportTest, PreviousAndNextWrapOverTheFileList) {
  // The number is padded to two digits, f00 to f11, so that the order by name is also the order by
  // number; unpadded, f10 would sort before f2.
  for (int i = 0; i < 12; ++i)
    ASSERT_TRUE(testsupport::writeFile(media() + QStringLiteral("/f%1.mp3").arg(i, 2, 10, QLatin1Char('0')), "x"));
  start();
  auto* list = MainForm->FileListBox1;
  ASSERT_EQ(list->count(), 12);
  // With 12 entries, next from index 11 wraps to 0 and previous from 0 wraps to 11. Index -1 means
  // no selection: next then takes the first entry and previous the last.
  const struct {
    int selected;
    bool next;
    QString opens;
  } cases[] = {{11, true, "f00.mp3"}, {0, false, "f11.mp3"}, {-1, true, "f00.mp3"}, {-1, false, "f11.mp3"},
               {4, true, "f05.mp3"}, {4, false, "f03.mp3"}};
  for (const auto& c : cases) {
    // Setting the selection anew keeps a case independent of where the one before it ended.
    list->setItemIndex(c.selected);
    c.next ? MainForm->NextButtonClick() : MainForm->PrevButtonClick();
    EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/" + c.opens) << c.selected << c.next;
    // The selection has to move together with the path, as the following click starts from it.
    EXPECT_EQ(list->item(list->ItemIndex()), c.opens);
  }
  MainForm->WindowsMediaPlayer1->close();
}

TEST_F(TransportTest, NextOnAnEmptyListDoesNothing) {
  start();
  MainForm->NextButtonClick();
  MainForm->PrevButtonClick();
  EXPECT_EQ(MainForm->CurrentMediaPath, "");
}

TEST_F(TransportTest, StatusFollowsARealFileWithThePressedPictures) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/clip.mp4", 3));
  start();
  // "Preparing.." may be gone before a poll sees it, so the captions are collected on the signal.
  // The later ones are read directly once the awaited state is reached.
  QStringList seen;
  QObject::connect(player(), &media::TWindowsMediaPlayer::OnStatusChange, MainForm, [&] { seen << status(); });
  open("clip.mp4");
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
  EXPECT_TRUE(seen.contains("Preparing.."));
  EXPECT_EQ(status(), "Media Playing..");
  EXPECT_TRUE(MainForm->PlayButton->showsDown());
  EXPECT_FALSE(MainForm->StopButton->showsDown());
  EXPECT_TRUE(MainForm->ScrollPosTimer->enabled());

  MainForm->PauseButtonClick();
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPaused; }));
  EXPECT_EQ(status(), "Media Paused..");
  EXPECT_TRUE(MainForm->PauseButton->showsDown());
  EXPECT_FALSE(MainForm->PlayButton->showsDown());
  // The position timer runs while playing and is off during a pause, so the pause also has to stop
  // it.
  EXPECT_FALSE(MainForm->ScrollPosTimer->enabled());

  // Playing is resumed first, so Stop is tested from a running file and PlayButton has to come up
  // again.
  MainForm->PlayButtonClick();
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
  MainForm->StopButtonClick();
  ASSERT_TRUE(waitUntil([&] { return state() == media::psStopped; }));
  EXPECT_EQ(status(), "Media Stopped..");
  EXPECT_TRUE(MainForm->StopButton->showsDown());
  EXPECT_FALSE(MainForm->PauseButton->showsDown());
  EXPECT_FALSE(MainForm->PlayButton->showsDown());
}

TEST_F(TransportTest, PlayAllOpensTheNextEntryAboutASecondAfterTheEndAndWraps) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/a.mp4", 1));
  ASSERT_TRUE(testsupport::makeVideo(media() + "/b.mp4", 1));
  start();
  ASSERT_TRUE(MainForm->PlayAllFiles1->isChecked());
  // One name is noted per psTransitioning, that is, per file opened. The third entry is what
  // proves the wrap from the last file to the first.
  QStringList opened;
  QObject::connect(player(), &media::TWindowsMediaPlayer::OnStatusChange, MainForm, [&] {
    if (state() == media::psTransitioning) opened << shell::namePart(player()->URL());
  });
  open("a.mp4");
  // Two clips of one second and two delays of about a second need roughly four seconds plus
  // opening; 20 seconds leaves room for a slow machine.
  ASSERT_TRUE(waitUntil([&] { return opened.size() >= 3; }, 20000)) << opened.join(",").toStdString();
  // Only the first three are compared, because the chain keeps running and may have opened more.
  EXPECT_EQ(opened.mid(0, 3), QStringList({"a.mp4", "b.mp4", "a.mp4"}));
}

// A file whose name is not UTF-8 (bytes FF FE) is opened through its own
// bytes, and the chain plays it and goes on past it.
TEST_F(TransportTest, PlayAllPassesThroughANameThatIsNotUtf8) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/a.mp4", 1));
  ASSERT_TRUE(testsupport::makeVideo(media() + "/c.mp4", 1));
  const QByteArray odd = "\xff\xfe.mp4";
  // makeVideo() takes its path as text, so the clip is made under a plain name and then renamed
  // byte by byte. This uses up the first c.mp4, which is why it is made a second time below.
  ASSERT_EQ(::rename(QFile::encodeName(media() + "/c.mp4").constData(),
                     (QFile::encodeName(media()) + "/" + odd).constData()), 0);
  ASSERT_TRUE(testsupport::makeVideo(media() + "/c.mp4", 1));
  start();
  // Three entries show that the oddly named file is listed at all, before the chain is asked to
  // play it.
  ASSERT_EQ(MainForm->FileListBox1->count(), 3);
  QStringList opened;
  QObject::connect(player(), &media::TWindowsMediaPlayer::OnStatusChange, MainForm, [&] {
    if (state() == media::psTransitioning) opened << shell::namePart(player()->URL());
  });
  // The catcher exists before the first file is opened, so that an error message from any step of
  // the chain is collected.
  testsupport::MessageCatcher boxes;
  open("a.mp4");
  // A message also ends the wait, so a failure is reported at once and not after 25 seconds.
  ASSERT_TRUE(waitUntil([&] { return opened.size() >= 4 || !boxes.texts.isEmpty(); }, 25000))
      << opened.join(",").toStdString();
  EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("|").toStdString();
  // The odd name sorts behind c.mp4, so the chain must pass through it to get back to a.mp4.
  // decodeName() gives the text form under which the player reports those bytes.
  EXPECT_EQ(opened.mid(0, 4), QStringList({"a.mp4", "c.mp4", shell::decodeName(odd), "a.mp4"}));
}

TEST_F(TransportTest, WithPlayAllOffTheEndIsWhereItStops) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/a.mp4", 1));
  ASSERT_TRUE(testsupport::makeVideo(media() + "/b.mp4", 1));
  start();
  // Play-all is on after start(), so a single click switches it off.
  MainForm->PlayAllButtonClick();
  EXPECT_FALSE(MainForm->PlayAllFiles1->isChecked());
  EXPECT_FALSE(MainForm->PlayAllButton->showsDown());
  open("a.mp4");
  ASSERT_TRUE(waitUntil([&] { return state() == media::psMediaEnded; }));
  EXPECT_EQ(status(), "Media Ended..");
  // The chain would open the next file about a second after the end, so 1.5 seconds is long enough
  // for a wrong step to show.
  testsupport::pump(1500);
  EXPECT_EQ(state(), media::psMediaEnded);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/a.mp4");
  EXPECT_FALSE(MainForm->FileDelayTimer->enabled());
}

TEST_F(TransportTest, ACorruptFileInTheChainIsReportedAndEndsIt) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/a.mp4", 1));
  QByteArray junk(64 * 1024, '\0');
  // The bytes are the same in every run: index 0 gives 0, index 1 gives 7919 % 251 = 138. The
  // largest product, 65535 * 7919, still fits in a 32-bit int.
  for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919) % 251);
  ASSERT_TRUE(testsupport::writeFile(media() + "/b.mp4", junk));
  // A playable file follows the corrupt one, so a chain that went on would show c.mp4 as the
  // current path.
  ASSERT_TRUE(testsupport::makeVideo(media() + "/c.mp4", 1));
  start();
  testsupport::MessageCatcher boxes;
  open("a.mp4");
  ASSERT_TRUE(waitUntil([&] { return !boxes.texts.isEmpty(); }, 15000));
  EXPECT_EQ(boxes.texts, QStringList({"An unexpected Error has occured, unable to play selected media.."}));
  testsupport::pump(1500);
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp4");  // the chain stopped at the corrupt entry
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), "");
  EXPECT_EQ(MainForm->StatusPanel->Caption(), "");
  EXPECT_EQ(status(), "Ready..");
  EXPECT_FALSE(MainForm->BackImage->isHidden());
  EXPECT_TRUE(player()->isHidden());
  // No timer may be left running, or it could open another file or write to the cleared panel
  // after the error.
  for (auto* t : {MainForm->FileDelayTimer, MainForm->ScrollPosTimer, MainForm->BufferTimer}) EXPECT_FALSE(t->enabled());
}

// Serves one file over HTTP on loopback, slower than it plays, for a bounded time.
class SlowServer : public QObject {
 public:
  SlowServer(const QByteArray& body, int bytesPerTick, int firstByteDelayMs = 0)
      : body_(body), rate_(bytesPerTick), delay_(firstByteDelayMs) {
    // Port 0 lets the system pick a free port, which url() reads back, so parallel runs do not
    // collide.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        // The request is read and dropped: whatever is asked for, the answer is the one body.
        s->readAll();
        // The full length is announced before any of the body, so the client knows how much is
        // still to come while it trickles in.
        s->write("HTTP/1.0 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " +
                 QByteArray::number(body_.size()) + "\r\n\r\n");
        auto* t = new QTimer(s);
        // The count must outlive this handler, since the timer's lambda adds to it on later ticks.
        // It lives on the heap and is freed when the socket is destroyed.
        auto* sent = new qint64(0);
        QObject::connect(t, &QTimer::timeout, s, [this, s, t, sent] {
          // mid() cuts the last chunk at the end of the body, so no separate case is needed for a
          // remainder. The count advances by what write() accepted.
          const QByteArray chunk = body_.mid(*sent, rate_);
          *sent += s->write(chunk);
          if (*sent >= body_.size()) t->stop();
        });
        QObject::connect(s, &QObject::destroyed, [sent] { delete sent; });
        // The delay comes after the header and before the body. Ticks of 50 ms make 20 chunks a
        // second, so bytesPerTick times 20 is the rate per second.
        QTimer::singleShot(delay_, t, [t] { t->start(50); });
      });
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/clip.ts").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
  QByteArray body_;
  int rate_;
  int delay_;
};

// The status panel's captions in the order they were shown, polled while
// waiting, with whether each "Please wait.." stood on aqua.
struct StatusTrail {
  QStringList texts;
  // Once one "Please wait.." is seen on another colour, this stays false for the rest of the
  // trail.
  bool pleaseWaitOnAqua = true;
  void poll() {
    const QString t = MainForm->MediaStatusLabel->Caption();
    // A caption is added only when it differs from the last one, so the list holds changes, not
    // polls.
    if (texts.isEmpty() || texts.last() != t) texts << t;
    if (t == "Please wait.." && MainForm->MediaStatusLabel->Color() != QColor(0, 255, 255)) pleaseWaitOnAqua = false;
  }
};

TEST_F(TransportTest, ASlowStreamShowsBufferingAndMovesTheBar) {
  // An MPEG-TS stream (playable from its first bytes), served at a fraction of its bit rate.
  ASSERT_TRUE(testsupport::makeVideo(media() + "/clip.ts", 20, 640, 360));
  const QByteArray body = testsupport::readFile(media() + "/clip.ts");
  ASSERT_GT(body.size(), 100000);
  start();
  // Size / 20 s / 20 ticks / 3: a body of 1,200,000 bytes plays at 60,000 a second and is sent at
  // 1000 a tick, or 20,000 a second. The size check above keeps the integer divisions well away
  // from 0.
  SlowServer server(body, body.size() / 20 / 20 / 3);  // a third of the playing rate
  QList<int> progress;
  QObject::connect(MainForm->BufferProgress, &QProgressBar::valueChanged, MainForm, [&](int v) { progress << v; });
  // Connected after the main window's handler, so it sees the panel as that left it.
  QString bufferingText;
  QObject::connect(player(), &media::TWindowsMediaPlayer::OnStatusChange, MainForm, [&] {
    if (state() == media::psBuffering) bufferingText = status();
  });
  player()->setURL(server.url());
  ASSERT_TRUE(waitUntil([&] { return !bufferingText.isEmpty(); }, 20000));
  EXPECT_EQ(bufferingText, "Buffering..");
  EXPECT_TRUE(MainForm->BufferTimer->enabled());
  EXPECT_TRUE(waitUntil([&] {
    // 0 and 100 are not counted, as only a value in between shows that the bar really moved.
    for (int v : progress) if (v > 0 && v < 100) return true;
    return false;
  }, 10000));
  // The player is closed while the server still exists, as the server goes at the end of the test.
  player()->close();
}

TEST_F(TransportTest, PreparingBlinksWithPleaseWaitOnAquaWhileTheStreamOpens) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/clip.ts", 2));
  const QByteArray body = testsupport::readFile(media() + "/clip.ts");
  start();
  // Three captions of 750 ms take 2250 ms, so a silence of 2600 ms covers the whole blink
  // sequence.
  SlowServer server(body, body.size(), 2600);  // nothing for 2.6 s, then all of it
  StatusTrail trail;
  player()->setURL(server.url());
  ASSERT_TRUE(waitUntil([&] {
    trail.poll();
    // Both conditions are needed: the player can already be playing while the blinking still holds
    // the caption.
    return state() == media::psPlaying && !MainForm->PreparingTimer->enabled();
  }, 15000)) << trail.texts.join(" / ").toStdString();
  // Every 750 ms: "Preparing..", "Please wait..", "Preparing..", then the state's own text.
  const QString trailText = trail.texts.join(" / ");
  EXPECT_TRUE(trailText.contains("Preparing.. / Please wait.. / Preparing..")) << trailText.toStdString();
  EXPECT_TRUE(trail.pleaseWaitOnAqua);
  EXPECT_EQ(trail.texts.last(), "Media Playing..");
  EXPECT_EQ(MainForm->MediaStatusLabel->Color(), toolkit::btnFaceColor());
  player()->close();
}

TEST_F(TransportTest, SeekBarSeeksOneSecondAfterTheLastMovement) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/long.mp4", 120, 64, 64));
  start();
  int pos = 50;
  // The position is handed over by reference, and the handler writes the corrected value back into
  // it.
  MainForm->ScrollBar1Scroll(pos);  // nothing opened yet: the thumb stays at 0
  EXPECT_EQ(pos, 0);
  EXPECT_FALSE(MainForm->ScrollMovTimer->enabled());

  open("long.mp4");
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
  // The timer's handler is called directly, so the bar gets its range, the length in seconds,
  // without waiting for a tick.
  MainForm->ScrollPosTimerTimer();
  EXPECT_EQ(MainForm->ScrollBar1->maximum(), 120);
  pos = 90;
  MainForm->ScrollBar1->setValue(90);
  MainForm->ScrollBar1Scroll(pos);
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), "00:01:30 | 00:02:00");
  EXPECT_TRUE(MainForm->ScrollMovTimer->enabled());
  // 600 ms is well inside the one-second wait, so the seek must not have happened yet.
  testsupport::pump(600);
  MainForm->ScrollPosTimerTimer();  // a seek is pending: the thumb is left alone
  EXPECT_EQ(MainForm->ScrollBar1->value(), 90);
  EXPECT_LT(player()->controls.currentPosition(), 30);
  // 89 is accepted because a seek may land slightly before the requested second.
  ASSERT_TRUE(waitUntil([&] { return player()->controls.currentPosition() >= 89; }, 3000));
  EXPECT_FALSE(MainForm->ScrollMovTimer->enabled());
  MainForm->ScrollPosTimerTimer();
  EXPECT_TRUE(MainForm->MediaTimeLabel->text().startsWith("00:01:3"));
  EXPECT_EQ(MiniControlForm->MiniPosLabel->text(), MainForm->MediaTimeLabel->text());

  MainForm->PauseButtonClick();
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPaused; }));
  const QString still = MainForm->MediaTimeLabel->text();
  const int thumb = MainForm->ScrollBar1->value();
  testsupport::pump(1200);
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), still);
  EXPECT_EQ(MainForm->ScrollBar1->value(), thumb);
  player()->close();
}

TEST_F(TransportTest, AClickInTheSeekBarsGrooveMovesOneSecond) {
  start();
  MainForm->show();
  // The events are processed once so that the bar has its laid-out width before click points are
  // computed from it.
  testsupport::pump(50);
  QScrollBar* bar = MainForm->ScrollBar1;
  MainForm->CurrentMediaPath = media() + "/opened.mp4";
  bar->setRange(0, 120);
  bar->setValue(60);
  // Right of the thumb, then left of it: one second each way.
  for (const auto& [x, expected] : {std::pair{bar->width() - 10, 61}, std::pair{10, 60}}) {
    // The second click starts from 61, where the first one left the thumb, and so returns to 60.
    const QPoint p(x, bar->height() / 2);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, p, bar->mapToGlobal(p), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      // sendEvent() delivers at once, so the value can be checked without pumping.
      QApplication::sendEvent(bar, &e);
    }
    EXPECT_EQ(bar->value(), expected) << x;
    EXPECT_EQ(MainForm->MediaTimeLabel->text(), playback::timeText(expected, 0));  // nothing loaded: length 0
    EXPECT_TRUE(MainForm->ScrollMovTimer->enabled());
  }
}

// Play-all moving from a video to an audio file while the video is full
// screen: the window comes back, so the controls are there again.
TEST_F(TransportTest, TheChainLeavesFullScreenForAnAudioFile) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/a.mp4", 1));
  ASSERT_TRUE(testsupport::makeAudio(media() + "/b.mp3", 1));
  start();
  MainForm->show();
  open("a.mp4");
  ASSERT_TRUE(waitUntil([&] { return state() == media::psPlaying; }));
  player()->setFullScreen(true);
  ASSERT_TRUE(player()->fullScreen());
  // b.mp3 follows a.mp4 in the list, so the chain reaches it by itself when the one-second video
  // ends.
  ASSERT_TRUE(waitUntil([&] { return MainForm->CurrentMediaPath == media() + "/b.mp3"; }, 10000));
  EXPECT_FALSE(player()->fullScreen());
  EXPECT_FALSE(MainForm->windowState() & Qt::WindowFullScreen);
  EXPECT_FALSE(MainForm->FileListBox1->isHidden());
  player()->close();
}

TEST_F(TransportTest, VolumeImageAndMute) {
  start();
  EXPECT_EQ(player()->settings.volume(), 100);
  EXPECT_FALSE(player()->settings.mute());
  // The image is 25 pixels wide in volume terms, 4 percent a pixel: 10 gives 40. A position of 31
  // would give 124 and is held at 25 pixels and 100.
  MainForm->VolumeImageMouseDown(10);
  EXPECT_EQ(player()->settings.volume(), 40);
  EXPECT_EQ(MainForm->TrackVolPanel->width(), 10);
  MainForm->VolumeImageMouseMove(31);  // dragging past the right edge
  EXPECT_EQ(player()->settings.volume(), 100);
  EXPECT_EQ(MainForm->TrackVolPanel->width(), 25);
  MainForm->VolumeImageMouseUp();
  // If the move still counted after the button was released, 2 pixels would set the volume to 8.
  MainForm->VolumeImageMouseMove(2);  // not dragging: nothing
  EXPECT_EQ(player()->settings.volume(), 100);

  MainForm->MuteButtonClick();
  EXPECT_TRUE(player()->settings.mute());
  EXPECT_TRUE(MainForm->MuteButton->showsDown());
  MainForm->VolumeImageMouseDown(5);  // the volume does not unmute
  EXPECT_TRUE(player()->settings.mute());
  MainForm->VolumeImageMouseUp();
  MainForm->MuteButtonClick();
  EXPECT_FALSE(player()->settings.mute());
  EXPECT_FALSE(MainForm->MuteButton->showsDown());
}
