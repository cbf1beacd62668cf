#include "platform/toolkit/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <ctime>

#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace toolkit {

namespace {

FileResult failure(FileResult::Kind kind, int error = 0) {
  switch (kind) {
    case FileResult::NotRegular:
      return {kind, QStringLiteral("Not a regular file")};
    case FileResult::TooLarge:
      return {kind, QStringLiteral("File too large")};
    case FileResult::Unread:
      return {kind, QStringLiteral("File could not be read; kept as it was")};
    default:
      return {kind, qt_error_string(error)};
  }
}

FileResult fromErrno(int error) {
  return failure(error == ENOENT ? FileResult::Missing : FileResult::Failed, error);
}

// The paths whose last read found a file there that could not be read. Reads
// may run on other threads than writes.
class UnreadPaths {
 public:
  static UnreadPaths& instance() {
    static UnreadPaths paths;
    return paths;
  }
  static QByteArray key(const QString& path) {
    return QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
  }
  void note(const QString& path, const FileResult& read) {
    const QByteArray k = key(path);
    const QMutexLocker lock(&mutex_);
    if (read || read.kind == FileResult::Missing)
      paths_.remove(k);
    else
      paths_.insert(k);
  }
  bool contains(const QString& path) {
    const QByteArray k = key(path);
    const QMutexLocker lock(&mutex_);
    return paths_.contains(k);
  }

 private:
  QMutex mutex_;
  QSet<QByteArray> paths_;
};

// Whether a write may replace the regular file `st` at `target`: only one
// that the last read of this run could read, that is within the size limit
// and that can be opened for reading now.
FileResult mayReplace(const QString& path, const QByteArray& target, const struct stat& st) {
  if (st.st_size > kMaxDataFileSize || UnreadPaths::instance().contains(path))
    return failure(FileResult::Unread);
  const int fd = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failure(errno == ELOOP ? FileResult::NotRegular : FileResult::Unread);
  ::close(fd);
  return {};
}

bool inGroup(gid_t gid) {
  if (gid == ::getegid()) return true;
  gid_t groups[256];
  const int n = ::getgroups(256, groups);
  for (int i = 0; i < n; ++i)
    if (groups[i] == gid) return true;
  return false;
}

// Whether this user may replace the file: its own permission must let this
// user write it, read by the class the user falls in (owner, group, others)
// as for anyone without the superuser's rights, so that a read-only file
// stays read-only. And a file of another owner is replaced only where the
// new one can be given back to that owner: the rename would otherwise hand
// the file to whoever made the temporary one, which only the folder's
// permission allows.
FileResult mayWrite(const struct stat& st) {
  const uid_t me = ::geteuid();
  const mode_t bit = st.st_uid == me ? S_IWUSR : inGroup(st.st_gid) ? S_IWGRP : S_IWOTH;
  if (!(st.st_mode & bit)) return failure(FileResult::Failed, EACCES);
  if (st.st_uid != me && me != 0) return failure(FileResult::Failed, EPERM);
  return {};
}

// The new file takes the old one's owner, group and permissions; where they
// cannot be kept, the save fails.
int keepOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return errno;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
    return errno;
  return ::fchmod(fd, old.st_mode & 0777) == 0 ? 0 : errno;
}

// A save's temporary file is ".<name>.<slot>.tmp" beside the file, the first
// free slot taken. A save killed part way leaves it behind; the next save of
// the file finds such leftovers by the same names, without reading the
// folder (which may hold a million media files), and removes those of this
// user older than a minute. Only where every slot is taken (saves running
// now, or others' files) does a save take a random name instead.
constexpr int kTemporarySlots = 8;
constexpr time_t kLeftoverAge = 60;

QByteArray slotName(const QByteArray& stem, int slot) { return stem + QByteArray::number(slot) + ".tmp"; }

void removeLeftovers(const QByteArray& stem) {
  const time_t now = ::time(nullptr);
  for (int slot = 0; slot < kTemporarySlots; ++slot) {
    const QByteArray name = slotName(stem, slot);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime < now - kLeftoverAge)
      ::unlink(name.constData());
  }
}

// A new, empty temporary file opened for writing, or -1 with errno set.
int createTemporary(const QByteArray& stem, QByteArray* name) {
  for (int attempt = 0; attempt < kTemporarySlots + 16; ++attempt) {
    *name = attempt < kTemporarySlots
                ? slotName(stem, attempt)
                : stem + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
    const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Reads straight into the buffer that is returned; one byte more than the
// size seen notices a file that grows while it is read.
std::optional<QByteArray> readOpen(int fd, const struct stat& st, FileResult& r) {
  QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
  qsizetype used = 0;
  for (;;) {
    if (used > kMaxDataFileSize) {
      r = failure(FileResult::TooLarge);
      return std::nullopt;
    }
    if (used == bytes.size()) bytes.resize(qMin<qsizetype>(used * 2, kMaxDataFileSize + 1));
    const ssize_t n = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r = fromErrno(errno);
      return std::nullopt;
    }
    if (n == 0) {
      bytes.truncate(used);
      return bytes;
    }
    used += n;
  }
}

// Calls f(begin, length) for each line of the text.
template <typename F>
void forEachLine(const QByteArray& text, F f) {
  const char* p = text.constData();
  const char* const end = p + text.size();
  while (p < end) {
    const char* e = p;
    while (e < end && *e != '\n' && *e != '\r') ++e;
    f(p, qsizetype(e - p));
    if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n') ++e;
    p = e + 1;
  }
}

bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size_t(size));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

// After a rename, the folder's own entry is synced too, so that the new name
// survives a power loss. A failure here loses nothing already written.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

QString cannotOpenText(const QString& path, const FileResult& result) {
  QString reason = result.reason;
  if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
  return QStringLiteral("Cannot open file \"%1\". %2.")
      .arg(QDir::toNativeSeparators(QDir::cleanPath(path)), reason);
}

std::optional<QByteArray> readDataFile(const QString& path, FileResult* result) {
  FileResult r;
  std::optional<QByteArray> bytes;
  const QByteArray name = QFile::encodeName(path);
  struct stat before {};
  // Only a regular file is opened at all: opening a device can have effects
  // of its own, and a FIFO would wait for a writer.
  if (::lstat(name.constData(), &before) != 0) {
    r = fromErrno(errno);
  } else if (!S_ISREG(before.st_mode)) {
    r = failure(FileResult::NotRegular);
  } else if (before.st_size > kMaxDataFileSize) {
    r = failure(FileResult::TooLarge);
  } else {
    // O_NONBLOCK and O_NOFOLLOW keep a file swapped in meanwhile from
    // blocking the open or leading elsewhere.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) {
      r = errno == ELOOP ? failure(FileResult::NotRegular) : fromErrno(errno);
    } else if (::fstat(fd, &st) != 0) {
      r = fromErrno(errno);
    } else if (!S_ISREG(st.st_mode) || st.st_ino != before.st_ino || st.st_dev != before.st_dev) {
      r = failure(FileResult::NotRegular);
    } else {
      bytes = readOpen(fd, st, r);
    }
    if (fd >= 0) ::close(fd);
  }
  UnreadPaths::instance().note(path, r);
  if (result) *result = r;
  return bytes;
}

FileResult writeDataFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  if (target.isEmpty()) return failure(FileResult::Failed, ENOENT);
  struct stat st {};
  bool exists = false;
  if (::lstat(target.constData(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return failure(FileResult::NotRegular);
    if (const FileResult replace = mayReplace(path, target, st); !replace) return replace;
    if (const FileResult write = mayWrite(st); !write) return write;
    exists = true;
  } else if (errno != ENOENT) {
    return failure(FileResult::Failed, errno);
  }

  // The temporary file sits beside the target, so the rename stays on one
  // file system and replaces the directory entry (a link put there meanwhile
  // is replaced, never followed).
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = target.left(slash + 1);
  const QByteArray stem = folder + '.' + target.mid(slash + 1) + '.';
  removeLeftovers(stem);
  QByteArray temp;
  const int fd = createTemporary(stem, &temp);
  if (fd < 0) return failure(FileResult::Failed, errno);

  int error = exists ? keepOwnerAndMode(fd, st) : 0;
  if (!error && (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.constData(), target.constData()) != 0) error = errno;
  if (error) {
    ::unlink(temp.constData());
    return failure(FileResult::Failed, error);
  }
  syncFolder(folder);
  return {};
}

std::optional<QStringList> loadLines(const QString& path, FileResult* result) {
  const std::optional<QByteArray> text = readDataFile(path, result);
  if (!text) return std::nullopt;
  QStringList lines;
  forEachLine(*text, [&](const char* p, qsizetype n) { lines << QString::fromLocal8Bit(p, n); });
  return lines;
}

std::optional<QList<QByteArray>> loadByteLines(const QString& path, FileResult* result) {
  const std::optional<QByteArray> text = readDataFile(path, result);
  if (!text) return std::nullopt;
  QList<QByteArray> lines;
  forEachLine(*text, [&](const char* p, qsizetype n) { lines << QByteArray(p, n); });
  return lines;
}

FileResult saveLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& l : lines) bytes += l.toLocal8Bit() + "\r\n";
  return writeDataFile(path, bytes);
}

FileResult saveByteLines(const QString& path, const QList<QByteArray>& lines) {
  qsizetype size = 0;
  for (const QByteArray& l : lines) size += l.size() + 2;
  QByteArray bytes;
  bytes.reserve(size);
  for (const QByteArray& l : lines) bytes.append(l).append("\r\n");
  return writeDataFile(path, bytes);
}

}  // namespace toolkit
