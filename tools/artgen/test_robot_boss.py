"""The robot boss's clips keep the frame rules its code reads: the closed loops (stand, walk) end
on a copy of their first frame, the one-shot clips last past the frames that strike or launch, and
the hull's box in the body model stays under the head, clear of the rack's tubes."""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue  # noqa: E402
from rigs import bosses  # noqa: E402


class RobotBossClips(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.clips = {c.name: c for c in bosses.robot_boss()}

    def test_the_loops_end_on_a_copy_of_their_first_frame(self):
        for name in ("RobobotStand_mc", "RobobotWalk_mc"):
            with self.subTest(name):
                frames = self.clips[name].frames
                self.assertEqual(frames[0].svg_items(), frames[-1].svg_items())
                self.assertNotEqual(frames[0].svg_items(), frames[1].svg_items(), "the loop moves")

    def test_the_one_shots_last_past_their_strike_and_launch_frames_and_come_back_to_rest(self):
        # the fist's last point, the fireball and the last rocket
        cases = (("RobobotAttackMelee_mc", bosses.MELEE_START + len(bosses.MELEE) - 1),
                 ("RobobotAttackFire_mc", bosses.FIRE_FRAME), ("RobobotAttackRocket_mc", bosses.SALVO_FRAMES[-1]))
        for name, last in cases:
            with self.subTest(name):
                frames = self.clips[name].frames
                self.assertGreater(len(frames), last)
                self.assertEqual(len(frames), catalogue.clips()[name][0])
                self.assertEqual(frames[0].svg_items(), frames[-1].svg_items(), "back to the stand's pose")


class RobotBossBody(unittest.TestCase):
    def box(self, svg, alias):
        m = re.search(r'data-p-alias="%s"[^>]* x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)" '
                      r'transform="translate\(([-\d.]+) ([-\d.]+)\)"' % alias, svg)
        self.assertIsNotNone(m, alias)
        x, y, w, h, tx, ty = map(float, m.groups())
        return x + tx, y + ty, x + tx + w, y + ty + h

    def test_the_rack_fires_from_inside_the_head_and_clear_of_the_hull(self):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models",
                            "RobobotBossBody_mc.svg")
        with open(path) as f:
            svg = f.read()
        hull, head = self.box(svg, "body"), self.box(svg, "head")
        self.assertGreaterEqual(hull[1], head[3], "the hull's box starts under the head's")
        for x in (-6, 6, 20, -20):  # the tubes, facing left and right, 48 px above the centre
            with self.subTest(x):
                self.assertTrue(head[0] < x < head[2] and head[1] < -48 < head[3])


if __name__ == "__main__":
    unittest.main()
