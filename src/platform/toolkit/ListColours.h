#pragma once
// Lists, boxes and panels drawn in a fixed background colour with black text,
// as the design gives them, whatever colours the desktop's theme has (a dark
// theme would otherwise put white text on the light list colour).

#include <QColor>

class QWidget;

namespace toolkit {

// Paints the widget, and the viewport it shows its rows in if it has one, in
// `background` with black text; a drop-down's list comes up the same way.
void paintInListColours(QWidget* w, const QColor& background);

}  // namespace toolkit
