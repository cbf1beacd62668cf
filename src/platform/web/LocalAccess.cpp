#include "platform/web/LocalAccess.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace web {

namespace {

QString canonicalFolder(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

}  // namespace

bool localAccessAllows(const LocalAccess& access, const QString& path) {
  if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0))) return false;
  // A run of separators names one, but no step may climb or stand still.
  for (const QString& step : path.split(QLatin1Char('/')))
    if (step == QLatin1String(".") || step == QLatin1String("..")) return false;
  const QFileInfo info(path);
  const QString real = info.canonicalFilePath();
  // canonicalFilePath resolves links; isFile is true only for regular files.
  if (real.isEmpty() || !QFileInfo(real).isFile()) return false;
  for (const QString& file : access.files)
    if (QFileInfo(file).canonicalFilePath() == real) return true;
  const QString parent = QFileInfo(real).absolutePath();
  for (const QString& folder : access.folders)
    if (canonicalFolder(folder) == parent) return true;
  return false;
}

bool isWebAddress(const QString& address) {
  const QUrl url(address);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl originFileUrl(const QUrl& origin, const QString& path) {
  QUrl url = origin;
  url.setPath(path, QUrl::DecodedMode);
  return url;
}

QString originLocalPath(const QUrl& origin, const QUrl& url) {
  if (url.scheme() != origin.scheme() || url.host() != origin.host() || url.port() != origin.port())
    return QString();
  return url.path(QUrl::FullyDecoded);
}

QUrl originWebUrl(const QUrl& origin) {
  QUrl url = origin;
  url.setPath(QStringLiteral("/"));
  url.setQuery(QStringLiteral("web"));
  return url;
}

QUrl newOrigin(quint16 port) {
  quint64 words[2];
  QRandomGenerator::system()->fillRange(words);
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(QStringLiteral("%1%2.localhost")
                  .arg(words[0], 16, 16, QLatin1Char('0'))
                  .arg(words[1], 16, 16, QLatin1Char('0')));
  url.setPort(port);
  url.setPath(QStringLiteral("/"));
  return url;
}

}  // namespace web
