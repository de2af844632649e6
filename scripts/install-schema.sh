#!/usr/bin/env bash
# Installs the published JSON Resume schema (the npm package @jsonresume/schema) into a folder
# of the build tree, where the tests look for it; nothing happens when it is there already.
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=${1:-build/npm}
if [ -f "$PREFIX/node_modules/@jsonresume/schema/schema.json" ]; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing; the tests will skip the JSON Resume schema check" >&2
  exit 0
fi
mkdir -p "$PREFIX"
npm install --no-audit --no-fund --prefix "$PREFIX" @jsonresume/schema
