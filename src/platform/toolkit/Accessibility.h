#pragma once
// What accessibility clients (screen readers) see of the toolkit's own
// controls: image buttons and panels used as buttons are buttons (an image
// button that stays pressed is a checkable one); panels and labels are read
// by the text they show, with their hint as the description; a control given
// a range reports its value; open popup menus are children of the
// application, so a client finds them on the tree while they are open.

#include <QtGlobal>
#include <functional>

class QWidget;

namespace toolkit {

// Installs the accessibility factory; called once by the application object.
void installAccessibility();

// Makes `w` report a value between `minimum` and `maximum`; `onSet` (if any)
// runs when a client asks for a new value.
void setAccessibleRange(QWidget* w, int minimum, int maximum, int step, std::function<void(int)> onSet = {});
// The value `w` reports now; clients are told when it changes.
void setAccessibleValue(QWidget* w, int value);
int accessibleValue(const QWidget* w);

}  // namespace toolkit
