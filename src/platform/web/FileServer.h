#pragma once
// The loopback server behind the web engine's pages: one listening socket on
// 127.0.0.1 with a port the system picks, and one origin per page session,
// told apart by the random token in its host name. An origin serves its
// page text at "/", its fetched web address at "/?web" and the local files
// its access allows at their own paths (the program's own files from where
// their links lead); every other request is refused.
//
// Any local user can connect to a loopback port, so the server guards the
// program's own descriptors: it holds a bounded number of connections (the
// oldest that has not yet named its origin makes room for a new one), a few
// per origin, drops a connection whose first header is not the Host of an
// open origin, and gives a request head a few seconds to arrive. A spare
// descriptor lets it take and drop connections even when the process has
// run out of them, so a flood never leaves them waiting to be taken.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUrl>
#include <QVector>
#include <utility>

#include "platform/web/LocalAccess.h"

class QNetworkAccessManager;
class QSocketNotifier;
class QTcpSocket;

namespace web {

class FileServer : public QObject {
 public:
  static FileServer& instance();

  // A new origin serving access and page; closeOrigin ends it.
  QUrl openOrigin(const LocalAccess& access, const QString& page);
  void closeOrigin(const QUrl& origin);

  struct Limits {
    int connections = 64;   // held at once, below the descriptor limit
    int perOrigin = 8;      // the engine opens six at most per host
    int headMs = 3000;      // for a request head to arrive whole
  };
  // The limits in force; tests lower them.
  void setLimits(const Limits& limits);
  quint16 port() const { return port_; }
  int connectionCount() const { return int(sockets_.size()); }

 private:
  FileServer();
  void acceptAll();
  void take(int fd);
  void readHead(QTcpSocket* socket);
  void forget(QTcpSocket* socket);
  void drop(QTcpSocket* socket);
  struct Origin {
    LocalAccess access;
    QByteArray page;
  };
  void answer(QTcpSocket* socket, const QByteArray& head);

  int listener_ = -1;
  int spare_ = -1;  // given up to take a connection when no descriptor is left
  quint16 port_ = 0;
  QSocketNotifier* accepting_ = nullptr;
  Limits limits_;
  // Each connection held, oldest first, and the origin it named (empty until it has).
  QVector<std::pair<QTcpSocket*, QString>> sockets_;
  QNetworkAccessManager* network_ = nullptr;
  QHash<QString, Origin> origins_;  // by "host:port"
  ProgramFiles programFiles_;       // served wherever their links lead
};

}  // namespace web
