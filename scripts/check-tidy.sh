#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the program's own sources in a configured build
# folder's compile database, in parallel; any finding fails. Tests, benchmarks and the files the
# build generates (moc, resources) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
[ -f "$BUILD/compile_commands.json" ] || { echo "no $BUILD/compile_commands.json: configure first"; exit 1; }
ROOT=$(pwd)
run-clang-tidy -quiet -p "$BUILD" -j "$JOBS" \
  "^$ROOT/((document|sections|shell|preview|export|platform|dialogs|cli)/.*|main)\.cpp\$"
