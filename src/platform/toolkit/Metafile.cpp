#include "platform/toolkit/Metafile.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/toolkit/MetafileConvert.h"

namespace toolkit {

void TMetafile::LoadFromFile(const QString& fileName) { LoadFromBytes(readPictureFile(fileName)); }

void TMetafile::LoadFromBytes(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto size = std::size_t(bytes.size());
  const bool enhanced = metafile::isEnhanced(data, size);
  const std::string svg = enhanced ? metafile::emfToSvg(data, size) : metafile::wmfToSvg(data, size);
  auto renderer = std::make_shared<QSvgRenderer>(QByteArray::fromStdString(svg));
  if (svg.empty() || !renderer->isValid() || renderer->defaultSize().isEmpty())
    throw EInvalidGraphic(QStringLiteral("Metafile is not valid"));
  renderer_ = std::move(renderer);
  size_ = renderer_->defaultSize();
  enhanced_ = enhanced;
}

void TMetafile::Draw(QPainter& painter, const QRect& rect) const {
  if (renderer_) renderer_->render(&painter, QRectF(rect));
}

}  // namespace toolkit
