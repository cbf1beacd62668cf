#include "platform/shell/MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace shell {
namespace {

// mountinfo writes space, tab, newline and backslash in names as \ooo.
QByteArray unescape(const QByteArray& field) {
  QByteArray out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool ok = false;
      const int c = field.mid(i + 1, 3).toInt(&ok, 8);
      if (ok && c < 256) {
        out += char(c);
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// File systems that are no volume of the user's: the kernel's and the
// services', memory-backed ones, and the layers containers and snaps are
// built of.
bool isSystemType(const QByteArray& type) {
  static const QSet<QByteArray> types = {
      "proc",       "sysfs",           "devtmpfs",      "devpts",      "cgroup",     "cgroup2", "securityfs",
      "pstore",     "debugfs",         "tracefs",       "configfs",    "fusectl",    "mqueue",  "hugetlbfs",
      "bpf",        "autofs",          "binfmt_misc",   "efivarfs",    "rpc_pipefs", "nsfs",    "squashfs",
      "ramfs",      "tmpfs",           "selinuxfs",     "fuse.portal", "overlay",    "aufs",    "shiftfs",
      "fuse.lxcfs", "fuse.gvfsd-fuse", "fuse.snapfuse", "erofs"};
  return types.contains(type);
}

bool isNetworkType(const QByteArray& type) {
  static const QSet<QByteArray> types = {"nfs", "nfs4", "cifs", "smb3",       "smbfs",
                                         "afs", "ceph", "9p",   "fuse.sshfs", "davfs"};
  return types.contains(type);
}

// Places that hold the system's and the services' mounts, not the user's.
bool isSystemPlace(const QString& root) {
  const auto under = [&](const char* top) {
    const QString t = QString::fromLatin1(top);
    return root == t || root.startsWith(t + u'/');
  };
  if (under("/run")) return !under("/run/media");
  return under("/proc") || under("/sys") || under("/dev") || under("/snap") || under("/boot") ||
         under("/var/lib/docker") || under("/var/lib/containers") || under("/var/snap");
}

}  // namespace

QStringList volumeRootsFromMountInfo(const QByteArray& mountInfo) {
  QStringList roots;
  QSet<QByteArray> devices;
  for (const QByteArray& line : mountInfo.split('\n')) {
    // id parent major:minor root mount-point options [optional...] - type source super-options
    const QList<QByteArray> f = line.split(' ');
    const qsizetype dash = f.indexOf("-");
    if (f.size() < 5 || dash < 5 || dash + 2 >= f.size()) continue;
    const QByteArray& device = f[2];
    const QByteArray type = f[dash + 1];
    const QByteArray source = unescape(f[dash + 2]);
    // A bind mount shows a folder of its volume as its root; a btrfs
    // subvolume shows its own path there, which its options name.
    const QByteArray root = unescape(f[3]);
    if (root != "/" &&
        !(type == "btrfs" && f.size() > dash + 3 && f[dash + 3].split(',').contains("subvol=" + f[3])))
      continue;
    if (isSystemType(type)) continue;
    const bool network = isNetworkType(type);
    // A disk or disc is a block device; a share is named by its server.
    if (!network && !source.startsWith("/dev/")) continue;
    const QString place = QFile::decodeName(unescape(f[4]));
    if (isSystemPlace(place) || roots.contains(place)) continue;
    if (devices.contains(device)) continue;  // the same volume again
    devices << device;
    roots << place;
  }
  return roots;
}

QStringList volumeRoots() {
  QStringList roots;
#ifdef Q_OS_LINUX
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (table.open(QIODevice::ReadOnly)) roots = volumeRootsFromMountInfo(table.readAll());
#endif
  if (roots.isEmpty()) {
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
      if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
  }
  // Containers bind-mount single files (/etc/hosts): only folders are drives.
  roots.erase(
      std::remove_if(roots.begin(), roots.end(), [](const QString& r) { return !QFileInfo(r).isDir(); }),
      roots.end());
  const QString systemRoot = QDir::rootPath();
  roots.removeAll(systemRoot);
  std::sort(roots.begin(), roots.end());
  roots.removeDuplicates();
  roots.prepend(systemRoot);
  return roots;
}

MountWatcher::MountWatcher(QObject* parent) : QObject(parent) {
#ifdef Q_OS_LINUX
  // The kernel raises an exceptional condition (POLLPRI) on the open table
  // at each mount and unmount; reading it again clears the mark.
  fd_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Exception, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buffer[4096];
    ::lseek(fd_, 0, SEEK_SET);
    while (::read(fd_, buffer, sizeof buffer) > 0) {
    }
    emit changed();
  });
#endif
}

MountWatcher::~MountWatcher() {
#ifdef Q_OS_LINUX
  delete notifier_;
  if (fd_ >= 0) ::close(fd_);
#endif
}

}  // namespace shell
