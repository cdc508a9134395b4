"""Props tell apart by their shape, not a colour alone: the silver chest is iron-bound (corner
plates, studs, capped lid) where the bronze one is plain."""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def uncoloured_frames(name):
    """Each frame's drawing with every colour taken out: what is left is its shapes."""
    root = ET.parse(os.path.join(ART, name)).getroot()
    out = []
    for el in root:
        if el.get("data-frame") is None:
            continue
        text = re.sub(r'\s(id|data-frame)="[^"]*"', "", ET.tostring(el, encoding="unicode"))
        out.append(re.sub(r"#[0-9A-Fa-f]{6}", "#", text))
    return out


class Chests(unittest.TestCase):
    def test_silver_and_bronze_differ_by_more_than_colour_on_every_frame(self):
        silver, bronze = uncoloured_frames("SilverChest_mc.svg"), uncoloured_frames("BronzeChest_mc.svg")
        self.assertEqual(len(silver), len(bronze))
        for n, (a, b) in enumerate(zip(silver, bronze), 1):
            with self.subTest(frame=n):
                self.assertNotEqual(a, b)


if __name__ == "__main__":
    unittest.main()
