/*
 * Decides from plain values which files the popup commands may touch and where the selection lands
 * after a removal.
 */
#include "files/FileActionRules.h"

#include "platform/shell/FileNames.h"

namespace files {

bool isGuardedFolder(const QString& folder) {
  return folder.contains(QStringLiteral("Windows"), Qt::CaseSensitive);
}

int selectionAfterRemoval(int removed, int remaining) {
  // With 5 entries left, removing index 2 selects 2 again, now the follower; removing index 5
  // falls back to 0.
  if (removed >= 0 && removed < remaining) return removed;
  return remaining > 0 ? 0 : -1;
}

int selectionAfterRemoval(int removed, int selected, int remaining) {
  if (selected == removed) return selectionAfterRemoval(removed, remaining);
  if (selected < 0) return -1;
  // Entries after the removed one shift up: with 2 removed, selected 5 becomes 4 and selected 1
  // stays.
  return selected > removed ? selected - 1 : selected;
}

bool FileChoice::fileExists() const {
  if (path.isEmpty()) return false;
  const shell::PathInfo info = shell::pathInfo(path);  // names that are not UTF-8 too
  return info.exists && !info.isDir;
}

}  // namespace files
