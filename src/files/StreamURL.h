#pragma once
// The stream address dialog: an address box with its history, Open and Close.

#include "platform/toolkit/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TStreamURLForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TStreamURLForm();

  QComboBox* URLCombo;
  QPushButton* OpenUrlButton;
  QPushButton* CloseButton;
  QLabel* Label1;
};

extern TStreamURLForm* StreamURLForm;
