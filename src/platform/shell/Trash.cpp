#include "platform/shell/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

bool moveToTrash(const QString& path) {
  if (path.isEmpty()) return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // The freedesktop home trash lives in the user's data folder, which a new
  // account may not have yet; Qt makes the trash only inside an existing one.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#endif
  QString inTrash;
  if (!QFile::moveToTrash(path, &inTrash)) return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // With no trash to be had, some Qt versions move the file into files/ under
  // the working folder and report success. Put it back: it was not trashed.
  if (QDir::isRelativePath(inTrash)) {
    const QFileInfo moved(inTrash);
    QFile::rename(moved.filePath(), path);
    QFile::remove(moved.path() + QStringLiteral("/../info/") + moved.fileName() +
                  QStringLiteral(".trashinfo"));
    return false;
  }
#endif
  return true;
}

}  // namespace shell
