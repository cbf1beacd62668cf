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

// The same when the entry at `selected` (-1: none) was selected at the time:
// a selection on another entry stays on that entry.
int selectionAfterRemoval(int removed, int selected, int remaining);

// The file-list entry a popup's commands act on, taken when the popup opened:
// whatever the play-all chain, a timer or a refresh selects while the popup
// or a question is open, the commands act on this one.
struct FileChoice {
  QString folder;  // the file list's folder
  QString name;    // the selected entry; empty when none was selected
  QString path;    // the selected file path; empty when none was selected

  // A file is still there (a command for a file gone since does nothing).
  bool fileExists() const;
};

// The playlist entry chosen when the playlist's popup opened, with the folder
// whose playlist the panel showed.
struct PlayListChoice {
  QString folder;
  int row = -1;  // -1: no entry was selected
  QString entry;
};

}  // namespace files
