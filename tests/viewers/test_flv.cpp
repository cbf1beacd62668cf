// The FLV window: the page it writes, and its own navigations only.

#include <gtest/gtest.h>

#include <QWindow>

#include "app/MainUnit.h"
#include "platform/web/WebBrowser.h"
#include "support/ProgramFixture.h"
#include "viewers/FLVUnit.h"
#include "viewers/FlashPages.h"

using namespace testsupport;

namespace {

TEST(FlvPage, ElevenLinesWithTheValuesEscapedInsideTheirAttributes) {
  const QStringList page = viewers::flvPlayerPage("/z/it's/FLVPlayer.swf", "/m/Tom & Jerry's <1>\"+50%.flv");
  ASSERT_EQ(page.size(), 11);
  EXPECT_EQ(page[0], "<HTML>");
  EXPECT_EQ(page[4],
            "<object type='application/x-shockwave-flash' data='/z/it&#39;s/FLVPlayer.swf' width='640' "
            "height='480'>");
  EXPECT_EQ(page[5], "<param name='movie' value='/z/it&#39;s/FLVPlayer.swf' />");
  // The media is percent-encoded, so "&", "+" and "%" reach the player as themselves.
  EXPECT_EQ(
      page[7],
      "<param name='FlashVars' value='flv=/m/Tom%20%26%20Jerry%27s%20%3C1%3E%22%2B50%25.flv&amp;autoplay=1&amp;"
      "margin=0&amp;bgcolor1=ffffff&amp;bgcolor2=ffffff&amp;showplayer=always&amp;showloading=never&amp;"
      "showfullscreen=1&amp;showtime=1' /> ");
  EXPECT_EQ(page[10], "</BODY></HTML>");
  EXPECT_EQ(viewers::flvBlankPage(), QStringList({"<HTML>", "</HTML>"}));
}

class FlvWindowTest : public ProgramFixture {
 protected:
  QString page() { return QString::fromUtf8(readFile(baseFile("temp.html"))); }
};

TEST_F(FlvWindowTest, ShowingWritesAndLoadsThePlayerPageAndClosingTheBlankOne) {
  ASSERT_TRUE(writeFile(baseFile("FLVPlayer.swf"), "FWS"));
  start();
  MessageCatcher boxes;
  MainForm->CurrentMediaPath = media() + "/clip.flv";
  FLVForm->show();
  EXPECT_EQ(FLVForm->size(), QSize(660, 540));
  const QString text = page();
  EXPECT_TRUE(text.startsWith("<HTML>\r\n<BODY BGCOLOR='#000000'"));
  EXPECT_TRUE(text.endsWith("</TD></TR></TABLE>\r\n</BODY></HTML>\r\n"));
  EXPECT_TRUE(text.contains("data='" + MainForm->programFile("FLVPlayer.swf") + "'"));
  EXPECT_TRUE(text.contains("value='flv=" + viewers::flashVarsValue(media() + "/clip.flv") + "&amp;autoplay=1"));
  EXPECT_EQ(FLVForm->FLVBrowser->LocationURL(), QUrl::fromLocalFile(baseFile("temp.html")).toString());
  // Once the page is there, whatever it or the player asks to open is refused.
  bool cancel = false;
  FLVForm->FLVBrowserBeforeNavigate2("http://elsewhere.example/", cancel);
  EXPECT_TRUE(cancel);
  FLVForm->close();
  EXPECT_EQ(page(), "<HTML>\r\n</HTML>\r\n");
  EXPECT_TRUE(boxes.texts.isEmpty());
}

// The engine's process draws the page in a window embedded in the browser's
// native window: closing must leave that window in place, hidden, or the
// next page (the blank one, or the next file's) lands in a window that is
// gone and the window shows white. The first showing after the missing
// player's message is the same case.
TEST_F(FlvWindowTest, ClosingHidesTheWindowKeepingItsNativeWindowsForTheNextFile) {
  start();
  MessageCatcher boxes;
  MainForm->CurrentMediaPath = media() + "/first.flv";
  FLVForm->ShowModal();  // no player yet: the message, then the window closes
  ASSERT_EQ(boxes.texts.size(), 1);
  ASSERT_TRUE(writeFile(baseFile("FLVPlayer.swf"), "FWS"));
  for (const char* name : {"/first.flv", "/second.flv", "/third.flv"}) {
    SCOPED_TRACE(name);
    MainForm->CurrentMediaPath = media() + name;
    FLVForm->show();
    const WId browser = FLVForm->FLVBrowser->winId();
    FLVForm->close();
    EXPECT_FALSE(FLVForm->isVisible());
    ASSERT_NE(FLVForm->windowHandle(), nullptr);
    EXPECT_NE(FLVForm->windowHandle()->handle(), nullptr) << "the closed window gave up its native window";
    FLVForm->show();
    EXPECT_EQ(FLVForm->FLVBrowser->winId(), browser);
    EXPECT_TRUE(page().contains(viewers::flashVarsValue(media() + name)));
    FLVForm->close();
  }
  EXPECT_EQ(page(), "<HTML>\r\n</HTML>\r\n");
  EXPECT_EQ(boxes.texts.size(), 1);
}

TEST_F(FlvWindowTest, WithoutThePlayerItSaysSoAndClosesWritingTheBlankPage) {
  start();
  MessageCatcher boxes;
  MainForm->CurrentMediaPath = media() + "/clip.flv";
  FLVForm->ShowModal();  // returns once the window has closed itself
  EXPECT_FALSE(FLVForm->isVisible());
  EXPECT_EQ(boxes.texts,
            QStringList({"Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem.."}));
  EXPECT_EQ(page(), "<HTML>\r\n</HTML>\r\n");
}

}  // namespace
