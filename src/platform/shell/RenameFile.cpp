#include "platform/shell/RenameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/shell/FileNames.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace shell {

#ifdef Q_OS_WIN

bool renameNoReplace(const QString& from, const QString& to) {
  // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file, and a
  // change of case only is the file itself to Windows.
  const std::wstring f = QDir::toNativeSeparators(from).toStdWString();
  const std::wstring t = QDir::toNativeSeparators(to).toStdWString();
  return MoveFileExW(f.c_str(), t.c_str(), 0) != 0;
}

void clearFileAttributes(const QString& path) {
  const std::wstring p = QDir::toNativeSeparators(path).toStdWString();
  SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_NORMAL);
}

#else

namespace {

enum class Outcome { Done, Exists, Failed };

bool unsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// One rename that refuses an existing target, by the strongest means the
// file system offers.
Outcome renameExclusive(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return Outcome::Done;
  if (errno == EEXIST) return Outcome::Exists;
  if (!unsupported(errno)) return Outcome::Failed;
#endif
  // A hard link is never made over an existing name; the old name then goes.
  if (::link(from.constData(), to.constData()) == 0) {
    if (::unlink(from.constData()) == 0) return Outcome::Done;
    ::unlink(to.constData());
    return Outcome::Failed;
  }
  if (errno == EEXIST) return Outcome::Exists;
  if (errno != EPERM && !unsupported(errno)) return Outcome::Failed;
  // File systems without hard links (FAT and the like): test, then rename.
  struct stat st;
  if (::lstat(to.constData(), &st) == 0) return Outcome::Exists;
  if (errno != ENOENT) return Outcome::Failed;
  return ::rename(from.constData(), to.constData()) == 0 ? Outcome::Done : Outcome::Failed;
}

bool sameEntry(const QByteArray& a, const QByteArray& b) {
  struct stat sa, sb;
  return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// A change of case on a file system that ignores case: the target name finds
// the file itself. It goes through a free temporary name in the same folder.
bool renameThroughTemporary(const QByteArray& from, const QByteArray& to, const QString& folder) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const QString name =
        QStringLiteral(".rename-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QByteArray temp = encodeName(QString(folder + QLatin1Char('/') + name));
    const Outcome first = renameExclusive(from, temp);
    if (first == Outcome::Exists) continue;
    if (first == Outcome::Failed) return false;
    if (renameExclusive(temp, to) == Outcome::Done) return true;
    renameExclusive(temp, from);  // put it back under its old name
    return false;
  }
  return false;
}

}  // namespace

bool renameNoReplace(const QString& from, const QString& to) {
  if (from.isEmpty() || to.isEmpty()) return false;
  // The names' own bytes: a name need not be valid UTF-8.
  const QByteArray f = encodeName(from);
  const QByteArray t = encodeName(to);
  struct stat st;
  if (f == t) return ::lstat(f.constData(), &st) == 0;
  const Outcome outcome = renameExclusive(f, t);
  if (outcome != Outcome::Exists) return outcome == Outcome::Done;
  // The target exists. It may be the file itself: under the same name (the
  // paths were only spelled differently) or, on a file system that ignores
  // case, under a name that differs only in case.
  const QFileInfo fi(from), ti(to);
  const QString folder = QDir::cleanPath(fi.absolutePath());
  if (folder != QDir::cleanPath(ti.absolutePath()) || !sameEntry(f, t)) return false;
  if (fi.fileName() == ti.fileName()) return true;
  if (fi.fileName().compare(ti.fileName(), Qt::CaseInsensitive) != 0) return false;  // another link
  return renameThroughTemporary(f, t, folder);
}

void clearFileAttributes(const QString&) {
  // Files here have no read-only, hidden, system or archive attributes; the
  // permissions stay as they are.
}

#endif

}  // namespace shell
