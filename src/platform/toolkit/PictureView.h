#pragma once
// An image control: shows its picture at the picture's own size, from the
// top left or centred, and can size itself to the picture. An animated GIF
// plays while the control is shown, and stops when its picture changes.

#include <QWidget>
#include <memory>

#include "platform/toolkit/Picture.h"

namespace toolkit {

class PictureAnimation;

class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);
  ~TImage() override;

  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }

  // With auto-size on, a change to a non-empty picture makes the control its
  // picture's size.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool Center() const { return center_; }
  void setCenter(bool on);

  // The frames of the picture being played; null for a still picture.
  const PictureAnimation* Animation() const { return animation_.get(); }

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void pictureChanged();
  TPicture picture_;
  std::unique_ptr<PictureAnimation> animation_;
  const TGIFImage* animationOf_ = nullptr;  // the graphic animation_ plays
  bool autoSize_ = false;
  bool center_ = false;
};

}  // namespace toolkit
