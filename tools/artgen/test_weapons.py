"""The hero's weapon clips: motion that shows on every frame where the clip must move, and guns
that fit the hands the game puts on them (the muzzles and back-hand grips are the game's)."""
import math
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rigs import guns, weapons  # noqa: E402

NUM = re.compile(r"-?\d+(?:\.\d+)?(?:e-?\d+)?")
STILL = 0.25  # px: a frame whose every point moves less than this looks the same at 1:1


def frame_points(clip, frame):
    """Every drawn point of a frame in clip coordinates, with a marker per item (the part it
    places, or a drawn shape's paint) so that frames drawn from other parts never compare."""
    out = []
    for item in frame.items:
        use = re.match(r'<use xlink:href="#([^"]+)" transform="matrix\(([^)]*)\)"', item)
        if use:
            a, b, c, d, e, f = [float(v) for v in NUM.findall(use.group(2))]
            out.append(("part", use.group(1)))
            out += [(a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f) for p in clip.def_points[use.group(1)]]
            continue
        path = re.search(r' d="([^"]*)"', item)
        nums = [float(v) for v in NUM.findall(path.group(1))] if path else []
        out.append(("shape", re.sub(r' d="[^"]*"', "", item)))
        out += list(zip(nums[0::2], nums[1::2]))
    return out


def movement(clip, i):
    """How far the drawing moves from frame i to frame i + 1 (0-based): the largest move of
    any point, infinite when the frames are drawn from other parts."""
    a, b = frame_points(clip, clip.frames[i]), frame_points(clip, clip.frames[i + 1])
    if len(a) != len(b):
        return math.inf
    most = 0.0
    for p, q in zip(a, b):
        if isinstance(p[0], str) or isinstance(q[0], str):
            if p != q:
                return math.inf
            continue
        most = max(most, math.hypot(p[0] - q[0], p[1] - q[1]))
    return most


def longest_hold(clip):
    """(frames, first frame) of the longest run of frames that look the same."""
    best, run, start, best_start = 1, 1, 1, 1
    for i in range(len(clip.frames) - 1):
        if movement(clip, i) < STILL:
            run += 1
        else:
            run, start = 1, i + 2
        if run > best:
            best, best_start = run, start
    return best, best_start


def built(kind):
    return [c for c in guns.build() + weapons.build() if c.name.endswith(kind + "_mc")]


class Motion(unittest.TestCase):
    def test_the_measure_sees_a_hold_and_a_move(self):
        from emit import Clip
        import shapes as S
        c = Clip("Probe_mc", "test")
        for dx in (0.0, 0.0, 0.1, 1.0):
            c.frame().draw(S.Shape(S.rrect(dx, 0, 4, 4, 1), "#808080"))
        self.assertEqual(movement(c, 0), 0.0)
        self.assertLess(movement(c, 1), STILL)
        self.assertGreater(movement(c, 2), STILL)
        self.assertEqual(longest_hold(c), (3, 1))

    def test_no_shot_frame_repeats_the_one_before(self):
        # a shot is short: every frame after the trigger must show the kick or its settling
        for clip in built("Shot"):
            with self.subTest(clip.name):
                frames, first = longest_hold(clip)
                self.assertEqual(frames, 1, "frames %d to %d look the same" % (first, first + frames - 1))

    def test_no_reload_holds_more_than_three_frames(self):
        # the hand may pause at the magazine well and the clip settles on the resting pose
        for clip in built("Reload"):
            with self.subTest(clip.name):
                frames, first = longest_hold(clip)
                self.assertLessEqual(frames, 3, "frames %d to %d look the same" % (first, first + frames - 1))
