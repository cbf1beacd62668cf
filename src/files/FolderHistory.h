#pragma once
// History.ini: the folder open at the last close, then the recent folders
// without repeats (compared byte for byte, the first occurrence kept).

#include <QByteArray>
#include <QList>
#include <QString>

namespace files {

// Lines are kept as bytes, so that a folder name that is not valid in the
// system's encoding is written back as it was read.
QList<QByteArray> historyToSave(const QByteArray& openFolder, const QList<QByteArray>& recent);

// The folder the lists open at when no recent folder is usable: the root of
// the system volume ("C:\" on Windows, "/" elsewhere).
QString systemRoot();

}  // namespace files
