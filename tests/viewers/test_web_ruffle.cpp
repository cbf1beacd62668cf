// The texts that bring Ruffle into the web engine.

#include <gtest/gtest.h>

#include "platform/web/RufflePage.h"
#include "platform/web/WebBrowser.h"

namespace {

const QUrl kFolder = QUrl::fromLocalFile("/opt/zarvel/ruffle/");

TEST(FlashMovieUrl, AddressesKeepTheirSchemeAndPathsBecomeFileUrls) {
  struct Case {
    const char* movie;
    const char* url;
  } cases[] = {
      {"/home/u/Games/Space Race.swf", "file:///home/u/Games/Space%20Race.swf"},
      {"http://games.example/a.swf?x=1", "http://games.example/a.swf?x=1"},
      {"file:///home/u/a.swf", "file:///home/u/a.swf"},
      {"/home/u/it's #1.swf", "file:///home/u/it's%20%231.swf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(web::flashMovieUrl(c.movie).toString(QUrl::FullyEncoded), c.url) << c.movie;
  // A plain path is what the browser navigates to as a file URL too.
  EXPECT_EQ(web::navigationUrl("/base/temp.html"), "file:///base/temp.html");
}

TEST(RufflePage, CarriesTheOptionsAndTheMovie) {
  web::RuffleSettings s;
  s.menu = false;
  const QString page = web::rufflePlayerPage(kFolder, QUrl::fromLocalFile("/g/a b.swf"), s);
  for (const char* part :
       {"publicPath: \"file:///opt/zarvel/ruffle/\"", "autoplay: \"on\"", "unmuteOverlay: \"hidden\"",
        "splashScreen: false", "<script src=\"file:///opt/zarvel/ruffle/ruffle.js\"></script>",
        "\"url\":\"file:///g/a%20b.swf\"", "\"scale\":\"showall\"", "\"contextMenu\":\"off\"",
        "\"backgroundColor\":\"#000000\"", "background: #000000"})
    EXPECT_TRUE(page.contains(part)) << part;
}

TEST(RufflePage, AMovieAddressCannotEndTheScript) {
  const QString page =
      web::rufflePlayerPage(kFolder, QUrl("http://x.example/</script><b>.swf"), web::RuffleSettings());
  EXPECT_EQ(page.count("</script>"), 3);  // the config, the loader and the player's own
}

TEST(RuffleInjection, LoadsRuffleOnlyIntoPagesWithFlashObjects) {
  const QString script = web::ruffleInjectionScript(kFolder);
  EXPECT_TRUE(script.contains("document.querySelector(\"object, embed\")"));
  EXPECT_TRUE(script.contains("s.src = \"file:///opt/zarvel/ruffle/ruffle.js\""));
  EXPECT_TRUE(script.contains(web::ruffleConfigScript(kFolder)));
}

}  // namespace
