#pragma once
// Where files were left, kept for the last files left before their end and
// stored in a data file (Resume.ini) read and written only through
// toolkit::readDataFile and toolkit::writeDataFile.
//
// Each entry is keyed by the file's path, size and modification time: a file
// moved or changed since is forgotten.
//
// The file holds one entry a line, the most recent first, each line ended by
// CR LF:
//   <seconds>TAB<size>TAB<mtime>TAB<path>
// The path is last and holds its name's bytes (shell::encodeName), with '%',
// control bytes (tab, CR and LF among them) and DEL percent-encoded, and
// every byte from 0x80 up too when the path is not UTF-8; so every path
// survives, and the file is always UTF-8 text. A damaged line is skipped.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace playback {

class ResumeStore {
 public:
  // Files kept at most; the least recently kept go first.
  static constexpr int kMaxEntries = 500;
  // Positions beyond this (about 115 days) are damage, not a place.
  static constexpr double kMaxSeconds = 1e7;

  // Reads the entries of `file`, replacing those held. A missing file gives
  // none. A damaged line is skipped, the most recent entry of a path counts,
  // and the first kMaxEntries entries are kept. Where a file exists but
  // cannot be read (a link, a folder, anything but a regular file, one too
  // large, an error of the system), the store holds no entries and refuses
  // to save over it (canSave() is false). True when the file was read or was
  // missing.
  bool load(const QString& file);

  // Where the file at `path` was left, when it is kept with this size and
  // modification time (see FileStamp). An entry of the path with another
  // size or time is forgotten, and nothing is given.
  std::optional<double> positionFor(const QString& path, qint64 size, qint64 mtime);

  // Keeps `seconds` as the place of the file at `path` with this size and
  // modification time, first of all (an entry it had is replaced); the
  // oldest entry goes beyond kMaxEntries. A position that is not a finite
  // number from 0 to kMaxSeconds changes nothing.
  void keep(const QString& path, qint64 size, qint64 mtime, double seconds);

  // Forgets the file at `path` (a file played to its end, or left outside
  // the window of resumeOnLeave).
  void forget(const QString& path);

  // Writes the entries to `file` (toolkit::saveByteLines: atomic, never
  // through a link, the old file kept on a failure). Refused (false, nothing
  // written) unless `file` is the one last given to load() and that load
  // found it readable or missing: a file that could not be read is never
  // written over. Nothing is written when nothing changed since the load or
  // the last save (true). False too when the write fails.
  bool save(const QString& file);

  // Whether save() would write to the file last loaded.
  bool canSave() const { return readable_; }

  // The paths kept, the most recent first.
  QStringList paths() const;
  int size() const { return int(entries_.size()); }

 private:
  struct Entry {
    QByteArray path;  // the name's bytes
    qint64 size = 0;
    qint64 mtime = 0;
    double seconds = 0;
  };
  qsizetype indexOf(const QByteArray& path) const;

  QList<Entry> entries_;
  QString file_;
  bool readable_ = false;
  bool changed_ = false;
};

}  // namespace playback
