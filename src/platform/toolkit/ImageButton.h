#pragma once
// An image button: a picture that takes clicks. It has two looks, copied from
// two hidden pictures; accessibility clients see it as a button whose pressed
// state is the pressed look (a toggle's checked state). It is a tab stop:
// with the focus it shows a frame, and Space or Enter press it as the left
// mouse button does.

#include <QLabel>
#include <QPixmap>

#include "platform/toolkit/KeyPress.h"

namespace toolkit {

// One of the hidden pictures that supply the buttons' looks.
struct TButtonLook {
  QPixmap pixmap;
  bool down = false;  // the pressed look
};

// Loads a look from an SVG resource (":/images/<name>.svg") at the given size.
TButtonLook loadLook(const QString& name, bool down, QSize size = QSize(32, 32));
QPixmap loadPicture(const QString& name, QSize size);

class TImageButton : public QLabel {
  Q_OBJECT
 public:
  explicit TImageButton(QWidget* parent, const QString& hint = QString());

  // Copies the look into the button.
  void assign(const TButtonLook& look);
  bool showsDown() const { return down_; }
  // Accessibility and tests: the picture the button shows now.
  const QPixmap& shownPixmap() const { return shown_; }
  void setHint(const QString& hint);
  // Off for a button that is not a command (the volume image): the keys then
  // leave it alone.
  void setPressedByKeys(bool on) { pressedByKeys_ = on; }
  // On for a button that stays pressed until clicked again (mute, play-all):
  // accessibility clients then see a checkable button, checked while it shows
  // its pressed look, and are told of each change.
  void setToggle(bool on) { toggle_ = on; }
  bool isToggle() const { return toggle_; }

 signals:
  void Click();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap shown_;
  bool down_ = false;
  bool pressed_ = false;
  bool pressedByKeys_ = true;
  bool toggle_ = false;
  KeyPress keys_;
};

}  // namespace toolkit
