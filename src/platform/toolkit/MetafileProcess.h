#pragma once
// Runs the metafile converter (MetafileChild.cpp) as a separate process: the
// metafile goes to its input, the SVG comes back from its output. The process
// has a time limit, a memory limit and no files to write; a hang, a crash or
// a limit hit is a failed conversion. The calling thread's event loop keeps
// running meanwhile (timers, painting), with input held back until the
// conversion has ended.

#include <QByteArray>
#include <QString>
#include <optional>

namespace toolkit::metafile {

// The SVG document, or nothing when the converter failed.
std::optional<QByteArray> convertInChild(const QByteArray& metafile);

// The converter's file: by default the one beside the program's executable.
QString converterPath();
void setConverterPath(const QString& path);

}  // namespace toolkit::metafile
