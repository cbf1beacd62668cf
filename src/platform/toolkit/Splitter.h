#pragma once
// A splitter bar between aligned controls: dragging it resizes the control it
// is bound to (the neighbour aligned to the same side).

#include <QWidget>

namespace toolkit {

class AlignLayout;

class TSplitter : public QWidget {
  Q_OBJECT
 public:
  TSplitter(QWidget* parent, AlignLayout* layout, QWidget* control, bool controlOnLeft);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  AlignLayout* layout_;
  QWidget* control_;
  bool controlOnLeft_;
  int startX_ = 0;
  int startSize_ = 0;
};

}  // namespace toolkit
