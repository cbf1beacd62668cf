#include "platform/toolkit/AlignLayout.h"

#include <QWidget>
#include <QWidgetItem>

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

void AlignLayout::add(QWidget* w, Align align, int size) {
  addChildWidget(w);
  entries_.append({new QWidgetItem(w), align, size, {}, false, 0});
  invalidate();
}

void AlignLayout::addFixed(QWidget* w, const QRect& rect, bool stretchRight, int designWidth) {
  addChildWidget(w);
  const int gap = stretchRight ? designWidth - rect.right() - 1 : 0;
  entries_.append({new QWidgetItem(w), Align::None, 0, rect, stretchRight, gap});
  w->setGeometry(rect);
  invalidate();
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

void AlignLayout::addItem(QLayoutItem* item) { entries_.append({item, Align::None, 0, {}, false, 0}); }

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
      e.item->setGeometry(g);
    }
  }
  for (Entry& e : entries_) {
    if (!visible(e)) continue;
    if (e.align == Align::Client) {
      e.item->setGeometry(rest.isValid() ? rest : QRect(rest.topLeft(), QSize(0, 0)));
    } else if (e.align == Align::None) {
      QRect g = e.rect.translated(r.topLeft());
      if (e.stretchRight) g.setRight(qMax(g.left(), r.right() - e.rightGap));
      e.item->setGeometry(g);
    }
  }
}

}  // namespace toolkit
