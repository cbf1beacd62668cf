#pragma once
// Rules of the file list's popup commands that need no widgets.

#include <QString>

namespace files {

// Folders whose path holds "Windows" (exact case, anywhere) are the system's
// own: their files are not renamed or deleted from the file list.
bool isGuardedFolder(const QString& folder);

// The entry to select after the entry at `removed` left a list that now holds
// `remaining` entries: the one that followed it, else the first, else none (-1).
int selectionAfterRemoval(int removed, int remaining);

}  // namespace files
