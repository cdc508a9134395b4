#!/usr/bin/env python3
"""Checks the cut-scene task lists against the language documents.

    scenecheck.py ASSETS_DIR

For every task list in ASSETS_DIR/scenes/*.xml: the document parses, every task names one of the
thirteen task kinds, and every text id its phrase tasks name is in both language documents
(ASSETS_DIR/texts/en.xml and ru.xml) with a text that is not empty and not the id itself, and that
text fits the dialogue frame: at most four lines of the 35-character splitter. A scene phrase id
(s<level>_dlg...) that a language document holds but no task list names is reported too, so no
phrase is left behind when a scene changes. Prints one line per fault and exits 1 when there is any.
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

KINDS = {"phrase", "dialog", "camera", "action", "pause", "option", "fade", "loadSave", "waypoint",
         "kill", "health", "level", "weapon"}
LANGUAGES = ("en", "ru")
LINE_LENGTH = 35
LINES = 4
SCENE_PHRASE = re.compile(r"^s\d+_dlg\d+_")


def split_lines(text, length=LINE_LENGTH):
    """The dialogue frame's splitter (CutScene::splitOnLines): words cut at single spaces, each
    line keeps its trailing space, a line that reaches exactly `length` characters closes at
    once."""
    lines = []
    line = ""
    for word in text.split(" "):
        if len(line) + len(word) + 1 <= length:
            line += word + " "
            if len(line) == length:
                lines.append(line)
                line = ""
        else:
            # as the game does: a word longer than a line stands alone, no empty line before it
            if line:
                lines.append(line)
            line = word + " "
    if line:
        lines.append(line)
    return lines


def fits(text):
    lines = split_lines(text)
    return len(lines) <= LINES and all(len(line) <= LINE_LENGTH for line in lines)


def read_language(path):
    """The texts of a language document by id (a later element replaces an earlier one)."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    root = ET.fromstring(data)
    return {el.get("id"): (el.text or "").strip() for el in root if el.tag == "text"}


def check(assets):
    faults = []
    texts = {}
    for code in LANGUAGES:
        path = os.path.join(assets, "texts", code + ".xml")
        try:
            texts[code] = read_language(path)
        except (OSError, ET.ParseError) as error:
            faults.append("%s: cannot be read: %s" % (path, error))
            texts[code] = {}
    used = set()
    lists = sorted(glob.glob(os.path.join(assets, "scenes", "*.xml")))
    if not lists:
        faults.append("%s: no task lists" % os.path.join(assets, "scenes"))
    for path in lists:
        name = os.path.basename(path)
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as error:
            faults.append("%s: does not parse: %s" % (name, error))
            continue
        for number, task in enumerate((el for el in root if el.tag == "task"), 1):
            kind = task.get("kind", "")
            if kind and kind not in KINDS:
                faults.append("%s: task %d has the unknown kind \"%s\"" % (name, number, kind))
            if kind != "phrase":
                continue
            pid = (task.text or "").strip()
            if not pid:
                continue
            used.add(pid)
            for code in LANGUAGES:
                text = texts[code].get(pid)
                if text is None:
                    faults.append("%s: \"%s\" is missing in %s" % (name, pid, code))
                elif not text or text == pid:
                    faults.append("%s: \"%s\" has no text in %s" % (name, pid, code))
                elif not fits(text):
                    faults.append("%s: \"%s\" in %s needs %d lines: %s"
                                  % (name, pid, code, len(split_lines(text)), text))
    for code in LANGUAGES:
        for pid in sorted(texts[code]):
            if SCENE_PHRASE.match(pid) and pid not in used:
                faults.append("%s.xml: \"%s\" is named by no task list" % (code, pid))
    return faults, used


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    faults, used = check(argv[1])
    for fault in faults:
        print(fault)
    if not faults:
        print("%d phrase ids, all in both languages and fitting the frame" % len(used))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
