#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks) and starts it with the given project files.
# Everything the build says goes to standard error, so that standard output carries only what the
# program prints (`./run.sh --make-access-line` gives just the settings line).
set -euo pipefail
cd "$(dirname "$0")"
exec 3>&1 1>&2
. tools/setup.sh
qdm_setup "$QDM_PROGRAM_PACKAGES"
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQDM_BUILD_TESTS=OFF \
  -DQDM_BUILD_BENCHMARKS=OFF -DQDM_BUILD_FUZZERS=OFF >/dev/null
cmake --build build-run --target qdm -j "$(qdm_jobs)"
exec ./build-run/app/qdm "$@" 1>&3 3>&-
