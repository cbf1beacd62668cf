#include "platform/toolkit/FileListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/toolkit/FileMask.h"

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace toolkit {

namespace {

#ifdef Q_OS_LINUX
// readdir gives the entry type with the name on most file systems, so a
// folder of 100,000 files is listed without a stat per file; the mask is
// tested on the raw name before it is decoded.
QStringList readWithReaddir(const QString& folder, EntryKind kind, const FileMask* mask) {
  QStringList names;
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return names;
  const int fd = dirfd(dir);
  while (const dirent* e = readdir(dir)) {
    const char* name = e->d_name;
    if (name[0] == '.') continue;  // hidden, and "." and ".."
    const QByteArrayView raw(name);
    const bool wantFiles = kind == EntryKind::Files;
    if (wantFiles && mask && !mask->matchesEncoded(raw)) continue;
    bool ok;
    switch (e->d_type) {
      case DT_REG:
        ok = wantFiles;
        break;
      case DT_DIR:
        ok = !wantFiles;
        break;
      case DT_LNK:
      case DT_UNKNOWN: {
        struct stat st;
        ok = fstatat(fd, name, &st, 0) == 0 && (wantFiles ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode));
        break;
      }
      default:
        ok = false;
    }
    if (ok) names.append(QString::fromLocal8Bit(raw));
  }
  closedir(dir);
  return names;
}
#endif

// The portable way, for systems without readdir's entry types.
[[maybe_unused]] QStringList readWithIterator(const QString& folder, EntryKind kind, const FileMask* mask) {
  QStringList names;
  const QDir::Filters filters = (kind == EntryKind::Files ? QDir::Files : QDir::Dirs) | QDir::NoDotAndDotDot;
  QDirIterator it(folder, filters);
  while (it.hasNext()) {
    it.next();
    const QString name = it.fileName();
    if (kind == EntryKind::Files && mask && !mask->matches(name)) continue;
    names.append(name);
  }
  return names;
}

}  // namespace

QStringList readFolderEntries(const QString& folder, EntryKind kind, const FileMask* mask) {
#ifdef Q_OS_LINUX
  return readWithReaddir(folder, kind, mask);
#else
  return readWithIterator(folder, kind, mask);
#endif
}

bool fileNameLess(const QString& a, const QString& b) {
  // The same order as QString::compare without case, then with case, but
  // ASCII letters are folded here: sorting 100,000 names mostly compares
  // ASCII, and Qt's general folding costs several times more.
  const QChar* p = a.constData();
  const QChar* q = b.constData();
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t x = p[i].unicode(), y = q[i].unicode();
    if (x == y) continue;
    if ((x | y) >= 0x80) {
      // Not ASCII: Qt decides from here (from the start of a surrogate pair).
      if (i > 0 && p[i - 1].isHighSurrogate()) --i;
      if (const int c = QStringView(a).mid(i).compare(QStringView(b).mid(i), Qt::CaseInsensitive))
        return c < 0;
      return a < b;
    }
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

void sortFileNames(QStringList& names) { std::sort(names.begin(), names.end(), fileNameLess); }

qsizetype fileNameInsertPos(const QStringList& sorted, const QString& name) {
  return std::upper_bound(sorted.begin(), sorted.end(), name, fileNameLess) - sorted.begin();
}

QString cleanFolderPath(const QString& path) {
  if (path.isEmpty()) return {};
  return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

QString folderRoot(const QString& path) {
  if (path.startsWith(u"//")) {
    // "//server/share/": the root is the share.
    const qsizetype server = path.indexOf(u'/', 2);
    if (server < 0) return path + u'/';
    const qsizetype share = path.indexOf(u'/', server + 1);
    return share < 0 ? path + u'/' : path.left(share + 1);
  }
  if (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) return path.left(2) + u'/';
  return QStringLiteral("/");
}

QString joinFolder(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

}  // namespace toolkit
