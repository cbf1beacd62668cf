#include "files/FileActionRules.h"

namespace files {

bool isGuardedFolder(const QString& folder) {
  return folder.contains(QStringLiteral("Windows"), Qt::CaseSensitive);
}

int selectionAfterRemoval(int removed, int remaining) {
  if (removed >= 0 && removed < remaining) return removed;
  return remaining > 0 ? 0 : -1;
}

int selectionAfterRemoval(int removed, int selected, int remaining) {
  if (selected == removed) return selectionAfterRemoval(removed, remaining);
  if (selected < 0) return -1;
  return selected > removed ? selected - 1 : selected;
}

}  // namespace files
