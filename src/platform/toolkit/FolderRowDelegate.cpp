/*
 * Turns a row's level role into horizontal space: paint() moves the row's left edge by it before
 * the base class draws, and sizeHint() widens the style's size by the same amount. sizeHint()
 * keeps its latest result in last_ beside the inputs it came from, so asking again for an
 * unchanged row skips the style's measuring.
 */
#include "platform/toolkit/FolderRowDelegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace toolkit {

namespace {

// Level 3 gives 30 pixels; a row without the role gives 0.
int indent(const QModelIndex& index) {
  return FolderRowDelegate::kIndentPerLevel * index.data(kFolderLevelRole).toInt();
}

}  // namespace

void FolderRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem shifted(option);
  shifted.rect.setLeft(shifted.rect.left() + indent(index));
  TextRowDelegate::paint(painter, shifted, index);
}

QSize FolderRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // A size set by the model is returned as is, with no indent added.
  if (const QVariant given = index.data(Qt::SizeHintRole); given.isValid()) return given.toSize();
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const int level = index.data(kFolderLevelRole).toInt();
  const qreal ratio = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
  const int features = int(opt.features);
  // The stored style starts null, so the empty cache never matches.
  if (last_.style == style && last_.level == level && last_.features == features &&
      last_.pixelRatio == ratio && last_.decorationSize == opt.decorationSize && last_.text == opt.text &&
      last_.font == opt.font)
    return last_.size;
  // As the style sizes the row, widened by the indent.
  const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget) +
                     QSize(kIndentPerLevel * level, 0);
  last_ = {opt.text, opt.font, opt.decorationSize, features, level, style, ratio, size};
  return size;
}

}  // namespace toolkit
