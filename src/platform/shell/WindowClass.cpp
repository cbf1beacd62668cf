#include "platform/shell/WindowClass.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace shell {
namespace {

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
// A widget's show event comes after its native window exists and before the
// window is mapped, which is when the window manager reads the class.
class WindowClassFilter : public QObject {
 public:
  WindowClassFilter(QByteArray value, QObject* parent) : QObject(parent), value_(std::move(value)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || !w->testAttribute(Qt::WA_WState_Created)) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w->winId()), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                          value_.size(), value_.constData());
      xcb_flush(c);
    }
    return false;
  }

 private:
  QByteArray value_;
};
#endif

}  // namespace

void keepWindowClass(const QByteArray& instance, const QByteArray& cls) {
#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  QByteArray value = instance + '\0' + cls + '\0';
  qGuiApp->installEventFilter(new WindowClassFilter(std::move(value), qGuiApp));
#else
  Q_UNUSED(instance);
  Q_UNUSED(cls);
#endif
}

}  // namespace shell
