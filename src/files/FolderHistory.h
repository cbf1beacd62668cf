#pragma once
// History.ini: the folder open at the last close, then the recent folders
// without repeats (compared byte for byte, the first occurrence kept).

#include <QString>
#include <QStringList>

namespace files {

QStringList historyToSave(const QString& openFolder, const QStringList& recent);

// The folder the lists open at when no recent folder is usable: the root of
// the system volume ("C:\" on Windows, "/" elsewhere).
QString systemRoot();

}  // namespace files
