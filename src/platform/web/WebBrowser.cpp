#include "platform/web/WebBrowser.h"

#include <QPalette>

namespace web {

TWebBrowser::TWebBrowser(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void TWebBrowser::Navigate(const QString& url) {
  bool cancel = false;
  emit OnBeforeNavigate2(url, cancel);
  if (cancel) return;
  url_ = url;
  emit OnDocumentComplete(url);
}

}  // namespace web
