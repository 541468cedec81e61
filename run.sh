#!/usr/bin/env bash
# Builds the program (installing what it needs) and starts it with the given project files.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
qdm_setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target qdm -j "$(qdm_jobs)"
exec ./build/app/qdm "$@"
