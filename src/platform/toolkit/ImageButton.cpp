#include "platform/toolkit/ImageButton.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace toolkit {

QPixmap loadPicture(const QString& name, QSize size) {
  QSvgRenderer svg(QStringLiteral(":/images/%1.svg").arg(name));
  QPixmap pix(size);
  pix.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter p(&pix);
    svg.render(&p);
  }
  return pix;
}

TButtonLook loadLook(const QString& name, bool down, QSize size) { return {loadPicture(name, size), down}; }

TImageButton::TImageButton(QWidget* parent, const QString& hint)
    : QLabel(parent),
      keys_(
          this, [this] { emit MouseDown(Qt::LeftButton, Qt::NoModifier, width() / 2, height() / 2); },
          [this] { emit MouseUp(Qt::LeftButton, Qt::NoModifier, width() / 2, height() / 2); },
          [this] { emit Click(); }) {
  setHint(hint);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A tab stop; a click with the mouse leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
}

void TImageButton::setHint(const QString& hint) {
  setToolTip(hint);
  setAccessibleName(hint);
}

void TImageButton::assign(const TButtonLook& look) {
  const bool changed = down_ != look.down;
  // The look already shown is not set again: the label would lay out and
  // paint the button anew, and the buttons are assigned their look at every
  // change of the player's state.
  if (!changed && shown_.cacheKey() == look.pixmap.cacheKey()) return;
  shown_ = look.pixmap;
  down_ = look.down;
  setPixmap(shown_);
  if (changed && QAccessible::isActive()) {
    // A toggle's change is one of its checked state, which screen readers
    // hear of (a change of the pressed state is not passed on to them).
    QAccessible::State s;
    s.checked = toggle_;
    s.pressed = !toggle_;
    QAccessibleStateChangeEvent ev(this, s);
    QAccessible::updateAccessibility(&ev);
  }
}

void TImageButton::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TImageButton::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseMove(e->modifiers(), p.x(), p.y());
}

void TImageButton::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseUp(e->button(), e->modifiers(), p.x(), p.y());
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(p);
  pressed_ = false;
  if (click) emit Click();
}

void TImageButton::keyPressEvent(QKeyEvent* e) {
  if (!pressedByKeys_ || !keys_.press(e)) QLabel::keyPressEvent(e);
}

void TImageButton::keyReleaseEvent(QKeyEvent* e) {
  if (!pressedByKeys_ || !keys_.release(e)) QLabel::keyReleaseEvent(e);
}

void TImageButton::focusOutEvent(QFocusEvent* e) {
  keys_.cancel();
  QLabel::focusOutEvent(e);
}

void TImageButton::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  paintFocusFrame(this);
}

}  // namespace toolkit
