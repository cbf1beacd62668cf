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

// A playlist names files of its own folder only: a line that holds a
// separator, that is "." or "..", or that holds a character no name can hold
// names no such file. It is skipped when the file is read and never written,
// so no command reaches outside the folder through it. Blank lines stay.
bool isPlayListName(const QString& line);
QStringList playListNames(const QStringList& lines);

// Appends the name unless an entry equals it byte for byte (case-sensitive);
// true when it was appended.
bool appendUnique(QStringList& entries, const QString& name);

}  // namespace files
