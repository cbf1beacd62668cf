#pragma once
// Keeps the screen awake while a video plays. The desktop's screen saver is
// asked through the session bus (org.freedesktop.ScreenSaver, which the
// desktops and the desktop portal answer); under X11 with no such service the
// X server's own screen saver, and with it the monitor's power saving, is
// suspended instead; on Windows the system is told the display is in use.
// Nothing here waits on the bus, and with neither a bus nor a service nothing
// happens and nothing is printed.

#include <QDBusConnection>
#include <QObject>
#include <memory>

namespace shell {

class ScreenSaverInhibitor : public QObject {
  Q_OBJECT
 public:
  // Asks on the session bus.
  explicit ScreenSaverInhibitor(QObject* parent = nullptr);
  explicit ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);
  // Gives back what it holds, also when the bus has not answered yet.
  ~ScreenSaverInhibitor() override;

  // On keeps the screen awake until off; asking again for the state already
  // asked for does nothing.
  void setInhibited(bool on);
  bool inhibited() const;

 private:
  struct State;
  // Shared with the bus's replies still to come, which may outlive this.
  std::shared_ptr<State> state_;
};

}  // namespace shell
