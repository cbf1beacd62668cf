#pragma once
// Rules on media paths: where a file is routed by its extension, the size
// text of the status bar, and whether a dropped file is accepted.

#include <QString>
#include <QStringList>

namespace playback {

// A playlist is a local list of files (.m3u, .m3u8, .pls) that the file
// list shows and plays in its order.
enum class MediaClass { Flash, Picture, Playlist, Flv, Audio, Video };

// Lower-cases A to Z only, leaving every other character as it is.
QString lowerAscii(const QString& s);

// The class of the file's own extension (see fileExtension); anything else
// is video. Folder names play no part: "Best.mp3s/clip.mp4" is video.
MediaClass classifyMedia(const QString& path);
// The extensions (".jpg") that put a path into a class; none for video.
QStringList classExtensions(MediaClass cls);

// "<size div 1024> Kb" up to 1024000 bytes, else "<size / 1048576> Mb" with
// two decimals in the user's decimal separator.
QString sizeText(qint64 bytes);

// The extension of a path's file name: from the name's last "." to the end,
// lower-cased (A to Z); empty when the name has no dot.
QString fileExtension(const QString& path);

// A dropped file is accepted when its extension occurs anywhere in the mask
// as text (a dropped "clip.mp" is taken: libmpv then decides what it is).
bool maskAcceptsDropped(const QString& mask, const QString& path);

// The file list's design-time mask, and the media mask: that mask with
// ".mov", today's audio and video formats, the broadcast and phone video
// containers, more audio formats, the text playlists and PNG appended.
extern const QString kDesignMask;
QString mediaMask();

}  // namespace playback
