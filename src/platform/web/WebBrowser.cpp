#include "platform/web/WebBrowser.h"

#include <QPalette>
#include <QPointer>
#include <QTimer>

#include "platform/web/EngineView.h"
#include "platform/web/RufflePage.h"
#include "platform/web/WebEngine.h"

namespace web {

QString navigationUrl(const QString& pathOrAddress) {
  return flashMovieUrl(pathOrAddress).toString(QUrl::FullyEncoded);
}

TWebBrowser::TWebBrowser(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setFocusPolicy(Qt::StrongFocus);
}

void TWebBrowser::createEngine() {
  view_ = createEngineView(this);
  if (!view_) return;
  // Pages with a plain Flash object play through Ruffle.
  view_->addDocumentReadyScript(QStringLiteral("ruffle"), ruffleInjectionScript(ruffleFolderUrl()));
  view_->acceptNavigation = [this](const QUrl& url, bool isMainFrame) {
    return pageNavigation(url, isMainFrame);
  };
  view_->linkHovered = [this](const QString& link) {
    emit OnStatusTextChange(link.isEmpty() ? QString() : QUrl(link).toString(QUrl::FullyEncoded));
  };
  view_->loadFinished = [this](bool) {
    url_ = view_->url().toString(QUrl::FullyEncoded);
    emit OnDocumentComplete(url_);
  };
  setFocusProxy(view_);
}

// The handlers may run a modal window, which must not happen inside the
// engine's own callback: a navigation the page starts in its main frame is
// held back, asked about from the event loop, and started again if allowed.
bool TWebBrowser::pageNavigation(const QUrl& url, bool isMainFrame) {
  if (!approved_.isEmpty() && url == approved_) {
    approved_.clear();
    return true;
  }
  if (!isMainFrame) {
    bool cancel = false;
    emit OnBeforeNavigate2(url.toString(QUrl::FullyEncoded), cancel);
    return !cancel;
  }
  QPointer<TWebBrowser> self(this);
  QTimer::singleShot(0, this, [self, url] {
    if (!self) return;
    bool cancel = false;
    emit self->OnBeforeNavigate2(url.toString(QUrl::FullyEncoded), cancel);
    if (cancel || !self || !self->view_) return;
    self->approved_ = url;
    self->view_->load(url);
  });
  return false;
}

void TWebBrowser::Navigate(const QString& url) {
  const QString target = navigationUrl(url);
  bool cancel = false;
  emit OnBeforeNavigate2(target, cancel);
  if (cancel) return;
  if (!engineAvailable()) {
    // No display: the navigation is only reported, and completes at once.
    url_ = target;
    emit OnDocumentComplete(url_);
    return;
  }
  if (!view_) createEngine();
  if (!view_) return;
  approved_ = QUrl(target);
  view_->load(approved_);
}

}  // namespace web
