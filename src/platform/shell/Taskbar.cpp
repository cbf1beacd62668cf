#include "platform/shell/Taskbar.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(ZARVEL_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "platform/shell/XcbAtom.h"

#include <cstdlib>
#include <vector>
#endif

namespace shell {
namespace {

std::optional<int>& heightOverride() {
  static std::optional<int> h;
  return h;
}

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)

// Atoms the window manager has made; none is made for a mere look.
xcb_atom_t atom(xcb_connection_t* c, const char* name) { return internAtom(c, name, true); }

// A window manager that follows the desktop conventions names its check
// window on the root window, and the check window names itself.
bool windowManagerRuns() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  auto checkWindow = [&](xcb_window_t w) -> xcb_window_t {
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t found = XCB_WINDOW_NONE;
    if (p && p->format == 32 && xcb_get_property_value_length(p) >= 4)
      found = *static_cast<const xcb_window_t*>(xcb_get_property_value(p));
    std::free(p);
    return found;
  };
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_window_t w = checkWindow(root);
  return w != XCB_WINDOW_NONE && checkWindow(w) == w;
}

// Without a window manager nothing publishes the screen's work area, so the
// panels are found directly: mapped dock windows whose lower edge lies on the
// screen's bottom and that are at least as wide as they are tall. The height
// is the space they keep (their strut) or else their own height.
int bottomDockHeight(const QRect& screen, qreal ratio) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return 0;
  const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
  const xcb_atom_t strut = atom(c, "_NET_WM_STRUT_PARTIAL");
  if (type == XCB_ATOM_NONE || dock == XCB_ATOM_NONE) return 0;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return 0;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int n = xcb_query_tree_children_length(tree);
  std::vector<xcb_get_property_cookie_t> types(n);
  for (int i = 0; i < n; ++i) types[i] = xcb_get_property(c, 0, children[i], type, XCB_ATOM_ATOM, 0, 16);
  const int bottom = qRound((screen.y() + screen.height()) * ratio);
  int best = 0;
  for (int i = 0; i < n; ++i) {
    xcb_get_property_reply_t* p = xcb_get_property_reply(c, types[i], nullptr);
    bool isDock = false;
    if (p && p->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
      for (int k = 0, m = xcb_get_property_value_length(p) / 4; k < m; ++k) isDock |= atoms[k] == dock;
    }
    std::free(p);
    if (!isDock) continue;
    const xcb_window_t w = children[i];
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    xcb_get_geometry_reply_t* g =
        mapped ? xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr) : nullptr;
    if (g && g->y + g->height + 2 * g->border_width >= bottom - 1 && g->width >= g->height) {
      int h = g->height + 2 * g->border_width;
      xcb_get_property_reply_t* s =
          xcb_get_property_reply(c, xcb_get_property(c, 0, w, strut, XCB_ATOM_CARDINAL, 0, 12), nullptr);
      if (s && s->format == 32 && xcb_get_property_value_length(s) >= 16) {
        const int reserved = static_cast<const uint32_t*>(xcb_get_property_value(s))[3];
        if (reserved > 0) h = reserved;
      }
      std::free(s);
      best = qMax(best, h);
    }
    std::free(g);
  }
  std::free(tree);
  return qRound(best / ratio);
}

#endif

}  // namespace

void setTaskbarHeightForTesting(std::optional<int> height) { heightOverride() = height; }

int taskbarHeight() {
  if (heightOverride()) return *heightOverride();
#ifdef Q_OS_WIN
  RECT r;
  if (HWND bar = FindWindowW(L"Shell_TrayWnd", nullptr); bar && GetWindowRect(bar, &r))
    return r.bottom - r.top;
  return 0;
#else
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 0;
  const QRect g = s->geometry();
  const QRect a = s->availableGeometry();
#ifdef ZARVEL_HAVE_XCB
  // A window manager keeps the panels' space out of the work area, which is
  // what counts, even where a dock window would say otherwise.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && !windowManagerRuns())
    return qMax(g.bottom() - a.bottom(), bottomDockHeight(g, s->devicePixelRatio()));
#endif
  return qMax(0, g.bottom() - a.bottom());
#endif
}

}  // namespace shell
