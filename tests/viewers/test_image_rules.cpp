// The viewer's text and size rules: which names are pictures, and the fit of
// a picture to the screen.
#include <gtest/gtest.h>

#include "viewers/ImageFit.h"

using viewers::fitToScreen;
using viewers::isPictureName;

TEST(ImageRules, PictureNamesGoByTheirOwnExtension) {
  struct Case {
    const char* name;
    bool picture;
  } cases[] = {
      {"a.jpg", true},     {"PHOTO.JPEG", true}, {"x.Wmf", true}, {"y.emf", true},
      {"z.ico", true},     {"b.bmp", true},      {"c.gif", true}, {"a.jpg.avi", false},
      {"clip.avi", false}, {"jpg", false},       {"a.jp", false}, {"song.mp3", false},
      {"Holiday.jpg.export/clip.mp4", false}, {"Best.mp3s/Cover.GIF", true},
  };
  for (const Case& c : cases) EXPECT_EQ(isPictureName(QString::fromUtf8(c.name)), c.picture) << c.name;
}

TEST(ImageRules, PicturesLargerThanTheScreenAreShrunkOthersKeptAsTheyAre) {
  struct Case {
    QSize picture, screen, shown;
  } cases[] = {
      {{3000, 2000}, {1024, 768}, {1024, 682}},  // too wide after the height fit
      {{1000, 2000}, {1024, 768}, {384, 768}},   // the height fit suffices
      {{2048, 100}, {1024, 768}, {1024, 50}},    // only wider than the screen
      {{100, 1000}, {1024, 768}, {76, 768}},     // only taller
      {{1024, 768}, {1024, 768}, {1024, 768}},   // exactly the screen: not scaled
      {{1025, 768}, {1024, 768}, {1024, 767}},   // one pixel wider
      {{300, 200}, {1024, 768}, {300, 200}},     // never enlarged
      {{6000, 4000}, {1280, 800}, {1200, 800}}, {{0, 0}, {1024, 768}, {0, 0}},  // nothing to fit
  };
  for (const Case& c : cases)
    EXPECT_EQ(fitToScreen(c.picture, c.screen), c.shown) << c.picture.width() << "x" << c.picture.height();
}
