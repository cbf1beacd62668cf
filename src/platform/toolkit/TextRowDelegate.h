#pragma once
// Draws a row of one line of plain text as the style does, but lays the text
// out once: the style lays a row's text out three times (to size it, to see
// whether it must be cut short, and to draw it), which is most of the time a
// list of names takes to paint a screen of them.

#include <QStyledItemDelegate>

namespace toolkit {

class TextRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace toolkit
