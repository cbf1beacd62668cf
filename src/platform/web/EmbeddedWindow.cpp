#include "platform/web/EmbeddedWindow.h"

#include <QGuiApplication>

#ifdef ZARVEL_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace web::embedding {

#ifdef ZARVEL_HAVE_XCB

namespace {

xcb_connection_t* connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

bool supported() { return connection() != nullptr; }

void passKeysToParent(quintptr window) {
  xcb_connection_t* c = connection();
  if (!c) return;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  if (!attributes) return;
  const uint32_t mask = attributes->your_event_mask & ~uint32_t(XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE);
  std::free(attributes);
  xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
}

void release(quintptr window) {
  xcb_connection_t* c = connection();
  if (!c) return;
  xcb_unmap_window(c, window);
  xcb_reparent_window(c, window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0);
  xcb_flush(c);
}

#else

bool supported() { return false; }
void passKeysToParent(quintptr) {}
void release(quintptr) {}

#endif

}  // namespace web::embedding
