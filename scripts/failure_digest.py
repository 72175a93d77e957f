#!/usr/bin/env python3
"""Prints, for each test that failed in the last ctest run of a build folder, the lines that say
why: gtest's failures, sanitizer reports, crashes and timeouts, with a little context, and the end
of the program's output.

scripts/test.sh collects this after each phase and prints it at the very end of its output, where
a reader of a long, cut log (a CI page keeps its start and its end) still finds it.

Usage: failure_digest.py <build folder> [ctest's console output]

ctest's log says only "Test Failed."; its console output says how (a timeout, a crash, an exit
status), and is read for that where given.
"""
import pathlib
import re
import sys

WHY = re.compile(
    r"Failure$|\[  FAILED  \]|^Expected|^  Actual|Which is:|Value of:|Expected equality|"
    r"WARNING: ThreadSanitizer|WARNING: AddressSanitizer|ERROR: AddressSanitizer|"
    r"ERROR: LeakSanitizer|SUMMARY: |runtime error:|Sanitizer:|ThreadSanitizer: reported|"
    r"Timeout|Segmentation fault|Aborted|terminate called|QFATAL|FATAL|Assertion .* failed|"
    r"\*\*\*Exception|Child aborted|Exit code"
)
CONTEXT_AFTER = 6
PER_TEST_LINES = 120
TAIL_LINES = 12


def blocks(log: str):
    """Yields (name, output lines, verdict) for each test in a LastTest.log."""
    name, output, in_output = None, [], False
    for line in log.splitlines():
        head = re.match(r"^\d+/\d+ Testing: (\S+)", line)
        if head:
            name, output, in_output = head.group(1), [], False
            continue
        if line == "Output:":
            in_output = True
            continue
        if line == "<end of output>":
            in_output = False
            continue
        if in_output:
            if not line.startswith("-" * 58):
                output.append(line)
            continue
        if name and (line.startswith("Test Passed") or line.startswith("Test Failed")):
            yield name, output, line
            name = None


def digest(name: str, output: list, verdict: str) -> list:
    # until: the last line taken; hit: the last line that matched.
    picked, until, hit = [], -1, None
    for number, line in enumerate(output):
        if WHY.search(line):
            if number > until + 1 and picked:
                picked.append("...")
            start = max(number - 1, until + 1)
            picked.extend(output[start:number + 1])
            until = hit = number
        elif hit is not None and number <= hit + CONTEXT_AFTER:
            picked.append(line)
            until = number
    if len(picked) > PER_TEST_LINES:
        picked = picked[:PER_TEST_LINES] + [f"... ({len(picked) - PER_TEST_LINES} more lines)"]
    lines = [f"== {name}: {verdict}"]
    lines += ["  " + line for line in picked]
    lines.append(f"  -- the last {TAIL_LINES} lines of its output:")
    lines += ["  " + line for line in output[-TAIL_LINES:]]
    return lines


def verdicts(console: pathlib.Path) -> dict:
    """ctest's own word for each failed test: "Failed", "Timeout", "Exception: SegFault", ..."""
    found = {}
    if console.is_file():
        for line in console.read_text(encoding="utf-8", errors="replace").splitlines():
            match = re.search(r"Test +#\d+: (\S+) \.*\*\*\*(.+?)\s+[\d.]+ sec", line)
            if match:
                found[match.group(1)] = match.group(2).strip()
    return found


def main() -> int:
    if len(sys.argv) not in (2, 3):
        print("Usage: failure_digest.py <build folder> [ctest's console output]", file=sys.stderr)
        return 2
    log_path = pathlib.Path(sys.argv[1]) / "Testing" / "Temporary" / "LastTest.log"
    if not log_path.is_file():
        return 0
    how = verdicts(pathlib.Path(sys.argv[2])) if len(sys.argv) == 3 else {}
    log = log_path.read_text(encoding="utf-8", errors="replace")
    for name, output, verdict in blocks(log):
        if not verdict.startswith("Test Passed"):
            print("\n".join(digest(name, output, how.get(name, verdict))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
