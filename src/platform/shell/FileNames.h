#pragma once
// File names as the file system holds them (bytes) and as the program's text.
// A name need not be valid UTF-8: each byte that does not decode is kept in
// the text as a lone surrogate U+DC80..U+DCFF, so that turning the text back
// into bytes gives the very name the folder listed. Paths that reach the file
// system or the media engine go through encodeName.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace shell {

// Lossless both ways: encodeName(decodeName(bytes)) == bytes for any bytes.
QString decodeName(QByteArrayView bytes);
QByteArray encodeName(QStringView name);
// The name as shown: bytes that do not decode appear as U+FFFD.
QString displayName(QByteArrayView bytes);

// What the file system says of a path given as text (through encodeName).
struct PathInfo {
  bool exists = false;
  bool isDir = false;
  bool isFile = false;  // a regular file, not a folder, pipe or device
  qint64 size = 0;
};
PathInfo pathInfo(const QString& path);

}  // namespace shell
