#include "viewers/ImageFit.h"

#include "platform/toolkit/Picture.h"
#include "playback/MediaRules.h"

namespace viewers {

bool isPictureName(const QString& name) {
  return playback::classifyMedia(name) == playback::MediaClass::Picture;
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

std::unique_ptr<toolkit::TGraphic> loadFittedPicture(const QString& path, const QSize& screen) {
  std::unique_ptr<toolkit::TGraphic> decoded;
  auto decode = [&](std::unique_ptr<toolkit::TGraphic> g) {
    if (auto* raster = dynamic_cast<toolkit::TRasterGraphic*>(g.get()))
      raster->setDecodeSize([screen](const QSize& natural) { return fitToScreen(natural, screen); });
    // The white of the bitmap the other pictures are drawn onto.
    if (auto* gif = dynamic_cast<toolkit::TGIFImage*>(g.get())) gif->setBackdrop(Qt::white);
    g->LoadFromFile(path);
    decoded = std::move(g);
  };
  if (auto g = toolkit::TPicture::graphicForExtension(playback::fileExtension(path))) decode(std::move(g));
  // A GIF stays itself, decoded at its fitted size already, so that its
  // frames play.
  if (decoded && !decoded->Empty() && dynamic_cast<toolkit::TGIFImage*>(decoded.get()) &&
      decoded->size() == fitToScreen(decoded->size(), screen))
    return decoded;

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
