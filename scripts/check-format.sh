#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' sources < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
clang-format --dry-run --Werror "${sources[@]}"
echo "formatting: ${#sources[@]} files as .clang-format says"
