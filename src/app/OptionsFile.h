#pragma once
// Options.ini: the captions of the checked Options items, one a line, in menu
// order. Reading matches whole lines exactly.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace options {

// The lines to write for the given items (caption, checked), in their order.
QStringList linesToSave(const QList<QPair<QString, bool>>& items);

// The check mark of each caption after reading the file's lines.
QList<bool> marksFromLines(const QStringList& captions, const QStringList& lines);

}  // namespace options
