#!/bin/sh
# The suite's brief run of the MIDI fuzzer: 15 s from the seeds, in a corpus
# and an artifact folder of its own; fails on the first finding.
# Usage: brief.sh <fuzzer> <seed-folder> <dictionary> <work-folder>
set -u
fuzzer=$1 seeds=$2 dict=$3 work=$4
rm -rf "$work"
mkdir -p "$work/corpus"
"$fuzzer" -max_total_time=15 -timeout=10 -max_len=4096 -rss_limit_mb=2048 -dict="$dict" -artifact_prefix="$work/" \
  "$work/corpus" "$seeds" >"$work/fuzz.log" 2>&1
status=$?
grep -E '^#[0-9]+[[:space:]]+DONE' "$work/fuzz.log" | tail -n 1
[ $status -eq 0 ] || tail -n 40 "$work/fuzz.log"
exit $status
