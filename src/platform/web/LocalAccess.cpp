/*
 * Decides which local file a page's request may open, and converts between local paths and
 * addresses on an origin. requestLocalPath decodes a request's path; localAccessFile checks a
 * decoded path and returns the real path to open, empty when refused. Links are resolved anew at
 * each check, except for program files, whose real paths resolveProgramFiles stored beforehand.
 * originPath and requestLocalPath mirror each other through the name's bytes, so a change to one
 * needs its match in the other.
 */
#include "platform/web/LocalAccess.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QRandomGenerator>
#include <QUrl>
#include <cstdlib>

#include "platform/shell/FileNames.h"

namespace web {

namespace {

// The path with every link resolved, as bytes; empty if it does not exist.
QByteArray realPath(const QString& path) {
  const QByteArray bytes = shell::encodeName(path);
  // A NUL would end the C string early, so realpath would resolve a shorter path than the one
  // asked for.
  if (bytes.isEmpty() || bytes.contains('\0')) return QByteArray();
  char* real = ::realpath(bytes.constData(), nullptr);
  if (!real) return QByteArray();
  const QByteArray out(real);
  std::free(real);
  return out;
}

bool isRegularFile(const QByteArray& path) {
  struct stat st;
  return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QByteArray parentOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // A file directly under the root has its slash at 0 and gives "/", not an empty name.
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

ProgramFiles resolveProgramFiles(const QString& folder, const QStringList& entries) {
  ProgramFiles program;
  const auto add = [&](const QString& path) {
    const QByteArray real = realPath(path);
    // The key is the cleaned path with its links unresolved, the form localAccessFile looks up; a
    // repeated entry overwrites its equal.
    if (!real.isEmpty() && isRegularFile(real)) program.real.insert(QDir::cleanPath(path), real);
  };
  for (const QString& entry : entries) {
    const QString path = folder + QLatin1Char('/') + entry;
    DIR* dir = ::opendir(shell::encodeName(path).constData());
    // opendir fails for a plain file as well as for a missing entry; add tells them apart.
    if (!dir) {
      add(path);
      continue;
    }
    while (const dirent* e = ::readdir(dir))
      if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
        add(path + QLatin1Char('/') + shell::decodeName(e->d_name));
    ::closedir(dir);
  }
  return program;
}

QByteArray localAccessFile(const LocalAccess& access, const QString& path, const ProgramFiles& program) {
  if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0))) return QByteArray();
  // A run of separators names one, but no step may climb or stand still.
  for (const QString& step : path.split(QLatin1Char('/')))
    if (step == QLatin1String(".") || step == QLatin1String("..")) return QByteArray();
  const QString named = QDir::cleanPath(path);
  if (const auto it = program.real.constFind(named); it != program.real.constEnd()) {
    // For "/a.swf" the last slash is at 0, and qMax keeps one character, so the folder is "/".
    const QString folder = named.left(qMax(named.lastIndexOf(QLatin1Char('/')), 1));
    for (const QString& f : access.folders)
      if (QDir::cleanPath(f) == folder) return *it;
    for (const QString& f : access.files)
      if (QDir::cleanPath(f) == named) return *it;
  }
  const QByteArray real = realPath(path);
  if (real.isEmpty() || !isRegularFile(real)) return QByteArray();
  for (const QString& file : access.files)
    if (realPath(file) == real) return real;
  const QByteArray parent = parentOf(real);
  // Only the immediate parent matches: with "/a" allowed, "/a/b/x" has the parent "/a/b" and is
  // refused. A folder that is missing resolves to empty and matches nothing.
  for (const QString& folder : access.folders)
    if (realPath(folder) == parent) return real;
  return QByteArray();
}

bool localAccessAllows(const LocalAccess& access, const QString& path) {
  return !localAccessFile(access, path).isEmpty();
}

QString originPath(const QString& localPath) {
  QByteArray bytes = shell::encodeName(QDir::fromNativeSeparators(localPath));
  if (!bytes.startsWith('/')) bytes.prepend('/');  // "C:/x" is "/C:/x", as in a file URL
  return QString::fromLatin1(bytes.toPercentEncoding("/"));
}

QString requestLocalPath(QByteArrayView encodedPath) {
  QByteArray bytes;
  bytes.reserve(encodedPath.size());
  for (qsizetype i = 0; i < encodedPath.size(); ++i) {
    const char c = encodedPath[i];
    const int hi = c == '%' && i + 2 < encodedPath.size() ? hexValue(encodedPath[i + 1]) : -1;
    const int lo = hi >= 0 ? hexValue(encodedPath[i + 2]) : -1;
    if (lo >= 0) {
      bytes += char(hi * 16 + lo);
      // Skipping both digits keeps decoding to one pass: "%2541" becomes "%41", not "A".
      i += 2;
    } else {
      bytes += c;
    }
  }
  return shell::decodeName(bytes);
}

bool isWebAddress(const QString& address) {
  const QUrl url(address);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl originFileUrl(const QUrl& origin, const QString& path) {
  QUrl url = origin;
  // The path is already encoded; the default mode would take its "%" literally and turn "%20" into
  // "%2520".
  url.setPath(originPath(path), QUrl::StrictMode);
  return url;
}

QString originLocalPath(const QUrl& origin, const QUrl& url) {
  if (url.scheme() != origin.scheme() || url.host() != origin.host() || url.port() != origin.port())
    return QString();
  return requestLocalPath(url.path(QUrl::FullyEncoded).toLatin1());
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
  // Padding each word to 16 digits keeps tokens distinct: unpadded, 1 and 0x23 would read "123",
  // as would 0x12 and 3.
  url.setHost(QStringLiteral("%1%2.localhost")
                  .arg(words[0], 16, 16, QLatin1Char('0'))
                  .arg(words[1], 16, 16, QLatin1Char('0')));
  url.setPort(port);
  url.setPath(QStringLiteral("/"));
  return url;
}

}  // namespace web
