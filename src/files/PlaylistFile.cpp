#include "files/PlaylistFile.h"

#include "files/PlaylistRules.h"
#include "platform/toolkit/TextFile.h"

namespace files {

PlayListRead readPlayListFile(const QString& folder) {
  const QString path = playlistFile(folder);
  toolkit::FileResult read;
  if (auto lines = toolkit::loadLines(path, &read)) return {playListNames(*lines), {}};
  if (read.kind == toolkit::FileResult::Missing) return {};
  return {{}, toolkit::cannotOpenText(path, read)};
}

QString writePlayListFile(const QString& folder, const QStringList& entries) {
  const QString path = playlistFile(folder);
  const toolkit::FileResult written = toolkit::saveLines(path, playListNames(entries));
  return written.kind == toolkit::FileResult::NotRegular ? toolkit::cannotOpenText(path, written) : QString();
}

}  // namespace files
