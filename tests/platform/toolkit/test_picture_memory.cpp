// The ceiling for a decoded picture follows the machine's memory, and a
// panorama within it opens at its full size.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/toolkit/Picture.h"
#include "platform/toolkit/PictureMemory.h"

namespace {
constexpr std::int64_t MiB = std::int64_t(1) << 20;
constexpr std::int64_t GiB = std::int64_t(1) << 30;
}  // namespace

TEST(PictureMemoryTest, CeilingIsAQuarterOfAvailableMemoryUpTo2GiB) {
  struct Case {
    std::int64_t available, ceiling;
  } cases[] = {{0, 0}, {1000 * MiB, 250 * MiB}, {4 * GiB, 1 * GiB}, {8 * GiB, 2 * GiB}, {64 * GiB, 2 * GiB}};
  for (const Case& c : cases) EXPECT_EQ(toolkit::pictureCeiling(c.available), c.ceiling) << c.available;
  EXPECT_GT(toolkit::pictureCeiling(-1), 0);  // unknown: the readers' own limit

  // 12000 x 8000 takes 384 MB: it opens with 2 GiB available, not with 1 GiB.
  struct Size {
    std::int64_t width, height, available;
    bool tooLarge;
  } sizes[] = {{12000, 8000, 2 * GiB, false}, {12000, 8000, 1 * GiB, true},   {6000, 4000, 1 * GiB, false},
               {60000, 60000, 512 * GiB, true}, {65535, 65535, 64 * GiB, true}, {1, 1, 0, true},
               {0, 0, 0, false}};
  for (const Size& s : sizes)
    EXPECT_EQ(toolkit::pictureTooLarge(s.width, s.height, toolkit::pictureCeiling(s.available)), s.tooLarge)
        << s.width << "x" << s.height << " with " << s.available / MiB << " MiB";
}

TEST(PictureMemoryTest, PanoramaOpensAtFullSize) {
  if (toolkit::pictureCeiling() < 12000LL * 8000 * 4) GTEST_SKIP() << "this machine has too little memory free";
  QTemporaryDir dir;
  const QString path = dir.path() + "/panorama.jpg";
  // ffmpeg, because ImageMagick's usual resource policy refuses a picture of
  // this size.
  ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=0x336699:size=12000x8000",
                                         "-frames:v", "1", path}),
            0);
  toolkit::TJPEGImage jpeg;
  jpeg.LoadFromFile(path);
  ASSERT_EQ(jpeg.image().size(), QSize(12000, 8000));
  const QRgb corner = jpeg.image().pixel(11999, 7999);
  EXPECT_NEAR(qRed(corner), 0x33, 4);
  EXPECT_NEAR(qBlue(corner), 0x99, 4);
}
