#pragma once
// The album's picture a media file carries inside itself: an ID3v2 APIC (or
// v2.2 PIC) frame of an MP3, the PICTURE block of a FLAC stream, the covr atom
// of an MP4 or M4A. A file's bytes are hostile input: every size in it is
// checked against what is there, and at most kCoverReadLimit bytes of a file
// are read, whatever it claims.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>

namespace app {

inline constexpr qint64 kCoverReadLimit = 16 * 1024 * 1024;

struct CoverPicture {
  QByteArray bytes;
  const char* suffix = nullptr;  // the picture's kind as a file name ends: "jpg", "png", ...
};

// Up to `size` bytes of the file from `offset`; fewer at its end or on an error.
using ReadAt = std::function<QByteArray(qint64 offset, qint64 size)>;

// The kind of picture the bytes begin with (JPEG, PNG, GIF, BMP, WebP) as a
// file name's suffix, or nullptr for anything else: only a known picture is
// passed on, whatever the file says it holds.
const char* pictureSuffix(QByteArrayView bytes);

// The front cover of an ID3v2 tag (the whole tag, its header first), else its
// first picture. Versions 2.2 to 2.4, with unsynchronisation undone; a tag
// cut short gives the pictures it holds whole.
std::optional<CoverPicture> id3Cover(QByteArrayView tag);

// The front cover, else the first picture, of a file of `size` bytes read
// through `read`, found by its contents (not its name): an ID3v2 tag at its
// start, FLAC metadata (after such a tag too), or MP4 atoms. Nothing for any
// other kind of file or a picture that is not all there.
std::optional<CoverPicture> embeddedCover(const ReadAt& read, qint64 size);

// The same, over bytes in memory.
std::optional<CoverPicture> embeddedCover(const QByteArray& file);

}  // namespace app
