#include "files/PlaylistRules.h"

#include "platform/shell/Shell.h"

namespace files {

QString playlistFile(const QString& folder) {
  return folder + shell::separator() + QStringLiteral("PlayList.zrpl");
}

bool appendUnique(QStringList& entries, const QString& name) {
  if (entries.contains(name, Qt::CaseSensitive)) return false;
  entries << name;
  return true;
}

}  // namespace files
