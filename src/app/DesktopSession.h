#pragma once
// The player among the desktop's programs: one player per user (a later
// start hands its file to the running one), the media controls on the
// session bus, and a clean close when the system or the session ends it.

#include <QObject>
#include <QStringList>

class TMainForm;

namespace shell {
class OneInstance;
}  // namespace shell

namespace app {

// What a launcher gives a start so that the window it opens may take the
// focus and end the launcher's busy cursor: an X11 startup-notification ID
// and a Wayland activation token.
struct LaunchTokens {
  QString startupId;        // DESKTOP_STARTUP_ID
  QString activationToken;  // XDG_ACTIVATION_TOKEN
};

// Read before the application object exists, which takes them for itself.
LaunchTokens launchTokensFromEnvironment();

class DesktopSession : public QObject {
  Q_OBJECT
 public:
  DesktopSession();
  ~DesktopSession() override;

  // Before the windows exist: hands `files` (or, when none, a request to come
  // to the front) to a player already running, with the launcher's tokens,
  // and returns true; otherwise this start becomes the running player and
  // the result is false.
  bool handedToRunningPlayer(const QStringList& files, const LaunchTokens& tokens = {});
  bool handedToRunningPlayer(const QString& file) {
    return handedToRunningPlayer(file.isEmpty() ? QStringList() : QStringList{file});
  }

  // Once the windows exist: what later starts, the media controls and the
  // system ask for reaches the main window.
  void attach(TMainForm* form);

 private:
  void handle(const QStringList& request);
  shell::OneInstance* instance_;
  TMainForm* form_ = nullptr;
  QList<QStringList> waiting_;  // requests that came before the windows
};

}  // namespace app
