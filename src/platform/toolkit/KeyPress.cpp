/*
 * Turns key events into the owner's down, up and click callbacks, paired through held_: press()
 * starts a hold, and release(), the Enter timer or cancel() ends it. The free functions draw the
 * focus frame and count wheel notches.
 */
#include "platform/toolkit/KeyPress.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

namespace toolkit {

KeyPress::KeyPress(QWidget* owner, std::function<void()> down, std::function<void()> up,
                   std::function<void()> click)
    : owner_(owner), down_(std::move(down)), up_(std::move(up)), click_(std::move(click)) {}

bool KeyPress::press(QKeyEvent* e) {
  // Keypad Enter carries KeypadModifier, so that one is let through.
  if (e->modifiers() & ~Qt::KeypadModifier) return false;
  switch (e->key()) {
    case Qt::Key_Space:
      if (!e->isAutoRepeat() && !held_) {
        held_ = true;
        down_();
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (e->isAutoRepeat() || held_) return true;
      held_ = true;
      down_();
      // The pressed look stays long enough to be seen.
      QTimer::singleShot(100, owner_, [this] {
        // cancel() may have ended the hold during the 100 ms.
        if (!held_) return;
        held_ = false;
        up_();
        click_();
      });
      return true;
    default:
      return false;
  }
}

bool KeyPress::release(QKeyEvent* e) {
  if (e->key() != Qt::Key_Space) return false;
  if (e->isAutoRepeat() || !held_) return true;
  // Cleared first, so a callback that leads to cancel() does not run up_ twice.
  held_ = false;
  up_();
  click_();
  return true;
}

void KeyPress::cancel() {
  if (!held_) return;
  held_ = false;
  up_();
}

void paintFocusFrame(QWidget* w) {
  if (!w->hasFocus()) return;
  // Light enough to show on the dark button strip and on the lists' colour.
  QPainter p(w);
  p.setPen(QPen(w->palette().color(QPalette::Highlight).lighter(140), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(w->rect().adjusted(1, 1, -1, -1));
}

int wheelNotches(const QWheelEvent* e, int& rest) {
  const QPoint d = e->angleDelta();
  rest += d.y() != 0 ? d.y() : d.x();
  // Division truncates towards zero: 90 and 90 more make 180, one notch with 60 kept; -50 gives
  // none and stays -50.
  const int notches = rest / 120;
  rest -= notches * 120;
  return notches;
}

}  // namespace toolkit
