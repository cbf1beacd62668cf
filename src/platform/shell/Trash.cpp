#include "platform/shell/Trash.h"

#include <QFile>

#include "platform/shell/FileNames.h"

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/shell/TrashInfo.h"
#endif

namespace shell {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// The freedesktop trash, kept by hand rather than through Qt: the file is
// named by its own bytes (names need not be UTF-8), and the info file's Path
// is URL-escaped, so that the desktop's restore finds every name, those with
// "%", "#" or a line break included.
namespace {

constexpr char kInfoSuffix[] = ".trashinfo";

bool isDir(const QByteArray& path, bool followLink = true) {
  struct stat st;
  const int r = followLink ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
  return r == 0 && S_ISDIR(st.st_mode);
}

// A folder of the user's own, made if missing (with its parents), and no link.
bool ownFolder(const QByteArray& path) {
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

bool makePath(const QByteArray& path) {
  if (isDir(path)) return true;
  for (qsizetype i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    const QByteArray part = path.left(i);
    if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  return isDir(path);
}

QByteArray dataHome() {
  const QByteArray data = qgetenv("XDG_DATA_HOME");
  if (data.startsWith('/')) return data;
  QByteArray home = qgetenv("HOME");
  if (home.isEmpty()) {
    if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
  }
  return home + "/.local/share";
}

QByteArray realFolder(const QByteArray& folder) {
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.constData(), nullptr), &std::free);
  return real ? QByteArray(real.get()) : QByteArray();
}

QByteArray parentOf(const QByteArray& folder) {
  const qsizetype slash = folder.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : folder.left(slash);
}

dev_t deviceOf(const QByteArray& path) {
  struct stat st;
  return ::stat(path.constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// The top folder of the volume that holds `folder` (a real path).
QByteArray volumeTop(const QByteArray& folder) {
  const dev_t dev = deviceOf(folder);
  QByteArray top = folder;
  while (top != "/") {
    const QByteArray up = parentOf(top);
    if (deviceOf(up) != dev) break;
    top = up;
  }
  return top;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

struct TrashFolder {
  QByteArray root;    // holds files/ and info/
  QByteArray topDir;  // the volume's top folder for a volume's trash; empty for the home trash
};

// The trash for a file in `folder` (a real path): the home trash when the
// file is on the same volume; otherwise the volume's own trash, the shared
// sticky ".Trash" folder's per-user folder or else ".Trash-<uid>".
bool trashFor(const QByteArray& folder, TrashFolder* trash) {
  const QByteArray data = dataHome();
  makePath(data);  // a new account may have no data folder yet
  // The volume of the data folder, or of the nearest folder above it that
  // exists: a file there goes to the home trash or nowhere.
  QByteArray near = data;
  while (!isDir(near) && near != "/") near = parentOf(near);
  const dev_t dev = deviceOf(folder);
  if (deviceOf(near) == dev) {
    if (!isDir(data)) return false;
    *trash = {joined(data, "Trash"), {}};
  } else {
    const QByteArray top = volumeTop(folder);
    const QByteArray uid = QByteArray::number(qulonglong(::getuid()));
    struct stat shared;
    const QByteArray sharedPath = joined(top, ".Trash");
    if (::lstat(sharedPath.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) && ownFolder(joined(sharedPath, uid))) {
      *trash = {joined(sharedPath, uid), top};
    } else if (ownFolder(joined(top, ".Trash-" + uid))) {
      *trash = {joined(top, ".Trash-" + uid), top};
    } else {
      return false;
    }
  }
  if (trash->topDir.isEmpty() && ::mkdir(trash->root.constData(), 0700) != 0 && errno != EEXIST) return false;
  if (!isDir(trash->root)) return false;
  for (const char* sub : {"files", "info"})
    if (!ownFolder(joined(trash->root, sub))) return false;
  return true;
}

// The n-th name tried for a file in the trash: its own, then with a number
// before the extension. It is short enough to take the info file's suffix.
QByteArray candidateName(const QByteArray& name, int n) {
  const qsizetype dot = name.lastIndexOf('.');
  QByteArray stem = dot > 0 ? name.left(dot) : name;
  const QByteArray ext = dot > 0 ? name.mid(dot) : QByteArray();
  const QByteArray number = n == 0 ? QByteArray() : "." + QByteArray::number(n + 1);
  const qsizetype room = NAME_MAX - qsizetype(sizeof(kInfoSuffix) - 1) - number.size() - ext.size();
  if (room < 1) return {};
  if (stem.size() > room) stem.truncate(room);
  return stem + number + ext;
}

bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return ::fsync(fd) == 0;
}

// Moves without ever replacing what is there.
bool moveNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
#endif
  struct stat st;
  if (::lstat(to.constData(), &st) == 0 || errno != ENOENT) return false;
  return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

bool moveToTrash(const QString& path) {
  if (path.isEmpty()) return false;
  QByteArray bytes = encodeName(path);
  while (bytes.size() > 1 && bytes.endsWith('/')) bytes.chop(1);
  const qsizetype slash = bytes.lastIndexOf('/');
  const QByteArray name = bytes.mid(slash + 1);
  if (name.isEmpty() || name == "." || name == "..") return false;
  struct stat st;
  if (::lstat(bytes.constData(), &st) != 0) return false;
  // The folder by its real path (links resolved), the entry itself as it is.
  const QByteArray folder = realFolder(slash < 0    ? QByteArray(".")
                                       : slash == 0 ? QByteArray("/")
                                                    : bytes.left(slash));
  if (folder.isEmpty()) return false;
  TrashFolder trash;
  if (!trashFor(folder, &trash)) return false;
  const QByteArray original = joined(folder, name);
  QByteArray recorded = original;  // a volume's trash records the path from its top folder
  if (!trash.topDir.isEmpty()) recorded = original.mid(trash.topDir == "/" ? 1 : trash.topDir.size() + 1);
  const QByteArray info = trashInfoText(recorded, QDateTime::currentDateTime());

  // The info file is made first, exclusively: its name reserves the entry.
  for (int n = 0; n < 10000; ++n) {
    const QByteArray entry = candidateName(name, n);
    if (entry.isEmpty()) return false;
    const QByteArray infoPath = joined(trash.root, "info/" + entry + kInfoSuffix);
    const QByteArray target = joined(trash.root, "files/" + entry);
    const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    struct stat taken;
    if (::lstat(target.constData(), &taken) == 0) {  // a file left there without its info
      ::close(fd);
      ::unlink(infoPath.constData());
      continue;
    }
    const bool written = writeAll(fd, info);
    if (::close(fd) != 0 || !written || !moveNoReplace(bytes, target)) {
      ::unlink(infoPath.constData());
      return false;
    }
    return true;
  }
  return false;
}

#else

bool moveToTrash(const QString& path) {
  if (path.isEmpty()) return false;
  return QFile::moveToTrash(path);
}

#endif

}  // namespace shell
