/*
 * Sorts command-line paths into a folder to show and the files to play, and gives files as entries
 * relative to a folder.
 */
#include "app/StartFiles.h"

#include <QDir>
#include <QFileInfo>

#include "platform/media/TextPlaylists.h"
#include "platform/shell/FileNames.h"

namespace app {

StartFiles startFilesFor(const QStringList& arguments) {
  StartFiles start;
  for (const QString& arg : arguments) {
    if (arg.isEmpty()) continue;
    const QString path = QDir::cleanPath(QFileInfo(arg).absoluteFilePath());
    const shell::PathInfo info = shell::pathInfo(path);
    if (!info.exists) continue;
    if (info.isDir) {
      // A folder counts only while no file is collected, and it ends the reading, so arguments
      // after it are ignored.
      if (start.files.isEmpty() && start.folder.isEmpty()) {
        start.folder = path;
        return start;
      }
      continue;
    }
    if (media::isTextPlaylist(path)) {
      start.files += media::readLocalPlaylist(path);
      start.asList = true;
    } else {
      start.files << path;
    }
  }
  if (start.files.size() > 1) start.asList = true;
  // With /m/a.mp3 and /n/b.mp3 the folder is /m, and listEntries then gives a.mp3 and ../n/b.mp3.
  if (!start.files.isEmpty()) start.folder = QFileInfo(start.files.first()).absolutePath();
  return start;
}

QStringList listEntries(const QString& folder, const QStringList& files) {
  const QDir dir(folder);
  QStringList entries;
  for (const QString& file : files) entries << dir.relativeFilePath(file);
  return entries;
}

}  // namespace app
