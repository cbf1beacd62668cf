#pragma once
// Where a page may send requests. The program's own pages are served from
// loopback origins, http://<token>.localhost:<port>/, and hold local
// content: a local movie or page reads its folder and reaches no network
// address, neither loading nor sending (Flash's local-with-file-system
// rule). Such a page reaches its own origin, the origins the program named
// for it (a movie opened from a web address reaches that address's origin),
// and data: and blob: addresses; nothing else. Pages of other origins (a web
// page in the browser) are not held.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace engine {

// "scheme://host:port" of an address, the port filled in for http(s).
inline QString originKey(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  const int port = url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
  return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

inline bool isProgramOrigin(const QUrl& url) {
  return url.scheme() == QLatin1String("http") && url.host().endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive);
}

// Whether a request from a page of origin `from` (the request's initiator,
// or its main frame's address) to `to` may go out; `reach` lists, by
// originKey, the further origins each program origin may reach.
inline bool requestAllowed(const QHash<QString, QStringList>& reach, const QUrl& from, const QUrl& to) {
  if (!isProgramOrigin(from)) return true;
  const QString scheme = to.scheme().toLower();
  if (scheme == QLatin1String("data") || scheme == QLatin1String("blob")) return true;
  const QString key = originKey(to);
  return key == originKey(from) || reach.value(originKey(from)).contains(key);
}

}  // namespace engine
