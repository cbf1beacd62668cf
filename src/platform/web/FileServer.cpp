#include "platform/web/FileServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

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
    : programFiles_(resolveProgramFiles(
          QCoreApplication::applicationDirPath(),
          {QStringLiteral("FLVPlayer.swf"), QStringLiteral("Games"), QStringLiteral("ruffle")})) {
  // At most a quarter of the descriptors the process may open.
  struct rlimit files;
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
    limits_.connections = int(qBound<rlim_t>(8, files.rlim_cur / 4, rlim_t(limits_.connections)));
  spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 128) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::fprintf(stderr, "web engine: cannot serve pages on loopback: %s\n", std::strerror(errno));
    return;
  }
  port_ = ntohs(address.sin_port);
  accepting_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(accepting_, &QSocketNotifier::activated, this, &FileServer::acceptAll);
}

void FileServer::setLimits(const Limits& limits) { limits_ = limits; }

void FileServer::acceptAll() {
  // A bounded batch, so that a flood does not hold the event loop.
  for (int n = 0; n < 64; ++n) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      take(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if ((errno == EMFILE || errno == ENFILE) && spare_ >= 0) {
      // No descriptor left: the spare one takes the connection off the
      // queue and closes it, so the notifier does not fire for it forever.
      ::close(spare_);
      const int dropped = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (dropped >= 0) ::close(dropped);
      spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (dropped >= 0) continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      // Still failing: listen again a moment later rather than spin.
      accepting_->setEnabled(false);
      QTimer::singleShot(100, accepting_, [this] { accepting_->setEnabled(true); });
    }
    return;
  }
}

void FileServer::take(int fd) {
  if (int(sockets_.size()) >= limits_.connections) {
    // Full: the oldest connection that has not named an open origin makes
    // room; if every one has, the new one is refused.
    const auto it = std::find_if(sockets_.begin(), sockets_.end(), [](const auto& s) { return s.second.isEmpty(); });
    if (it == sockets_.end()) {
      ::close(fd);
      return;
    }
    drop(it->first);
  }
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(fd)) {
    ::close(fd);
    delete socket;
    return;
  }
  sockets_.append({socket, QString()});
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
  connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readHead(socket); });
  QTimer::singleShot(limits_.headMs, socket, [this, socket] {
    if (!socket->property("answered").toBool()) drop(socket);
  });
}

void FileServer::forget(QTcpSocket* socket) {
  sockets_.removeIf([socket](const auto& s) { return s.first == socket; });
}

void FileServer::drop(QTcpSocket* socket) {
  forget(socket);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void FileServer::readHead(QTcpSocket* socket) {
  if (socket->property("answered").toBool()) return;
  const auto held = std::find_if(sockets_.begin(), sockets_.end(), [socket](const auto& s) { return s.first == socket; });
  if (held == sockets_.end()) return;
  const QByteArray data = socket->peek(kHeadLimit);
  if (held->second.isEmpty()) {
    // The request line, then the Host line the engine always sends first:
    // a connection is kept past them only for an open origin.
    const int first = data.indexOf("\r\n");
    const int second = first < 0 ? -1 : data.indexOf("\r\n", first + 2);
    if (second < 0) {
      if (data.size() >= kHeadLimit) drop(socket);
      return;
    }
    const QByteArray line = data.mid(first + 2, second - first - 2);
    const int colon = line.indexOf(':');
    const QString host = QString::fromLatin1(line.mid(colon + 1).trimmed()).toLower();
    if (colon <= 0 || line.left(colon).trimmed().toLower() != "host" || !origins_.contains(host)) {
      drop(socket);
      return;
    }
    const auto same = std::count_if(sockets_.cbegin(), sockets_.cend(), [&](const auto& s) { return s.second == host; });
    if (same >= limits_.perOrigin) {
      forget(socket);
      socket->disconnect(this);
      refuse(socket, 503, "Service Unavailable");
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QTimer::singleShot(limits_.headMs, socket, &QObject::deleteLater);
      return;
    }
    held->second = host;
  }
  const int end = data.indexOf("\r\n\r\n");
  if (end < 0) {
    if (data.size() >= kHeadLimit) drop(socket);
    return;
  }
  socket->setProperty("answered", true);
  answer(socket, socket->read(end + 4));
}

QUrl FileServer::openOrigin(const LocalAccess& access, const QString& page) {
  const QUrl origin = newOrigin(port_);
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
