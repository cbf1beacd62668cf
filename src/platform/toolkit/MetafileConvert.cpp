#include "platform/toolkit/MetafileConvert.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/svg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/toolkit/MetafileHeader.h"

namespace toolkit::metafile {

namespace {

// libwmf's SVG device writes each style property with one call to the
// stream, and gets two of them wrong: it names the nearest of SVG's 147 colour
// names instead of the colour itself, and it draws every fill half
// transparent when the file's background mode is transparent (which only
// means that text and hatch backgrounds are left unpainted). The stream puts
// them right from the drawing call that is being written.
struct SvgOutput {
  std::string svg;
  const wmfDC* dc = nullptr;      // the drawing's device context
  const wmfRGB* own = nullptr;    // the colour a pixel or text is drawn in
};

std::string hex(const wmfRGB& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r & 0xff, c.g & 0xff, c.b & 0xff);
  return text;
}

// "fill:crimson" and the like: a property set to a colour name.
bool namedColour(const char* text, const char* property) {
  const std::size_t n = std::strlen(property);
  if (std::strncmp(text, property, n) != 0 || std::strcmp(text + n, "none") == 0 || text[n] == '\0') return false;
  for (const char* p = text + n; *p; ++p)
    if (*p < 'a' || *p > 'z') return false;
  return true;
}

int appendText(char* text, void* context) {
  auto* out = static_cast<SvgOutput*>(context);
  const wmfDC* dc = out->dc;
  if (dc && namedColour(text, "fill:")) {
    const wmfRGB* c = out->own ? out->own : (dc->brush ? &dc->brush->lbColor : nullptr);
    if (c) {
      out->svg += "fill:" + hex(*c);
      return 0;
    }
  }
  if (dc && dc->pen && namedColour(text, "stroke:")) {
    out->svg += "stroke:" + hex(dc->pen->lopnColor);
    return 0;
  }
  if (dc && dc->brush && dc->brush->lbStyle == BS_SOLID && std::strcmp(text, "fill-opacity:0.5; ") == 0) {
    out->svg += "fill-opacity:1.0; ";
    return 0;
  }
  out->svg.append(text);
  return 0;
}
int resetText(void* context) {
  static_cast<SvgOutput*>(context)->svg.clear();
  return 0;
}

// Every drawing call of the device, wrapped so that the stream knows whose
// style it writes. One conversion runs at a time in a process.
wmfFunctionReference original;
SvgOutput* current = nullptr;

template <class T>
const wmfRGB* ownColour(T*) {
  return nullptr;
}
const wmfRGB* ownColour(wmfDrawPixel_t* d) { return &d->color; }
const wmfRGB* ownColour(wmfDrawText_t* d) { return &d->dc->textcolor; }

template <class T>
using Draw = void (*)(wmfAPI*, T*);

template <class T, Draw<T> wmfFunctionReference::*member>
void drawWithContext(wmfAPI* api, T* drawing) {
  if (current) {
    current->dc = drawing->dc;
    current->own = drawing->dc ? ownColour(drawing) : nullptr;
  }
  (original.*member)(api, drawing);
  if (current) current->dc = nullptr, current->own = nullptr;
}

template <class T, Draw<T> wmfFunctionReference::*member>
void wrap(wmfFunctionReference* fr) {
  if (fr->*member) fr->*member = &drawWithContext<T, member>;
}

void wrapDrawing(wmfFunctionReference* fr) {
  original = *fr;
  using F = wmfFunctionReference;
  wrap<wmfDrawPixel_t, &F::draw_pixel>(fr);
  wrap<wmfDrawArc_t, &F::draw_pie>(fr);
  wrap<wmfDrawArc_t, &F::draw_chord>(fr);
  wrap<wmfDrawArc_t, &F::draw_arc>(fr);
  wrap<wmfDrawArc_t, &F::draw_ellipse>(fr);
  wrap<wmfDrawLine_t, &F::draw_line>(fr);
  wrap<wmfPolyLine_t, &F::poly_line>(fr);
  wrap<wmfPolyLine_t, &F::draw_polygon>(fr);
  wrap<wmfPolyPoly_t, &F::draw_polypolygon>(fr);
  wrap<wmfDrawRectangle_t, &F::draw_rectangle>(fr);
  wrap<wmfPolyRectangle_t, &F::region_frame>(fr);
  wrap<wmfPolyRectangle_t, &F::region_paint>(fr);
  wrap<wmfDrawText_t, &F::draw_text>(fr);
}

// Owns one libwmf session.
struct WmfSession {
  wmfAPI* api = nullptr;
  ~WmfSession() {
    current = nullptr;
    if (api) wmf_api_destroy(api);
  }
};

}  // namespace

std::string toSvg(const unsigned char* data, std::size_t size) {
  if (isEnhanced(data, size)) return emfHeaderSound(data, size) ? emfToSvg(data, size) : std::string();
  return wmfHeaderSound(data, size) ? wmfToSvg(data, size) : std::string();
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
  wrapDrawing(static_cast<wmfFunctionReference*>(session.api->function_reference));
  if (wmf_mem_open(session.api, bytes.data(), long(bytes.size())) != wmf_E_None) return {};

  wmfD_Rect bbox;
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_scan(session.api, 0, &bbox) != wmf_E_None) return {};
  if (wmf_display_size(session.api, &width, &height, 96, 96) != wmf_E_None || width == 0 || height == 0)
    return {};

  SvgOutput out;
  current = &out;
  wmfStream stream{&out, appendText, resetText};
  wmf_svg_t* device = WMF_SVG_GetData(session.api);
  device->out = &stream;
  device->Description = const_cast<char*>("");
  device->bbox = bbox;
  device->width = width;
  device->height = height;
  if (wmf_play(session.api, 0, &bbox) != wmf_E_None) return {};
  wmf_mem_close(session.api);
  return std::move(out.svg);
}

std::string emfToSvg(const unsigned char* data, std::size_t size) {
  if (!emfHeaderSound(data, size)) return {};
  std::vector<char> bytes(data, data + size);  // the converter reads through a non-const pointer
  generatorOptions options;
  std::memset(&options, 0, sizeof options);
  options.nameSpace = nullptr;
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
