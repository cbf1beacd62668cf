/*
 * Shows a captioned, coloured panel with a bevel and turns mouse and key input into one set of
 * signals. The mouse handlers emit press, release and click directly; in button mode keys go to
 * keys_, whose callbacks emit the same signals at the panel's centre. Colours live in the widget's
 * palette, and applyFrame reduces the two stored bevels to one Qt frame.
 */
#include "platform/toolkit/Panel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

namespace toolkit {

QColor btnFaceColor() { return QApplication::palette().color(QPalette::Button); }

// The caption is set here rather than by the label's constructor, so that an
// accessibility client asking while it is set meets a panel, not a label.
TPanel::TPanel(QWidget* parent, const QString& caption)
    : QLabel(parent),
      keys_(
          this, [this] { emit MouseDown(Qt::LeftButton, width() / 2, height() / 2); },
          [this] { emit MouseUp(Qt::LeftButton, width() / 2, height() / 2); }, [this] { emit Click(); }) {
  setText(caption);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setColor(btnFaceColor());
  applyFrame();
}

void TPanel::setColor(const QColor& c) {
  color_ = c;
  QPalette p = palette();
  p.setColor(QPalette::Window, c);
  setPalette(p);
}

void TPanel::setFontColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, c);
  setPalette(p);
}

void TPanel::setBevel(Bevel inner, Bevel outer) {
  inner_ = inner;
  outer_ = outer;
  applyFrame();
}

void TPanel::applyFrame() {
  // The outer bevel decides the look when both are set: inner Raised with outer Lowered gives one
  // sunken frame 2 pixels wide, inner Raised alone a raised one 1 pixel wide.
  const Bevel b = outer_ != Bevel::None ? outer_ : inner_;
  if (b == Bevel::None) {
    setFrameStyle(QFrame::NoFrame);
    return;
  }
  setFrameStyle(QFrame::Panel | (b == Bevel::Lowered ? QFrame::Sunken : QFrame::Raised));
  setLineWidth(inner_ != Bevel::None && outer_ != Bevel::None ? 2 : 1);
}

void TPanel::setHint(const QString& hint) {
  setToolTip(hint);
  setAccessibleDescription(hint);
}

void TPanel::setActsAsButton(bool on) {
  actsAsButton_ = on;
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void TPanel::mousePressEvent(QMouseEvent* e) {
  // Any other button clears the flag, so a right press while the left button is held cancels the
  // click.
  pressedInside_ = e->button() == Qt::LeftButton;
  emit MouseDown(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
  QLabel::mousePressEvent(e);
}

void TPanel::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseUp(e->button(), p.x(), p.y());
  const bool click = pressedInside_ && e->button() == Qt::LeftButton && rect().contains(p);
  pressedInside_ = false;
  QLabel::mouseReleaseEvent(e);
  if (click) emit Click();
}

void TPanel::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  emit Resize();
}

void TPanel::keyPressEvent(QKeyEvent* e) {
  if (!actsAsButton_ || !keys_.press(e)) QLabel::keyPressEvent(e);
}

void TPanel::keyReleaseEvent(QKeyEvent* e) {
  if (!actsAsButton_ || !keys_.release(e)) QLabel::keyReleaseEvent(e);
}

void TPanel::focusOutEvent(QFocusEvent* e) {
  // The release of a held key goes to whichever widget has the focus by then, so keys_ is told
  // here instead of waiting for it.
  keys_.cancel();
  QLabel::focusOutEvent(e);
}

void TPanel::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (actsAsButton_) paintFocusFrame(this);
}

}  // namespace toolkit
