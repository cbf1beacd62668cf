#include "platform/web/WebBrowser.h"

#include <QFileInfo>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include "platform/web/EngineView.h"
#include "platform/web/RufflePage.h"
#include "platform/web/WebEngine.h"

namespace web {

QString navigationUrl(const QString& pathOrAddress) {
  const QString path = flashLocalPath(pathOrAddress);
  return path.isEmpty() ? QUrl(pathOrAddress).toString(QUrl::FullyEncoded)
                        : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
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
  view_->acceptNavigation = [this](const QUrl& url, bool isMainFrame) {
    return pageNavigation(url, isMainFrame);
  };
  view_->linkHovered = [this](const QString& link) {
    emit OnStatusTextChange(link.isEmpty() ? QString() : outward(QUrl(link)).toString(QUrl::FullyEncoded));
  };
  view_->fullScreenChanged = [this](bool on) { emit OnFullScreen(on); };
  view_->loadFinished = [this](bool) {
    url_ = outward(view_->url()).toString(QUrl::FullyEncoded);
    emit OnDocumentComplete(url_);
  };
  setFocusProxy(view_);
}

QUrl TWebBrowser::outward(const QUrl& url) const {
  if (origin_.isEmpty()) return url;
  const QString path = originLocalPath(origin_, url);
  return path.isEmpty() ? url : QUrl::fromLocalFile(path);
}

QUrl TWebBrowser::inward(const QUrl& url) const {
  return url.isLocalFile() && !origin_.isEmpty() ? originFileUrl(origin_, url.toLocalFile()) : url;
}

// The handlers may run a modal window, which must not happen inside the
// engine's own callback: a navigation the page starts in its main frame is
// held back, asked about from the event loop, and started again if allowed.
bool TWebBrowser::pageNavigation(const QUrl& url, bool isMainFrame) {
  if (!approved_.isEmpty() && url.adjusted(QUrl::NormalizePathSegments) == approved_.adjusted(QUrl::NormalizePathSegments)) {
    approved_.clear();
    return true;
  }
  const QString reported = outward(url).toString(QUrl::FullyEncoded);
  if (!isMainFrame) {
    bool cancel = false;
    emit OnBeforeNavigate2(reported, cancel);
    return !cancel;
  }
  QPointer<TWebBrowser> self(this);
  QTimer::singleShot(0, this, [self, url, reported] {
    if (!self) return;
    bool cancel = false;
    emit self->OnBeforeNavigate2(reported, cancel);
    if (cancel || !self || !self->view_) return;
    self->approved_ = url;
    self->view_->load(url);
  });
  return false;
}

void TWebBrowser::ExitFullScreen() {
  if (view_) view_->exitFullScreen();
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
  const QUrl asked(target);
  if (asked.isLocalFile()) {
    // Pages with a plain Flash object play through Ruffle, which reads the
    // page's folder, its own and what the owner allowed.
    const QString path = asked.toLocalFile();
    RuffleSetup setup;
    setup.webAddress = extra_.webAddress;
    LocalAccess access = extra_;
    access.folders << QFileInfo(path).absolutePath() << setup.folder;
    view_->setDocumentReadyScript(QStringLiteral("ruffle"), ruffleInjectionScript(setup));
    origin_ = view_->serve(access, QString());
    approved_ = inward(asked);
  } else {
    approved_ = asked;
  }
  view_->load(approved_);
}

}  // namespace web
