"""The secondary motion of the human figures: springs that lag and overshoot, a braid that swings
with the companion's motion and closes its loops, coats and straps that follow the body."""
import math
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rigs import companion, hero, people  # noqa: E402
from rigs.humanoid import Character  # noqa: E402


def fina_braid(action, poses, loop=True):
    ch = Character(companion.dims(3.0), companion.painters("Fina"))
    return people.braid_frames(ch, poses, companion.BRAID_ROOT, companion.BRAID_REST,
                               companion.braid_air(action, len(poses)), loop)


def tip(root, angles):
    x, y = root
    for a in angles:
        x += people.BRAID_LINK * math.cos(math.radians(a))
        y += people.BRAID_LINK * math.sin(math.radians(a))
    return x, y


class Spring(unittest.TestCase):
    def test_a_step_is_overshot_then_settled(self):
        out = people.follow([0.0] + [10.0] * 40, loop=False)
        self.assertGreater(max(out), 10.5)
        self.assertAlmostEqual(out[-1], 10.0, delta=0.3)

    def test_a_loop_closes_and_lags_its_drive(self):
        n = 25
        drive = [math.sin(2 * math.pi * i / (n - 1)) for i in range(n)]
        out = people.follow(drive)
        self.assertEqual(out[0], out[-1])
        peak = max(range(n - 1), key=lambda i: drive[i])
        self.assertGreater(max(range(n - 1), key=lambda i: out[i]), peak)


class Braid(unittest.TestCase):
    def test_loops_close_and_every_frame_moves(self):
        cases = [("Stand", companion.stand()), ("Run", companion.gait(16, 27.0, 7.0, -10.0)),
                 ("Walk", companion.gait(20, 29.0, 4.0, -4.0)), ("Work", companion.work())]
        for action, poses in cases:
            with self.subTest(action):
                b = fina_braid(action, poses)
                self.assertEqual(b[0][1], b[-1][1])
                for i in range(len(b) - 2):  # no run of frames where she moves and the braid hangs still
                    self.assertNotEqual(b[i][1], b[i + 1][1], "frames %d and %d" % (i + 1, i + 2))

    def test_it_streams_back_when_she_runs_and_hangs_when_she_stands(self):
        stand = fina_braid("Stand", companion.stand())
        run = fina_braid("Run", companion.gait(16, 27.0, 7.0, -10.0))
        mean = lambda b: sum(sum(a) / len(a) for _, a in b) / len(b)  # noqa: E731
        self.assertGreater(mean(stand), 70.0)  # about straight down (90)
        self.assertLess(mean(run), mean(stand) - 15.0)  # toward +x: behind her as she runs left

    def test_the_swing_reaches_the_tip_late(self):
        b = fina_braid("Walk", companion.gait(20, 29.0, 4.0, -4.0))
        first = max(range(19), key=lambda i: b[i][1][0])
        last = max(range(19), key=lambda i: b[i][1][-1])
        self.assertIn((last - first) % 19, range(1, 6))

    def test_in_a_jump_it_hangs_while_she_rises_and_lifts_as_she_falls(self):
        b = fina_braid("Jump", companion.jump(), loop=False)
        for frame, below in ((6, True), (17, False)):
            with self.subTest(frame=frame):
                root, angles = b[frame - 1]
                self.assertEqual(tip(root, angles)[1] > root[1], below)

    def test_it_never_swings_into_her_head(self):
        for action, poses, loop in (("Attack", companion.attack(), False), ("Jump", companion.jump(), False),
                                    ("Run", companion.gait(16, 27.0, 7.0, -10.0), True)):
            for f, (root, angles) in enumerate(fina_braid(action, poses, loop), 1):
                with self.subTest(action, frame=f):
                    self.assertLess(max(angles), people.HIGH + 10.0)
                    self.assertGreater(min(angles), people.LOW - 10.0)


class Cloth(unittest.TestCase):
    def test_a_coat_swings_on_a_walk_and_barely_at_rest(self):
        walk = people.skirt_frames(people.PERSON, people.walk_poses(), True, 0.8)
        stand = people.skirt_frames(people.PERSON, people.stand_poses(), True)
        spread = lambda xs: max(xs) - min(xs)  # noqa: E731
        for side in (0, 1):  # the hem's front and back
            with self.subTest(side=side):
                self.assertGreater(spread([h[side] for h in walk]), 2.0)
                self.assertGreater(spread([h[side] for h in walk]), 3 * spread([h[side] for h in stand]))
        self.assertEqual(walk[0], walk[-1])

    def test_the_backpack_strap_trails_behind_a_run(self):
        ys = [hero.RUN_WEAPON_Y[i] - hero.NEAR_SHOULDER[1] for i in range(17)]
        swing = [a for a, b in hero.pack_motion(ys, loop=True, air=28.0)]
        rest = [a for a, b in hero.pack_motion([0.0] * 18, loop=True)]
        self.assertGreater(min(swing), 90.0)  # behind him (-x) on every frame of the run
        self.assertGreater(max(swing) - min(swing), 10.0)
        self.assertAlmostEqual(rest[0], 90.0, delta=0.01)


if __name__ == "__main__":
    unittest.main()
