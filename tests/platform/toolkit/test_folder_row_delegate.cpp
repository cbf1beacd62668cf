// The folder list's delegate draws and sizes each row exactly as the style
// draws a row moved right by its indent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <functional>

#include "platform/toolkit/FolderRowDelegate.h"

namespace {

using toolkit::FolderRowDelegate;
using toolkit::kFolderLevelRole;

// How the style draws an indented row: the row's rectangle moved right.
class StyleIndent : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The option is const, so a copy is shifted. setLeft keeps the right edge where it was, so a
    // row at level 4 loses four indents of width and its long name is cut at the list's edge, not
    // beyond it.
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(shifted.rect.left() + indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the width grows with depth; the height stays what the style gives for the text, font
    // and icon.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
  }

 private:
  static int indent(const QModelIndex& index) {
    // A row without the level role gives an invalid variant, which toInt turns into 0, so it is
    // not indented.
    return FolderRowDelegate::kIndentPerLevel * index.data(kFolderLevelRole).toInt();
  }
};

// The chain down to a deep folder, then its subfolders, as the folder list
// shows them; one name too long for the list.
void fill(QStandardItemModel& model) {
  QPixmap open(16, 16), closed(16, 16);
  open.fill(Qt::darkYellow);
  closed.fill(Qt::darkCyan);
  const struct {
    const char* text;
    int level;
  } rows[] = {{"/", 0},
              {"home", 1},
              {"Émile", 2},
              {"Musique ÄÖÜ", 3},
              {"a folder name far too long for the width of this list, cut short by the style", 4},
              {"b-side 0001", 4},
              {"zebra", 4}};
  for (const auto& r : rows) {
    // Levels 0 to 3 get one colour and level 4 the other, so an icon taken from the wrong row
    // changes the pixels.
    auto* item = new QStandardItem(QIcon(r.level < 4 ? open : closed), QString::fromUtf8(r.text));
    item->setData(r.level, kFolderLevelRole);
    model.appendRow(item);
  }
}

// Each call builds its own model and view, so nothing carries over from one case or delegate to
// the next. The view is declared after the model and is therefore destroyed first, taking the
// delegate with it.
QImage draw(const std::function<void(QListView&, QStandardItemModel&)>& setUp,
            QStyledItemDelegate* delegate) {
  QStandardItemModel model;
  fill(model);
  QListView view;
  view.setModel(&model);
  view.setUniformItemSizes(true);
  view.setIconSize(QSize(16, 16));
  QFont bold = view.font();
  bold.setBold(true);
  view.setFont(bold);
  // setItemDelegate does not take ownership; the parent does, so callers pass a new delegate and
  // must not delete it.
  delegate->setParent(&view);
  view.setItemDelegate(delegate);
  view.resize(240, 180);
  // Runs last, so a case's font, palette or selection overrides the defaults above and reaches a
  // view that already has its delegate.
  setUp(view, model);
  return view.grab().toImage();
}

TEST(FolderRowDelegate, RowsAreDrawnPixelForPixelAsTheStyleDrawsIndentedRows) {
  const struct {
    const char* name;
    std::function<void(QListView&, QStandardItemModel&)> setUp;
  } cases[] = {
      {"the chain and the subfolders", [](QListView&, QStandardItemModel&) {}},
      {"the current folder selected, with focus",
       [](QListView& v, QStandardItemModel& m) {
         v.setCurrentIndex(m.index(3, 0));
         v.setFocus();
       }},
      {"a light text on a dark list",
       [](QListView& v, QStandardItemModel&) {
         QPalette p = v.palette();
         p.setColor(QPalette::Base, QColor(20, 20, 30));
         p.setColor(QPalette::Text, QColor(230, 230, 200));
         v.setPalette(p);
       }},
      {"a larger font",
       [](QListView& v, QStandardItemModel&) {
         // Starts from the view's own font, so the bold set in draw is kept and only the size
         // changes.
         QFont f = v.font();
         f.setPointSize(f.pointSize() + 3);
         v.setFont(f);
       }},
  };
  for (const auto& c : cases) {
    const QImage style = draw(c.setUp, new StyleIndent);
    const QImage ours = draw(c.setUp, new FolderRowDelegate);
    ASSERT_EQ(style.size(), ours.size()) << c.name;
    EXPECT_TRUE(style == ours) << c.name;
  }
}

TEST(FolderRowDelegate, SizeFollowsTheTextTheFontAndTheDepth) {
  QStandardItemModel model;
  fill(model);
  QListView view;
  view.setModel(&model);
  view.setIconSize(QSize(16, 16));
  // One delegate serves all four rounds below, so a size remembered from an earlier round would
  // show as a mismatch.
  FolderRowDelegate ours;
  StyleIndent style;
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.decorationSize = QSize(16, 16);
  option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  const auto expectSame = [&](const char* what) {
    for (int row : {0, 4, 0, 5, 0}) {  // the root first and last: asked again after each change
      const QModelIndex i = model.index(row, 0);
      EXPECT_EQ(ours.sizeHint(option, i), style.sizeHint(option, i)) << what << ", row " << row;
    }
  };
  expectSame("as given");
  QFont large = option.font;
  large.setPointSize(large.pointSize() + 5);
  large.setBold(true);
  option.font = large;
  // The metrics are a separate field that does not follow the font, so both must be replaced
  // together.
  option.fontMetrics = QFontMetrics(large);
  expectSame("a larger bold font");
  model.item(0)->setText(QStringLiteral("C:\\"));
  expectSame("the root renamed");
  // Text and font stay as they were; the level goes from 0 to 2, so the expected width grows by
  // two indents.
  model.item(0)->setData(2, kFolderLevelRole);
  expectSame("the root deeper");
}

}  // namespace
