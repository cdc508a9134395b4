import os
import tempfile
import unittest

import scenecheck


class SplitterTest(unittest.TestCase):
    def test_lines(self):
        cases = [
            # text, the lines
            ("hello world", ["hello world "]),
            # a word whose trailing space ends at character 35 closes its line at once
            ("a" * 34 + " b", ["a" * 34 + " ", "b "]),
            ("a" * 33 + " b", ["a" * 33 + " ", "b "]),
            ("a" * 32 + " b", ["a" * 32 + " b "]),
            # a word longer than a line stands on a line of its own
            ("x" * 40, ["x" * 40 + " "]),
            ("ab " + "x" * 40 + " c", ["ab ", "x" * 40 + " ", "c "]),
            # consecutive spaces give empty words, so extra spaces
            ("a  b", ["a  b "]),
        ]
        for text, lines in cases:
            self.assertEqual(scenecheck.split_lines(text), lines, text)

    def test_fits_four_lines(self):
        four = " ".join(["a" * 34] * 4)
        self.assertTrue(scenecheck.fits(four))
        self.assertFalse(scenecheck.fits(four + " b"))
        self.assertFalse(scenecheck.fits("x" * 36))

    def test_characters_not_bytes(self):
        # Cyrillic letters are two bytes each in UTF-8 but one character on screen.
        self.assertTrue(scenecheck.fits(" ".join(["я" * 34] * 4)))


LANG = '\ufeff<?xml version="1.0" encoding="utf-8"?>\n<langData>\n  <lang name="x"/>\n%s</langData>\n'


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.assets = self.dir.name
        os.makedirs(os.path.join(self.assets, "scenes"))
        os.makedirs(os.path.join(self.assets, "texts"))

    def tearDown(self):
        self.dir.cleanup()

    def write(self, relative, body):
        with open(os.path.join(self.assets, relative), "w", encoding="utf-8") as f:
            f.write(body)

    def language(self, code, texts):
        rows = "".join('  <text id="%s">%s</text>\n' % pair for pair in texts.items())
        self.write("texts/%s.xml" % code, LANG % rows)

    def test_a_sound_scene_passes(self):
        self.write("scenes/s1_a.xml", '<cutScene><task kind="dialog" visible="true"/>'
                   '<task kind="phrase" wait="true">s1_dlg1_hero1</task>'
                   '<task kind="phrase" clear="true"/><task kind=""/><note kind="bogus"/></cutScene>')
        self.language("en", {"s1_dlg1_hero1": "Hello.", "txt_other": "x"})
        self.language("ru", {"s1_dlg1_hero1": "Привет."})
        faults, used = scenecheck.check(self.assets)
        self.assertEqual(faults, [])
        self.assertEqual(used, {"s1_dlg1_hero1"})

    def test_faults_are_reported(self):
        self.write("scenes/s1_a.xml", '<cutScene><task kind="talk"/>'
                   '<task kind="phrase">s1_dlg1_hero1</task>'
                   '<task kind="phrase">s1_dlg1_hero2</task>'
                   '<task kind="phrase">s1_dlg1_hero3</task></cutScene>')
        self.write("scenes/s1_b.xml", "<cutScene><task kind=\"phrase\">")
        long = " ".join(["word"] * 40)
        self.language("en", {"s1_dlg1_hero1": "Hi.", "s1_dlg1_hero2": long,
                             "s1_dlg1_hero3": "s1_dlg1_hero3", "s1_dlg1_hero9": "Left over."})
        self.language("ru", {"s1_dlg1_hero2": "Да.", "s1_dlg1_hero3": ""})
        faults, _ = scenecheck.check(self.assets)
        text = "\n".join(faults)
        self.assertIn('unknown kind "talk"', text)
        self.assertIn('"s1_dlg1_hero1" is missing in ru', text)
        self.assertIn('"s1_dlg1_hero2" in en needs 6 lines', text)
        self.assertIn('"s1_dlg1_hero3" has no text in en', text)
        self.assertIn('"s1_dlg1_hero3" has no text in ru', text)
        self.assertIn("s1_b.xml: does not parse", text)
        self.assertIn('en.xml: "s1_dlg1_hero9" is named by no task list', text)
        self.assertEqual(len(faults), 7, text)


if __name__ == "__main__":
    unittest.main()
