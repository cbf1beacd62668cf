// Stream addresses: where each kind goes, the history of addresses opened,
// and which clipboard texts the address box takes up.
#include <gtest/gtest.h>

#include "files/StreamRules.h"

using files::StreamRoute;

// Checks the address rules in the files namespace by passing literal strings and comparing the
// results, with no player, window or network involved. The classifiers find an extension anywhere
// in the address, so a host name or a query can decide the outcome. Route and kinds are separate
// answers: an address routed to Picture can still count as video. Only the history test carries a
// result from one call into the next.
TEST(StreamAddressClasses, RouteAndKindsAreSubstringsOfTheLowerCasedAddress) {
  const struct {
    const char* address;
    // The first match decides, in the order Picture, Flash, Flv; whatever matches none of them
    // goes to Player.
    StreamRoute route;
    // Audio and video do not exclude each other: "a.mp2/b.avi" sets both, while "clip.ts" sets
    // neither and still goes to Player.
    bool audio;
    bool video;
  } cases[] = {
      {"http://radio.example/live", StreamRoute::Player, false, false},          // a plain stream
      {"http://cdn.icons.example/clip.mp4", StreamRoute::Picture, false, true},  // ".ico" in the host
      {"http://x.example/a.jpg?s=1.swf", StreamRoute::Picture, false, false},    // picture before Flash
      {"http://x.example/game.SWF", StreamRoute::Flash, false, false},
      {"http://x.example/game.swf/clip.flv", StreamRoute::Flash, false, false},  // Flash before FLV
      {"HTTP://X.EXAMPLE/CLIP.FLV", StreamRoute::Flv, false, false},
      {"http://x.example/photo.bmp", StreamRoute::Player, false, false},  // not a picture here
      {"http://x.example/anim.gif", StreamRoute::Player, false, false},
      {"http://live.audio.example/feed", StreamRoute::Player, true, false},  // ".au" in the host
      {"mms://x.example/song.WMA", StreamRoute::Player, true, true},         // ".wma" holds ".wm"
      {"http://x.example/song.mp3", StreamRoute::Player, true, false},
      {"http://x.example/film.MKV", StreamRoute::Player, false, true},
      {"http://x.example/film.mov", StreamRoute::Player, false, true},
      {"http://x.example/a.mp2/b.avi", StreamRoute::Player, true, true},
      {"http://x.example/clip.ts", StreamRoute::Player, false, false},
      {"http://x.example/tune.opus", StreamRoute::Player, true, false},
      {"http://x.example/clip.webm", StreamRoute::Player, false, true},
      {"/music/tune.Mid", StreamRoute::Player, true, false},
      {"http://x.example/\xc3\x80.WMV", StreamRoute::Player, false, true},
  };
  for (const auto& c : cases) {
    // The last row holds the bytes C3 80, which decode to one non-ASCII letter; the ".WMV" after
    // it must still be found.
    const QString a = QString::fromUtf8(c.address);
    EXPECT_EQ(files::streamRoute(a), c.route) << c.address;
    EXPECT_EQ(files::isAudioAddress(a), c.audio) << c.address;
    EXPECT_EQ(files::isVideoAddress(a), c.video) << c.address;
  }
}

// Everything after the scheme keeps its case, because a server may tell paths and queries apart by
// case. A scheme may contain a plus sign, but a single letter before "://" is left alone.
TEST(StreamAddressScheme, OnlyTheSchemeIsLowerCasedForThePlayer) {
  const struct {
    const char* typed;
    const char* player;
  } cases[] = {
      {"HTTP://Host.Example/Tune.MP3", "http://Host.Example/Tune.MP3"},
      {"Http://host/a", "http://host/a"},
      {"hTTpS://h/A?B=C", "https://h/A?B=C"},
      {"RTSP+TCP://h/x", "rtsp+tcp://h/x"},
      {"http://already/lower", "http://already/lower"},
      {"C://Music/A.mp3", "C://Music/A.mp3"},  // a drive letter
      {"/Music/HTTP://x", "/Music/HTTP://x"},  // not at the start
      {"HTTP:/x", "HTTP:/x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(files::playerAddress(c.typed), c.player) << c.typed;
}

TEST(StreamHistory, AppendsNewAddressesOnceComparingExactly) {
  QStringList h;
  // Six opens leave four entries: the third and the last repeat earlier ones exactly, while a
  // change of case or a trailing space makes a new entry. A repeat keeps its old place instead of
  // moving to the end.
  for (const char* a : {"http://a/x", "http://b/y", "http://a/x", "HTTP://A/X", "http://b/y ", "http://b/y"})
    h = files::historyAfterOpen(h, QString::fromUtf8(a));
  EXPECT_EQ(h, QStringList({"http://a/x", "http://b/y", "HTTP://A/X", "http://b/y "}));
  // Existing repeats (a hand-edited file) are kept as they are.
  EXPECT_EQ(files::historyAfterOpen({"a", "a"}, "a"), QStringList({"a", "a"}));
  // A line break could not be read back as one entry.
  EXPECT_EQ(files::historyAfterOpen({"a"}, "http://b\r\nhttp://c"), QStringList({"a"}));
  EXPECT_EQ(files::historyAfterOpen({"a"}, "http://b\n"), QStringList({"a"}));
}

TEST(StreamClipboard, AddressesOfAnyLengthAndShortExistingFiles) {
  // 517 characters, well past the limit for file paths below, which does not apply to text
  // containing "//".
  const QString longAddress = "http://x.example/" + QString(500, 'a');
  EXPECT_TRUE(files::clipboardTextFillsBox(longAddress, false));
  EXPECT_TRUE(files::clipboardTextFillsBox("see //here", false));
  EXPECT_FALSE(files::clipboardTextFillsBox("http:/x", false));
  EXPECT_TRUE(files::clipboardTextFillsBox("/m/" + QString(196, 'a'), true));   // 199 characters
  EXPECT_FALSE(files::clipboardTextFillsBox("/m/" + QString(197, 'a'), true));  // 200 characters
  // Without "//" the text depends on the second argument, so a short path is refused when that is
  // false.
  EXPECT_FALSE(files::clipboardTextFillsBox("/m/song.mp3", false));
}
