// The launcher's startup notification: the message that ends it and the
// time a startup ID carries.
#include <gtest/gtest.h>

#include "platform/shell/StartupNotice.h"

TEST(StartupNotice, RemoveMessageQuotesTheIdAndTheTimeIsReadFromIt) {
  EXPECT_EQ(shell::startupRemoveMessage("app-12_TIME345"), QByteArray("remove: ID=\"app-12_TIME345\"\0", 28));
  EXPECT_EQ(shell::startupRemoveMessage("a \"b\"\\c"), QByteArray("remove: ID=\"a \\\"b\\\"\\\\c\"\0", 24));
  EXPECT_EQ(shell::startupIdTime("app-12_TIME345"), 345u);
  EXPECT_EQ(shell::startupIdTime("app-12"), 0u);
  EXPECT_EQ(shell::startupIdTime("x_TIME12y"), 0u);
}
