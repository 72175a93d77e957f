#!/usr/bin/env bash
# The layering check refuses a forbidden include, and a thread started in a library whose programs
# ThreadSanitizer does not run: configures a copy of the tree once as it is
# (which must pass) and once with each break put in, which must stop the configuration with the
# rule's text; then, configured as it is, puts each break in after the configuration, where the
# build's own run of the check (the library's <library>_includes target, which its files wait for)
# must refuse it. Usage: layering_test.sh <cmake> <source tree>
set -uo pipefail
cmake=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# The tree without its build folders, tests and tools (the check reads src/ only).
mkdir "$work/tree"
tar -C "$src" --exclude='./build*' --exclude=./.git --exclude=./tests --exclude=./bench --exclude=./fuzz \
    -cf - . | tar -C "$work/tree" -xf -
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
configure() {
  "$cmake" -S "$work/tree" -B "$work/build" "${generator[@]}" -DTL_BUILD_TESTS=OFF -DTL_BUILD_BENCH=OFF \
           -DTL_BUILD_FUZZ=OFF >"$work/log" 2>&1
}

if ! configure; then
  echo "FAILED: the unchanged tree does not configure:"
  cat "$work/log"
  exit 1
fi
echo "ok: the unchanged tree configures"

layering="Layering: includes that the table does not allow"
threads="Threads: threads started in a library ThreadSanitizer does not run"
# name | file | the line put in first | what the refusal must say [| its rule, else the layering one]
cases=(
  "a quoted header of a library off the line|src/devicelink/mainhidinterface.cpp|#include \"simkeyboard.h\"|src/devicelink/mainhidinterface.cpp (tl_devicelink) includes simkeyboard.h of tl_sim"
  "the same header in angle brackets|src/devicelink/mainhidinterface.cpp|#include <simkeyboard.h>|src/devicelink/mainhidinterface.cpp (tl_devicelink) includes simkeyboard.h of tl_sim"
  "a Qt Widgets header by its module in a Core library|src/sdk/store/xmltext.cpp|#include <QtWidgets/QWidget>|src/sdk/store/xmltext.cpp (tl_store) includes <QtWidgets/QWidget> of Qt Widgets; a CORE library may use Qt Core"
  "a bare Qt Widgets class header in a Gui library|src/appcore/themecolors.cpp|#include <QPushButton>|src/appcore/themecolors.cpp (tl_app) includes <QPushButton> of Qt Widgets; a GUI library may use Qt Core, Gui"
  "a header by its folder under a public include folder, in angle brackets|src/devicelink/ddevicekeyboardlink.cpp|#include <sim/simbootloader.h>|src/devicelink/ddevicekeyboardlink.cpp (tl_devicelink) includes simbootloader.h of tl_sim"
  "the same, quoted|src/devicelink/ddevicekeyboardlink.cpp|#include \"sim/simbootloader.h\"|src/devicelink/ddevicekeyboardlink.cpp (tl_devicelink) includes simbootloader.h of tl_sim"
  "a header of a library above, by its folder in angle brackets|src/device/batterystatus.cpp|#include <music/fftanalysis.h>|src/device/batterystatus.cpp (tl_device) includes fftanalysis.h of tl_lightmusic"
  "a header reached through a folder above its own|src/devicelink/mainhidinterface.cpp|#include <../sim/simkeyboard.h>|src/devicelink/mainhidinterface.cpp (tl_devicelink) includes simkeyboard.h of tl_sim"
  "a std::thread in a library off the threaded list|src/device/batterystatus.cpp|static std::thread planted;|src/device/batterystatus.cpp (tl_device) starts a thread: static std::thread planted;|$threads"
  "a thread of the program's own wrapper|src/sdk/store/xmltext.cpp|auto planted = ownthread::start([] {});|src/sdk/store/xmltext.cpp (tl_store) starts a thread: auto planted = ownthread::start([] {});|$threads"
  "a QThread subclass|src/appcore/themecolors.cpp|class Planted : public QThread {};|src/appcore/themecolors.cpp (tl_app) starts a thread: class Planted : public QThread {};|$threads"
)
# Lines that name a thread without starting one, which must pass.
passing=(
  "// A comment may say std::thread."
  "static const unsigned planted = std::thread::hardware_concurrency();"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name file line expected rule <<<"$c"
  rule=${rule:-$layering}
  cp "$work/tree/$file" "$work/saved"
  sed -i "1i $line" "$work/tree/$file"
  if configure; then
    echo "FAILED: $name: the configuration went through"
    fail=1
  elif ! grep -qF "$rule" "$work/log" || ! grep -qF "$expected" "$work/log"; then
    echo "FAILED: $name: the refusal does not say '$expected':"
    cat "$work/log"
    fail=1
  else
    echo "ok: $name"
  fi
  cp "$work/saved" "$work/tree/$file"
done

cp "$work/tree/src/device/batterystatus.cpp" "$work/saved"
for line in "${passing[@]}"; do
  sed -i "1i $line" "$work/tree/src/device/batterystatus.cpp"
done
if ! configure; then
  echo "FAILED: lines that name a thread without starting one were refused:"
  cat "$work/log"
  fail=1
else
  echo "ok: lines that name a thread without starting one pass"
fi
cp "$work/saved" "$work/tree/src/device/batterystatus.cpp"

# Put in after the configuration: the next build refuses it.
if ! configure; then
  echo "FAILED: the unchanged tree no longer configures:"
  cat "$work/log"
  exit 1
fi
# Each library's files wait for its check.
if [ "${#generator[@]}" -gt 0 ]; then
  for lib in tl_store tl_devicelink tl_device; do
    if ! ninja -C "$work/build" -t commands "$lib" 2>/dev/null | grep "layering/$lib.stamp" >/dev/null; then
      echo "FAILED: building $lib does not run its include check"
      fail=1
    fi
  done
fi
for c in "${cases[@]}"; do
  IFS='|' read -r name file line expected rule <<<"$c"
  rule=${rule:-$layering}
  cp "$work/tree/$file" "$work/saved"
  sed -i "1i $line" "$work/tree/$file"
  lib=${expected#*(}
  lib=${lib%%)*}
  if "$cmake" --build "$work/build" --target "${lib}_includes" >"$work/log" 2>&1; then
    echo "FAILED: $name, after the configuration: the build went through"
    fail=1
  elif ! grep -qF "$rule" "$work/log" || ! grep -qF "$expected" "$work/log"; then
    echo "FAILED: $name, after the configuration: the refusal does not say '$expected':"
    cat "$work/log"
    fail=1
  else
    echo "ok: $name, after the configuration: $(grep -F "$expected" "$work/log" | sed "s/^ *//")"
  fi
  cp "$work/saved" "$work/tree/$file"
done
if ! "$cmake" --build "$work/build" --target tl_devicelink_includes >"$work/log" 2>&1; then
  echo "FAILED: the unchanged tree does not pass the build's check:"
  cat "$work/log"
  fail=1
fi
exit $fail
