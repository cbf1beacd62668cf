#pragma once
// The full-screen Flash game screen, shown modally.

#include "platform/toolkit/Form.h"

namespace toolkit {
class TPanel;
}

class TShockScreenForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TShockScreenForm();

  toolkit::TPanel* Panel1;
  toolkit::TPanel* CloseScreen;

  void CloseScreenClick();
};

extern TShockScreenForm* ShockScreenForm;
