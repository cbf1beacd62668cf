#pragma once
// A Windows metafile picture, plain (.wmf) or enhanced (.emf): converted to
// SVG when loaded and drawn by QtSvg at any size without loss.

#include <QByteArray>
#include <memory>

#include "platform/toolkit/Picture.h"

class QSvgRenderer;

namespace toolkit {

class TMetafile : public TGraphic {
 public:
  // Reads either kind, told apart by the content, as the file names do not
  // always say.
  void LoadFromFile(const QString& fileName) override;
  void LoadFromBytes(const QByteArray& bytes);
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  void Draw(QPainter& painter, const QRect& rect) const override;
  std::unique_ptr<TGraphic> clone() const override { return std::make_unique<TMetafile>(*this); }
  bool Enhanced() const { return enhanced_; }

 private:
  std::shared_ptr<QSvgRenderer> renderer_;  // never changed once loaded, so copies share it
  QSize size_;
  bool enhanced_ = false;
};

}  // namespace toolkit
