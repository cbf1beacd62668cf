#pragma once
// A panel: a caption, a background colour and a bevel, which can hold child
// controls (laid out by alignment) and serve as a button. Accessibility
// clients read the caption it shows now, with the hint as the description.

#include <QColor>
#include <QLabel>

#include "platform/toolkit/AlignLayout.h"
#include "platform/toolkit/KeyPress.h"

namespace toolkit {

enum class Bevel { None, Raised, Lowered };

class TPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent, const QString& caption = QString());

  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  QColor Color() const { return color_; }
  void setColor(const QColor& c);
  void setBevel(Bevel inner, Bevel outer);
  Bevel bevelInner() const { return inner_; }
  Bevel bevelOuter() const { return outer_; }
  // A hint is shown as a tooltip and describes the panel to accessibility
  // clients.
  void setHint(const QString& hint);
  void setFontColor(const QColor& c);
  // Makes the panel act as a button: a tab stop pressed by Space or Enter as
  // by the left mouse button, and a button to accessibility clients.
  void setActsAsButton(bool on);
  bool actsAsButton() const { return actsAsButton_; }

  AlignLayout* children() { return alignLayout(this); }

 signals:
  void Click();
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);
  void Resize();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void applyFrame();
  QColor color_;
  Bevel inner_ = Bevel::None;
  Bevel outer_ = Bevel::None;
  bool pressedInside_ = false;
  bool actsAsButton_ = false;
  KeyPress keys_;
};

// The button-face colour of the system.
QColor btnFaceColor();

}  // namespace toolkit
