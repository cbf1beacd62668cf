// The FLV window: the page it writes, the way from its page to the video
// the server sends the movie, and its own navigations only.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QWindow>
#include <cctype>

#include "app/MainUnit.h"
#include "platform/shell/FileNames.h"
#include "platform/web/FileServer.h"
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

// The flv variable as the movie gets it: the browser turns the attribute's
// character references back, then Ruffle reads FlashVars as a form does
// (URLSearchParams: "+" a space, each escape one byte, the bytes as UTF-8, a
// "%" without two hex digits after it left as it is).
QString flvVariable(const QString& page) {
  static const QRegularExpression param("<param name='FlashVars' value='([^']*)' />");
  QString value = param.match(page).captured(1);
  for (const auto& [ref, c] :
       {std::pair{"&#39;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    value.replace(QString::fromLatin1(ref), QString::fromLatin1(c));
  for (const QString& pair : value.split('&')) {
    if (!pair.startsWith("flv=")) continue;
    const QByteArray form = pair.mid(4).toUtf8().replace('+', ' ');
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    QByteArray bytes;
    for (qsizetype i = 0; i < form.size(); ++i) {
      if (form[i] == '%' && i + 2 < form.size() && hex(form[i + 1]) && hex(form[i + 2])) {
        bytes += char(form.mid(i + 1, 2).toInt(nullptr, 16));
        i += 2;
      } else {
        bytes += form[i];
      }
    }
    return QString::fromUtf8(bytes);
  }
  return QString();
}

// One GET to the program's file server; the status line and the body.
QPair<QByteArray, QByteArray> serverGet(const QUrl& origin, const QByteArray& target) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, origin.port());
  QByteArray reply;
  QEventLoop loop;
  QObject::connect(&socket, &QTcpSocket::connected, [&] {
    socket.write("GET " + target + " HTTP/1.1\r\nHost: " + origin.authority().toLatin1() + "\r\n\r\n");
  });
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  const int end = reply.indexOf("\r\n\r\n");
  return {reply.left(reply.indexOf("\r\n")), end < 0 ? QByteArray() : reply.mid(end + 4)};
}

// Every name a file can have, in its file name and in its folder's: the
// page the window writes, the flv variable the movie gets from it, the
// request the movie makes with it, and what the server answers.
TEST_F(FlvWindowTest, EveryFileNameReachesTheMovieAndTheServerAsItIs) {
  ASSERT_TRUE(writeFile(baseFile("FLVPlayer.swf"), "FWS"));
  start();
  MessageCatcher boxes;
  const QByteArray names[] = {
      "100%.flv",
      "50% off.flv",
      "#1 hit.flv",
      "what?.flv",
      "a&b=c;d.flv",
      "it's \"x\" <y>.flv",
      "back\\slash.flv",
      "1+1.flv",
      "%41%2F%25 as typed.flv",
      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xac.flv",  // UTF-8, one letter outside the BMP
      "\xff\xfe latin1 \xe9t\xe9.flv",                  // bytes that are not UTF-8
      "A&B + 50% dir/clip.flv",
      "x#?y;z=1/\xe9 \xff.flv",
  };
  // The movie hands its flv to the browser, which must find nothing in it to
  // read otherwise: only unreserved characters, "/" and escapes.
  static const QRegularExpression plain("^(/([A-Za-z0-9._~-]|%[0-9A-F]{2})*)+$");
  const QByteArray root = QFile::encodeName(media());
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray bytes = root + "/" + name;
    if (name.contains('/')) ASSERT_EQ(::mkdir(bytes.left(bytes.lastIndexOf('/')).constData(), 0700), 0);
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, name.constData(), name.size()), name.size());
    ::close(fd);

    MainForm->CurrentMediaPath = shell::decodeName(bytes);
    FLVForm->show();
    const QString flv = flvVariable(page());
    FLVForm->close();
    EXPECT_TRUE(plain.match(flv).hasMatch()) << flv.toStdString();

    const viewers::FlvPageSources sources =
        viewers::flvPageSources(MainForm->programFile("FLVPlayer.swf"), MainForm->CurrentMediaPath);
    web::FileServer& server = web::FileServer::instance();
    const QUrl origin = server.openOrigin(sources.access, QString());
    EXPECT_EQ(serverGet(origin, flv.toLatin1()), qMakePair(QByteArray("HTTP/1.1 200 OK"), name));
    server.closeOrigin(origin);
  }
  EXPECT_TRUE(boxes.texts.isEmpty());
}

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

// The player's full-screen button: the window fills the screen and comes
// back to its place and fixed size; closing it in full screen leaves full
// screen, and a page that asks once the window is hidden shows nothing.
TEST_F(FlvWindowTest, FullScreenAndBackToItsPlaceAndSize) {
  ASSERT_TRUE(writeFile(baseFile("FLVPlayer.swf"), "FWS"));
  start();
  MainForm->CurrentMediaPath = media() + "/clip.flv";
  FLVForm->show();
  const QRect place = FLVForm->geometry();
  FLVForm->FLVBrowserFullScreen(true);
  EXPECT_TRUE(FLVForm->isFullScreen());
  EXPECT_EQ(FLVForm->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  FLVForm->FLVBrowserFullScreen(false);
  EXPECT_FALSE(FLVForm->isFullScreen());
  EXPECT_EQ(FLVForm->geometry(), place);
  EXPECT_EQ(FLVForm->maximumSize(), QSize(660, 540));

  FLVForm->FLVBrowserFullScreen(true);
  FLVForm->close();
  EXPECT_FALSE(FLVForm->isVisible());
  EXPECT_FALSE(FLVForm->isFullScreen());
  FLVForm->FLVBrowserFullScreen(true);
  EXPECT_FALSE(FLVForm->isVisible());
  FLVForm->show();
  EXPECT_FALSE(FLVForm->isFullScreen());
  EXPECT_EQ(FLVForm->size(), QSize(660, 540));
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
