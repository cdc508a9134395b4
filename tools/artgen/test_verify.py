"""The art checks catch the faults they are for: ink outside e_bounds (an outline counts),
bounds that are not whole pixels, a wrong frame count, an origin outside the rectangle."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shapes as S  # noqa: E402
import verify  # noqa: E402
from emit import Clip  # noqa: E402

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">'


def clip(body, bounds='x="-10" y="-10" width="20" height="20"'):
    return HEAD + '<rect data-name="e_bounds" %s fill="none" stroke="none"/>%s</svg>' % (bounds, body)


class CheckClip(unittest.TestCase):
    def run_case(self, text, frames):
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
            f.write(text)
        try:
            return verify.check_clip(f.name, frames)
        finally:
            os.remove(f.name)

    def test_cases(self):
        ok_frames = '<g data-frame="1"><rect x="-5" y="-5" width="10" height="10"/></g><g data-frame="2"/>'
        cases = [
            ("sound two frames", clip(ok_frames), 2, None),
            ("wrong frame count", clip(ok_frames), 3, "manifest says 3"),
            ("ink past the right edge in frame 2",
             clip('<g data-frame="1"/><g data-frame="2"><circle cx="8" cy="0" r="3"/></g>'), 2, "frame 2"),
            ("outline past the edge",
             clip('<g data-frame="1"><rect x="-9.5" y="0" width="4" height="4" stroke="#000" stroke-width="2"/></g>'),
             1, "outside e_bounds"),
            ("inherited outline on a use",
             clip('<defs><path id="p" d="M0 0 L9 0"/></defs><g data-frame="1" stroke="#000" stroke-width="4">'
                  '<use xlink:href="#p" transform="translate(0 3)"/></g>'), 1, "outside e_bounds"),
            ("rotated part", clip('<g data-frame="1"><path d="M0 0 h12" transform="rotate(90)"/></g>'), 1, "outside"),
            ("fractional bounds", clip("", 'x="-10.5" y="-10" width="20" height="20"'), 1, "not integer"),
            ("origin outside", clip("", 'x="1" y="1" width="20" height="20"'), 1, "outside e_bounds"),
            ("frames out of order", clip('<g data-frame="2"/><g data-frame="1"/>'), 2, "numbered"),
            ("not xml", "<svg", 1, "does not parse"),
        ]
        for name, text, frames, want in cases:
            with self.subTest(name):
                errs = self.run_case(text, frames)
                if want is None:
                    self.assertEqual(errs, [])
                else:
                    self.assertTrue(any(want in e for e in errs), errs)

    def test_relative_path_commands(self):
        pts = verify.path_points("m1 1 l2 0 h3 v4 c1 1 2 2 3 3 z")
        self.assertIn((6.0, 5.0), pts)
        self.assertIn((9.0, 8.0), pts)


def inked_figure(fill, line):
    """A one-frame clip written by the clip writer with a heavy outer line in a dark tone."""
    c = Clip("Test_mc", "test")
    c.ink = (line, 3.0, 1.0)
    f = c.frame()
    for x in (-8, 0):  # two parts side by side: the line under them spans both
        f.draw(S.Shape(S.poly([(x, -8), (x + 8, -8), (x + 8, 8), (x, 8)]), fill, line, 1.5))
    return c.svg()


def figure(*rects):
    """A one-frame clip of filled rectangles (x, y, w, h, fill)."""
    body = "".join('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % r for r in rects)
    return clip('<g data-frame="1">%s</g>' % body)


class Contrast(unittest.TestCase):
    def errors(self, name, text, family):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, name + ".svg"), "w") as f:
                f.write(text)
            clips = {name: {"frames": 1, "status": "final"}}
            keys = [{"key": name, "clip": name, "family": family}]
            return verify.check_contrast(d, clips, keys)

    def test_lightness_scale(self):
        self.assertAlmostEqual(verify.lightness("#000000"), 0.0, places=3)
        self.assertAlmostEqual(verify.lightness("#FFFFFF"), 100.0, places=3)
        self.assertAlmostEqual(verify.lightness("#777777"), 50.0, delta=0.5)

    def test_cases(self):
        light, rags = "#A18E81", "#5B4E44"
        cases = [
            # (what, clip name, clip text, family, walls that must be reported)
            ("light figure", "ZombieTest_mc", figure((0, 0, 10, 10, light)), 15, []),
            ("dark rags sink into every dark wall", "ZombieTest_mc", figure((0, 0, 10, 10, rags)), 15,
             ["lab", "caves", "surface"]),
            ("a small dark eye is no region", "ZombieTest_mc",
             figure((-8, -8, 16, 16, light), (0, 0, 2, 2, "#10151C")), 15, []),
            ("a shade tone counts with its base", "ZombieTest_mc",
             figure((-8, -8, 16, 8, light), (-8, 0, 16, 8, "#74665D")), 15, []),
            ("a dark second region is found", "ZombieTest_mc",
             figure((-8, -8, 16, 8, light), (-8, 0, 16, 8, rags)), 15, ["lab", "caves", "surface"]),
            ("only the worlds of the family", "WolfTest_mc", figure((0, 0, 10, 10, "#857E90")), 22, []),
            ("the same fur fails where the hero walks", "HeroTest_mc", figure((0, 0, 10, 10, "#857E90")), 3,
             ["surface"]),
            ("an inked figure's heavy line is a line, not a region", "ZombieTest_mc",
             inked_figure(light, "#10151C"), 15, []),
            ("ragdoll sheets are pieces, not figures", "ZombieParts_mc", figure((0, 0, 10, 10, rags)), 15, []),
            ("props have no worlds here", "Crate_mc", figure((0, 0, 10, 10, rags)), 12, []),
        ]
        for what, name, text, family, walls in cases:
            with self.subTest(what):
                errs = self.errors(name, text, family)
                got = sorted(w for w in verify.WORLD_WALLS for e in errs if "the %s wall" % w in e)
                self.assertEqual(got, sorted(walls), errs)

    def test_transformed_parts_weigh_by_their_area(self):
        # a dark part used at twice its size outweighs the light one it was equal to
        text = clip('<defs><rect id="d" x="0" y="0" width="4" height="4" fill="#5B4E44"/></defs>'
                    '<g data-frame="1"><rect x="-9" y="-9" width="8" height="8" fill="#A18E81"/>'
                    '<use xlink:href="#d" transform="scale(2)"/></g>')
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
            f.write(text)
        try:
            regions = verify.main_regions(f.name)
        finally:
            os.remove(f.name)
        self.assertAlmostEqual(regions["#5B4E44"], 0.5, places=6)
        self.assertAlmostEqual(regions["#A18E81"], 0.5, places=6)


if __name__ == "__main__":
    unittest.main()
