"""The robot boss (the robot rig at 2.6 times the size, its fist on the game's eight melee
points of AttackMelee frames 15..22, the fireball on AttackFire 16, rockets on AttackRocket 19,
27 and 35) and the spider boss (its own body on long legs, the spider rig's gait at 4.5 times the size, its
claw on the eleven strike points of Attack frames 19..29; no level queues it)."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import Mat, rotate, scale, translate
from paint import part
from palette import Material
from rigs import robot, spider
from rigs.humanoid import Character, Dims, Pose, keyframes, walk_foot
from rigs.zombie import centred

RIG = "rigs/bosses.py"
K = 2.6
MELEE = [(-47, 56), (-77, 35), (-95, 6), (-94, -34), (-76, -68), (-45, -87), (-11, -90), (19, -84)]
HULL = "#8A929A"


def scaled(fn):
    def paint(*args):
        out = []
        for s in fn(*args):
            t = s.mapped(scale(K))
            t.width = 2.0 if s.stroke else 0.0
            out.append(t)
        return out
    return paint


robot.COLOURS.setdefault("Boss", HULL)
robot.TOOL.setdefault("Boss", 6.0)
base = robot.dims("Boss")
DIMS = Dims(**{k: (tuple(x * K for x in v) if isinstance(v, tuple) else v * K) for k, v in base.__dict__.items()})
# where the salvo's three rockets leave (body coordinates, facing left) and the pose that fires them
LAUNCH = [(-6.0, -48.0), (6.0, -48.0), (20.0, -48.0)]
REST = Pose(lean=-3.0, near_arm=("ang", 115.0, 140.0), far_arm=("ang", 100.0, 120.0), near_foot=(-18.0, None, 0.0),
            far_foot=(16.0, None, 0.0))
SALVO = REST.copy(lean=4.0, head=-6.0).copy(hip=(2.0, 4.0), lean=6.0)


def inverse(m):
    det = m.a * m.d - m.b * m.c
    a, b, c, d = m.d / det, -m.b / det, -m.c / det, m.a / det
    return Mat(a, b, c, d, -(a * m.e + c * m.f), -(b * m.e + d * m.f))


def head_transform(pose):
    return translate(pose.hip[0], DIMS.hip_y + pose.hip[1]) * rotate(pose.lean) * translate(*DIMS.neck) * rotate(pose.head)


def launcher_head(v):
    """The boss's own head: a visor block carrying the rack of three launch tubes, their mouths
    where the salvo's rockets leave, pointing up and ahead."""
    out = []
    for s in robot.head(v):
        t = s.mapped(scale(K))
        t.width = 2.0 if s.stroke else 0.0
        out.append(t)
    out = out[:-2]  # the rack takes the antenna's place
    inv = inverse(head_transform(SALVO))
    d = (math.cos(math.radians(45)), math.sin(math.radians(45)))  # from the mouth back into the rack
    n = (-d[1], d[0])
    tubes, mouths = [], []
    for lx, ly in LAUNCH:
        mx, my = inv.apply(lx, ly)
        pts = [(mx + n[0] * 4.5, my + n[1] * 4.5), (mx + d[0] * 18 + n[0] * 4.5, my + d[1] * 18 + n[1] * 4.5),
               (mx + d[0] * 18 - n[0] * 4.5, my + d[1] * 18 - n[1] * 4.5), (mx - n[0] * 4.5, my - n[1] * 4.5)]
        tubes += S.poly(pts)
        mouths += S.ellipse(mx, my, 3.2, 3.2)
    out += part(tubes, Material("#E0A23A"), width=2.0)
    out.append(S.Shape(mouths, "#2A2010"))
    return out


BOSS = Character(DIMS, dict(torso=scaled(robot.torso), head=launcher_head, upper=scaled(robot.upper), fore=scaled(robot.fore),
                            hand=scaled(lambda v, near: part(S.rrect(-1, -4, 7, 8, 2), Material("#4B5258"), width=1.2)),
                            thigh=scaled(robot.thigh), shin=scaled(robot.shin), foot=scaled(robot.foot)))


def stand():
    return [REST.copy(hip=(0.0, 1.0 - math.cos(2 * math.pi * f / 23.0)), head=2 * math.sin(2 * math.pi * f / 23.0)) for f in range(24)]


def walk():
    """28 frames, 111 px a cycle (6 rad/s on a 24-px wheel)."""
    out = []
    for f in range(28):
        p = f / 27.0
        nx, ny, na = walk_foot(p, 55.0 / 2, 12.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, 55.0 / 2, 12.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 2.0 + 2.0 * math.cos(4 * math.pi * p)), near_arm=("ang", 115 - 12 * s, 140 - 10 * s),
                             far_arm=("ang", 100 + 12 * s, 120 + 10 * s), near_foot=(-10 + nx, ny, -na), far_foot=(10 + fx, fy, -fa)))
    return out


def melee():
    low = REST.copy(lean=-10.0, hip=(4.0, 8.0), near_arm=("ik", (-30.0, 70.0), 1))
    keys = [(1, REST), (13, low)]
    for k, pt in enumerate(MELEE):
        t = k / 7.0
        keys.append((15 + k, REST.copy(lean=-14.0 + 24.0 * t, hip=(-4.0, 6.0 - 8.0 * t), near_arm=("ik", pt, 1 if t < 0.5 else -1))))
    keys.append((28, REST))
    return keyframes(keys, 28)


def fire():
    aim = REST.copy(lean=-6.0, near_arm=("ik", (-102.0, -28.0), 1))
    return keyframes([(1, REST), (10, aim), (16, aim.copy(lean=2.0)), (19, aim), (24, REST)], 24)


def rockets():
    up = REST.copy(lean=4.0, head=-6.0)
    keys = [(1, REST), (10, up)]
    for f in (19, 27, 35):
        keys += [(f, SALVO), (f + 2, up)]
    keys.append((40, REST))
    return keyframes(keys, 40)


def robobot_parts():
    c = Clip("RobobotParts_mc", RIG)
    p = BOSS.p
    pieces = [p["head"]("Boss"), p["torso"]("Boss"), scaled(lambda: part(S.rrect(-8, -4, 16, 8, 2), robot.JOINT))(),
              [s.mapped(rotate(90)) for s in p["thigh"]("Boss", True)], p["foot"]("Boss", True),
              [s.mapped(rotate(90)) for s in p["thigh"]("Boss", False)], p["foot"]("Boss", False),
              [s.mapped(rotate(90)) for s in p["upper"]("Boss", True)], [s.mapped(rotate(90)) for s in p["fore"]("Boss", True)],
              [s.mapped(rotate(90)) for s in p["upper"]("Boss", False)], [s.mapped(rotate(90)) for s in p["fore"]("Boss", False)]]
    for piece in pieces:
        c.frame().draw(centred(piece))
    return c


# ---------------------------------------------------------------- spider boss
SB_K = 4.5
SB_COLOUR = "#A776AE"
SB_EYES = "#B8F930"
# the eleven points its striking claw passes on Attack frames 19..29 (clip pixels, facing left)
SB_MELEE = [(-102, 83), (-88, 123), (-57, 144), (-20, 147), (17, 140), (32, 128), (84, 97), (62, 121), (26, 140),
            (-6, 132), (-14, 125)]
SB_MELEE_START = 19
SB_MUZZLE = (0.0, 70.0)  # the toxic shot leaves below the body on Fire frame 11
SB_FIRE_FRAME = 11
SB_GROUND = 147.0 / SB_K
# long legs that stand it over everything it strikes, four a side, in the rig's stepping pairs
SB_LEGS = [((-12.0, 3.0), (-36.0, SB_GROUND), (27.0, 27.0), "front"),
           ((-7.0, 6.0), (-16.0, SB_GROUND), (21.0, 21.0), "back"),
           ((-1.0, 6.0), (12.0, SB_GROUND), (21.0, 21.0), "front"),
           ((4.0, 4.0), (33.0, SB_GROUND), (27.0, 27.0), "back")]


def sb_body(colour):
    """A bloated, spiked abdomen riding high behind a low head that hangs its fangs down to the
    muzzle; a cluster of green eyes."""
    m = Material(colour)
    out = part(S.ellipse(13.0, -9.0, 17.0, 13.5), m, shade=S.poly([(-3.5, -3.0), (30.0, -3.0), (26.0, 2.5), (13.0, 4.5), (0.0, 2.0)]),
               hl=S.ellipse(11.0, -19.5, 9.0, 2.6), width=1.4,
               details=[(S.poly([(8.0, -14.0), (13.0, -17.0), (18.0, -14.0), (16.5, -6.0), (13.0, -3.5), (9.5, -6.0)]), P.shade(colour))])
    spikes = []
    for x, y, a in ((2.0, -19.0, -120), (9.0, -22.5, -100), (17.0, -22.5, -80), (24.5, -18.5, -55), (29.5, -11.0, -30)):
        r = math.radians(a)
        spikes += S.poly([(x - 2.0 * math.sin(r), y + 2.0 * math.cos(r)), (x + 5.0 * math.cos(r), y + 5.0 * math.sin(r)),
                          (x + 2.0 * math.sin(r), y - 2.0 * math.cos(r))])
    out.append(S.Shape(spikes, P.line(colour), P.line(colour), 0.8))
    head = S.smooth([(-19.0, -2.0), (-13.0, -8.0), (-3.0, -7.5), (3.0, -2.0), (4.0, 6.0), (0.0, 11.0), (-8.0, 11.5), (-16.0, 7.0)])
    out += part(head, m, shade=S.poly([(-17.5, 4.0), (3.8, 4.0), (0.0, 11.0), (-8.0, 11.5), (-16.0, 7.0)]), width=1.4)
    eyes = []
    for x, y, r in ((-13.5, -3.0, 1.6), (-10.0, -4.5, 1.9), (-6.0, -4.8, 1.5), (-15.5, 0.5, 1.1), (-11.5, -0.5, 1.2), (-7.5, -1.0, 1.0)):
        eyes += S.circle(x, y, r)
    out.append(S.Shape(eyes, SB_EYES, "#2A3A10", 0.6))
    fangs = S.poly([(-3.5, 9.5), (-1.0, 15.6), (-0.2, 10.0)]) + S.poly([(0.2, 10.0), (1.0, 15.6), (3.5, 9.5)])
    out.append(S.Shape(fangs, P.BONE, "#3B352A", 0.8))
    return out


SPIDER_BOSS = spider.Spider(SB_K, legs=SB_LEGS, body=sb_body, hand_hip=(-13.0, 2.0), hand_seg=(22.0, 22.0),
                            mouth=(0.0, 15.6))


def sb_pose(body=(0.0, 0.0), tilt=0.0, claw=(-30.0, 10.0), far_claw=None):
    return spider.SpiderPose(body=body, tilt=tilt, claw=claw, far_claw=far_claw)


SB_REST = sb_pose()


def sb_stand(n=24):
    out = []
    for f in range(n):
        t = 2 * math.pi * (f % (n - 1)) / (n - 1)
        out.append(sb_pose(body=(0.0, 1.2 * math.sin(t)), tilt=1.5 * math.sin(t),
                           claw=(-30.0 - 2.0 * math.sin(t), 10.0 + 2.0 * math.cos(t))))
    return out


def sb_attack(n=32):
    """Rears the claw high and back (anticipation), slams it down to the first point on frame 19
    and rakes it through the eleven points under and behind it, then settles (32 = 1)."""
    up = sb_pose(body=(3.0, -4.0), tilt=8.0, claw=(-20.0, -26.0))
    keys = [(1, SB_REST), (12, up), (16, sb_pose(body=(4.0, -5.0), tilt=10.0, claw=(-16.0, -30.0))),
            (18, sb_pose(body=(-1.0, 1.0), tilt=-2.0, claw=(-24.0, 6.0)))]
    for k, (x, y) in enumerate(SB_MELEE):
        keys.append((SB_MELEE_START + k, sb_pose(body=(-1.0 + 0.3 * k, 2.0), tilt=-3.0 + 0.6 * k, claw=(x / SB_K, y / SB_K))))
    keys.append((n, SB_REST))
    return spider.keyed_poses(keys, n)


def sb_fire(n=16):
    """Dips its head and spits from the fangs on frame 11."""
    dip = sb_pose(body=(0.0, -2.0), tilt=6.0, claw=(-26.0, 2.0))
    spit = sb_pose(body=(0.0, 0.0), tilt=0.0, claw=(-28.0, 6.0))
    return spider.keyed_poses([(1, SB_REST), (8, dip), (SB_FIRE_FRAME, spit), (13, spit), (n, SB_REST)], n)


def spider_boss():
    out = []
    guard = sb_pose(body=(4.0, 8.0), tilt=-6.0, claw=(-16.0, -8.0), far_claw=(-10.0, -6.0))
    clips = [("SpiderBossAttack_mc", sb_attack()),
             ("SpiderBossBlock_mc", spider.keyed_poses([(1, SB_REST), (19, guard), (24, guard)], 24)),
             ("SpiderBossBlockIdle_mc", [sb_pose(body=(4.0, 8.0 + 0.6 * math.sin(2 * math.pi * (i % 15) / 15.0)), tilt=-6.0,
                                                 claw=(-16.0, -8.0), far_claw=(-10.0, -6.0)) for i in range(16)]),
             ("SpiderBossFire_mc", sb_fire()), ("SpiderBossIdle_mc", sb_stand())]
    for name, poses in clips:
        c = Clip(name, RIG)
        for pose in poses:
            SPIDER_BOSS.draw(c.frame(), pose, SB_COLOUR)
        out.append(c)
    c = Clip("SpiderBossParts_mc", RIG)
    body = [s.mapped(scale(SB_K)) for s in sb_body(SB_COLOUR)]
    n_abdomen = 6  # abdomen: fill, shade, highlight, marking, outline, spikes; then the head
    pieces = [body[:n_abdomen], body[n_abdomen:]]
    for k in range(8):
        which = ("front", "back", "hand")[k % 3]
        l1, l2 = spider.SEG[which]
        pieces.append([s.mapped(scale(SB_K)) for s in spider.seg_shapes(SB_COLOUR, k < 4, l1 + l2, 5.0, 2.0)])
    for piece in pieces:
        c.frame().draw(centred(piece))
    out.append(c)
    return out


def build():
    out = []
    for name, poses in (("RobobotStand_mc", stand()), ("RobobotWalk_mc", walk()), ("RobobotAttackRocket_mc", rockets()),
                        ("RobobotAttackMelee_mc", melee()), ("RobobotAttackFire_mc", fire())):
        c = Clip(name, RIG)
        for pose in poses:
            BOSS.draw(c.frame(), pose, "Boss")
        out.append(c)
    out.append(robobot_parts())
    return out + spider_boss()
