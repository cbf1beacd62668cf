#include "platform/toolkit/FitText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace toolkit {

namespace {

bool isCaptioned(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w))
    return !l->text().isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText;
  return qobject_cast<const QAbstractButton*>(w) && !static_cast<const QAbstractButton*>(w)->text().isEmpty();
}

QString captionOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return static_cast<const QAbstractButton*>(w)->text();
}

void setCaptionOf(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else
    static_cast<QAbstractButton*>(w)->setText(text);
}

// The room beside the caption that the control itself takes: margins, the
// check mark, the button's bevel.
int chrome(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w))
    return l->width() - l->contentsRect().width() + 2 * l->margin();
  // A push button's size hint has a style's least width; its caption needs
  // only the bevel and the margin.
  if (auto* b = qobject_cast<const QPushButton*>(w))
    return b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
           2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  const int text = w->fontMetrics().horizontalAdvance(captionOf(w));
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return qMax(0, b->sizeHint().width() - text);
  return 0;
}

// How far the control may grow to the right (to the left under a
// right-to-left layout it keeps its place all the same, as laid out).
int freeRight(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  int limit = parent ? parent->width() : w->geometry().right() + 1;
  if (!parent) return limit;
  const QRect r = w->geometry();
  for (const QObject* o : parent->children()) {
    auto* s = qobject_cast<const QWidget*>(o);
    if (!s || s == w || s->isWindow() || s->isHidden()) continue;
    // A neighbour shares most of the row; a control the caption lies on (a
    // background picture) or one just touching its edge above or below is
    // none.
    const QRect g = s->geometry();
    const int shared = qMin(g.bottom(), r.bottom()) - qMax(g.top(), r.top()) + 1;
    if (shared <= qMin(g.height(), r.height()) / 2) continue;
    if (g.left() > r.left() && g.left() < limit) limit = g.left();
  }
  return limit;
}

}  // namespace

int captionWidth(const QWidget* w) {
  if (!isCaptioned(w)) return 0;
  return w->fontMetrics().horizontalAdvance(captionOf(w)) + chrome(w);
}

int captionRoom(const QWidget* w) { return w->width(); }

void fitCaptions(QWidget* root, bool shorten) {
  const QList<QWidget*> controls = root->findChildren<QWidget*>();
  for (QWidget* w : controls) {
    const int need = captionWidth(w);
    if (need <= w->width()) continue;
    const int room = freeRight(w) - w->x();
    if (room > w->width()) w->resize(qMin(need, room), w->height());
    if (need <= w->width() || !shorten) continue;
    const QString whole = captionOf(w);
    const int textRoom = qMax(0, w->width() - chrome(w));
    setCaptionOf(w, w->fontMetrics().elidedText(whole, Qt::ElideRight, textRoom));
    if (w->toolTip().isEmpty())
      w->setToolTip(whole);
    else if (!w->toolTip().contains(whole))
      w->setToolTip(whole + QLatin1Char('\n') + w->toolTip());
  }
}

}  // namespace toolkit
