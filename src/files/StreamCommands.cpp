// The main window's stream address commands: the dialog, and clearing the
// address history.
#include <QComboBox>
#include <QFile>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "files/StreamURL.h"
#include "platform/toolkit/Dialogs.h"

void TMainForm::connectStreamHandlers() {
  menus::bindClick(OpenURL1, this, &TMainForm::OpenURL1Click);
  menus::bindClick(ClearURLHistory1, this, &TMainForm::ClearURLHistory1Click);
}

void TMainForm::OpenURL1Click() { StreamURLForm->ShowModal(); }

void TMainForm::ClearURLHistory1Click() {
  if (!toolkit::AskQuestion(tr("Clear Stream URL History?"))) return;
  StreamURLForm->URLCombo->clear();
  StreamURLForm->URLCombo->setEditText(QString());
  const QString file = TStreamURLForm::historyFile();
  if (QFile::exists(file)) QFile::remove(file);  // a failure is ignored
}
