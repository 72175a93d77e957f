#!/usr/bin/env python3
"""Refuses a window activation that no user's action asked for.

Activating a window takes the keyboard from wherever the user types: a toast that activated its
page's window handed the keys to the main window the open dialog blocks. Each place in src/ that
activates a window (activateWindow, requestActivate, setWindowState with Qt::WindowActive) is
listed below with the action it answers; a new one is refused until it is listed with its reason.

Usage: check_activation.py <src folder> [--self-test]
"""
import pathlib
import re
import sys

import plantcheck

CALL = re.compile(r"\b(activateWindow|requestActivate)\s*\(|Qt::WindowActive\b")

# file (under src/) -> the lines allowed there, each for the user's action it answers.
ALLOWED = {
    # The main window at start, and a second launch of the program bringing it (and the dialog
    # open over it) to the front: the user started the program.
    "appshell/dappllication.cpp": {
        "m_mainWidget->activateWindow();",
        "m_frontWindow->activateWindow();",
        "Qt::WindowActive);",
        "modal->activateWindow();",
    },
    # The tray icon clicked.
    "mainwindow/dmainwidget.cpp": {"activateWindow();"},
    # A dialog closed by the user gives the focus back to the dialog below it.
    "mainwindow/dialogoverlay.cpp": {"dialog->activateWindow();", "below->activateWindow();"},
    # Menus and pop-ups opened by a click, and the name editor taking back what its menu took.
    "macro/dmacrolistitem.cpp": {"operateMenu->activateWindow();"},
    "device/profilerow.cpp": {"m_menuPopup->activateWindow();", "m_window->window()->activateWindow();"},
    "keyassign/dkeycapturepage.cpp": {"m_popup->activateWindow();"},
    # The stroke dialog the user opened takes the keys from the dialog it blocks.
    "advancedkeys/dstrokeconfigview.cpp": {"activateWindow();"},
    # A bubble the user opened gives back the activation it took.
    "widgets/arrowwidget.cpp": {"target->activateWindow();"},
}


def refusals(root: pathlib.Path, allowed=None):
    allowed = ALLOWED if allowed is None else allowed
    found = []
    for path in sorted(list(root.rglob("*.cpp")) + list(root.rglob("*.h"))):
        rel = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            code = line.split("//", 1)[0].strip()
            if CALL.search(code) and code not in allowed.get(rel, set()):
                found.append(f"{rel}:{number}: {code}: a window activated without the user's action "
                             "takes the keyboard from where the user types; list it here with its reason")
    return found


def self_test() -> bool:
    plants = {
        "widgets/planted_toast.cpp": "void T::startShow()\n{\n    show();\n    activateWindow();\n}\n",
        "device/planted_handle.cpp": "void f(QWindow *w) { w->requestActivate(); }\n",
        "mainwindow/dmainwidget.cpp": "void f(QWidget *w) { w->setWindowState(Qt::WindowActive); }\n",
    }
    kept = {"widgets/planted_comment.cpp": "// no activateWindow() here: a toast never takes the keys\n"}
    return plantcheck.plants_judged_right(refusals, plants, kept)


if __name__ == "__main__":
    sys.exit(plantcheck.run(refusals, self_test))
