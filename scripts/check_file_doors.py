#!/usr/bin/env python3
"""Every file the program reads from the user's folders goes through one door.

Lists each place in src/ that opens a file or decodes a picture or a settings file (QFile,
QImage/QPixmap/QIcon from a path, QImageReader, QSettings, std::ifstream, fopen, open(), pugixml's
load_file, QMovie, QSvgRenderer) and refuses any that the allow-list (scripts/file_doors.txt) does
not name with its reason: files from the user's folders are read through the reader for files from
outside (src/sdk/store/outsidefile), settings files with the plain format (plainsettings).

  check_file_doors.py <source tree>          fails naming each place not allowed, and each
                                             allow-list entry that matches no place any more
  check_file_doors.py <source tree> --list   prints every place with its reason
"""
import pathlib
import re
import sys

# What opens or decodes a file, each with the name the report gives it.
PATTERNS = [
    ("QFile", re.compile(r"\bQFile\s+\w+\s*[({;]|\bnew\s+QFile\b|make_unique<QFile>|\bQFile\s*\(\s*\w|"
                         r"\bQFile::copy\s*\(")),
    ("QImageReader", re.compile(r"\bQImageReader\b(?!\s*::)")),
    # One argument (and maybe a format): a path, or a copy; a size or rectangle is no file.
    ("QImage/QPixmap/QIcon from a path",
     re.compile(r"\b(QImage|QPixmap|QIcon)\s*(\w+\s*)?\(\s*(?![\w.>:-]*([Ss]ize|[Rr]ect)\b)(?!\d)"
                r"[\w.>:-]+(\([^()]*\))?\s*(,\s*\"[^\"]*\"\s*)?\)")),
    ("image load()", re.compile(r"\b\w*([Ii]mage|[Pp]ixmap|[Pp]icture)\w*\s*(\.|->)\s*load\s*\(")),
    ("QSettings", re.compile(r"\bQSettings\s+\w+\s*\(|\bQSettings\s*\(\s*\w|make_unique<QSettings>|\bnew\s+QSettings\b")),
    ("std::ifstream", re.compile(r"\b(std::)?[io]?fstream\b")),
    ("fopen", re.compile(r"\bf(d)?open\s*\(")),
    ("open()", re.compile(r"(::|\b)open(at)?\s*\(\s*[\w.]+(\.constData\(\)|\.c_str\(\)|\.data\(\))?\s*,\s*O_")),
    ("pugixml load_file", re.compile(r"\bload_file\s*\(")),
    ("translation or font file", re.compile(r"\b\w*[Tt]ranslator\w*\s*(\.|->)\s*load\s*\(|addApplicationFont\s*\(")),
    ("QMovie / QSvgRenderer", re.compile(r"\b(QMovie|QSvgRenderer)\b\s*[\w(]")),
]

RESOURCE = re.compile(r"\(\s*(QStringLiteral\(\s*)?\":/")


def places(tree):
    src = tree / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        rel = path.relative_to(tree).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0] if not line.lstrip().startswith("//") else ""
            if not code.strip():
                continue
            for kind, pattern in PATTERNS:
                if pattern.search(code):
                    yield rel, number, kind, code.strip()
                    break


def allow_list(tree):
    """Entries "<file> | <reason> | <text on the line>"; the text may hold " | " itself."""
    entries = []
    text = (tree / "scripts" / "file_doors.txt").read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split(" | ", 2)]
        if len(parts) != 3 or not all(parts):
            sys.exit(f"scripts/file_doors.txt:{number}: expected \"<file> | <reason> | <text on the line>\"")
        entries.append({"file": parts[0], "reason": parts[1], "text": parts[2], "used": False})
    return entries


def main():
    tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    listing = "--list" in sys.argv
    entries = allow_list(tree)
    refused = []
    for rel, number, kind, code in places(tree):
        reason = None
        if RESOURCE.search(code):
            reason = "a resource built into the program"
        elif kind == "QSettings" and "plainsettings::format()" in code:
            reason = ("the plain settings format: read through a size cap, never decoding a serialised "
                      "value; the file was checked with the reader at start")
        for e in entries:
            if e["file"] == rel and e["text"] in code:
                e["used"] = True
                reason = reason or e["reason"]
        if listing:
            print(f"{rel}:{number}: {kind}: {code}\n    -> {reason or 'NOT ALLOWED'}")
        if reason is None:
            refused.append(f"{rel}:{number}: {kind} outside the reader for files from outside: {code}")
    stale = [f"scripts/file_doors.txt: \"{e['file']} | {e['text']}\" matches no place in src/"
             for e in entries if not e["used"]]
    for line in refused + stale:
        print(line)
    if refused:
        print("A file from the user's folders is read through outsidefile::read (pictures through the "
              "picture cache, settings with plainsettings::format()); a place that reads only the "
              "program's own files is added to scripts/file_doors.txt with its reason.")
    return 1 if refused or stale else 0


if __name__ == "__main__":
    sys.exit(main())
