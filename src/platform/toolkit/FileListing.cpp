#include "platform/toolkit/FileListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileMask.h"
#include "platform/toolkit/FileNameList.h"

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace toolkit {

#ifdef Q_OS_LINUX
// readdir gives the entry type with the name on most file systems, so a
// folder of 100,000 files is listed without a stat per file; the mask is
// tested on the raw name, which is kept as it is.
struct FolderReader::State {
  DIR* dir = nullptr;
  EntryKind kind;
  FileMask mask;
  bool masked = false;
  ~State() {
    if (dir) closedir(dir);
  }
};

FolderReader::FolderReader(const QString& folder, EntryKind kind, const FileMask* mask) : d_(new State) {
  d_->dir = opendir(shell::encodeName(folder).constData());
  d_->kind = kind;
  if (mask) d_->mask = *mask, d_->masked = true;
}

bool FolderReader::read(FileNameList& names, qsizetype budget, FileNameList* folders) {
  DIR* dir = d_->dir;
  if (!dir) return true;
  const int fd = dirfd(dir);
  const bool wantFiles = d_->kind == EntryKind::Files;
  const FileMask* mask = wantFiles && d_->masked ? &d_->mask : nullptr;
  for (qsizetype seen = 0; seen < budget; ++seen) {
    const dirent* e = readdir(dir);
    if (!e) {
      closedir(dir);
      d_->dir = nullptr;
      return true;
    }
    const char* name = e->d_name;
    if (name[0] == '.') continue;  // hidden, and "." and ".."
    const QByteArrayView raw(name);
    const bool matches = !mask || mask->matchesEncoded(raw);
    if (!matches && !folders) continue;  // before the stat a link needs
    int type = e->d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat st;
      type = fstatat(fd, name, &st, 0) != 0 ? DT_UNKNOWN
             : S_ISREG(st.st_mode)          ? DT_REG
             : S_ISDIR(st.st_mode)          ? DT_DIR
                                            : DT_UNKNOWN;
    }
    FileNameList* into = nullptr;
    if (type == DT_REG && wantFiles && matches)
      into = &names;
    else if (type == DT_DIR)
      into = wantFiles ? folders : &names;
    if (into && !into->append(raw, true)) return true;  // beyond what one list holds
  }
  return false;
}
#else
// The portable way, for systems without readdir's entry types.
struct FolderReader::State {
  QDirIterator it;
  EntryKind kind;
  FileMask mask;
  bool masked = false;
};

FolderReader::FolderReader(const QString& folder, EntryKind kind, const FileMask* mask)
    : d_(new State{
          QDirIterator(folder, (kind == EntryKind::Files ? QDir::Files : QDir::Dirs) | QDir::NoDotAndDotDot),
          kind, mask ? *mask : FileMask(), mask != nullptr}) {}

bool FolderReader::read(FileNameList& names, qsizetype budget, FileNameList*) {
  for (qsizetype seen = 0; seen < budget; ++seen) {
    if (!d_->it.hasNext()) return true;
    d_->it.next();
    const QString name = d_->it.fileName();
    if (d_->kind == EntryKind::Files && d_->masked && !d_->mask.matches(name)) continue;
    if (!names.append(shell::encodeName(name), true)) return true;
  }
  return false;
}
#endif

FolderReader::~FolderReader() = default;

QStringList readFolderEntries(const QString& folder, EntryKind kind, const FileMask* mask) {
  FileNameList found;
  FolderReader reader(folder, kind, mask);
  while (!reader.read(found, std::numeric_limits<qsizetype>::max())) {
  }
  QStringList names;
  names.reserve(found.size());
  for (qsizetype i = 0; i < found.size(); ++i) names.append(found.name(i));
  return names;
}

bool fileNameLess(QStringView a, QStringView b) {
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
      if (const int c = a.mid(i).compare(b.mid(i), Qt::CaseInsensitive)) return c < 0;
      return a.compare(b) < 0;
    }
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a.compare(b) < 0;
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
