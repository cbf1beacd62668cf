#pragma once
// A folder's PlayList.zrpl: one entry a line, read and written whole.

#include <QString>
#include <QStringList>

namespace files {

struct PlayListRead {
  QStringList entries;  // every line that names a file of the folder, blank ones too, in file order
  QString error;        // the message for the user when the file exists but cannot be read
};

// No file gives no entries and no error.
PlayListRead readPlayListFile(const QString& folder);
// Replaces the file atomically (an empty playlist is an empty file), with
// only the entries that name files of the folder. A folder that cannot be
// written keeps its old file without a message; a PlayList.zrpl that is not
// a regular file (a link, a FIFO...) is never written through, and the
// message for the user is returned. Empty otherwise.
QString writePlayListFile(const QString& folder, const QStringList& entries);

}  // namespace files
