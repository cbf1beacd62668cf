// The track's title, artist, album and number from tags as mpv gives them.
#include <gtest/gtest.h>

#include "app/TrackTags.h"

namespace {

// One row: the label shown on failure, the tags given, and the title, artists, album and track
// number expected.
struct TagCase {
  const char* name;
  QVariantMap tags;
  app::TrackTags want;
};

// The number is what stands before the slash: "3/12" gives 3, "07" gives 7, and "x/2", which has
// no number there, gives 0. A missing or blank title becomes the file name passed in, a.mp3.
TEST(TrackTags, ReadsTheTagsWhateverTheirSpellingAndFallsBackToTheFileName) {
  const TagCase cases[] = {
      {"mp3", {{"title", "Song"}, {"artist", "Band"}, {"album", "LP"}, {"track", "3/12"}},
       {"Song", {"Band"}, "LP", 3}},
      {"vorbis comments", {{"TITLE", "Song"}, {"ARTIST", "Band"}, {"TRACKNUMBER", "07"}},
       {"Song", {"Band"}, "", 7}},
      {"no tags", {}, {"a.mp3", {}, "", 0}},
      {"blank title", {{"title", "  "}, {"album_artist", "Various"}}, {"a.mp3", {"Various"}, "", 0}},
      {"stream", {{"icy-title", "Now Playing"}}, {"Now Playing", {}, "", 0}},
      {"bad track", {{"track", "x/2"}}, {"a.mp3", {}, "", 0}},
  };
  for (const TagCase& c : cases) EXPECT_EQ(app::trackTagsFrom(c.tags, "a.mp3"), c.want) << c.name;
}

}  // namespace
