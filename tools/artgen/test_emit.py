"""The clip writer's heavy outer line: a silhouette under every frame of an inked clip, thinned
inner lines, parts kept out of it on request, and a body box the physics models can rely on."""
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shapes as S  # noqa: E402
from emit import Clip  # noqa: E402
from geom import rotate, translate  # noqa: E402
from paint import inked, part  # noqa: E402
from palette import Material  # noqa: E402

SKIN = Material("#9A8A70")


def arm():
    return part(S.poly([(-3, 0), (3, 0), (3, 20), (-3, 20)]), SKIN, hl=S.poly([(-2, 1), (2, 1), (2, 4), (-2, 4)]))


def body():
    return part(S.circle(0, 0, 10), SKIN)


def figure(ink, arm_inked=True):
    """Two frames of a body and an arm placed as defined parts, plus a shape drawn directly."""
    c = Clip("Test_mc", "test")
    c.ink = ink
    for a in (0, 40):
        f = c.frame()
        f.put("body", body, translate(0, 0))
        f.put("arm", arm, translate(8, 0) * rotate(a), ink=arm_inked)
        f.draw(S.Shape(S.poly([(-4, 12), (4, 12), (0, 18)]), "#111111", "#000000", 1.5))
    return c


def silhouettes(frame):
    """The frame's heavy-line elements (they come first) and the rest."""
    items = frame.svg_items()
    n = sum(1 for i in items if 'class="silhouette"' in i)
    return items[:n], items[n:]


def ring():
    """A loop of wire: an outline with nothing filled under it."""
    return [S.Shape(S.circle(0, 0, 6), "none", "#333333", 1.5)]


class HeavyOuterLine(unittest.TestCase):
    def test_an_inked_frame_starts_with_one_grown_fill_of_every_filled_outline(self):
        c = figure(("#101010", 3.0, 1.0))
        for f in c.frames:
            line, rest = silhouettes(f)
            self.assertEqual(rest, f.items)
            self.assertEqual(len(line), 1)
            self.assertIn('fill="#101010"', line[0])
            self.assertNotIn("stroke=", line[0])
            # body circle, arm outline, the triangle drawn straight in: three closed subpaths
            self.assertEqual(line[0].count("Z"), 3)
        self.assertNotEqual(silhouettes(c.frames[0])[0], silhouettes(c.frames[1])[0], "the arm moves")

    def test_a_placed_part_grows_by_half_the_line_on_every_side_as_it_turns(self):
        c = Clip("Grow_mc", "test")
        c.ink = ("#101010", 4.0, 1.0)
        f = c.frame()
        f.put("arm", lambda: part(S.poly([(-3, 0), (3, 0), (3, 20), (-3, 20)]), SKIN), translate(5, 5) * rotate(90))
        d = f.svg_items()[0].split('d="')[1].split('"')[0]
        vals = [float(v) for v in d.replace("M", " ").replace("L", " ").replace("Z", " ").split()]
        xs, ys = vals[0::2], vals[1::2]
        # the 6 x 20 arm turned to lie along -x from (5, 5), grown by 2 on every side
        self.assertEqual((round(min(xs), 2), round(max(xs), 2), round(min(ys), 2), round(max(ys), 2)), (-17, 7, 0, 10))

    def test_a_ring_keeps_its_hole_the_line_is_stroked(self):
        c = Clip("Ring_mc", "test")
        c.ink = ("#101010", 3.0, 1.0)
        f = c.frame()
        f.put("ring", ring, translate(0, 0))
        line, _ = silhouettes(f)
        self.assertEqual(len(line), 1)
        self.assertIn('fill="none" stroke="#101010" stroke-width="3"', line[0])
        g = Clip("DrawnRing_mc", "test").frame()
        g.clip.ink = ("#101010", 3.0, 1.0)
        g.draw(ring())
        self.assertIn('fill="none" stroke="#101010"', silhouettes(g)[0][0])

    def test_a_clip_may_ask_for_the_stroked_line(self):
        import emit
        c = figure(("#101010", 3.0, 1.0, emit.STROKED))
        line, _ = silhouettes(c.frames[0])
        self.assertEqual(len(line), 1)
        self.assertIn('fill="none" stroke="#101010" stroke-width="3"', line[0])
        self.assertEqual(line[0].count("Z"), 3)

    def test_inner_outlines_are_thinned_but_never_widened(self):
        c = figure(("#101010", 3.0, 1.0))
        text = c.svg()
        self.assertNotIn('stroke-width="1.5"', text)
        self.assertIn('stroke-width="1"', text)
        thin = Clip("Thin_mc", "test")
        thin.ink = ("#101010", 3.0, 1.2)
        thin.frame().draw(S.Shape(S.poly([(0, 0), (5, 0), (5, 5)]), "#222222", "#000000", 0.8))
        self.assertIn('stroke-width="0.8"', thin.svg())

    def test_a_part_kept_out_adds_nothing_to_the_silhouette(self):
        c = figure(("#101010", 3.0, 1.0), arm_inked=False)
        for f in c.frames:
            line, _ = silhouettes(f)
            self.assertEqual(line[0].count("Z"), 2, "the body and the triangle alone")

    def test_a_plain_clip_is_written_as_before(self):
        c = figure(None)
        for f in c.frames:
            self.assertEqual(f.svg_items(), f.items)

    def test_the_body_box_ignores_the_silhouette_and_the_thinning(self):
        plain, heavy = figure(None), figure(("#101010", 5.0, 1.0))
        heavy.bounds()  # grows the outlines and bounds them
        for p, h in zip(plain.frames, heavy.frames):
            self.assertEqual((p.core.x0, p.core.y0, p.core.x1, p.core.y1), (h.core.x0, h.core.y0, h.core.x1, h.core.y1))
            self.assertEqual((p.box.x0, p.box.x1), (p.core.x0, p.core.x1))
            # the silhouette's outer half (2.5) reaches past the plain outline's (0.75)
            self.assertAlmostEqual(h.box.x0, p.box.x0 - 1.75, places=6)
        x, y, w, hgt = heavy.bounds()
        px, py, pw, ph = plain.bounds()
        self.assertLessEqual(x, px)
        self.assertGreaterEqual(w, pw)

    def test_a_silhouette_from_paint_stays_out_of_the_body_box(self):
        c = Clip("Gun_mc", "test")
        shapes = part(S.poly([(0, 0), (30, 0), (30, 6), (0, 6)]), SKIN)
        f = c.frame()
        f.draw(inked(shapes, ("#161819", 4.0, 1.0)))
        g = Clip("GunPlain_mc", "test").frame()
        g.draw(shapes)
        self.assertEqual((f.core.x0, f.core.y0, f.core.x1, f.core.y1), (g.box.x0, g.box.y0, g.box.x1, g.box.y1))
        self.assertLess(f.box.x0, f.core.x0)


if __name__ == "__main__":
    unittest.main()


class Grown(unittest.TestCase):
    def test_a_grown_silhouette_is_one_fill_just_outside_the_outlines(self):
        import emit
        for name, pts in (("clockwise", [(0, 0), (10, 0), (10, 6), (0, 6)]), ("anticlockwise", [(0, 0), (0, 6), (10, 6), (10, 0)])):
            with self.subTest(name):
                got = emit.grown(S.poly(pts), 1.5)
                xs = [c[1] for c in got if c[0] != "Z"]
                ys = [c[2] for c in got if c[0] != "Z"]
                self.assertEqual(tuple(round(v, 6) for v in (min(xs), max(xs), min(ys), max(ys))), (-1.5, 11.5, -1.5, 7.5))
        c = Clip("Test_mc", "test")
        c.ink = ("#101010", 3.0, 1.0, emit.GROWN)
        c.frame().put("body", body, translate(0, 0))
        sil = c.frames[0].svg_items()[0]
        self.assertIn('class="silhouette"', sil)
        self.assertNotIn("stroke=", sil)
