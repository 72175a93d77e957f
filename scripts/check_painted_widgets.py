#!/usr/bin/env python3
"""Fails when a widget class of the program paints itself and the page walk does not know it.

Every class under src/ that overrides paintEvent draws something of its own, which the walk over
the pages (tests/common/paintedmarks.h) measures against what lies under it, or names with the
reason it measures nothing. A new painted widget has to be added there.
Usage: check_painted_widgets.py <source root>
"""
import pathlib
import re
import sys

CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+\w+[^{;]*\{", re.S)


def painted_classes(src):
    found = {}
    for path in sorted(src.rglob("*.h")):
        text = path.read_text(encoding="utf-8", errors="replace")
        classes = [(m.start(), m.group(1)) for m in CLASS.finditer(text)]
        for m in re.finditer(r"void\s+paintEvent\s*\(", text):
            owner = [name for start, name in classes if start < m.start()]
            if owner:
                found[owner[-1]] = f"{path.relative_to(src.parent)}"
    return found


def main(root):
    root = pathlib.Path(root)
    listed = set(re.findall(r'QStringLiteral\("(\w+)"\)',
                            (root / "tests/common/paintedmarks.h").read_text(encoding="utf-8")))
    missing = {c: f for c, f in painted_classes(root / "src").items() if c not in listed}
    for cls, path in sorted(missing.items()):
        print(f"{path}: {cls} paints itself but tests/common/paintedmarks.h does not say how its marks are measured")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
