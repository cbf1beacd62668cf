#pragma once
// A view whose page the engine process draws (EngineProcess.h). Its page
// window lives in a native window of this view, which also takes the
// view's keys and focus and forwards them to the page, so the program's
// shortcuts still come first.

#include <QUrl>

#include "platform/web/EngineView.h"

namespace web {

class RemoteView : public EngineView {
 public:
  explicit RemoteView(QWidget* parent);
  ~RemoteView() override;

  void load(const QUrl& url) override;
  QUrl url() const override { return url_; }
  QUrl serve(const LocalAccess& access, const QString& page) override;
  void setDocumentReadyScript(const QString& name, const QString& source) override;
  void setPageBackground(const QColor& colour) override;
  void exitFullScreen() override;

  // What the engine process reports of this view's page.
  void engineEmbedded(quintptr window) { pageWindow_ = window; }
  void engineHovered(const QString& link);
  void engineLoaded(bool ok, const QUrl& url);
  void engineUrlChanged(const QUrl& url) { url_ = url; }
  void engineClicked();
  void engineFullScreen(bool on) {
    if (fullScreenChanged) fullScreenChanged(on);
  }

 private:
  class Holder;
  Holder* holder_;
  int id_;
  quintptr pageWindow_ = 0;
  QUrl url_;
  QUrl origin_;
};

}  // namespace web
