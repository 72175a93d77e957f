#!/usr/bin/env python3
"""Refuses a window or page class whose member functions are defined outside its own file pair.

A page (a class named D...Page, D...Widget or D...Dia, the program's windows, pages and dialogs)
keeps its code in the .cpp named as its header; new behaviour goes into a collaborator with a file
pair of its own (ARCHITECTURE.md), not into a second file of the page's class such as
<page>_custom.cpp. Prints each definition found elsewhere and exits 1.
"""
import os
import re
import sys

PAGE = re.compile(r'^D\w*(Page|Widget|Dia)$')
CLASS = re.compile(r'^\s*class\s+(\w+)\b[^;]*$', re.M)
# A member function's definition starts at the line's start: its return type, Class::name(.
DEFINITION = re.compile(r'^(?![\s/#])[^;=]*?\b(\w+)::(~?\w+)\s*\(')


def main(src):
    homes = {}
    for root, _, files in os.walk(src):
        for name in files:
            if name.endswith('.h'):
                path = os.path.join(root, name)
                with open(path, encoding='utf-8') as f:
                    for cls in CLASS.findall(f.read()):
                        if PAGE.match(cls):
                            homes[cls] = path[:-2] + '.cpp'
    found = []
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith('.cpp'):
                continue
            path = os.path.join(root, name)
            with open(path, encoding='utf-8') as f:
                for number, line in enumerate(f, 1):
                    m = DEFINITION.match(line)
                    if m and m.group(1) in homes and homes[m.group(1)] != path:
                        found.append(f'{path}:{number}: {m.group(1)}::{m.group(2)} belongs in '
                                     f'{os.path.relpath(homes[m.group(1)], src)}; new behaviour goes '
                                     'into a collaborator of its own (ARCHITECTURE.md)')
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else 'src'))
