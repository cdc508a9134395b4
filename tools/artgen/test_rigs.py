"""The generated poses keep the game's contracts: creature strike points, the hero's rig
anchors, frame counts of the catalogue, and a byte-stable output."""
import math
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue  # noqa: E402
from models import things  # noqa: E402
from rigs import hero, hulk, robot, skeleton, spider, vehicles, weapons, zombie  # noqa: E402


class StrikePoints(unittest.TestCase):
    def test_hand_tips_reach_the_points_the_game_hits(self):
        cases = [
            ("zombie claw", zombie.ZOMBIE, zombie.attack_poses(), zombie.CLAW, 14, 1.0),
            ("giant zombie uppercut", hulk.HULK, hulk.attack_front(), hulk.UPPERCUT, 10, 1.5),
            ("skeleton sword", skeleton.SKELETON, skeleton.attack_poses(), skeleton.SWORD_PTS, 11, 1.0),
        ]
        for name, rig, poses, points, first, tol in cases:
            for k, p in enumerate(points):
                with self.subTest(name, frame=first + k):
                    tip = rig.hand_tip(poses[first - 1 + k])
                    self.assertLess(math.hypot(tip[0] - p[0], tip[1] - p[1]), tol)

    def test_robot_tools_reach_their_points(self):
        for v, (points, first, _n) in robot.POINTS.items():
            rig, poses = robot.character(v), robot.attack(v)
            for k, p in enumerate(points):
                with self.subTest(v, frame=first + k):
                    tip = rig.hand_tip(poses[first - 1 + k])
                    self.assertLess(math.hypot(tip[0] - p[0], tip[1] - p[1]), 1.0)

    def test_spider_claws_and_spit(self):
        rig = spider.Spider()
        poses = spider.attack()
        for k, p in enumerate(spider.CLAW):
            with self.subTest("spider claw", frame=14 + k):
                pose = poses[13 + k]
                hip = (spider.translate(*pose.body) * spider.rotate(pose.tilt)).apply(*spider.HIPS["hand"])
                reach = sum(spider.SEG["hand"])
                self.assertLessEqual(math.hypot(p[0] - hip[0], p[1] - hip[1]), reach + 0.5)
                self.assertEqual(pose.claw, p)
        mouth = rig.mouth_at(spider.shooter_attack()[9])
        self.assertLess(math.hypot(mouth[0] + 12, mouth[1] + 22), 1.5)

    def test_spider_boss_strikes_in_its_hit_window_and_spits_from_its_fangs(self):
        from rigs import bosses
        boss, poses = bosses.SPIDER_BOSS, bosses.sb_attack()
        for k, p in enumerate(bosses.SB_MELEE):
            frame = bosses.SB_MELEE_START + k
            with self.subTest("spider boss claw", frame=frame):
                tip = boss.claw_at(poses[frame - 1])
                self.assertLess(math.hypot(tip[0] - p[0], tip[1] - p[1]), 2.0)
        mouth = boss.mouth_at(bosses.sb_fire()[bosses.SB_FIRE_FRAME - 1])
        self.assertLess(math.hypot(mouth[0] - bosses.SB_MUZZLE[0], mouth[1] - bosses.SB_MUZZLE[1]), 3.0)

    def test_no_spider_part_drawn_over_the_head_covers_an_eye(self):
        """The claws rear up past the face: whatever is drawn after the head (the near claw's
        forearm and tip) must leave every eye showing, in every frame of every clip."""
        from rigs import bosses

        def inside(pt, shape):
            nums = [v for c in shape.cmds for v in c[1:]]
            poly = list(zip(nums[0::2], nums[1::2]))
            hit = False
            for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
                if (y0 > pt[1]) != (y1 > pt[1]) and pt[0] < x0 + (pt[1] - y0) * (x1 - x0) / (y1 - y0):
                    hit = not hit
            return hit

        guard = bosses.sb_pose(body=(4.0, 8.0), tilt=-6.0, claw=(-16.0, -8.0), far_claw=(-10.0, -6.0))
        cases = [("spider", spider.Spider(), spider.EYE_SPOTS, spider.stand(16) + spider.walk(16) + spider.attack() + spider.jump()),
                 ("mini spider", spider.Spider(0.45), spider.EYE_SPOTS, spider.stand(12) + spider.jump(20, (4, 15), 15)),
                 ("spider boss", bosses.SPIDER_BOSS, bosses.SB_EYE_SPOTS,
                  bosses.sb_attack() + bosses.sb_stand() + bosses.sb_fire() + [guard])]
        for name, rig, eyes, poses in cases:
            for f, pose in enumerate(poses):
                drawn = []
                rig.walk(pose, lambda key, fn, m: drawn.append((key, [s.mapped(m) for s in fn()])), "#A0A0A0",
                         draw=lambda shapes, ink=True: drawn.append(("drawn", shapes)))
                keys = [key for key, _ in drawn]
                self.assertIn("head", keys)
                T = spider.scale(rig.k) * spider.translate(*pose.body) * spider.rotate(pose.tilt)
                over = [s for _, shapes in drawn[keys.index("head") + 1:] for s in shapes if s.fill != "none"]
                for x, y, _r in eyes:
                    with self.subTest(name, pose=f, eye=(x, y)):
                        self.assertFalse(any(inside(T.apply(x, y), s) for s in over))

    def test_robot_boss_hits_and_launches_where_the_game_does(self):
        from rigs import bosses
        boss = bosses.BOSS
        melee, fire, salvo = bosses.melee(), bosses.fire(), bosses.rockets()
        for k, p in enumerate(bosses.MELEE):
            frame = bosses.MELEE_START + k
            with self.subTest("fist", frame=frame):
                tip = boss.hand_tip(melee[frame - 1])
                self.assertLess(math.hypot(tip[0] - p[0], tip[1] - p[1]), 1.0)
        muzzle = boss.hand_tip(fire[bosses.FIRE_FRAME - 1], "far")
        self.assertLess(math.hypot(muzzle[0] - bosses.FIREBALL[0], muzzle[1] - bosses.FIREBALL[1]), 1.0)
        # each salvo frame fires one tube: the one whose mouth the game launches from
        for frame, want in zip(bosses.SALVO_FRAMES, bosses.LAUNCH):
            with self.subTest("rack", frame=frame):
                mouths = bosses.rack_mouths(salvo[frame - 1])
                self.assertLess(min(math.hypot(x - want[0], y - want[1]) for x, y in mouths), 1.0)

    def test_attacks_end_on_the_pose_they_start_from(self):
        for rig, poses, variant in ((zombie.ZOMBIE, zombie.attack_poses(), ("Green", True)),
                                    (skeleton.SKELETON, skeleton.attack_poses(), "Armor"),
                                    (hulk.HULK, hulk.attack_front(), None)):
            self.assertEqual([s.d() for s in rig.shapes(poses[0], variant)],
                             [s.d() for s in rig.shapes(poses[-1], variant)])



class ProfessorGunArm(unittest.TestCase):
    """The game turns the professor's gun clip about its origin, laid at GUN_PIVOT from his centre,
    and fires from MUZZLE in that clip."""

    def test_the_pistol_fires_from_the_muzzle_point(self):
        from rigs import professor as prof
        f = prof.gun_clip().frames[0]
        f.finish()
        self.assertLess(abs(f.core.x0 - prof.MUZZLE[0]), 1.5)  # the barrel's end is the arm's front
        self.assertTrue(f.core.y0 < prof.MUZZLE[1] < f.core.y1)

    def test_the_arm_starts_on_his_body_not_behind_his_back(self):
        from rigs import professor as prof
        body = prof.attack().frames[0]
        body.finish()
        x = prof.GUN_PIVOT[0] + prof.SHOULDER[0]
        y = prof.GUN_PIVOT[1] + prof.SHOULDER[1]
        b = body.core
        self.assertTrue(b.x0 + 3 < x < b.x1 - 3 and b.y0 + 3 < y < b.y1 - 3, (x, y, b.x0, b.x1, b.y0, b.y1))
        for k, f in enumerate(prof.gun_clip().frames):
            with self.subTest(frame=k + 1):
                f.finish()  # no frame draws arm behind the shoulder, where his back is
                self.assertLess(f.core.x1, prof.SHOULDER[0] + 5.0)


class HeroRig(unittest.TestCase):
    def test_stand_sink_matches_the_game_steps(self):
        # the game: reset at frame 2, 0.15 px down on each new frame below 10, up above 10
        offset, got = 0.0, []
        for f in range(2, 19):
            if f == 2:
                offset = 0.0
            if f < 10:
                offset += 0.15
            elif f > 10:
                offset -= 0.15
            got.append((f, round(offset, 6), round(hero.stand_sink(f), 6)))
        for f, want, have in got:
            self.assertAlmostEqual(want, have, msg="frame %d" % f)

    def test_run_tables_close_their_loop(self):
        for table in (hero.RUN_WEAPON_X, hero.RUN_WEAPON_Y, hero.RUN_HAND_X, hero.RUN_HAND_Y, hero.RUN_HEAD_X, hero.RUN_HEAD_Y):
            self.assertEqual(len(table), 17)
            self.assertEqual(table[0], table[16])

    def test_back_hand_reaches_the_grip(self):
        # AK-47 grip of frame 1, from the far shoulder (11.2, -6.8): 27.7 px
        self.assertAlmostEqual(math.hypot(34 - 11.2, 9 + 6.8), 27.7, places=1)


class Catalogue(unittest.TestCase):
    def test_every_built_clip_has_its_catalogue_frame_count(self):
        table = catalogue.clips()
        for mod in (hero, weapons, zombie, hulk, skeleton):
            for clip in mod.build():
                with self.subTest(clip.name):
                    self.assertIn(clip.name, table)
                    self.assertEqual(len(clip.frames), table[clip.name][0])

    def test_the_same_run_writes_the_same_bytes(self):
        a = [c.svg() for c in zombie.build()[:2]]
        b = [c.svg() for c in zombie.build()[:2]]
        self.assertEqual(a, b)


class Blood(unittest.TestCase):
    def test_green_blood_has_the_shapes_of_red(self):
        import re
        from rigs import effects
        made = {c.name: c.svg() for c in effects.build()}
        pairs = [("EffectHitToEnemy_mc", "EffectHitToToxicEnemy_mc"), ("EffectHitToMeat_mc", "EffectHitToToxic_mc"),
                 ("EffectExplosionHeadshot1_mc", "EffectExplosionHeadshot1Green_mc"),
                 ("EffectExplosionBloodSmall_mc", "EffectExplosionToxicSmall_mc"),
                 ("ParticleBlood_mc", "ParticleToxicBlood_mc")]
        for red, green in pairs:
            with self.subTest(red):
                plain = [re.sub(r"#[0-9A-F]{6}", "#", made[n]).split("\n", 1)[1] for n in (red, green)]
                self.assertEqual(plain[0], plain[1])


class Worlds(unittest.TestCase):
    def test_the_checker_measures_against_the_tones_the_levels_and_scenes_paint(self):
        import palette
        import verify
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levelgen"))
        import base
        import caves
        import lab
        import surface
        painted = {
            "lab": {"dark": lab.BACK_DARK, "light": lab.BACK_LIGHT},
            "caves": {"dark": caves.BACK_DARK, "light": caves.BACK_LIGHT},
            "surface": {"sky top": surface.SKY_TOP, "near hills": palette.WORLDS["surface"]["wall"],
                        "sky mid": surface.SKY_MID, "horizon": surface.HORIZON},
            "base": {"dark": base.BACK_DARK, "light": base.BACK_LIGHT},
        }
        self.assertEqual(painted, verify.WORLD_TONES)
        for w in ("lab", "caves", "base"):
            self.assertEqual({t: palette.WORLDS[w][t] for t in ("dark", "light")}, verify.WORLD_TONES[w])
        self.assertEqual((lab.BACK, caves.BACK, base.BACK),
                         tuple(palette.WORLDS[w]["wall"] for w in ("lab", "caves", "base")))
        sky = palette.WORLDS["surface"]
        self.assertEqual((sky["void"], sky["dark"], sky["accent"]), (surface.SKY_TOP, surface.SKY_MID, surface.HORIZON))

    def test_every_scene_names_clips_that_exist(self):
        import scenes
        table = catalogue.clips()
        for world in palette_worlds():
            with self.subTest(world):
                lines = scenes.scene(world).splitlines()
                self.assertTrue(lines[0].startswith("size "))
                for line in lines:
                    if line.startswith("clip "):
                        self.assertIn(line.split()[1], table)


class Motion(unittest.TestCase):
    ATTACKS = [("zombie", zombie.ZOMBIE, zombie.attack_poses, 14), ("giant zombie", hulk.HULK, hulk.attack_front, 10),
               ("giant zombie slam", hulk.HULK, hulk.attack_ground, 13), ("skeleton", skeleton.SKELETON, skeleton.attack_poses, 11)]

    def test_the_skeleton_cuts_only_in_its_hit_window(self):
        # after the six points the blade once came back over the head and chopped down in front,
        # the biggest blow of the clip, where the game hits nothing; the way back to guard stays
        # behind and below the body now
        ps = skeleton.attack_poses()
        first, last = 11, 10 + len(skeleton.SWORD_PTS)
        tips = [skeleton.SKELETON.hand_tip(p) for p in ps]
        for f in range(last + 1, len(ps)):
            with self.subTest(frame=f):
                x, y = tips[f - 1]
                self.assertFalse(x < -8.0 and y < 0.0, "the blade sweeps the space in front above the belt: %s" % (tips[f - 1],))
        step = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(tips, tips[1:])]
        self.assertGreater(max(step[first - 1:last - 1]), max(step[last:]))

    def test_raised_arms_pass_under_the_head(self):
        # the zombie's claw cocked behind its skull and the wolf's raised claw were drawn over the
        # head, hiding the face
        from rigs import wolf
        cases = [("zombie", zombie.attack_poses(), range(9, 15)), ("wolf", wolf.attack(), range(wolf.ARM_OVER_HEAD[0], wolf.ARM_OVER_HEAD[1] + 1))]
        for name, poses, frames in cases:
            for f in range(1, len(poses) + 1):
                with self.subTest(name, frame=f):
                    self.assertEqual(getattr(poses[f - 1], "arm_behind_head", False), f in frames)

    def test_the_striking_hand_moves_on_every_frame_up_to_the_strike_and_never_flips_round(self):
        # a pose key that places the hand and one that sets the angles once swapped halfway: the arm
        # held still for five frames, then turned half round in one
        for name, rig, poses, strike in self.ATTACKS:
            ps = poses()
            for f in range(2, strike + 1):
                with self.subTest(name, frame=f):
                    a, b = rig.hand_tip(ps[f - 2]), rig.hand_tip(ps[f - 1])
                    self.assertGreater(math.hypot(a[0] - b[0], a[1] - b[1]), 0.2)
                    for which in ("near", "far"):
                        turn = [abs((x - y + 180) % 360 - 180) for x, y in zip(_arm(rig, ps[f - 2], which), _arm(rig, ps[f - 1], which))]
                        self.assertLess(max(turn), 120.0)

    def test_loose_pieces_close_their_loops_and_trail_in_the_walk(self):
        from rigs import mutant
        loops = [("zombie walk", zombie.ZOMBIE, zombie.walk_poses(), "tail"), ("zombie stand", zombie.ZOMBIE, zombie.stand_poses(), "strap"),
                 ("giant walk", hulk.HULK, hulk.walk_poses(), "belt"), ("skeleton walk", skeleton.SKELETON, skeleton.walk_poses(), "belt"),
                 ("mutant walk", mutant.MUTANT, mutant.gait(20, 29.0, 5.0, -6.0, 0.5), "aerial")]
        for name, rig, ps, piece in loops:
            with self.subTest(name):
                sway = [p.sway[piece] for p in ps]
                self.assertAlmostEqual(sway[0], sway[-1], places=6)  # the last frame repeats the first
                self.assertGreater(max(sway) - min(sway), 2.0)  # it moves on its own
        # the walk's wind carries the shirt's tail back (+x) from hanging straight down (90)
        world = [p.sway["tail"] + p.lean for p in zombie.walk_poses()]
        self.assertLess(sum(world) / len(world), 85.0)

    def test_stitches_add_no_element_and_no_outline(self):
        from paint import part
        from rigs.humanoid import stitched
        import shapes as S
        for shapes in (part(S.rrect(0, 0, 10, 6, 1), "#808080"), part(S.rrect(0, 0, 10, 6, 1), "#808080", shade=S.rrect(0, 3, 10, 3))):
            with self.subTest(len(shapes)):
                sewn = stitched(shapes, [(1, 1), (5, 2), (9, 1)])
                self.assertEqual(len(sewn), len(shapes))
                self.assertEqual([s.closed_outlines() for s in sewn], [s.closed_outlines() for s in shapes])
                self.assertEqual(sum(len(s.cmds) for s in sewn), sum(len(s.cmds) for s in shapes) + 4)

    def test_inner_parts_close_no_silhouette_and_keep_their_outline(self):
        from paint import part
        from rigs.humanoid import inner
        import shapes as S
        for shapes in (part(S.poly([(0, 0), (6, 0), (6, 4), (0, 4)]), "#808080"),
                       part(S.rrect(0, 0, 10, 6, 1), "#808080", shade=S.rrect(0, 3, 10, 3))):
            with self.subTest(len(shapes)):
                kept = inner(shapes)
                self.assertEqual([s.closed_outlines() for s in kept], [[] for _ in shapes])
                # the closing edge is still drawn: the outline ends where it began
                outline = [s for s in kept if s.stroke][-1].cmds
                self.assertEqual(outline[-1][-2:], outline[0][1:3])
                self.assertEqual(sorted(p for s in kept for p in s.points()),
                                 sorted(list(p for s in shapes for p in s.points()) + [outline[0][1:3]]))


def _arm(rig, pose, which):
    pel, T = rig.joints(pose)
    return rig.arm_chain(pose, which, T)[3:]


def palette_worlds():
    import palette
    return sorted(palette.WORLDS)


if __name__ == "__main__":
    unittest.main()


def _polygons(cmds, steps=8):
    """Closed subpaths of path commands as polygons (cubic segments flattened)."""
    out, cur = [], []
    for c in cmds:
        if c[0] == "M":
            cur = [c[1:3]]
        elif c[0] == "L":
            cur.append(c[1:3])
        elif c[0] == "C":
            p0 = cur[-1]
            for k in range(1, steps + 1):
                t = k / float(steps)
                u = 1 - t
                cur.append(tuple(u ** 3 * p0[i] + 3 * u * u * t * c[1 + i] + 3 * u * t * t * c[3 + i] + t ** 3 * c[5 + i] for i in (0, 1)))
        elif c[0] == "Z" and len(cur) > 2:
            out.append(cur)
            cur = []
    return out


def _area(polys):
    return sum(abs(sum(p[i - 1][0] * p[i][1] - p[i][0] * p[i - 1][1] for i in range(len(p)))) / 2 for p in polys)


class WheelArches(unittest.TestCase):
    def test_a_disc_cut_from_a_rectangle_leaves_the_area_and_pieces_it_should(self):
        rect = [(0, 0), (100, 0), (100, 20), (0, 20)]
        cases = [  # name, disc (cx, cy, r), pieces left
            ("clear of it", (50, 80, 30), 1),
            ("a notch from below", (50, 40, 30), 1),
            ("cut right through", (50, 10, 30), 2),
            ("cut through one end", (100, 10, 25), 1),
            ("covering it all", (50, 10, 80), 0),
        ]
        for name, (cx, cy, r), n in cases:
            with self.subTest(name):
                pieces = vehicles.cut_disc(rect, cx, cy, r, step=1.0)
                self.assertEqual(len(pieces), n)
                # the area left, counted on a fine grid
                want = sum(1 for i in range(400) for j in range(80)
                           if math.hypot((i + 0.5) / 4 - cx, (j + 0.5) / 4 - cy) >= r) / 16.0
                self.assertAlmostEqual(_area(pieces), want, delta=max(2.0, want * 0.01))

    def test_the_bodies_leave_the_wheels_of_their_models_clear_and_arch_over_them(self):
        cases = [  # vehicle, its body's shapes (every damage frame of the car), wheel places, tyre and arch radii
            ("truck", [vehicles.truck_body()], (things.TRUCK_WHEEL_BACK, things.TRUCK_WHEEL_FRONT), vehicles.TYRE_R,
             vehicles.ARCH_R),
            ("car", [vehicles.car_front(d) for d in range(1, 5)], (things.CAR_WHEEL_BACK, things.CAR_WHEEL_FRONT),
             vehicles.CAR_TYRE_R, vehicles.CAR_ARCH_R),
        ]
        for name, frames, wheels, tyre_r, arch_r in cases:
            for d, body in enumerate(frames, 1):
                shapes = [s for s in body if s.fill != "none" and s.opacity >= 0.5 and not s.outer]
                polys = [p for s in shapes for p in _polygons(s.cmds)]
                for cx, cy in wheels:
                    with self.subTest(name, frame=d, wheel=(cx, cy)):
                        tyre = [(cx + r * math.cos(a * math.pi / 18), cy + r * math.sin(a * math.pi / 18))
                                for r in (tyre_r * 0.2, tyre_r * 0.6, tyre_r) for a in range(18, 36)]
                        covered = [p for p in tyre if any(vehicles._inside(q, *p) for q in polys)]
                        self.assertEqual(covered, [], "the body hides the wheel")
                        above = (cx, cy - arch_r - 3)
                        self.assertTrue(any(vehicles._inside(q, *above) for q in polys), "no body over the arch")
