#include "platform/web/FileServer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

namespace web {

namespace {

constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kHeadLimit = 16 * 1024;
constexpr qint64 kBacklog = 512 * 1024;  // bytes queued on a socket before reading on

QByteArray contentType(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("html") || ext == QLatin1String("htm")) return "text/html; charset=utf-8";
  if (ext == QLatin1String("js")) return "text/javascript";
  if (ext == QLatin1String("wasm")) return "application/wasm";
  if (ext == QLatin1String("swf")) return "application/x-shockwave-flash";
  if (ext == QLatin1String("css")) return "text/css";
  if (ext == QLatin1String("txt")) return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

QByteArray head(int status, const QByteArray& reason, const QByteArray& type, qint64 length) {
  QByteArray h = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
  if (!type.isEmpty()) h += "Content-Type: " + type + "\r\n";
  if (length >= 0) h += "Content-Length: " + QByteArray::number(length) + "\r\n";
  return h + "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
}

void refuse(QTcpSocket* socket, int status, const QByteArray& reason) {
  socket->write(head(status, reason, "text/plain", reason.size()) + reason);
  socket->disconnectFromHost();
}

// Copies a source to the socket as the socket drains, then closes it.
void pump(QTcpSocket* socket, QIODevice* source, bool finished) {
  while (socket->bytesToWrite() < kBacklog) {
    const QByteArray chunk = source->read(kChunk);
    if (chunk.isEmpty()) break;
    socket->write(chunk);
  }
  if (finished && source->bytesAvailable() == 0 && socket->state() == QAbstractSocket::ConnectedState)
    socket->disconnectFromHost();
}

// Opens a regular file without following it into a FIFO or a device (the
// check and the open are one step), or returns null.
QFile* openRegular(const QByteArray& path, QObject* parent) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  auto* file = new QFile(parent);
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    delete file;
    return nullptr;
  }
  return file;
}

}  // namespace

FileServer& FileServer::instance() {
  static FileServer* server = new FileServer;
  return *server;
}

// The program's own files are resolved once, when the server starts.
FileServer::FileServer()
    : server_(new QTcpServer(this)),
      programFiles_(resolveProgramFiles(
          QCoreApplication::applicationDirPath(),
          {QStringLiteral("FLVPlayer.swf"), QStringLiteral("Games"), QStringLiteral("ruffle")})) {
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (socket->property("answered").toBool()) return;
        const QByteArray data = socket->peek(kHeadLimit);
        const int end = data.indexOf("\r\n\r\n");
        if (end < 0) {
          if (data.size() >= kHeadLimit) socket->abort();
          return;
        }
        socket->setProperty("answered", true);
        answer(socket, socket->read(end + 4));
      });
    }
  });
}

QUrl FileServer::openOrigin(const LocalAccess& access, const QString& page) {
  const QUrl origin = newOrigin(server_->serverPort());
  origins_.insert(origin.authority(), Origin{access, page.toUtf8()});
  return origin;
}

void FileServer::closeOrigin(const QUrl& origin) { origins_.remove(origin.authority()); }

void FileServer::answer(QTcpSocket* socket, const QByteArray& request) {
  const QList<QByteArray> lines = request.split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  if (first.size() != 3 || !first[2].startsWith("HTTP/1.")) return refuse(socket, 400, "Bad Request");
  const bool get = first[0] == "GET";
  if (!get && first[0] != "HEAD") return refuse(socket, 405, "Method Not Allowed");
  QByteArray host;
  for (const QByteArray& line : lines.mid(1)) {
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "host") host = line.mid(colon + 1).trimmed();
  }
  const auto it = origins_.constFind(QString::fromLatin1(host).toLower());
  if (it == origins_.constEnd()) return refuse(socket, 404, "Not Found");
  const Origin& origin = *it;

  const QByteArray target = first[1];
  const int q = target.indexOf('?');
  const QByteArray rawPath = q < 0 ? target : target.left(q);
  const QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);

  if (rawPath == "/") {
    if (query == "web" && isWebAddress(origin.access.webAddress)) {
      if (!network_) network_ = new QNetworkAccessManager(this);
      QNetworkRequest req{QUrl(origin.access.webAddress)};
      req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
      QNetworkReply* reply = network_->get(req);
      reply->setParent(socket);
      reply->setReadBufferSize(kBacklog);
      auto sent = std::make_shared<bool>(false);
      auto start = [socket, reply, get, sent]() -> bool {
        if (*sent) return true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) return false;
        *sent = true;
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
          refuse(socket, 502, "Bad Gateway");
          return false;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        socket->write(head(200, "OK", reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                           length.isValid() ? length.toLongLong() : -1));
        if (!get) socket->disconnectFromHost();
        return get;
      };
      connect(reply, &QNetworkReply::readyRead, socket, [=] {
        if (start()) pump(socket, reply, false);
      });
      connect(socket, &QTcpSocket::bytesWritten, reply, [=] {
        if (*sent && get) pump(socket, reply, reply->isFinished());
      });
      connect(reply, &QNetworkReply::finished, socket, [=] {
        if (!*sent) {
          start();
          if (!*sent || reply->error() != QNetworkReply::NoError) return refuse(socket, 502, "Bad Gateway");
        }
        if (get && reply->error() == QNetworkReply::NoError) pump(socket, reply, true);
        else socket->disconnectFromHost();
      });
      return;
    }
    if (!query.isEmpty() || origin.page.isEmpty()) return refuse(socket, 404, "Not Found");
    socket->write(head(200, "OK", "text/html; charset=utf-8", origin.page.size()));
    if (get) socket->write(origin.page);
    socket->disconnectFromHost();
    return;
  }

  const QString path = requestLocalPath(rawPath);
  const QByteArray real = localAccessFile(origin.access, path, programFiles_);
  if (real.isEmpty()) return refuse(socket, 404, "Not Found");
  QFile* file = openRegular(real, socket);
  if (!file) return refuse(socket, 404, "Not Found");
  socket->write(head(200, "OK", contentType(path), file->size()));
  if (!get) {
    socket->disconnectFromHost();
    return;
  }
  connect(socket, &QTcpSocket::bytesWritten, file, [socket, file] { pump(socket, file, true); });
  pump(socket, file, true);
}

}  // namespace web
