#include "rename/RenameUnit.h"

TRenameForm* RenameForm = nullptr;

TRenameForm::TRenameForm() : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Rename File/s"));
  setFixedSize(554, 498);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  setFont(f);
}
