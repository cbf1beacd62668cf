#include "platform/toolkit/MetafileConvert.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace toolkit::metafile {

namespace {

// The SVG device writes through a stream; this one appends to a string.
int appendText(char* text, void* context) {
  static_cast<std::string*>(context)->append(text);
  return 0;
}
int resetText(void* context) {
  static_cast<std::string*>(context)->clear();
  return 0;
}

// Owns one libwmf session.
struct WmfSession {
  wmfAPI* api = nullptr;
  ~WmfSession() {
    if (api) wmf_api_destroy(api);
  }
};

std::uint32_t readU32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

}  // namespace

bool isEnhanced(const unsigned char* data, std::size_t size) {
  // EMR_HEADER is record type 1 and carries the signature " EMF" at offset 40.
  return size >= 88 && readU32(data) == 1 && readU32(data + 40) == 0x464D4520;
}

std::string wmfToSvg(const unsigned char* data, std::size_t size) {
  if (size == 0 || size > 0x7fffffff) return {};
  std::vector<unsigned char> bytes(data, data + size);  // libwmf reads through a non-const pointer

  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_IGNORE_NONFATAL | WMF_OPT_FUNCTION | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  WmfSession session;
  if (wmf_api_create(&session.api, flags, &options) != wmf_E_None) return {};
  if (wmf_mem_open(session.api, bytes.data(), long(bytes.size())) != wmf_E_None) return {};

  wmfD_Rect bbox;
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_scan(session.api, 0, &bbox) != wmf_E_None) return {};
  if (wmf_display_size(session.api, &width, &height, 96, 96) != wmf_E_None || width == 0 || height == 0)
    return {};

  std::string svg;
  wmfStream stream{&svg, appendText, resetText};
  wmf_svg_t* device = WMF_SVG_GetData(session.api);
  device->out = &stream;
  device->Description = const_cast<char*>("");
  device->bbox = bbox;
  device->width = width;
  device->height = height;
  if (wmf_play(session.api, 0, &bbox) != wmf_E_None) return {};
  wmf_mem_close(session.api);
  return svg;
}

std::string emfToSvg(const unsigned char* data, std::size_t size) {
  if (!isEnhanced(data, size)) return {};
  std::vector<char> bytes(data, data + size);  // the converter reads through a non-const pointer
  generatorOptions options;
  std::memset(&options, 0, sizeof options);
  options.nameSpace = const_cast<char*>("svg");
  options.emfplus = true;
  options.svgDelimiter = true;
  char* out = nullptr;
  std::size_t outLength = 0;
  const int ok = emf2svg(bytes.data(), bytes.size(), &out, &outLength, &options);
  std::string svg;
  if (ok && out) svg.assign(out, outLength);
  std::free(out);
  return svg;
}

}  // namespace toolkit::metafile
