#include "viewers/FLVUnit.h"

#include "platform/toolkit/AlignLayout.h"
#include "platform/web/WebBrowser.h"

TFLVForm* FLVForm = nullptr;

TFLVForm::TFLVForm() : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Zarvel FLV Player"));
  FLVBrowser = new web::TWebBrowser(this);
  toolkit::alignLayout(this)->add(FLVBrowser, toolkit::Align::Client);
}

void TFLVForm::FormShow() { resize(660, 540); }
