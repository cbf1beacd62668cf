#pragma once
// Draws the folder list's rows: each folder indented by its depth below the
// root, its text laid out once (as TextRowDelegate draws it). The list asks
// for its first row's size on every change of folder, and that row is
// always the root: its size is measured once and then remembered.

#include <QFont>
#include <QSize>
#include <QString>

#include "platform/toolkit/TextRowDelegate.h"

class QStyle;

namespace toolkit {

// The model role holding a folder's depth below the root (0 for the root).
constexpr int kFolderLevelRole = Qt::UserRole + 1;

class FolderRowDelegate : public TextRowDelegate {
 public:
  using TextRowDelegate::TextRowDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Pixels a row is moved right for each level below the root.
  static constexpr int kIndentPerLevel = 10;

 private:
  // What a row's size depends on, and the size measured for it.
  struct Measured {
    QString text;
    QFont font;
    QSize decorationSize;
    int features = 0;
    int level = -1;
    const QStyle* style = nullptr;
    qreal pixelRatio = 0;
    QSize size;
  };
  mutable Measured last_;
};

}  // namespace toolkit
