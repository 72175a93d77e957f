#!/usr/bin/env python3
"""Refuses a test wait that gives up before a loaded machine has done what must happen.

QTest's waits (qWaitFor, qWaitForWindowExposed, qWaitForWindowActive, qWaitForWindowShown), the
QTRY_ macros and QSignalSpy::wait() give up after Qt's own 5 s when no time is given: a window
shown or a signal sent within that on a quiet machine can take longer on 2 cores shared with the
sanitizers' builds, and the test then fails on time alone. Each such call names its time. A wait
for what must happen (any call whose name holds "wait", QTest's, a process's or a test's own
helper, with its result asserted true) waits testenv::kMustHappenMs, or a literal no shorter;
waits that prove something does not happen, or that retry in a loop, choose their own.

Usage: check_test_waits.py <tests folder> [--self-test]
"""
import pathlib
import re
import sys

import plantcheck

MUST_HAPPEN_MS = 30000
WAITS = re.compile(r"\b(qWaitForWindowExposed|qWaitForWindowActive|qWaitForWindowShown|qWaitFor)\s*\(")
ANY_WAIT = re.compile(r"(?:\b|\.|->)(\w*[wW]ait\w*)\s*\(")
TRY = re.compile(r"\bQTRY_[A-Z_]+\s*\(")
SPY_NAME = re.compile(r"\bQSignalSpy\s+(\w+)\s*[({]")
ASSERTED = re.compile(r"(ASSERT_TRUE|EXPECT_TRUE)\s*\(\s*(QTest\s*::\s*|\w+\s*)?$")
LITERAL = re.compile(r"^[0-9']+$")


def blank_comments_and_strings(text: str) -> str:
    """The text with comments and string or character literals blanked, offsets kept."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i)
            j = n if j < 0 else j + 2
            out[i:j] = [c if c == "\n" else " " for c in text[i:j]]
            i = j
        elif text[i] in "\"'" and not (text[i] == "'" and i > 0 and text[i - 1].isdigit()):
            quote, j = text[i], i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out[i + 1:j] = " " * (j - i - 1)
            i = j + 1
        else:
            i += 1
    return "".join(out)


def arguments(text: str, start: int) -> list:
    """The top-level arguments of the call whose opening parenthesis ends just before start."""
    depth, args, begin, i = 1, [], start, start
    while i < len(text) and depth:
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 1:
            args.append(text[begin:i].strip())
            begin = i + 1
        i += 1
    args.append(text[begin:i - 1].strip())
    return [a for a in args if a]


def refusals(root: pathlib.Path):
    found = []
    for path in sorted(list(root.rglob("*.cpp")) + list(root.rglob("*.h"))):
        rel = path.relative_to(root).as_posix()
        text = blank_comments_and_strings(path.read_text(encoding="utf-8", errors="replace"))

        def where(offset):
            return f"{rel}:{text.count(chr(10), 0, offset) + 1}"

        for match in WAITS.finditer(text):
            args = arguments(text, match.end())
            name = match.group(1)
            if len(args) < 2:
                found.append(f"{where(match.start())}: {name} without a time waits Qt's 5 s: "
                             "give it testenv::kMustHappenMs")
        for match in ANY_WAIT.finditer(text):
            args = arguments(text, match.end())
            time = args[-1] if args else ""
            # A literal under 100 is a count (a number of signals, of links), not a time.
            if LITERAL.match(time) and 100 <= int(time.replace("'", "")) < MUST_HAPPEN_MS \
                    and ASSERTED.search(text[:match.start()]):
                found.append(f"{where(match.start())}: {match.group(1)} for what must happen waits {time} ms: "
                             "give it testenv::kMustHappenMs")
        for match in TRY.finditer(text):
            if "WITH_TIMEOUT" not in match.group(0):
                found.append(f"{where(match.start())}: {match.group(0).rstrip('( ')} waits Qt's 5 s: "
                             "use QTest::qWaitFor with testenv::kMustHappenMs")
        for spy in set(SPY_NAME.findall(text)):
            for match in re.finditer(r"\b" + re.escape(spy) + r"\s*\.\s*wait\s*\(\s*\)", text):
                found.append(f"{where(match.start())}: {spy}.wait() waits Qt's 5 s: "
                             "give it testenv::kMustHappenMs")
    return found


def self_test() -> bool:
    plants = {
        "exposed": "void f(QWidget &w)\n{\n    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));\n}\n",
        "active": "void f(QWidget *w)\n{\n    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << \"x, y\";\n}\n",
        "condition": "void f(QWidget *w)\n{\n    ASSERT_TRUE(QTest::qWaitFor([&] {\n"
                     "        return g(w, 1);\n    }));\n}\n",
        "short": "void f(QWidget *w)\n{\n    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isVisible(); }, 5000));\n}\n",
        "helper": "void f(QSignalSpy &s)\n{\n    ASSERT_TRUE(waitFor(s, 1, 2000));\n}\n",
        "spy_short": "void f(QSignalSpy &s)\n{\n    ASSERT_TRUE(s.wait(1000) || s.size() == 1);\n}\n",
        "spy": "void f(QObject *o)\n{\n    QSignalSpy done(o, SIGNAL(destroyed()));\n    done.wait();\n}\n",
        "try": "void f(int *n)\n{\n    QTRY_COMPARE(*n, 1);\n}\n",
    }
    allowed = {
        "named": "void f(QWidget &w)\n{\n    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testenv::kMustHappenMs));\n}\n",
        "absent": "void f(QWidget *w)\n{\n    EXPECT_FALSE(QTest::qWaitFor([&] { return w->isVisible(); }, 500));\n}\n",
        "comment": "// QTest::qWaitForWindowExposed(&w) would wait 5 s\nvoid f() {}\n",
    }
    return plantcheck.plants_judged_right(
        refusals, {f"planted_{name}.cpp": body for name, body in plants.items()},
        {f"kept_{name}.cpp": body for name, body in allowed.items()})


if __name__ == "__main__":
    sys.exit(plantcheck.run(refusals, self_test))
