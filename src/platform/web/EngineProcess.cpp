#include "platform/web/EngineProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <utility>

#include "platform/web/EmbeddedWindow.h"
#include "platform/web/EngineProtocol.h"
#include "platform/web/RemoteView.h"

namespace web {

namespace {

QString programPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zarvel-web"); }

QByteArray randomHex(int bytes) {
  QByteArray raw(bytes, Qt::Uninitialized);
  QRandomGenerator::system()->generate(raw.begin(), raw.end());
  return raw.toHex();
}

constexpr int kStopGraceMs = 5000;
// At the program's end: the wait for a process to end by itself, then the
// wait for it to be killed.
constexpr int kExitGraceMs = 1500;
constexpr int kKillWaitMs = 1000;

}  // namespace

EngineProcess& EngineProcess::instance() {
  static EngineProcess* process = new EngineProcess;
  return *process;
}

EngineProcess::EngineProcess() {
  connect(qApp, &QCoreApplication::aboutToQuit, this, &EngineProcess::programEnds);
}

bool EngineProcess::available() {
  static const bool found = embedding::supported() && QFileInfo(programPath()).isExecutable();
  return found;
}

int EngineProcess::add(RemoteView* view) {
  if (!process_) start();
  views_.insert(++lastView_, view);
  return lastView_;
}

void EngineProcess::remove(int view) {
  if (!views_.remove(view)) return;
  send({protocol::Destroy, view});
}

void EngineProcess::send(const QVariantList& message) {
  if (socket_ && greeted_) protocol::write(socket_, message);
  else if (process_) queued_.append(message);
}

void EngineProcess::start() {
  // The socket's name is not secret (it can be listed), so the process must
  // also show the token it was given in its environment before it is heard.
  token_ = randomHex(16);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(QStringLiteral("zarvel-web-") + QString::fromLatin1(randomHex(8)));
  connect(server_, &QLocalServer::newConnection, this, &EngineProcess::connected);

  // Started from the user-interface thread, which lives as long as the
  // program: the process asks to be killed when the thread that started it
  // ends (PR_SET_PDEATHSIG), which is when the program ends, however it ends.
  process_ = new QProcess(this);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ZARVEL_WEB_TOKEN"), QString::fromLatin1(token_));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process_->setProcessEnvironment(env);
  process_->setProcessChannelMode(QProcess::ForwardedChannels);
  QProcess* started = process_;
  connect(process_, &QProcess::finished, this, [this, started] {
    if (started == process_) lost(QStringLiteral("its process ended"));
    started->deleteLater();
  });
  connect(process_, &QProcess::errorOccurred, this, [this, started](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    if (started == process_) lost(QStringLiteral("cannot start its process: ") + started->errorString());
    started->deleteLater();
  });
  process_->start(programPath(), {QStringLiteral("--server"), server_->fullServerName()});
}

void EngineProcess::connected() {
  QLocalSocket* socket = server_->nextPendingConnection();
  if (!socket) return;
  if (socket_) {  // one process, one connection
    socket->abort();
    socket->deleteLater();
    return;
  }
  socket_ = socket;
  connect(socket, &QLocalSocket::readyRead, this, &EngineProcess::readable);
  connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
    if (socket == socket_) lost(QStringLiteral("its process ended"));
  });
  readable();
}

void EngineProcess::readable() {
  // A handler may open a modal window; what arrives meanwhile waits for it.
  if (dispatching_) return;
  dispatching_ = true;
  QVariantList message;
  while (socket_ && protocol::read(socket_, message)) {
    if (!greeted_) {
      if (message.value(0).toInt() != protocol::Hello || message.value(2).toByteArray() != token_) {
        lost(QStringLiteral("a stranger connected"));
        break;
      }
      greeted_ = true;
      server_->close();
      for (const QVariantList& m : std::exchange(queued_, {})) protocol::write(socket_, m);
      continue;
    }
    dispatch(message);
  }
  dispatching_ = false;
}

void EngineProcess::dispatch(const QVariantList& m) {
  const int op = m.value(0).toInt();
  const int id = m.value(1).toInt();
  QPointer<RemoteView> view = views_.value(id);
  if (op == protocol::Navigate) {
    bool allowed = false;
    if (view) allowed = !view->acceptNavigation || view->acceptNavigation(m.value(3).toUrl(), m.value(4).toBool());
    send({protocol::Answer, id, m.value(2), allowed});
    return;
  }
  if (!view) return;
  switch (op) {
    case protocol::Embedded: view->engineEmbedded(m.value(2).toULongLong()); break;
    case protocol::Hovered: view->engineHovered(m.value(2).toString()); break;
    case protocol::Loaded: view->engineLoaded(m.value(2).toBool(), m.value(3).toUrl()); break;
    case protocol::UrlChanged: view->engineUrlChanged(m.value(2).toUrl()); break;
    case protocol::Clicked: view->engineClicked(); break;
    case protocol::FullScreen: view->engineFullScreen(m.value(2).toBool()); break;
    default: break;
  }
}

void EngineProcess::lost(const QString& why) {
  std::fprintf(stderr, "web engine: %s\n", qPrintable(why));
  const auto views = views_;
  clear();
  for (const auto& view : views)
    if (view) view->deleteLater();
}

void EngineProcess::stop() {
  if (process_) clear();
}

void EngineProcess::clear() {
  views_.clear();
  queued_.clear();
  greeted_ = false;
  // The process ends once its connection closes; one that hangs is killed.
  if (QProcess* process = std::exchange(process_, nullptr))
    QTimer::singleShot(kStopGraceMs, process, [process] { process->kill(); });
  if (socket_) {
    socket_->disconnect(this);
    socket_->disconnectFromServer();
    socket_->deleteLater();
  }
  socket_ = nullptr;
  if (server_) server_->deleteLater();
  server_ = nullptr;
}

void EngineProcess::programEnds() {
  // No event loop is left to send what is pending: the connection closes at
  // once, which tells the process to end, and no new one is taken.
  if (socket_) socket_->abort();
  if (server_) server_->close();
  clear();
  QDeadlineTimer grace(kExitGraceMs);
  for (QProcess* process : findChildren<QProcess*>()) {
    if (process->state() == QProcess::NotRunning) continue;
    if (process->waitForFinished(int(grace.remainingTime()))) continue;
    std::fprintf(stderr, "web engine: its process did not end; killed\n");
    process->kill();
    process->waitForFinished(kKillWaitMs);
  }
}

}  // namespace web
