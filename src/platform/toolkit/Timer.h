#pragma once
// A timer with the enabling rule the handlers rely on: enabling a timer that
// is already enabled does not restart it; disabling and enabling it restarts
// its interval.

#include <QTimer>

namespace toolkit {

class TTimer : public QTimer {
  Q_OBJECT
 public:
  TTimer(QObject* parent, int intervalMs, bool enabled) : QTimer(parent) {
    setInterval(intervalMs);
    setEnabled(enabled);
  }
  bool enabled() const { return isActive(); }
  void setEnabled(bool on) {
    if (!on) stop();
    else if (!isActive()) start();
  }
};

}  // namespace toolkit
