#include "platform/toolkit/MetafileHeader.h"

#include <cmath>
#include <cstdint>

namespace toolkit::metafile {

namespace {

std::uint32_t u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::int32_t s32(const unsigned char* p) { return std::int32_t(u32(p)); }
std::uint16_t u16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::int16_t s16(const unsigned char* p) { return std::int16_t(u16(p)); }

// The header record's fixed part, and the two extensions a longer record has.
constexpr std::size_t kHeaderSize = 88;
constexpr std::size_t kWithPixelFormat = 100;

// A part of `count` items of `item` bytes at `offset`, inside a record of
// `record` bytes and after its fixed fields (`after`).
bool partInside(std::uint64_t offset, std::uint64_t count, std::uint64_t item, std::uint64_t after,
                std::uint64_t record) {
  if (count == 0) return true;
  return offset >= after && offset <= record && count * item <= record - offset;
}

int pixels(double length, double perInch, double dpi) {
  const double px = std::round(length / perInch * dpi);
  return px >= 1 && px <= 1e6 ? int(px) : 0;
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

}  // namespace

bool isEnhanced(const unsigned char* data, std::size_t size) {
  // EMR_HEADER is record type 1 and carries the signature " EMF" at offset 40.
  return size >= kHeaderSize && u32(data) == 1 && u32(data + 40) == 0x464D4520;
}

bool emfHeaderSound(const unsigned char* data, std::size_t size) {
  if (!isEnhanced(data, size)) return false;
  const std::uint64_t record = u32(data + 4);
  if (record < kHeaderSize || record % 4 != 0 || record > size) return false;
  // The description is UTF-16 text of the given length inside the record, or
  // there is none and both fields are 0. (libemf2svg reads text with no length
  // up to a NUL, wherever that is.)
  const std::uint64_t textAt = u32(data + 64);
  const std::uint64_t textLength = u32(data + 60);
  if (textLength == 0 && textAt != 0) return false;
  if (textLength != 0) {
    if (textAt < kHeaderSize || textAt >= record || textAt % 2 != 0) return false;
    if (textLength > (record - textAt) / 2) return false;
  }
  if (record >= kWithPixelFormat && !partInside(u32(data + 92), u32(data + 88), 1, kWithPixelFormat, record))
    return false;
  return true;
}

bool wmfHeaderSound(const unsigned char* data, std::size_t size) {
  std::size_t at = 0;
  if (size >= 22 && u32(data) == kPlaceableKey) at = 22;
  if (size - at < 18) return false;
  const unsigned char* h = data + at;
  const int type = u16(h);  // in memory or on disk
  if ((type != 1 && type != 2) || u16(h + 2) != 9) return false;
  const std::uint64_t words = (size - at) / 2;
  return u32(h + 12) <= words;  // the largest record, in 16-bit words
}

std::optional<PixelSize> naturalSize(const unsigned char* data, std::size_t size, double dpiX, double dpiY) {
  if (isEnhanced(data, size)) {
    // The frame is inclusive, as Windows measures it: right minus left.
    const double w = double(s32(data + 32)) - s32(data + 24);
    const double h = double(s32(data + 36)) - s32(data + 28);
    const PixelSize px{pixels(w, 2540, dpiX), pixels(h, 2540, dpiY)};
    if (px.width > 0 && px.height > 0) return px;
    return std::nullopt;
  }
  if (size >= 22 && u32(data) == kPlaceableKey) {
    const int inch = u16(data + 14);
    if (inch == 0) return std::nullopt;
    const double w = double(s16(data + 10)) - s16(data + 6);
    const double h = double(s16(data + 12)) - s16(data + 8);
    const PixelSize px{pixels(std::abs(w), inch, dpiX), pixels(std::abs(h), inch, dpiY)};
    if (px.width > 0 && px.height > 0) return px;
  }
  return std::nullopt;
}

}  // namespace toolkit::metafile
