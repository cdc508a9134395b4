"""The wolf boss (facing left): a hunched brute on the shared rig, 170 px tall with its feet at
+80, a plated two-piece left arm, the claw on the game's seven points on Attack frames 24..30,
the fireball from (-60, -10) on Fire frame 16 and the stomp on Jump frame 29."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Hanger, Pose, keyframes, walk_foot
from rigs.marks import scored, trace
from rigs.zombie import centred

RIG = "rigs/wolf.py"
POINTS = [(-35, -61), (-65, -46), (-82, -28), (-82, 19), (-74, 44), (-60, 60), (-42, 66)]
ARM_OVER_HEAD = (12, 25)  # Attack frames whose raised arm would cross the head
FIRE_AT = (-60.0, -10.0)
FUR = Material("#9A94A2", "#24212A")
FUR_DARK = Material("#857E90", "#1A171E")
MANE = Material("#8A7F8F", "#2A262C")
PLATE = Material("#8E969E")
EYES = "#FF6A2A"
W = 2.0
INK = ("#141217", 3.6, 1.2)  # the clip-wide line: a heavy dark line round a big figure, fine fur lines inside

DIMS = Dims(hip_y=22.0, hip_dx=10.0, thigh=30.0, shin=30.0, ankle_y=74.0, torso=55.0, neck=(-14.0, -60.0),
            shoulder_near=(-12.0, -52.0), shoulder_far=(8.0, -50.0), upper=30.0, fore=28.0, hand=14.0)


def fur(near):
    return FUR if near else FUR_DARK


def torso(v):
    body = S.smooth([(-22, 4), (22, 4), (30, -20), (26, -48), (8, -64), (-20, -66), (-32, -50), (-30, -20)])
    # the belly's shade rises from the groin round the flank towards the back, as the barrel turns away
    shade = S.smooth([(-29.5, -8), (-16, -13), (0, -17.5), (16, -23), (29.5, -27), (29.5, -16), (26.5, -6), (22, 2.5),
                      (0, 3.5), (-22, 2.5), (-27.5, -2)])
    out = part(body, FUR, shade=shade, width=W, details=[(S.ellipse(-6, -30, 12, 14), P.mix(FUR.base, "#8A7F8F", 0.35))])
    out = scored(out, zigzags=[[(-20, -10.5), (-17, -7.5), (-14, -12)], [(8, -17), (11, -14.5), (14, -19.5)]])
    # the mane: long locks over the neck and shoulders that break the back's line, ragged below
    mane = S.poly([(-33, -44), (-31, -58), (-24, -68), (-14, -70), (-6, -68.5), (0, -70), (2, -65), (12, -68.5), (12, -62),
                   (22, -63), (19, -56.5), (28.5, -55), (23, -49.5), (29, -44.5), (21.5, -42), (16, -44), (12, -38.5),
                   (8, -43), (3, -37), (-2, -42), (-7, -36), (-12, -41), (-18, -37.5), (-22, -43), (-27, -39.5)])
    out += scored(part(mane, MANE, width=W), zigzags=[[(-18, -62), (-10, -56), (-4, -50)], [(2, -60), (8, -54), (12, -48)],
                                                      [(-26, -56), (-22, -50)]])
    # the rounder mane the ragdoll's body was measured on stays as an unpainted trace
    out.append(trace(part(S.smooth([(-34, -46), (-22, -70), (10, -70), (24, -52), (8, -46), (-14, -40)]), MANE, width=W)))
    out += part(S.poly([(-24, 0), (24, 0), (26, 12), (8, 8), (0, 14), (-8, 8), (-26, 12)]), Material("#3A3A44"), width=W)
    return out


def ear(near):
    """An ear along -y from its root (head coordinates at the root)."""
    if near:
        return part(S.poly([(-4, -0.5), (0, -13.5), (4, 0.5)]), FUR, width=W)
    return part(S.poly([(-3, -1), (3, -13), (5, 1)]), FUR_DARK, width=W)


EAR_ROOTS = {False: (7.0, -31.0), True: (2.0, -32.5)}


def ear_along_x(near):
    """The ear as a hanger paints it: along +x from its root (it stands at -90 degrees)."""
    return [s.mapped(rotate(90)) for s in ear(near)]


def measured_head(v):
    """The box the physics models' head zones were measured on (the earlier, rounder head with
    its ears): the drawn head leaves it as an unpainted trace, so that it measures the same."""
    out = part(S.smooth([(-6, -4), (6, -4), (8, -22), (-4, -26), (-10, -16)]), MANE, width=W)
    skull = S.smooth([(-14, -24), (-6, -34), (8, -32), (14, -22), (10, -10), (-6, -8)])
    out += part(skull, FUR, width=W, details=[(S.ellipse(-4, -22, 3.2, 2.6), EYES), (S.ellipse(-5, -22, 1.0, 1.0), "#2A0A00")])
    # the lower jaw hinges at the back of the mouth: v is how far it hangs open (degrees)
    opened = float(v or 0)
    hinge = translate(-10, -11) * rotate(-opened) * translate(10, 11)
    if opened:
        out.append(S.Shape(S.poly([(-10, -12), (-38, -11)] + [hinge.apply(x, y) for x, y in ((-34, -7), (-10, -8))]),
                           "#3A1418"))
    lower = [hinge.apply(x, y) for x, y in ((-10, -12), (-36, -10), (-34, -5), (-10, -6))]
    out += part(S.poly(lower), FUR_DARK, width=W)
    snout = S.poly([(-12, -22), (-40, -16), (-42, -11), (-12, -11)])
    out += part(snout, FUR, shade=S.poly([(-41, -13), (-12, -13), (-12, -11), (-42, -11)]), width=W,
                details=[(S.ellipse(-40, -15, 2.5, 2.0), "#141218")])
    # the fangs, upper and lower, as one shape
    teeth = S.poly([hinge.apply(x, y) for x, y in ((-32, -9.5), (-29, -9.5), (-30.5, -13.5))])
    for x in (-36, -24):
        teeth += S.poly([(x, -11.5), (x + 2.4, -11.5), (x + 1.2, -6.5)])
    out.append(S.Shape(teeth, P.BONE))
    return trace(out + [s.mapped(translate(*EAR_ROOTS[near])) for near in (False, True) for s in ear(near)])


def head(v, ears=True):
    """ears=False leaves them to be placed on their own (they swing behind the head's moves)."""
    # the ruff behind the cheek: ragged locks of the mane's grey swept back and down
    out = part(S.poly([(-8, -22), (2, -27), (9, -25), (13, -22), (11, -19), (13, -15), (10, -13), (12.5, -8.5),
                       (8, -8), (8, -4.5), (3, -6), (0, -4.5), (-4, -7), (-9, -5)]), MANE, width=W)
    # a long low skull: the crown slopes to a brow ridge, and the muzzle grows forward out of it
    skull = S.smooth([(-12, -27), (-4, -33), (6, -31.5), (12, -24), (9, -13), (-6, -9), (-13, -16)])
    out += part(skull, FUR, width=W)
    # the lower jaw hinges at the back of the mouth: v is how far it hangs open (degrees)
    opened = float(v or 0)
    hinge = translate(-10, -11) * rotate(-opened) * translate(10, 11)
    if opened:
        out.append(S.Shape(S.poly([(-10, -12), (-38, -12)] + [hinge.apply(x, y) for x, y in ((-34, -7), (-10, -8))]),
                           "#3A1418"))
    lower = [hinge.apply(x, y) for x, y in ((-10, -12.5), (-35, -11), (-33, -6.5), (-20, -6), (-9, -5.5))]
    out += part(S.poly(lower), FUR_DARK, width=W)
    # the muzzle tapers from the brow to the nose; its underside is shaded up to the lip line
    snout = S.poly([(-11, -25.5), (-17, -23.5), (-30, -19.5), (-38.5, -17.5), (-41.5, -15.5), (-42, -12.5),
                    (-36, -11), (-12, -11)])
    out += part(snout, FUR, shade=S.poly([(-41.8, -13.2), (-30, -14.2), (-12, -15), (-12, -11), (-36, -11), (-42, -12.5)]),
                hl=S.poly([(-14, -24), (-30, -19), (-30, -18), (-14, -22.5)]), width=W,
                details=[(S.smooth([(-42.2, -16), (-39, -17.8), (-37.2, -15), (-39.5, -12.8), (-42.2, -13.4)]), "#141218")])
    # the brow ridge: a dark ledge over the eye where the muzzle leaves the skull
    out.append(S.Shape(S.smooth([(-15, -24.5), (-9, -27.5), (-1, -27.6), (-2, -25.8), (-9, -25.4)]), FUR_DARK.line))
    out.append(S.Shape(S.poly([(-9, -23.6), (-3.2, -25.2), (-1.6, -22.5), (-6.6, -21.4)]), EYES))
    out.append(S.Shape(S.circle(-4.4, -23.2, 0.9), "#2A0A00"))
    # the fangs, upper and lower, as one shape
    teeth = S.poly([hinge.apply(x, y) for x, y in ((-31, -10.5), (-28, -10.5), (-29.5, -14.5))])
    for x in (-35, -24):
        teeth += S.poly([(x, -11.5), (x + 2.4, -11.5), (x + 1.2, -6.5)])
    out.append(S.Shape(teeth, P.BONE))
    out = scored(out, zigzags=[[(2, -20), (6, -17.5), (3, -15), (7, -12.5)]])  # locks of the ruff over the cheek
    shapes = [s.mapped(translate(*EAR_ROOTS[near])) for near in (False, True) for s in ear(near)]
    # placed on their own, the ears leave their rest place to the trace, which holds them too
    return [measured_head(v)] + out + (shapes if ears else [])


def upper(v, near):
    if near:  # the plated left arm, upper piece
        return part(S.limb(30.0, 18.0, 15.0), PLATE, hl=S.poly([(0, -8), (30, -6.5), (30, -4.5), (0, -6)]), width=W)
    return part(S.limb(30.0, 18.0, 15.0), fur(near), width=W)


def fore(v, near):
    if near:
        out = part(S.limb(28.0, 15.0, 12.0), PLATE, width=W)
        for x in (6, 14, 22):
            out.append(S.Shape(S.circle(x, 0, 1.8), P.shade(PLATE.base)))
        return out
    return part(S.limb(28.0, 15.0, 12.0), fur(near), width=W)


def hand(v, near):
    m = fur(near)
    out = part(S.ellipse(4, 0, 7, 6.5), m, width=W)
    claws = []  # three hooked claws as one shape
    for k in (-1, 0, 1):
        y = k * 4
        claws += S.smooth([(8, y - 1.5), (11.5, y - 1.2 + 0.5 * k), (14, k * 5), (11.2, y + 0.6 + 0.5 * k), (8, y + 1.5)])
    out.append(S.Shape(claws, P.BONE, "#2A241C", 1.0))
    return out


def thigh(v, near):
    return scored(part(S.limb(30.0, 22.0, 17.0), fur(near), shade=S.poly([(0, 2), (30, 2), (30, 8), (0, 10)]), width=W),
                  zigzags=[[(6, 3), (9, 6.5), (12, 3), (15, 6.5), (18, 3), (21, 6), (24, 3)]])


def shin(v, near):
    # the hock: the heel's point stands out behind the ankle, so the hind leg bends like a beast's
    hock = part(S.smooth([(17, -4.5), (25, -7), (30.5, -9.6), (33, -5), (30.5, 1)]), fur(near), width=W)
    return hock + scored(part(S.limb(30.0, 15.0, 11.0), fur(near), width=W), zigzags=[[(8, 2.5), (13, 4.5), (18, 2)]])


def foot(v, near):
    m = fur(near)
    # a paw: the heel rises behind the ankle into the hock, the toes stand as two knuckles
    out = scored(part(S.poly([(1, -6), (6.5, -5.5), (8, 0), (6.5, 6), (-16, 6), (-19.5, 4.6), (-20, 1.5), (-17.5, -1.4),
                              (-13.5, -1.2), (-11, -3.6), (-6, -4), (-2, -5.6)]), m, width=W),
                 zigzags=[[(-13.5, -1.2), (-12.5, 2.5)], [(-7.5, -3.8), (-7, 0.5)]])
    claws = []
    for k in range(3):
        y = 3 * k
        claws += S.poly([(-20, y - 1), (-23, y - 0.5), (-25, y + 1.5), (-23, y + 1.2), (-20, y + 2)])
    out.append(S.Shape(claws, P.BONE))
    return out


TAIL_ROOT = (24.0, 2.0)  # torso coordinates


def tail(piece):
    """The brush in two pieces along +x from their pivots: the root, thickening as it leaves the
    rump, and the full brush, ragged along its edges, ending in a dark-tipped tuft of locks."""
    if piece == 0:
        out = part(S.poly([(-2, -3.5), (5, -4.6), (12, -5.8), (17, -7.4), (16.5, -5.6), (21, -6.6), (21, 6.2), (15, 5.4),
                           (16.5, 8.2), (10, 5.2), (10.5, 7.2), (4, 4.4), (-2, 3.5)]), FUR_DARK,
                   shade=S.poly([(-2, 1.8), (10, 2.6), (21, 3.0), (21, 6.2), (15, 5.4), (16.5, 8.2), (10, 5.2), (10.5, 7.2),
                                 (4, 4.4), (-2, 3.5)]), width=W)
        return scored(out, zigzags=[[(4, -1), (9, 0.5), (14, -0.5)]])
    outline = S.poly([(-3, -6.6), (5, -8), (7, -10), (9, -7.8), (14, -7), (15.5, -8.8), (18, -5.6), (24, -5), (21, -2.4),
                      (27, -0.6), (21.5, 1.4), (25, 4.6), (18.5, 4.4), (13, 6.6), (12.5, 8.8), (8.5, 7), (2, 7.2),
                      (2.5, 9.2), (-3, 6)])
    tip = S.poly([(15.5, -8.8), (18, -5.6), (24, -5), (21, -2.4), (27, -0.6), (21.5, 1.4), (25, 4.6), (18.5, 4.4),
                  (14.5, 5.8), (16.5, 1), (15.2, -4)])
    out = part(outline, FUR_DARK, shade=tip, hl=S.poly([(1, -6), (11, -6.2), (13, -4.6), (1, -4.4)]), width=W)
    return scored(out, zigzags=[[(2, 1.5), (8, 3), (12, 2)], [(6, -3), (11, -1.5)]])


# loose pieces: the bushy tail in two pieces behind everything, hanging back and down, and the
# ears, standing up on stiff springs, so that they trail the body's moves and swing past its stops
HANGERS = [
    Hanger("tail1", "torso", TAIL_ROOT, 50.0, lambda v: tail(0), layer="back", length=18.0, weight=0.12, spring=0.05,
           damp=0.16, drag=0.08, reach=45.0),
    Hanger("tail2", "tail1", (18.0, 0.0), -20.0, lambda v: tail(1), layer="back", length=16.0, weight=0.1, spring=0.04,
           damp=0.14, drag=0.1, reach=55.0),
    Hanger("ear0", "head", EAR_ROOTS[False], -90.0, lambda v: ear_along_x(False), layer="head", length=13.0, weight=0.0,
           spring=0.6, damp=0.5, drag=0.02, reach=18.0),
    Hanger("ear1", "head", EAR_ROOTS[True], -90.0, lambda v: ear_along_x(True), layer="head", length=13.0, weight=0.0,
           spring=0.7, damp=0.5, drag=0.02, reach=18.0),
]
WOLF = Character(DIMS, dict(torso=torso, head=lambda v: head(v, ears=False), upper=upper, fore=fore, hand=hand, thigh=thigh,
                            shin=shin, foot=foot, hangers=HANGERS))
REST = Pose(lean=-10.0, head=0.0, near_arm=("ang", 115.0, 140.0), far_arm=("ang", 105.0, 130.0),
            near_foot=(-18.0, None, 0.0), far_foot=(16.0, None, 0.0))


def stand():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * f / 23.0)
        out.append(REST.copy(hip=(0.0, 1.5 - 1.5 * math.cos(2 * math.pi * f / 23.0)), lean=-10 + 2 * s, head=3 * s,
                             near_arm=("ang", 115 + 4 * s, 140 + 5 * s), far_arm=("ang", 105 - 4 * s, 130 - 5 * s)))
    return out


def walk():
    """24 frames, 105 px a cycle (8 rad/s on a 20-px wheel)."""
    out = []
    for f in range(24):
        p = f / 23.0
        nx, ny, na = walk_foot(p, 52.0 / 2, 14.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, 52.0 / 2, 14.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 2.0 + 2.5 * math.cos(4 * math.pi * p)), lean=-14.0,
                             near_arm=("ang", 115 - 20 * s, 140 - 15 * s), far_arm=("ang", 105 + 20 * s, 130 + 15 * s),
                             near_foot=(-10 + nx, ny, -na), far_foot=(10 + fx, fy, -fa)))
    return out


def attack():
    """34 frames: the plated claw drawn back and up (to 23), the swipe through the seven points
    (24..30) and the recovery."""
    up = REST.copy(lean=2.0, hip=(4.0, -2.0), head=8.0, near_arm=("ik", (-20.0, -110.0), -1))
    keys = [(1, REST), (20, up), (23, up.copy(near_arm=("ik", (-26.0, -96.0), -1)))]
    for k, pt in enumerate(POINTS):
        t = k / 6.0
        keys.append((24 + k, REST.copy(lean=-8.0 - 20.0 * t, hip=(-6.0 * t, 6.0 * t), near_arm=("ik", pt, -1 if t < 0.5 else 1))))
    # follow-through: the claw sweeps on past the last point, the body pitching after it
    (px, py), (lx, ly) = POINTS[-2], POINTS[-1]
    keys.append((31, REST.copy(lean=-32.0, hip=(-7.0, 7.0), near_arm=("ik", (lx + 0.4 * (lx - px), ly + 0.4 * (ly - py)), 1))))
    keys.append((34, REST))
    poses = WOLF.keyframes(keys, 34)
    # the claw raised over the head and coming down past it (to the second point): under the
    # head, so the face and its eyes stay whole
    for f in range(ARM_OVER_HEAD[0], ARM_OVER_HEAD[1] + 1):
        poses[f - 1].arm_behind_head = True
    return poses


# how far the jaw hangs open on each Fire frame: it parts while rearing, gapes for the spit
FIRE_JAW = [0, 0, 0, 0, 0, 0, 0, 0, 4, 8, 12, 16, 22, 28, 32, 34, 34, 32, 28, 20, 12, 6, 2, 0]


def fire():
    """24 frames: rears back and spits the fireball from its jaws on frame 16."""
    back = REST.copy(lean=6.0, head=10.0, hip=(4.0, 0.0))
    spit = REST.copy(lean=-24.0, head=-16.0, hip=(-8.0, 6.0))
    return keyframes([(1, REST), (12, back), (16, spit), (19, spit), (24, REST)], 24)


def jump():
    """36 frames: crouch, leap, fall and the stomp on frame 29, rising again."""
    crouch = REST.copy(hip=(0.0, 14.0), lean=-20.0, near_foot=(-20.0, None, 0.0), far_foot=(18.0, None, 0.0))
    air = REST.copy(hip=(0.0, -8.0), lean=-6.0, near_arm=("ang", 200.0, 220.0), far_arm=("ang", 190.0, 210.0),
                    near_foot=(-16.0, 60.0, -20.0), far_foot=(20.0, 64.0, 20.0))
    stomp = REST.copy(hip=(0.0, 18.0), lean=-24.0, near_arm=("ang", 100.0, 95.0), far_arm=("ang", 95.0, 90.0),
                      near_foot=(-30.0, None, 0.0), far_foot=(30.0, None, 0.0))
    rebound = REST.copy(hip=(0.0, -3.0), lean=-8.0)  # it straightens up past its stance, then settles
    return WOLF.keyframes([(1, REST), (8, crouch), (12, air), (26, air.copy(near_foot=(-20.0, 70.0, 0.0), far_foot=(22.0, 72.0, 0.0))),
                           (29, stomp), (32, stomp), (34, rebound), (36, REST)], 36)


def parts_sheet():
    c = Clip("WolfBossParts_mc", RIG)
    c.ink = INK

    def straight(fns, lengths, near):
        out, y = [], 0.0
        for fn, l in zip(fns, lengths):
            out += [s.mapped(translate(0, y) * rotate(90)) for s in fn(None, near)]
            y += l
        return out

    legs = [straight([thigh, shin], [30.0, 30.0], near) + [s.mapped(translate(0, 60.0)) for s in foot(None, near)] for near in (False, True)]
    pieces = [torso(None), head(None), legs[0], legs[1], [s.mapped(rotate(90)) for s in upper(None, True)],
              straight([fore, hand], [28.0, 14.0], True), straight([upper, fore, hand], [30.0, 28.0, 14.0], False)]
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    out = []
    for name, poses, loop in (("WolfBossAttack_mc", attack(), False), ("WolfBossFire_mc", fire(), False),
                              ("WolfBossJump_mc", jump(), False), ("WolfBossStand_mc", stand(), True),
                              ("WolfBossWalk_mc", walk(), True)):
        c = Clip(name, RIG)
        c.ink = INK
        for f, pose in enumerate(WOLF.swing(poses, loop, wind=0.6 if name == "WolfBossWalk_mc" else 0.0)):
            WOLF.draw(c.frame(), pose, FIRE_JAW[f] if name == "WolfBossFire_mc" else None)
        out.append(c)
    out.append(parts_sheet())
    return out
