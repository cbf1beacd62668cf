/*
 * Turns a horizontal drag into a new layout size for the bound control, measured from the pointer
 * and size recorded at the press.
 */
#include "platform/toolkit/Splitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/toolkit/AlignLayout.h"

namespace toolkit {

TSplitter::TSplitter(QWidget* parent, AlignLayout* layout, QWidget* control, bool controlOnLeft)
    : QWidget(parent), layout_(layout), control_(control), controlOnLeft_(controlOnLeft) {
  setCursor(Qt::SplitHCursor);
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
  // Global coordinates, since local ones would shift as the layout moves the bar.
  startX_ = int(e->globalPosition().x());
  startSize_ = layout_->sizeOf(control_);
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  const int dx = int(e->globalPosition().x()) - startX_;
  // From 200, dragging 50 right gives 250 with the control on the left, else 150; never under 30.
  const int size = qMax(30, controlOnLeft_ ? startSize_ + dx : startSize_ - dx);
  layout_->setSizeOf(control_, size);
}

void TSplitter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  opt.state |= QStyle::State_Horizontal;
  style()->drawControl(QStyle::CE_Splitter, &opt, &p, this);
}

}  // namespace toolkit
