#include "platform/toolkit/TextRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace toolkit {

void TextRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The style draws the rows whose look depends on the text's size (the
  // selected and the current row: their highlight and focus frame), rows
  // with a check box, and any text not laid out left to right on one line.
  const auto own = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText;
  if (opt.text.isEmpty() || (opt.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) ||
      (opt.features & own) || opt.direction != Qt::LeftToRight ||
      opt.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter) ||
      opt.decorationPosition != QStyleOptionViewItem::Left) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The rest of the row is drawn by the style without the text (background
  // and picture, which do not depend on it); the text goes where the style
  // puts it: after the picture, a frame margin in, centred on the row.
  const QString text = opt.text;
  opt.text.clear();
  const int left = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).left();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = QRect(left, opt.rect.top(), opt.rect.right() - left + 1, opt.rect.height())
                             .adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(opt.direction);
  textOption.setAlignment(opt.displayAlignment);
  QTextLayout layout(text, opt.font);
  layout.setTextOption(textOption);
  layout.setCacheEnabled(true);  // the shaped text kept for drawing, not shaped again
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (!line.isValid() || line.textLength() < text.size() || line.naturalTextWidth() > textRect.width()) {
    QStyledItemDelegate::paint(painter, option, index);  // cut short by the style
    return;
  }
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->save();
  painter->setClipRect(opt.rect);  // as the style clips the row's drawing
  painter->setPen(opt.palette.color(group, QPalette::Text));
  const int height = qCeil(line.height());
  layout.draw(painter, QPointF(textRect.x(), textRect.y() + (textRect.height() - height) / 2));
  painter->restore();
}

}  // namespace toolkit
