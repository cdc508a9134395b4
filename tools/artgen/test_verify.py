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


class Loops(unittest.TestCase):
    def problem(self, *frames):
        body = "".join('<g id="f%d" data-frame="%d">%s</g>' % (i, i, f) for i, f in enumerate(frames, 1))
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
            f.write(clip(body))
        try:
            return verify.check_loop(f.name)
        finally:
            os.remove(f.name)

    def test_the_last_frame_must_copy_the_first(self):
        a, b = '<circle cx="0" cy="0" r="3"/>', '<circle cx="1" cy="0" r="3"/>'
        cases = [
            ("closed", (a, b, a), None),
            ("last frame moved on one step", (a, b, b), "not a copy of frame 1"),
            ("one attribute differs", (a, b, a.replace('r="3"', 'r="3.5"')), "not a copy"),
            ("a part missing from the last frame", (a + b, b, a), "not a copy"),
            ("a still frame has nothing to close", (a,), None),
        ]
        for name, frames, want in cases:
            with self.subTest(name):
                got = self.problem(*frames)
                if want is None:
                    self.assertIsNone(got)
                else:
                    self.assertIn(want, got or "")

    def test_the_looping_clips(self):
        cases = [("RobobotWalk_mc", True), ("RobobotStand_mc", True), ("ZombieGreenWalk_mc", True),
                 ("PlayerLegsRunGray_mc", True), ("PlayerBodyStandNaked_mc", True), ("TimeMachineWorks_mc", True),
                 ("WorkIndicator_mc", True), ("CoinBigGold_mc", True), ("PlayerLegsJumpGray_mc", False),
                 ("ZombieGreenAttack_mc", False), ("EffectExplosion_mc", False), ("Flasher_mc", False)]
        for name, want in cases:
            with self.subTest(name):
                self.assertEqual(verify.loops(name), want)

    def test_a_folder_with_an_open_loop_fails(self):
        with tempfile.TemporaryDirectory() as d:
            frames = '<g id="f1" data-frame="1"><circle r="2"/></g><g id="f2" data-frame="2"><circle r="3"/></g>'
            with open(os.path.join(d, "WallFanBig_mc.svg"), "w") as f:
                f.write(clip(frames))
            with open(os.path.join(d, "manifest.json"), "w") as f:
                f.write('{"clips": {"WallFanBig_mc": {"frames": 2, "status": "final"}}, "keys": []}')
            errs = verify.check_folder(d)
            self.assertTrue(any(e.startswith("WallFanBig_mc: a loop") for e in errs), errs)


def inked_figure(fill, line, heavy=3.0):
    """A one-frame clip written by the clip writer with a heavy outer line in a dark tone."""
    c = Clip("Test_mc", "test")
    c.ink = (line, heavy, 1.0)
    f = c.frame()
    for x in (-8, 0):  # two parts side by side: the line under them spans both
        f.draw(S.Shape(S.poly([(x, -8), (x + 8, -8), (x + 8, 8), (x, 8)]), fill, line, 1.5))
    return c.svg()


def figure(*rects):
    """A one-frame clip of filled rectangles (x, y, w, h, fill)."""
    body = "".join('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % r for r in rects)
    return clip('<g data-frame="1">%s</g>' % body)


def colours_of(text):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(text)
    try:
        return verify.visible_colours(f.name)
    finally:
        os.remove(f.name)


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
        light, rags, white = "#A18E81", "#5B4E44", "#F4F2EC"
        cases = [
            # (what, clip name, clip text, family, "world tone" pairs that must be reported)
            ("a pale figure with a dark line reads everywhere", "ZombieTest_mc",
             inked_figure(white, "#10151C"), 15, []),
            ("mid rags sink into the light walls and the sky's middle", "ZombieTest_mc",
             figure((0, 0, 10, 10, rags)), 15,
             ["caves light", "lab light", "surface near hills", "surface sky mid", "surface sky top"]),
            ("a shade is a colour of its own: it sinks into the sky though its base stands out", "ZombieTest_mc",
             figure((-8, -8, 16, 6, light), (-8, -2, 16, 10, "#74665D")), 15, ["surface sky mid"]),
            ("a small dark eye does not sink a figure", "ZombieTest_mc",
             figure((-8, -8, 16, 16, white), (0, 0, 2, 2, "#10151C")), 15, []),
            ("only the worlds of the family", "WolfTest_mc", figure((0, 0, 10, 10, "#857E90")), 22, []),
            ("the same fur fails where the hero walks", "HeroTest_mc", figure((0, 0, 10, 10, "#857E90")), 3,
             ["base light", "surface horizon", "surface sky mid"]),
            ("the warm horizon: a figure as light as it needs its dark line", "HeroTest_mc",
             figure((-8, -8, 16, 16, "#E0A070")), 3, ["surface horizon"]),
            ("the dark line holds on the horizon", "HeroTest_mc", inked_figure("#E0A070", "#14100C", 6.0), 3, []),
            ("the truck is measured on the surface", "TruckBack_mc", figure((0, 0, 10, 10, "#D59A66")), 0,
             ["surface horizon"]),
            ("ragdoll sheets are pieces, not figures", "ZombieParts_mc", figure((0, 0, 10, 10, rags)), 15, []),
            ("props have no worlds here", "Crate_mc", figure((0, 0, 10, 10, rags)), 12, []),
        ]
        for what, name, text, family, tones in cases:
            with self.subTest(what):
                errs = self.errors(name, text, family)
                got = sorted("%s %s" % (w, t) for w, ts in verify.WORLD_TONES.items() for t, h in ts.items()
                             for e in errs if "over the %s %s tone" % (w, t) in e)
                self.assertEqual(got, sorted(tones), errs)

    def test_pixels_are_counted_as_they_show(self):
        # a part covered by a later one shows only where it is not covered; a part used at twice
        # its size covers four times the pixels
        text = clip('<defs><rect id="d" x="0" y="0" width="2" height="2" fill="#5B4E44"/></defs>'
                    '<g data-frame="1"><rect x="-8" y="-8" width="8" height="8" fill="#A18E81"/>'
                    '<rect x="-4" y="-8" width="4" height="8" fill="#7E9CC0"/>'
                    '<use xlink:href="#d" transform="scale(2)"/></g>')
        got = {c: round(s * 80) for (c, _), s in colours_of(text).items()}
        self.assertEqual(got, {"#A18E81": 32, "#7E9CC0": 32, "#5B4E44": 16})

    def test_outlines_show_by_their_width_and_the_outer_line_is_marked(self):
        got = colours_of(inked_figure(light := "#A18E81", "#10151C"))
        outer = sum(s for (c, o), s in got.items() if o)
        self.assertTrue(all(c == "#10151C" for (c, o) in got if o))
        # a 16 x 16 figure ringed by 1.5 px of its 3-px line: about 100 of about 360 pixels
        self.assertGreater(outer, 0.2)
        self.assertLess(outer, 0.4)
        self.assertIn((light, False), got)

    def test_a_sunk_outer_line_leaves_the_figure(self):
        fill, line = "#F4F2EC", "#1E2733"  # the line is the lab's dark tone itself
        colours = {(fill, False): 0.6, (line, True): 0.4}
        self.assertAlmostEqual(verify.readability(colours, "#1E2733"), 1.0)
        inner = {(fill, False): 0.6, (line, False): 0.4}  # the same tone as an inner line counts
        self.assertAlmostEqual(verify.readability(inner, "#1E2733"), 0.6)

    def test_half_the_distance_counts_half(self):
        grey = "#777777"  # L* 50
        self.assertAlmostEqual(verify.readability({(grey, False): 1.0}, "#3B3B3B"), 0.84, delta=0.03)
        self.assertAlmostEqual(verify.readability({(grey, False): 1.0}, "#777777"), 0.0)


if __name__ == "__main__":
    unittest.main()
