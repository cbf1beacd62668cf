#pragma once
// The list box events the program's handlers expect, given to a Qt list view
// without changing its type: a drag over the list asks whether it is accepted
// (by the drag's source, the widget it started from), a drop reports that
// source and the drag's data, a press reports its button and place before the
// list handles it, and a double click is reported after the press that began
// it has selected.

#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractItemView;
class QMimeData;

namespace toolkit {

class TListEvents : public QObject {
  Q_OBJECT
 public:
  // Owned by the list; the list then takes drops only where OnDragOver says.
  explicit TListEvents(QAbstractItemView* list);

  // Whether a drag from `source` (null when it comes from another program)
  // may be dropped here. Unset, nothing is accepted.
  std::function<bool(QObject* source)> OnDragOver;
  // The drop, with what the drag carries (taken when the drag began).
  std::function<void(QObject* source, const QMimeData* data)> OnDragDrop;

 signals:
  // Every press, before the list handles it; x and y in viewport coordinates.
  void MouseDown(Qt::MouseButton button, int x, int y);
  void DblClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool accepts(QObject* source) const { return OnDragOver && OnDragOver(source); }
  QObject* viewport_;  // the list's viewport, whose events these are
};

// The row under a point of the list's viewport; -1 below the last entry.
int itemAtPos(const QAbstractItemView* list, const QPoint& pos);
// The selected row; -1 when nothing is selected.
int selectedRow(const QAbstractItemView* list);
// Selects a row without raising a click; -1 clears the selection.
void selectRow(QAbstractItemView* list, int row);
// Where a popup opened from the keyboard goes, on the screen: under the
// current entry, or at the list's top left corner when there is none.
QPoint popupPointOf(const QAbstractItemView* list);

}  // namespace toolkit
