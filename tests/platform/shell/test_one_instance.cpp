// One running player: a later start hands its request to the first, and a
// socket left behind by an ended player does not stop the next one.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/shell/OneInstance.h"
#include "support/TestSupport.h"

namespace {

class OneInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    old_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", old_); }
  QTemporaryDir runtime_;
  QByteArray old_;
};

TEST_F(OneInstanceTest, ALaterStartHandsItsRequestOver) {
  shell::OneInstance first("player");
  QList<QStringList> received;
  QObject::connect(&first, &shell::OneInstance::requested, [&](const QStringList& r) { received << r; });
  ASSERT_TRUE(first.claimOrForward({"open", "/m/first.mp4"}));
  EXPECT_EQ(first.socketPath(), runtime_.path() + "/player.socket");

  // Fields may hold any character but NUL, a new line included.
  const QStringList requests[] = {{"open", "/m/line\nbreak é.mp4"}, {"raise"}};
  for (const QStringList& r : requests) {
    shell::OneInstance later("player");
    EXPECT_FALSE(later.claimOrForward(r));
  }
  ASSERT_TRUE(testsupport::waitUntil([&] { return received.size() == 2; }, 5000));
  EXPECT_EQ(received.at(0), requests[0]);
  EXPECT_EQ(received.at(1), requests[1]);
}

TEST_F(OneInstanceTest, ASocketLeftBehindIsReplaced) {
  // A socket file nobody listens on, as a player that crashed leaves it.
  const QByteArray path = QFile::encodeName(runtime_.path() + "/player.socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));

  shell::OneInstance next("player");
  EXPECT_TRUE(next.claimOrForward({"raise"}));
  shell::OneInstance later("player");
  EXPECT_FALSE(later.claimOrForward({"raise"}));
}

}  // namespace
