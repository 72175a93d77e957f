#!/usr/bin/env python3
"""Checks and upkeep of the Qt Linguist catalogues (translation/*.ts).

  translations.py complete DIR LRELEASE [SRC]
                                          every catalogue compiles with no unfinished, untranslated,
                                          obsolete or vanished entry, and no named constant under
                                          SRC that reaches tr() holds a text lupdate cannot see
                                          (exit 1 otherwise)
  translations.py placeholders DIR        every translation keeps the %1 %2 ... %n arguments, line
                                          breaks and markup of its source text (exit 1 otherwise)
  translations.py fill-fixed DIR          records each catalogue's language; English shows each
                                          unfinished text as its source; Qt's layout-direction
                                          entry reads RTL (Arabic) or LTR
  translations.py unfinished DIR          lists the texts still to translate (always exit 0)
"""
import collections
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Catalogue name (the program's language key) -> the language Qt Linguist records in it.
LOCALES = {
    'Zh_SM': 'zh_CN', 'Zh_TR': 'zh_TW', 'English': 'en_US', 'Japanese': 'ja_JP', 'Korean': 'ko_KR',
    'Russian': 'ru_RU', 'Arabic': 'ar', 'Spanish': 'es_ES', 'Portugal': 'pt_PT', 'German': 'de_DE',
    'Italian': 'it_IT', 'Polish': 'pl_PL', 'French': 'fr_FR', 'Ukrainian': 'uk_UA', 'Czech': 'cs_CZ',
}
RIGHT_TO_LEFT = {'Arabic'}
LAYOUT_CONTEXT, LAYOUT_SOURCE = 'QGuiApplication', 'QT_LAYOUT_DIRECTION'
# Qt substitutes %1..%99 (optionally localised, %L1) and %n; the rest must survive as written.
PLACEHOLDER = re.compile(r'%L?\d{1,2}|%n|\n|<[^<>]+>|&\w+;')


def catalogues(folder):
    files = sorted(pathlib.Path(folder).glob('*.ts'))
    if not files:
        sys.exit(f'no catalogue in {folder}')
    return files


def messages(path):
    """(context, message element) for every message of the catalogue."""
    root = ET.parse(path).getroot()
    for ctx in root.iter('context'):
        name = ctx.findtext('name')
        for msg in ctx.iter('message'):
            yield name, msg


def translation_texts(msg):
    t = msg.find('translation')
    if t is None:
        return []
    forms = t.findall('numerusform')
    return [f.text or '' for f in forms] if forms else [t.text or '']


def check_complete(folder, lrelease, src=None):
    bad = 0
    for ts in catalogues(folder):
        states = collections.Counter()
        for _, msg in messages(ts):
            t = msg.find('translation')
            states[t.get('type', 'finished') if t is not None else 'missing'] += 1
        for state in ('unfinished', 'obsolete', 'vanished', 'missing'):
            if states[state]:
                print(f'{ts.name}: {states[state]} {state} entries')
                bad += 1
        with tempfile.TemporaryDirectory() as tmp:
            out = subprocess.run([lrelease, str(ts), '-qm', f'{tmp}/{ts.stem}.qm'],
                                 capture_output=True, text=True)
        report = out.stdout + out.stderr
        generated = re.search(r'Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)',
                              report)
        ignored = re.search(r'Ignored (\d+) untranslated', report)
        if out.returncode != 0 or not generated:
            print(f'{ts.name}: lrelease failed:\n{report}')
            bad += 1
        elif int(generated.group(3)) or (ignored and int(ignored.group(1))):
            print(f'{ts.name}: lrelease: {report.strip()}')
            bad += 1
    if src:
        for path, name, literal in unmarked_constants(src):
            print(f'{path}: {name} = {literal} reaches tr(), but lupdate cannot see the text: mark it '
                  'with QT_TR_NOOP or QT_TRANSLATE_NOOP')
            bad += 1
    print('catalogues complete' if not bad else f'{bad} problems')
    return 1 if bad else 0


# A call that translates: tr(X...) or translate(context, X...), X the text's expression.
TR_CALL = re.compile(r'\btr\s*\(\s*([A-Za-z_][\w:]*)\s*[\[),]|'
                     r'\btranslate\s*\(\s*[^,()]+,\s*([A-Za-z_][\w:]*)\s*[\[),]')
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
MARKED = re.compile(r'\b(?:QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP|QT_TRANSLATE_N_NOOP|QT_TRANSLATE_NOOP3)\s*\('
                    r'(?:[^()]|\([^()]*\))*\)')


def strip_comments(text):
    return re.sub(r'//[^\n]*|/\*.*?\*/', '', text, flags=re.S)


def unmarked_constants(src):
    """Named constants whose text reaches tr() without a QT_TR_NOOP or QT_TRANSLATE_NOOP mark, which
    lupdate would need to put the text into the catalogues: (file, name, text) each."""
    files = {path: strip_comments(path.read_text(encoding='utf-8', errors='replace'))
             for path in sorted(pathlib.Path(src).rglob('*')) if path.suffix in ('.cpp', '.h')}
    names = set()
    for text in files.values():
        for m in TR_CALL.finditer(text):
            names.add((m.group(1) or m.group(2)).split('::')[-1])
    found = []
    for path, text in files.items():
        for name in sorted(names):
            # A constant: const or constexpr, a name, maybe [], =, then its initialiser.
            definition = re.compile(r'\bconst(?:expr)?\b[^;=(){}]*\b' + re.escape(name) +
                                    r'\s*(?:\[[^\]]*\])?\s*=\s*([^;]*);', re.S)
            for m in definition.finditer(text):
                for literal in STRING.findall(MARKED.sub('', m.group(1))):
                    found.append((path.relative_to(src), name, literal))
    return found


def check_placeholders(folder):
    bad = 0
    for ts in catalogues(folder):
        for context, msg in messages(ts):
            source = msg.findtext('source') or ''
            want = sorted(PLACEHOLDER.findall(source))
            for text in translation_texts(msg):
                if not text:
                    continue
                got = sorted(PLACEHOLDER.findall(text))
                if got != want:
                    print(f'{ts.name}: {context}: {source!r} -> {text!r}: has {got}, needs {want}')
                    bad += 1
    print('placeholders kept' if not bad else f'{bad} translations lose or add placeholders')
    return 1 if bad else 0


def fill_fixed(folder):
    for ts in catalogues(folder):
        tree = ET.parse(ts)
        changed = 0
        if ts.stem not in LOCALES:
            sys.exit(f'{ts.name}: no language known for this catalogue')
        for attribute, value in (('language', LOCALES[ts.stem]), ('sourcelanguage', 'en_US')):
            if tree.getroot().get(attribute) != value:
                tree.getroot().set(attribute, value)
                changed += 1
        for ctx in tree.getroot().iter('context'):
            name = ctx.findtext('name')
            for msg in ctx.iter('message'):
                t = msg.find('translation')
                if t is None or t.get('type') != 'unfinished':
                    continue
                source = msg.findtext('source') or ''
                if (name, source) == (LAYOUT_CONTEXT, LAYOUT_SOURCE):
                    t.text = 'RTL' if ts.stem in RIGHT_TO_LEFT else 'LTR'
                elif ts.stem == 'English':
                    t.text = source
                else:
                    continue
                del t.attrib['type']
                changed += 1
        if changed:
            tree.write(ts, encoding='utf-8', xml_declaration=True)
            print(f'{ts.name}: {changed} entries and attributes set')
    return 0


def list_unfinished(folder):
    for ts in catalogues(folder):
        left = [(c, m.findtext('source')) for c, m in messages(ts)
                if m.find('translation') is not None and m.find('translation').get('type') == 'unfinished']
        if left:
            print(f'{ts.name}: {len(left)} to translate')
            for context, source in left:
                print(f'    {context}: {source!r}')
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == 'complete':
        return check_complete(argv[2], argv[3] if len(argv) > 3 else 'lrelease', argv[4] if len(argv) > 4 else None)
    commands = {'placeholders': check_placeholders, 'fill-fixed': fill_fixed, 'unfinished': list_unfinished}
    if len(argv) == 3 and argv[1] in commands:
        return commands[argv[1]](argv[2])
    sys.exit(__doc__)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
