#pragma once
// The text of a freedesktop trash entry's info file.

#include <QByteArray>
#include <QDateTime>

namespace shell {

// "[Trash Info]", then Path= with the path's bytes URL-escaped (every byte
// but letters, digits, "-._~" and "/" as %XX, so spaces, "%", "#", line
// breaks and bytes that are not UTF-8 survive the trip), then DeletionDate=
// in local time.
QByteArray trashInfoText(const QByteArray& path, const QDateTime& deleted);

}  // namespace shell
