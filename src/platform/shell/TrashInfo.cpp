#include "platform/shell/TrashInfo.h"

namespace shell {

QByteArray trashInfoText(const QByteArray& path, const QDateTime& deleted) {
  return "[Trash Info]\nPath=" + path.toPercentEncoding("/") +
         "\nDeletionDate=" + deleted.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "\n";
}

}  // namespace shell
