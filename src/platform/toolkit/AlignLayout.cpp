#include "platform/toolkit/AlignLayout.h"

#include <QWidget>

namespace toolkit {

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

AlignLayout::~AlignLayout() {
  for (Entry& e : entries_) delete e.item;
}

AlignLayout* alignLayout(QWidget* parent) {
  if (auto* l = dynamic_cast<AlignLayout*>(parent->layout())) return l;
  return new AlignLayout(parent);
}

// Through QLayout::addWidget, whose item keeps the widget's size hints until
// the widget itself changes them: a label's new text has only that label's
// text laid out again, not every child's.
void AlignLayout::add(QWidget* w, Align align, int size) {
  addWidget(w);
  Entry& e = entries_.last();
  e.align = align;
  e.size = size;
}

void AlignLayout::addFixed(QWidget* w, const QRect& rect, bool stretchRight, int designWidth) {
  addWidget(w);
  Entry& e = entries_.last();
  e.rect = rect;
  e.stretchRight = stretchRight;
  e.rightGap = stretchRight ? designWidth - rect.right() - 1 : 0;
  w->setGeometry(rect);
}

AlignLayout::Entry* AlignLayout::find(QWidget* w) {
  for (Entry& e : entries_)
    if (e.item->widget() == w) return &e;
  return nullptr;
}

const AlignLayout::Entry* AlignLayout::find(QWidget* w) const {
  for (const Entry& e : entries_)
    if (e.item->widget() == w) return &e;
  return nullptr;
}

int AlignLayout::sizeOf(QWidget* w) const {
  const Entry* e = find(w);
  return e ? e->size : 0;
}

void AlignLayout::setSizeOf(QWidget* w, int size) {
  if (Entry* e = find(w)) {
    e->size = size;
    invalidate();
    if (parentWidget()) setGeometry(parentWidget()->rect());
  }
}

void AlignLayout::setRectOf(QWidget* w, const QRect& rect) {
  if (Entry* e = find(w)) e->rect = rect;
  w->setGeometry(rect);
}

void AlignLayout::addItem(QLayoutItem* item) {
  entries_.append({item, Align::None, 0, {}, false, 0});
  invalidate();
}

QLayoutItem* AlignLayout::itemAt(int index) const {
  return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* AlignLayout::takeAt(int index) {
  if (index < 0 || index >= entries_.size()) return nullptr;
  return entries_.takeAt(index).item;
}

int AlignLayout::count() const { return int(entries_.size()); }

QSize AlignLayout::sizeHint() const { return minimumSize(); }

QSize AlignLayout::minimumSize() const { return {0, 0}; }

namespace {

// A widget that may grow both ways takes the rectangle as it is (within its
// own minimum and maximum), which its item would also give it; asking the
// item would have it work out the widget's size hints first, a label's text
// laid out anew after every change of it.
void place(QLayoutItem* item, const QRect& g) {
  QWidget* w = item->widget();
  const QSizePolicy p = w->sizePolicy();
  if ((p.horizontalPolicy() & QSizePolicy::GrowFlag) && (p.verticalPolicy() & QSizePolicy::GrowFlag) &&
      !w->testAttribute(Qt::WA_LayoutUsesWidgetRect))
    w->setGeometry(g);
  else
    item->setGeometry(g);
}

}  // namespace

void AlignLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  QRect rest = r;
  auto visible = [](const Entry& e) { return e.item->widget() && !e.item->widget()->isHidden(); };
  for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right}) {
    for (Entry& e : entries_) {
      if (e.align != pass || !visible(e)) continue;
      QRect g;
      switch (pass) {
        case Align::Top:
          g = QRect(rest.left(), rest.top(), rest.width(), e.size);
          rest.setTop(rest.top() + e.size);
          break;
        case Align::Bottom:
          g = QRect(rest.left(), rest.bottom() - e.size + 1, rest.width(), e.size);
          rest.setBottom(rest.bottom() - e.size);
          break;
        case Align::Left:
          g = QRect(rest.left(), rest.top(), e.size, rest.height());
          rest.setLeft(rest.left() + e.size);
          break;
        default:
          g = QRect(rest.right() - e.size + 1, rest.top(), e.size, rest.height());
          rest.setRight(rest.right() - e.size);
          break;
      }
      place(e.item, g);
    }
  }
  for (Entry& e : entries_) {
    if (!visible(e)) continue;
    if (e.align == Align::Client) {
      place(e.item, rest.isValid() ? rest : QRect(rest.topLeft(), QSize(0, 0)));
    } else if (e.align == Align::None) {
      QRect g = e.rect.translated(r.topLeft());
      if (e.stretchRight) g.setRight(qMax(g.left(), r.right() - e.rightGap));
      place(e.item, g);
    }
  }
}

}  // namespace toolkit
