#pragma once
// The full-screen Flash game screen, shown modally. Each showing makes a
// fresh Flash control playing the main window's Flash movie path.

#include <QPointer>

#include "platform/toolkit/Form.h"

namespace toolkit {
class TPanel;
}
namespace web {
class TShockwaveFlash;
}

class TShockScreenForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TShockScreenForm();

  toolkit::TPanel* Panel1;
  toolkit::TPanel* CloseScreen;
  toolkit::TPanel* ShockPanel;
  // The Flash control of the current showing; null while hidden.
  QPointer<web::TShockwaveFlash> ShockwaveFlash1;

  void CloseScreenClick();

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormActivate() override;

 private:
  void freeFlash();
};

extern TShockScreenForm* ShockScreenForm;
