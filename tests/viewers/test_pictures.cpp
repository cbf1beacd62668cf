// The toolkit's picture classes: loading by extension, reduced decoding,
// metafiles through SVG, errors, and the full-screen fitted load.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "PictureFiles.h"
#include "platform/toolkit/Metafile.h"
#include "platform/toolkit/Picture.h"
#include "support/TestSupport.h"
#include "viewers/ImageFit.h"

using toolkit::EInvalidGraphic;
using toolkit::TPicture;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString file(const QString& name) const { return dir.path() + "/" + name; }
  // The message of the error loading raises, or empty when it succeeds.
  static QString loadError(TPicture& picture, const QString& path) {
    try {
      picture.LoadFromFile(path);
    } catch (const EInvalidGraphic& e) {
      return e.message();
    }
    return {};
  }
  static QColor centre(const toolkit::TGraphic& g) {
    const QImage img = g.toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
  }
  QTemporaryDir dir;
};

TEST_F(PictureTest, EachRegisteredExtensionLoadsWithItsOwnClass) {
  ASSERT_TRUE(testsupport::writeFile(file("m.wmf"), viewertest::wmfRectangle({200, 100}, Qt::blue)));
  ASSERT_TRUE(testsupport::writeFile(file("n.EMF"), viewertest::emfRectangle({160, 120}, Qt::blue)));
  struct Case {
    const char* name;
    QSize size;
  } cases[] = {{"a.jpg", {64, 48}}, {"b.JPEG", {30, 20}},  {"c.bmp", {17, 9}},   {"d.ico", {32, 32}},
               {"e.gif", {40, 30}}, {"m.wmf", {200, 100}}, {"n.EMF", {160, 120}}};
  for (const Case& c : cases) {
    const QString path = file(c.name);
    if (!QFile::exists(path)) ASSERT_TRUE(viewertest::makePicture(path, c.size, Qt::blue)) << c.name;
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    EXPECT_EQ(loadError(picture, path), "") << c.name;
    ASSERT_NE(picture.Graphic(), nullptr) << c.name;
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), c.size) << c.name;
    EXPECT_EQ(changes, 1) << c.name;
    const QColor mid = centre(*picture.Graphic());
    EXPECT_TRUE(mid.blue() > 200 && mid.red() < 60 && mid.green() < 60)
        << c.name << " " << mid.name().toStdString();
  }
}

TEST_F(PictureTest, UnreadableFilesRaiseTheGraphicsErrorAndKeepThePicture) {
  ASSERT_TRUE(viewertest::makePicture(file("good.jpg"), {20, 10}));
  QImage(5, 5, QImage::Format_RGB32).save(file("really-png.jpg"), "png");
  ASSERT_TRUE(testsupport::writeFile(file("a.jpg.avi"), "x"));
  ASSERT_TRUE(testsupport::writeFile(file("noext"), "x"));
  for (const char* name :
       {"broken.jpg", "broken.bmp", "broken.ico", "broken.gif", "broken.wmf", "broken.emf"})
    ASSERT_TRUE(testsupport::writeFile(file(name), QByteArray(300, '\x5a')));

  struct Case {
    const char* name;
    QString error;
  } cases[] = {
      {"a.jpg.avi", "Unknown picture file extension (.avi)"},
      {"noext", "Unknown picture file extension (.)"},
      {"broken.jpg", "JPEG image is not valid"},
      {"really-png.jpg", "JPEG image is not valid"},  // read by the class of its name only
      {"broken.bmp", "Bitmap image is not valid"},
      {"broken.ico", "Icon image is not valid"},
      {"broken.gif", "GIF image is not valid"},
      {"broken.wmf", "Metafile is not valid"},
      {"broken.emf", "Metafile is not valid"},
  };
  for (const Case& c : cases) {
    TPicture picture;
    ASSERT_EQ(loadError(picture, file("good.jpg")), "");
    EXPECT_EQ(loadError(picture, file(c.name)), c.error) << c.name;
    EXPECT_EQ(picture.Width(), 20) << c.name;  // the previous picture stays
  }
  TPicture picture;
  EXPECT_TRUE(loadError(picture, file("missing.jpg")).startsWith("Cannot open file \"")) << "missing";
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST_F(PictureTest, JpegDecodesStraightAtTheSizeItsRuleAsksFor) {
  ASSERT_TRUE(viewertest::makePicture(file("big.jpg"), {1600, 1200}, Qt::green));
  toolkit::TJPEGImage jpeg;
  QSize seen;
  jpeg.setDecodeSize([&](const QSize& natural) {
    seen = natural;
    return QSize(400, 300);
  });
  jpeg.LoadFromFile(file("big.jpg"));
  EXPECT_EQ(seen, QSize(1600, 1200));
  EXPECT_EQ(jpeg.size(), QSize(400, 300));

  // A larger size than the picture's decodes it at its own size.
  jpeg.setDecodeSize([](const QSize&) { return QSize(4000, 3000); });
  jpeg.LoadFromFile(file("big.jpg"));
  EXPECT_EQ(jpeg.size(), QSize(1600, 1200));
}

TEST_F(PictureTest, FittedLoadShrinksToTheScreenWithTheDecoderOfTheFilesExtension) {
  ASSERT_TRUE(viewertest::makePicture(file("wide.jpg"), {3000, 2000}, Qt::green));
  ASSERT_TRUE(testsupport::writeFile(file("tall.wmf"), viewertest::wmfRectangle({500, 1000})));
  ASSERT_TRUE(viewertest::makePicture(file("small.bmp"), {300, 200}));
  ASSERT_TRUE(viewertest::makePicture(file("shots.gif/inside.bmp"), {50, 40}));
  const QSize screen(1024, 768);

  EXPECT_EQ(viewers::loadFittedPicture(file("wide.jpg"), screen)->size(), QSize(1024, 682));
  const auto tall = viewers::loadFittedPicture(file("tall.wmf"), screen);
  EXPECT_EQ(tall->size(), QSize(384, 768));
  EXPECT_EQ(centre(*tall), QColor(Qt::red));  // drawn at the fitted size
  EXPECT_EQ(viewers::loadFittedPicture(file("small.bmp"), screen)->size(), QSize(300, 200));

  // A folder name that looks like another kind of picture plays no part.
  EXPECT_EQ(viewers::loadFittedPicture(file("shots.gif/inside.bmp"), screen)->size(), QSize(50, 40));
}
