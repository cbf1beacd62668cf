#include "viewers/ImageFit.h"

#include "platform/toolkit/Metafile.h"
#include "platform/toolkit/Picture.h"
#include "playback/MediaRules.h"

namespace viewers {

namespace {
const char* const kPictureTexts[] = {".jpeg", ".jpg", ".wmf", ".emf", ".ico", ".bmp", ".gif"};
}

bool isPictureName(const QString& name) {
  const QString ext = playback::fileExtension(name);
  for (const char* text : kPictureTexts)
    if (ext == QLatin1String(text)) return true;
  return false;
}

QSize fitToScreen(const QSize& picture, const QSize& screen) {
  const qint64 W = picture.width(), H = picture.height();
  const qint64 SW = screen.width(), SH = screen.height();
  if (W <= 0 || H <= 0 || SW <= 0 || SH <= 0) return picture;
  if (H <= SH && W <= SW) return picture;
  qint64 w = W * SH / H;
  qint64 h = SH;
  if (w > SW) {
    h = SH * SW / w;
    w = SW;
  }
  return QSize(int(w), int(h));
}

std::unique_ptr<toolkit::TBitmap> loadFittedPicture(const QString& path, const QSize& screen) {
  const QString ext = playback::fileExtension(path);
  auto has = [&](const char* text) { return ext == QLatin1String(text); };
  std::unique_ptr<toolkit::TGraphic> decoded;
  auto decode = [&](std::unique_ptr<toolkit::TGraphic> g) {
    if (auto* raster = dynamic_cast<toolkit::TRasterGraphic*>(g.get()))
      raster->setDecodeSize([screen](const QSize& natural) { return fitToScreen(natural, screen); });
    g->LoadFromFile(path);
    decoded = std::move(g);
  };
  if (has(".jpeg") || has(".jpg")) decode(std::make_unique<toolkit::TJPEGImage>());
  if (has(".ico")) decode(std::make_unique<toolkit::TIcon>());
  if (has(".emf") || has(".wmf")) decode(std::make_unique<toolkit::TMetafile>());
  if (has(".bmp")) decode(std::make_unique<toolkit::TBitmap>());
  if (has(".gif")) decode(std::make_unique<toolkit::TGIFImage>());

  auto shown = std::make_unique<toolkit::TBitmap>();
  if (!decoded || decoded->Empty()) return shown;
  // One stretch-draw into a bitmap of the final size (a metafile is drawn
  // straight at that size).
  const QSize fit = fitToScreen(decoded->size(), screen);
  shown->SetSize(fit.width(), fit.height());
  shown->StretchDraw(QRect(QPoint(0, 0), fit), *decoded);
  return shown;
}

}  // namespace viewers
