/*
 * Hands a launcher's startup ID or activation token to the window system for one window. The entry
 * point picks the path by Qt's platform name at run time: on xcb it writes the ID on the window,
 * asks for activation if the ID carries a time, then broadcasts the end of the launch through the
 * root window; on Wayland it passes the token through the environment. Both paths need the native
 * window to exist already, and otherwise do nothing.
 */
#include "platform/shell/StartupNotice.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "platform/shell/XcbAtom.h"

#include <cstring>
#endif

namespace shell {

// Backslashes are doubled before quotes are escaped; in the other order the backslash added for a
// quote would itself be doubled.
QByteArray startupRemoveMessage(const QString& startupId) {
  QByteArray id = startupId.toUtf8();
  id.replace('\\', "\\\\").replace('"', "\\\"");
  return "remove: ID=\"" + id + "\"" + QByteArray(1, '\0');
}

// The match is anchored at the end, so "host-7_TIME4500" gives 4500 and "_TIME4500-x" gives 0.
// Digits too large for 32 bits also give 0, as toUInt fails.
quint32 startupIdTime(const QString& startupId) {
  static const QRegularExpression time(QStringLiteral("_TIME([0-9]+)$"));
  const QRegularExpressionMatch m = time.match(startupId);
  return m.hasMatch() ? m.captured(1).toUInt() : 0;
}

namespace {

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
xcb_atom_t atom(xcb_connection_t* c, const char* name) { return internAtom(c, name, false); }

void activateOnX11(QWidget* window, const QString& startupId) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c || !window->windowHandle()) return;
  const xcb_window_t w = xcb_window_t(window->winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const QByteArray id = startupId.toUtf8();
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_STARTUP_ID"), atom(c, "UTF8_STRING"), 8,
                      id.size(), id.constData());
  // The launch's time lets the window manager give the focus, as to a
  // window the user just asked for.
  if (const quint32 time = startupIdTime(startupId)) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 1;  // from an application
    e.data.data32[1] = time;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
  }
  // The launcher stops its busy cursor on the "remove" message.
  const QByteArray message = startupRemoveMessage(startupId);
  const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
  // A 15-byte ID without escapes makes a 29-byte message, sent as 20 bytes and then 9; the zeroed
  // event pads the rest. Only the first piece has the "begin" type.
  for (qsizetype at = 0; at < message.size(); at += 20) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 8;
    e.window = w;
    e.type = at == 0 ? begin : more;
    std::memcpy(e.data.data8, message.constData() + at, size_t(qMin<qsizetype>(20, message.size() - at)));
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&e));
  }
  // xcb only queues the requests above; the flush sends them now.
  xcb_flush(c);
}
#endif

}  // namespace

void activateForLauncher(QWidget* window, const QString& startupId, const QString& activationToken) {
  if (!window || !qGuiApp) return;
  const QString platform = QGuiApplication::platformName();
#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
  if (platform == QLatin1String("xcb") && !startupId.isEmpty()) activateOnX11(window, startupId);
#endif
  // The Wayland client takes the token from the environment on its next
  // activation request, and clears it.
  if (platform.startsWith(QLatin1String("wayland")) && !activationToken.isEmpty() && window->windowHandle()) {
    // Must be set before requestActivate, which reads it.
    qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window->windowHandle()->requestActivate();
  }
}

}  // namespace shell
