# Sourced by run.sh and test.sh: installs the Debian packages the build needs, only when missing.
QDM_PACKAGES="cmake make g++ ninja-build pkg-config qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-liberation fonts-dejavu-core clang libclang-rt-14-dev
  qt6-translations-l10n xvfb openbox xdotool wmctrl x11-utils"

qdm_missing_packages() {
  local missing=""
  for p in $QDM_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  echo "$missing"
}

qdm_setup() {
  local missing
  missing="$(qdm_missing_packages)"
  if [ -n "$missing" ]; then
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
  fi
}

qdm_jobs() { nproc 2>/dev/null || echo 4; }
