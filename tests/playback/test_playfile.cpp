// Opening media through the main window: the file list's double click, a
// dropped file, and the command-line file, with real files and real playback.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/FilesFixture.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;
using testsupport::waitUntil;

// Drives the real main window and player against small generated media files. The fixture writes
// the files and a history naming their folder before a test calls start(), so the file list opens
// there. Each way in, be it the list, the popup menu, a drop or the command line, ends in the same
// visible state: the current path, the player's URL, the chosen tab and the labels of both forms.
// That state is checked at once, while actual playback begins later and is waited for.
class PlayFileTest : public ProgramFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the folders used below come from it.
    ProgramFixture::SetUp();
    ASSERT_TRUE(testsupport::makeVideo(media() + "/b-clip.mp4", 2));
    ASSERT_TRUE(testsupport::makeAudio(media() + "/a-song.MP3", 2));
    // A text file that the list must leave out; the tests count two entries, not three.
    ASSERT_TRUE(testsupport::writeFile(media() + "/c-notes.txt", "x"));
    ASSERT_TRUE(testsupport::writeFile(base() + "/History.ini", (media() + "\r\n").toUtf8()));
  }
  // Read through MainForm at each call, so it may be used only after start().
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  bool playing() { return player()->playState() == media::psPlaying; }
};

TEST_F(PlayFileTest, DoubleClickedVideoPlaysOnTheScreenTab) {
  start();
  MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
  ASSERT_EQ(MainForm->FileListBox1->items(), QStringList({"a-song.MP3", "b-clip.mp4"}));
  // The list is sorted, so index 1 is the video. The handler below acts on the selection, which
  // has to be set first.
  MainForm->FileListBox1->setItemIndex(1);
  MainForm->FileListBox1DblClick();
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b-clip.mp4");
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  EXPECT_TRUE(MainForm->BackImage->isHidden());
  EXPECT_FALSE(player()->isHidden());
  EXPECT_EQ(player()->URL(), media() + "/b-clip.mp4");
  EXPECT_EQ(MainForm->StatusPanel->Caption(), " b-clip.mp4");
  // The first number is the selected index plus one, the second the number of listed files.
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "2/2 File/s");
  // The exact size depends on the encoder, so just the unit is checked.
  EXPECT_TRUE(MainForm->FileSizePanel->Caption().endsWith(" Kb"));
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), "");
  EXPECT_EQ(MiniControlForm->FileLabel->text(), "b-clip.mp4");
  // This text belongs to the moment before playback, so it is checked ahead of the wait at the
  // end.
  EXPECT_EQ(MiniControlForm->MiniPosLabel->text(), "Loading...");
  EXPECT_TRUE(MiniControlForm->PlayLabel->isHidden());
  EXPECT_TRUE(waitUntil([&] { return playing(); }));
}

TEST_F(PlayFileTest, AudioPlaysOverTheBackgroundAndLeavesTheTab) {
  start();
  MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
  MainForm->FileListBox1->setItemIndex(0);
  // The popup's own handler runs before the action is triggered, in the order a user's click would
  // cause.
  MainForm->FilePopupPopup();
  MainForm->Play1->trigger();
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->FilesTab);
  EXPECT_FALSE(MainForm->BackImage->isHidden());
  // Audio has no picture: the player stays hidden behind the background image and the tab doesn't
  // change, but it still plays.
  EXPECT_TRUE(player()->isHidden());
  EXPECT_EQ(player()->URL(), media() + "/a-song.MP3");  // the path in its own case
  EXPECT_FALSE(MiniControlForm->PlayLabel->isHidden());
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1/2 File/s");
  EXPECT_TRUE(waitUntil([&] { return playing(); }));
}

// Folder names that look like other kinds of file play no part in the route.
TEST_F(PlayFileTest, VideosInFoldersNamedLikePicturesOrSongsPlayAsVideo) {
  // The four names contain the extensions of a picture, a song, a Flash movie and an FLV file; a
  // search for ".jpg" or ".mp3" anywhere in the path would choose the wrong route.
  for (const QString folder : {"Holiday.jpg.export", "Best.mp3s", "Clips.swf", "Old.flv"})
    ASSERT_TRUE(testsupport::makeVideo(media() + "/" + folder + "/clip.mp4", 1));
  start();
  testsupport::MessageCatcher boxes;
  for (const QString folder : {"Holiday.jpg.export", "Best.mp3s", "Clips.swf", "Old.flv"}) {
    SCOPED_TRACE(folder.toStdString());
    // Back to the file tab on every pass, or the switch to the screen tab made by the previous
    // clip would satisfy the check below.
    MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
    // The path is set directly and PlayFile() called without the list, so routing is tested alone.
    MainForm->CurrentMediaPath = media() + "/" + folder + "/clip.mp4";
    MainForm->PlayFile();
    EXPECT_EQ(player()->URL(), MainForm->CurrentMediaPath);
    EXPECT_FALSE(player()->isHidden());  // with its picture
    EXPECT_TRUE(MainForm->BackImage->isHidden());
    EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
    EXPECT_TRUE(MiniControlForm->PlayLabel->isHidden());
    EXPECT_TRUE(waitUntil([&] { return playing(); }));
  }
  // Checked after the loop, so a message box raised by any of the four clips fails the test.
  EXPECT_EQ(boxes.texts, QStringList());
}

TEST_F(PlayFileTest, MissingFileChangesNothing) {
  start();
  // A marker text: if PlayFile() got as far as describing the file, the caption would be replaced.
  // Both a missing file and an empty path must return before that.
  MainForm->FileSizePanel->setCaption("kept");
  MainForm->CurrentMediaPath = media() + "/gone.mp4";
  MainForm->PlayFile();
  MainForm->CurrentMediaPath.clear();
  MainForm->PlayFile();
  EXPECT_EQ(MainForm->FileSizePanel->Caption(), "kept");
  EXPECT_EQ(player()->URL(), "");
}

TEST_F(PlayFileTest, DroppedFilesAreTestedAgainstTheMask) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/other/clip.mp", 2));
  ASSERT_TRUE(testsupport::writeFile(media() + "/other/photo.bmp", "BM"));
  start();
  testsupport::MessageCatcher boxes;
  // The first dropped file decides. It is refused, so the playable video behind it is not tried,
  // and neither the folder nor the player changes.
  MainForm->DropFilesMessage({{media() + "/other/photo.bmp", media() + "/b-clip.mp4"}});
  EXPECT_EQ(boxes.texts, QStringList({"Unsupported File Type"}));
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media());
  EXPECT_EQ(player()->URL(), "");

  // ".mp" passes because it occurs in ".mp3", and then plays as video, the class for unknown
  // extensions.
  MainForm->DropFilesMessage({{media() + "/other/clip.mp"}});
  // The catcher still holds the one text from the refused drop, so a size of 1 means no new box.
  EXPECT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media() + "/other");
  EXPECT_EQ(player()->URL(), media() + "/other/clip.mp");
  EXPECT_FALSE(player()->isHidden());
  EXPECT_TRUE(waitUntil([&] { return playing(); }));

  // Today's formats are taken, and listed.
  ASSERT_TRUE(testsupport::makeAudio(media() + "/other/Song.FLAC", 1));
  // The list already shows this folder but the song was made afterwards, so the drop has to read
  // the folder again for the song to appear.
  MainForm->DropFilesMessage({{media() + "/other/Song.FLAC"}});
  EXPECT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(player()->URL(), media() + "/other/Song.FLAC");
  EXPECT_TRUE(player()->isHidden());  // audio
  EXPECT_TRUE(MainForm->FileListBox1->items().contains("Song.FLAC"));
}

TEST_F(PlayFileTest, CommandLineFileOpensOneSecondAfterStart) {
  ASSERT_TRUE(testsupport::makeVideo(media() + "/cli/start.mp4", 2));
  start({media() + "/cli/start.mp4"});
  // The folder is opened during start, in place of the one in the history; the file itself waits
  // for LoadUpTimer.
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media() + "/cli");
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1/1 File/s");
  EXPECT_TRUE(MainForm->LoadUpTimer->enabled());
  EXPECT_EQ(player()->URL(), "");
  // The limit of 3000 ms leaves room around the timer's one second. Afterwards the timer must be
  // off, or it would open the file again.
  EXPECT_TRUE(waitUntil([&] { return !player()->URL().isEmpty(); }, 3000));
  EXPECT_FALSE(MainForm->LoadUpTimer->enabled());
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  EXPECT_TRUE(waitUntil([&] { return playing(); }));
}

TEST_F(PlayFileTest, CommandLineArgumentThatIsNoFileIsIgnored) {
  start({media() + "/nothing-here.mp4"});
  // With no such file the timer is never armed, so nothing is left to open later.
  EXPECT_FALSE(MainForm->LoadUpTimer->enabled());
  EXPECT_EQ(MainForm->CurrentMediaPath, "");
}

// The file list answers a double click anywhere in it, below the last entry
// too, by playing the selected entry.
class FileListDoubleClickTest : public FilesFixture {};

// Uses the other fixture, so these two songs are the whole list. Row 6 is then empty space, and a
// double click there must neither clear nor move the selection.
TEST_F(FileListDoubleClickTest, BelowTheLastEntryPlaysTheSelectedOne) {
  ASSERT_TRUE(testsupport::makeAudio(media() + "/a.mp3", 1));
  ASSERT_TRUE(testsupport::makeAudio(media() + "/b.mp3", 1));
  startShown();
  auto* list = MainForm->FileListBox1;
  list->setItemIndex(1);
  doubleClick(list, rowPoint(list, 6));
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp3");
  EXPECT_EQ(MainForm->WindowsMediaPlayer1->URL(), media() + "/b.mp3");
  EXPECT_EQ(list->ItemIndex(), 1);
  // The song is still open at this point; it is closed before the fixture takes the window down.
  MainForm->WindowsMediaPlayer1->close();
}
