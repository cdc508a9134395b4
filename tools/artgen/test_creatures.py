"""The beasts and machines that walk: their loose pieces (the wolf's tail and ears, the robots'
antenna, the barnacle's feelers) trail the body and close their loops, the parts they came off
keep the boxes the physics models were measured on, and the detail cut into a part costs no
element and never joins the heavy outer line."""
import math
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shapes as S  # noqa: E402
from geom import Box  # noqa: E402
from paint import part  # noqa: E402
from rigs import barnacle, robot, spider, wolf  # noqa: E402
from rigs.marks import inside, scored, trace  # noqa: E402


def measured(shapes):
    """The box the models measure a part by (outlines at their drawn-with widths)."""
    b = Box()
    for s in shapes:
        for x, y in s.points():
            b.add(x, y, s.body_pad())
    return b.x0, b.y0, b.x1, b.y1


class LoosePieces(unittest.TestCase):
    CASES = [
        # (what, rig, poses, loop, piece, least swing in degrees)
        ("wolf stand, tail root", wolf.WOLF, wolf.stand(), True, "tail1", 6.0),
        ("wolf stand, tail tip", wolf.WOLF, wolf.stand(), True, "tail2", 10.0),
        ("wolf walk, near ear", wolf.WOLF, wolf.walk(), True, "ear1", 3.0),
        ("wolf fire, tail tip", wolf.WOLF, wolf.fire(), False, "tail2", 20.0),
        ("wolf jump, tail root", wolf.WOLF, wolf.jump(), False, "tail1", 20.0),
        ("robot walk, antenna", robot.character("Spade"), robot.walk(), True, "antenna", 10.0),
        ("robot pick, antenna", robot.character("Pick"), robot.attack("Pick"), False, "antenna", 20.0),
    ]

    def test_pieces_swing_on_their_own_and_end_where_they_start(self):
        for what, rig, poses, loop, piece, least in self.CASES:
            with self.subTest(what):
                sway = [p.sway[piece] for p in rig.swing(poses, loop)]
                self.assertEqual(len(sway), len(poses))
                self.assertGreater(max(sway) - min(sway), least)
                # a loop's last frame repeats its first; a one-shot comes back to its first pose
                self.assertAlmostEqual(sway[0], sway[-1], places=6)

    def test_the_tail_tip_trails_its_root(self):
        # the tip turns the same way as the root, but later: it peaks after the root in the fire
        sway = wolf.WOLF.swing(wolf.fire(), False)
        root = [p.sway["tail1"] for p in sway]
        tip = [p.sway["tail1"] + p.sway["tail2"] for p in sway]
        self.assertGreater(tip.index(max(tip)), root.index(max(root)))


class FollowThrough(unittest.TestCase):
    def strikes(self):
        """(what, the striking tip on every frame, the last strike frame)"""
        out = []
        for v, (points, first, _n) in robot.POINTS.items():
            rig = robot.character(v)
            out.append(("robot " + v, [rig.hand_tip(p) for p in robot.attack(v)], first + len(points) - 1))
        out.append(("wolf boss", [wolf.WOLF.hand_tip(p) for p in wolf.attack()], 24 + len(wolf.POINTS) - 1))
        rig = spider.Spider()
        out.append(("spider", [rig.claw_at(p) for p in spider.attack()], 14 + len(spider.CLAW) - 1))
        return out

    def test_the_blow_carries_on_past_its_last_point_and_swings_home_without_a_jump(self):
        for what, tips, last in self.strikes():
            with self.subTest(what):
                at = lambda f: tips[f - 1]
                blow = (at(last)[0] - at(last - 1)[0], at(last)[1] - at(last - 1)[1])
                on = (at(last + 1)[0] - at(last)[0], at(last + 1)[1] - at(last)[1])
                self.assertGreater(blow[0] * on[0] + blow[1] * on[1], 0.0, "the tip stops dead on the last point")
                step = lambda f: math.hypot(at(f + 1)[0] - at(f)[0], at(f + 1)[1] - at(f)[1])
                fastest_blow = max(step(f) for f in range(last - 3, last))
                for f in range(last, len(tips)):
                    self.assertLess(step(f), 2.5 * fastest_blow, "frame %d jumps home" % (f + 1))  # quicker, never a snap

    def test_a_landing_springs_up_past_the_stance(self):
        for what, poses, land in (("spider", spider.jump(), 18), ("mini spider", spider.jump(20, (4, 15), 15), 15)):
            with self.subTest(what):
                after = [p.body[1] for p in poses[land:]]
                self.assertLess(min(after), -1.0)  # up (-y) past the rest height 0
                self.assertEqual(poses[-1].body, spider.REST.body)


class MeasuredBoxes(unittest.TestCase):
    def test_a_head_whose_pieces_swing_apart_measures_as_it_did_whole(self):
        cases = [("wolf head", wolf.head(None), wolf.head(None, ears=False)),
                 ("robot head", robot.head("Spade"), robot.head("Spade", with_antenna=False))]
        for what, whole, bare in cases:
            with self.subTest(what):
                self.assertEqual(measured(whole), measured(bare))
                # and the traces left behind paint nothing
                painted = [s for s in bare if s.fill != "none" or s.stroke]
                self.assertLess(len(painted), len(whole))

    def test_the_wolf_head_and_mane_stay_inside_the_boxes_the_models_were_measured_on(self):
        # the head zones and the ragdoll's head and body come from these boxes: a muzzle, ruff or
        # mane lock drawn past them would move the physics
        for v in sorted(set(wolf.FIRE_JAW)) + [None]:
            with self.subTest(jaw=v):
                self.assertEqual(measured(wolf.head(v)), measured([wolf.measured_head(v)]))
                self.assertEqual(measured(wolf.head(v, ears=False)), measured([wolf.measured_head(v)]))
        torso = wolf.torso(None)
        without_mane = [s for s in torso if wolf.MANE.base not in (s.fill, s.stroke) and wolf.MANE.line != s.stroke]
        self.assertLess(len(without_mane), len(torso))
        self.assertEqual(measured(torso), measured(without_mane))

    def test_a_trace_paints_nothing_and_joins_no_outline(self):
        shapes = [S.Shape(S.circle(0, 0, 3), "#808080", "#101010", 2.0), S.Shape(S.circle(6, 0, 1), "#F0F0F0")]
        t = trace(shapes)
        self.assertEqual((t.fill, t.stroke), ("none", None))
        self.assertEqual(t.closed_outlines(), [])
        self.assertEqual(measured([t]), measured(shapes))


class Detail(unittest.TestCase):
    def test_cut_lines_add_no_outline_and_cost_at_most_one_element(self):
        curve = [[(1, 1), (5, 2), (9, 1)]]
        zig = [[(1, 4), (3, 2), (5, 4), (7, 2)]]
        with_outline = part(S.rrect(0, 0, 10, 6, 1), "#808080", shade=S.rrect(0, 3, 10, 3))
        one_shape = part(S.rrect(0, 0, 10, 6, 1), "#808080")
        cases = [
            # (what, shapes, curves, zigzags, elements added)
            ("curves in an outline of its own", with_outline, curve, (), 0),
            ("zigzags in an outline of its own", with_outline, (), zig, 0),
            ("zigzags in a filled outline", one_shape, (), zig, 0),
            ("curves on a filled outline come as one stroke", one_shape, curve, zig, 1),
            ("a straight cut in a filled outline", one_shape, [[(2, 0), (2, 6)]], (), 0),
            ("fills after the outline carry no line", with_outline + [S.Shape(S.circle(5, 3, 1), "#F0F0F0")], (), zig, 0),
        ]
        for what, shapes, lines, zigzags, more in cases:
            with self.subTest(what):
                cut = scored(shapes, lines, zigzags)
                self.assertEqual(len(cut), len(shapes) + more)
                # every cut is drawn by an outline
                drawn = sum(len(s.cmds) for s in cut if s.stroke) - sum(len(s.cmds) for s in shapes if s.stroke)
                self.assertGreaterEqual(drawn, sum(2 * (len(z) - 1) for z in zigzags) + (3 if lines and len(lines[0]) > 2 else 0))
                self.assertEqual(sum((s.closed_outlines() for s in cut), []), sum((s.closed_outlines() for s in shapes), []))
                self.assertEqual(measured(cut), measured(shapes))
                # a filled path only ever takes straight two-point cuts: they have no area to fill
                for before, after in zip(shapes, cut):
                    if after.fill != "none":
                        added = after.cmds[len(before.cmds):]
                        self.assertTrue(all(c[0] in "ML" for c in added), added)
                        self.assertEqual(sum(1 for c in added if c[0] == "M"), sum(1 for c in added if c[0] == "L"))


    def test_a_part_inside_others_is_drawn_the_same_but_stays_out_of_the_heavy_line(self):
        pin = S.Shape(S.circle(0, 0, 2.6), "#3C4046", "#101010", 1.2)
        kept = inside(pin)
        self.assertEqual(pin.closed_outlines()[:-1], [c for c in pin.cmds if c[0] != "Z"])
        self.assertEqual(kept.closed_outlines(), [])
        self.assertEqual((kept.fill, kept.stroke, kept.width), (pin.fill, pin.stroke, pin.width))
        self.assertEqual(measured([kept]), measured([pin]))
        # the path still ends where it starts, so its outline closes on the eye
        self.assertEqual(kept.cmds[-1][-2:], kept.cmds[0][1:3])


class Barnacle(unittest.TestCase):
    def test_the_feelers_flare_after_the_mouth_opens_and_swing_past_it(self):
        opens = [0.0] * 4 + [1.0] * 16
        spread = barnacle.feeler_spread(opens, False)
        self.assertLess(spread[4], 0.5)  # late
        self.assertGreater(max(spread), 1.0)  # past the mouth
        self.assertAlmostEqual(spread[-1], 1.0, delta=0.15)  # and settling on it

    def test_the_idle_loop_closes(self):
        clip = [c for c in barnacle.build() if c.name == "BarnacleIdle_mc"][0]
        self.assertEqual(clip.frames[0].items, clip.frames[23].items)


if __name__ == "__main__":
    unittest.main()
