#!/usr/bin/env python3
"""Refuses Qt's locks in our code: QMutex, QRecursiveMutex, QMutexLocker, QReadWriteLock,
QReadLocker, QWriteLocker, QSemaphore, QSemaphoreReleaser, QWaitCondition.

Qt 5 locks and waits through atomics and futex calls compiled into Qt Core, which is not built with
ThreadSanitizer: TSan does not see such a lock order what one thread wrote before another reads
it, and reports the guarded data (or a block Qt allocated for it) as a race, or, where Qt's own
frames hide the accesses, misses a real one. std::mutex, std::condition_variable and
std::atomic go through calls TSan sees. The one file allowed is the ThreadSanitizer build's own
hook into Qt's queue of posted events, which takes the mutex Qt guards that queue with.

Thread pools are refused in our code too (QThreadPool, QtConcurrent, ownthread::run): the
ThreadSanitizer build leaves Qt's pool threads out of its view (tests/sanitizers/tsanqt.cpp), so a
task of ours on one would go unchecked. Ours run on threads of their own (ownthread::start, async).
The pool helper itself and the crash test's child, which crashes on a pool thread, are allowed.

Usage: check_qt_locks.py <source root> [--self-test]
"""
import pathlib
import re
import sys

import plantcheck

FOLDERS = ("src", "tests", "bench", "fuzz")
ALLOWED = {"tests/sanitizers/tsanqt.cpp"}
POOL_ALLOWED = {"src/platform/ownthread.h", "src/platform/ownthread.cpp", "tests/appshell/crashchild.cpp",
                "tests/sanitizers/tsanqt.cpp"}
POOL = re.compile(r"\b(QThreadPool|QtConcurrent)\b|\bownthread::run\s*\(")
LOCK = re.compile(
    r"\b(QMutex|QRecursiveMutex|QBasicMutex|QMutexLocker|QReadWriteLock|QReadLocker|QWriteLocker|"
    r"QSemaphore|QSemaphoreReleaser|QWaitCondition)\b"
)


def code_of(line: str) -> str:
    """The line without a // comment and without string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def refusals(root: pathlib.Path):
    found = []
    for folder in FOLDERS:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(list(base.rglob("*.cpp")) + list(base.rglob("*.h"))):
            rel = path.relative_to(root).as_posix()
            text = path.read_text(encoding="utf-8", errors="replace")
            in_block = False
            for number, line in enumerate(text.splitlines(), 1):
                if in_block:
                    if "*/" not in line:
                        continue
                    line = line.split("*/", 1)[1]
                    in_block = False
                if "/*" in line and "*/" not in line.split("/*", 1)[1]:
                    line, in_block = line.split("/*", 1)[0], True
                code = code_of(line)
                match = LOCK.search(code)
                if match and rel not in ALLOWED:
                    found.append(f"{rel}:{number}: {match.group(1)}: ThreadSanitizer cannot see Qt's "
                                 "locks; use std::mutex, std::condition_variable or std::atomic")
                pool = POOL.search(code)
                if pool and rel not in POOL_ALLOWED:
                    found.append(f"{rel}:{number}: {pool.group(0)}: a task on a thread pool goes "
                                 "unchecked by ThreadSanitizer; run it on a thread of its own")
    return found


def self_test(root: pathlib.Path) -> bool:
    plants = {
        "src/planted_mutex.cpp": "QMutex m;\nvoid f()\n{\n    QMutexLocker lock(&m);\n}\n",
        "tests/planted_include.h": "#pragma once\n#include <QWaitCondition>\n",
        "src/planted_semaphore.cpp": "void f(QSemaphore &s) { s.acquire(); }\n",
        "bench/planted_rw.cpp": "QReadWriteLock lock;\n",
        "src/planted_pool.cpp": "void f() { QThreadPool::globalInstance()->start([] {}); }\n",
        "src/planted_concurrent.cpp": "auto r = QtConcurrent::run([] { return 1; });\n",
        "tests/planted_ownpool.cpp": "void f(QThreadPool &p) { ownthread::run(p, [] {}); }\n",
    }
    kept = {
        "src/planted_comment.cpp": "// Not a QMutex: TSan sees a std::mutex.\nint x;\n",
        "src/planted_text.cpp": 'const char *t = "QMutex";\n',
    }
    return plantcheck.plants_judged_right(refusals, plants, kept)


if __name__ == "__main__":
    sys.exit(plantcheck.run(refusals, lambda: self_test(pathlib.Path(sys.argv[1]))))
