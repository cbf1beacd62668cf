#pragma once
// The loopback server behind the web engine's pages: one listening socket on
// 127.0.0.1 with a port the system picks, and one origin per page session,
// told apart by the random token in its host name. An origin serves its
// page text at "/", its fetched web address at "/?web" and the local files
// its access allows at their own paths (the program's own files from where
// their links lead); every other request is refused.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QUrl>

#include "platform/web/LocalAccess.h"

class QNetworkAccessManager;
class QTcpServer;
class QTcpSocket;

namespace web {

class FileServer : public QObject {
 public:
  static FileServer& instance();

  // A new origin serving access and page; closeOrigin ends it.
  QUrl openOrigin(const LocalAccess& access, const QString& page);
  void closeOrigin(const QUrl& origin);

 private:
  FileServer();
  struct Origin {
    LocalAccess access;
    QByteArray page;
  };
  void answer(QTcpSocket* socket, const QByteArray& head);

  QTcpServer* server_;
  QNetworkAccessManager* network_ = nullptr;
  QHash<QString, Origin> origins_;  // by "host:port"
  ProgramFiles programFiles_;       // served wherever their links lead
};

}  // namespace web
