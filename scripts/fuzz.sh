#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for a bounded time on the seed corpus; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${2:-60}
shopt -s nullglob
for fuzzer in "$build_dir"/tests/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  work=$(mktemp -d)
  # New inputs go to the scratch folder; the committed seeds stay as they are.
  # The fuzzer's progress lines go to a log; on a finding its tail and the input are shown.
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" "$work" tests/fuzz/corpus >"$work/fuzz.log" 2>&1; then
    tail -n 60 "$work/fuzz.log"
    echo "$name: finding kept in $work"
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$work/fuzz.log" || true
  echo "$name: no findings in ${seconds}s"
  rm -rf "$work"
done
