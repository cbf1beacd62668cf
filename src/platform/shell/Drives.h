#pragma once
// The machine's drives as the disc commands walk them: every mounted volume's
// root and every optical drive, each with its kind. An audio CD has no file
// system to mount; it is shown as Windows shows it, as a folder of TrackNN.cda
// files, one per audio track, which the media player opens as CD tracks.

#include <QList>
#include <QString>
#include <optional>

class QStorageInfo;

namespace shell {

enum class DriveKind { Fixed, Removable, Optical, Network, Floppy };

struct Drive {
  // The root folder of the medium in the drive, host separators. A drive
  // without a medium has no root that exists (on Linux it is empty).
  QString root;
  DriveKind kind = DriveKind::Fixed;
  QString device;            // "/dev/sr0", "D:"; may be empty
  bool firstFloppy = false;  // the machine's first floppy drive (A: on Windows, /dev/fd0 elsewhere)
};

// The drives in order: the system volume first, the other mounted volumes by
// root, then the optical drives that have no mounted file system (an audio
// CD, an empty tray) by device. On Windows, drive-letter order. Tests may put
// a list of their own in its place (nullopt gives the machine's back).
QList<Drive> drives();

// Kernel and service mounts that are no place for media (proc, sysfs, /run
// but for /run/media, ...); the drive picker leaves them out too.
bool isPseudoVolume(const QStorageInfo& volume);
void setDrivesForTesting(std::optional<QList<Drive>> list);

// The file (or, with `folder`, the folder) at `relative` ("VIDEO_TS/VIDEO_TS.VOB")
// below `root`, with each name matched regardless of case as Windows matches
// it: Linux shows the names of plain ISO 9660 discs in lower case. An exact
// name wins. Empty when there is none of that kind.
QString findOnDrive(const QString& root, const QString& relative, bool folder);

// One audio track of a CD: its number and where it lies, in sectors of 1/75 s.
struct CdTrackEntry {
  int number = 0;
  quint32 startSector = 0;
  quint32 sectors = 0;
};

// Writes one "TrackNN.cda" file per track into `folder` (made if missing), in
// the 44-byte layout Windows uses, and removes the folder's other .cda files.
// False when the folder or a file could not be written.
bool writeCdTrackFiles(const QString& folder, const QList<CdTrackEntry>& tracks, quint32 discSerial = 0);

// What a .cda file of a shown audio CD stands for: the drive's device (empty
// when it cannot be told: the player then takes its default drive) and the
// track number. nullopt for any other file.
struct CdTrack {
  QString device;
  int number = 0;
};
std::optional<CdTrack> cdTrackOf(const QString& path);

}  // namespace shell
