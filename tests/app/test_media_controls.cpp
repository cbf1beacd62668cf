// What the media controls tell the bus of the player's times.
#include <gtest/gtest.h>

#include <QtNumeric>
#include <limits>

#include "app/MediaControls.h"

// A length or position from a file that lies about itself still converts
// without overflow.
TEST(MediaControlsTimes, SecondsBecomeMicrosecondsWithinTheBusRange) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  const struct {
    double seconds;
    qint64 us;
  } cases[] = {
      {0, 0},       {1.5, 1500000}, {-3, 0},       {qQNaN(), 0},
      {-qInf(), 0}, {qInf(), kMax}, {1e300, kMax}, {9.3e12, kMax},
  };
  for (const auto& c : cases) EXPECT_EQ(app::busMicroseconds(c.seconds), c.us) << c.seconds;
}
