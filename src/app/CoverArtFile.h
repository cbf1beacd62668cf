#pragma once
// The picture the media controls show for a local file, as a file:// address:
// the picture embedded in the file first (written out once, as desktop
// players do, since listeners take an address), else a cover.jpg or
// folder.jpg beside it. Reads files: run it off the user-interface thread.

#include <QString>

namespace app {

// How many written pictures are kept in the folder; older ones are removed.
inline constexpr int kKeptCovers = 16;

// The file an embedded picture of this file is written to: named by a hash
// of its path, size and time of change, so that one file's picture is
// written once and a changed file's anew.
QString coverFileName(const QString& path, qint64 size, qint64 modifiedMs, const char* suffix);

// The embedded picture of the file at `path`, written under `folder` (never
// through a link, and only while the file stays as it was when read), else
// the cover beside it; empty when there is neither or `path` is no local
// file.
QString coverArtUrl(const QString& path, const QString& folder);

}  // namespace app
