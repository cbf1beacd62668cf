#pragma once
// Data files: one entry a line, each line ended by CR LF, read and written
// whole in the system's encoding. A write replaces the file atomically, so a
// crash never leaves half a file, and swallows failures.

#include <QString>
#include <QStringList>
#include <optional>

namespace toolkit {

// The lines of a file (a last line without CR LF is read too); nothing when
// the file cannot be opened.
std::optional<QStringList> loadLines(const QString& path);
// Every line, the last one too, ended by CR LF. Returns false on failure.
bool saveLines(const QString& path, const QStringList& lines);

}  // namespace toolkit
