#!/usr/bin/env python3
"""Checks that the layers keep their libraries to themselves.

SDL, SDL_ttf, cairo and librsvg may be included only below src/runtime, Box2D
only below src/vorrel/physics, and the bridge's own header (VorBridge.h) only
there too. A project header counts with everything it includes, so a game file
cannot reach Box2D through a bridge header that includes it.

usage: layercheck.py SRC_DIR   (exit status 1 and one line per fault when a rule is broken)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_ENDINGS = ('.h', '.hpp', '.cpp', '.cc', '.c', '.inl')

# library name -> (folder that may include it, test on an include path)
LIBRARIES = {
    'SDL': ('runtime', lambda p: re.match(r'(SDL2/)?SDL[^/]*\.h$', p) is not None and 'ttf' not in p.lower()),
    'SDL_ttf': ('runtime', lambda p: re.match(r'(SDL2/)?SDL_ttf\.h$', p) is not None),
    'cairo': ('runtime', lambda p: p.startswith('cairo/') or re.match(r'cairo[^/]*\.h$', p) is not None),
    'librsvg': ('runtime', lambda p: p.startswith('librsvg/') or p.startswith('rsvg')),
    'Box2D': ('vorrel/physics', lambda p: p.startswith('box2d/') or p.startswith('Box2D/')),
}
BRIDGE_ONLY = {'vorrel/physics/VorBridge.h': 'vorrel/physics'}


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.DOTALL)
    return re.sub(r'//[^\n]*', '', text)


def read_includes(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return INCLUDE.findall(strip_comments(f.read()))


def inside(rel, folder):
    return rel == folder or rel.startswith(folder + '/')


def check(src):
    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith(SOURCE_ENDINGS):
                full = os.path.join(root, name)
                files[os.path.relpath(full, src).replace(os.sep, '/')] = full
    includes = {rel: read_includes(full) for rel, full in files.items()}

    reach_memo = {}

    def reach(rel, stack=()):
        """(library or bridge header, how it is reached) pairs of a project file, with what it includes."""
        if rel in reach_memo:
            return reach_memo[rel]
        if rel in stack:
            return []
        found = []
        for kind, path in includes.get(rel, []):
            target = None
            if kind == '"':
                here = os.path.normpath(os.path.join(os.path.dirname(rel), path)).replace(os.sep, '/')
                target = here if here in files else (path if path in files else None)
            if target is None:
                for lib, (_, test) in LIBRARIES.items():
                    if test(path):
                        found.append((lib, path))
                continue
            if target in BRIDGE_ONLY:
                found.append((target, target))
            for lib, via in reach(target, stack + (rel,)):
                found.append((lib, via if via == target else target + ' -> ' + via))
        reach_memo[rel] = found
        return found

    faults = []
    for rel in sorted(files):
        seen = set()
        for lib, via in reach(rel):
            folder = LIBRARIES[lib][0] if lib in LIBRARIES else BRIDGE_ONLY[lib]
            if inside(os.path.dirname(rel), folder) or (lib, via) in seen:
                continue
            seen.add((lib, via))
            faults.append(f'src/{rel}: {lib} belongs to src/{folder} only (through {via})')
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1])
        return 2
    faults = check(argv[1])
    for f in faults:
        print(f)
    if faults:
        print(f'{len(faults)} include(s) break the layers')
        return 1
    print('the layers keep their libraries to themselves')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
