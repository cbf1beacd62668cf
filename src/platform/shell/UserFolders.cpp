#include "platform/shell/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace shell {

QString userName() {
#ifdef Q_OS_WIN
  char buf[16];
  DWORD size = sizeof buf;
  return GetUserNameA(buf, &size) ? QString::fromLocal8Bit(buf) : QString();
#else
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
#endif
}

QList<FolderCandidate> userFolderCandidates() {
#ifdef Q_OS_WIN
  const QString name = userName();
  return {{"C:\\Windows\\Desktop", true},
          {"C:\\My Documents", false},
          {"C:\\Documents and Settings\\" + name + "\\Desktop", true},
          {"C:\\Documents and Settings\\" + name + "\\My Documents", false},
          {"C:\\Owner\\" + name + "\\Desktop", true},
          {"C:\\Documents and Settings\\" + name + "\\Documents", false}};
#else
  const QString home = QDir::homePath();
  return {{home + "/Desktop", true},
          {home + "/Documents", false},
          {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), true},
          {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), false}};
#endif
}

}  // namespace shell
