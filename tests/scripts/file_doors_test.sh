#!/usr/bin/env bash
# The one-door check refuses a new place that reads a file of the user's folders past the reader:
# run on a copy of the tree as it is (which must pass) and with a picture decoded straight from a
# path in a page, which must be refused naming the place. Usage: file_doors_test.sh <python> <tree>
set -uo pipefail
python=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree"
cp -r "$src/src" "$src/scripts" "$work/tree/"
if ! "$python" "$work/tree/scripts/check_file_doors.py" "$work/tree" >"$work/log" 2>&1; then
  echo "FAILED: the unchanged tree does not pass:"
  cat "$work/log"
  exit 1
fi
echo "ok: the unchanged tree passes"

page="$work/tree/src/lighting/dlightsconfigpage.cpp"
printf '\nQImage plantedPicture(const QString &path)\n{\n    return QImage(path);\n}\n' >>"$page"
if "$python" "$work/tree/scripts/check_file_doors.py" "$work/tree" >"$work/log" 2>&1; then
  echo "FAILED: a QImage(path) planted in a page passed"
  exit 1
fi
if ! grep -q "src/lighting/dlightsconfigpage.cpp:[0-9]*: QImage/QPixmap/QIcon from a path outside the reader" "$work/log"; then
  echo "FAILED: the refusal does not name the place:"
  cat "$work/log"
  exit 1
fi
echo "ok: the planted QImage(path) is refused:"
cat "$work/log"
