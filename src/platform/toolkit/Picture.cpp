/*
 * Decodes picture files into images, draws them at any size and keeps one in a holder. A load
 * through TPicture chooses a graphic class by extension; a raster class then opens the file, tries
 * a reduced or faster decode where it can, falls back to Qt's reader and throws EInvalidGraphic if
 * that fails too. Decode-size rules and backdrops are read during the load, so they must be set
 * before it. TBitmap works the other way round: it asks a source graphic for pixels at the wanted
 * size and puts them into image_.
 */
#include "platform/toolkit/Picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "platform/toolkit/JpegDecode.h"
#include "platform/toolkit/Metafile.h"
#include "platform/toolkit/PictureMemory.h"

namespace toolkit {

// toStdString writes UTF-8, which message() relies on when it turns what() back into a QString.
EInvalidGraphic::EInvalidGraphic(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {
QFile* openPicture(QFile& file) {
  if (!file.open(QIODevice::ReadOnly))
    throw EInvalidGraphic(QStringLiteral("Cannot open file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
  return &file;
}
}  // namespace

QByteArray readPictureFile(const QString& fileName) {
  QFile file(fileName);
  return openPicture(file)->readAll();
}

QImage TGraphic::toImage(const QSize& size) const {
  if (size.isEmpty()) return {};
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, and Draw need not cover them all.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  Draw(p, QRect(QPoint(0, 0), size));
  return img;
}

namespace {
// The size a decode-size rule asks for, when it is smaller than the picture.
QSize reducedSize(const TRasterGraphic::DecodeSize& rule, const QSize& natural) {
  if (!natural.isValid()) return {};
  const QSize target = rule(natural);
  // An invalid result means decode in full. For a 4000x3000 picture, 800x600 is accepted and
  // 5000x4000 is not; 5000x600 is accepted too, since one smaller side is enough.
  if (!target.isValid() || target.isEmpty() ||
      (target.width() >= natural.width() && target.height() >= natural.height()))
    return {};
  return target;
}
}  // namespace

void TRasterGraphic::LoadFromFile(const QString& fileName) {
  QFile file(fileName);
  openPicture(file);
  QSize target;
  QSize natural;
  // A reader that cannot decode reduced (GIF, bitmap) decodes in full and
  // the picture is shrunk after, as Qt's reader would; its header is not
  // asked for the size, which for a GIF walks the whole file.
  bool shrinkAfter = false;
  if (decodeSize_) {
    QImageReader header(&file, format_);
    header.setAutoDetectImageFormat(false);
    shrinkAfter = !header.supportsOption(QImageIOHandler::ScaledSize);
    if (!shrinkAfter) {
      natural = header.size();
      target = reducedSize(decodeSize_, natural);
    }
    // The header reader has moved the file position, and the decoders below start from the first
    // byte.
    file.seek(0);
  }
  QImage img;
  // Only a decode at full size can use the class's own reader. A null image from it falls through
  // to Qt's reader, after a rewind.
  if (!target.isValid()) img = readFullSize(file);
  if (img.isNull()) {
    file.seek(0);
    QImageReader reader(&file, format_);
    reader.setAutoDetectImageFormat(false);              // each class reads its own format only
    if (target.isValid()) reader.setScaledSize(target);  // JPEG decodes straight at a fraction
    if (!reader.read(&img)) {
      // A picture the reader refused for its size is not a broken file.
      file.seek(0);
      QImageReader header(&file, format_);
      header.setAutoDetectImageFormat(false);
      const QSize claimed = header.size();
      if (pictureTooLarge(claimed.width(), claimed.height(), pictureCeiling()))
        throw EInvalidGraphic(pictureTooLargeText());
      throw EInvalidGraphic(QString::fromLatin1(invalidText_));
    }
  }
  if (shrinkAfter) {
    natural = img.size();
    target = reducedSize(decodeSize_, natural);
    if (target.isValid()) img = img.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // The members change only from here on, so a throw above leaves the former picture whole.
  image_ = std::move(img);
  natural_ = target.isValid() ? natural : QSize();
}

void TGIFImage::LoadFromFile(const QString& fileName) {
  TRasterGraphic::LoadFromFile(fileName);
  // Set after the base load, which throws on failure, so the name and the image stay a pair.
  fileName_ = fileName;
  if (backdrop_.isValid() && image_.hasAlphaChannel()) {
    QImage onto(image_.size(), QImage::Format_RGB32);
    if (onto.isNull()) return;
    onto.fill(backdrop_);
    QPainter(&onto).drawImage(0, 0, image_);
    image_ = std::move(onto);
  }
}

void TRasterGraphic::Draw(QPainter& painter, const QRect& rect) const {
  if (image_.isNull()) return;
  if (rect.size() == image_.size()) {
    painter.drawImage(rect.topLeft(), image_);
  } else {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, image_);
    painter.restore();
  }
}

QImage TRasterGraphic::toImage(const QSize& size) const {
  if (size == image_.size() || image_.isNull()) return image_;
  if (size.isEmpty()) return {};
  // Area-averaging shrink: better than the painter's bilinear filter when a
  // picture is reduced several times.
  return image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Being too large ends the load here with its own message. Any other failure returns a null image,
// and LoadFromFile then gives Qt's reader a try at the same file.
QImage TJPEGImage::readFullSize(QFile& file) const {
  bool tooLarge = false;
  QImage image = decodeJpegFullSize(file, &tooLarge);
  if (tooLarge) throw EInvalidGraphic(pictureTooLargeText());
  return image;
}

void TBitmap::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

void TBitmap::Draw(int x, int y, const TGraphic& graphic) {
  StretchDraw(QRect(QPoint(x, y), graphic.size()), graphic);
}

void TBitmap::StretchDraw(const QRect& rect, const TGraphic& graphic) {
  if (image_.isNull() || rect.isEmpty()) return;
  const QImage src = graphic.toImage(rect.size());
  // On a 100x80 bitmap, an opaque source for the rectangle 0,0 100x80 replaces the pixels
  // outright; one with an alpha channel, or a rectangle moved to 10,0, is painted over what is
  // there.
  if (rect == image_.rect() && !src.hasAlphaChannel()) {
    // Covers the whole bitmap: take the pixels as they are.
    image_ = src.convertToFormat(QImage::Format_RGB32);
    return;
  }
  QPainter p(&image_);
  p.drawImage(rect.topLeft(), src);
}

void TBitmap::Assign(const TGraphic& graphic) {
  if (graphic.Empty()) {
    image_ = QImage();
    return;
  }
  // SetSize fills with white, so transparent parts of the graphic come out white.
  SetSize(graphic.Width(), graphic.Height());
  Draw(0, 0, graphic);
}

std::unique_ptr<TGraphic> TPicture::graphicForExtension(const QString& extension) {
  QString ext = extension.toLower();
  if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  if (ext == QLatin1String("bmp")) return std::make_unique<TBitmap>();
  if (ext == QLatin1String("jpeg") || ext == QLatin1String("jpg")) return std::make_unique<TJPEGImage>();
  if (ext == QLatin1String("gif")) return std::make_unique<TGIFImage>();
  if (ext == QLatin1String("png")) return std::make_unique<TPNGImage>();
  if (ext == QLatin1String("ico")) return std::make_unique<TIcon>();
  if (ext == QLatin1String("wmf") || ext == QLatin1String("emf")) return std::make_unique<TMetafile>();
  return nullptr;
}

void TPicture::LoadFromFile(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  // The last dot of the file name counts, not one in a folder's name: "a.b/photo.old.JPG" gives
  // "JPG", and "a.b/photo" gives an empty extension, which has no class and throws below.
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
  std::unique_ptr<TGraphic> graphic = graphicForExtension(ext);
  if (!graphic) throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (.%1)").arg(ext));
  graphic->LoadFromFile(fileName);
  graphic_ = std::move(graphic);
  changed();
}

void TPicture::Assign(const TGraphic* graphic) { Assign(graphic ? graphic->clone() : nullptr); }

// Takes ownership; the former graphic is destroyed before OnChange runs, so a pointer got earlier
// from Graphic() is dead by then.
void TPicture::Assign(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  changed();
}

void TPicture::changed() {
  if (OnChange) OnChange();
}

}  // namespace toolkit
