#!/usr/bin/env bash
# scripts/deps.sh against stand-ins for dpkg-query and apt-get: which package states count as
# installed, and what it says and does while another package run holds the lock.
set -uo pipefail
deps=$(cd "$(dirname "$0")/../../scripts" && pwd)/deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # name, condition result
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

mkdir "$work/bin"
# dpkg-query reports $STATE for every package; apt-get fails with the lock message while
# $work/locks holds a count above 0 (one try less each time), and logs each call.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
printf '%s' "$STATE"
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >>"$work/calls"
n=\$(cat "$work/locks" 2>/dev/null || echo 0)
if [ "\$n" -gt 0 ]; then
  echo \$((n - 1)) >"$work/locks"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
run() { PATH="$work/bin:$PATH" "$deps" >"$work/out" 2>&1; }

for state in installed triggers-pending triggers-awaited; do
  rm -f "$work/calls"
  STATE=$state run
  status=$?
  check "$state counts as installed" $(([ $status -eq 0 ] && [ ! -e "$work/calls" ] && [ ! -s "$work/out" ]) && echo 0 || echo 1)
done

for state in not-installed half-configured unpacked config-files; do
  rm -f "$work/calls"
  STATE=$state run
  check "$state gets installed" $(grep -q ' install ' "$work/calls" 2>/dev/null && echo 0 || echo 1)
done

# The lock is released after three tries: it says whom it waits for, then installs.
rm -f "$work/calls"
echo 3 >"$work/locks"
STATE=not-installed run
status=$?
check "waits for the lock and says so" \
  $( ([ $status -eq 0 ] && grep -q 'waiting for another package run.*held by process 4242' "$work/out" &&
      grep -q ' install ' "$work/calls") && echo 0 || echo 1)

# The lock is never released: a clear failure once the wait is over.
echo 1000 >"$work/locks"
STATE=not-installed TL_APT_LOCK_WAIT=2 run
status=$?
check "gives up with a clear message" \
  $( ([ $status -ne 0 ] && grep -q 'still busy after 2 s.*held by process 4242' "$work/out") && echo 0 || echo 1)

# Each task installs what it needs: running never pulls in the test tools, testing pulls in all.
rm -f "$work/calls" "$work/locks"
STATE=not-installed PATH="$work/bin:$PATH" "$deps" run >"$work/out" 2>&1
check "run installs the build and no test tools" \
  $( (grep -q ' install .*qtbase5-dev' "$work/calls" && ! grep -qE 'libgtest-dev|xvfb|lintian|clang' "$work/calls") && echo 0 || echo 1)
rm -f "$work/calls"
STATE=not-installed PATH="$work/bin:$PATH" "$deps" test >"$work/out" 2>&1
check "test installs the build and the test tools" \
  $( (grep -q ' install .*qtbase5-dev' "$work/calls" && grep -q 'libgtest-dev' "$work/calls" &&
      grep -q 'xvfb' "$work/calls" && grep -q 'dpkg-dev' "$work/calls") && echo 0 || echo 1)
PATH="$work/bin:$PATH" "$deps" everything >"$work/out" 2>&1
check "an unknown task is refused" $( ([ $? -eq 2 ] && grep -q usage "$work/out") && echo 0 || echo 1)

# apt-get's output shows while it runs: the stand-in waits, after its first line, until that line
# has reached the terminal.
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "Setting up first-package"
for _ in \$(seq 300); do [ -e "$work/seen" ] && exit 0; sleep 0.1; done
exit 1
STUB
rm -f "$work/seen"
STATE=not-installed PATH="$work/bin:$PATH" "$deps" >"$work/out" 2>&1 &
deps_pid=$!
for _ in $(seq 300); do grep -q 'Setting up first-package' "$work/out" 2>/dev/null && break; sleep 0.1; done
grep -q 'Setting up first-package' "$work/out" && touch "$work/seen"
wait $deps_pid
check "apt-get's output shows as it comes" $([ $? -eq 0 ] && echo 0 || echo 1)

# Any other failure of apt-get is passed on at once, with its words.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "E: Unable to locate package nothing-like-it" >&2
exit 100
STUB
STATE=not-installed run
status=$?
check "other failures pass through" \
  $( ([ $status -ne 0 ] && grep -q 'Unable to locate package' "$work/out" && ! grep -q waiting "$work/out") && echo 0 || echo 1)

exit $fail
