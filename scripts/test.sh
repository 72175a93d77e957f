#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, checks the formatting, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test: offscreen ones directly, those labelled x11
# under a private Xvfb server, those labelled wm under Xvfb with the openbox window manager. Then
# builds the test programs that run threads with ThreadSanitizer and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
"$root/scripts/check-format.sh"

build="${TL_TEST_BUILD_DIR:-$root/build-test}"
jobs="${TL_JOBS:-$(nproc)}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Paths below the checkout are hashed relative to it, so a fresh clone in another folder (CI) finds
# what an earlier build of the same sources left in the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# ccache reads a file's headers from the compiler's own dependency list instead of running the
# preprocessor before each compile: with an empty cache (a new CI machine) that run is pure cost.
export CCACHE_DEPEND="${CCACHE_DEPEND:-true}"

# Ninja starts each file as soon as what it needs is built (Make finishes one target before it
# starts the objects of the next); a build folder keeps the generator it was made with.
generator_for() {
  generator=()
  if [ ! -e "$1/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
}
generator_for "$build"

# Line tables only (-g1): the sanitizers' stack traces keep their files and lines, and the build
# writes and links a fraction of the debug information. The test programs' files are compiled in
# batches (TL_UNITY_TESTS): a full build, not an edit, is what this script does.
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DTL_SANITIZE=ON -DTL_WERROR=$werror \
      -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=ON -DTL_UNITY_TESTS=ON >/dev/null

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# The program alone first, the way scripts/run.sh builds it, and started before anything else is
# built: whatever it loads at run time must come with its own target, not with the tests'.
cmake --build "$build" --target tidelumen -j"$jobs"
"$root/scripts/smoke.sh" "$build/tidelumen"

cmake --build "$build" -j"$jobs"

# ThreadSanitizer excludes AddressSanitizer, so the test programs that start threads of ours are
# built again in a build of their own: every program that links a library starting threads (the
# keyboard links' I/O threads, the simulated keyboards' scheduler, the light engine's ticks, the
# capture's PulseAudio mainloop, the picture cache's decoders, the firmware update worker; see
# TL_THREADED_LIBRARIES in cmake/TidelumenLayering.cmake) or names the platform library (the X11
# input hook's reader, the capture) is labelled tsan, and runs here unless it is labelled
# tsan_pending too (tests/CMakeLists.txt says why each of those is). ctest hands them
# tests/sanitizers/tsan.supp; a race in our code fails the test.
# The ThreadSanitizer build runs beside the ASan build's tests as an idle task (SCHED_IDLE): it
# takes the time the tests leave unused while they wait for windows, timers, simulated keyboards and
# child programs (most of it on a machine of many cores, little on two) and yields the cores to
# them whenever they have work.
tsan_build="${TL_TSAN_BUILD_DIR:-$root/build-tsan}"
generator_for "$tsan_build"
cmake -S "$root" -B "$tsan_build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DTL_TSAN=ON -DTL_WERROR=$werror \
      -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTL_BUILD_TESTS=ON -DTL_UNITY_TESTS=ON >/dev/null
mapfile -t tsan_programs < <(cd "$tsan_build" && ctest -N -L tsan -LE tsan_pending | sed -n 's/^ *Test *#[0-9]*: //p')
tsan_log="$tsan_build/build.log"
# A process group of its own, so that an early end of this script ends the whole build too.
setsid chrt --idle 0 cmake --build "$tsan_build" -j"$jobs" --target "${tsan_programs[@]}" >"$tsan_log" 2>&1 &
tsan_build_pid=$!
trap 'kill -- -"$tsan_build_pid" 2>/dev/null || true' EXIT
wait_for_tsan_build() {
  if ! wait "$tsan_build_pid"; then
    tail -n 200 "$tsan_log"
    echo "The ThreadSanitizer build failed (all of it: $tsan_log)." >&2
    exit 1
  fi
}

# The test programs spend most of their time waiting (for windows, timers, simulated keyboards and
# child programs): twice as many run at once as there are cores, which the tests must bear anyway
# (they pass on a loaded machine).
test_jobs=$((jobs * 2))

# Runs ctest in a build folder (arguments after the folder go to ctest). A failure's reasons (gtest's
# failures, sanitizer reports, ctest's timeout or crash) are gathered for the end of the output:
# a long log that is shown cut (its start and its end) still says what failed and why.
status=0
digest="$build/failures.txt"
rm -f "$digest"
run_ctest() {
  local dir=$1 console
  shift
  console="$dir/ctest-console.txt"
  if ! (cd "$dir" && ctest --output-on-failure "$@" 2>&1 | tee "$console"); then
    status=1
    "$root/scripts/failure_digest.py" "$dir" "$console" >>"$digest" || true
  fi
}
tell_failures() {
  if [ -s "$digest" ]; then
    echo
    echo "==== What failed, and why (all of it above; this list: $digest) ===="
    cat "$digest"
  fi
}

run_ctest "$build" -j"$test_jobs" -LE x11

# Starts private Xvfb servers, $2 of them (and, when $1 is wm, openbox on each), and writes the
# ctest resource file that hands them out, one to each test program (scripts/run-on-display.sh):
# the programs run side by side, each alone on its screen. Sets disp to the first server's name.
start_displays() {
  local ids=() n i
  for n in $(seq 90 250); do
    [ "${#ids[@]}" -lt "$2" ] || break
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    ids+=("$n")
  done
  for n in "${ids[@]}"; do
    for _ in $(seq 50); do xdpyinfo -display ":$n" >/dev/null 2>&1 && break; sleep 0.1; done
    if [ "$1" = wm ]; then
      DISPLAY=":$n" openbox --sm-disable >/dev/null 2>&1 &
      pids+=($!)
    fi
  done
  if [ "$1" = wm ]; then
    # openbox owns the screen's window-manager selection once it is ready.
    for n in "${ids[@]}"; do
      for _ in $(seq 50); do
        DISPLAY=":$n" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.1
      done
    done
  fi
  disp=":${ids[0]}"
  spec="$build/displays-$1.json"
  {
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": ['
    for i in "${!ids[@]}"; do
      [ "$i" -eq 0 ] || printf ', '
      printf '{"id": "%s", "slots": 1}' "${ids[$i]}"
    done
    printf ']}]}\n'
  } >"$spec"
}
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; kill -- -"$tsan_build_pid" 2>/dev/null || true' EXIT

# Tests labelled x11 run on bare Xvfb servers; those also labelled wm need a window manager.
# Usage: run_x11_phase <x11|wm> <build folder> <ctest arguments...>
run_x11_phase() {
  local phase=$1 dir=$2 count
  shift 2
  count=$(cd "$dir" && ctest -N "$@" | sed -n 's/^Total Tests: //p')
  [ "${count:-0}" -gt 0 ] || return 0
  start_displays "$phase" $((count < test_jobs ? count : test_jobs))
  DISPLAY="$disp" QT_QPA_PLATFORM=xcb run_ctest "$dir" -j"$test_jobs" --resource-spec-file "$spec" "$@"
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  pids=()
}
run_x11_phase x11 "$build" -L x11 -LE wm
run_x11_phase wm "$build" -L wm

# The ThreadSanitizer programs' results, after the x11 and wm phases of the ASan build.
wait_for_tsan_build
run_ctest "$tsan_build" -j"$test_jobs" -L tsan -LE 'tsan_pending|x11'
run_x11_phase x11 "$tsan_build" -L tsan -L x11 -LE 'tsan_pending|wm'
run_x11_phase wm "$tsan_build" -L tsan -L wm -LE tsan_pending
tell_failures
exit $status
