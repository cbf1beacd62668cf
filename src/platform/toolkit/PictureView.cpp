#include "platform/toolkit/PictureView.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

TImage::TImage(QWidget* parent) : QWidget(parent) {
  picture_.OnChange = [this] { pictureChanged(); };
}

void TImage::setAutoSize(bool on) {
  autoSize_ = on;
  if (on) pictureChanged();
}

void TImage::setCenter(bool on) {
  center_ = on;
  update();
}

void TImage::pictureChanged() {
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) resize(picture_.Width(), picture_.Height());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  const TGraphic* g = picture_.Graphic();
  if (!g || g->Empty()) return;
  QPoint at(0, 0);
  if (center_) at = QPoint((width() - g->Width()) / 2, (height() - g->Height()) / 2);
  QPainter p(this);
  g->Draw(p, QRect(at, g->size()));
}

void TImage::mousePressEvent(QMouseEvent* e) {
  e->accept();
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

}  // namespace toolkit
