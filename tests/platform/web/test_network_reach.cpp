// Where the program's pages may send requests: a local page or movie
// reaches its own loopback origin only, a movie from a web address that
// address's origin as well, and web pages are not held.

#include <gtest/gtest.h>

#include "platform/web/engine/NetworkReach.h"

namespace {

TEST(NetworkReach, LocalPagesReachTheirOwnOriginOnly) {
  const QString local = QStringLiteral("http://aa11.localhost:4000/");
  const QString web = QStringLiteral("http://bb22.localhost:4000/");
  const QHash<QString, QStringList> reach{
      {engine::originKey(QUrl(web)), {engine::originKey(QUrl(QStringLiteral("http://example.org/movie.swf")))}}};
  struct Case {
    QString from, to;
    bool allowed;
  } cases[] = {
      {local, QStringLiteral("http://aa11.localhost:4000/home/u/secret.txt"), true},
      {local, QStringLiteral("HTTP://AA11.localhost:4000/x"), true},
      {local, QStringLiteral("data:text/plain,x"), true},
      {local, QStringLiteral("blob:http://aa11.localhost:4000/0f1e"), true},
      {local, QStringLiteral("http://127.0.0.1:8000/?d=secret"), false},
      {local, QStringLiteral("http://aa11.localhost:4001/"), false},
      {local, QStringLiteral("http://bb22.localhost:4000/"), false},   // another page's origin
      {local, QStringLiteral("https://aa11.localhost:4000/"), false},
      {local, QStringLiteral("ws://127.0.0.1:8000/"), false},
      {local, QStringLiteral("http://example.org/movie.swf"), false},  // named for another page
      {web, QStringLiteral("http://example.org/data.txt"), true},
      {web, QStringLiteral("http://example.org:80/data.txt"), true},
      {web, QStringLiteral("https://example.org/data.txt"), false},
      {web, QStringLiteral("http://elsewhere.org/?d=x"), false},
      {QStringLiteral("https://example.org/page.html"), QStringLiteral("http://elsewhere.org/"), true},
      {QString(), QStringLiteral("http://elsewhere.org/"), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::requestAllowed(reach, QUrl(c.from), QUrl(c.to)), c.allowed) << qPrintable(c.from + " -> " + c.to);
}

}  // namespace
