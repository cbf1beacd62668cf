#pragma once
// The web engine in a process of its own, started with the first remote
// view and ended when the engine is given back, so that everything the
// engine holds goes with it. Its pages are drawn in windows embedded in the
// program's views (RemoteView.h); the two speak EngineProtocol.h over a
// local socket that only the process started here may use.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class QLocalServer;
class QLocalSocket;
class QProcess;

namespace web {

class RemoteView;

class EngineProcess : public QObject {
 public:
  static EngineProcess& instance();
  // Whether pages can be shown this way here: a window system that embeds
  // other processes' windows, and the engine's program beside this one.
  static bool available();

  // A number for a new view, starting the process if it is not running.
  int add(RemoteView* view);
  void remove(int view);
  // Sent at once, or as soon as the process has connected.
  void send(const QVariantList& message);
  // Ends the process; the next view starts a new one.
  void stop();

 private:
  EngineProcess();
  void start();
  void connected();
  void readable();
  void dispatch(const QVariantList& message);
  // The process ended or broke the protocol: its views go, and their owners
  // make new ones when they need them.
  void lost(const QString& why);
  void clear();
  // The program ends: the process is given a moment to end by itself, then
  // killed, so that it never outlives the program.
  void programEnds();

  QLocalServer* server_ = nullptr;
  QPointer<QLocalSocket> socket_;
  QProcess* process_ = nullptr;
  QByteArray token_;
  bool greeted_ = false;
  bool dispatching_ = false;
  QList<QVariantList> queued_;
  QHash<int, QPointer<RemoteView>> views_;
  int lastView_ = 0;
};

}  // namespace web
