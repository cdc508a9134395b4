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


# the game's muzzles (hero coordinates, before the aim turns them), from the weapon classes
MUZZLE = {"Ak47": (41, -1), "WaltherP99": (32, -4.8), "Mac11": (31, -9), "Mp5": (34, -1.6), "MGL": (31, -2.6),
          "Shotgun": (43, -1.8), "Mossberg590": (43, -1.8), "357Magnum": (36.6, -5.5), "DesertEagle": (35.5, -5),
          "Flaregun": (35, -6), "RPG7": (34, -10), "MachineGun": (46, 10)}
ORIGIN = (11.8, 6.8)  # hero coordinates + ORIGIN = clip coordinates
REACH = weapons.UPPER + weapons.FORE


def outlines(shapes):
    """The closed outlines of a drawing as polygons (curves by their control points)."""
    out = []
    for s in shapes:
        if s.fill == "none" and not s.stroke:
            continue
        sub = []
        for c in s.cmds:
            if c[0] == "M" and sub:
                out.append(sub)
                sub = []
            sub += [(c[i], c[i + 1]) for i in range(1, len(c), 2)]
        if len(sub) > 2:
            out.append(sub)
    return out


def distance_to(p, polygons):
    """0 inside any polygon, else the distance to the nearest edge."""
    best = math.inf
    for poly in polygons:
        inside = False
        for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
            if (y0 > p[1]) != (y1 > p[1]) and p[0] < x0 + (p[1] - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((p[0] - x0) * dx + (p[1] - y0) * dy) / ((dx * dx + dy * dy) or 1.0)))
            best = min(best, math.hypot(p[0] - x0 - t * dx, p[1] - y0 - t * dy))
        if inside:
            return 0.0
    return best


def at_rest(name):
    """The gun's parts on frame 1 (the resting pose; its heavy outer line left out, which lies
    outside them) and its trigger hand, clip coordinates."""
    if name == "Ak47":
        m = weapons.gun_pose(1)
        shapes, hand = weapons.ak_shapes(), weapons.AK_HAND
    else:
        m = guns.gun_transform(name, 1)
        shapes, hand = guns.drawing(name, 1)[0], guns.GUNS[name][1]
    return [s.mapped(m) for s in shapes if not s.outer], m.apply(*hand)


class Fit(unittest.TestCase):
    def test_the_measure_of_distance(self):
        square = [[(0, 0), (4, 0), (4, 4), (0, 4)]]
        for p, want in (((2, 2), 0.0), ((6, 2), 2.0), ((2, -3), 3.0), ((7, 8), 5.0)):
            with self.subTest(p=p):
                self.assertAlmostEqual(distance_to(p, square), want)

    def test_the_muzzle_is_the_front_of_the_gun(self):
        # the game fires from its own muzzle points: the drawing must end there, not short of it
        # or past it, whatever its length toward the body
        for name, (mx, my) in MUZZLE.items():
            with self.subTest(name):
                shapes, _ = at_rest(name)
                muzzle = (mx + ORIGIN[0], my + ORIGIN[1])
                self.assertLess(distance_to(muzzle, outlines(shapes)), 1.5)
                front = max(x for s in shapes for x, y in s.points() if abs(y - muzzle[1]) < 4)
                self.assertLess(abs(front - muzzle[0]), 2.5)

    def test_the_trigger_hand_is_in_reach_and_on_the_grip(self):
        for name in MUZZLE:
            with self.subTest(name):
                shapes, hand = at_rest(name)
                self.assertLess(math.hypot(*hand), REACH - 0.05, "the arm cannot reach the trigger hand")
                self.assertLess(distance_to(hand, outlines(shapes)), 1.0)

    def test_the_back_hand_closes_on_its_gun(self):
        # the fist (3.5 px round) lands where the game points and stretches the back hand
        for name in guns.HELD_BY:
            with self.subTest(name):
                shapes, _ = at_rest(name)
                self.assertLess(distance_to(guns.far_fist(name), outlines(shapes)), 1.5)

    def test_the_back_hand_clips_reach_the_grips_of_their_guns(self):
        # an unstretched back hand is drawn to the length the game's grip table asks of it
        for name, (clip, stretched) in guns.HELD_BY.items():
            if stretched:
                continue
            with self.subTest(name):
                gx, gy = guns.GUNS[name][2][0] + ORIGIN[0], guns.GUNS[name][3][0] + ORIGIN[1]
                fx, fy = guns.far_fist(name)
                self.assertLess(math.hypot(fx - gx, fy - gy), 0.1)


# ---------------------------------------------------------------- the back fist on the gun

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
GAME = os.path.join(ROOT, "src", "game", "objects")
FIT = 2.0  # px: the fist on the fore-grip
FAR_SHOULDER = (11.2 + ORIGIN[0], -6.8 + ORIGIN[1])  # the back hand sprite, clip coordinates
# the game's weapon classes, the Shot clip they play and the back hand they show
WEAPON_CLASSES = {"Ak47": "Ak47Weapon", "WaltherP99": "WaltherP99Weapon", "Mac11": "Mac11Weapon", "Mp5": "Mp5Weapon",
                  "MGL": "MGLWeapon", "Shotgun": "ShotgunWeapon", "Mossberg590": "Mossberg590Weapon",
                  "357Magnum": "Magnum357Weapon", "DesertEagle": "DesertEagleWeapon", "Flaregun": "FlaregunWeapon",
                  "RPG7": "RPG7Weapon", "MachineGun": "MachineGunWeapon"}
BACK_CLIP = {"Ak47": "PlayerAk47Bg_mc"}
BACK_CLIP.update({name: clip for name, (clip, _) in guns.HELD_BY.items()})
FANNED = {"357Magnum", "DesertEagle", "Flaregun"}  # the far hand leaves the grip to fan the hammer


def game_weapon(name):
    """(grip xs, grip ys, recoil bound, stretched) as the game's weapon class sets them."""
    with open(os.path.join(GAME, WEAPON_CLASSES[name] + ".cpp"), encoding="utf-8") as f:
        text = f.read()
    table = lambda key: [float(v) for v in NUM.findall(re.search(key + r" = \{([^}]*)\}", text).group(1))]
    recoil = int(re.search(r"maxOffsetFrame = (\d+)", text).group(1))
    stretched = re.search(r"backHandScale = (true|false)", text).group(1) == "true"
    return table("backHandTargetX"), table("backHandTargetY"), recoil, stretched


def fist_on_back_hand(name):
    """Where the fist is on the back hand clip (its shoulder at the origin, the arm along +x)."""
    clip = BACK_CLIP[name]
    return (weapons.ak_back_reach(), 0.0) if clip == "PlayerAk47Bg_mc" else guns.BACK_HANDS[clip]


def game_fist(name, f, playing):
    """The fist as the game draws it on Shot frame f: the back hand turned from the far shoulder
    at the table's grip (raised by f while the shot plays below the recoil bound) and, when the
    weapon stretches it, scaled along its arm by the grip's distance over the resting one."""
    xs, ys, recoil, stretched = game_weapon(name)

    def grip(f):
        i = max(0, min(f, len(xs)) - 1)
        return xs[i] + ORIGIN[0], ys[i] + ORIGIN[1]

    gx, gy = grip(f)
    dist = math.hypot(gx - FAR_SHOULDER[0], gy - FAR_SHOULDER[1])
    rest = math.hypot(grip(1)[0] - FAR_SHOULDER[0], grip(1)[1] - FAR_SHOULDER[1])
    if playing and f < recoil:
        gy -= f
    a = math.atan2(gy - FAR_SHOULDER[1], gx - FAR_SHOULDER[0])
    fx, fy = fist_on_back_hand(name)
    if stretched:
        deg = math.degrees(a) % 360
        fx *= dist / rest * (0.8 if deg > 310 or deg < 40 else 0.95)
    return (FAR_SHOULDER[0] + fx * math.cos(a) - fy * math.sin(a), FAR_SHOULDER[1] + fx * math.sin(a) + fy * math.cos(a))


def placed(path):
    """Per frame of a committed clip: {part id: matrix} of the parts it places."""
    import xml.etree.ElementTree as ET
    from verify import SVG, XLINK, parse_transform
    out = []
    for g in ET.parse(path).getroot().findall(SVG + "g"):
        if g.get("data-frame"):
            out.append({u.get(XLINK).lstrip("#"): parse_transform(u.get("transform")) for u in g.iter(SVG + "use")})
    return out


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return (ia, ib, ic, id_, -(ia * e + ic * f), -(ib * e + id_ * f))


def grip_part(frame):
    """The part the back fist holds: a pump gun's slide, else the gun."""
    if "slide" in frame:
        return frame["slide"]
    return next(m for ref, m in frame.items() if ref.startswith("gun"))


def fist_misfits(name):
    """Per Shot frame (frame 1 at rest and while the shot plays): how far the game's fist lands
    from the fore-grip the committed clip draws there (for the fanned guns: from the gun)."""
    frames = placed(os.path.join(ART, "Player%sShot_mc.svg" % name))
    rest = apply(invert(grip_part(frames[0])), game_fist(name, 1, False))
    out = []
    for f in range(1, len(frames) + 1):
        for playing in ((False, True) if f == 1 else (True,)):
            fist = game_fist(name, f, playing)
            m = grip_part(frames[f - 1])
            if name in FANNED:
                shapes = [s for s in guns.drawing(name, f)[0] if not s.outer]
                mat = (m[0], m[1], m[2], m[3], m[4], m[5])
                polys = [[apply(mat, p) for p in poly] for poly in outlines(shapes)]
                out.append(distance_to(fist, polys))
            else:
                g = apply(m, rest)
                out.append(math.hypot(g[0] - fist[0], g[1] - fist[1]))
    return out


class GripFit(unittest.TestCase):
    def test_the_game_fist_of_a_fixed_and_a_stretched_hand(self):
        # worked by hand: the AK's fist keeps its 27.7 px along the line to the raised grip
        # (30, 4 - 3); the launcher's resting grip (24, -6) is 12.8 px out, drawn at 0.8 of the
        # 13.8 px of its clip with the fist 2 px above the arm
        for name, f, playing, want in (("Ak47", 3, True, (48.59, 10.62)), ("RPG7", 1, False, (34.14, -1.31))):
            with self.subTest(name):
                got = game_fist(name, f, playing)
                self.assertAlmostEqual(got[0], want[0], places=1)
                self.assertAlmostEqual(got[1], want[1], places=1)

    def test_the_back_fist_stays_on_the_fore_grip_through_the_shot(self):
        for name in WEAPON_CLASSES:
            with self.subTest(name):
                worst = max(fist_misfits(name))
                self.assertLessEqual(worst, FIT, "the fist lands %.1f px off its grip" % worst)

    def test_the_trigger_hand_reaches_its_grip_on_every_shot_frame(self):
        # an arm may stretch a little (weapons.STRETCH) but never leaves the fist off the grip
        for name in WEAPON_CLASSES:
            with self.subTest(name):
                for f in range(1, guns.SHOT_FRAMES.get(name, 7) + 1):
                    m = weapons.gun_pose(f) if name == "Ak47" else guns.gun_transform(name, f)
                    hand = m.apply(*(weapons.AK_HAND if name == "Ak47" else guns.GUNS[name][1]))
                    self.assertLess(math.hypot(*hand), REACH * weapons.STRETCH, "frame %d" % f)


# ---------------------------------------------------------------- melee heads on their hit squares

MELEE_CLASSES = {"PlayerSwordAttack_mc": ("SwordWeapon", "Sword"), "PlayerWenchAttack_mc": ("WenchWeapon", "Wench"),
                 "PlayerWenchNakedAttack_mc": ("WenchWeapon", "Wench"), "PlayerSpadeAttack_mc": ("SpadeWeapon", "Spade"),
                 "PlayerPickAttack_mc": ("PickWeapon", "Pick")}
HALF_SQUARE = 5.0  # the hit square is 10 px


def game_sweep(cls):
    """(first sweep frame, hit points in hero coordinates) as the game's weapon class sets them."""
    with open(os.path.join(GAME, cls + ".cpp"), encoding="utf-8") as f:
        text = f.read()
    pts = re.search(r"meleeAttackPoints = \{(.*?)\};", text, re.S).group(1)
    nums = [float(v) for v in NUM.findall(pts)]
    start = int(re.search(r"meleeAttackStartFrame = (\d+)", text).group(1))
    return start, list(zip(nums[0::2], nums[1::2]))


def crosses(p, q, r, s):
    """Whether segments pq and rs cross."""
    def side(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return side(p, q, r) * side(p, q, s) < 0 and side(r, s, p) * side(r, s, q) < 0


def touches_square(poly, centre, half):
    x0, y0, x1, y1 = centre[0] - half, centre[1] - half, centre[0] + half, centre[1] + half
    if any(x0 <= x <= x1 and y0 <= y <= y1 for x, y in poly):
        return True
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    if any(distance_to(c, [poly]) == 0.0 for c in corners):
        return True
    edges = list(zip(poly, poly[1:] + poly[:1]))
    return any(crosses(a, b, c, d) for a, b in edges for c, d in zip(corners, corners[1:] + corners[:1]))


def head_gaps(clip):
    """Per sweep frame of a committed melee clip: 0 when the tool's head touches the frame's hit
    square, else how far it stays from the square's centre."""
    cls, tool = MELEE_CLASSES[clip]
    start, points = game_sweep(cls)
    frames = placed(os.path.join(ART, clip + ".svg"))
    out = []
    for k, (x, y) in enumerate(points):
        m = frames[start + k - 1]["tool"]
        head = [apply(m, p) for p in weapons.HEADS[tool]]
        centre = (x + ORIGIN[0], y + ORIGIN[1])
        out.append(0.0 if touches_square(head, centre, HALF_SQUARE) else distance_to(centre, [head]))
    return out


class MeleeReach(unittest.TestCase):
    def test_the_square_touch(self):
        bar = [(0, -1), (10, -1), (10, 1), (0, 1)]
        for centre, want in (((5, 0), True), ((5, 5.5), True), ((5, 6.5), False), ((14.5, 0), True), ((-7, 0), False),
                             ((5, -20), False), ((15.5, 0), False)):
            with self.subTest(centre=centre):
                self.assertEqual(touches_square(bar, centre, HALF_SQUARE), want)
        # a square wholly inside a big head
        self.assertTrue(touches_square([(-50, -50), (50, -50), (50, 50), (-50, 50)], (0, 0), HALF_SQUARE))

    def test_the_melee_head_reaches_the_hit_square_on_every_sweep_frame(self):
        for clip in MELEE_CLASSES:
            with self.subTest(clip):
                gaps = head_gaps(clip)
                self.assertEqual(max(gaps), 0.0, "sweep frames stay short: " + " ".join("%.1f" % g for g in gaps))


class ReloadHands(unittest.TestCase):
    """During a reload the back hand sprite is hidden and the clip draws the far arm itself."""

    def reloads(self):
        return [weapons.ak_reload()] + [guns.reload(name) for name in guns.GUNS]

    def test_the_far_fist_is_on_the_end_of_its_arm_on_every_frame(self):
        # a fist drawn short of where the hand is asked to be is a ball without a forearm
        for clip in self.reloads():
            with self.subTest(clip.name):
                for f, (want, drawn) in enumerate(clip.far_hand, 1):
                    self.assertLess(math.hypot(want[0] - drawn[0], want[1] - drawn[1]), 0.05, "frame %d" % f)

    def test_the_reload_takes_and_gives_back_the_gun_where_the_back_hand_holds_it(self):
        for clip in self.reloads():
            name = clip.name[len("Player"):-len("Reload_mc")]
            rest = game_fist(name, 1, False)
            with self.subTest(clip.name):
                for f in (1, len(clip.far_hand)):
                    fist = clip.far_hand[f - 1][1]
                    self.assertLessEqual(math.hypot(fist[0] - rest[0], fist[1] - rest[1]), FIT, "frame %d" % f)

    def test_the_smear_fades_along_its_arc(self):
        # not one flat crescent: the trail behind the head is laid in steps of opacity, faint
        # where the head was and strongest where it is
        import xml.etree.ElementTree as ET
        from verify import SVG
        for clip, (cls, _) in MELEE_CLASSES.items():
            start, points = game_sweep(cls)
            frames = [g for g in ET.parse(os.path.join(ART, clip + ".svg")).getroot().findall(SVG + "g") if g.get("data-frame")]
            for k in range(1, len(points)):
                with self.subTest(clip=clip, frame=start + k):
                    trail = [float(p.get("opacity", p.get("fill-opacity", "1"))) for p in frames[start + k - 1].iter(SVG + "path")
                             if p.get("fill", "").upper() == weapons.SMEAR]
                    self.assertGreaterEqual(len(trail), 3)
                    together = 1.0
                    for o in trail:
                        together *= 1.0 - o
                    self.assertLess(min(trail), 0.15)
                    self.assertGreater(1.0 - together, 0.4)
