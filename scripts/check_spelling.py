#!/usr/bin/env python3
"""Fails when a text of the program, its English catalogue or its documents is misspelt.

Runs codespell (Debian's package) with its own dictionary and the project's additions
(scripts/codespell/dictionary.txt: misspellings codespell does not know) and word list
(scripts/codespell/words.txt: names and identifiers that only look misspelt).

What is read: every source, header and form under src/ (log lines, user texts, comments), the
translations of translation/English.ts, the manual page and the Markdown documents. A source text
that the English catalogue corrects is read as the catalogue says it: the catalogue's translation
is checked and the source text is left out where it stands in the code.
Usage: check_spelling.py <source root>
"""
import html
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CODE_SUFFIXES = {".cpp", ".h", ".ui"}
DOCUMENTS = ["README.md", "CONTRIBUTING.md", "ARCHITECTURE.md", "packaging/tidelumen.1"]
SOURCE = re.compile(r"(<source>)(.*?)(</source>)", re.S)


def blank(text):
    """The same text with every character but line ends made a space: lines keep their numbers."""
    return re.sub(r"[^\n]", " ", text)


def corrected_sources(catalogue):
    """Source texts the English catalogue says otherwise."""
    out = set()
    for message in ET.parse(catalogue).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            continue
        said = "".join(t.text or "" for t in translation.iter("numerusform")) or (translation.text or "")
        if said and said != source:
            out.add(source)
    return out


def c_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(root):
    root = pathlib.Path(root).resolve()
    codespell = shutil.which("codespell")
    if not codespell:
        print("codespell is not installed (scripts/deps.sh test installs it)", file=sys.stderr)
        return 2
    catalogue = root / "translation" / "English.ts"
    corrected = sorted(corrected_sources(catalogue), key=len, reverse=True)
    with tempfile.TemporaryDirectory() as tmp:
        copy = pathlib.Path(tmp)
        files = sorted(p for p in (root / "src").rglob("*") if p.suffix in CODE_SUFFIXES)
        files += [root / d for d in DOCUMENTS if (root / d).exists()]
        for path in files:
            text = path.read_text(encoding="utf-8", errors="replace")
            if path.suffix in CODE_SUFFIXES:
                for source in corrected:
                    for quoted in (c_literal(source), "<string>" + html.escape(source, quote=False) + "</string>"):
                        text = text.replace(quoted, blank(quoted))
            target = copy / path.relative_to(root)
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")
        # The catalogue: its translations, not the source texts they stand for.
        text = SOURCE.sub(lambda m: m.group(1) + blank(m.group(2)) + m.group(3),
                          catalogue.read_text(encoding="utf-8"))
        target = copy / catalogue.relative_to(root)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")

        here = pathlib.Path(__file__).resolve().parent / "codespell"
        run = subprocess.run([codespell, "-D", "-", "-D", str(here / "dictionary.txt"),
                              "-I", str(here / "words.txt"), "."],
                             cwd=copy, capture_output=True, text=True)
    found = run.stdout.replace("./", "")
    if found.strip():
        print(found, end="")
    if run.returncode not in (0, 65):
        print(run.stderr, file=sys.stderr, end="")
        return 2
    return 1 if found.strip() else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
