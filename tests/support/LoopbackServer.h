#pragma once
// Serves one body over HTTP on loopback, all at once, to every request, and
// notes the request lines it was sent ("GET /a.mp3 HTTP/1.1").

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

class LoopbackServer : public QObject {
 public:
  explicit LoopbackServer(const QByteArray& body, const QByteArray& type = "video/mp2t") : body_(body), type_(type) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      ++connections;
      QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        const QByteArray request = s->readAll();
        requests << QString::fromUtf8(request.left(request.indexOf("\r\n")));
        s->write("HTTP/1.0 200 OK\r\nContent-Type: " + type_ + "\r\nContent-Length: " +
                 QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
      });
    });
  }
  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }

  int connections = 0;
  QStringList requests;

 private:
  QTcpServer server_;
  QByteArray body_;
  QByteArray type_;
};

}  // namespace testsupport
