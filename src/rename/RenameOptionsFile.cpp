// RenameOpt.ini: the captions of the dialog's checked boxes, one a line in
// control order, in English whatever the dialog shows. Reading only ever
// checks boxes.
#include <QCheckBox>

#include "app/MainUnit.h"
#include "platform/toolkit/SourceText.h"
#include "platform/toolkit/TextFile.h"
#include "rename/RenameUnit.h"

namespace {
const QString kOptionsFile = QStringLiteral("RenameOpt.ini");
}

void TRenameForm::loadOptionsFile() {
  if (!MainForm) return;
  const std::optional<QStringList> lines = toolkit::loadLines(MainForm->dataFile(kOptionsFile));
  if (!lines) return;
  const QList<QCheckBox*> boxes = optionBoxes();
  for (const QString& line : *lines) {
    for (QCheckBox* box : boxes)
      if (toolkit::sourceText(box) == line) box->setChecked(true);
  }
}

void TRenameForm::saveOptionsFile() const {
  if (!MainForm) return;
  QStringList lines;
  for (const QCheckBox* box : optionBoxes())
    if (box->isChecked()) lines << toolkit::sourceText(box);
  MainForm->saveSettingsFile(kOptionsFile, lines);
}
