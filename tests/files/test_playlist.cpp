// The per-folder playlist: adding by drag and by the file popup, removing,
// clearing, loading it into the file list, the double click that plays an
// entry, the panel's show and close, and its file in the folder.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>

#include "files/FilesFixture.h"
#include "files/PlaylistFile.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Splitter.h"
#include "platform/toolkit/TextFile.h"
#include "rename/RenameUnit.h"
#include "support/OtherUser.h"

using testsupport::MessageCatcher;
using testsupport::readFile;
using testsupport::writeFile;

class PlaylistTest : public FilesFixture {
 protected:
  toolkit::TFileListBox* list() { return MainForm->FileListBox1; }
  QStringList panel() {
    QStringList entries;
    for (int i = 0; i < MainForm->PlayListBox->count(); ++i)
      entries << MainForm->PlayListBox->item(i)->text();
    return entries;
  }
  // Drops the named file-list entry on the playlist, as a drag from the list
  // does: the drag carries the entry's name.
  void drop(const QString& name) {
    ASSERT_TRUE(MainForm->PlayListBoxDragOver(list()));
    MainForm->PlayListBoxDragDrop(list(), name);
  }
  // Opens the playlist popup on the selected entry and closes it again; its
  // commands then act on that entry and that folder's playlist.
  void openPlayListPopup() {
    MainForm->ShowPlayListPopup(QPoint(0, 0));
    MainForm->PlayListPopup->close();
  }
  QString playlistFile(const QString& folder = {}) {
    return (folder.isEmpty() ? media() : folder) + "/PlayList.zrpl";
  }
};

TEST_F(PlaylistTest, OnlyDragsFromAFileListAreAccepted) {
  start();
  EXPECT_TRUE(MainForm->PlayListBoxDragOver(MainForm->FileListBox1));
  EXPECT_FALSE(MainForm->PlayListBoxDragOver(MainForm->DirectoryListBox1));
  EXPECT_FALSE(MainForm->PlayListBoxDragOver(MainForm->PlayListBox));
  EXPECT_FALSE(MainForm->PlayListBoxDragOver(nullptr));
  // A drag from another program (no source in this one) is left to the window.
  QMimeData mime;
  mime.setText("a.mp3");
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(MainForm->PlayListBox->viewport(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

TEST_F(PlaylistTest, TheSameFileIsAddedAndWrittenOnce) {
  addFiles({"a.mp3", "b.mp3"});
  start();
  // The entry the drag carries, though another is selected by now; a name
  // the list no longer holds is not added.
  list()->setItemIndex(0);
  drop("gone.mp3");
  EXPECT_EQ(panel(), QStringList());
  drop("b.mp3");
  EXPECT_EQ(panel(), QStringList({"b.mp3"}));
  EXPECT_EQ(readFile(playlistFile()), "b.mp3\r\n");
  ASSERT_TRUE(writeFile(playlistFile(), "untouched"));
  drop("b.mp3");
  EXPECT_EQ(panel(), QStringList({"b.mp3"}));
  EXPECT_EQ(readFile(playlistFile()), "untouched");
}

TEST_F(PlaylistTest, DuplicatesAreFoundInExactCaseAndAddingTogglesThePanel) {
  addFiles({"Song.mp3"});
  ASSERT_TRUE(writeFile(playlistFile(), "song.mp3\r\n"));
  start();
  ASSERT_EQ(panel(), QStringList({"song.mp3"}));
  ASSERT_TRUE(MainForm->PlayListPanel->isHidden());
  list()->setItemIndex(0);
  MainForm->FilePopupPopup();
  MainForm->AddtoPlaylist1->trigger();
  EXPECT_EQ(panel(), QStringList({"song.mp3", "Song.mp3"}));
  EXPECT_EQ(readFile(playlistFile()), "song.mp3\r\nSong.mp3\r\n");
  EXPECT_FALSE(MainForm->PlayListPanel->isHidden());
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->FilesTab);
  // With the panel shown, the command adds (nothing new here) and hides it.
  MainForm->AddtoPlaylist1->trigger();
  EXPECT_EQ(panel().size(), 2);
  EXPECT_TRUE(MainForm->PlayListPanel->isHidden());
}

TEST_F(PlaylistTest, RemoveAndClearRewriteTheFile) {
  addFiles({"a.mp3", "b.mp3"});
  addFiles({"c.mp3"}, media() + "/none");
  ASSERT_TRUE(writeFile(playlistFile(), "a.mp3\r\nb.mp3\r\n"));
  startShown();
  MainForm->ShowPlayListClick();
  testsupport::pump(20);
  QListWidget* box = MainForm->PlayListBox;
  rightClick(box, rowPoint(box, 4));  // below the last entry: nothing selected
  EXPECT_TRUE(box->selectedItems().isEmpty());
  MainForm->PlayListPopup->close();
  ASSERT_TRUE(writeFile(playlistFile(), "a.mp3\r\nb.mp3"));  // no CR LF at the end: a rewrite shows
  MainForm->RemoveFromPlayList->trigger();
  EXPECT_EQ(panel(), QStringList({"a.mp3", "b.mp3"}));
  EXPECT_EQ(readFile(playlistFile()), "a.mp3\r\nb.mp3\r\n");
  rightClick(box, rowPoint(box, 0));
  EXPECT_TRUE(MainForm->PlayListPopup->isVisible());
  MainForm->PlayListPopup->close();
  MainForm->RemoveFromPlayList->trigger();
  EXPECT_EQ(panel(), QStringList({"b.mp3"}));
  EXPECT_EQ(readFile(playlistFile()), "b.mp3\r\n");

  // The popup was opened on this folder's playlist: after a move to another
  // folder its commands act on nothing.
  MainForm->DirectoryListBox1->setDirectory(media() + "/none");
  ASSERT_FALSE(QFile::exists(playlistFile(media() + "/none")));
  for (QAction* a : {MainForm->RemoveFromPlayList, MainForm->ClearPlayList, MainForm->LoadPlayList}) a->trigger();
  EXPECT_FALSE(QFile::exists(playlistFile(media() + "/none")));
  EXPECT_EQ(list()->items(), QStringList({"c.mp3"}));
  EXPECT_EQ(readFile(playlistFile()), "b.mp3\r\n");
  openPlayListPopup();
  MainForm->ClearPlayList->trigger();
  EXPECT_TRUE(QFile::exists(playlistFile(media() + "/none")));
  EXPECT_EQ(readFile(playlistFile(media() + "/none")), "");
}

TEST_F(PlaylistTest, LoadedListIsWalkedInNameOrderUntilRefresh) {
  ASSERT_TRUE(testsupport::makeAudio(media() + "/a.mp3", 1));
  ASSERT_TRUE(testsupport::makeAudio(media() + "/b.mp3", 1));
  addFiles({"c.mp3"});
  start();
  MessageCatcher boxes;
  drop("b.mp3");
  drop("a.mp3");
  openPlayListPopup();
  MainForm->LoadPlayList->trigger();
  EXPECT_EQ(panel(), QStringList({"b.mp3", "a.mp3"}));
  EXPECT_EQ(list()->items(), QStringList({"a.mp3", "b.mp3"}));
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "2 File/s");
  list()->setItemIndex(0);
  MainForm->CurrentMediaPath = media() + "/a.mp3";
  MainForm->NextButtonClick();
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp3");
  EXPECT_EQ(list()->items(), QStringList({"a.mp3", "b.mp3"}));
  MainForm->RefreshList1->trigger();
  EXPECT_EQ(list()->items(), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
}

TEST_F(PlaylistTest, DoubleClickLoadsTheListAndPlaysTheEntry) {
  ASSERT_TRUE(testsupport::makeAudio(media() + "/b.mp3", 1));
  addFiles({"a.mp3", "c.mp3"});
  ASSERT_TRUE(writeFile(playlistFile(), "c.mp3\r\nb.mp3\r\n"));
  startShown();
  MainForm->ShowPlayListClick();
  testsupport::pump(20);
  MessageCatcher boxes;
  doubleClick(MainForm->PlayListBox, rowPoint(MainForm->PlayListBox, 1));
  EXPECT_EQ(MainForm->CurrentMediaPath, media() + "/b.mp3");
  EXPECT_EQ(list()->items(), QStringList({"b.mp3", "c.mp3"}));
  EXPECT_EQ(list()->ItemIndex(), 0);
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1/2 File/s");
  EXPECT_EQ(MainForm->WindowsMediaPlayer1->URL(), media() + "/b.mp3");
  EXPECT_EQ(panel(), QStringList({"c.mp3", "b.mp3"}));
}

// A playlist is a list of names of its own folder's files. A line that
// reaches elsewhere (a hand-edited or downloaded playlist) is skipped when
// read and dropped when the file is written again, so that after Load List
// no file command (Delete, Rename, Format All) touches anything outside the
// folder.
TEST_F(PlaylistTest, LinesThatReachOutsideTheFolderAreSkippedAndNothingOutsideIsTouched) {
  const QString here = media() + "/list";
  addFiles({"up_one.mp3", "abs_one.mp3"});
  addFiles({"in_one.mp3"}, here + "/sub");
  addFiles({"ok_one.mp3", "ok_two.mp3"}, here);
  // A line may name a folder of the list's own folder: no command acts on it.
  addFiles({"inner.mp3"}, here + "/zz_sub");
  const QByteArray outside[] = {
      "../up_one.mp3",
      "sub/in_one.mp3",
      (media() + "/abs_one.mp3").toUtf8(),
      "./ok_one.mp3",
      ".",
      "..",
      "sub/../../up_one.mp3",
      QByteArray("ok_one.mp3\0/../../up_one.mp3", sizeof("ok_one.mp3\0/../../up_one.mp3") - 1),
  };
  QByteArray file;
  for (const QByteArray& line : outside) file += line + "\r\n";
  file += "ok_one.mp3\r\nok_two.mp3\r\nzz_sub\r\n";
  ASSERT_TRUE(writeFile(playlistFile(here), file));
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (here + "\r\n").toUtf8()));
  start();
  const QStringList names{"ok_one.mp3", "ok_two.mp3", "zz_sub"};
  EXPECT_EQ(panel(), names);
  openPlayListPopup();
  MainForm->RemoveFromPlayListClick();  // no entry chosen: the file is written again
  EXPECT_EQ(readFile(playlistFile(here)), "ok_one.mp3\r\nok_two.mp3\r\nzz_sub\r\n");

  // Every file command on every entry the loaded list holds.
  ASSERT_TRUE(writeFile(playlistFile(here), file));
  MainForm->DirectoryListBox1->setDirectory(media());
  MainForm->DirectoryListBox1->setDirectory(here);
  openPlayListPopup();
  MainForm->LoadPlayListClick();
  EXPECT_EQ(list()->items(), names);
  MainForm->ConfirmDeleteClick();  // no question before a deletion
  MessageCatcher boxes;
  RenameForm->ConvertUnderScore->setChecked(true);
  list()->setItemIndex(0);
  MainForm->FilePopupPopup();
  RenameForm->ChosenFile = MainForm->FilePopupChoice.path;
  RenameForm->show();
  RenameForm->FormatAllClick();
  RenameForm->close();
  EXPECT_EQ(list()->items(), QStringList({"ok one.mp3", "ok two.mp3"}));
  while (list()->count() > 0) {
    list()->setItemIndex(0);
    MainForm->FilePopupPopup();
    MainForm->DeleteFiletoRecycleBin1Click();
    if (list()->count() > 0 && list()->item(0) == MainForm->FilePopupChoice.name) break;  // not deleted
  }
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(readFile(here + "/zz_sub/inner.mp3"), "x");  // the folder neither renamed nor trashed
  EXPECT_EQ(QDir(here).entryList(QDir::Files), QStringList({"PlayList.zrpl"}));
  for (const QString& kept : {media() + "/up_one.mp3", media() + "/abs_one.mp3", here + "/sub/in_one.mp3"})
    EXPECT_EQ(readFile(kept), "x") << kept.toStdString();
  EXPECT_EQ(QDir(media()).entryList(QDir::Files), QStringList({"abs_one.mp3", "up_one.mp3"}));
  EXPECT_EQ(QDir(here + "/sub").entryList(QDir::Files), QStringList({"in_one.mp3"}));
}

TEST_F(PlaylistTest, ShowAndCloseMoveThePanelAndTheSplitterApart) {
  start();
  auto shown = [] {
    return std::tuple{!MainForm->PlayListPanel->isHidden(), !MainForm->FileListPanelTop->isHidden(),
                      !MainForm->Splitter1->isHidden(), MainForm->ShowPlayList->isChecked()};
  };
  MainForm->ShowPlayList->trigger();
  EXPECT_EQ(shown(), std::tuple(true, true, true, true));
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->FilesTab);
  MainForm->ClosePlayListClick();
  EXPECT_EQ(shown(), std::tuple(false, false, true, false));
  MainForm->ShowPlayList->trigger();
  EXPECT_EQ(shown(), std::tuple(true, true, true, true));
  MainForm->ShowPlayList->trigger();
  EXPECT_EQ(shown(), std::tuple(false, false, false, false));
}

TEST_F(PlaylistTest, UnreadablePlaylistShowsTheErrorAndLeavesItEmpty) {
  const QString dir = media() + "/dir";
  addFiles({"a.mp3"}, dir);
  ASSERT_TRUE(QDir().mkpath(playlistFile(dir)));  // no one reads a folder as a file
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (dir + "\r\n").toUtf8()));
  MessageCatcher boxes;
  start();  // the start folder's playlist is read during start-up
  ASSERT_TRUE(MainForm);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("Cannot open file \"" + playlistFile(dir) + "\"."))
      << boxes.texts[0].toStdString();
  EXPECT_TRUE(panel().isEmpty());
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1 File/s");
  // The program goes on: an add shows in the panel; writing it through the
  // folder is refused with the same box.
  drop("a.mp3");
  EXPECT_EQ(panel(), QStringList({"a.mp3"}));
  ASSERT_EQ(boxes.texts.size(), 2);
  EXPECT_EQ(boxes.texts[1], boxes.texts[0]);
  EXPECT_TRUE(QFileInfo(playlistFile(dir)).isDir());
}

// A PlayList.zrpl planted as a link to another file, or made a FIFO: reading
// it at the folder change answers at once, and writing it after Clear All and
// Add to Playlist is refused; each time the standard error box says so, the
// panel still shows the change and the link's target keeps its bytes.
TEST_F(PlaylistTest, APlaylistThatIsALinkOrAFifoIsReportedAndNeverWrittenThrough) {
  const QString target = media() + "/precious.txt";
  ASSERT_TRUE(writeFile(target, "precious\r\n"));
  for (const QString kind : {"link", "fifo"}) {
    const QString dir = media() + "/" + kind;
    addFiles({"a.mp3"}, dir);
    if (kind == "link")
      ASSERT_TRUE(QFile::link(target, playlistFile(dir)));
    else
      ASSERT_EQ(::mkfifo(QFile::encodeName(playlistFile(dir)).constData(), 0600), 0);
    ASSERT_TRUE(writeFile(baseFile("History.ini"), (dir + "\r\n").toUtf8()));
    MessageCatcher boxes;
    start();
    const QString text = "Cannot open file \"" + playlistFile(dir) + "\". Not a regular file.";
    EXPECT_EQ(boxes.texts, QStringList({text})) << kind.toStdString();
    EXPECT_TRUE(panel().isEmpty());
    openPlayListPopup();
    MainForm->ClearPlayList->trigger();
    list()->setItemIndex(0);
    MainForm->FilePopupPopup();
    MainForm->AddtoPlaylist1->trigger();
    EXPECT_EQ(boxes.texts, QStringList({text, text, text})) << kind.toStdString();
    EXPECT_EQ(panel(), QStringList({"a.mp3"}));
    stop();
    const QFileInfo info(playlistFile(dir));
    EXPECT_TRUE(kind == "link" ? info.isSymLink() : !info.isFile()) << kind.toStdString();
  }
  EXPECT_EQ(readFile(target), "precious\r\n");
}

// A PlayList.zrpl too large to read: the folder change says so, the panel
// still takes the adds, and the file keeps its bytes, which a message says
// once (not at every add).
TEST_F(PlaylistTest, APlaylistThatCouldNotBeReadIsKeptAndSaidOnce) {
  const QString dir = media() + "/big";
  addFiles({"a.mp3", "b.mp3"}, dir);
  const qint64 size = toolkit::kMaxDataFileSize + 1;
  ASSERT_TRUE(writeFile(playlistFile(dir), "old.mp3\r\n"));
  ASSERT_TRUE(QFile::resize(playlistFile(dir), size));  // sparse
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (dir + "\r\n").toUtf8()));
  MessageCatcher boxes;
  start();
  drop("a.mp3");
  drop("b.mp3");
  EXPECT_EQ(panel(), QStringList({"a.mp3", "b.mp3"}));
  stop();
  EXPECT_EQ(boxes.texts,
            QStringList({"Cannot open file \"" + playlistFile(dir) + "\". File too large.",
                         "Unable to Save PlayList, its File Could Not be Read: " + playlistFile(dir)}));
  EXPECT_EQ(QFileInfo(playlistFile(dir)).size(), size);
  EXPECT_TRUE(readFile(playlistFile(dir)).startsWith("old.mp3\r\n"));
  EXPECT_EQ(QDir(dir).entryList(QDir::Hidden | QDir::Files),
            QStringList({"a.mp3", "b.mp3", "PlayList.zrpl"}));
}

// A read-only PlayList.zrpl of one's own, and the superuser's in a folder
// anyone may write, saved by another user's player: each save fails as one
// in a folder that cannot be written does (the panel shows the change, no
// box), and the file keeps its bytes, owner and mode.
TEST_F(PlaylistTest, AReadOnlyOrAnotherUsersPlaylistKeepsItsBytesOwnerAndMode) {
  const QString mine = media() + "/mine";
  addFiles({"a.mp3"}, mine);
  ASSERT_TRUE(writeFile(playlistFile(mine), "old.mp3\r\n"));
  ASSERT_TRUE(QFile::setPermissions(playlistFile(mine), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (mine + "\r\n").toUtf8()));
  MessageCatcher boxes;
  start();
  drop("a.mp3");
  EXPECT_EQ(panel(), QStringList({"old.mp3", "a.mp3"}));
  EXPECT_EQ(boxes.texts, QStringList());
  EXPECT_EQ(readFile(playlistFile(mine)), "old.mp3\r\n");
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(playlistFile(mine)).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  stop();

  testsupport::OtherUser other;
  if (!testsupport::otherUser(&other)) GTEST_SKIP() << "cannot act as another user";
  const QString shared = media() + "/shared";
  addFiles({"a.mp3"}, shared);
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);  // no sticky bit
  ASSERT_TRUE(writeFile(playlistFile(shared), "old.mp3\r\n"));
  const QByteArray file = QFile::encodeName(playlistFile(shared));
  struct stat before {};
  ASSERT_EQ(::chmod(file.constData(), 0644), 0);
  ASSERT_EQ(::lstat(file.constData(), &before), 0);
  const int saved = testsupport::runAsOtherUser(other, [&] {
    const files::PlayListWrite written = files::writePlayListFile(shared, {"a.mp3"});
    return written.error.isEmpty() && written.unread.isEmpty() ? 0 : 1;
  });
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(readFile(playlistFile(shared)), "old.mp3\r\n");
  struct stat after {};
  ASSERT_EQ(::lstat(file.constData(), &after), 0);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(QDir(shared).entryList(QDir::Hidden | QDir::Files), QStringList({"a.mp3", "PlayList.zrpl"}));
}

TEST_F(PlaylistTest, PlaylistWithoutReadRightsShowsTheErrorOnAFolderChange) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads a file whatever its permissions";
  const QString locked = media() + "/locked";
  addFiles({"a.mp3"}, locked);
  ASSERT_TRUE(writeFile(playlistFile(locked), "a.mp3\r\n"));
  ASSERT_TRUE(QFile(playlistFile(locked)).setPermissions({}));
  start();
  MessageCatcher boxes;
  MainForm->DirectoryListBox1->setDirectory(locked);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("Cannot open file")) << boxes.texts[0].toStdString();
  EXPECT_TRUE(panel().isEmpty());
  EXPECT_EQ(list()->Directory(), locked);
}

// The root folder's playlist is "//PlayList.zrpl" (a folder that ends in a
// separator still gets one more). This runs only inside the suite's private
// root (tests/support/root-sandbox.sh), so the machine's "/" stays untouched.
TEST_F(PlaylistTest, RootFolderPlaylistIsWrittenAndReadBack) {
  if (qEnvironmentVariable("ZARVEL_ROOT_SANDBOX") != "1")
    GTEST_SKIP() << "runs only in the private root of root-sandbox.sh";
  const QString file = QStringLiteral("/PlayList.zrpl");
  ASSERT_FALSE(QFileInfo::exists(file));
  ASSERT_TRUE(writeFile(baseFile("History.ini"), "/\r\n"));
  start();
  ASSERT_EQ(list()->Directory(), "/");
  openPlayListPopup();
  MainForm->ClearPlayListClick();
  list()->add("zarvel-root-entry.mp3");
  drop("zarvel-root-entry.mp3");
  EXPECT_EQ(readFile(file), "zarvel-root-entry.mp3\r\n");
  MainForm->DirectoryListBox1->setDirectory(media());
  EXPECT_TRUE(panel().isEmpty());
  MainForm->DirectoryListBox1->setDirectory("/");
  EXPECT_EQ(panel(), QStringList({"zarvel-root-entry.mp3"}));
  stop();
  // A first start from "/": the lists are there already, and its playlist
  // is read all the same.
  QFile::remove(baseFile("History.ini"));
  ASSERT_TRUE(QDir::setCurrent("/"));
  start();
  ASSERT_EQ(list()->Directory(), "/");
  EXPECT_EQ(panel(), QStringList({"zarvel-root-entry.mp3"}));
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), QStringLiteral("%1 File/s").arg(list()->count()));
}
