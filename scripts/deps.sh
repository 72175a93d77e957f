#!/usr/bin/env bash
# Installs the Debian packages a task needs; only what is missing.
# Usage: scripts/deps.sh [run|package|test]
#   run      building and running the program (the default; scripts/run.sh)
#   package  that, and building the .deb (scripts/package.sh)
#   test     that, and the tests, the sanitizers, the lint and packaging checks (scripts/test.sh)
# Installing needs root: as another user it runs apt-get through sudo. Without sudo rights, have
# an administrator install the list it prints (apt-get install ...).
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtmultimedia5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
  libhidapi-dev libudev-dev zlib1g-dev libcjson-dev libpugixml-dev libfftw3-dev libpulse-dev
  libx11-dev libxtst-dev libxi-dev
  fonts-dejavu-core
  fonts-wqy-microhei
  qttranslations5-l10n
)
package_packages=(dpkg-dev)
test_packages=(
  ccache clang clang-format libclang-rt-dev lld ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt Core's private headers: the ThreadSanitizer build takes Qt's own hand-overs out of TSan's
  # view (tests/sanitizers/tsanqt.cpp).
  qtbase5-private-dev
  xvfb xauth x11-utils xdotool openbox trayer
  # As on a desktop, a session bus can be started for an X display (dbus-x11); the test programs
  # each get a bus of their own (dbus-run-session, from dbus-daemon, which dbus-x11 brings).
  dbus-x11
  pulseaudio pulseaudio-utils
  python3
  # The spelling check of the texts and documents (scripts/check_spelling.py).
  codespell
  desktop-file-utils appstream lintian
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [run|package|test]" >&2
    exit 2
    ;;
esac

# A package counts as installed once dpkg has configured it: "triggers-pending" and
# "triggers-awaited" only wait for another package's trigger, which the next dpkg run processes.
installed() {
  case "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) return 0 ;;
  esac
  return 1
}

lock_re='Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock'
out_file=$(mktemp)
status_file=$(mktemp)
trap 'rm -f "$out_file" "$status_file"' EXIT

# Runs apt-get with its output shown as it comes (a first install takes minutes); while another
# package run holds the lock, says so and tries again every second, and gives up with a clear
# message after TL_APT_LOCK_WAIT seconds (default 900).
apt_get() {
  local wait_s=${TL_APT_LOCK_WAIT:-900} start=$SECONDS last_said=-30 status holder
  while :; do
    {
      status=0
      DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=0 "$@" 2>&1 || status=$?
      echo "$status" >"$status_file"
    } | tee "$out_file" | { grep --line-buffered -v -E "$lock_re" || true; }
    status=$(cat "$status_file")
    holder=$(grep -m1 -E "$lock_re" "$out_file" || true)
    if [ "$status" -eq 0 ] || [ -z "$holder" ]; then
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
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "deps.sh: installing needs root, and sudo is not there; as root run:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
