// The Games tab: the page loads on every visit, its links never navigate
// once it has loaded, and a hovered ".swf" link opens the game screen.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTimer>

#include "app/MainUnit.h"
#include "platform/web/ShockwaveFlash.h"
#include "platform/web/WebBrowser.h"
#include "support/ProgramFixture.h"
#include "viewers/FlashPages.h"
#include "viewers/GamesTab.h"
#include "viewers/ShockScreen.h"

using namespace testsupport;

namespace {

TEST(GameMoviePath, SwfLinksBecomeLocalPathsDecodedOnce) {
  struct Case {
    const char* status;
    const char* path;
  } cases[] = {
      {"file:///opt/Zarvel/Games/Space%20Race.swf", "/opt/Zarvel/Games/Space Race.swf"},
      {"file:///opt/Games/Tom%27s.swf", "/opt/Games/Tom's.swf"},
      {"file:///opt/J%C3%BCrgen/Games/M%C3%BCnze.swf", "/opt/Jürgen/Games/Münze.swf"},
      {"file:///opt/Games/100%2520.swf", "/opt/Games/100%20.swf"},  // decoded once only
      {"file:///opt/Games/a.swf?level=2", "/opt/Games/a.swf?level=2"},
      {"http://games.example/a.swf", "http://games.example/a.swf"},
      {"file:///opt/Games/A.SWF", ""},
      {"file:///opt/Games/readme.html", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(viewers::gameMoviePath(c.status), QString::fromUtf8(c.path)) << c.status;
}

class GamesTabTest : public ProgramFixture {
 protected:
  void showGames() { MainForm->PageControl1->setCurrentWidget(MainForm->GamesTab); }
  void showScreen() { MainForm->PageControl1->setCurrentWidget(MainForm->ScreenTab); }
  QString pageUrl() { return QUrl::fromLocalFile(baseFile("Games/Games.html")).toString(); }
  // Hovers over a link and clicks it, as the page would; returns whether the
  // browser was let go there. The game screen, if opened, is closed again
  // through its Close bar once it has shown.
  bool clickLink(const QString& link) {
    emit MainForm->GameBrowser->OnStatusTextChange(link);
    QTimer::singleShot(0, ShockScreenForm, [this] {
      if (ShockScreenForm->isVisible()) {
        shown.append(MainForm->FlashMoviePath);
        flash = ShockScreenForm->ShockwaveFlash1;
        ASSERT_TRUE(flash);
        EXPECT_EQ(flash->Movie, MainForm->FlashMoviePath);
        EXPECT_TRUE(flash->Playing);
        EXPECT_FALSE(flash->Menu);
        EXPECT_EQ(flash->Scale, "ShowAll");
        ShockScreenForm->CloseScreenClick();
      }
    });
    bool cancel = false;
    emit MainForm->GameBrowser->OnBeforeNavigate2(link, cancel);
    pump(20);
    return !cancel;
  }
  QStringList shown;
  QPointer<web::TShockwaveFlash> flash;
};

TEST_F(GamesTabTest, WithoutThePageTheTabSaysSoAndLoadsNothing) {
  start();
  MessageCatcher boxes;
  showGames();
  EXPECT_EQ(boxes.texts, QStringList({"Unable to Find Games Page"}));
  EXPECT_TRUE(MainForm->GameBrowser->LocationURL().isEmpty());
  EXPECT_FALSE(MainForm->GamesNavigation);
}

TEST_F(GamesTabTest, EveryVisitLoadsThePageAndOnlyThenAreLinksInert) {
  ASSERT_TRUE(writeFile(baseFile("Games/Games.html"), "<html></html>"));
  start();
  MessageCatcher boxes;
  EXPECT_FALSE(MainForm->GameBrowser->hasEngine());  // no engine before the first page
  showGames();
  EXPECT_EQ(MainForm->GameBrowser->LocationURL(), pageUrl());
  EXPECT_TRUE(MainForm->GamesNavigation);
  EXPECT_FALSE(clickLink("file:///elsewhere/page.html"));
  showScreen();
  EXPECT_FALSE(MainForm->GamesNavigation);
  // While the flag is down (the page loading again) navigations go through.
  EXPECT_TRUE(clickLink("file:///elsewhere/page.html"));
  showGames();
  EXPECT_TRUE(MainForm->GamesNavigation);
  EXPECT_TRUE(boxes.texts.isEmpty());
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(GamesTabTest, ASwfLinkOpensAFreshGameScreenAndAMissingOneSaysSo) {
  ASSERT_TRUE(writeFile(baseFile("Games/Games.html"), "<html></html>"));
  ASSERT_TRUE(writeFile(baseFile("Games/Space Race.swf"), "FWS"));
  start();
  MessageCatcher boxes;
  showGames();
  const QString link = QUrl::fromLocalFile(baseFile("Games/Space Race.swf")).toString(QUrl::FullyEncoded);
  EXPECT_FALSE(clickLink(link));
  EXPECT_EQ(shown, QStringList({baseFile("Games/Space Race.swf")}));
  EXPECT_TRUE(flash.isNull());  // freed by the Close bar
  EXPECT_FALSE(ShockScreenForm->isVisible());
  EXPECT_FALSE(clickLink(link));
  EXPECT_EQ(shown.size(), 2);
  EXPECT_TRUE(boxes.texts.isEmpty());

  EXPECT_FALSE(clickLink(QUrl::fromLocalFile(baseFile("Games/Gone.swf")).toString()));
  EXPECT_FALSE(clickLink("http://games.example/Online.swf"));
  EXPECT_EQ(boxes.texts, QStringList(2, "Game is Not Available, Try Reinstalling Zarvel"));
  // Off a link the path empties, so a click elsewhere opens nothing.
  EXPECT_FALSE(clickLink(""));
  EXPECT_TRUE(MainForm->FlashMoviePath.isEmpty());
  EXPECT_EQ(shown.size(), 2);
  EXPECT_EQ(boxes.texts.size(), 2);
}

TEST_F(GamesTabTest, ASwfFileFromTheFileListPlaysInTheGameScreen) {
  ASSERT_TRUE(writeFile(media() + "/Pong.swf", "FWS"));
  start();
  MessageCatcher boxes;
  MainForm->CurrentMediaPath = media() + "/Pong.swf";
  QTimer::singleShot(0, ShockScreenForm, [this] {
    shown.append(ShockScreenForm->ShockwaveFlash1 ? ShockScreenForm->ShockwaveFlash1->Movie : "no control");
    ShockScreenForm->CloseScreenClick();
  });
  MainForm->PlayFile();
  EXPECT_EQ(shown, QStringList({media() + "/Pong.swf"}));
  EXPECT_FALSE(ShockScreenForm->isVisible());
}

}  // namespace
