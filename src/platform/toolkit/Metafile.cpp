#include "platform/toolkit/Metafile.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "platform/toolkit/MetafileHeader.h"
#include "platform/toolkit/MetafileProcess.h"

namespace toolkit {

namespace {

// The resolution a metafile's physical size is shown at: the screen's.
QSizeF screenDpi() {
  if (const QScreen* s = QGuiApplication::primaryScreen()) return {s->logicalDotsPerInchX(), s->logicalDotsPerInchY()};
  return {96, 96};
}

}  // namespace

void TMetafile::LoadFromFile(const QString& fileName) { LoadFromBytes(readPictureFile(fileName)); }

void TMetafile::LoadFromBytes(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto size = std::size_t(bytes.size());
  const QString invalid = QStringLiteral("Metafile is not valid");
  const bool enhanced = metafile::isEnhanced(data, size);
  // An enhanced metafile's header is checked here, before any parser reads it.
  if (enhanced && !metafile::emfHeaderSound(data, size)) throw EInvalidGraphic(invalid);
  const std::optional<QByteArray> svg = metafile::convertInChild(bytes);
  if (!svg) throw EInvalidGraphic(invalid);
  auto renderer = std::make_shared<QSvgRenderer>(*svg);
  if (!renderer->isValid() || renderer->defaultSize().isEmpty()) throw EInvalidGraphic(invalid);

  // The header's own size, at the screen's resolution; the drawing's extent
  // where the header has none (a plain metafile without placeable header).
  const QSizeF dpi = screenDpi();
  const auto natural = metafile::naturalSize(data, size, dpi.width(), dpi.height());
  renderer_ = std::move(renderer);
  size_ = natural ? QSize(natural->width, natural->height) : renderer_->defaultSize();
  enhanced_ = enhanced;
}

void TMetafile::Draw(QPainter& painter, const QRect& rect) const {
  if (renderer_) renderer_->render(&painter, QRectF(rect));
}

}  // namespace toolkit
