#include "platform/toolkit/JpegDecode.h"

#include <QFile>

#include <sys/mman.h>

#include <csetjmp>
#include <cstdio>
#include <thread>

#include <jpeglib.h>

#include "platform/toolkit/PictureMemory.h"

namespace toolkit {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back to the decode with the reason kept.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf back;
};

[[noreturn]] void failed(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->back, 1);
}
void quiet(j_common_ptr, int) {}  // warnings (a truncated file, say) keep what was decoded

// The picture's pixels in memory of their own, freed with the last copy of
// the image. Small pages: on virtual machines freed huge pages go back to the
// host, and the kernel then zeroes fresh 2 MB pages at the next first touch,
// which made a picture's first open after a pause two and a half times as
// slow as the next. The pages of a large picture are faulted in by a second
// thread while the decoder fills the first rows, so the decoder seldom waits
// for a fresh page.
struct Pixels {
  void* data;
  std::size_t size;
  std::thread filler;
};
void freePixels(void* info) {
  auto* p = static_cast<Pixels*>(info);
  if (p->filler.joinable()) p->filler.join();
  munmap(p->data, p->size);
  delete p;
}
QImage pictureOf(int width, int height) {
  const std::size_t size = std::size_t(width) * std::size_t(height) * 4;
  void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return {};
  auto* pixels = new Pixels{data, size, {}};
#ifdef MADV_POPULATE_WRITE
  constexpr std::size_t kWorthAThread = std::size_t(8) << 20;
  if (size >= kWorthAThread) pixels->filler = std::thread([data, size] { madvise(data, size, MADV_POPULATE_WRITE); });
#endif
  return QImage(static_cast<uchar*>(data), width, height, width * 4, QImage::Format_RGB32, freePixels, pixels);
}

// The decode itself, with no object that has a destructor between the jump
// point and the jump.
bool decode(const unsigned char* data, std::size_t size, QImage* out, bool* tooLarge) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = failed;
  errors.base.emit_message = quiet;
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Colour and grey pictures come out as B, G, R, padding: QImage's RGB32
  // in memory. CMYK pictures are left to Qt's reader.
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  // A header alone must not make the picture take the machine's memory.
  if (pictureTooLarge(info.image_width, info.image_height, pictureCeiling())) {
    *tooLarge = true;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  *out = pictureOf(int(info.output_width), int(info.output_height));
  if (out->isNull()) {  // too large to hold
    jpeg_destroy_decompress(&info);
    return false;
  }
  JSAMPROW rows[16];
  while (info.output_scanline < info.output_height) {
    JDIMENSION n = 0;
    for (; n < 16 && info.output_scanline + n < info.output_height; ++n)
      rows[n] = out->scanLine(int(info.output_scanline + n));
    if (jpeg_read_scanlines(&info, rows, n) == 0) break;  // the data ended
  }
  jpeg_abort_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

QImage decodeJpegFullSize(QFile& file, bool* tooLarge) {
  bool over = false;
  // Mapped, the file is read once, by the decoder itself.
  const qint64 size = file.size();
  uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
  QByteArray copy;
  if (!mapped) copy = file.readAll();
  const auto* data = mapped ? mapped : reinterpret_cast<const uchar*>(copy.constData());
  const std::size_t length = mapped ? std::size_t(size) : std::size_t(copy.size());
  QImage image;
  if (length == 0 || !decode(data, length, &image, &over)) image = QImage();
  if (mapped) file.unmap(mapped);
  if (tooLarge) *tooLarge = over;
  return image;
}

}  // namespace toolkit
