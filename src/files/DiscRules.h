#pragma once
// Rules of the disc commands that need no widgets: how the drives are walked,
// what a disc of each kind holds, and how an audio CD's root is recognised.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/shell/Drives.h"

namespace files {

// A video DVD starts with this file; a video CD holds both folders, its
// tracks in the first. Relative to the drive's root.
inline const QString kDvdStartFile = QStringLiteral("VIDEO_TS/VIDEO_TS.VOB");
inline const QString kVcdTrackFolder = QStringLiteral("MPEGAV");
inline const QString kVcdInfoFolder = QStringLiteral("VCD");

// Walks the drives in order, passing over the machine's first floppy drive
// (never any other, whatever its kind), and returns the index of the first
// drive that `holdsDisc` accepts; the drives after it are not tried. -1 when
// no drive qualifies.
int findDiscDrive(const QList<shell::Drive>& drives,
                  const std::function<bool(const shell::Drive&)>& holdsDisc);

// A drive's root, as the file list shows it, is an audio CD when its first
// entry contains ".cda" (exact case) anywhere in its name.
bool listsAudioCd(const QStringList& entries);

}  // namespace files
