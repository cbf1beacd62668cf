// SIGTERM and SIGINT arrive on the event loop, once each; the handlers are
// given back afterwards.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/shell/QuitSignals.h"
#include "support/TestSupport.h"

TEST(QuitSignals, ArriveOnTheEventLoop) {
  for (int number : {SIGTERM, SIGINT}) {
    QList<int> received;
    {
      shell::QuitSignals quit;
      QObject::connect(&quit, &shell::QuitSignals::received, [&](int n) { received << n; });
      ASSERT_EQ(std::raise(number), 0);
      EXPECT_TRUE(received.isEmpty());  // nothing runs inside the signal handler
      ASSERT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }, 5000));
      EXPECT_EQ(received, QList<int>{number});
    }
    // Gone with the object: the handler in place before is back.
    struct sigaction now = {};
    sigaction(number, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}
