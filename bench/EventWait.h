#pragma once
// Shared by the whole-program benchmarks: running the event loop until a
// condition holds.

#include <QCoreApplication>
#include <QElapsedTimer>

namespace bench {

// Whether done() came true within ms milliseconds of events.
template <class F>
bool waitFor(F done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

}  // namespace bench
