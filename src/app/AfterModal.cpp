/*
 * Runs a task at once, or polls every 200 ms until no modal window is active.
 */
#include "app/AfterModal.h"

#include <QApplication>
#include <QTimer>

namespace app {

void whenNoModalWindow(QObject* context, std::function<void()> task) {
  if (!QApplication::activeModalWidget()) {
    task();
    return;
  }
  auto* wait = new QTimer(context);
  wait->setInterval(200);
  QObject::connect(wait, &QTimer::timeout, wait, [wait, task = std::move(task)] {
    if (QApplication::activeModalWidget()) return;
    wait->deleteLater();
    // Stopped before the task, which could otherwise be started again from an event loop of its
    // own.
    wait->stop();
    task();
  });
  wait->start();
}

}  // namespace app
