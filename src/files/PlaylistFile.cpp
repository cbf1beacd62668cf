#include "files/PlaylistFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/PlaylistRules.h"
#include "platform/toolkit/TextFile.h"

namespace files {

PlayListRead readPlayListFile(const QString& folder) {
  const QString path = playlistFile(folder);
  if (!QFileInfo::exists(path)) return {};
  if (auto lines = toolkit::loadLines(path)) return {std::move(*lines), {}};
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QString reason = file.errorString();
  if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
  return {{},
          QStringLiteral("Cannot open file \"%1\". %2.")
              .arg(QDir::toNativeSeparators(QDir::cleanPath(path)), reason)};
}

void writePlayListFile(const QString& folder, const QStringList& entries) {
  toolkit::saveLines(playlistFile(folder), entries);
}

}  // namespace files
