#pragma once
// One running player per user: the first start listens on a local socket in
// the user's runtime folder; a later start hands its request to it and ends.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace shell {

class OneInstance : public QObject {
  Q_OBJECT
 public:
  // `name` names the socket inside the runtime folder.
  explicit OneInstance(const QString& name, QObject* parent = nullptr);
  ~OneInstance() override;

  // Becomes the running instance and returns true, or hands `request` to the
  // instance already running and returns false. A socket left by an instance
  // that ended without removing it is replaced. When no socket can be made
  // the program runs on its own (true).
  bool claimOrForward(const QStringList& request);

  // The socket's path ($XDG_RUNTIME_DIR, else the toolkit's private
  // runtime folder).
  QString socketPath() const { return path_; }

 signals:
  // A request another start handed over, in the order it was sent.
  void requested(const QStringList& request);

 private:
  void accept();
  QString path_;
  QLocalServer* server_ = nullptr;
};

}  // namespace shell
