/*
 * Builds the playlist's path and decides which names may enter it.
 */
#include "files/PlaylistRules.h"

#include "platform/shell/Shell.h"

namespace files {

QString playlistFile(const QString& folder) {
  return folder + shell::separator() + QStringLiteral("PlayList.zrpl");
}

bool isPlayListName(const QString& line) {
  if (line == QLatin1String(".") || line == QLatin1String("..")) return false;
  if (line.contains(QChar(u'\0'))) return false;
  // The host's separators (on Windows also a drive's ":").
  return shell::namePart(line) == line;
}

// Order and duplicates are kept: repeats already in the file load as they are, since only
// appendUnique checks for them.
QStringList playListNames(const QStringList& lines) {
  QStringList names;
  names.reserve(lines.size());
  for (const QString& l : lines)
    if (isPlayListName(l)) names << l;
  return names;
}

// On false the list is untouched; on true the name is last, which addName relies on when it takes
// entries.last().
bool appendUnique(QStringList& entries, const QString& name) {
  if (entries.contains(name, Qt::CaseSensitive)) return false;
  entries << name;
  return true;
}

}  // namespace files
