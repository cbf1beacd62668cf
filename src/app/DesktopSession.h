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

class DesktopSession : public QObject {
  Q_OBJECT
 public:
  DesktopSession();
  ~DesktopSession() override;

  // Before the windows exist: hands `file` (or, when empty, a request to come
  // to the front) to a player already running and returns true; otherwise
  // this start becomes the running player and the result is false.
  bool handedToRunningPlayer(const QString& file);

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
