#pragma once
// Data files: one entry a line, each line ended by CR LF, read and written
// whole in the system's encoding.
//
// Reading takes only a regular file, opened without blocking and without
// following a final symbolic link, up to kMaxDataFileSize. Writing goes to a
// temporary file in the same folder, checks every write, syncs it to disk and
// renames it over the old file, so a failure at any step (a full disk, a
// crash) leaves the old file exactly as it was. A path that names anything
// but a regular file (a link, a folder, a FIFO, a device) is never read or
// written through.
//
// A file that is there but cannot be read (too large, no read permission, an
// error of the system) is never written over: what would replace it was made
// without its contents. A write refuses such a file, and also any path whose
// last read in this run found it unreadable, until a later read succeeds or
// finds nothing there.
//
// Only a file this user may write is replaced: its own permission must let
// the user write it (a read-only file stays read-only, even for the
// superuser), and a file of another owner is replaced only where the new one
// can be given back to that owner. The new file keeps the old one's owner,
// group and permissions; otherwise the write fails (Failed).
//
// The temporary file is ".<name>.<n>.tmp" in the file's folder. One that a
// save killed part way left behind is removed by the next save of the file,
// once it is a minute old.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace toolkit {

// Larger files count as unreadable.
constexpr qint64 kMaxDataFileSize = 16 * 1024 * 1024;

// What became of a read or a write.
struct FileResult {
  enum Kind {
    Done,
    Missing,     // nothing at the path
    NotRegular,  // a link, folder, FIFO, device...: refused
    TooLarge,
    Unread,      // a write refused: the file there could not be read
    Failed,      // any other error of the system
  };
  Kind kind = Done;
  QString reason;  // the system's words for it, as a message shows them
  explicit operator bool() const { return kind == Done; }
};

// The toolkit's message for a file that cannot be opened:
// Cannot open file "<path>". <Reason>.
QString cannotOpenText(const QString& path, const FileResult& result);

// The whole file, or nothing (with the reason in `result`).
std::optional<QByteArray> readDataFile(const QString& path, FileResult* result = nullptr);
// Replaces the file with `bytes`, or leaves it as it was (Unread for a file
// that could not be read, see above).
FileResult writeDataFile(const QString& path, const QByteArray& bytes);

// The lines, split at CR LF, CR or LF (a last line without one is read too),
// decoded from the system's encoding.
std::optional<QStringList> loadLines(const QString& path, FileResult* result = nullptr);
// The same lines as their bytes, for entries that must be written back
// exactly even when they do not decode.
std::optional<QList<QByteArray>> loadByteLines(const QString& path, FileResult* result = nullptr);

// Every line, the last one too, ended by CR LF.
FileResult saveLines(const QString& path, const QStringList& lines);
FileResult saveByteLines(const QString& path, const QList<QByteArray>& lines);

}  // namespace toolkit
