/*
 * Holds the places files were left at in memory, the most recent first, between a load and a save
 * of the same file. load has to come first, since it notes the file's name and whether save may
 * write there. keep, forget and a positionFor that meets an outdated entry mark the list as
 * changed, and save writes only then. Paths are compared as their names' bytes.
 */
#include "playback/ResumeStore.h"

#include <cmath>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/TextFile.h"

namespace playback {

namespace {

QByteArray encodePath(const QByteArray& path) {
  const bool utf8 = path.isValidUtf8();
  QByteArray out;
  out.reserve(path.size());
  for (const char c : path) {
    const uchar b = uchar(c);
    // '%' is encoded too, so that decoding is unambiguous, and a raw tab would split the line into
    // a fifth field. In a path that is not UTF-8 the byte 0xE9 becomes %E9, from its halves 14 and
    // 9.
    if (b == '%' || b < 0x20 || b == 0x7F || (b >= 0x80 && !utf8)) {
      out += '%';
      out += "0123456789ABCDEF"[b >> 4];
      out += "0123456789ABCDEF"[b & 15];
    } else {
      out += c;
    }
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Nothing for a '%' without two hex digits, or a NUL, which no path holds.
std::optional<QByteArray> decodePath(QByteArrayView text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      // Both digits must lie inside the text: "%41" passes with 2 < 3, "%4" does not.
      if (i + 2 >= text.size()) return std::nullopt;
      const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      c = char(hi * 16 + lo);
      i += 2;
    }
    // Tested after decoding, so "%00" is caught as well as a raw NUL.
    if (c == '\0') return std::nullopt;
    out += c;
  }
  return out;
}

bool validSeconds(double s) { return std::isfinite(s) && s >= 0 && s <= ResumeStore::kMaxSeconds; }

}  // namespace

bool ResumeStore::load(const QString& file) {
  entries_.clear();
  file_ = file;
  changed_ = false;
  toolkit::FileResult result;
  const std::optional<QList<QByteArray>> lines = toolkit::loadByteLines(file, &result);
  readable_ = lines || result.kind == toolkit::FileResult::Missing;
  if (!lines) return readable_;
  for (const QByteArray& line : *lines) {
    // Counts accepted entries, so skipped lines do not use up the limit.
    if (entries_.size() == kMaxEntries) break;
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 4) continue;
    bool ok[3];
    Entry e;
    e.seconds = fields[0].toDouble(&ok[0]);
    e.size = fields[1].toLongLong(&ok[1]);
    e.mtime = fields[2].toLongLong(&ok[2]);
    const std::optional<QByteArray> path = decodePath(fields[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !validSeconds(e.seconds) || e.size < 0 || !path || path->isEmpty())
      continue;
    e.path = *path;
    if (indexOf(e.path) >= 0) continue;  // an older entry of a path kept above
    entries_.append(e);
  }
  return true;
}

// load and keep hold at most one entry for a path, so the first match is the only one.
qsizetype ResumeStore::indexOf(const QByteArray& path) const {
  for (qsizetype i = 0; i < entries_.size(); ++i)
    if (entries_[i].path == path) return i;
  return -1;
}

std::optional<double> ResumeStore::positionFor(const QString& path, qint64 size, qint64 mtime) {
  const qsizetype i = indexOf(shell::encodeName(path));
  if (i < 0) return std::nullopt;
  // This refers into the list, so it must not be read after removeAt below.
  const Entry& e = entries_[i];
  if (e.size == size && e.mtime == mtime) return e.seconds;
  entries_.removeAt(i);  // moved or changed since: forgotten
  changed_ = true;
  return std::nullopt;
}

void ResumeStore::keep(const QString& path, qint64 size, qint64 mtime, double seconds) {
  const QByteArray bytes = shell::encodeName(path);
  // Refused input leaves an earlier entry of the path in place.
  if (bytes.isEmpty() || size < 0 || !validSeconds(seconds)) return;
  // Goes before the prepend: afterwards indexOf would find the new entry at 0 and remove that
  // instead.
  if (const qsizetype i = indexOf(bytes); i >= 0) entries_.removeAt(i);
  entries_.prepend({bytes, size, mtime, seconds});
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
  changed_ = true;
}

void ResumeStore::forget(const QString& path) {
  if (const qsizetype i = indexOf(shell::encodeName(path)); i >= 0) {
    entries_.removeAt(i);
    changed_ = true;
  }
}

bool ResumeStore::save(const QString& file) {
  if (!readable_ || file != file_) return false;
  if (!changed_) return true;
  QList<QByteArray> lines;
  lines.reserve(entries_.size());
  // Three decimals are stored, so 83.4567 comes back as 83.457 after the next load.
  for (const Entry& e : entries_)
    lines << QByteArray::number(e.seconds, 'f', 3) + '\t' + QByteArray::number(e.size) + '\t' +
                 QByteArray::number(e.mtime) + '\t' + encodePath(e.path);
  // changed_ stays set on a failure, so the next save tries again.
  if (!toolkit::saveByteLines(file, lines)) return false;
  changed_ = false;
  return true;
}

QStringList ResumeStore::paths() const {
  QStringList out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out << shell::decodeName(e.path);
  return out;
}

}  // namespace playback
