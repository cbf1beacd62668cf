#include "platform/shell/QuitSignals.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace shell {

#ifndef Q_OS_WIN
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
int pipeEnds[2] = {-1, -1};
int watchEnds[2] = {-1, -1};
struct sigaction previous[2];

// Runs in signal context: only the writes to the pipes, which are async-
// signal-safe; the handler resets itself (SA_RESETHAND).
void onSignal(int number) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] ssize_t n = write(pipeEnds[1], &byte, 1);
  n = write(watchEnds[1], &byte, 1);
  errno = saved;
}

// Never destroyed: the process may end (exit() from any thread) while the
// watch waits on them, and a condition variable's destructor waits for its
// waiters.
std::mutex& watchLock = *new std::mutex;
std::condition_variable& watchEnd = *new std::condition_variable;
bool watchStopped = false;

// Waits, off the event loop, for a signal: a program whose event loop is
// held and never gets to close is ended a while later, as the signal's own
// action would have ended it. The object's end stops the watch.
void watch(int fd, std::chrono::milliseconds grace) {
  unsigned char byte = 0;
  ssize_t n;
  while ((n = read(fd, &byte, 1)) < 0 && errno == EINTR) {
  }
  if (n != 1 || byte == 0) return;
  std::unique_lock<std::mutex> lock(watchLock);
  if (!watchEnd.wait_for(lock, grace, [] { return watchStopped; })) _exit(128 + byte);
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent, int closeGraceMs) : QObject(parent) {
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    pipeEnds[0] = pipeEnds[1] = -1;
    return;
  }
  watchStopped = false;
  if (pipe2(watchEnds, O_CLOEXEC) == 0) watcher_ = std::thread(watch, watchEnds[0], std::chrono::milliseconds(closeGraceMs));
  else watchEnds[0] = watchEnds[1] = -1;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::drain);
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &previous[i], nullptr);
  delete notifier_;
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
  if (watcher_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(watchLock);
      watchStopped = true;
    }
    watchEnd.notify_all();
    const unsigned char stop = 0;  // for a watch still waiting for a signal
    [[maybe_unused]] const ssize_t n = write(watchEnds[1], &stop, 1);
    watcher_.join();
    close(watchEnds[0]);
    close(watchEnds[1]);
    watchEnds[0] = watchEnds[1] = -1;
  }
}

void QuitSignals::drain() {
  unsigned char byte;
  while (read(pipeEnds[0], &byte, 1) == 1) emit received(byte);
}

#else
QuitSignals::QuitSignals(QObject* parent, int) : QObject(parent) {}
QuitSignals::~QuitSignals() = default;
void QuitSignals::drain() {}
#endif

}  // namespace shell
