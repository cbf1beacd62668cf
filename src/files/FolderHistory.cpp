/*
 * Builds the lines saved to History.ini and supplies the fallback start folder.
 */
#include "files/FolderHistory.h"

#include <QSet>

namespace files {

QList<QByteArray> historyToSave(const QByteArray& openFolder, const QList<QByteArray>& recent) {
  QList<QByteArray> lines{openFolder};
  lines.reserve(recent.size() + 1);
  // Seeding the set with the open folder drops its later repeats: open A with recent B, A, B saves
  // A, B.
  QSet<QByteArray> seen{openFolder};
  seen.reserve(recent.size() + 1);
  for (const QByteArray& r : recent) {
    if (seen.contains(r)) continue;
    seen.insert(r);
    lines << r;
  }
  return lines;
}

QString systemRoot() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\");
#else
  return QStringLiteral("/");
#endif
}

}  // namespace files
