#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build, and a short fuzzing pass.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
qdm_setup "$QDM_PROGRAM_PACKAGES $QDM_TEST_PACKAGES"
export QT_QPA_PLATFORM=offscreen
jobs="$(qdm_jobs)"

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQDM_BUILD_TESTS=ON -DQDM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQDM_SANITIZE=ON -DQDM_BUILD_TESTS=ON -DQDM_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null && [ -f tests/fuzz/CMakeLists.txt ]; then
  echo "== fuzzing (short)"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQDM_CORE_ONLY=ON \
    -DQDM_BUILD_TESTS=OFF -DQDM_BUILD_BENCHMARKS=OFF -DQDM_BUILD_FUZZERS=ON >/dev/null
  cmake --build build-fuzz -j "$jobs"
  tests/fuzz/run.sh build-fuzz short
fi
echo "== all tests passed"
