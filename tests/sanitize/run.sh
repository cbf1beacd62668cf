#!/bin/sh
# Runs the unit tests, the hostile corpus among them, in a build made with
# AddressSanitizer and UndefinedBehaviorSanitizer (make sanitize), then the
# program itself through a session of its own (program.sh). Every process
# writes its reports to one folder, the metafile converter included; the run
# fails when any test fails or any report was written. The other
# whole-program tests and the fuzzers' brief runs are left to `make test`
# (the fuzzers are sanitized builds of their own).
# Usage: tests/sanitize/run.sh <sanitizer-build-dir> [jobs]
set -eu
build=$(cd "$1" && pwd)
jobs=${2:-2}
here=$(cd "$(dirname "$0")" && pwd)
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
status=0
(cd "$build" && ctest -j "$jobs" --output-on-failure -E '^e2e_|_fuzz_brief$') || status=1
sh "$here/program.sh" "$build/zarvel/zarvel" "$reports" || status=1
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitizer reports:"
  for f in "$reports"/*; do echo "== $f"; cat "$f"; done
  status=1
else
  echo "no sanitizer reports"
fi
exit $status
