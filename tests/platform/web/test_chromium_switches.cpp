// The switches the web engine gives Chromium: its pages stay in the sandbox
// wherever it is on, the engine's own process stays lean, and what the user
// gave already is kept.

#include <gtest/gtest.h>

#include "platform/web/engine/ChromiumSwitches.h"

namespace {

using engine::chromiumSwitches;
using engine::EngineSetup;
using engine::splitSwitches;

// The values of a switch as Chromium sees it after Qt's split.
QByteArrayList valuesOf(const QByteArray& text, const QByteArray& name) {
  QByteArrayList values;
  for (const QByteArray& s : splitSwitches(text))
    if (s == "--" + name || s.startsWith("--" + name + '=')) values.append(s.mid(name.size() + 3));
  return values;
}

TEST(ChromiumSwitches, SplitAsQtSplitsTheVariable) {
  EXPECT_EQ(splitSwitches(R"(  --a "--js-flags=--x --y"  --b=c"d e" "")"),
            (QByteArrayList{"--a", "--js-flags=--x --y", "--b=cd e", ""}));
}

// Whatever the setup, nothing takes the pages out of the sandbox: the
// zygote is the sandbox's only where the sandbox is on, the GPU work stays in
// the browser process when rendering in software, and the engine's own
// process is the lean one.
TEST(ChromiumSwitches, EachSetupKeepsThePagesSandboxedAndLean) {
  for (const bool sandboxed : {true, false})
    for (const bool ownProcess : {true, false})
      for (const bool software : {true, false}) {
        SCOPED_TRACE(testing::Message() << "sandboxed " << sandboxed << ", own process " << ownProcess
                                        << ", software " << software);
        const QByteArray text = chromiumSwitches("", {sandboxed, ownProcess, software});
        EXPECT_TRUE(valuesOf(text, "single-process").isEmpty());
        EXPECT_TRUE(valuesOf(text, "no-sandbox").isEmpty());
        EXPECT_EQ(valuesOf(text, "no-unsandboxed-zygote").size(), sandboxed ? 1 : 0);
        EXPECT_EQ(valuesOf(text, "no-zygote").size(), sandboxed ? 0 : 1);
        EXPECT_EQ(valuesOf(text, "in-process-gpu").size(), software ? 1 : 0);
        EXPECT_EQ(valuesOf(text, "disable-features"),
                  QByteArrayList{ownProcess ? "AudioServiceOutOfProcess,SpareRendererForSitePerProcess"
                                            : "AudioServiceOutOfProcess"});
        EXPECT_EQ(valuesOf(text, "renderer-process-limit"),
                  ownProcess ? QByteArrayList{"1"} : QByteArrayList{});
        EXPECT_EQ(valuesOf(text, "js-flags"),
                  ownProcess ? QByteArrayList{"--wasm-lazy-compilation --no-liftoff"} : QByteArrayList{});
      }
}

// Chromium keeps only the last of a switch given twice: the user's lists
// are merged with ours, and every other switch of theirs is kept in order.
TEST(ChromiumSwitches, GivenListsAreMergedAndOtherSwitchesKept) {
  const QByteArray given =
      R"(--enable-logging --disable-features=Foo,Bar --js-flags="--expose-gc --x" --v=1)";
  const QByteArray text = chromiumSwitches(given, {true, true, false});
  EXPECT_EQ(valuesOf(text, "disable-features"),
            QByteArrayList{"Foo,Bar,AudioServiceOutOfProcess,SpareRendererForSitePerProcess"});
  EXPECT_EQ(valuesOf(text, "js-flags"),
            QByteArrayList{"--expose-gc --x --wasm-lazy-compilation --no-liftoff"});
  const QByteArrayList all = splitSwitches(text);
  ASSERT_GE(all.size(), 2);
  EXPECT_EQ(all[0], "--enable-logging");
  EXPECT_EQ(all[1], "--v=1");
}

// A sandbox the user switched off needs no zygote.
TEST(ChromiumSwitches, SandboxSwitchedOffByTheUserStartsNoZygote) {
  const QByteArray text = chromiumSwitches("--no-sandbox", {true, true, false});
  EXPECT_EQ(valuesOf(text, "no-zygote").size(), 1);
  EXPECT_TRUE(valuesOf(text, "no-unsandboxed-zygote").isEmpty());
}

}  // namespace
