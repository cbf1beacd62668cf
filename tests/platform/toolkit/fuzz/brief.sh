#!/bin/sh
# The suite's brief run of the metafile fuzzer: 30 s from the test fixtures,
# in a corpus and an artifact folder of its own. Inputs that hit the
# converter's limits (3 s, 1 GB) are counted, not findings. A crash is a
# finding when it reproduces on its own; one that does not (a job killed from
# outside, on a loaded machine) is reported and left in the folder.
# Usage: brief.sh <fuzzer> <seed-folder> <work-folder>
set -u
fuzzer=$1 seeds=$2 work=$3
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$seeds"/*.wmf "$seeds"/*.emf "$work/corpus/"
export ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=1024
"$fuzzer" -fork=1 -max_total_time=30 -timeout=3 -max_len=8192 -rss_limit_mb=2048 \
  -ignore_timeouts=1 -ignore_ooms=1 -ignore_crashes=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
  >"$work/fuzz.log" 2>&1
grep -E '^#[0-9]+: .*oom/timeout/crash' "$work/fuzz.log" | tail -n 1
status=0
for crash in "$work"/artifacts/crash-*; do
  [ -e "$crash" ] || continue
  if "$fuzzer" -timeout=30 "$crash" >"$crash.log" 2>&1; then
    echo "did not reproduce on its own: $crash"
  else
    echo "FINDING: $crash"
    cat "$crash.log"
    status=1
  fi
done
exit $status
