#!/usr/bin/env bash
# Installs the published JSON Resume schemas the tests check exports against into a folder of
# the build tree: the current one (the npm package @jsonresume/schema) and the 1.0.1 validator's
# (resume-schema@1.0.1, which many tools still use); nothing happens when both are there.
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=${1:-build/npm}
if [ -f "$PREFIX/node_modules/@jsonresume/schema/schema.json" ] &&
  [ -f "$PREFIX/node_modules/resume-schema/schema.json" ]; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing; the tests will skip the JSON Resume schema check" >&2
  exit 0
fi
mkdir -p "$PREFIX"
npm install --no-audit --no-fund --prefix "$PREFIX" @jsonresume/schema resume-schema@1.0.1
