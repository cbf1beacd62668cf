/*
 * Turns check marks into the captions of the checked items and back; a caption missing from the
 * lines comes back as unchecked.
 */
#include "app/OptionsFile.h"

namespace options {

QStringList linesToSave(const QList<QPair<QString, bool>>& items) {
  QStringList lines;
  for (const auto& [caption, checked] : items)
    if (checked) lines << caption;
  return lines;
}

QList<bool> marksFromLines(const QStringList& captions, const QStringList& lines) {
  QList<bool> marks;
  for (const QString& c : captions) marks << lines.contains(c, Qt::CaseSensitive);
  return marks;
}

}  // namespace options
