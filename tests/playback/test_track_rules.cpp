// The Screen tab's speed steps, the track cycles of its keys, and the time
// under a point of the seek bar.
#include <gtest/gtest.h>

#include "playback/TrackRules.h"

using playback::nextTrackId;
using playback::seekSecondAt;
using playback::speedCaption;
using playback::steppedSpeed;

TEST(TrackRulesTest, SpeedStepsAndTheirCaptions) {
  struct Case {
    double from;
    int direction;
    double to;
  };
  const Case cases[] = {
      {1.0, 1, 1.25}, {1.0, -1, 0.75}, {2.0, 1, 2.0},   {0.5, -1, 0.5},
      {0.25, 1, 0.5}, {4.0, -1, 2.0},  {1.1, 1, 1.25},  {1.1, -1, 1.0},  // between steps: the next one beyond
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(steppedSpeed(c.from, c.direction), c.to) << c.from << " " << c.direction;
  QStringList captions;
  for (double s : playback::speedSteps()) captions << speedCaption(s);
  EXPECT_EQ(captions, (QStringList{QString::fromUtf8("0.5×"), QString::fromUtf8("0.75×"), "Normal",
                                   QString::fromUtf8("1.25×"), QString::fromUtf8("1.5×"), QString::fromUtf8("2×")}));
}

TEST(TrackRulesTest, KeysCycleTheTracksWithOrWithoutNone) {
  const QList<int64_t> ids{1, 2, 3};
  // Subtitles: None after the last and before the first.
  EXPECT_EQ(nextTrackId(ids, 0, true), 1);
  EXPECT_EQ(nextTrackId(ids, 2, true), 3);
  EXPECT_EQ(nextTrackId(ids, 3, true), 0);
  // Audio: round from the last to the first.
  EXPECT_EQ(nextTrackId(ids, 3, false), 1);
  EXPECT_EQ(nextTrackId(ids, 7, false), 1);
  EXPECT_EQ(nextTrackId({}, 0, true), 0);
}

TEST(TrackRulesTest, TheSecondUnderAPointOfTheBar) {
  // A groove of 110 pixels from x 0 with a 10-pixel handle: its centre runs
  // from 5 to 105 over a 100-second bar.
  EXPECT_EQ(seekSecondAt(5, 0, 110, 10, 100), 0);
  EXPECT_EQ(seekSecondAt(55, 0, 110, 10, 100), 50);
  EXPECT_EQ(seekSecondAt(105, 0, 110, 10, 100), 100);
  EXPECT_EQ(seekSecondAt(-20, 0, 110, 10, 100), 0);
  EXPECT_EQ(seekSecondAt(500, 0, 110, 10, 100), 100);
  EXPECT_EQ(seekSecondAt(55, 0, 110, 10, 0), 0);   // nothing open
  EXPECT_EQ(seekSecondAt(55, 0, 10, 10, 100), 0);  // no room to move
}
