#pragma once
// What tells one version of a file from another: its size and the time it
// was last changed, read through the name's bytes (shell::encodeName), so
// that a name that is not UTF-8 has one too.

#include <QString>
#include <optional>

namespace playback {

struct FileStamp {
  qint64 size = 0;
  qint64 mtime = 0;  // nanoseconds on the file system's clock; compared for equality only
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names (a link is followed), or nothing when
// there is none or it cannot be asked.
std::optional<FileStamp> fileStamp(const QString& path);

}  // namespace playback
