#pragma once
// An image control: shows its picture at the picture's own size, from the
// top left or centred, and can size itself to the picture.

#include <QWidget>

#include "platform/toolkit/Picture.h"

namespace toolkit {

class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);

  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }

  // With auto-size on, a change to a non-empty picture makes the control its
  // picture's size.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool Center() const { return center_; }
  void setCenter(bool on);

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void pictureChanged();
  TPicture picture_;
  bool autoSize_ = false;
  bool center_ = false;
};

}  // namespace toolkit
