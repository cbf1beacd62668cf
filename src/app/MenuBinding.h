#pragma once
// Binds a menu item to its handler. The handlers turn their own check marks
// over, so a checkable item's automatic toggle is undone before the handler
// runs: it sees the mark as it was when the item was chosen.

#include <QAction>

namespace menus {

template <typename Obj, typename Fn>
void bindClick(QAction* item, Obj* receiver, Fn handler) {
  QObject::connect(item, &QAction::triggered, receiver, [item, receiver, handler] {
    if (item->isCheckable()) {
      const QSignalBlocker block(item);
      item->setChecked(!item->isChecked());
    }
    (receiver->*handler)();
  });
}

}  // namespace menus
