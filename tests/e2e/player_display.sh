#!/bin/sh
# The media player's tests that need a real X display, run under Xvfb: the
# frames are drawn inside the widget and full screen keeps the native window.
set -u
. "$(dirname "$0")/lib/common.sh"
start_display
TEST_PROGRAM="$(dirname "$ZARVEL_BIN")/../tests/test_platform_media"
[ -x "$TEST_PROGRAM" ] || fail "no test program at $TEST_PROGRAM"
"$TEST_PROGRAM" --gtest_filter='MediaPlayerTest.OnARealDisplay*:MediaPlayerScreen.*:PlayerTracks.OnARealDisplay*' >"$WORK/out.log" 2>&1
rc=$?
grep -E '^\[ +(OK|FAILED|SKIPPED|PASSED) +\]' "$WORK/out.log"
[ $rc -eq 0 ] || fail "the player's display tests failed"
grep -q '^\[  SKIPPED \]' "$WORK/out.log" && fail "a display test was skipped under Xvfb"
echo ok
