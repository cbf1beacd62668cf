#pragma once
// Rules on stream addresses: where a typed address goes, the history of
// addresses opened, and which clipboard texts the address box takes up.

#include <QString>
#include <QStringList>

namespace files {

// Where an address is sent; the first three are tried in this order.
enum class StreamRoute { Picture, Flash, Flv, Player };

// Substring tests on the lower-cased (A to Z only) address, anywhere in it.
StreamRoute streamRoute(const QString& address);
// Audio and video are tested independently: an address can be both or neither.
bool isAudioAddress(const QString& address);
bool isVideoAddress(const QString& address);

// The address as the player takes it: its scheme ("HTTP://", "Http://") in
// lower case, the rest exactly as typed. Text with no "scheme://" start is
// returned unchanged.
QString playerAddress(const QString& address);

// The history after opening the address: appended unless an entry equals it
// byte for byte. An address holding a line break is not stored, since the
// history file could only give it back as two entries.
QStringList historyAfterOpen(const QStringList& entries, const QString& address);

// Whether the address box takes up the clipboard's text: an address with "//"
// of any length, or the path of an existing file shorter than 200 characters.
bool clipboardTextFillsBox(const QString& text, bool namesExistingFile);

}  // namespace files
