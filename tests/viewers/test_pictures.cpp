// The toolkit's picture classes: loading by extension, reduced decoding,
// metafiles through SVG, errors, and the full-screen fitted load.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "PictureFiles.h"
#include "platform/toolkit/Metafile.h"
#include "platform/toolkit/Picture.h"
#include "platform/toolkit/PictureAnimation.h"
#include "platform/toolkit/PictureView.h"
#include "support/TestSupport.h"
#include "viewers/ImageFit.h"

using toolkit::EInvalidGraphic;
using toolkit::TPicture;

// Checks the picture classes beneath the viewer: loading through TPicture and the graphic classes,
// the fitted load for full screen, and the playing of animated GIFs. Each test makes its files in
// a temporary folder of its own, with the viewertest helpers or with ImageMagick's convert, then
// compares sizes, the colour at the middle, or error texts. Animations are tested alone through
// play(), which records frames as signals bring them, and inside a TImage, which gains or loses
// its animation as its picture changes.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString file(const QString& name) const { return dir.path() + "/" + name; }
  // The message of the error loading raises, or empty when it succeeds.
  static QString loadError(TPicture& picture, const QString& path) {
    // Only EInvalidGraphic is turned into text. Any other exception goes on to the test and fails
    // it, so an empty result does mean that the load succeeded.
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
  // Removed with all its files when the fixture is destroyed, after each test.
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
    // The two metafiles were written above and are left alone; the other files are made here.
    // Upper-case endings are among them, so the class must be chosen without regard to case.
    if (!QFile::exists(path)) ASSERT_TRUE(viewertest::makePicture(path, c.size, Qt::blue)) << c.name;
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    EXPECT_EQ(loadError(picture, path), "") << c.name;
    ASSERT_NE(picture.Graphic(), nullptr) << c.name;
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), c.size) << c.name;
    // One load gives one notice, so a listener never sees a step in between.
    EXPECT_EQ(changes, 1) << c.name;
    const QColor mid = centre(*picture.Graphic());
    // A range and not an exact colour, because JPEG is lossy and may shift the values a little.
    EXPECT_TRUE(mid.blue() > 200 && mid.red() < 60 && mid.green() < 60)
        << c.name << " " << mid.name().toStdString();
  }
}

TEST_F(PictureTest, UnreadableFilesRaiseTheGraphicsErrorAndKeepThePicture) {
  ASSERT_TRUE(viewertest::makePicture(file("good.jpg"), {20, 10}));
  // The format is given outright, so the file holds PNG data under a JPEG name.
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
    // good.jpg is 20 wide, so this shows that a failed load leaves the earlier graphic in place
    // and does not clear it.
    EXPECT_EQ(picture.Width(), 20) << c.name;  // the previous picture stays
  }
  TPicture picture;
  // Only the beginning is compared, since the path of the temporary folder differs from run to
  // run. This picture held nothing before, so it still holds nothing.
  EXPECT_TRUE(loadError(picture, file("missing.jpg")).startsWith("Cannot open file \"")) << "missing";
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST_F(PictureTest, JpegDecodesStraightAtTheSizeItsRuleAsksFor) {
  ASSERT_TRUE(viewertest::makePicture(file("big.jpg"), {1600, 1200}, Qt::green));
  toolkit::TJPEGImage jpeg;
  QSize seen;
  // The rule is handed the picture's natural size and answers with the size wanted; it has to be
  // set before the load that should use it.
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

  // Fitted to the height first, 3000x2000 becomes 1152x768, still wider than 1024. Fitted to the
  // width it is 1024 by 682, the fraction dropped.
  EXPECT_EQ(viewers::loadFittedPicture(file("wide.jpg"), screen)->size(), QSize(1024, 682));
  const auto tall = viewers::loadFittedPicture(file("tall.wmf"), screen);
  // The height alone decides here: 500 * 768 / 1000 = 384, which is within the width.
  EXPECT_EQ(tall->size(), QSize(384, 768));
  EXPECT_EQ(centre(*tall), QColor(Qt::red));  // drawn at the fitted size
  EXPECT_EQ(viewers::loadFittedPicture(file("small.bmp"), screen)->size(), QSize(300, 200));

  // A folder name that looks like another kind of picture plays no part.
  EXPECT_EQ(viewers::loadFittedPicture(file("shots.gif/inside.bmp"), screen)->size(), QSize(50, 40));
}

namespace {
// The frames an animation shows until it has shown `count` or finished: each
// frame's colour at its middle and when it came, in ms from the start.
struct Played {
  // Both lists grow together, so one index gives a frame's colour and its time.
  QList<QColor> colours;
  QList<qint64> at;
};
Played play(toolkit::PictureAnimation& animation, int count) {
  Played played;
  QElapsedTimer clock;
  QObject::connect(&animation, &toolkit::PictureAnimation::frameChanged, [&] {
    const QImage& f = animation.currentFrame();
    played.colours << f.pixelColor(f.width() / 2, f.height() / 2);
    played.at << clock.elapsed();
  });
  // Started before the animation, so that a frame shown during start() already has a valid time.
  clock.start();
  animation.start();
  // Ends at whichever comes first, so a GIF that finishes early, or has nothing to play, does not
  // use up the 15 seconds.
  testsupport::waitUntil([&] { return played.colours.size() >= count || animation.finished(); }, 15000);
  return played;
}
}  // namespace

TEST_F(PictureTest, AnimatedGifsPlayEachFrameForItsOwnTimeAndLoopAsTheFileSays) {
  const QList<QColor> rgb{Qt::red, Qt::green, Qt::blue};
  // The delays are in hundredths of a second, so these are 100, 200 and 50 ms.
  ASSERT_TRUE(viewertest::makeAnimatedGif(file("loop.gif"), {40, 30}, rgb, {10, 20, 5}));
  ASSERT_TRUE(viewertest::makeAnimatedGif(file("once.gif"), {40, 30}, {Qt::red, Qt::green}, {10, 10}, false));
  ASSERT_TRUE(viewertest::makePicture(file("still.gif"), {40, 30}, Qt::blue));
  struct Case {
    const char* name;
    QList<QColor> frames;  // in the order shown
    bool finishes;
  } cases[] = {
      {"loop.gif", rgb + rgb + QList<QColor>{Qt::red}, false},  // round and round
      {"once.gif", {Qt::red, Qt::green}, true},                 // ends on its last frame
      {"still.gif", {}, true},                                  // nothing to play
  };
  for (const Case& c : cases) {
    toolkit::PictureAnimation animation(file(c.name), {40, 30}, QColor());
    // Seven frames are two full rounds of the three colours and the first of a third, enough to
    // see the loop start again twice.
    const Played played = play(animation, 7);
    EXPECT_EQ(played.colours, c.frames) << c.name;
    EXPECT_EQ(animation.finished(), c.finishes) << c.name;
    if (c.finishes) {
      // Longer than the 100 ms of a frame, so a round too many would show up in framesShown().
      testsupport::pump(300);  // and stays there
      EXPECT_EQ(animation.framesShown(), c.frames.size()) << c.name;
    } else if (played.at.size() == 7) {
      // Each frame stays for its own time at least: 100, 200, 50 ms.
      const int delays[] = {100, 200, 50, 100, 200, 50};
      // Seven frames have six gaps between them. Only a lower bound is checked, with 5 ms of slack
      // for the timer, so a slow machine does not fail the test.
      for (int i = 0; i < 6; ++i)
        EXPECT_GE(played.at[i + 1] - played.at[i], delays[i] - 5) << c.name << " frame " << i;
    }
  }
}

TEST_F(PictureTest, AnimatedGifsPlayWithinTheReadersCeilingAndAtTheSizeShown) {
  ASSERT_TRUE(viewertest::makeAnimatedGif(file("small.gif"), {100, 100}, {Qt::red, Qt::green}, {10, 10}));
  ASSERT_TRUE(viewertest::makeAnimatedGif(file("large.gif"), {300, 300}, {Qt::red, Qt::green}, {10, 10}));
  // The limit holds for the whole process, so it is kept here and put back below for the other
  // tests.
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(1);  // MB: every frame held at once must fit in it
  toolkit::TImage image(nullptr);
  image.show();
  struct Case {
    const char* name;
    bool plays;
  } cases[] = {{"small.gif", true}, {"large.gif", false}};
  for (const Case& c : cases) {
    image.Picture().LoadFromFile(file(c.name));
    // Comparing with a std::string compares the text; two char pointers would be compared by
    // address. A single 300x300 frame takes 360,000 bytes at four bytes a pixel, so large.gif
    // still loads as a picture, and only its animation is withheld.
    EXPECT_EQ(image.Picture().Width(), c.name == std::string("small.gif") ? 100 : 300);
    EXPECT_EQ(image.Animation() != nullptr, c.plays) << c.name;
  }
  // The loop uses EXPECT and not ASSERT, so a failed check still gets here.
  QImageReader::setAllocationLimit(limit);

  // Reduced to fit the screen, the frames come at the reduced size, drawn
  // onto white where they are transparent, as other pictures are.
  ASSERT_EQ(QProcess::execute("convert", {"-size", "300x200", "-delay", "10", "xc:none", "xc:lime", "-loop",
                                          "0", file("clear.gif")}),
            0);
  // Fitted to the height, 300x200 becomes 225x150, which is too wide, and then 150x100.
  std::unique_ptr<toolkit::TGraphic> fitted = viewers::loadFittedPicture(file("clear.gif"), {150, 150});
  // The reduced picture has to stay a GIF object: a plain bitmap in its place, as at the end of
  // this test, has no animation.
  ASSERT_NE(dynamic_cast<toolkit::TGIFImage*>(fitted.get()), nullptr);
  EXPECT_EQ(fitted->size(), QSize(150, 100));
  EXPECT_EQ(centre(*fitted), QColor(Qt::white));
  image.Picture().Assign(std::move(fitted));
  ASSERT_NE(image.Animation(), nullptr);
  // The first frame is the transparent one, so the lime one comes second.
  ASSERT_TRUE(testsupport::waitUntil([&] { return image.Animation()->framesShown() >= 2; }));
  const QImage frame = image.Animation()->currentFrame();
  EXPECT_EQ(frame.size(), QSize(150, 100));
  EXPECT_EQ(frame.pixelColor(75, 50), QColor(Qt::green));

  // A still picture in its place stops the frames.
  image.Picture().Assign(std::make_unique<toolkit::TBitmap>(QImage(10, 10, QImage::Format_RGB32)));
  EXPECT_EQ(image.Animation(), nullptr);
}

TEST_F(PictureTest, TheLoopCountComesFromTheLoopBlockBeforeTheFirstImage) {
  const auto made = [&](const char* loop) {
    const QString path = file(QStringLiteral("loop%1.gif").arg(loop));
    // EXPECT, because ASSERT returns without a value and cannot be used in a lambda that returns
    // one.
    EXPECT_EQ(QProcess::execute("convert", {"-size", "4x4", "xc:red", "xc:blue", "-loop", loop, path}), 0);
    return testsupport::readFile(path);
  };
  // A header with no colour table, a comment, then the loop block of `count`.
  const auto built = [](int count) {
    // The length is given because the literal contains zero bytes, at the first of which it would
    // otherwise end.
    QByteArray gif("GIF89a\x04\x00\x04\x00\x00\x00\x00", 13);
    // "abc" is a literal of its own because its letters are hex digits and would be read as part
    // of the \x03 escape.
    gif += QByteArray("\x21\xfe\x03", 3) + "abc" + '\0';
    // The count is stored low byte first. 300 is 1 * 256 + 44, so it comes out right only if both
    // bytes are read.
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16) + char(count & 0xff) + char(count >> 8) + '\0';
    return gif + QByteArray("\x2c", 1);
  };
  struct Case {
    const char* what;
    QByteArray head;
    int loops;
  } cases[] = {
      {"for ever", made("0"), -1},
      {"once", made("1"), 0},         // ImageMagick writes no loop block then
      {"three times", made("3"), 2},  // twice more
      {"after a comment", built(300), 300},
      {"cut short", built(5).left(30), 0},
      {"not a GIF", QByteArray("\x89PNG\r\n\x1a\n0000000000", 18), 0},
  };
  // The result is the number of rounds after the first: -1 for no end, 0 when no whole loop block
  // is found. The cut case keeps 30 bytes, of which 20 are header and comment, so the block breaks
  // off inside its name.
  for (const Case& c : cases) EXPECT_EQ(toolkit::gifLoopCount(c.head), c.loops) << c.what;
}
