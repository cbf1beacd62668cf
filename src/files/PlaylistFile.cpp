/*
 * Converts a folder's playlist between the bytes on disk and entry names. Both directions pass
 * through playListNames, so a line that names no file of the folder is dropped on reading and
 * again on writing. Failures worth showing come back as text in the result, and the caller
 * displays them.
 */
#include "files/PlaylistFile.h"

#include <QCoreApplication>
#include <QDir>

#include "files/PlaylistRules.h"
#include "platform/shell/FileNames.h"
#include "platform/toolkit/TextFile.h"

namespace files {

PlayListRead readPlayListFile(const QString& folder) {
  const QString path = playlistFile(folder);
  toolkit::FileResult read;
  // Entries are file names, kept by their bytes: a name that is not UTF-8
  // comes back as the very name the folder lists.
  if (auto lines = toolkit::loadByteLines(path, &read)) {
    QStringList names;
    names.reserve(lines->size());
    for (const QByteArray& line : *lines) names << shell::decodeName(line);
    return {playListNames(names), {}};
  }
  // A missing file is an ordinary empty playlist; any other failed read carries an error text.
  if (read.kind == toolkit::FileResult::Missing) return {};
  return {{}, toolkit::cannotOpenText(path, read)};
}

PlayListWrite writePlayListFile(const QString& folder, const QStringList& entries) {
  const QString path = playlistFile(folder);
  QList<QByteArray> lines;
  for (const QString& name : playListNames(entries)) lines << shell::encodeName(name);
  const toolkit::FileResult written = toolkit::saveByteLines(path, lines);
  switch (written.kind) {
    case toolkit::FileResult::NotRegular:
      return {toolkit::cannotOpenText(path, written), {}};
    case toolkit::FileResult::Unread:
      return {{}, unreadPlayListText(path)};
    // Other kinds of failure return both texts empty, so the caller cannot tell them from success.
    default:
      return {};
  }
}

QString unreadPlayListText(const QString& path) {
  return QCoreApplication::translate("files", "Unable to Save PlayList, its File Could Not be Read: %1")
      .arg(QDir::toNativeSeparators(QDir::cleanPath(path)));
}

}  // namespace files
