// The stream address dialog in the running program: the history file, the
// clipboard, clearing the history, and where each kind of address goes, with
// a real stream from a loopback HTTP server.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/StreamURL.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/Panel.h"
#include "support/LoopbackServer.h"
#include "support/ProgramFixture.h"
#include "viewers/FLVUnit.h"
#include "viewers/ShockScreen.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using testsupport::LoopbackServer;
using testsupport::MessageCatcher;
using testsupport::ProgramFixture;
using testsupport::waitUntil;

namespace {

// Notes each showing of a window and what the main window held for it then.
class ShowWatch : public QObject {
 public:
  ShowWatch(QWidget* w, std::function<QString()> read) : read_(std::move(read)) {
    w->installEventFilter(this);
  }
  QStringList seen;  // one entry per showing

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) seen << read_();
    return false;
  }

 private:
  std::function<QString()> read_;
};

// Waits, from inside a modal loop, until `ready` holds and then runs `act`;
// after about 3 s it gives up and closes `w`, so that a fault fails the test
// instead of hanging it.
void whenReady(QWidget* w, std::function<bool()> ready, std::function<void()> act, int triesLeft = 600) {
  QTimer::singleShot(5, w, [=] {
    if (ready()) return act();
    if (triesLeft == 0) return void(w->close());
    whenReady(w, ready, act, triesLeft - 1);
  });
}

}  // namespace

class StreamDialogTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QGuiApplication::clipboard()->clear();
  }
  TStreamURLForm* dlg() { return StreamURLForm; }
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  QString history() { return QString::fromUtf8(testsupport::readFile(baseFile("StreamURLs.ini"))); }
  QString boxText() { return dlg()->URLCombo->currentText(); }
  // Shows the dialog (without its modal loop) unless it is open already.
  void showDialog() {
    if (!dlg()->isVisible()) dlg()->show();
  }
  // Types the address into the shown dialog and presses Open.
  void type(const QString& address) {
    showDialog();
    dlg()->URLCombo->setEditText(address);
    dlg()->OpenUrlButton->click();
  }
  // Opens the address and waits for the dialog to close.
  void open(const QString& address) {
    type(address);
    ASSERT_TRUE(waitUntil([&] { return !dlg()->isVisible(); }, 3000)) << address.toStdString();
  }
};

TEST_F(StreamDialogTest, HistoryKeepsTheFirstOpeningOfEachAddressInOrder) {
  start();
  // Picture addresses go into the history but open nothing.
  for (const char* a : {"http://a.example/one.jpg", "http://b.example/Two Shot.JPEG",
                        "http://a.example/one.jpg", "HTTP://A.EXAMPLE/ONE.JPG"}) {
    open(a);
    EXPECT_EQ(boxText(), "");
  }
  const QString three =
      "http://a.example/one.jpg\r\nhttp://b.example/Two Shot.JPEG\r\nHTTP://A.EXAMPLE/ONE.JPG\r\n";
  EXPECT_EQ(history(), three);
  EXPECT_EQ(player()->URL(), "");
  EXPECT_EQ(MainForm->CurrentMediaPath, "");

  // Every Open writes the whole list, a repeat too.
  QFile::remove(baseFile("StreamURLs.ini"));
  open("http://a.example/one.jpg");
  EXPECT_EQ(history(), three);

  // The file is the history's only lasting state, read at every showing.
  stop();
  EXPECT_EQ(history(), three);
  ASSERT_TRUE(testsupport::writeFile(baseFile("StreamURLs.ini"), (three + "rtsp://c.example/cam").toUtf8()));
  start();
  showDialog();
  EXPECT_EQ(dlg()->entries(), QStringList({"http://a.example/one.jpg", "http://b.example/Two Shot.JPEG",
                                           "HTTP://A.EXAMPLE/ONE.JPG", "rtsp://c.example/cam"}));
  EXPECT_EQ(boxText(), "");
  open("http://cdn.icon.example/x");  // ".ico" in the host: a picture
  EXPECT_EQ(history(), three + "rtsp://c.example/cam\r\nhttp://cdn.icon.example/x\r\n");
  EXPECT_EQ(player()->URL(), "");
}

TEST_F(StreamDialogTest, EmptyAddressDoesNothing) {
  start();
  showDialog();
  dlg()->URLCombo->setEditText("");
  dlg()->OpenUrlButton->click();
  testsupport::pump(100);
  EXPECT_TRUE(dlg()->isVisible());
  EXPECT_FALSE(QFile::exists(baseFile("StreamURLs.ini")));
  EXPECT_EQ(player()->URL(), "");
  dlg()->CloseButton->click();
  EXPECT_TRUE(waitUntil([&] { return !dlg()->isVisible(); }, 1000));
}

TEST_F(StreamDialogTest, ClearingAsksAndOnYesDeletesTheFile) {
  ASSERT_TRUE(testsupport::writeFile(baseFile("StreamURLs.ini"), "http://a/x.jpg\r\nhttp://b/y.jpg\r\n"));
  start();
  showDialog();
  dlg()->URLCombo->setEditText("typed");
  dlg()->CloseButton->click();
  ASSERT_TRUE(waitUntil([&] { return !dlg()->isVisible(); }, 1000));
  {
    MessageCatcher no(false);
    MainForm->ClearURLHistory1->trigger();
    EXPECT_EQ(no.texts, QStringList({"Clear Stream URL History?"}));
    EXPECT_EQ(no.captions, QStringList({"Question"}));
  }
  EXPECT_TRUE(QFile::exists(baseFile("StreamURLs.ini")));
  EXPECT_EQ(dlg()->entries().size(), 2);
  EXPECT_EQ(boxText(), "typed");
  {
    MessageCatcher yes(true);
    MainForm->ClearURLHistory1->trigger();
    EXPECT_EQ(yes.texts.size(), 1);
  }
  EXPECT_FALSE(QFile::exists(baseFile("StreamURLs.ini")));
  EXPECT_TRUE(dlg()->entries().isEmpty());
  EXPECT_EQ(boxText(), "");
  showDialog();
  EXPECT_TRUE(dlg()->entries().isEmpty());
  open("http://c/z.jpg");
  EXPECT_EQ(history(), "http://c/z.jpg\r\n");
}

TEST_F(StreamDialogTest, AnUnwritableHistoryIsIgnoredAndTheAddressStillGoes) {
  // A folder in the file's place: it can be neither written nor deleted.
  ASSERT_TRUE(QDir().mkpath(baseFile("StreamURLs.ini") + "/inside"));
  start();
  MessageCatcher boxes(true);
  open("http://127.0.0.1:1/nothing.jpg");
  EXPECT_TRUE(boxes.texts.isEmpty());
  open("rtsp://127.0.0.1:1/cam");
  EXPECT_EQ(player()->URL(), "rtsp://127.0.0.1:1/cam");
  EXPECT_EQ(dlg()->entries(), QStringList({"http://127.0.0.1:1/nothing.jpg", "rtsp://127.0.0.1:1/cam"}));
  player()->close();  // no error box from the player can come in between
  testsupport::pump(50);
  boxes.texts.clear();
  MainForm->ClearURLHistory1->trigger();
  EXPECT_EQ(boxes.texts, QStringList({"Clear Stream URL History?"}));
  EXPECT_TRUE(dlg()->entries().isEmpty());
}

TEST_F(StreamDialogTest, AnUnreadableHistoryShowsTheStandardError) {
#ifndef Q_OS_WIN
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
#endif
  ASSERT_TRUE(testsupport::writeFile(baseFile("StreamURLs.ini"), "http://a/x.jpg\r\n"));
  QFile::setPermissions(baseFile("StreamURLs.ini"), QFileDevice::Permissions());
  start();
  MessageCatcher boxes(true);
  showDialog();
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("Cannot open file \"")) << boxes.texts[0].toStdString();
  EXPECT_TRUE(dlg()->isVisible());
  QFile::setPermissions(baseFile("StreamURLs.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(StreamDialogTest, TheBoxTakesUpAddressesAndShortFilePathsFromTheClipboard) {
  start();
  QClipboard* clip = QGuiApplication::clipboard();
  const int folderLength = media().size() + 1;
  const QString path199 = media() + "/" + QString(199 - folderLength - 4, 'a') + ".mp3";
  const QString path200 = media() + "/" + QString(200 - folderLength - 4, 'b') + ".mp3";
  ASSERT_EQ(path199.size(), 199);
  ASSERT_TRUE(testsupport::writeFile(path199, "x"));
  ASSERT_TRUE(testsupport::writeFile(path200, "x"));
  const QString longAddress = "http://x.example/" + QString(400, 'c');
  const struct {
    const char* what;
    std::function<void()> fill;
    QString box;  // the text after showing; "kept" is the text left from before
  } cases[] = {
      {"an address", [&] { clip->setText("http://radio.example/live"); }, "http://radio.example/live"},
      {"a long address", [&] { clip->setText(longAddress); }, longAddress},
      {"a file shorter than 200", [&] { clip->setText(path199); }, path199},
      {"a file of 200", [&] { clip->setText(path200); }, "kept"},
      {"a missing file", [&] { clip->setText(media() + "/gone.mp3"); }, "kept"},
      {"a folder", [&] { clip->setText(media()); }, "kept"},
      {"plain words", [&] { clip->setText("hello there"); }, "kept"},
      {"no text", [&] { clip->clear(); }, ""},
  };
  for (const auto& c : cases) {
    showDialog();
    dlg()->URLCombo->setEditText("kept");
    dlg()->CloseButton->click();  // Close keeps the box's text for the next showing
    ASSERT_TRUE(waitUntil([&] { return !dlg()->isVisible(); }, 1000));
    c.fill();
    showDialog();
    EXPECT_EQ(boxText(), c.box) << c.what;
    EXPECT_TRUE(dlg()->URLCombo->hasFocus() || !dlg()->isActiveWindow()) << c.what;
  }
}

TEST_F(StreamDialogTest, TheMenuCommandShowsTheDialogModallyUntilItCloses) {
  ASSERT_TRUE(testsupport::writeFile(baseFile("StreamURLs.ini"), "http://old.example/a.jpg\r\n"));
  start();
  QGuiApplication::clipboard()->setText("http://clip.example/b.jpg");
  QStringList seenInside;
  whenReady(
      dlg(), [&] { return dlg()->isVisible(); },
      [&] {
        seenInside << (dlg()->isModal() ? "modal" : "not modal") << boxText() << dlg()->entries();
        dlg()->OpenUrlButton->click();
        whenReady(dlg(), [] { return false; }, {});  // closes it should Open leave it open
      });
  MainForm->OpenURL1->trigger();  // returns when the dialog has closed
  EXPECT_FALSE(dlg()->isVisible());
  EXPECT_EQ(seenInside, QStringList({"modal", "http://clip.example/b.jpg", "http://old.example/a.jpg"}));
  EXPECT_EQ(history(), "http://old.example/a.jpg\r\nhttp://clip.example/b.jpg\r\n");
}

TEST_F(StreamDialogTest, PlayerAddressesSetTheScreenTheMiniLabelsAndTurnPlayAllOff) {
  start();
  ASSERT_TRUE(MainForm->PlayAllFiles1->isChecked());
  MessageCatcher boxes(true);  // nothing listens on port 1: each address fails in the player
  const struct {
    const char* address;
    bool audio;
    bool video;
  } cases[] = {
      {"http://127.0.0.1:1/radio.au/live", true, false},  // ".au" anywhere
      {"http://127.0.0.1:1/Song.WMA", true, true},        // both kinds
      {"http://127.0.0.1:1/live", false, false},          // a plain stream
      {"http://127.0.0.1:1/photo.bmp", false, false},     // not a picture here
      {"http://127.0.0.1:1/film.mkv", false, true},
  };
  for (const auto& c : cases) {
    const QString a = c.address;
    if (!MainForm->PlayAllFiles1->isChecked()) MainForm->PlayAllButtonClick();
    MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
    MainForm->FileSizePanel->setCaption("12 Kb");
    MiniControlForm->setAudioLabelsVisible(!c.audio);
    MainForm->BackImage->setVisible(c.video);
    player()->setVisible(!c.video);
    const int errorsBefore = boxes.texts.size();

    type(a);
    for (QLabel* l : {MiniControlForm->PlayLabel, MiniControlForm->StopLabel, MiniControlForm->PauseLabel,
                      MiniControlForm->RewindLabel, MiniControlForm->MiniPosLabel})
      EXPECT_EQ(l->isHidden(), !c.audio) << c.address;
    EXPECT_EQ(MainForm->BackImage->isHidden(), c.video) << c.address;
    EXPECT_EQ(player()->isHidden(), !c.video) << c.address;
    EXPECT_EQ(MainForm->CurrentMediaPath, a);
    EXPECT_EQ(MiniControlForm->FileLabel->text(), a);
    EXPECT_EQ(player()->URL(), a);
    EXPECT_TRUE(player()->stretchToFit());
    EXPECT_TRUE(player()->settings.autoStart());
    EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab) << c.address;
    EXPECT_EQ(MainForm->StatusPanel->Caption(), "  " + a);
    EXPECT_EQ(MainForm->FileSizePanel->Caption(), "");
    EXPECT_FALSE(MainForm->PlayAllFiles1->isChecked());
    EXPECT_FALSE(MainForm->PlayAllButton->showsDown());
    EXPECT_EQ(MainForm->PlayAllButton->shownPixmap().toImage(), MainForm->playall_up.pixmap.toImage());
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(waitUntil([&] { return !dlg()->isVisible(); }, 3000));
    // The player reports the address it cannot open through its own error event.
    EXPECT_TRUE(waitUntil([&] { return boxes.texts.size() > errorsBefore; }, 10000)) << c.address;
  }
  EXPECT_EQ(dlg()->entries().size(), 5);
}

TEST_F(StreamDialogTest, AStreamFromALoopbackServerPlaysWhateverTheCaseOfItsScheme) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/clip.ts", 3, 160, 120));
  LoopbackServer server(testsupport::readFile(media() + "/clip.ts"));
  start();
  for (const QString scheme : {"http", "HTTP", "Http"}) {
    SCOPED_TRACE(scheme.toStdString());
    MessageCatcher boxes(true);
    server.requests.clear();
    const QString address = server.url("/Live/Clip.mpg").replace(0, 4, scheme);
    open(address);
    EXPECT_FALSE(player()->isHidden());
    ASSERT_TRUE(waitUntil([&] { return player()->playState() == media::psPlaying; }, 15000))
        << boxes.texts.join(" / ").toStdString();
    EXPECT_EQ(MainForm->MediaStatusLabel->Caption(), "Media Playing..");
    EXPECT_TRUE(boxes.texts.isEmpty());
    // The rest of the address reaches the server as typed; the history keeps
    // the address as typed too.
    ASSERT_FALSE(server.requests.isEmpty());
    EXPECT_TRUE(server.requests.first().startsWith("GET /Live/Clip.mpg ")) << server.requests.first().toStdString();
    EXPECT_EQ(player()->URL(), server.url("/Live/Clip.mpg"));
    EXPECT_EQ(MainForm->CurrentMediaPath, address);
    player()->close();
    ASSERT_TRUE(waitUntil([&] { return player()->playState() == media::psStopped; }));
  }
}

TEST_F(StreamDialogTest, FlashAddressesPlayInTheGameScreenOverTheDialog) {
  start();
  ShowWatch screen(ShockScreenForm,
                   [] { return MainForm->FlashMoviePath + (ShockScreenForm->isModal() ? " (modal)" : ""); });
  bool dialogOpenBeneath = false;
  whenReady(
      ShockScreenForm, [] { return ShockScreenForm->isVisible(); },
      [&] {
        dialogOpenBeneath = dlg()->isVisible();
        ShockScreenForm->CloseScreenClick();
      });
  const QString address = "http://games.example/Space Race.SWF";
  open(address);  // returns once the game screen has closed and the dialog after it
  EXPECT_EQ(screen.seen, QStringList({address + " (modal)"}));
  EXPECT_TRUE(dialogOpenBeneath);
  EXPECT_FALSE(ShockScreenForm->isVisible());
  EXPECT_EQ(boxText(), "");
  EXPECT_EQ(player()->URL(), "");
  EXPECT_TRUE(MainForm->PlayAllFiles1->isChecked());
  EXPECT_EQ(history(), address + "\r\n");
}

TEST_F(StreamDialogTest, FlvAddressesOpenTheFlvWindowAfreshAndModally) {
  start();
  MessageCatcher boxes(true);
  ShowWatch window(FLVForm,
                   [] { return MainForm->CurrentMediaPath + (FLVForm->isModal() ? " (modal)" : ""); });
  MainForm->CurrentMediaPath = "/media/earlier.flv";
  FLVForm->show();  // left open by the file route
  whenReady(
      FLVForm, [&] { return window.seen.size() >= 2; },
      [] {
        if (FLVForm->isVisible()) FLVForm->close();
      });
  const QString address = "http://video.example/Clip.FLV?id=7&t=1";
  open(address);
  EXPECT_EQ(window.seen, QStringList({"/media/earlier.flv", address + " (modal)"}));
  EXPECT_FALSE(FLVForm->isVisible());
  EXPECT_EQ(MainForm->CurrentMediaPath, address);
  EXPECT_EQ(player()->URL(), "");
  EXPECT_EQ(boxText(), "");
}

// Typing the start of a remembered address shows the rest as a selected
// suggestion; unless the user takes it (End, or a choice from the list), Open
// plays what was typed. Real keys to the box and a real click on Open, which
// takes the focus from the box as the pointer does.
TEST_F(StreamDialogTest, ACompletionIsOnlySuggestedUntilTheUserTakesIt) {
  ASSERT_TRUE(testsupport::writeFile(baseFile("StreamURLs.ini"), "http://127.0.0.1:1/live/long.mp3\r\n"));
  start();
  MessageCatcher boxes(true);  // nothing listens on port 1: the player reports each address
  const struct {
    const char* keys;
    QList<int> then;  // keys pressed after typing
    const char* played;
  } cases[] = {
      {"http://127.0.0.1:1/live", {}, "http://127.0.0.1:1/live"},
      {"http://127.0.0.1:1/l", {Qt::Key_End}, "http://127.0.0.1:1/live/long.mp3"},
      {"http://127.0.0.1:1/l", {Qt::Key_Right}, "http://127.0.0.1:1/live/long.mp3"},
      {"http://127.0.0.1:1/live", {Qt::Key_Backspace}, "http://127.0.0.1:1/live"},
      {"http://127.0.0.1:1/live/long.mp3", {}, "http://127.0.0.1:1/live/long.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const int errorsBefore = boxes.texts.size();
    QGuiApplication::clipboard()->clear();
    dlg()->show();
    dlg()->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return dlg()->URLCombo->hasFocus(); }, 3000));
    QLineEdit* edit = dlg()->URLCombo->lineEdit();
    edit->clear();
    QTest::keyClicks(dlg()->URLCombo, QString::fromLatin1(c.keys));
    if (c.then.isEmpty() && QString::fromLatin1(c.keys) != "http://127.0.0.1:1/live/long.mp3") {
      // The suggestion shows, selected, the typed part kept.
      EXPECT_EQ(edit->text(), "http://127.0.0.1:1/live/long.mp3");
      EXPECT_EQ(edit->selectedText(), "/long.mp3");
    }
    for (int k : c.then) QTest::keyClick(dlg()->URLCombo, Qt::Key(k));
    QTest::mouseClick(dlg()->OpenUrlButton, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !dlg()->isVisible(); }, 3000));
    EXPECT_EQ(MainForm->CurrentMediaPath.toStdString(), c.played);
    EXPECT_EQ(MiniControlForm->FileLabel->text().toStdString(), c.played);
    // The player's report of this address comes before the next is typed.
    EXPECT_TRUE(waitUntil([&] { return boxes.texts.size() > errorsBefore; }, 10000));
  }
}
