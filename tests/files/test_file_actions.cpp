// The file list's popup: the right-click selection, which commands it offers,
// deleting to the trash (and restoring from it), and copying the path.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "files/FileActionRules.h"
#include "files/FilesFixture.h"
#include "platform/shell/FileNames.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "rename/RenameUnit.h"

using testsupport::MessageCatcher;

TEST(FileActionRules, GuardedFoldersHoldWindowsInExactCase) {
  const struct {
    const char* folder;
    bool guarded;
  } cases[] = {{"C:\\Windows\\Media", true}, {"D:\\Old Windows", true}, {"/mnt/Windows", true},
               {"C:\\WINDOWS", false},       {"/home/windows", false},  {"", false}};
  for (const auto& c : cases) EXPECT_EQ(files::isGuardedFolder(c.folder), c.guarded) << c.folder;
}

TEST(FileActionRules, SelectionAfterARemoval) {
  const struct {
    int removed, selected, remaining, after;
  } cases[] = {
      {2, 2, 4, 2},   // the selected entry: the one that followed it
      {4, 4, 4, 0},   // the last: the first
      {0, 0, 0, -1},  // the only one: none
      {1, 3, 4, 2},   // an entry above the selection: the selection moves up with its entry
      {3, 1, 4, 1},   // an entry below it: unchanged
      {1, -1, 4, -1}, // nothing was selected
  };
  for (const auto& c : cases)
    EXPECT_EQ(files::selectionAfterRemoval(c.removed, c.selected, c.remaining), c.after)
        << c.removed << " " << c.selected;
}

class FileActionsTest : public FilesFixture {
 protected:
  toolkit::TFileListBox* list() { return MainForm->FileListBox1; }
  QStringList enabledCommands() {
    QStringList on;
    for (QAction* a : MainForm->FilePopup->actions())
      if (!a->isSeparator() && a->isEnabled()) on << a->text();
    return on;
  }
  QString selectedName() { return list()->ItemIndex() < 0 ? QString() : list()->item(list()->ItemIndex()); }
  // Selects an entry and readies the popup on it, as a right-click does.
  void openPopupOn(int row) {
    list()->setItemIndex(row);
    MainForm->FilePopupPopup();
  }
};

TEST_F(FileActionsTest, RightClickSelectsTheEntryUnderThePointerOrNone) {
  addFiles({"a.mp3", "b.mp3", "c.mp3"});
  startShown();
  list()->setItemIndex(0);
  rightClick(list(), rowPoint(list(), 2));
  EXPECT_EQ(selectedName(), "c.mp3");
  EXPECT_TRUE(MainForm->FilePopup->isVisible());
  EXPECT_EQ(enabledCommands(),
            QStringList({"Play", "Refresh List", "Use Large Text", "Add to Playlist", "Rename Files",
                         "Delete File to Recycle Bin", "Open Current Folder", "Copy Path to Clipboard"}));
  MainForm->FilePopup->close();

  rightClick(list(), rowPoint(list(), 5));
  EXPECT_EQ(list()->ItemIndex(), -1);
  EXPECT_EQ(enabledCommands(), QStringList({"Refresh List", "Use Large Text", "Open Current Folder"}));
  MainForm->FilePopup->close();

  // An entry whose file went away behind the program's back.
  list()->setItemIndex(1);
  QFile::remove(media() + "/b.mp3");
  MainForm->FilePopupPopup();
  EXPECT_EQ(enabledCommands(), QStringList({"Refresh List", "Use Large Text", "Open Current Folder"}));
}

TEST_F(FileActionsTest, WindowsFoldersRefuseRenameAndDelete) {
  addFiles({"ding.wav"}, media() + "/Windows/Media");
  addFiles({"ding.wav"}, media() + "/WINDOWS");
  start();
  for (const auto& [sub, guarded] : {std::pair{"/Windows/Media", true}, std::pair{"/WINDOWS", false}}) {
    MainForm->DirectoryListBox1->setDirectory(media() + sub);
    list()->setItemIndex(0);
    MainForm->FilePopupPopup();
    EXPECT_EQ(MainForm->RenameFiles->isEnabled(), !guarded) << sub;
    EXPECT_EQ(MainForm->DeleteFiletoRecycleBin1->isEnabled(), !guarded) << sub;
    for (QAction* a : {MainForm->Play1, MainForm->CopyPathtoClipboard1, MainForm->AddtoPlaylist1})
      EXPECT_TRUE(a->isEnabled()) << sub << " " << a->text().toStdString();
  }
}

TEST_F(FileActionsTest, DeletingSelectsTheFollowingEntryElseTheFirst) {
  const struct {
    int files;
    int deleted;
    const char* selected;
    const char* count;
  } cases[] = {{5, 4, "a.mp3", "4 File/s"}, {5, 2, "d.mp3", "4 File/s"}, {1, 0, "", "0 File/s"}};
  const QStringList names{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"};
  auto folderOf = [&](const auto& c) {
    return media() + QStringLiteral("/case%1-%2").arg(c.files).arg(c.deleted);
  };
  for (const auto& c : cases) addFiles(names.mid(0, c.files), folderOf(c));
  start();
  for (const auto& c : cases) {
    const QString folder = folderOf(c);
    MainForm->DirectoryListBox1->setDirectory(folder);
    MessageCatcher boxes(true);
    openPopupOn(c.deleted);
    MainForm->DeleteFiletoRecycleBin1->trigger();
    EXPECT_EQ(boxes.texts, QStringList({"Delete File to Recycle Bin?"}));
    EXPECT_EQ(boxes.captions, QStringList({"Question"}));
    EXPECT_FALSE(QFileInfo::exists(folder + "/" + names[c.deleted]));
    EXPECT_EQ(list()->count(), c.files - 1);
    EXPECT_EQ(selectedName(), c.selected) << c.files << " " << c.deleted;
    EXPECT_EQ(MainForm->FileCountPanel->Caption(), c.count);
  }
}

TEST_F(FileActionsTest, DeletedFileCanBeRestoredFromTheTrash) {
  const QString trash = home() + "/data/Trash";
  qputenv("XDG_DATA_HOME", (home() + "/data").toLocal8Bit());
  addFiles({"a.mp3", "keep.mp3"});
  start();
  MainForm->ConfirmDeleteClick();  // no question
  ASSERT_FALSE(MainForm->ConfirmDelete->isChecked());
  MessageCatcher boxes;
  openPopupOn(0);
  MainForm->DeleteFiletoRecycleBin1Click();
  EXPECT_TRUE(boxes.texts.isEmpty());
  EXPECT_EQ(list()->items(), QStringList({"keep.mp3"}));
  ASSERT_TRUE(QFileInfo::exists(trash + "/files/a.mp3"));
  const QByteArray info = testsupport::readFile(trash + "/info/a.mp3.trashinfo");
  EXPECT_TRUE(info.contains("Path=" + (media() + "/a.mp3").toUtf8())) << info.constData();

  ASSERT_TRUE(QFile::rename(trash + "/files/a.mp3", media() + "/a.mp3"));
  MainForm->RefreshList1Click();
  EXPECT_EQ(list()->items(), QStringList({"a.mp3", "keep.mp3"}));
  EXPECT_EQ(testsupport::readFile(media() + "/a.mp3"), "x");
}

TEST_F(FileActionsTest, FileThatCannotBeTrashedIsReportedAndKept) {
  // Data home under a plain file: no trash folder can be made.
  ASSERT_TRUE(testsupport::writeFile(home() + "/plain", "x"));
  qputenv("XDG_DATA_HOME", (home() + "/plain/data").toLocal8Bit());
  addFiles({"a.mp3", "b.mp3"});
  start();
  MainForm->ConfirmDeleteClick();
  MessageCatcher boxes;
  openPopupOn(1);
  MainForm->DeleteFiletoRecycleBin1Click();
  EXPECT_EQ(boxes.texts, QStringList({"Unable to Delete File.."}));
  EXPECT_TRUE(QFileInfo::exists(media() + "/b.mp3"));
  EXPECT_FALSE(QFileInfo::exists("info/b.mp3.trashinfo"));  // nothing left in the working folder
  EXPECT_EQ(list()->items(), QStringList({"a.mp3", "b.mp3"}));
  EXPECT_EQ(list()->ItemIndex(), 1);
}

TEST_F(FileActionsTest, DeletingTheCurrentMediaEmptiesTheSizePanel) {
  addFiles({"a.mp3", "b.mp3", "c.mp3"});
  start();
  MainForm->ConfirmDeleteClick();
  MessageCatcher boxes;
  MainForm->CurrentMediaPath = media() + "/a.mp3";
  MainForm->FileSizePanel->setCaption("1 Kb");
  openPopupOn(1);
  MainForm->DeleteFiletoRecycleBin1Click();
  EXPECT_EQ(MainForm->FileSizePanel->Caption(), "1 Kb");
  openPopupOn(0);
  MainForm->DeleteFiletoRecycleBin1Click();
  EXPECT_EQ(MainForm->FileSizePanel->Caption(), "");
  EXPECT_EQ(list()->items(), QStringList({"c.mp3"}));
}

TEST_F(FileActionsTest, ConfirmationAnsweredNoKeepsTheFile) {
  addFiles({"a.mp3"});
  start();
  ASSERT_TRUE(MainForm->ConfirmDelete->isChecked());
  MessageCatcher boxes(false);
  openPopupOn(0);
  MainForm->DeleteFiletoRecycleBin1Click();
  EXPECT_EQ(boxes.texts, QStringList({"Delete File to Recycle Bin?"}));
  EXPECT_TRUE(QFileInfo::exists(media() + "/a.mp3"));
  EXPECT_EQ(list()->items(), QStringList({"a.mp3"}));
  // The option turns its own mark over from the menu.
  MainForm->ConfirmDelete->trigger();
  EXPECT_FALSE(MainForm->ConfirmDelete->isChecked());
  MainForm->ConfirmDelete->trigger();
  EXPECT_TRUE(MainForm->ConfirmDelete->isChecked());
}

TEST_F(FileActionsTest, CopyPathPutsTheSelectedFilePathOnTheClipboard) {
  addFiles({"a.mp3"});
  start();
  openPopupOn(0);
  MainForm->CopyPathtoClipboard1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(media() + "/a.mp3"));
}

// While the question is open the play-all chain (or a timer, or a refresh)
// moves the selection: the command still acts on the entry the popup was
// opened on, and on nothing else once that file is gone.
TEST_F(FileActionsTest, DeleteActsOnTheEntryThePopupWasOpenedOn) {
  qputenv("XDG_DATA_HOME", (home() + "/data").toLocal8Bit());
  struct Case {
    const char* what;
    bool goneMeanwhile;
    QStringList left;
  } cases[] = {{"moved", false, {"a.mp3", "c.mp3"}}, {"moved and gone", true, {"a.mp3", "c.mp3"}}};
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = media() + "/" + c.what;
    addFiles({"a.mp3", "b.mp3", "c.mp3"}, folder);
    MainForm->DirectoryListBox1->setDirectory(folder);
    openPopupOn(1);
    QStringList asked;
    const toolkit::MessageHook old = toolkit::setMessageHook([&](toolkit::MessageKind, const QString&, const QString& text) {
      asked << text;
      list()->setItemIndex(2);  // the chain plays c.mp3
      if (c.goneMeanwhile) QFile::remove(folder + "/b.mp3");
      return true;
    });
    MainForm->DeleteFiletoRecycleBin1->trigger();
    toolkit::setMessageHook(old);
    EXPECT_EQ(asked, QStringList({"Delete File to Recycle Bin?"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), c.left);
    EXPECT_EQ(QFileInfo::exists(home() + "/data/Trash/files/b.mp3"), !c.goneMeanwhile);
    QFile::remove(home() + "/data/Trash/files/b.mp3");
    // The list loses b.mp3 only when it was deleted; the selection stays on
    // the entry the chain selected.
    EXPECT_EQ(list()->items(), c.goneMeanwhile ? QStringList({"a.mp3", "b.mp3", "c.mp3"}) : c.left);
    EXPECT_EQ(selectedName(), "c.mp3");
  }
}

TEST_F(FileActionsTest, OtherCommandsActOnTheEntryThePopupWasOpenedOn) {
  addFiles({"a.mp3", "b.mp3", "c.mp3"});
  start();
  MessageCatcher boxes;  // the player's error box for a file that is no media
  const QString b = QDir::toNativeSeparators(media() + "/b.mp3");
  openPopupOn(1);
  list()->setItemIndex(2);
  MainForm->CopyPathtoClipboard1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), b);
  MainForm->AddtoPlaylist1->trigger();
  EXPECT_EQ(MainForm->PlayListBox->count(), 1);
  EXPECT_EQ(MainForm->PlayListBox->item(0)->text(), "b.mp3");
  MainForm->Play1->trigger();
  EXPECT_EQ(MainForm->CurrentMediaPath, b);

  // Once the chosen file is gone, none of them acts on another file.
  openPopupOn(0);
  list()->setItemIndex(2);
  ASSERT_TRUE(QFile::remove(media() + "/a.mp3"));
  QGuiApplication::clipboard()->clear();
  MainForm->CopyPathtoClipboard1->trigger();
  MainForm->AddtoPlaylist1->trigger();
  MainForm->Play1->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
  EXPECT_EQ(MainForm->PlayListBox->count(), 1);
  EXPECT_EQ(MainForm->CurrentMediaPath, b);
}

// Names that are not UTF-8 (from another system, an old archive): every file
// command works on the file through the name's own bytes.
namespace {
// Removes the files of the folders by their bytes, which the temporary
// folders' own clean-up cannot do for names that are not UTF-8.
struct RemoveFilesAtEnd {
  QList<QByteArray> folders;
  ~RemoveFilesAtEnd() {
    for (const QByteArray& folder : folders) {
      DIR* dir = ::opendir(folder.constData());
      if (!dir) continue;
      while (const dirent* e = ::readdir(dir))
        if (e->d_type == DT_REG) ::unlink((folder + "/" + e->d_name).constData());
      ::closedir(dir);
    }
  }
};
}  // namespace

TEST_F(FileActionsTest, NamesThatAreNotUtf8WorkWithEveryFileCommand) {
  const QByteArray folder = QFile::encodeName(media());
  const QByteArray trash = QFile::encodeName(home()) + "/.local/share/Trash";
  const RemoveFilesAtEnd cleanUp{{folder, trash + "/files", trash + "/info"}};
  const auto bytesExist = [&](const QByteArray& name) {
    struct stat st;
    return ::lstat((folder + "/" + name).constData(), &st) == 0;
  };
  const QList<QByteArray> names{"caf\xe9_one.mp3", "\xff\xfe_two.mp3", "half_\xc3.mp3"};
  for (const QByteArray& name : names) {
    const int fd = ::open((folder + "/" + name).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
    ::close(fd);
  }
  start();
  MainForm->ConfirmDeleteClick();  // no question before a deletion
  MessageCatcher boxes;
  ASSERT_EQ(list()->count(), names.size());
  const auto rowOf = [&](const QByteArray& name) { return int(list()->items().indexOf(shell::decodeName(name))); };

  // Add to Playlist: the playlist file holds the name's bytes, and reads back
  // as the very entry; a drag from the list carries the same bytes.
  openPopupOn(rowOf(names[0]));
  EXPECT_TRUE(MainForm->AddtoPlaylist1->isEnabled());
  MainForm->AddtoPlaylist1->trigger();
  EXPECT_EQ(testsupport::readFile(media() + "/PlayList.zrpl"), names[0] + "\r\n");
  std::unique_ptr<QMimeData> drag(list()->model()->mimeData({list()->model()->index(rowOf(names[1]), 0)}));
  EXPECT_EQ(drag->data(toolkit::TFileListBox::kMimeType), names[1]);
  MainForm->RefreshList1Click();
  MainForm->DirectoryListBox1->setDirectory(QDir::rootPath());
  MainForm->DirectoryListBox1->setDirectory(media());
  ASSERT_EQ(MainForm->PlayListBox->count(), 1);
  EXPECT_EQ(MainForm->PlayListBox->item(0)->text(), shell::decodeName(names[0]));

  // Rename File: the new name keeps the bytes the rules leave.
  openPopupOn(rowOf(names[0]));
  RenameForm->ChosenFile = MainForm->FilePopupChoice.path;
  RenameForm->show();
  RenameForm->NameEdit->setText(shell::decodeName("caf\xe9 renamed"));
  RenameForm->RenameButtonClick();
  EXPECT_FALSE(bytesExist(names[0]));
  EXPECT_TRUE(bytesExist("caf\xe9 renamed.mp3"));

  // Format All: each name formatted, its other bytes kept.
  openPopupOn(0);
  RenameForm->ChosenFile = MainForm->FilePopupChoice.path;
  RenameForm->show();
  RenameForm->ConvertUnderScore->setChecked(true);
  RenameForm->FormatAllClick();
  RenameForm->close();
  EXPECT_TRUE(bytesExist("\xff\xfe two.mp3"));
  EXPECT_TRUE(bytesExist("half \xc3.mp3"));

  // Delete File to Recycle Bin: the file is in the trash under its own name.
  MainForm->RefreshList1Click();
  openPopupOn(rowOf("half \xc3.mp3"));
  EXPECT_TRUE(MainForm->DeleteFiletoRecycleBin1->isEnabled());
  MainForm->DeleteFiletoRecycleBin1Click();
  EXPECT_FALSE(bytesExist("half \xc3.mp3"));
  struct stat st;
  EXPECT_EQ(::lstat((trash + "/files/half \xc3.mp3").constData(), &st), 0);

  EXPECT_EQ(boxes.texts, QStringList({"Rename File?", "Format Rename All 3 Files?",
                                      "Finished Formatting All File Names.."}));
  EXPECT_EQ(list()->count(), 2);
}
