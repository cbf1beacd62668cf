// The texts that bring Ruffle into the web engine.

#include <gtest/gtest.h>

#include "platform/web/RufflePage.h"
#include "platform/web/WebBrowser.h"

namespace {

// Without an argument the address stays null, which is the setup for a movie on disk; the web
// tests pass the movie's address. The expected texts below spell this folder out, so change both
// together.
web::RuffleSetup setup(const QString& webAddress = QString()) {
  web::RuffleSetup s;
  s.folder = "/opt/zarvel/ruffle/";
  s.webAddress = webAddress;
  return s;
}

TEST(FlashLocalPath, PathsAndFileUrlsAreLocalOtherSchemesAreNot) {
  struct Case {
    const char* movie;
    // Empty when the movie is not local, as for the http case.
    const char* path;
  } cases[] = {
      {"/home/u/Games/Space Race.swf", "/home/u/Games/Space Race.swf"},
      {"file:///home/u/J%C3%BCrgen/a.swf", "/home/u/Jürgen/a.swf"},
      {"http://games.example/a.swf?x=1", ""},
      {"C:/Games/a.swf", "C:/Games/a.swf"},  // a drive, not a scheme
  };
  for (const auto& c : cases) EXPECT_EQ(web::flashLocalPath(c.movie), QString::fromUtf8(c.path)) << c.movie;
  // A bare # would start the fragment and cut the path short, so it becomes %23; ü becomes its two
  // UTF-8 bytes, %C3%BC, while the slashes stay.
  EXPECT_EQ(web::originPath("/home/u/it's #1 ü.swf"), "/home/u/it%27s%20%231%20%C3%BC.swf");
  // A plain path is what the browser navigates to as a file URL.
  EXPECT_EQ(web::navigationUrl("/base/temp.html"), "file:///base/temp.html");
  EXPECT_EQ(web::navigationUrl("http://x.example/a b"), "http://x.example/a%20b");
}

TEST(RufflePage, CarriesTheOptionsAndTheMovieAsAPathOfThePagesOrigin) {
  web::RuffleSettings s;
  s.menu = false;
  const QString page = web::rufflePlayerPage(setup(), "/g/a b.swf", s);
  // These are plain substring matches, so spacing, quotes and letter case in the generated page
  // count.
  for (const char* part :
       {"publicPath: \"/opt/zarvel/ruffle/\"", "autoplay: \"on\"", "unmuteOverlay: \"hidden\"",
        "splashScreen: false", "<script src=\"/opt/zarvel/ruffle/ruffle.js\"></script>",
        "\"url\":\"/g/a%20b.swf\"", "\"scale\":\"showall\"", "\"contextMenu\":\"off\"",
        "\"backgroundColor\":\"#000000\"", "background: #000000"})
    EXPECT_TRUE(page.contains(part)) << part;
  // A local movie is already a path of the page's origin, so no address has to be rewritten.
  EXPECT_FALSE(page.contains("urlRewriteRules"));
}

TEST(RufflePage, AWebMovieIsAskedForByItsAddressAndFetchedFromTheOrigin) {
  const QString page =
      web::rufflePlayerPage(setup("http://x.example/m.swf"), "http://x.example/m.swf", web::RuffleSettings());
  EXPECT_TRUE(page.contains("\"url\":\"http://x.example/m.swf\""));
  // The rule turns the movie's address into "/?web", resolved against the page's own location.
  EXPECT_TRUE(page.contains("urlRewriteRules: [[new RegExp(\"^\" + new URL(\"http://x.example/m.swf\").href"));
  EXPECT_TRUE(page.contains("new URL(\"/?web\", location.href).href]]"));
}

TEST(RufflePage, AMovieAddressCannotEndTheScript) {
  // An HTML parser ends a script at the first closing tag, even inside a JavaScript string, so an
  // unescaped address would raise the count above three.
  const QString address = "http://x.example/</script><b>.swf";
  const QString page = web::rufflePlayerPage(setup(address), address, web::RuffleSettings());
  EXPECT_EQ(page.count("</script>"), 3);  // the config, the loader and the player's own
}

TEST(RuffleInjection, LoadsRuffleOnlyIntoPagesWithFlashObjects) {
  const QString script = web::ruffleInjectionScript(setup());
  EXPECT_TRUE(script.contains("document.querySelector(\"object, embed\")"));
  EXPECT_TRUE(script.contains("s.src = \"/opt/zarvel/ruffle/ruffle.js\""));
  // The configuration must appear verbatim, so equal setups have to yield identical text.
  EXPECT_TRUE(script.contains(web::ruffleConfigScript(setup())));
}

}  // namespace
