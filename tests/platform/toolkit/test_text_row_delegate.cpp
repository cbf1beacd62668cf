// The text-row delegate draws every row exactly as the style does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <functional>

#include "platform/toolkit/TextRowDelegate.h"

namespace {

// Plain Latin, accented, right-to-left and mixed text, plus one name too long for the 300-pixel
// view, so eliding is compared too.
const QStringList kNames = {
    "alpha.mp3",
    "Émile — chanson.mp3",
    "b-side 0001.wav",
    "קובץ עברי.mp3",
    "mixed ÄÖÜ ß.mkv",
    "a name far too long for the width of this list, which the style cuts short with an ellipsis.mp3",
    "zebra.avi",
};

struct Case {
  const char* name;
  bool icons;
  // Runs last before the picture is taken, when the model is filled and attached, so it may
  // address rows such as 2 by index.
  std::function<void(QListView&, QStandardItemModel&)> setUp;
};

// Each call builds its own model and view, so two pictures of one case differ only in who paints
// the rows.
QImage draw(const Case& c, bool delegate) {
  QStandardItemModel model;
  QPixmap glyph(16, 16);
  glyph.fill(Qt::darkCyan);
  for (const QString& n : kNames) {
    auto* item = new QStandardItem(n);
    if (c.icons) item->setIcon(QIcon(glyph));
    model.appendRow(item);
  }
  // Declared after the model, so it is destroyed first, while the model it points to still exists.
  QListView view;
  view.setModel(&model);
  view.setUniformItemSizes(true);
  view.setIconSize(QSize(16, 16));
  // The view does not own a delegate set on it; being its parent is what frees it.
  if (delegate) view.setItemDelegate(new toolkit::TextRowDelegate(&view));
  view.resize(300, 200);
  c.setUp(view, model);
  return view.grab().toImage();
}

TEST(TextRowDelegate, RowsAreDrawnPixelForPixelAsTheStyleDrawsThem) {
  const Case cases[] = {
      {"plain rows", false, [](QListView&, QStandardItemModel&) {}},
      {"rows with pictures", true, [](QListView&, QStandardItemModel&) {}},
      {"a selected and current row", true,
       [](QListView& v, QStandardItemModel& m) {
         // In the default single-selection mode this also selects the row.
         v.setCurrentIndex(m.index(2, 0));
         v.setFocus();
       }},
      {"own text colours", false,
       [](QListView&, QStandardItemModel& m) { m.item(1)->setForeground(Qt::red); }},
      {"a light text on a dark list", true,
       [](QListView& v, QStandardItemModel&) {
         QPalette p = v.palette();
         p.setColor(QPalette::Base, QColor(20, 20, 30));
         p.setColor(QPalette::Text, QColor(230, 230, 200));
         v.setPalette(p);
       }},
      {"a disabled list", false, [](QListView& v, QStandardItemModel&) { v.setEnabled(false); }},
      {"right to left", true, [](QListView& v, QStandardItemModel&) { v.setLayoutDirection(Qt::RightToLeft); }},
  };
  for (const Case& c : cases) {
    const QImage style = draw(c, false);
    const QImage ours = draw(c, true);
    // Differing sizes end the whole test; differing pixels fail only this case and the rest still
    // run.
    ASSERT_EQ(style.size(), ours.size()) << c.name;
    EXPECT_TRUE(style == ours) << c.name;
  }
}

}  // namespace
