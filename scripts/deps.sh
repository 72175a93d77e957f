#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache clang clang-format
  libclang-rt-dev
  qtbase5-dev qtmultimedia5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
  libhidapi-dev libudev-dev zlib1g-dev libcjson-dev libpugixml-dev libfftw3-dev libpulse-dev pulseaudio pulseaudio-utils
  libx11-dev libxtst-dev libxi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool openbox trayer
  fonts-dejavu-core
  fonts-wqy-microhei
  python3
  desktop-file-utils appstream lintian dpkg-dev
)

# A package counts as installed once dpkg has configured it: "triggers-pending" and
# "triggers-awaited" only wait for another package's trigger, which the next dpkg run processes.
installed() {
  case "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) return 0 ;;
  esac
  return 1
}

# Runs apt-get; while another package run holds the lock, says so and tries again every second, and
# gives up with a clear message after TL_APT_LOCK_WAIT seconds (default 900).
apt_get() {
  local wait_s=${TL_APT_LOCK_WAIT:-900} start=$SECONDS last_said=-30 out status holder
  while :; do
    status=0
    out=$(DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=0 "$@" 2>&1) || status=$?
    holder=$(grep -m1 -E 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' <<<"$out" || true)
    if [ "$status" -eq 0 ] || [ -z "$holder" ]; then
      [ -z "$out" ] || printf '%s\n' "$out"
      return "$status"
    fi
    if [ $((SECONDS - start)) -ge "$wait_s" ]; then
      echo "deps.sh: the package manager is still busy after ${wait_s} s (${holder#E: }); let that run finish, then start this again" >&2
      return 1
    fi
    if [ $((SECONDS - last_said)) -ge 30 ]; then
      echo "deps.sh: waiting for another package run to finish (${holder#E: }); giving up after ${wait_s} s" >&2
      last_said=$SECONDS
    fi
    sleep 1
  done
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
