#pragma once
// Pictures: the graphic classes (bitmap, JPEG, GIF, icon; metafiles in
// Metafile.h) and TPicture, which holds one graphic and loads a file with the
// class registered for the file's extension. Raster pictures are decoded by
// QImageReader. A file that cannot be read raises EInvalidGraphic, whose text
// is what the user is shown.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

class QFile;
class QPainter;

namespace toolkit {

class EInvalidGraphic : public std::runtime_error {
 public:
  explicit EInvalidGraphic(const QString& message);
  QString message() const { return QString::fromUtf8(what()); }
};

// Reads a whole file for a decoder; throws EInvalidGraphic when it cannot be
// opened.
QByteArray readPictureFile(const QString& fileName);

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual void LoadFromFile(const QString& fileName) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  QSize size() const { return {Width(), Height()}; }
  // Draws the graphic stretched into the rectangle (at its own size when the
  // rectangle has that size).
  virtual void Draw(QPainter& painter, const QRect& rect) const = 0;
  // The graphic as pixels, at its own size or stretched to the given size.
  virtual QImage toImage(const QSize& size) const;
  QImage toImage() const { return toImage(size()); }
  virtual std::unique_ptr<TGraphic> clone() const = 0;
};

// A raster picture read by QImageReader in one format.
class TRasterGraphic : public TGraphic {
 public:
  // Picks the size to decode at from the picture's own size. A size smaller
  // than the picture makes the decoder read it reduced (JPEG decodes straight
  // at a fraction of its size); an invalid or larger size decodes in full.
  using DecodeSize = std::function<QSize(const QSize& natural)>;
  void setDecodeSize(DecodeSize rule) { decodeSize_ = std::move(rule); }

  void LoadFromFile(const QString& fileName) override;
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void Draw(QPainter& painter, const QRect& rect) const override;
  QImage toImage(const QSize& size) const override;
  const QImage& image() const { return image_; }
  // The picture's own size in its file; its size() is the size it was
  // decoded at.
  QSize NaturalSize() const { return natural_.isValid() ? natural_ : image_.size(); }

 protected:
  TRasterGraphic(const char* format, const char* invalidText) : format_(format), invalidText_(invalidText) {}
  // A faster reader of the whole picture at its own size than Qt's, where the
  // class has one; a null image leaves the file to Qt's reader.
  virtual QImage readFullSize(QFile&) const { return {}; }
  QImage image_;

 private:
  QSize natural_;
  const char* format_;
  const char* invalidText_;
  DecodeSize decodeSize_;
};

// A bitmap: read from .bmp files, and the drawing surface other graphics are
// drawn onto.
class TBitmap : public TRasterGraphic {
 public:
  TBitmap() : TRasterGraphic("bmp", "Bitmap image is not valid") {}
  explicit TBitmap(const QImage& image) : TBitmap() { image_ = image; }
  void SetSize(int width, int height);
  // The canvas: draws a graphic at its own size with its top left at x,y, or
  // stretched into a rectangle.
  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const QRect& rect, const TGraphic& graphic);
  // Takes the other graphic's picture, converted to pixels.
  void Assign(const TGraphic& graphic);
  using TRasterGraphic::Draw;
  std::unique_ptr<TGraphic> clone() const override { return std::make_unique<TBitmap>(*this); }
};

class TJPEGImage : public TRasterGraphic {
 public:
  TJPEGImage() : TRasterGraphic("jpeg", "JPEG image is not valid") {}
  std::unique_ptr<TGraphic> clone() const override { return std::make_unique<TJPEGImage>(*this); }

 protected:
  QImage readFullSize(QFile& file) const override;
};

// A GIF holds its first frame; the file's further frames are played by
// PictureAnimation, which the image control runs for it.
class TGIFImage : public TRasterGraphic {
 public:
  TGIFImage() : TRasterGraphic("gif", "GIF image is not valid") {}
  void LoadFromFile(const QString& fileName) override;
  // Transparent parts are drawn onto this colour, in the first frame and in
  // the frames played; an invalid colour keeps them transparent.
  void setBackdrop(const QColor& colour) { backdrop_ = colour; }
  QColor Backdrop() const { return backdrop_; }
  // The file the frames are read from; empty before a load.
  const QString& FileName() const { return fileName_; }
  std::unique_ptr<TGraphic> clone() const override { return std::make_unique<TGIFImage>(*this); }

 private:
  QString fileName_;
  QColor backdrop_;
};

class TPNGImage : public TRasterGraphic {
 public:
  TPNGImage() : TRasterGraphic("png", "PNG image is not valid") {}
  std::unique_ptr<TGraphic> clone() const override { return std::make_unique<TPNGImage>(*this); }
};

class TIcon : public TRasterGraphic {
 public:
  TIcon() : TRasterGraphic("ico", "Icon image is not valid") {}
  std::unique_ptr<TGraphic> clone() const override { return std::make_unique<TIcon>(*this); }
};

// Holds one graphic (or none). Loading picks the class by the file's
// extension among the registered ones: bmp, jpeg, jpg, gif, png, ico, wmf, emf.
class TPicture {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // On success the picture holds the new graphic; on failure (an extension
  // with no registered class, a file that cannot be read) it keeps the one
  // it had and EInvalidGraphic is raised.
  void LoadFromFile(const QString& fileName);
  // Copies the graphic; a null graphic clears the picture.
  void Assign(const TGraphic* graphic);
  void Assign(std::unique_ptr<TGraphic> graphic);
  void Assign(std::nullptr_t) { Assign(std::unique_ptr<TGraphic>()); }
  const TGraphic* Graphic() const { return graphic_.get(); }
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // Raised after every change of the graphic.
  std::function<void()> OnChange;

  // The registered class for an extension (with or without its dot, any
  // case); null when none is registered.
  static std::unique_ptr<TGraphic> graphicForExtension(const QString& extension);

 private:
  void changed();
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace toolkit
