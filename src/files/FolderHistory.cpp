#include "files/FolderHistory.h"

#include <QDir>

namespace files {

QStringList historyToSave(const QString& openFolder, const QStringList& recent) {
  QStringList lines{openFolder};
  for (const QString& r : recent)
    if (!lines.contains(r, Qt::CaseSensitive)) lines << r;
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
