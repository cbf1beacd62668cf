// Full-size JPEG decoding by libjpeg straight into the picture: the same
// pixels as Qt's own reader for every kind of JPEG, CMYK left to Qt's reader,
// and broken files refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/toolkit/JpegDecode.h"
#include "platform/toolkit/Picture.h"
#include "platform/toolkit/PictureMemory.h"

TEST(JpegDecodeTest, PixelsAreQtsReadersForEveryKindOfJpeg) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QStringList options;  // ImageMagick's
    bool decodedHere;
  } cases[] = {
      {"colour.jpg", {"-size", "97x61", "plasma:fractal", "-sampling-factor", "2x2"}, true},
      {"full-chroma.jpg", {"-size", "64x48", "plasma:fractal", "-sampling-factor", "1x1"}, true},
      {"progressive.jpg", {"-size", "80x50", "plasma:fractal", "-interlace", "JPEG"}, true},
      {"grey.jpg", {"-size", "33x17", "gradient:", "-colorspace", "Gray"}, true},
      {"cmyk.jpg", {"-size", "40x30", "plasma:fractal", "-colorspace", "CMYK"}, false},
  };
  for (const Case& c : cases) {
    const QString path = dir.path() + "/" + c.name;
    ASSERT_EQ(QProcess::execute("convert", QStringList{"-seed", "3"} + c.options + QStringList{path}), 0) << c.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage here = toolkit::decodeJpegFullSize(file);
    EXPECT_EQ(!here.isNull(), c.decodedHere) << c.name;

    QImageReader qt(path, "jpeg");
    const QImage expected = qt.read().convertToFormat(QImage::Format_RGB32);
    toolkit::TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    EXPECT_EQ(jpeg.image().convertToFormat(QImage::Format_RGB32), expected) << c.name;
    // The same when a fitting rule has read the header first and asks for
    // no reduction.
    toolkit::TJPEGImage fitted;
    fitted.setDecodeSize([](const QSize& natural) { return natural * 2; });
    fitted.LoadFromFile(path);
    EXPECT_EQ(fitted.image().convertToFormat(QImage::Format_RGB32), expected) << c.name << " fitted";
  }
}

TEST(JpegDecodeTest, BrokenFilesAreRefused) {
  QTemporaryDir dir;
  const QString good = dir.path() + "/good.jpg";
  ASSERT_EQ(QProcess::execute("convert", {"-size", "64x48", "plasma:fractal", good}), 0);
  QFile f(good);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // A frame header claiming 60000 x 60000 pixels (14 GB) over the scan of
  // a small picture: over the ceiling on any machine.
  QByteArray bomb = bytes;
  const int sof = int(bomb.indexOf("\xff\xc0"));
  ASSERT_GT(sof, 0);
  bomb[sof + 5] = char(0xea), bomb[sof + 6] = char(0x60), bomb[sof + 7] = char(0xea), bomb[sof + 8] = char(0x60);
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"empty.jpg", {}},
               {"header-only.jpg", bytes.left(20)},
               {"not-jpeg.jpg", QByteArray(500, 'x')},
               {"bomb.jpg", bomb}};
  for (const Case& c : cases) {
    QFile out(dir.path() + "/" + c.name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.bytes);
    out.close();
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    bool tooLarge = false;
    EXPECT_TRUE(toolkit::decodeJpegFullSize(out, &tooLarge).isNull()) << c.name;
    const bool bombed = c.bytes == bomb;
    EXPECT_EQ(tooLarge, bombed) << c.name;
    // The bomb is told as too large, not as broken, and in full screen too.
    const QString expected = bombed ? toolkit::pictureTooLargeText() : QStringLiteral("JPEG image is not valid");
    for (bool fitted : {false, true}) {
      toolkit::TJPEGImage jpeg;
      if (fitted) jpeg.setDecodeSize([](const QSize&) { return QSize(1280, 800); });
      try {
        jpeg.LoadFromFile(out.fileName());
        ADD_FAILURE() << c.name << " was read";
      } catch (const toolkit::EInvalidGraphic& e) {
        if (!fitted || bombed) EXPECT_EQ(e.message(), expected) << c.name;
      }
    }
  }
}
