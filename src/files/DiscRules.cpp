/*
 * Stateless checks behind the disc commands; the caller's predicate does the actual probing of a
 * drive.
 */
#include "files/DiscRules.h"

namespace files {

int findDiscDrive(const QList<shell::Drive>& drives,
                  const std::function<bool(const shell::Drive&)>& holdsDisc) {
  for (qsizetype i = 0; i < drives.size(); ++i)
    if (!drives[i].firstFloppy && holdsDisc(drives[i])) return int(i);
  return -1;
}

bool listsAudioCd(const QStringList& entries) {
  // first() requires a non-empty list, so isEmpty() has to be tested before it.
  return !entries.isEmpty() && entries.first().contains(QStringLiteral(".cda"), Qt::CaseSensitive);
}

}  // namespace files
