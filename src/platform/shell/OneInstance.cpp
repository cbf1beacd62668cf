#include "platform/shell/OneInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QVariant>

namespace shell {
namespace {

// A request travels as its fields, each ended by a NUL byte (a path may hold
// any other character), and ends when the sender closes the connection.
constexpr qint64 kMaxRequest = 64 * 1024;
constexpr int kConnectMs = 1000;

QByteArray encode(const QStringList& request) {
  QByteArray bytes;
  for (const QString& field : request) bytes += field.toUtf8() + '\0';
  return bytes;
}

QStringList decode(const QByteArray& bytes) {
  QStringList fields;
  qsizetype start = 0;
  for (qsizetype end; (end = bytes.indexOf('\0', start)) >= 0; start = end + 1)
    fields << QString::fromUtf8(bytes.mid(start, end - start));
  return fields;
}

// False when no instance listens. One that accepts the connection is running,
// even if it is too busy to read: its socket is never taken from it.
bool handOver(const QString& path, const QStringList& request) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(encode(request));
  socket.waitForBytesWritten(kConnectMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kConnectMs);
  return true;
}

}  // namespace

OneInstance::OneInstance(const QString& name, QObject* parent) : QObject(parent) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!folder.isEmpty()) path_ = folder + QLatin1Char('/') + name + QStringLiteral(".socket");
}

OneInstance::~OneInstance() {
  // Closing the server removes its socket file.
  if (server_) server_->close();
}

bool OneInstance::claimOrForward(const QStringList& request) {
  if (path_.isEmpty()) return true;
  // Two starts at the same moment: the lock makes one of them the server and
  // the other its first client.
  QLockFile lock(path_ + QStringLiteral(".lock"));
  lock.tryLock(3 * kConnectMs);
  if (handOver(path_, request)) return false;
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // Nobody answered: what is there is a socket of an instance that is gone.
  QLocalServer::removeServer(path_);
  if (!server->listen(path_)) {
    delete server;
    return true;
  }
  server_ = server;
  connect(server_, &QLocalServer::newConnection, this, &OneInstance::accept);
  return true;
}

void OneInstance::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    // The request is whole once its sender has closed the connection.
    auto finish = [this, socket] {
      const QByteArray bytes = socket->readAll();
      const bool tooLong = socket->property("tooLong").toBool();
      socket->deleteLater();
      if (!tooLong && bytes.endsWith('\0')) emit requested(decode(bytes));
    };
    if (socket->state() == QLocalSocket::UnconnectedState) {
      finish();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, socket, [socket] {
      if (socket->bytesAvailable() <= kMaxRequest) return;
      socket->setProperty("tooLong", true);
      socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, finish);
  }
}

}  // namespace shell
