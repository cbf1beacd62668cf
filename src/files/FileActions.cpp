// The file list's popup commands: the right-click selection, which commands
// the popup offers, deleting to the trash, opening the folder, copying the
// path, and the "Confirm Delete Files" option.
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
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
  connect(FileListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    FilePopupPopup();
    FilePopup->popup(FileListBox1->viewport()->mapToGlobal(pos));
  });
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

void TMainForm::FilePopupPopup() {
  // Commands that act on the selected file are offered only while it exists.
  if (FileListBox1->count() > 0 && QFileInfo(FileListBox1->FileName()).isFile()) {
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
  if (ConfirmDelete->isChecked() && !toolkit::AskQuestion(QStringLiteral("Delete File to Recycle Bin?")))
    return;
  const QString path = FileListBox1->FileName();
  try {
    // A file that stayed where it was keeps its entry, so the list shows what
    // is really in the folder.
    if (!shell::moveToTrash(path)) {
      toolkit::ShowMessage(QStringLiteral("Unable to Delete File.."));
      return;
    }
    RemoveSelectedFile();
    if (path == CurrentMediaPath) FileSizePanel->setCaption(QString());
  } catch (const std::exception&) {
    toolkit::ShowMessage(QStringLiteral("An Unexpected Error has Occured.."));
  }
}

void TMainForm::RemoveSelectedFile() {
  const int index = FileListBox1->ItemIndex();
  FileListBox1->remove(index);  // no selection: a list index error
  FileListBox1->setItemIndex(files::selectionAfterRemoval(index, FileListBox1->count()));
  UpdateFileCount();
}

void TMainForm::OpenCurrentFolder1Click() { shell::openAddress(shell::folderPart(FileListBox1->FileName())); }

void TMainForm::CopyPathtoClipboard1Click() {
  QGuiApplication::clipboard()->setText(FileListBox1->FileName());
}

void TMainForm::ConfirmDeleteClick() { ConfirmDelete->setChecked(!ConfirmDelete->isChecked()); }
