/*
 * Paints a graphic in a widget and keeps at most one animation in step with it. A change of
 * picture runs through pictureChanged, which makes, keeps or drops the animation, whose frames
 * then trigger repaints. Show and hide events start and stop it, and painting takes its current
 * frame, or draws the graphic itself while there is none.
 */
#include "platform/toolkit/PictureView.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/toolkit/PictureAnimation.h"

namespace toolkit {

TImage::TImage(QWidget* parent) : QWidget(parent) {
  picture_.OnChange = [this] { pictureChanged(); };
}

// Defined here because the unique_ptr needs the complete PictureAnimation type to delete it.
TImage::~TImage() = default;

void TImage::setAutoSize(bool on) {
  autoSize_ = on;
  if (on) pictureChanged();
}

void TImage::setCenter(bool on) {
  center_ = on;
  update();
}

void TImage::pictureChanged() {
  // Only the picture shown plays: any other's frames stop with it.
  const auto* gif = dynamic_cast<const TGIFImage*>(picture_.Graphic());
  const bool plays = gif && !gif->FileName().isEmpty() && animationFits(gif->NaturalSize(), gif->size());
  if (!plays) {
    animation_.reset();
  } else if (!animation_ || animationOf_ != gif) {
    animation_ = std::make_unique<PictureAnimation>(gif->FileName(), gif->size(), gif->Backdrop());
    connect(animation_.get(), &PictureAnimation::frameChanged, this, qOverload<>(&QWidget::update));
    // In a hidden control it waits for showEvent to start it.
    if (isVisible()) animation_->start();
  }
  animationOf_ = plays ? gif : nullptr;
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) resize(picture_.Width(), picture_.Height());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  const TGraphic* g = picture_.Graphic();
  if (!g || g->Empty()) return;
  QPoint at(0, 0);
  // A picture larger than the control gets a negative offset: 160 wide in 100 starts at -30,
  // cropping both sides equally.
  if (center_) at = QPoint((width() - g->Width()) / 2, (height() - g->Height()) / 2);
  QPainter p(this);
  const QImage* frame = animation_ ? &animation_->currentFrame() : nullptr;
  if (frame && !frame->isNull())
    p.drawImage(at, *frame);
  else
    g->Draw(p, QRect(at, g->size()));
}

void TImage::mousePressEvent(QMouseEvent* e) {
  e->accept();
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TImage::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (animation_) animation_->start();
}

void TImage::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (animation_) animation_->stop();
}

}  // namespace toolkit
