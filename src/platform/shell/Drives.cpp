/*
 * Builds the list of drives from mounted volumes and optical hardware, with one variant per
 * platform chosen at compile time, and finds files on them regardless of case. On Linux an optical
 * drive without a mount is asked for its table of contents, and the audio tracks found are written
 * as small .cda files into a folder that becomes the drive's root. Reading such a file goes the
 * other way: its bytes give the track number, its folder gives the device. A list set for tests
 * replaces the machine's answer; otherwise no list is cached, so a call may touch the disc and
 * rewrite track files.
 */
#include "platform/shell/Drives.h"

#include "platform/shell/MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace shell {

namespace {

// Handed out by reference so that the setter assigns through it. An engaged but empty list still
// counts as set: it means a machine without drives, not a return to the real ones.
std::optional<QList<Drive>>& testDrives() {
  static std::optional<QList<Drive>> list;
  return list;
}

QString trackFileName(int number) {
  return QStringLiteral("Track%1.cda").arg(number, 2, 10, QLatin1Char('0'));
}

// The 44-byte RIFF "CDDA" file Windows shows for each audio track.
QByteArray cdaBytes(const CdTrackEntry& t, quint32 serial) {
  // Packs a sector count as frames in the low byte, seconds in the next and minutes above, at 75
  // sectors a second. For example, 13650 sectors are 182 s, so 0 frames, 2 seconds and 3 minutes:
  // 0x00030200.
  const auto msf = [](quint32 sectors) {
    const quint32 frames = sectors % 75, seconds = sectors / 75;
    return frames | (seconds % 60) << 8 | (seconds / 60) << 16;
  };
  QByteArray b(44, '\0');
  char* p = b.data();
  memcpy(p, "RIFF", 4);
  // RIFF sizes leave out what comes before them: 36 is the 44 bytes less the first 8, and the 24
  // below is what follows the first 20.
  qToLittleEndian<quint32>(36, p + 4);
  memcpy(p + 8, "CDDAfmt ", 8);
  qToLittleEndian<quint32>(24, p + 16);
  qToLittleEndian<quint16>(1, p + 20);  // format version
  qToLittleEndian<quint16>(quint16(t.number), p + 22);
  qToLittleEndian<quint32>(serial, p + 24);
  qToLittleEndian<quint32>(t.startSector, p + 28);
  qToLittleEndian<quint32>(t.sectors, p + 32);
  qToLittleEndian<quint32>(msf(t.startSector + 150), p + 36);  // the address counts the lead-in
  qToLittleEndian<quint32>(msf(t.sectors), p + 40);
  return b;
}

#ifdef Q_OS_LINUX

// Where audio CDs are shown as track folders, one per drive ("sr0").
QString cdFolderBase() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/zarvel-cd");
}

// Follows links, so that an alias of /dev/sr0 compares equal to the name built from the kernel's
// drive list. A source that is no existing path, such as a network share, keeps its own name.
QString canonicalDevice(const QByteArray& device) {
  const QString path = QFile::decodeName(device);
  const QString real = QFileInfo(path).canonicalFilePath();
  return real.isEmpty() ? path : real;
}

bool isRemovableBlockDevice(const QString& device) {
  if (!device.startsWith(QLatin1String("/dev/"))) return false;
  const QString node = QFileInfo(QStringLiteral("/sys/class/block/") + device.mid(5)).canonicalFilePath();
  // Also the way out for a device name that the kernel's block class does not list; it then counts
  // as not removable.
  if (node.isEmpty()) return false;
  // A partition has no flag of its own; its disc is the folder above.
  for (const QString& flag : {node + QStringLiteral("/removable"), node + QStringLiteral("/../removable")}) {
    // The node is already free of links, so dropping ".." as text gives its real parent:
    // .../sdb/sdb1/../removable becomes .../sdb/removable. The first flag file that opens decides.
    QFile f(QDir::cleanPath(flag));
    if (f.open(QIODevice::ReadOnly)) return f.readAll().trimmed() == "1";
  }
  return false;
}

DriveKind kindOf(const QStorageInfo& volume, const QString& device) {
  static const QSet<QByteArray> networkTypes = {"nfs", "nfs4", "cifs", "smb3",       "smbfs",
                                                "9p",  "afs",  "ceph", "fuse.sshfs", "davfs"};
  const QByteArray type = volume.fileSystemType();
  // Tested before the removable flag, which optical drives can carry as well. The file system
  // types also make a mounted disc image optical, whatever device it sits on.
  if (device.startsWith(QLatin1String("/dev/sr")) || device.startsWith(QLatin1String("/dev/scd")) ||
      type == "iso9660" || type == "udf")
    return DriveKind::Optical;
  if (device.startsWith(QLatin1String("/dev/fd"))) return DriveKind::Floppy;
  if (networkTypes.contains(type)) return DriveKind::Network;
  return isRemovableBlockDevice(device) ? DriveKind::Removable : DriveKind::Fixed;
}

// The kernel's optical drives ("sr0"), from its CD-ROM table, else from the
// block devices.
QStringList opticalDriveNames() {
  QStringList names;
  QFile info(QStringLiteral("/proc/sys/dev/cdrom/info"));
  if (info.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : info.readAll().split('\n')) {
      if (!line.startsWith("drive name:")) continue;
      // The names follow the 11 characters of the label, separated by tabs; simplified() turns
      // these into single spaces for the split.
      for (const QByteArray& n : line.mid(11).simplified().split(' '))
        if (!n.isEmpty()) names << QString::fromLatin1(n);
    }
  }
  if (names.isEmpty())
    names = QDir(QStringLiteral("/sys/block"))
                .entryList({QStringLiteral("sr*")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  std::sort(names.begin(), names.end());
  names.removeDuplicates();
  return names;
}

// The audio tracks of the disc in the drive; none when the drive is empty,
// cannot be opened or holds data only.
QList<CdTrackEntry> readAudioTracks(const QString& device) {
  // O_NONBLOCK lets the open succeed with no disc in the drive, so the status call below can tell
  // that the tray is empty.
  const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return {};
  // Closes the descriptor on each of the early returns below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT) != CDS_DISC_OK) return {};
  const int status = ::ioctl(fd, CDROM_DISC_STATUS, 0);
  if (status != CDS_AUDIO && status != CDS_MIXED) return {};
  cdrom_tochdr header{};
  if (::ioctl(fd, CDROMREADTOCHDR, &header) != 0) return {};
  const auto entry = [fd](int track, cdrom_tocentry& e) {
    e = {};
    e.cdte_track = quint8(track);
    e.cdte_format = CDROM_LBA;
    return ::ioctl(fd, CDROMREADTOCENTRY, &e) == 0;
  };
  QList<CdTrackEntry> tracks;
  for (int t = header.cdth_trk0; t <= header.cdth_trk1; ++t) {
    cdrom_tocentry here, next;
    // A mixed disc gets this far too; its data tracks are skipped while the audio tracks keep
    // their own numbers, so the numbers may have gaps.
    if (!entry(t, here) || (here.cdte_ctrl & CDROM_DATA_TRACK)) continue;
    const quint32 start = quint32(here.cdte_addr.lba);
    quint32 length = 0;
    // A track ends where the next one starts, and the last ends at the lead-out. With starts at 0
    // and 15000, track 1 has 15000 sectors, or 200 s. If the next entry is unreadable or not
    // beyond this start, the length stays 0 rather than wrapping around as an unsigned value.
    if (entry(t < header.cdth_trk1 ? t + 1 : CDROM_LEADOUT, next) && quint32(next.cdte_addr.lba) > start)
      length = quint32(next.cdte_addr.lba) - start;
    tracks << CdTrackEntry{t, start, length};
  }
  return tracks;
}

QList<Drive> machineDrives() {
  QList<Drive> list;
  QSet<QString> roots, mountedDevices;
  // The volumes the drive box lists.
  const QStringList userRoots = volumeRoots();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || isPseudoVolume(volume)) continue;
    const QString root = volume.rootPath();
    // Several mounts can share one root path; the first one reported is kept.
    if (roots.contains(root) || !userRoots.contains(root)) continue;
    roots << root;
    Drive d;
    d.root = QDir::toNativeSeparators(root);
    d.device = canonicalDevice(volume.device());
    d.kind = kindOf(volume, d.device);
    d.firstFloppy = d.device == QLatin1String("/dev/fd0");
    mountedDevices << d.device;
    list << d;
  }
  const QString systemRoot = QDir::toNativeSeparators(QDir::rootPath());
  // Sorts the mounted volumes only. The optical drives are appended afterwards and so stay last,
  // in the order of their names.
  std::sort(list.begin(), list.end(), [&](const Drive& a, const Drive& b) {
    if ((a.root == systemRoot) != (b.root == systemRoot)) return a.root == systemRoot;
    return a.root < b.root;
  });
  // Optical drives with no mounted file system: empty, unreadable, or an
  // audio CD, which is shown as a folder of track files.
  for (const QString& name : opticalDriveNames()) {
    Drive d;
    d.kind = DriveKind::Optical;
    d.device = QStringLiteral("/dev/") + name;
    // A disc with a mounted file system is normally in the list already. Without this test it
    // would appear twice.
    if (mountedDevices.contains(d.device)) continue;
    const QList<CdTrackEntry> tracks = readAudioTracks(d.device);
    const QString folder = cdFolderBase() + u'/' + name;
    // The root is set only once all track files are written. An empty tray, a data disc or a
    // failed write leaves it empty, but the drive is still listed.
    if (!tracks.isEmpty() && writeCdTrackFiles(folder, tracks)) d.root = folder;
    list << d;
  }
  return list;
}

QString deviceOfTrackFolder(const QString& folder) {
  const QFileInfo info(folder);
  // Only a direct child of the track folder base counts, and its name is the device's:
  // ".../zarvel-cd/sr0" gives "/dev/sr0".
  if (info.absolutePath() == QFileInfo(cdFolderBase()).absoluteFilePath())
    return QStringLiteral("/dev/") + info.fileName();
  return {};
}

#elif defined(Q_OS_WIN)

QList<Drive> machineDrives() {
  QList<Drive> list;
  const DWORD mask = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    // Bit 0 stands for A:, bit 2 for C:, and so on; a clear bit means that the letter is not in
    // use.
    if (!(mask & (DWORD(1) << i))) continue;
    Drive d;
    d.device = QString(QChar(u'A' + i)) + u':';
    d.root = d.device + u'\\';
    d.firstFloppy = i == 0;
    const std::wstring root = d.root.toStdWString();
    switch (GetDriveTypeW(root.c_str())) {
      case DRIVE_CDROM:
        d.kind = DriveKind::Optical;
        break;
      case DRIVE_REMOVABLE:
        d.kind = i < 2 ? DriveKind::Floppy : DriveKind::Removable;
        break;
      case DRIVE_REMOTE:
        d.kind = DriveKind::Network;
        break;
      default:
        d.kind = DriveKind::Fixed;
    }
    list << d;
  }
  return list;
}

// Windows shows a CD's tracks at the root of its drive.
QString deviceOfTrackFolder(const QString& folder) {
  const QString f = QDir::toNativeSeparators(folder);
  // Accepts "D:" and "D:\", both giving "D:". A longer path is a folder below the root and gives
  // no device.
  return f.size() <= 3 && f.size() >= 2 && f[1] == u':' ? f.left(2) : QString();
}

#else

QList<Drive> machineDrives() {
  QList<Drive> list;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) list << Drive{QDir::toNativeSeparators(volume.rootPath())};
  return list;
}

QString deviceOfTrackFolder(const QString&) { return {}; }

#endif

}  // namespace

bool isPseudoVolume(const QStorageInfo& volume) {
  static const QSet<QByteArray> pseudoTypes = {
      "proc",       "sysfs",     "devtmpfs", "devpts",  "cgroup",      "cgroup2",
      "securityfs", "pstore",    "debugfs",  "tracefs", "configfs",    "fusectl",
      "mqueue",     "hugetlbfs", "bpf",      "autofs",  "binfmt_misc", "efivarfs",
      "rpc_pipefs", "nsfs",      "squashfs", "ramfs",   "selinuxfs",   "fuse.portal"};
  if (pseudoTypes.contains(volume.fileSystemType())) return true;
  const QString root = volume.rootPath();
  // Matches whole path components: "/boot/efi" is under "/boot", while "/running" is not under
  // "/run".
  const auto under = [&](const char* top) {
    const QString t = QString::fromLatin1(top);
    return root == t || root.startsWith(t + u'/');
  };
  // Desktops mount removable media below /run/media, so that part of /run stays visible.
  if (under("/run")) return !under("/run/media");
  return under("/proc") || under("/sys") || under("/dev") || under("/snap") || under("/boot");
}


QList<Drive> drives() { return testDrives() ? *testDrives() : machineDrives(); }

void setDrivesForTesting(std::optional<QList<Drive>> list) { testDrives() = std::move(list); }

QString findOnDrive(const QString& root, const QString& relative, bool folder) {
  if (root.isEmpty()) return {};
  QString path = QDir::fromNativeSeparators(root);
  if (!QFileInfo(path).isDir()) return {};
  const QStringList names = QDir::fromNativeSeparators(relative).split(u'/', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < names.size(); ++i) {
    // Each name but the last must be a folder; the last is whatever kind the caller asked for.
    const bool wantFolder = folder || i + 1 < names.size();
    const auto fits = [wantFolder](const QString& p) {
      const QFileInfo info(p);
      return wantFolder ? info.isDir() : info.isFile();
    };
    const QString parent = path.endsWith(u'/') ? path : path + u'/';
    QString next = parent + names[i];
    if (!fits(next)) {
      next.clear();
      // Reached only when the exact name is missing or of the wrong kind. Sorting by name makes
      // the choice repeatable when entries differ only in case.
      const QStringList entries = QDir(path).entryList(
          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
      for (const QString& e : entries) {
        if (e.compare(names[i], Qt::CaseInsensitive) == 0 && fits(parent + e)) {
          next = parent + e;
          break;
        }
      }
      if (next.isEmpty()) return {};
    }
    path = next;
  }
  return QDir::toNativeSeparators(path);
}

bool writeCdTrackFiles(const QString& folder, const QList<CdTrackEntry>& tracks, quint32 discSerial) {
  if (!QDir().mkpath(folder)) return false;
  const QDir dir(folder);
  QSet<QString> names;
  bool ok = true;
  for (const CdTrackEntry& t : tracks) {
    const QString name = trackFileName(t.number);
    names << name;
    QSaveFile file(dir.filePath(name));
    // With `ok` tested last, the remaining tracks are still written after a failure, and one
    // failure keeps the result false. QSaveFile replaces the target only on commit, so a reader
    // never meets a half-written track file.
    ok = file.open(QIODevice::WriteOnly) && file.write(cdaBytes(t, discSerial)) == 44 && file.commit() && ok;
  }
  // Tracks of the disc that was in the drive before.
  for (const QString& old : dir.entryList({QStringLiteral("*.cda")}, QDir::Files))
    if (!names.contains(old)) QFile::remove(dir.filePath(old));
  return ok;
}

std::optional<CdTrack> cdTrackOf(const QString& path) {
  QFile file(path);
  // The size test comes first, so a large media file is turned away without being read.
  if (file.size() != 44 || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray b = file.readAll();
  if (b.size() != 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "CDDAfmt ") return std::nullopt;
  // Offset 22 is where cdaBytes puts the track number; CD track numbers run from 1 to 99.
  const int number = qFromLittleEndian<quint16>(b.constData() + 22);
  if (number < 1 || number > 99) return std::nullopt;
  return CdTrack{deviceOfTrackFolder(QFileInfo(path).absolutePath()), number};
}

}  // namespace shell
