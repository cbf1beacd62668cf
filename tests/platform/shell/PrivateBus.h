#pragma once
// One private bus for a test program, made its session bus before anything
// connects to it (so that nothing reaches the user's own), and ended with the
// program. Its address is empty when dbus-daemon could not be started.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testbus {

struct PrivateBus {
  PrivateBus() {
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                                 "--address=unix:path=" + folder.path() + "/bus"});
    if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000)) return;
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
  }
  ~PrivateBus() {
    daemon.kill();
    daemon.waitForFinished(2000);
  }
  QTemporaryDir folder;
  QProcess daemon;
  QString address;
};

inline PrivateBus& privateBus() {
  static PrivateBus bus;
  return bus;
}

}  // namespace testbus
