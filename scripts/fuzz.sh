#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for a bounded time on the seed corpus; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${2:-60}
shopt -s nullglob
for fuzzer in "$build_dir"/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  work=$(mktemp -d)
  # New inputs go to the scratch folder; the committed seeds stay as they are.
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" "$work" tests/fuzz/corpus
  echo "$name: no findings in ${seconds}s"
  rm -rf "$work"
done
