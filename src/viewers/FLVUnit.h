#pragma once
// The FLV player window, hosting a generated web page.

#include "platform/toolkit/Form.h"

namespace web {
class TWebBrowser;
}

class TFLVForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TFLVForm();
  web::TWebBrowser* FLVBrowser;

 protected:
  void FormShow() override;
};

extern TFLVForm* FLVForm;
