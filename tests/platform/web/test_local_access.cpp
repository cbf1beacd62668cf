// What pages of the web engine may read: the access rule, and the loopback
// server that applies it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/shell/FileNames.h"
#include "platform/web/LocalAccess.h"
#include "platform/web/FileServer.h"

namespace {

bool write(const QString& path, const QByteArray& data) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

class LocalAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path();
    ASSERT_TRUE(QDir(root).mkpath("games/sub"));
    for (const char* name : {"games/a.swf", "games/data.txt", "games/sub/inner.txt", "outside.txt", "video.flv"})
      ASSERT_TRUE(write(root + "/" + name, "x"));
    ASSERT_TRUE(QFile::link(root + "/outside.txt", root + "/games/link.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/games/fifo.txt").constData(), 0600), 0);
    access.folders << root + "/games";
    access.files << root + "/video.flv";
  }
  QTemporaryDir dir;
  QString root;
  web::LocalAccess access;
};

TEST_F(LocalAccessTest, OnlyRegularFilesDirectlyInTheFoldersAndTheNamedFiles) {
  struct Case {
    const char* path;
    bool allowed;
  } cases[] = {
      {"/games/a.swf", true},
      {"/games//data.txt", true},  // a run of separators names one
      {"/video.flv", true},
      {"/outside.txt", false},
      {"/games/sub/inner.txt", false},  // below the folder
      {"/games/../outside.txt", false},
      {"/games/./a.swf", false},
      {"/games/link.txt", false},  // a link leading out of the folder
      {"/games/fifo.txt", false},
      {"/games", false},
      {"/games/missing.swf", false},
  };
  for (const auto& c : cases) EXPECT_EQ(web::localAccessAllows(access, root + c.path), c.allowed) << c.path;
  EXPECT_FALSE(web::localAccessAllows(access, "games/a.swf"));  // relative
  EXPECT_FALSE(web::localAccessAllows(web::LocalAccess(), root + "/games/a.swf"));
}

// The program's folder as a distribution lays it out: its player movie, its
// games' folder and Ruffle's files are links into shared data. They are read
// where their links lead; nothing else in the folder is, and a page reads
// them only where it may read the folder they are listed in.
TEST_F(LocalAccessTest, TheProgramsOwnFilesAreReadWhereverTheirLinksLead) {
  ASSERT_TRUE(QDir(root).mkpath("share/games") && QDir(root).mkpath("share/js") &&
              QDir(root).mkpath("prog/ruffle"));
  for (const char* name :
       {"share/player.swf", "share/games/Games.html", "share/games/b.swf", "share/js/ruffle.js"})
    ASSERT_TRUE(write(root + "/" + name, "x"));
  const auto link = [&](const char* target, const char* name) {
    ASSERT_TRUE(QFile::link(root + "/" + target, root + "/prog/" + name)) << name;
  };
  link("share/player.swf", "FLVPlayer.swf");
  link("share/games", "Games");
  link("share/js/ruffle.js", "ruffle/ruffle.js");
  link("outside.txt", "Options.ini");  // a link that is not one of the program's files
  const QString prog = root + "/prog";
  const web::ProgramFiles program =
      web::resolveProgramFiles(prog, {"FLVPlayer.swf", "Games", "ruffle", "missing.swf"});
  link("outside.txt", "ruffle/later.js");  // made after the files were resolved

  web::LocalAccess pages;  // what the FLV page and the Games page read
  pages.folders << prog << prog + "/Games/" << prog + "/ruffle";
  const QByteArray share = QFile::encodeName(QFileInfo(root + "/share").canonicalFilePath());
  struct Case {
    const char* path;
    QByteArray opened;
  } cases[] = {
      {"/FLVPlayer.swf", share + "/player.swf"},
      {"//FLVPlayer.swf", share + "/player.swf"},
      {"/Games/Games.html", share + "/games/Games.html"},
      {"/Games/b.swf", share + "/games/b.swf"},
      {"/ruffle/ruffle.js", share + "/js/ruffle.js"},
      {"/Options.ini", ""},
      {"/ruffle/later.js", ""},
      {"/Games/../FLVPlayer.swf", ""},
      {"/missing.swf", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(web::localAccessFile(pages, prog + c.path, program), c.opened) << c.path;
  // Without the table every one of them is a link leading out, refused.
  EXPECT_EQ(web::localAccessFile(pages, prog + "/FLVPlayer.swf"), "");
  // A page that may not read the games' folder does not read it through the table.
  web::LocalAccess flv;
  flv.folders << prog << prog + "/ruffle";
  EXPECT_EQ(web::localAccessFile(flv, prog + "/Games/b.swf", program), "");
  EXPECT_EQ(web::localAccessFile(flv, prog + "/FLVPlayer.swf", program), share + "/player.swf");
}

TEST(LocalOrigin, LocalPathsMapToTheOriginAndBack) {
  const QUrl origin = web::newOrigin(4321);
  EXPECT_TRUE(origin.host().endsWith(".localhost"));
  EXPECT_EQ(origin.host().size(), 32 + 10);
  EXPECT_NE(web::newOrigin(4321).host(), origin.host());
  const QString path = QString::fromUtf8("/home/u/Jürgen/it's #1 100%.swf");
  const QUrl url = web::originFileUrl(origin, path);
  EXPECT_EQ(url.port(), 4321);
  EXPECT_EQ(web::originLocalPath(origin, url), path);
  // A name that is not UTF-8 keeps its bytes both ways; a "%" without two hex
  // digits after it stands for itself, as browsers send it.
  const QString bytes = shell::decodeName("/home/u/\xff\xe9 100%.swf");
  EXPECT_EQ(web::originPath(bytes), "/home/u/%FF%E9%20100%25.swf");
  EXPECT_EQ(web::originLocalPath(origin, web::originFileUrl(origin, bytes)), bytes);
  EXPECT_EQ(web::requestLocalPath("/a/100%.swf%4"), "/a/100%.swf%4");
  EXPECT_EQ(web::requestLocalPath("/a/%zz%2e%2E%41"), "/a/%zz..A");
  EXPECT_EQ(web::originLocalPath(web::newOrigin(4321), url), "");  // another origin's address
  EXPECT_EQ(web::originLocalPath(origin, QUrl("http://elsewhere.example/home/u/a.swf")), "");
  EXPECT_EQ(web::originWebUrl(origin).toString(), origin.toString() + "?web");
  EXPECT_TRUE(web::isWebAddress("HTTPS://x.example/a.swf"));
  for (const char* no : {"file:///x.swf", "ftp://x.example/a.swf", "/x.swf", "http:///x.swf"})
    EXPECT_FALSE(web::isWebAddress(no)) << no;
}

// One raw HTTP request to the server; returns the status line and the body.
QPair<QByteArray, QByteArray> get(quint16 port, const QByteArray& host, const QByteArray& target) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  QByteArray reply;
  QEventLoop loop;
  QObject::connect(&socket, &QTcpSocket::connected, [&] {
    socket.write("GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
  });
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  const int end = reply.indexOf("\r\n\r\n");
  return {reply.left(reply.indexOf("\r\n")), end < 0 ? QByteArray() : reply.mid(end + 4)};
}

TEST_F(LocalAccessTest, TheServerAnswersOnlyItsOriginsAndOnlyWithWhatTheyAllow) {
  ASSERT_TRUE(write(root + "/games/a.swf", "FWS movie"));
  web::FileServer& server = web::FileServer::instance();
  const QUrl origin = server.openOrigin(access, "<p>page</p>");
  const quint16 port = origin.port();
  const QByteArray host = origin.authority().toLatin1();
  const auto path = [&](const char* p) { return QUrl::toPercentEncoding(root + p, "/"); };

  EXPECT_EQ(get(port, host, "/"), qMakePair(QByteArray("HTTP/1.1 200 OK"), QByteArray("<p>page</p>")));
  EXPECT_EQ(get(port, host, path("/games/a.swf")),
            qMakePair(QByteArray("HTTP/1.1 200 OK"), QByteArray("FWS movie")));
  EXPECT_EQ(get(port, host, path("/outside.txt")).first, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(get(port, host, path("/games/") + "%2E%2E/outside.txt").first, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(get(port, host, path("/games/fifo.txt")).first, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(get(port, host, "/?web").first, "HTTP/1.1 404 Not Found");  // no web address given
  // Another token, or none, reaches nothing (the connection is closed
  // unanswered); a closed origin neither.
  const QByteArray other = web::newOrigin(port).authority().toLatin1();
  EXPECT_EQ(get(port, other, path("/games/a.swf")).first, "");
  EXPECT_EQ(get(port, "127.0.0.1:" + QByteArray::number(port), path("/games/a.swf")).first, "");
  server.closeOrigin(origin);
  EXPECT_EQ(get(port, host, path("/games/a.swf")).first, "");
}

}  // namespace
