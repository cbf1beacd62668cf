#pragma once
// The folders the drive box offers: the volumes a user has (local disks,
// removable media, optical discs, network shares), from the kernel's mount
// table, without bind mounts, kernel and service file systems or a
// container's layers; and a watch that tells when something is mounted or
// unmounted.

#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace shell {

// The roots of the user's volumes in a mount table in the kernel's
// mountinfo layout, in the table's order, each once. A volume mounted again
// elsewhere (a bind mount, or the same device twice) is listed at its first
// place only.
QStringList volumeRootsFromMountInfo(const QByteArray& mountInfo);

// The user's volumes on this machine, the system volume first and the rest
// by root.
QStringList volumeRoots();

// Tells when the mount table changes, without looking at it every so often:
// the kernel marks the table's file when it changes.
class MountWatcher : public QObject {
  Q_OBJECT
 public:
  explicit MountWatcher(QObject* parent);
  ~MountWatcher() override;

 signals:
  void changed();

 private:
  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace shell
