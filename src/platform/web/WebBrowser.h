#pragma once
// The web browser control. The web engine behind it is created on the first
// navigation, never at start-up, so a program that never shows a page pays
// nothing for it.

#include <QString>
#include <QWidget>

namespace web {

class TWebBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit TWebBrowser(QWidget* parent);
  void Navigate(const QString& url);
  QString LocationURL() const { return url_; }

 signals:
  void OnBeforeNavigate2(const QString& url, bool& cancel);
  void OnStatusTextChange(const QString& text);
  void OnDocumentComplete(const QString& url);

 private:
  QString url_;
};

}  // namespace web
