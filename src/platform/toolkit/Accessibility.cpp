#include "platform/toolkit/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>

#include "platform/toolkit/ImageButton.h"
#include "platform/toolkit/Panel.h"

namespace toolkit {

namespace {

// The range and value a control reports, kept as a child of the control.
struct ValueSource : QObject {
  explicit ValueSource(QWidget* w) : QObject(w) {}
  int minimum = 0, maximum = 0, step = 1, value = 0;
  std::function<void(int)> onSet;
};

ValueSource* valueSourceOf(const QWidget* w) {
  if (!w) return nullptr;
  for (QObject* c : w->children())
    if (auto* v = dynamic_cast<ValueSource*>(c)) return v;
  return nullptr;
}

bool actsAsButton(const QWidget* w) {
  if (qobject_cast<const TImageButton*>(w)) return true;
  auto* p = qobject_cast<const TPanel*>(w);
  return p && p->actsAsButton();
}

// Image buttons and panels. A button is named by its hint (or caption) and
// shows its pressed look as the pressed state (a toggle as its checked one); a
// panel is read by the text it shows now, with its hint as the description;
// either may carry a value.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {
    if (actsAsButton(w)) addControllingSignal(QStringLiteral("Click()"));
  }

  QAccessible::Role role() const override {
    if (valueSourceOf(widget()))
      return qobject_cast<TImageButton*>(widget()) ? QAccessible::Slider : QAccessible::ProgressBar;
    return actsAsButton(widget()) ? QAccessible::Button : QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      if (auto* l = qobject_cast<QLabel*>(widget())) return l->text().trimmed();
    if (t == QAccessible::Value)
      if (const ValueSource* v = valueSourceOf(widget())) return QString::number(v->value);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (auto* b = qobject_cast<TImageButton*>(widget()); b && !valueSourceOf(b)) {
      // A toggle is checked, as a desktop's toggle buttons are; pressed would
      // mean held down.
      if (b->isToggle()) {
        s.checkable = true;
        s.checked = b->showsDown();
      } else {
        s.pressed = b->showsDown();
      }
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (actsAsButton(widget()) && !valueSourceOf(widget())) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (name != pressAction()) return QAccessibleWidget::doAction(name);
    if (auto* b = qobject_cast<TImageButton*>(widget()))
      emit b->Click();
    else if (auto* p = qobject_cast<TPanel*>(widget()); p && p->actsAsButton())
      emit p->Click();
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface && valueSourceOf(widget()))
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return valueSourceOf(widget())->value; }
  QVariant maximumValue() const override { return valueSourceOf(widget())->maximum; }
  QVariant minimumValue() const override { return valueSourceOf(widget())->minimum; }
  QVariant minimumStepSize() const override { return valueSourceOf(widget())->step; }
  void setCurrentValue(const QVariant& value) override {
    ValueSource* v = valueSourceOf(widget());
    if (v->onSet) v->onSet(qBound(v->minimum, value.toInt(), v->maximum));
  }
};

// The application, whose children are its windows and, while they are open,
// its popup menus. A popup is a window of its own, which the toolkit leaves
// off the tree although the menu names the application as its parent.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + openPopups().size(); }

  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleApplication::childCount();
    if (index < own) return QAccessibleApplication::child(index);
    const QList<QMenu*> popups = openPopups();
    return index >= own && index - own < popups.size()
               ? QAccessible::queryAccessibleInterface(popups.at(index - own))
               : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child) {
      const int k = openPopups().indexOf(qobject_cast<QMenu*>(child->object()));
      if (k >= 0) return QAccessibleApplication::childCount() + k;
    }
    return QAccessibleApplication::indexOfChild(child);
  }

 private:
  // Shown popup menus that hang from the application itself (a menu of the
  // menu bar or a submenu hangs from its item instead).
  static QList<QMenu*> openPopups() {
    QList<QMenu*> popups;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* m = qobject_cast<QMenu*>(w);
      if (!m || !m->isVisible()) continue;
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
      QAccessibleInterface* parent = menu ? menu->parent() : nullptr;
      if (parent && parent->object() == qApp) popups.append(m);
    }
    return popups;
  }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (object && object == qApp) return new ApplicationAccessible;
  if (!object || !object->isWidgetType()) return nullptr;
  QWidget* w = static_cast<QWidget*>(object);
  if (className == QLatin1String("toolkit::TImageButton") || className == QLatin1String("toolkit::TPanel"))
    return new ControlAccessible(w);
  return nullptr;
}

}  // namespace

void installAccessibility() {
  QAccessible::installFactory(factory);
  // An interface the toolkit made for the application before now would not
  // list the popups.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(qApp);
      made && !dynamic_cast<ApplicationAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleRange(QWidget* w, int minimum, int maximum, int step, std::function<void(int)> onSet) {
  ValueSource* v = valueSourceOf(w);
  if (!v) v = new ValueSource(w);
  v->minimum = minimum;
  v->maximum = maximum;
  v->step = step;
  v->onSet = std::move(onSet);
}

void setAccessibleValue(QWidget* w, int value) {
  ValueSource* v = valueSourceOf(w);
  if (!v || v->value == value) return;
  v->value = value;
  QAccessibleValueChangeEvent e(w, value);
  QAccessible::updateAccessibility(&e);
}

int accessibleValue(const QWidget* w) {
  const ValueSource* v = valueSourceOf(w);
  return v ? v->value : 0;
}

}  // namespace toolkit
