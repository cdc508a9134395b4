"""The effects read as they should on screen: explosions keep a white-hot core and a rim while
they burn, throw dark debris clear of the fire and roll up into smoke of several tones; the
healing glow fades out softly instead of ending on a hard edge; the head-shot bursts are the size
the bible gives them (48 px), the green one a palette swap of the red."""
import os
import sys
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import verify  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def frames(name):
    root = ET.parse(os.path.join(ART, name)).getroot()
    return root, [el for el in root if el.get("data-frame") is not None]


def shapes(frame):
    """(fill, opacity, points) of every shape drawn in a frame (effects carry no transforms on
    their filled shapes other than the ones the points already hold)."""
    out = []
    for el in frame.iter():
        fill = el.get("fill")
        if fill is None or fill == "none":
            continue
        pts = verify.element_points(el)
        if not pts:
            continue
        out.append((fill, float(el.get("opacity", el.get("fill-opacity", 1))), el.get("transform"), pts))
    return out


def span(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return max(xs) - min(xs), max(ys) - min(ys)


def ink_box(frame):
    pts = [p for _, _, _, ps in shapes(frame) for p in ps]
    return span(pts) if pts else (0.0, 0.0)


class Explosion(unittest.TestCase):
    NAME = "EffectExplosion_mc.svg"

    def test_the_burning_frames_have_a_core_a_rim_and_debris_clear_of_the_fire(self):
        _root, fs = frames(self.NAME)
        for n in range(6, 11):  # the fire at its height
            with self.subTest(frame=n):
                got = shapes(fs[n - 1])
                if n < 10:  # the core is spent as the fire turns to smoke
                    self.assertTrue(any(f == "url(#core)" for f, *_ in got), "a white-hot core")
                solid = [(f, verify.lightness(f)) for f, op, _, _ in got if f.startswith("#") and op >= 0.9]
                self.assertTrue(any(L < 55 and f.upper() not in ("#2A2624", "#4A4038") for f, L in solid),
                                "a dark rim round the fire")
                self.assertTrue(any(L < 20 for f, L in solid), "dark debris")

    def test_the_smoke_rolls_up_in_layers_of_several_tones(self):
        _root, fs = frames(self.NAME)
        for n in range(13, 19):
            with self.subTest(frame=n):
                tones = {round(verify.lightness(f) / 8) for f, op, _, _ in shapes(fs[n - 1])
                         if f.startswith("#") and op >= 0.3}
                self.assertGreaterEqual(len(tones), 3, "a shadowed underside, a body and lit tops")


class Healing(unittest.TestCase):
    def test_the_glow_fades_out_and_no_flat_shape_is_larger_than_a_plus_sign(self):
        root, fs = frames("EffectHealing_mc.svg")
        grads = {g.get("id"): g for g in root.iter() if g.tag.endswith("radialGradient")}
        for n in range(5, 17):
            with self.subTest(frame=n):
                got = shapes(fs[n - 1])
                glows = [f for f, *_ in got if f.startswith("url(")]
                self.assertTrue(glows, "a glow")
                for f in glows:
                    stops = [s for s in grads[f[5:-1]] if s.tag.endswith("stop")]
                    self.assertEqual(float(stops[-1].get("stop-opacity")), 0.0, "the glow fades to nothing at its edge")
                for f, op, _, pts in got:
                    if f.startswith("#"):
                        self.assertLessEqual(max(span(pts)), 8.0, "only the plus signs are flat")


class Headshot(unittest.TestCase):
    def test_the_bursts_are_about_48_px_and_the_green_one_swaps_colours_only(self):
        boxes = {}
        for name in ("EffectExplosionHeadshot1_mc.svg", "EffectExplosionHeadshot1Green_mc.svg"):
            _root, fs = frames(name)
            boxes[name] = [ink_box(f) for f in fs]
            widest = max(w for w, h in boxes[name])
            with self.subTest(name):
                self.assertGreaterEqual(widest, 42.0)
                self.assertLessEqual(widest, 56.0)
        red, green = boxes.values()
        self.assertEqual(red, green)


if __name__ == "__main__":
    unittest.main()
