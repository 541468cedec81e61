#!/usr/bin/env bash
# Measures the start-up time of a built program: from starting the process to the main window
# being shown (the program reports that moment when QDM_REPORT_SHOWN is set, then ends).
#   tools/startup_time.sh [program, default build/app/qdm] [runs, default 10]
# Without a display it runs under Xvfb when available, else on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/app/qdm}"
runs="${2:-10}"
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }

measure() {
  local times=() start out shown
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$(QDM_REPORT_SHOWN=1 "$program" 2>/dev/null)
    shown=${out##*shown }
    times+=($(( (shown - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v runs="$runs" '
    { t[NR] = $1 }
    END { printf "start-up to main window shown, %d runs: min %d ms, median %d ms, max %d ms\n",
                 runs, t[1], t[int((NR + 1) / 2)], t[NR] }'
}

if [ -n "${DISPLAY:-}" ] || [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  measure
elif command -v xvfb-run >/dev/null; then
  # Under Xvfb DISPLAY is set, so the script measures there.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$PWD/tools/startup_time.sh" "$(realpath "$program")" "$runs"
else
  QT_QPA_PLATFORM=offscreen measure
fi
