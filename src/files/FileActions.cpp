// The file list's popup commands: the right-click selection, which commands
// the popup offers, deleting to the trash, opening the folder, copying the
// path, and the "Confirm Delete Files" option.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <exception>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "files/FileActionRules.h"
#include "platform/shell/Shell.h"
#include "platform/shell/Trash.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "rename/RenameUnit.h"

void TMainForm::connectFileActionHandlers() {
  using menus::bindClick;
  connect(FileListBox1, &toolkit::TFileListBox::MouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { FileListBox1MouseDown(b, x, y); });
  // The press that selected the entry has run by now (the context menu comes
  // after the press, or after the release on some platforms).
  connect(FileListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ShowFilePopup(FileListBox1->viewport()->mapToGlobal(pos)); });
  bindRenameCommand(this);
  bindClick(DeleteFiletoRecycleBin1, this, &TMainForm::DeleteFiletoRecycleBin1Click);
  bindClick(OpenCurrentFolder1, this, &TMainForm::OpenCurrentFolder1Click);
  bindClick(CopyPathtoClipboard1, this, &TMainForm::CopyPathtoClipboard1Click);
  bindClick(ConfirmDelete, this, &TMainForm::ConfirmDeleteClick);
}

void TMainForm::FileListBox1MouseDown(Qt::MouseButton button, int x, int y) {
  if (button != Qt::RightButton) return;
  FileListBox1->setItemIndex(FileListBox1->ItemAtPos(QPoint(x, y)));
  FileListBox1->setFocus();
}

void TMainForm::ShowFilePopup(const QPoint& globalPos) {
  FilePopupPopup();
  FilePopup->popup(globalPos);
}

void TMainForm::FilePopupPopup() {
  // The commands act on the entry selected now, even if the selection moves
  // before one of them runs.
  const int selected = FileListBox1->ItemIndex();
  FilePopupChoice = {FileListBox1->Directory(), selected < 0 ? QString() : FileListBox1->item(selected),
                     FileListBox1->FileName()};
  // Commands that act on the selected file are offered only while it exists.
  if (FileListBox1->count() > 0 && FilePopupChoice.fileExists()) {
    for (QAction* a : {Play1, DeleteFiletoRecycleBin1, CopyPathtoClipboard1, AddtoPlaylist1})
      a->setEnabled(true);
    const bool guarded = files::isGuardedFolder(DirectoryListBox1->Directory());
    RenameFiles->setEnabled(!guarded);
    DeleteFiletoRecycleBin1->setEnabled(!guarded);
  } else {
    for (QAction* a : {Play1, DeleteFiletoRecycleBin1, CopyPathtoClipboard1, RenameFiles, AddtoPlaylist1})
      a->setEnabled(false);
  }
  for (QAction* a : {RefreshList1, UseLargeText1, OpenCurrentFolder1}) a->setEnabled(true);
}

void TMainForm::DeleteFiletoRecycleBin1Click() {
  const files::FileChoice choice = FilePopupChoice;
  if (ConfirmDelete->isChecked() && !toolkit::AskQuestion(tr("Delete File to Recycle Bin?"))) return;
  // The play-all chain may have moved the selection while the question was
  // open: the file deleted is the one chosen, and only while it is there.
  if (!choice.fileExists()) return;
  try {
    // A file that stayed where it was keeps its entry, so the list shows what
    // is really in the folder.
    if (!shell::moveToTrash(choice.path)) {
      toolkit::ShowMessage(tr("Unable to Delete File.."));
      return;
    }
    RemoveFileEntry(choice);
    if (choice.path == CurrentMediaPath) FileSizePanel->setCaption(QString());
  } catch (const std::exception&) {
    toolkit::ShowMessage(tr("An Unexpected Error has Occured.."));
  }
}

void TMainForm::RemoveFileEntry(const files::FileChoice& choice) {
  if (FileListBox1->Directory() != choice.folder) return;
  const int index = int(FileListBox1->items().indexOf(choice.name));
  if (index < 0) return;
  const int selected = FileListBox1->ItemIndex();
  FileListBox1->remove(index);
  FileListBox1->setItemIndex(files::selectionAfterRemoval(index, selected, FileListBox1->count()));
  UpdateFileCount();
}

void TMainForm::OpenCurrentFolder1Click() {
  // With no entry chosen, the folder the list showed.
  const files::FileChoice& choice = FilePopupChoice;
  shell::openAddress(choice.path.isEmpty() ? choice.folder : shell::folderPart(choice.path));
}

void TMainForm::CopyPathtoClipboard1Click() {
  if (FilePopupChoice.fileExists()) QGuiApplication::clipboard()->setText(FilePopupChoice.path);
}

void TMainForm::ConfirmDeleteClick() { ConfirmDelete->setChecked(!ConfirmDelete->isChecked()); }
