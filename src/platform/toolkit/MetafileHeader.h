#pragma once
// What the program reads of a metafile itself, before any parser sees it: the
// kind, whether an enhanced metafile's header record is sound, and the
// picture's natural size in screen pixels. Free of Qt so that the converter
// process and the fuzzer share it.

#include <cstddef>
#include <optional>

namespace toolkit::metafile {

// True when the bytes start with an enhanced metafile's header record.
bool isEnhanced(const unsigned char* data, std::size_t size);

// True when the enhanced metafile's header record lies inside the file and
// every part it points to (description, pixel format) lies inside the record.
bool emfHeaderSound(const unsigned char* data, std::size_t size);

// True when a plain metafile's header (after the placeable header, if any)
// is one and its largest record fits in the file: libwmf allocates that
// record's size before it reads any record.
bool wmfHeaderSound(const unsigned char* data, std::size_t size);

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The size the picture is meant to have on a screen of the given resolution:
// an enhanced metafile's frame (hundredths of a millimetre), or a placeable
// metafile's box (in its own units an inch). Empty when the header gives none.
std::optional<PixelSize> naturalSize(const unsigned char* data, std::size_t size, double dpiX, double dpiY);

}  // namespace toolkit::metafile
