// What the desktop is told: the player's state as the media controls name it,
// the media's address, and the MIME types of the desktop entry.
#include <gtest/gtest.h>

#include "app/DesktopEntry.h"
#include "app/MediaControls.h"
#include "playback/MediaRules.h"

using Status = shell::MediaState::Status;

TEST(MediaControlRules, PlayStatesAsTheControlsNameThem) {
  const Status expected[] = {
      Status::Stopped,  // 0 undefined
      Status::Stopped,  // 1 stopped
      Status::Paused,   // 2 paused
      Status::Playing,  // 3 playing
      Status::Playing,  // 4 scanning forward
      Status::Playing,  // 5 scanning back
      Status::Playing,  // 6 buffering
      Status::Playing,  // 7 waiting
      Status::Stopped,  // 8 media ended
      Status::Playing,  // 9 transitioning (a file starting)
      Status::Stopped,  // 10 ready
      Status::Playing,  // 11 reconnecting
  };
  for (int state = 0; state < 12; ++state) EXPECT_EQ(app::mediaStatusFor(state), expected[state]) << state;
}

TEST(MediaControlRules, AFileIsShownAsAFileAddress) {
  EXPECT_EQ(app::mediaAddressFor(""), "");
  EXPECT_EQ(app::mediaAddressFor("/m/a b#1.mp4"), "file:///m/a%20b%231.mp4");
  EXPECT_EQ(app::mediaAddressFor("http://example.org/live"), "http://example.org/live");
}

TEST(DesktopEntryRules, MimeTypesCoverTheMaskAndThePictures) {
  QStringList types = app::mediaMimeTypes();
  for (const char* t :
       {"video/mp4", "video/x-matroska", "video/quicktime", "audio/mpeg", "audio/midi", "image/jpeg",
        "image/gif", "image/bmp", "video/x-flv", "application/vnd.adobe.flash.movie"})
    EXPECT_TRUE(types.contains(t)) << t;
  // The types the desktop's media players commonly register, and the newer
  // mask entries.
  for (const char* t : {"video/mp2t", "video/3gpp", "audio/x-wavpack", "audio/x-ape", "audio/ac3", "audio/x-musepack",
                        "audio/x-mpegurl", "audio/x-scpls", "image/png", "video/x-ms-asf", "audio/x-tta"})
    EXPECT_TRUE(types.contains(t)) << t;
  EXPECT_GE(types.size(), 120);
  EXPECT_EQ(types.removeDuplicates(), 0);
  EXPECT_EQ(app::fillMetainfo("<provides>\n@MEDIA_TYPES@\n</provides>", {"video/mp4", "image/gif"}),
            "<provides>\n    <mediatype>video/mp4</mediatype>\n    <mediatype>image/gif</mediatype>\n</provides>");
  EXPECT_EQ(app::fillDesktopEntry("A\nMimeType=@MIME_TYPES@\n", {"video/mp4", "image/gif"}),
            "A\nMimeType=video/mp4;image/gif;\n");
}
