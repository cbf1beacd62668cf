#pragma once
// A folder's PlayList.zrpl: one entry a line, read and written whole.

#include <QString>
#include <QStringList>

namespace files {

struct PlayListRead {
  QStringList entries;  // every line that names a file of the folder, blank ones too, in file order
  QString error;        // the message for the user when the file exists but cannot be read
};

struct PlayListWrite {
  QString error;   // the standard error box's text: the file is a link, a FIFO...
  QString unread;  // a message's text: the file there could not be read, so it was kept
};

// No file gives no entries and no error.
PlayListRead readPlayListFile(const QString& folder);
// Replaces the file atomically (an empty playlist is an empty file), with
// only the entries that name files of the folder. A folder that cannot be
// written keeps its old file without a message; a PlayList.zrpl that is not
// a regular file (a link, a FIFO...) is never written through, and neither
// is one that could not be read (too large, no read permission): the texts
// for the user say which. Both are empty otherwise.
PlayListWrite writePlayListFile(const QString& folder, const QStringList& entries);

// The message for a playlist file kept because it could not be read.
QString unreadPlayListText(const QString& path);

}  // namespace files
