// SIGTERM and SIGINT arrive on the event loop, once each; the handlers are
// given back afterwards.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// A program whose event loop is held never hears of the signal, and is
// ended a while later all the same; one that closes in time is not.
TEST(QuitSignals, HeldEventLoopIsEndedAfterTheGrace) {
  for (const bool held : {true, false}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      {
        shell::QuitSignals quit(nullptr, 300);
        std::raise(SIGTERM);
        if (held) ::sleep(20);  // no event loop runs
      }
      ::usleep(600 * 1000);  // closed in time: the watch is gone with the object
      ::_exit(0);
    }
    int status = 0;
    for (int i = 0; i < 500 && ::waitpid(child, &status, WNOHANG) == 0; ++i) ::usleep(10 * 1000);
    if (::waitpid(child, &status, WNOHANG) == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      FAIL() << "the child was not ended";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), held ? 128 + SIGTERM : 0);
  }
}
