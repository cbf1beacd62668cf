#pragma once
// The per-folder playlist's rules: where its file lives, and the add that
// keeps entries unique.

#include <QString>
#include <QStringList>

namespace files {

// The playlist file of a folder: the folder, the host's separator and
// "PlayList.zrpl". The folder has no trailing separator except at a root, so
// at a root the text holds two separators in a row, which name the same file.
QString playlistFile(const QString& folder);

// Appends the name unless an entry equals it byte for byte (case-sensitive);
// true when it was appended.
bool appendUnique(QStringList& entries, const QString& name);

}  // namespace files
