#pragma once
// The rename dialog: renames the selected file, by hand or by the
// auto-format rules, or every file of the list with Format All.

#include "platform/toolkit/Form.h"

class TRenameForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TRenameForm();
};

extern TRenameForm* RenameForm;
