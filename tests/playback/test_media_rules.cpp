// Routing by extension, the size text, dropped-file acceptance, and the
// status and time rules.
#include <gtest/gtest.h>

#include <QLocale>

#include "playback/MediaRules.h"
#include "playback/PlayerStatus.h"

using playback::MediaClass;

// Pins the pure rules behind playback with plain inputs and expected results, no window or player.
// A path is reduced to its own lower-cased extension, which gives the media class and is looked up
// in the mask for dropped files. The later tests cover the numbers shown to the user: sizes,
// times, volume and seek positions, and list indexes, with their clamping and wrapping. The tests
// share no fixture, but the size test changes Qt's default locale and has to put it back.
TEST(MediaRoutes, TheFilesOwnExtensionDecidesTheClass) {
  const struct {
    const char* path;
    MediaClass expected;
  } cases[] = {
      {"/clips/intro.avi", MediaClass::Video},
      {"/Clips.swf/intro.avi", MediaClass::Video},          // folder names play no part
      {"/Music/Best.Autumn/clip.wmv", MediaClass::Video},
      {"/Holiday.jpg.export/clip.mp4", MediaClass::Video},
      {"/Best.mp3s/clip.mp4", MediaClass::Video},
      {"/music/SONG.MP3", MediaClass::Audio},
      {"/movies/Film.MOV", MediaClass::Video},
      {"/games/Game.SWF", MediaClass::Flash},
      {"/pics/photo.JPG", MediaClass::Picture},
      {"/pics/photo.bmp", MediaClass::Picture},
      {"/pics/anim.gif", MediaClass::Picture},
      {"/video/clip.flv", MediaClass::Flv},
      {"/video/clip.flv.mp4", MediaClass::Video},
      {"/video/clip.mkv", MediaClass::Video},
      {"/sound/tune.mid", MediaClass::Audio},
      {"/sound/tune.MIDI", MediaClass::Audio},
      {"/sound/tune.rmi", MediaClass::Audio},
      {"/x/clip.mp", MediaClass::Video},
      {"/x/ÀUDIO.WAV", MediaClass::Audio},
      {"/x/no-extension", MediaClass::Video},
      {"/x.mp3/no-extension", MediaClass::Video},
  };
  // An unknown or missing extension falls back to Video, so "/x/clip.mp" and "/x/no-extension"
  // still get a class.
  for (const auto& c : cases) EXPECT_EQ(playback::classifyMedia(QString::fromUtf8(c.path)), c.expected) << c.path;
  for (const char* ext : {".flac", ".ogg", ".oga", ".opus", ".m4a", ".aac", ".mka"})
    EXPECT_EQ(playback::classifyMedia(QStringLiteral("/m/a") + ext), MediaClass::Audio) << ext;
  for (const char* ext : {".webm", ".ogv", ".m4v", ".ts", ".m2ts", ".mts", ".3gp", ".3g2", ".m2v"})
    EXPECT_EQ(playback::classifyMedia(QStringLiteral("/m/a") + ext), MediaClass::Video) << ext;
  for (const char* ext : {".wv", ".ape", ".dts", ".ac3", ".mpc"})
    EXPECT_EQ(playback::classifyMedia(QStringLiteral("/m/a") + ext), MediaClass::Audio) << ext;
  for (const char* ext : {".m3u", ".M3U8", ".pls"})
    EXPECT_EQ(playback::classifyMedia(QStringLiteral("/m/a") + ext), MediaClass::Playlist) << ext;
  EXPECT_EQ(playback::classifyMedia("/m/a.PNG"), MediaClass::Picture);
}

// The order of the mask is part of the rule: 39 design patterns, "*.mov" as the 40th, then the 25
// newer ones. A pattern inserted among the first 40 fails here even if the set is right.
TEST(MediaMask, KeepsItsFortyPatternsFirstThenTodaysFormats) {
  const QStringList patterns = playback::mediaMask().split(';');
  ASSERT_EQ(playback::kDesignMask.split(';').size(), 39);
  EXPECT_EQ(patterns.mid(0, 40), playback::kDesignMask.split(';') << "*.mov");
  EXPECT_EQ(patterns.mid(40), (QStringList{"*.flac", "*.ogg",  "*.oga",  "*.opus", "*.m4a", "*.aac", "*.mka",
                                            "*.webm", "*.ogv",  "*.m4v",  "*.ts",   "*.m2ts", "*.mts", "*.3gp",
                                            "*.3g2",  "*.m2v",  "*.wv",   "*.ape",  "*.dts",  "*.ac3", "*.mpc",
                                            "*.m3u",  "*.m3u8", "*.pls",  "*.png"}));
}

// The accented capital must stay as it is, so "ÉLAN" gives "Élan"; a Unicode lower-casing such as
// QString::toLower would change it too.
TEST(MediaRoutes, LowerCasingTouchesOnlyAToZ) {
  EXPECT_EQ(playback::lowerAscii(QString::fromUtf8("ÉLAN Song.MP3")), QString::fromUtf8("Élan song.mp3"));
}

// Kilobytes are whole and rounded down, so 1023 bytes read "0 Kb".
TEST(SizeText, KilobytesUpTo1024000BytesThenMegabytesWithTwoDecimals) {
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(playback::sizeText(1023), "0 Kb");
  EXPECT_EQ(playback::sizeText(1024000), "1000 Kb");
  // One byte past the limit changes the unit: 1024001 / 1048576 is 0.977, shown as 0.98.
  EXPECT_EQ(playback::sizeText(1024001), "0.98 Mb");
  EXPECT_EQ(playback::sizeText(1048576), "1.00 Mb");
  // There is no larger unit than Mb. The LL suffix matters, as 5 * 1024 * 1048576 overflows a
  // 32-bit int.
  EXPECT_EQ(playback::sizeText(5LL * 1024 * 1048576), "5120.00 Mb");
  // The decimal sign follows the default locale, which is global to the process; it is reset below
  // so that later tests don't see a comma.
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(playback::sizeText(1048576), "1,00 Mb");
  QLocale::setDefault(QLocale::c());
}

// This is a substring search in the mask, not a match of whole patterns, and it is separate from
// the class: ".bmp" and ".gif" classify as Picture yet are refused here.
TEST(DroppedFiles, ExtensionMustOccurInTheMediaMask) {
  const QString mask = playback::mediaMask();
  EXPECT_TRUE(playback::maskAcceptsDropped(mask, "/a/clip.mp"));   // ".mp" occurs in ".mp3"
  EXPECT_TRUE(playback::maskAcceptsDropped(mask, "/a/Film.MOV"));
  EXPECT_FALSE(playback::maskAcceptsDropped(mask, "/a/photo.bmp"));
  EXPECT_FALSE(playback::maskAcceptsDropped(mask, "/a/anim.gif"));
  // An empty extension would be found in any string, so a name without a dot needs its own
  // refusal.
  EXPECT_FALSE(playback::maskAcceptsDropped(mask, "/a.mp3/README"));  // no dot in the name
  EXPECT_TRUE(playback::maskAcceptsDropped(mask, "/a/Song.FLAC"));
  EXPECT_TRUE(playback::maskAcceptsDropped(mask, "/a/clip.webm"));
  EXPECT_EQ(playback::fileExtension("/a.b/Clip.Tar.MKV"), ".mkv");
  EXPECT_EQ(playback::fileExtension("/a.b/README"), "");
}

TEST(PlayerStatus, TextsAndWrapping) {
  EXPECT_EQ(playback::statusText(3).value(), "Media Playing..");
  EXPECT_EQ(playback::statusText(9).value(), "Preparing..");
  EXPECT_EQ(playback::statusText(0).value(), "Please Wait..");
  // Some states have no text, which is an empty optional and not an empty string.
  EXPECT_FALSE(playback::statusText(4).has_value());
  EXPECT_FALSE(playback::statusText(5).has_value());
  EXPECT_EQ(playback::nextIndex(11, 12), 0);
  // An index of -1 means nothing is selected: next goes to the first entry and previous to the
  // last. Plain modulo arithmetic would give 10 for the latter, (-1 - 1 + 12) % 12.
  EXPECT_EQ(playback::nextIndex(-1, 12), 0);
  EXPECT_EQ(playback::previousIndex(0, 12), 11);
  EXPECT_EQ(playback::previousIndex(-1, 12), 11);
}

TEST(TimeText, HoursMinutesSecondsWithLeadingZeros) {
  EXPECT_EQ(playback::timeText(65, 3725), "00:01:05 | 01:02:05");
  EXPECT_EQ(playback::timeText(90, 0), "00:01:30 | 00:00:00");
  // Hours don't wrap at 24 or stop at two digits, and a negative length counts as zero.
  EXPECT_EQ(playback::timeText(360000, -5), "100:00:00 | 00:00:00");
  EXPECT_EQ(playback::wholeSeconds(89.99), 89);
  EXPECT_EQ(playback::wholeSeconds(-0.5), 0);
}

// Volume is 4 * x held to 0..100, and the bar width is the volume / 4. So x = 22 gives 88, while x
// = 40 gives 160, cut to 100.
TEST(Volume, FourTimesXWithinRange) {
  EXPECT_EQ(playback::volumeForX(10), 40);
  EXPECT_EQ(playback::levelBarWidth(40), 10);
  EXPECT_EQ(playback::volumeForX(22), 88);
  EXPECT_EQ(playback::volumeForX(40), 100);
  EXPECT_EQ(playback::levelBarWidth(100), 25);
  EXPECT_EQ(playback::volumeForX(-7), 0);
}

TEST(Volume, StepsAreOnePixelOfTheBarWithinRange) {
  EXPECT_EQ(playback::steppedVolume(100, -1), 96);
  EXPECT_EQ(playback::levelBarWidth(playback::steppedVolume(100, -1)), 24);
  // 98 + 4 would be 102; the step is shortened to end on the limit.
  EXPECT_EQ(playback::steppedVolume(98, 1), 100);
  EXPECT_EQ(playback::steppedVolume(2, -1), 0);
  EXPECT_EQ(playback::steppedVolume(40, 3), 52);
}

TEST(Seek, TargetStaysOnTheBar) {
  EXPECT_EQ(playback::seekTarget(10, 5, 60), 15);
  EXPECT_EQ(playback::seekTarget(58, 5, 60), 60);
  EXPECT_EQ(playback::seekTarget(3, -5, 60), 0);
  // With a length of 0 the upper bound is 0 too, so a step forward stays at the start.
  EXPECT_EQ(playback::seekTarget(0, 5, 0), 0);
}
