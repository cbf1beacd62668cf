// The drive box's volumes from mount tables as the kernel writes them, and
// the watch that follows mounts and unmounts.
#include <gtest/gtest.h>

#include "platform/shell/MountTable.h"

namespace {

struct MountCase {
  const char* name;
  const char* table;
  QStringList roots;
};

// A desktop with a second disk, a USB stick, a DVD and a share.
const char kDesktop[] =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "23 22 0:21 / /proc rw,nosuid - proc proc rw\n"
    "24 22 0:22 / /sys rw,nosuid - sysfs sysfs rw\n"
    "25 22 0:5 / /dev rw,nosuid - devtmpfs udev rw\n"
    "26 22 0:24 / /run rw,nosuid - tmpfs tmpfs rw\n"
    "27 22 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
    "28 22 8:17 / /home rw - ext4 /dev/sdb1 rw\n"
    "29 22 0:30 / /tmp rw - tmpfs tmpfs rw\n"
    "30 26 8:33 / /run/media/ann/MY\\040STICK rw - vfat /dev/sdc1 rw\n"
    "31 26 11:0 / /run/media/ann/DVD ro - udf /dev/sr0 ro\n"
    "32 26 0:40 / /run/user/1000 rw - tmpfs tmpfs rw\n"
    "33 32 0:41 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
    "34 22 0:50 / /mnt/music rw - nfs4 nas:/music rw\n"
    "35 22 7:3 / /snap/core/123 ro - squashfs /dev/loop3 ro\n";

// The same disk bound elsewhere, by a folder and whole.
const char kBinds[] =
    "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
    "40 22 8:2 /srv/films /films rw - ext4 /dev/sda2 rw\n"
    "41 22 8:17 / /data rw - ext4 /dev/sdb1 rw\n"
    "42 22 8:17 / /mnt/data-again rw - ext4 /dev/sdb1 rw\n";

// A container: overlay root, the host's files bound in, kernel mounts.
const char kContainer[] =
    "500 400 0:60 / / rw - overlay overlay rw,lowerdir=/a,upperdir=/b\n"
    "501 500 0:61 / /proc rw - proc proc rw\n"
    "502 500 0:62 / /dev rw - tmpfs tmpfs rw\n"
    "503 500 254:0 /var/lib/docker/containers/x/hosts /etc/hosts rw - ext4 /dev/vda rw\n"
    "504 500 0:63 / /sys/fs/cgroup ro - cgroup2 cgroup rw\n"
    "505 500 0:64 / /proc/cpuinfo rw - fuse.lxcfs lxcfs rw\n";

// btrfs: subvolumes show their own path as their root.
const char kBtrfs[] =
    "30 1 0:27 /@ / rw - btrfs /dev/nvme0n1p2 rw,subvol=/@\n"
    "31 30 0:28 /@home /home rw - btrfs /dev/nvme0n1p2 rw,subvol=/@home\n"
    "32 30 0:28 /@home/ann/films /films rw - btrfs /dev/nvme0n1p2 rw,subvol=/@home\n";

const MountCase kCases[] = {
    {"desktop", kDesktop, {"/", "/home", "/run/media/ann/MY STICK", "/run/media/ann/DVD", "/mnt/music"}},
    {"binds", kBinds, {"/", "/data"}},
    {"container", kContainer, {}},
    {"btrfs", kBtrfs, {"/", "/home"}},
    {"broken lines", "garbage\n1 2 3\n\n22 1 8:2 / / rw - ext4\n", {}},
};

TEST(MountTable, ListsTheUsersVolumesOnly) {
  for (const MountCase& c : kCases) EXPECT_EQ(shell::volumeRootsFromMountInfo(c.table), c.roots) << c.name;
}

TEST(MountTable, TheMachinesListStartsAtTheSystemVolume) {
  const QStringList roots = shell::volumeRoots();
  ASSERT_FALSE(roots.isEmpty());
  EXPECT_EQ(roots.first(), "/");
  EXPECT_EQ(roots.count("/"), 1);
}

}  // namespace
