#pragma once
// The system's requests to end the program (SIGTERM, SIGINT) delivered on the
// event loop, so that the program can close as the user's Exit does.

#include <QObject>

class QSocketNotifier;

namespace shell {

class QuitSignals : public QObject {
  Q_OBJECT
 public:
  // Catches the signals while this object lives; one instance at a time.
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

 signals:
  // Raised from the event loop, once per signal caught. A second signal of
  // the same kind ends the process the usual way, should closing hang.
  void received(int signalNumber);

 private:
  void drain();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace shell
