#include "platform/toolkit/ImageButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/toolkit/Panel.h"

namespace toolkit {

QPixmap loadPicture(const QString& name, QSize size) {
  QSvgRenderer svg(QStringLiteral(":/images/%1.svg").arg(name));
  QPixmap pix(size);
  pix.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter p(&pix);
    svg.render(&p);
  }
  return pix;
}

TButtonLook loadLook(const QString& name, bool down, QSize size) { return {loadPicture(name, size), down}; }

TImageButton::TImageButton(QWidget* parent, const QString& hint) : QLabel(parent) {
  setHint(hint);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImageButton::setHint(const QString& hint) {
  setToolTip(hint);
  setAccessibleName(hint);
}

void TImageButton::assign(const TButtonLook& look) {
  shown_ = look.pixmap;
  const bool changed = down_ != look.down;
  down_ = look.down;
  setPixmap(shown_);
  if (changed && QAccessible::isActive()) {
    QAccessible::State s;
    s.pressed = true;
    QAccessibleStateChangeEvent ev(this, s);
    QAccessible::updateAccessibility(&ev);
  }
}

void TImageButton::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TImageButton::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseMove(e->modifiers(), p.x(), p.y());
}

void TImageButton::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseUp(e->button(), e->modifiers(), p.x(), p.y());
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(p);
  pressed_ = false;
  if (click) emit Click();
}

namespace {

// Image buttons and panels used as buttons: a button role, the name from the
// caption or hint, and the pressed look as the pressed state.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {
    addControllingSignal(QStringLiteral("Click()"));
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (auto* l = qobject_cast<QLabel*>(widget()); l && !l->text().trimmed().isEmpty() &&
                                                       widget()->accessibleName().isEmpty())
        return l->text().trimmed();
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (auto* b = qobject_cast<TImageButton*>(widget())) s.pressed = b->showsDown();
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction()) return;
    if (auto* b = qobject_cast<TImageButton*>(widget())) emit b->Click();
    else if (auto* p = qobject_cast<TPanel*>(widget())) emit p->Click();
  }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  QWidget* w = static_cast<QWidget*>(object);
  if (className == QLatin1String("toolkit::TImageButton")) return new ButtonAccessible(w);
  if (className == QLatin1String("toolkit::TPanel") && static_cast<TPanel*>(w)->actsAsButton())
    return new ButtonAccessible(w);
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(factory); }

}  // namespace toolkit
