#pragma once
// Lays children out by their alignment, in the order they were added: first
// every top-aligned child, then bottom, left, right, and the client child fills
// what is left. Children without alignment keep their own rectangle, optionally
// anchored to the right edge so they stretch. Hidden children take no room.

#include <QLayout>
#include <QList>

namespace toolkit {

enum class Align { None, Top, Bottom, Left, Right, Client };

class AlignLayout : public QLayout {
 public:
  explicit AlignLayout(QWidget* parent);
  ~AlignLayout() override;

  // size is the height of a top or bottom child, the width of a left or right one.
  void add(QWidget* w, Align align, int size = 0);
  // A child at a fixed rectangle; with stretchRight its right edge keeps its
  // distance from the parent's right edge (designed against designWidth).
  void addFixed(QWidget* w, const QRect& rect, bool stretchRight = false, int designWidth = 0);

  int sizeOf(QWidget* w) const;
  void setSizeOf(QWidget* w, int size);
  // Moves a fixed child to a new rectangle at once.
  void setRectOf(QWidget* w, const QRect& rect);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& r) override;

 private:
  struct Entry {
    QLayoutItem* item;
    Align align;
    int size;
    QRect rect;
    bool stretchRight;
    int rightGap;
  };
  QList<Entry> entries_;
  Entry* find(QWidget* w);
  const Entry* find(QWidget* w) const;
};

// The layout of a widget, created on first use.
AlignLayout* alignLayout(QWidget* parent);

}  // namespace toolkit
