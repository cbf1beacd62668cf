// The file popup's "Rename Files" command: the rename dialog, modal.
#include <QAction>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "rename/RenameUnit.h"

void TMainForm::RenameFilesClick() {
  // The file the popup was opened on, while it is there.
  if (!RenameForm || !FilePopupChoice.fileExists()) return;
  RenameForm->ChosenFile = FilePopupChoice.path;
  RenameForm->ShowModal();
}

void bindRenameCommand(TMainForm* mainForm) {
  QAction* item = mainForm->RenameFiles;
  // One binding only: a second would show the dialog again once it closed.
  static const char* const kBound = "renameCommandBound";
  if (item->property(kBound).toBool()) return;
  item->setProperty(kBound, true);
  menus::bindClick(item, mainForm, &TMainForm::RenameFilesClick);
}
