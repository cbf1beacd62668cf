#pragma once
// The system's requests to end the program (SIGTERM, SIGINT) delivered on the
// event loop, so that the program can close as the user's Exit does.

#include <QObject>
#include <thread>

class QSocketNotifier;

namespace shell {

class QuitSignals : public QObject {
  Q_OBJECT
 public:
  // Catches the signals while this object lives; one instance at a time.
  explicit QuitSignals(QObject* parent = nullptr, int closeGraceMs = 10000);
  ~QuitSignals() override;

 signals:
  // Raised from the event loop, once per signal caught. A second signal of
  // the same kind ends the process the usual way, should closing hang; and
  // a program that has not ended closeGraceMs after the first (while this
  // object lives) is ended then, even if its event loop is held and never
  // raises this.
  void received(int signalNumber);

 private:
  void drain();
  QSocketNotifier* notifier_ = nullptr;
  std::thread watcher_;
};

}  // namespace shell
