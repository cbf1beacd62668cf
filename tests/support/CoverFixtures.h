#pragma once
// Media files carrying a cover picture, written byte by byte: ID3v2 tags with
// APIC frames, FLAC metadata blocks and MP4 atoms, so that a test can lie in
// any size it likes.

#include <QByteArray>
#include <QList>

namespace coverfixtures {

inline QByteArray be(quint64 v, int n) {
  QByteArray b(n, '\0');
  for (int i = n - 1; i >= 0; --i, v >>= 8) b[i] = char(v & 0xff);
  return b;
}

inline QByteArray syncsafe(quint32 v) {
  return QByteArray{} + char((v >> 21) & 0x7f) + char((v >> 14) & 0x7f) + char((v >> 7) & 0x7f) +
         char(v & 0x7f);
}

// Pictures as their first bytes show them, with bytes of 0xff inside so that
// unsynchronisation has something to do.
inline QByteArray jpeg(int size = 64) {
  QByteArray b("\xff\xd8\xff\xe0", 4);
  for (int i = 4; i < size; ++i) b += char(i % 3 == 0 ? 0xff : i & 0xff);
  return b;
}
inline QByteArray png(int size = 64) {
  QByteArray b("\x89PNG\r\n\x1a\n", 8);
  for (int i = 8; i < size; ++i) b += char((i * 7) & 0xff);
  return b;
}

// ID3v2's unsynchronisation: a zero after every 0xff (always undone right).
inline QByteArray unsynchronise(const QByteArray& b) {
  QByteArray out;
  for (char c : b) {
    out += c;
    if (c == char(0xff)) out += '\0';
  }
  return out;
}

// APIC's contents: encoding, MIME type, picture type, description, picture.
inline QByteArray apic(int type, const QByteArray& picture, const char* mime = "image/jpeg",
                       const QByteArray& description = "d", int encoding = 0) {
  QByteArray terminator = encoding == 1 || encoding == 2 ? QByteArray(2, '\0') : QByteArray(1, '\0');
  return char(encoding) + QByteArray(mime) + '\0' + char(type) + description + terminator + picture;
}

inline QByteArray frame23(const char* id, const QByteArray& data, int format = 0) {
  return QByteArray(id) + be(data.size(), 4) + '\0' + char(format) + data;
}
inline QByteArray frame24(const char* id, const QByteArray& data, int format = 0) {
  return QByteArray(id) + syncsafe(quint32(data.size())) + '\0' + char(format) + data;
}
inline QByteArray frame22(const char* id, const QByteArray& data) {
  return QByteArray(id) + be(data.size(), 3) + data;
}

// A tag of the given version around `frames`, some padding after them.
inline QByteArray id3(int major, const QByteArray& frames, int flags = 0, int padding = 16) {
  const QByteArray body = frames + QByteArray(padding, '\0');
  return "ID3" + QByteArray(1, char(major)) + '\0' + char(flags) + syncsafe(quint32(body.size())) + body;
}

// An MPEG audio frame's start, standing for the audio after a tag.
inline QByteArray mpegAudio() { return QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(400, '\x11'); }

// FLAC: a metadata block, and a PICTURE block's contents.
inline QByteArray flacBlock(int type, const QByteArray& body, bool last = false) {
  return char((last ? 0x80 : 0) | type) + be(body.size(), 3) + body;
}
inline QByteArray flacPicture(int type, const QByteArray& picture, const QByteArray& mime = "image/png") {
  return be(type, 4) + be(mime.size(), 4) + mime + be(1, 4) + "d" + be(64, 4) + be(64, 4) + be(24, 4) +
         be(0, 4) + be(picture.size(), 4) + picture;
}
inline QByteArray flac(const QList<QByteArray>& blocks) {
  return "fLaC" + flacBlock(0, QByteArray(34, '\x01')) + blocks.join() + QByteArray(100, '\x22');
}

// MP4: an atom, and a file of ftyp, moov/udta/meta/ilst/covr around a picture.
inline QByteArray atom(const char* type, const QByteArray& body) {
  return be(8 + body.size(), 4) + type + body;
}
inline QByteArray covrData(const QByteArray& picture, int kind = 13) {
  return atom("data", be(kind, 4) + be(0, 4) + picture);
}
inline QByteArray ftyp() { return atom("ftyp", "M4A " + be(0, 4) + "M4A isom"); }
inline QByteArray ilstWith(const QByteArray& covrBody) {
  return atom("ilst", atom("\xa9nam", atom("data", be(1, 4) + be(0, 4) + "Song")) + atom("covr", covrBody));
}
inline QByteArray metaWith(const QByteArray& ilst, bool fullBox = true) {
  return atom("meta", (fullBox ? be(0, 4) : QByteArray()) + atom("hdlr", QByteArray(25, '\0')) + ilst);
}
inline QByteArray mp4(const QByteArray& picture) {
  return ftyp() +
         atom("moov",
              atom("mvhd", QByteArray(100, '\0')) + atom("udta", metaWith(ilstWith(covrData(picture))))) +
         atom("mdat", QByteArray(300, '\x33'));
}

}  // namespace coverfixtures
