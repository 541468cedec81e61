# Sourced by run.sh and test.sh: the Debian packages the build needs, installed only when missing,
# and the number of build jobs the machine can take.
# qt6-translations-l10n: the toolkit's dialogs in German, French and Italian. fonts-dejavu-extra:
# the condensed cut that stands in for Tahoma; without it the toolkit imitates it, differently
# on widgets and on pictures. libsodium-dev: the access code's password hash.
QDM_PROGRAM_PACKAGES="cmake g++ ninja-build pkg-config qt6-base-dev libjpeg62-turbo-dev libsodium-dev
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n"
# X server, window manager and its remote controls for the window-manager check of the windows;
# poppler-utils reads printed PDFs back in the report tests; python3 runs the catalogue generators,
# whose output a test compares with the committed sources.
QDM_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb openbox xdotool wmctrl x11-utils poppler-utils python3"

# The packages of the given list that are not installed.
qdm_missing_packages() {
  local missing=""
  for p in $1; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  echo "$missing"
}

# Installs what is missing of the list: as root directly, else through sudo when it needs no
# password prompt. A user who cannot install is told what is missing, and the script stops.
qdm_setup() {
  local missing
  missing="$(qdm_missing_packages "$1")"
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      sudo="sudo"
    else
      echo "Missing packages:$missing" >&2
      echo "Install them (for example: sudo apt-get install$missing) and start again." >&2
      exit 1
    fi
  fi
  echo "Installing:$missing"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}

# Build jobs: one per processor, but no more than the available memory holds at about 1.5 GB a
# job (the Qt-heavy files and the sanitizer build need that much), and at least one.
qdm_jobs() {
  local cpus mem_kb by_memory
  cpus="$(nproc 2>/dev/null || echo 4)"
  mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)"
  [ -z "$mem_kb" ] && { echo "$cpus"; return; }
  by_memory=$((mem_kb / 1536000))
  [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$by_memory" -lt "$cpus" ] && cpus="$by_memory"
  echo "$cpus"
}
