/*
 * Reads text playlists into lists of local file paths. The text is split into trimmed lines, each
 * format picks out its entries, and both formats resolve them against the list's folder in the
 * same way. Reading from disk adds the checks that need the file system: the size and kind of the
 * list itself, and whether each entry exists. An entry that can't be used is dropped, and the rest
 * of the list is kept.
 */
#include "platform/media/TextPlaylists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <map>

#include "platform/media/MediaSource.h"
#include "platform/shell/FileNames.h"

namespace media {
namespace {

constexpr qint64 kLargestList = 1024 * 1024;

// Empty for a network address.
QString resolve(QString entry, const QString& folder) {
  entry = entry.trimmed();
  // An empty entry would otherwise resolve to the list's folder itself.
  if (entry.isEmpty() || detail::isNetworkAddress(entry)) return {};
  if (entry.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
    const QUrl url(entry);
    // A file URL naming another host points to a different machine, so it is dropped like a
    // network address.
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return {};
    entry = url.toLocalFile();
    if (entry.isEmpty()) return {};
  } else {
    entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
  }
  // In /music/lists, "..\a\b.mp3" becomes /music/a/b.mp3; an entry that is already absolute
  // ignores the folder.
  return QDir::cleanPath(QDir(folder).absoluteFilePath(entry));
}

QStringList linesOf(const QByteArray& text) {
  QByteArray bytes = text;
  // A byte order mark left in place would hide the "#" or "File" that the first line starts with.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringList lines;
  // Trimming also removes the "\r" that Windows line ends leave behind.
  for (const QByteArray& line : bytes.split('\n')) lines << QString::fromUtf8(line).trimmed();
  return lines;
}

QString folderOf(const QString& listPath) { return QFileInfo(listPath).absolutePath(); }

}  // namespace

bool isTextPlaylist(const QString& path) {
  const QString ext = detail::extensionOf(path);
  return ext == QLatin1String(".m3u") || ext == QLatin1String(".m3u8") || ext == QLatin1String(".pls");
}

QStringList m3uEntries(const QByteArray& text, const QString& listPath) {
  const QString folder = folderOf(listPath);
  QStringList out;
  for (const QString& line : linesOf(text)) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QString entry = resolve(line, folder);
    if (!entry.isEmpty()) out << entry;
  }
  return out;
}

QStringList plsEntries(const QByteArray& text, const QString& listPath) {
  const QString folder = folderOf(listPath);
  std::map<int, QString> byNumber;
  for (const QString& line : linesOf(text)) {
    if (!line.startsWith(QLatin1String("file"), Qt::CaseInsensitive)) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    bool ok = false;
    // The line starts with "file", so eq is at least 4, or -1 without an "="; that case is
    // rejected below, whatever the number came out as.
    const int number = line.mid(4, eq - 4).trimmed().toInt(&ok);
    if (eq < 0 || !ok) continue;
    const QString entry = resolve(line.mid(eq + 1), folder);
    if (!entry.isEmpty()) byNumber.emplace(number, entry);  // the first of a number counts
  }
  QStringList out;
  // The map sorts by number, not by text, so File2 comes before File10 wherever they stand in the
  // list.
  for (const auto& [number, entry] : byNumber) out << entry;
  return out;
}

QStringList readLocalPlaylist(const QString& path) {
  // Only a regular file is read (a FIFO would block the user interface).
  const shell::PathInfo info = shell::pathInfo(path);
  if (!info.exists || info.isDir || !QFileInfo(path).isFile() || info.size > kLargestList) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The read has its own bound because the file can grow after its size was checked.
  const QByteArray text = file.read(kLargestList);
  const QStringList entries = detail::extensionOf(path) == QLatin1String(".pls") ? plsEntries(text, path)
                                                                                  : m3uEntries(text, path);
  // Entries are clean absolute paths, so the list's own path is put in the same form to compare
  // equal.
  const QString self = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList out;
  for (const QString& entry : entries) {
    if (entry == self || isTextPlaylist(entry)) continue;
    const shell::PathInfo e = shell::pathInfo(entry);
    if (e.exists && !e.isDir) out << entry;
  }
  return out;
}

}  // namespace media
