#pragma once
// Renaming a file in place without ever replacing another file.

#include <QString>

namespace shell {

// Renames `from` to `to` unless another file already has the name `to`, even
// one that appears at the last moment. A change of letter case only
// (Song.MP3 to song.mp3) works on file systems that ignore case and on those
// that do not. The paths reach the file system through encodeName, so names
// that are not UTF-8 are renamed by their own bytes. Returns false when
// nothing was renamed.
bool renameNoReplace(const QString& from, const QString& to);

// Clears the read-only, hidden, system and archive attributes before a
// rename where files have them (Windows); elsewhere the file is left as it is.
void clearFileAttributes(const QString& path);

}  // namespace shell
