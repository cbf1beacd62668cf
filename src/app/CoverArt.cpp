#include "app/CoverArt.h"

namespace app {
namespace {

int u8(QByteArrayView b, qsizetype at) { return static_cast<unsigned char>(b[at]); }

// `n` bytes from `at`, most significant first; the caller checks the bounds.
quint64 bigEndian(QByteArrayView b, qsizetype at, int n) {
  quint64 v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | quint64(u8(b, at + i));
  return v;
}

// ID3v2's sizes: four bytes of seven bits each; nothing when a high bit is set.
std::optional<qint64> syncsafe(QByteArrayView b, qsizetype at) {
  qint64 v = 0;
  for (int i = 0; i < 4; ++i) {
    if (u8(b, at + i) & 0x80) return std::nullopt;
    v = v << 7 | u8(b, at + i);
  }
  return v;
}

qsizetype zeroAt(QByteArrayView b, qsizetype from) {
  for (qsizetype i = from; i < b.size(); ++i)
    if (b[i] == '\0') return i;
  return -1;
}

// Undoes ID3v2's unsynchronisation: every FF 00 was FF.
QByteArray resynchronised(QByteArrayView b) {
  QByteArray out;
  out.reserve(b.size());
  for (qsizetype i = 0; i < b.size(); ++i) {
    out.append(b[i]);
    if (u8(b, i) == 0xff && i + 1 < b.size() && b[i + 1] == '\0') ++i;
  }
  return out;
}

// The bytes of a file, read only within the file and within the budget.
// Every read costs at least a little, so that a file of countless tiny
// atoms is not walked for ever either.
class Source {
 public:
  Source(const ReadAt& read, qint64 size) : read_(read), size_(qMax<qint64>(size, 0)) {}
  qint64 size() const { return size_; }
  qint64 budget() const { return budget_; }
  // Exactly `n` bytes from `offset`, or nothing when they are not all there.
  std::optional<QByteArray> take(qint64 offset, qint64 n) {
    if (offset < 0 || n < 0 || offset > size_ || n > size_ - offset) return std::nullopt;
    const qint64 cost = qMax<qint64>(n, kLeastCost);
    if (cost > budget_) return std::nullopt;
    budget_ -= cost;
    QByteArray bytes = read_(offset, n);
    if (bytes.size() != n) return std::nullopt;
    return bytes;
  }

 private:
  static constexpr qint64 kLeastCost = 512;
  const ReadAt& read_;
  qint64 size_;
  qint64 budget_ = kCoverReadLimit;
};

// The front cover when there is one, else the first picture.
class Choice {
 public:
  void offer(QByteArrayView bytes, bool front) {
    const char* suffix = pictureSuffix(bytes);
    if (!suffix || (front ? front_ : first_)) return;
    (front ? front_ : first_) = CoverPicture{bytes.toByteArray(), suffix};
  }
  bool haveFront() const { return front_.has_value(); }
  std::optional<CoverPicture> best() const { return front_ ? front_ : first_; }

 private:
  std::optional<CoverPicture> front_, first_;
};

constexpr int kFrontCover = 3;  // the picture type of ID3v2 and FLAC

// APIC: text encoding, MIME type (ended by a zero), picture type, description
// (ended by a zero in the text's encoding), the picture. PIC of v2.2 has a
// three-letter format where APIC has the MIME type.
void offerPictureFrame(QByteArrayView d, bool v22, Choice& choice) {
  if (d.size() < 2) return;
  const int encoding = u8(d, 0);
  if (encoding > 3) return;
  qsizetype at = 1;
  if (v22) {
    at += 3;
  } else {
    at = zeroAt(d, at);
    if (at < 0) return;
    ++at;
  }
  if (at >= d.size()) return;
  const int type = u8(d, at++);
  if (encoding == 1 || encoding == 2) {  // UTF-16: two zero bytes on a character's boundary
    for (;; at += 2) {
      if (at + 1 >= d.size()) return;
      if (d[at] == '\0' && d[at + 1] == '\0') break;
    }
    at += 2;
  } else {
    at = zeroAt(d, at);
    if (at < 0) return;
    ++at;
  }
  choice.offer(d.sliced(at), type == kFrontCover);
}

bool frameIdChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A FLAC PICTURE block: picture type, MIME type and description (each with
// its length before it), width, height, depth, colours, the picture's length
// and the picture.
void offerFlacPicture(QByteArrayView b, Choice& choice) {
  qsizetype at = 0;
  auto u32 = [&](quint64* v) {
    if (b.size() - at < 4) return false;
    *v = bigEndian(b, at, 4);
    at += 4;
    return true;
  };
  auto skip = [&](quint64 n) {
    if (n > quint64(b.size() - at)) return false;
    at += qsizetype(n);
    return true;
  };
  quint64 type = 0, length = 0;
  if (!u32(&type) || !u32(&length) || !skip(length) || !u32(&length) || !skip(length) || !skip(16) ||
      !u32(&length) || length > quint64(b.size() - at))
    return;
  choice.offer(b.sliced(at, qsizetype(length)), type == kFrontCover);
}

std::optional<CoverPicture> flacCover(Source& source, qint64 at) {
  Choice choice;
  at += 4;  // "fLaC"
  for (bool last = false; !last && !choice.haveFront();) {
    const std::optional<QByteArray> header = source.take(at, 4);
    if (!header) break;
    last = u8(*header, 0) & 0x80;
    const int type = u8(*header, 0) & 0x7f;
    const qint64 length = qint64(bigEndian(*header, 1, 3));
    at += 4;
    if (type == 127) break;  // not a valid block: what follows cannot be trusted
    if (type == 6) {
      const std::optional<QByteArray> block = source.take(at, length);
      if (!block) break;
      offerFlacPicture(*block, choice);
    }
    at += length;
  }
  return choice.best();
}

// An MP4 box's contents, [body, end) of the file.
struct Box {
  qint64 body, end;
};

// The first box named `type` among those that fill [from, end).
std::optional<Box> findBox(Source& source, qint64 from, qint64 end, QByteArrayView type) {
  while (end - from >= 8) {
    const std::optional<QByteArray> header = source.take(from, 8);
    if (!header) return std::nullopt;
    qint64 size = qint64(bigEndian(*header, 0, 4));
    qint64 headerSize = 8;
    if (size == 1) {  // the real size follows, in 64 bits
      const std::optional<QByteArray> large = source.take(from + 8, 8);
      if (!large) return std::nullopt;
      const quint64 v = bigEndian(*large, 0, 8);
      if (v > quint64(end - from)) return std::nullopt;
      size = qint64(v);
      headerSize = 16;
    } else if (size == 0) {  // to the end of what holds it
      size = end - from;
    }
    if (size < headerSize || size > end - from) return std::nullopt;
    if (QByteArrayView(*header).sliced(4, 4) == type) return Box{from + headerSize, from + size};
    from += size;
  }
  return std::nullopt;
}

// moov/udta/meta/ilst/covr, or moov/meta/...; the first of covr's data atoms
// (a type, a locale, the picture) that holds a picture.
std::optional<CoverPicture> mp4Cover(Source& source) {
  const std::optional<Box> moov = findBox(source, 0, source.size(), "moov");
  if (!moov) return std::nullopt;
  std::optional<Box> meta;
  if (const std::optional<Box> udta = findBox(source, moov->body, moov->end, "udta"))
    meta = findBox(source, udta->body, udta->end, "meta");
  if (!meta) meta = findBox(source, moov->body, moov->end, "meta");
  if (!meta) return std::nullopt;
  // A full box, a version and flags (all zero) before its children, except
  // as older QuickTime files write it.
  qint64 children = meta->body;
  if (const std::optional<QByteArray> version = source.take(meta->body, 4);
      version && bigEndian(*version, 0, 4) == 0)
    children += 4;
  const std::optional<Box> ilst = findBox(source, children, meta->end, "ilst");
  if (!ilst) return std::nullopt;
  const std::optional<Box> covr = findBox(source, ilst->body, ilst->end, "covr");
  if (!covr) return std::nullopt;
  for (qint64 at = covr->body;;) {
    const std::optional<Box> data = findBox(source, at, covr->end, "data");
    if (!data) break;
    if (data->end - data->body > 8) {
      const std::optional<QByteArray> bytes = source.take(data->body + 8, data->end - data->body - 8);
      if (!bytes) break;
      if (const char* suffix = pictureSuffix(*bytes)) return CoverPicture{*bytes, suffix};
    }
    at = data->end;
  }
  return std::nullopt;
}

}  // namespace

const char* pictureSuffix(QByteArrayView b) {
  if (b.startsWith("\xff\xd8\xff")) return "jpg";
  if (b.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return "gif";
  if (b.size() >= 12 && b.startsWith("RIFF") && b.sliced(8, 4) == "WEBP") return "webp";
  if (b.size() >= 26 && b.startsWith("BM")) return "bmp";
  return nullptr;
}

std::optional<CoverPicture> id3Cover(QByteArrayView tag) {
  if (tag.size() < 10 || !tag.startsWith("ID3")) return std::nullopt;
  const int major = u8(tag, 3);
  const int flags = u8(tag, 5);
  const std::optional<qint64> declared = syncsafe(tag, 6);
  if (major < 2 || major > 4 || !declared) return std::nullopt;
  const bool tagUnsynchronised = flags & 0x80;
  QByteArray body = tag.sliced(10, qMin<qint64>(*declared, tag.size() - 10)).toByteArray();
  // Before v2.4 the whole tag is unsynchronised; in v2.4 each frame is.
  if (tagUnsynchronised && major < 4) body = resynchronised(body);

  qsizetype at = 0;
  if (flags & 0x40) {
    if (major == 2) return std::nullopt;  // v2.2's compression, which nothing defines
    if (body.size() < 4) return std::nullopt;
    // v2.3 counts the extended header without its size, v2.4 with it.
    const std::optional<qint64> extended = major == 3 ? qint64(bigEndian(body, 0, 4)) + 4 : syncsafe(body, 0);
    if (!extended || *extended < 6 || *extended > body.size()) return std::nullopt;
    at = qsizetype(*extended);
  }

  const int idSize = major == 2 ? 3 : 4;
  const int headerSize = major == 2 ? 6 : 10;
  Choice choice;
  while (body.size() - at >= headerSize && !choice.haveFront()) {
    const QByteArrayView header(body.constData() + at, headerSize);
    bool id = true;
    for (int i = 0; i < idSize; ++i) id = id && frameIdChar(header[i]);
    if (!id) break;  // the padding, or bytes that are no frame
    qint64 size = 0;
    if (major == 2)
      size = qint64(bigEndian(header, 3, 3));
    else if (major == 3)
      size = qint64(bigEndian(header, 4, 4));
    else  // some writers put plain sizes in v2.4 tags
      size = syncsafe(header, 4).value_or(qint64(bigEndian(header, 4, 4)));
    const int format = major == 2 ? 0 : u8(header, 9);
    at += headerSize;
    if (size > body.size() - at) break;  // runs past the tag: the rest is not there
    QByteArrayView data(body.constData() + at, qsizetype(size));
    at += qsizetype(size);
    if (header.first(idSize) != (major == 2 ? QByteArrayView("PIC") : QByteArrayView("APIC"))) continue;

    QByteArray resynced;
    if (major == 3) {
      if (format & 0xc0) continue;  // compressed or encrypted
      if (format & 0x20) {          // a group's byte comes first
        if (data.isEmpty()) continue;
        data = data.sliced(1);
      }
    } else if (major == 4) {
      if (format & 0x0c) continue;                                                // compressed or encrypted
      const qsizetype extra = (format & 0x40 ? 1 : 0) + (format & 0x01 ? 4 : 0);  // group, data length
      if (data.size() < extra) continue;
      data = data.sliced(extra);
      if ((format & 0x02) || tagUnsynchronised) {
        resynced = resynchronised(data);
        data = resynced;
      }
    }
    offerPictureFrame(data, major == 2, choice);
  }
  return choice.best();
}

std::optional<CoverPicture> embeddedCover(const ReadAt& read, qint64 size) {
  Source source(read, size);
  const std::optional<QByteArray> head = source.take(0, qMin<qint64>(source.size(), 12));
  if (!head) return std::nullopt;
  if (head->size() >= 10 && head->startsWith("ID3")) {
    const std::optional<qint64> declared = syncsafe(*head, 6);
    if (!declared) return std::nullopt;
    const qint64 footer = u8(*head, 3) == 4 && (u8(*head, 5) & 0x10) ? 10 : 0;
    const qint64 tagSize = qMin(qMin(10 + *declared, source.size()), source.budget());
    const std::optional<QByteArray> tag = source.take(0, tagSize);
    if (!tag) return std::nullopt;
    if (std::optional<CoverPicture> cover = id3Cover(*tag)) return cover;
    // FLAC files are sometimes given an ID3v2 tag before their own header.
    const qint64 after = 10 + *declared + footer;
    const std::optional<QByteArray> magic = source.take(after, 4);
    if (magic && *magic == "fLaC") return flacCover(source, after);
    return std::nullopt;
  }
  if (head->startsWith("fLaC")) return flacCover(source, 0);
  if (head->size() >= 8 && QByteArrayView(*head).sliced(4, 4) == "ftyp") return mp4Cover(source);
  return std::nullopt;
}

std::optional<CoverPicture> embeddedCover(const QByteArray& file) {
  const ReadAt read = [&file](qint64 offset, qint64 size) { return file.mid(offset, size); };
  return embeddedCover(read, file.size());
}

}  // namespace app
