#!/usr/bin/env bash
# Runs every built fuzz target: first over its kept regression inputs, then fuzzing from its corpus.
#   tests/fuzz/run.sh <build-dir> short        ~10 s per target (part of ./test.sh)
#   tests/fuzz/run.sh <build-dir> long [secs]  a longer campaign, default 1800 s per target
# A crash or sanitizer report fails the run; the input that caused it is kept under regressions/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"; mode="${2:-short}"
case "$mode" in
  short) secs=10 ;;
  long) secs="${3:-1800}" ;;
  *) echo "usage: $0 <build-dir> short|long [secs]" >&2; exit 2 ;;
esac
status=0
for exe in "$build"/tests/fuzz/*_fuzz; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe" _fuzz)"
  corpus="$here/corpus/$name"
  regress="$here/regressions/$name"
  work="$here/work/$name"
  mkdir -p "$work" "$regress"
  if ls "$regress"/* >/dev/null 2>&1; then
    "$exe" "$regress"/* >/dev/null 2>&1 || { echo "fuzz: $name fails on a kept regression input"; status=1; continue; }
  fi
  seeds=()
  [ -d "$corpus" ] && seeds+=("$corpus")
  log="$work/log.txt"
  if "$exe" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$regress/" "$work" "${seeds[@]}" >"$log" 2>&1; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz: $name ok, $runs executions in ${secs}s"
  else
    echo "fuzz: $name FAILED; input kept in $regress"; tail -40 "$log"; status=1
  fi
done
exit $status
