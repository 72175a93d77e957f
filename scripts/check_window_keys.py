#!/usr/bin/env python3
"""Refuses a test that sends QTest's keys or mouse clicks straight to a QWindow.

QTest handles the queued deletions after every event it sends to a window, so a press that answers
a dialog which deletes itself (Return, Esc, a click on its button) destroys the dialog's window
before QTest sends the release to it: the release reaches freed memory inside Qt, which no
sanitizer sees there, and the heap is corrupt for whatever the test does next. Tests type into a
window through testui::keyClickWindow and testui::typeIntoWindow (tests/common/userkeys.h), which
send the release only to a window that is still there.

A call is refused when its first argument is a window: a name the same file declares as a
QWindow pointer (or QPointer<QWindow>), or an expression ending in windowHandle(),
focusWindow() or focusWindow().

Usage: check_window_keys.py <tests folder> [--self-test]
"""
import pathlib
import re
import shutil
import sys
import tempfile

HELPER = "common/userkeys.h"
CALL = re.compile(
    r"QTest::(key(?:Click|Clicks|Press|Release|Event|Sequence)|mouse(?:Click|DClick|Press|Release|Move))"
    r"\s*\(\s*([^,()]+(?:\(\))?)\s*,"
)
WINDOW_NAME = re.compile(r"(?:QWindow\s*\*\s*(?:const\s+)?|QPointer<\s*QWindow\s*>\s*)(\w+)")
WINDOW_EXPR = re.compile(r"(windowHandle|focusWindow)\(\)$")


def refusals(root: pathlib.Path):
    found = []
    for path in sorted(list(root.rglob("*.cpp")) + list(root.rglob("*.h"))):
        rel = path.relative_to(root).as_posix()
        if rel == HELPER:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        windows = set(WINDOW_NAME.findall(text))
        for number, line in enumerate(text.splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            for match in CALL.finditer(line):
                target = match.group(2).strip()
                if target in windows or WINDOW_EXPR.search(target):
                    found.append(f"{rel}:{number}: QTest::{match.group(1)} sent to the window {target}: "
                                 "use testui::keyClickWindow / typeIntoWindow (userkeys.h)")
    return found


def self_test(root: pathlib.Path) -> bool:
    plants = {
        "named": "void f(QDialog *d)\n{\n    QWindow *w = d->windowHandle();\n"
                 "    QTest::keyClick(w, Qt::Key_Return);\n}\n",
        "handle": "void f(QDialog *d)\n{\n    QTest::keyClick(d->windowHandle(), Qt::Key_Escape);\n}\n",
        "focus": "void f()\n{\n    QTest::mouseClick(QGuiApplication::focusWindow(), Qt::LeftButton);\n}\n",
    }
    ok = True
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / "tests"
        shutil.copytree(root, copy, ignore=shutil.ignore_patterns("*.png", "*.bin", "data"))
        for name, body in plants.items():
            plant = copy / f"planted_{name}.cpp"
            plant.write_text(body, encoding="utf-8")
            if not any(r.startswith(plant.name) for r in refusals(copy)):
                print(f"self-test: the planted call ({name}) was not refused")
                ok = False
            plant.unlink()
    return ok


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    found = refusals(root)
    for line in found:
        print("refused:", line)
    ok = not found
    if "--self-test" in sys.argv[2:]:
        ok = self_test(root) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
