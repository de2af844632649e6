#!/usr/bin/env bash
# Fetches the Typst compiler for Node (@myriaddreamin/typst-ts-node-compiler) into a folder of
# the build tree, for bench_pdf's warm Typst row; nothing happens when it is there. Not needed by
# the tests: without it the benchmark skips that row.
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=${1:-build/npm-typst}
if [ -d "$PREFIX/node_modules/@myriaddreamin/typst-ts-node-compiler" ]; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing; bench_pdf will skip its Typst row" >&2
  exit 0
fi
mkdir -p "$PREFIX"
npm install --no-audit --no-fund --prefix "$PREFIX" @myriaddreamin/typst-ts-node-compiler
