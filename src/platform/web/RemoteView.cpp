#include "platform/web/RemoteView.h"

#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "platform/web/EmbeddedWindow.h"
#include "platform/web/EngineProcess.h"
#include "platform/web/EngineProtocol.h"
#include "platform/web/FileServer.h"

namespace web {

// The native window the page window is embedded in. Every key it gets,
// Tab included, goes on to the page; what the program's shortcuts take
// never arrives here. Closing a window destroys its native windows and
// showing it makes new ones: the page window leaves the old one first and
// moves into the new one.
class RemoteView::Holder : public QWidget {
 public:
  Holder(RemoteView* owner, int id) : QWidget(owner), owner_(owner), id_(id) {
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    winId();
    windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
        owner_->pageWindow_)
      embedding::release(owner_->pageWindow_);
    return false;
  }

  bool event(QEvent* event) override {
    EngineProcess& engine = EngineProcess::instance();
    switch (event->type()) {
      case QEvent::WinIdChange:
        if (internalWinId()) {
          windowHandle()->installEventFilter(this);
          engine.send({protocol::Reparent, id_, qulonglong(internalWinId())});
        }
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        engine.send(protocol::keyMessage(id_, *static_cast<QKeyEvent*>(event)));
        return true;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        engine.send({protocol::Focus, id_, event->type() == QEvent::FocusIn});
        break;
      case QEvent::Show:
      case QEvent::Hide:
        engine.send({protocol::Visible, id_, event->type() == QEvent::Show});
        break;
      case QEvent::Resize:
        engine.send({protocol::Resize, id_, width(), height()});
        break;
      default:
        break;
    }
    return QWidget::event(event);
  }

 private:
  RemoteView* owner_;
  int id_;
};

RemoteView::RemoteView(QWidget* parent) : EngineView(parent), id_(EngineProcess::instance().add(this)) {
  holder_ = new Holder(this, id_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(holder_);
  setFocusProxy(holder_);
  EngineProcess::instance().send(
      {protocol::Create, id_, qulonglong(holder_->winId()), holder_->width(), holder_->height()});
}

RemoteView::~RemoteView() {
  // The page window leaves before the holder's window goes, which would take
  // it along under the engine's feet.
  if (pageWindow_) embedding::release(std::exchange(pageWindow_, 0));
  delete holder_;
  EngineProcess::instance().remove(id_);
  if (!origin_.isEmpty()) FileServer::instance().closeOrigin(origin_);
}

void RemoteView::load(const QUrl& url) {
  url_ = url;
  EngineProcess::instance().send({protocol::Load, id_, url});
}

QUrl RemoteView::serve(const LocalAccess& access, const QString& page) {
  FileServer& server = FileServer::instance();
  EngineProcess& engine = EngineProcess::instance();
  if (!origin_.isEmpty()) {
    server.closeOrigin(origin_);
    engine.send({protocol::Reach, id_, origin_, QStringList()});
  }
  origin_ = server.openOrigin(access, page);
  // Local content reaches its own origin only; a fetched web address's
  // origin as well.
  const QStringList others = isWebAddress(access.webAddress) ? QStringList{access.webAddress} : QStringList();
  if (!others.isEmpty()) engine.send({protocol::Reach, id_, origin_, others});
  return origin_;
}

void RemoteView::setDocumentReadyScript(const QString& name, const QString& source) {
  EngineProcess::instance().send({protocol::Script, id_, name, source});
}

void RemoteView::setPageBackground(const QColor& colour) {
  QPalette p = holder_->palette();
  p.setColor(QPalette::Window, colour);
  holder_->setPalette(p);
  EngineProcess::instance().send({protocol::Background, id_, colour});
}

void RemoteView::exitFullScreen() { EngineProcess::instance().send({protocol::Windowed, id_}); }

void RemoteView::engineHovered(const QString& link) {
  if (linkHovered) linkHovered(link);
}

void RemoteView::engineLoaded(bool ok, const QUrl& url) {
  url_ = url;
  if (loadFinished) loadFinished(ok);
}

// A click in the page gives the view the focus, as it would a widget.
void RemoteView::engineClicked() {
  holder_->setFocus(Qt::MouseFocusReason);
  if (!isActiveWindow()) activateWindow();
}

}  // namespace web
