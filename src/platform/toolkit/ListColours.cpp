/*
 * Overrides palette roles on a widget and on the inner widgets that draw its rows: a scroll area's
 * viewport, a combo box's view and that view's viewport. A TPanel is also given the colours
 * through its own setters.
 */
#include "platform/toolkit/ListColours.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include "platform/toolkit/Panel.h"

namespace toolkit {
namespace {

void paint(QWidget* w, const QColor& background) {
  QPalette p = w->palette();
  // The Disabled group is not touched, so a disabled control's text keeps its own colour.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole r : {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::AlternateBase})
      p.setColor(g, r, background);
    for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      p.setColor(g, r, Qt::black);
  }
  w->setPalette(p);
  // Without this a plain child widget would not fill its background.
  w->setAutoFillBackground(true);
}

}  // namespace

void paintInListColours(QWidget* w, const QColor& background) {
  paint(w, background);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) paint(area->viewport(), background);
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    paint(box->view(), background);
    paint(box->view()->viewport(), background);
  }
  if (auto* panel = qobject_cast<TPanel*>(w)) {
    panel->setColor(background);
    panel->setFontColor(Qt::black);
  }
}

}  // namespace toolkit
