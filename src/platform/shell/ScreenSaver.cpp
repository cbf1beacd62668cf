#include "platform/shell/ScreenSaver.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <iterator>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(ZARVEL_HAVE_XCB_SCREENSAVER)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#endif

namespace shell {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// The interface's own path first, then the older one some desktops answer
// at only.
const QString kPaths[] = {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")};
constexpr int kPathCount = int(std::size(kPaths));
const QString kApplication = QStringLiteral("Zarvel");
const QString kReason = QStringLiteral("Playing a video");

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB_SCREENSAVER)
// Suspends (or resumes) the X server's screen saver on Qt's own connection,
// which the server counts per client and resumes by itself when the program
// ends. The server's suspension also stops its power-saving timers (DPMS).
void suspendXScreenSaver(bool on) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  // A request of an extension the server lacks would close the connection,
  // and Suspend is in version 1.1: both are asked once.
  static const bool usable = [c] {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!ext || !ext->present) return false;
    xcb_screensaver_query_version_reply_t* v =
        xcb_screensaver_query_version_reply(c, xcb_screensaver_query_version(c, 1, 1), nullptr);
    const bool ok =
        v && (v->server_major_version > 1 || (v->server_major_version == 1 && v->server_minor_version >= 1));
    std::free(v);
    return ok;
  }();
  if (!usable) return;
  xcb_screensaver_suspend(c, on ? 1 : 0);
  xcb_flush(c);
}
#else
void suspendXScreenSaver(bool) {}
#endif

}  // namespace

struct ScreenSaverInhibitor::State : std::enable_shared_from_this<State> {
  explicit State(const QDBusConnection& c) : bus(c) {}
  QDBusConnection bus;
  bool wanted = false;   // what the caller asked for last
  bool pending = false;  // an Inhibit call has not been answered yet
  std::optional<uint> cookie;
  QString cookiePath;       // where the cookie came from, where it goes back
  bool xSuspended = false;  // the X server's screen saver is suspended

  void inhibit(int pathIndex);
  void answered(int pathIndex, const QDBusPendingReply<uint>& reply);
  void release();
  void suspendX(bool on) {
    if (on == xSuspended) return;
    xSuspended = on;
    suspendXScreenSaver(on);
  }
};

// Asks the service at one of its paths; the reply comes on a later turn of
// the event loop, when the caller may no longer want it (or be gone).
void ScreenSaverInhibitor::State::inhibit(int pathIndex) {
  pending = true;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPaths[pathIndex], kInterface, QStringLiteral("Inhibit"));
  call << kApplication << kReason;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                   [self = shared_from_this(), pathIndex](QDBusPendingCallWatcher* w) {
                     w->deleteLater();
                     self->answered(pathIndex, *w);
                   });
}

// The answer keeps the cookie or gives it back, by what is wanted now.
void ScreenSaverInhibitor::State::answered(int pathIndex, const QDBusPendingReply<uint>& reply) {
  if (reply.isValid()) {
    pending = false;
    cookie = reply.value();
    cookiePath = kPaths[pathIndex];
    if (!wanted) release();
    return;
  }
  const QDBusError::ErrorType error = reply.error().type();
  const bool noSuchPath = error == QDBusError::UnknownObject || error == QDBusError::UnknownMethod ||
                          error == QDBusError::UnknownInterface;
  if (wanted && noSuchPath && pathIndex + 1 < kPathCount) {
    inhibit(pathIndex + 1);
    return;
  }
  // No service answers: the X server's own screen saver is held instead.
  pending = false;
  if (wanted) suspendX(true);
}

void ScreenSaverInhibitor::State::release() {
  if (cookie) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, cookiePath, kInterface, QStringLiteral("UnInhibit"));
    call << *cookie;
    bus.send(call);  // its reply is not waited for
    cookie.reset();
  }
  suspendX(false);
}

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent)
    : ScreenSaverInhibitor(QDBusConnection::sessionBus(), parent) {}

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), state_(std::make_shared<State>(bus)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() { setInhibited(false); }

bool ScreenSaverInhibitor::inhibited() const { return state_->wanted; }

void ScreenSaverInhibitor::setInhibited(bool on) {
  State& s = *state_;
  if (on == s.wanted) return;
  s.wanted = on;
#ifdef Q_OS_WIN
  SetThreadExecutionState(on ? ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED : ES_CONTINUOUS);
#else
  // While an Inhibit call is unanswered its reply decides: it keeps the
  // cookie or gives it back, by what is wanted then.
  if (s.pending) return;
  if (!on)
    s.release();
  else if (s.bus.isConnected())
    s.inhibit(0);
  else
    s.suspendX(true);
#endif
}

}  // namespace shell
