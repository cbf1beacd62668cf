#pragma once
// Keyboard use of controls that the mouse presses: Space presses while held
// and clicks on release, Enter presses and clicks at once with a short
// pressed look, as push buttons do; a focus frame shows which control has the
// keys; the wheel counts whole notches.

#include <QPointer>
#include <functional>

class QKeyEvent;
class QWheelEvent;
class QWidget;

namespace toolkit {

class KeyPress {
 public:
  // `down` shows the pressed state, `up` ends it and `click` runs the command.
  KeyPress(QWidget* owner, std::function<void()> down, std::function<void()> up, std::function<void()> click);

  // Whether the key was taken.
  bool press(QKeyEvent* e);
  bool release(QKeyEvent* e);
  // The focus left: a held key ends without a click.
  void cancel();

 private:
  QPointer<QWidget> owner_;
  std::function<void()> down_, up_, click_;
  bool held_ = false;
};

// Draws a frame just inside a control that has the keyboard focus.
void paintFocusFrame(QWidget* w);

// Whole notches of a wheel event (up positive), keeping the remainder of a
// fine-grained wheel in `rest` for the next event.
int wheelNotches(const QWheelEvent* e, int& rest);

}  // namespace toolkit
