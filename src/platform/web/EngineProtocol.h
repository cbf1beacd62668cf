#pragma once
// The messages between the program and its web engine process, over a local
// socket. Each is a list whose first item is the operation and whose second
// is the view it concerns; the rest is listed beside each operation. Only the
// engine's navigation question waits for its answer; everything else is
// one-way, so neither side ever blocks the other's event loop for long.

#include <QVariantList>
#include <memory>

class QIODevice;
class QKeyEvent;

namespace web::protocol {

enum Op : int {
  // To the engine.
  Create = 1,  // view, parent window id, width, height
  Destroy,     // view
  Load,        // view, url
  Script,      // view, name, source
  Background,  // view, colour
  Resize,      // view, width, height
  Visible,     // view, shown
  Focus,       // view, focused
  Key,         // view, then the fields of keyMessage
  Answer,      // view, request, allowed
  Reparent,    // view, its new parent window id (the old one is gone)
  Windowed,    // view: the page leaves full screen
  Reach,       // view, a loopback origin, the further origins its pages may reach
  // From the engine.
  Hello = 32,     // 0, the token the program gave the process
  Embedded,       // view, the page's window id
  Navigate,       // view, request, url, is main frame
  Hovered,        // view, link
  Loaded,         // view, ok, url
  UrlChanged,     // view, url
  Clicked,        // view
  FullScreen,     // view, whether the page fills the view now
};

void write(QIODevice* device, const QVariantList& message);
// Takes the next whole message off device; false, with nothing taken, while
// the message has not fully arrived.
bool read(QIODevice* device, QVariantList& message);

// A key event as a message for view, and back, with the native codes the
// engine maps to the page's key codes.
QVariantList keyMessage(int view, const QKeyEvent& event);
std::unique_ptr<QKeyEvent> keyEvent(const QVariantList& message);

}  // namespace web::protocol
