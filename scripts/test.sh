#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs the whole test suite headless:
# a normal build, a Release build (GCC at -O3 warns differently) and its Debian package, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== formatting"
bash scripts/check-format.sh

echo "== the JSON Resume schema the tests check exports against"
bash scripts/install-schema.sh build/npm

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_WERROR=ON
cmake --build build -j "$JOBS"
(cd build && ctest --output-on-failure -j "$JOBS")

echo "== the README's command blocks, as written"
bash scripts/check-readme.sh build

echo "== clang-tidy over the program's sources (.clang-tidy; no finding may be left)"
bash scripts/check-tidy.sh build "$JOBS"

echo "== Release build and test (with Debian's hardening flags, as its package is built)"
# Given on the command line, so that they hold also for a build folder configured before; CMake
# reads no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLO_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-release -j "$JOBS"
(cd build-release && ctest --output-on-failure -j "$JOBS")

echo "== Debian package of the Release build"
bash scripts/check-package.sh build-release

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLO_SANITIZE=ON -DQUILLO_WERROR=ON
cmake --build build-asan -j "$JOBS"
(cd build-asan && ctest --output-on-failure -j "$JOBS")

echo "== fuzz the project file loader"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_FUZZ=ON -DQUILLO_WERROR=ON
cmake --build build-fuzz -j "$JOBS"
bash scripts/fuzz.sh build-fuzz 60
