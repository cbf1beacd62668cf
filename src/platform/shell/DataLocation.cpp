#include "platform/shell/DataLocation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/shell/Shell.h"

namespace shell {

namespace {

const QString kFolderName = QStringLiteral("zarvel");

// A folder only this user can enter, made if missing: anything else at the
// path (a link, someone else's folder) is not used.
bool privateFolder(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

QString configFolder() {
  QString root = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative value counts as unset, as desktop programs treat it.
  if (root.isEmpty() || QDir::isRelativePath(root)) root = QDir::homePath() + QStringLiteral("/.config");
  QDir().mkpath(root);
  // Made private if missing; a folder already there (or a link to one, as
  // kept dotfiles often are) is the user's own choice and used as it is.
  const QString folder = root + u'/' + kFolderName;
  ::mkdir(QFile::encodeName(folder).constData(), 0700);
  return folder;
}

QString runtimeFolder() {
  const QString root = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!root.isEmpty() && !QDir::isRelativePath(root)) {
    const QString folder = root + u'/' + kFolderName;
    if (privateFolder(folder)) return folder;
  }
  // A folder of this run only, made by mkdtemp (mode 0700), removed at exit.
  static QTemporaryDir own(QDir::tempPath() + QStringLiteral("/zarvel-XXXXXX"));
  return own.isValid() ? own.path() : QString();
}

// True when the program may create files in the folder.
bool folderWritable(const QString& folder) {
  return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString dataFilePath(const QString& baseFolder, const QString& name, DataKind kind) {
  if (folderWritable(baseFolder)) return baseFolder + separator() + name;
  const QString folder = kind == DataKind::Settings ? configFolder() : runtimeFolder();
  return folder.isEmpty() ? QString() : folder + u'/' + name;
}

void reportUnsaved(const QString& path, const QString& reason) {
  static QSet<QString> reported;
  if (reported.contains(path)) return;
  reported.insert(path);
  std::fprintf(stderr, "zarvel: cannot save %s: %s\n", QFile::encodeName(QDir::cleanPath(path)).constData(),
               reason.toLocal8Bit().constData());
}

}  // namespace shell
