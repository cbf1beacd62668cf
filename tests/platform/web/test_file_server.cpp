// The loopback server under connections that are not the engine's: floods
// of unfinished request heads, strangers' hosts, too many at once for one
// origin, and a process out of descriptors. Pages must still be served.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <vector>

#include "platform/web/FileServer.h"
#include "support/TestSupport.h"

namespace {

using web::FileServer;

int connectTo(quint16 port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, O_NONBLOCK);
  return fd;
}

void send(int fd, const QByteArray& bytes) { ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size()); }

// Reads until the server closes the connection (pumping the server's
// events meanwhile); false if it is still open after ms.
bool readToClose(int fd, QByteArray* got, int ms) {
  return testsupport::waitUntil(
      [&] {
        char buf[4096];
        for (;;) {
          const ssize_t n = ::read(fd, buf, sizeof buf);
          if (n > 0) {
            got->append(buf, n);
            continue;
          }
          return n == 0 || (n < 0 && errno == ECONNRESET);
        }
      },
      ms);
}

class FileServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.setLimits({16, 4, 600});
    origin = server.openOrigin(web::LocalAccess(), QStringLiteral("the page"));
    host = origin.authority().toLatin1();
  }
  void TearDown() override {
    for (int fd : fds) ::close(fd);
    server.closeOrigin(origin);
    testsupport::waitUntil([this] { return server.connectionCount() == 0; }, 2000);
    server.setLimits({});
  }
  int open() {
    const int fd = connectTo(server.port());
    if (fd >= 0) fds.push_back(fd);
    return fd;
  }
  QByteArray get(const QByteArray& h) {
    const int fd = open();
    send(fd, "GET / HTTP/1.1\r\nHost: " + h + "\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    readToClose(fd, &reply, 3000);
    return reply;
  }

  FileServer& server = FileServer::instance();
  QUrl origin;
  QByteArray host;
  std::vector<int> fds;
};

// Hundreds of heads that never end hold no more than the limit, the engine's
// request is still answered in the middle of them, and each goes after the
// time a head has to arrive.
TEST_F(FileServerTest, FloodOfUnfinishedHeadsIsBoundedAndTimedOut) {
  for (int i = 0; i < 300; ++i) {
    const int fd = open();
    ASSERT_GE(fd, 0);
    send(fd, "GET / HTTP/1.1\r\n");
    if (i % 50 == 0) testsupport::pump(1);
  }
  testsupport::pump(50);
  EXPECT_LE(server.connectionCount(), 16);
  EXPECT_TRUE(get(host).endsWith("\r\n\r\nthe page"));
  // A valid origin's head that stops short is dropped in time too.
  const int slow = open();
  send(slow, "GET / HTTP/1.1\r\nHost: " + host + "\r\nAccept:");
  QByteArray none;
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(readToClose(slow, &none, 3000));
  EXPECT_GE(t.elapsed(), 400);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(testsupport::waitUntil([this] { return server.connectionCount() == 0; }, 2000));
}

// A connection that does not name an open origin first is closed as soon as
// it has said so, long before a head's time is up.
TEST_F(FileServerTest, StrangersAreDroppedAfterTheirFirstHeader) {
  server.setLimits({16, 4, 10000});
  const QByteArray cases[] = {
      "GET / HTTP/1.1\r\nHost: 0123456789abcdef0123456789abcdef.localhost:1\r\n",
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n",
      "GET / HTTP/1.1\r\nUser-Agent: x\r\nHost: " + host + "\r\n",
      "GET / HTTP/1.1\r\nHostile: " + host + "\r\n",
  };
  for (const QByteArray& head : cases) {
    const int fd = open();
    send(fd, head);
    QByteArray reply;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(readToClose(fd, &reply, 3000)) << head.constData();
    EXPECT_LT(t.elapsed(), 2000) << head.constData();
    EXPECT_TRUE(reply.isEmpty()) << head.constData();
  }
}

// One origin holds a few connections at once; one more is turned away, and
// the others still get their answers.
TEST_F(FileServerTest, OneOriginHoldsAFewConnections) {
  server.setLimits({16, 4, 5000});
  std::vector<int> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(open());
    send(held.back(), "GET / HTTP/1.1\r\nHost: " + host + "\r\n");
  }
  testsupport::pump(100);
  const int extra = open();
  send(extra, "GET / HTTP/1.1\r\nHost: " + host + "\r\n");
  QByteArray refused;
  EXPECT_TRUE(readToClose(extra, &refused, 2000));
  EXPECT_TRUE(refused.startsWith("HTTP/1.1 503")) << refused.constData();
  for (int fd : held) {
    send(fd, "\r\n");
    QByteArray reply;
    EXPECT_TRUE(readToClose(fd, &reply, 2000));
    EXPECT_TRUE(reply.endsWith("the page"));
  }
}

// Out of descriptors, the server still takes connections off its queue (and
// closes them), and once descriptors are free again it serves pages.
TEST_F(FileServerTest, OutOfDescriptorsConnectionsAreStillTakenAndDropped) {
  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // Every descriptor below a low limit taken, as a flood would take them.
  struct rlimit low = saved;
  low.rlim_cur = 256;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> filler;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
  // Connections made by another process, which has descriptors to spare.
  const quint16 port = server.port();
  const pid_t child = ::fork();
  if (child == 0) {
    ::setrlimit(RLIMIT_NOFILE, &saved);
    int closed = 0;
    for (int i = 0; i < 20; ++i) {
      const int fd = connectTo(port);
      char c;
      for (int w = 0; w < 300; ++w, ::usleep(10000)) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n == 0 || (n < 0 && errno != EAGAIN)) {
          ++closed;
          break;
        }
      }
    }
    const char n = char(closed);
    ::write(pipeEnds[1], &n, 1);
    ::_exit(0);
  }
  ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  char closed = -1;
  testsupport::waitUntil([&] { return ::read(pipeEnds[0], &closed, 1) == 1; }, 15000);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  ::waitpid(child, nullptr, 0);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  for (int fd : filler) ::close(fd);
  EXPECT_EQ(closed, 20);
  EXPECT_TRUE(get(host).endsWith("the page"));
}

}  // namespace
