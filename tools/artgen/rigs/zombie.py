"""Zombies: three skin colours, plain and with a metal helmet, one rig and one set of poses
(facing left). Claw tip of the near hand on Attack frames 14..18 at the game's strike points."""
import math

import palette as P
import shapes as S
from emit import GROWN, Clip
from geom import Box, rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Hanger, Pose, inner, keyframes, stitched, walk_foot

RIG = "rigs/zombie.py"
# a heavy outer line in the family's darkest tone, fine lines inside (frame units)
INK = ("#1E1A1C", 2.8, 1.1, GROWN)
CLAW = [(10, -28), (-9, -27), (-24, -20), (-32, -6), (-32, 11)]
COLOURS = ("Blue", "Green", "Orange")

DIMS = Dims(hip_y=8.0, hip_dx=2.5, thigh=11.0, shin=10.0, ankle_y=28.0, torso=16.0,
            neck=(3.0, -20.0), shoulder_near=(-2.5, -15.5), shoulder_far=(2.0, -15.0),
            upper=10.0, fore=9.0, hand=4.5)


def far(mat, near):
    return mat if near else Material(P.shade(mat.base), mat.line)


def skin(v, near=True):
    return far(Material(P.ZOMBIE_SKIN[v[0]]), near)


RAGS = Material(P.ZOMBIE_RAGS)
PANTS = Material("#9190A1")


def torso(v):
    sk = skin(v)
    body = S.poly([(-6.2, 1.5), (6.4, 1.5), (7.2, -7.0), (6.0, -15.8), (2.0, -19.5), (-3.5, -19.0), (-6.8, -15.0), (-7.4, -6.5)])
    out = inner(part(body, sk))  # under the shirt
    shirt = S.poly([(-7.0, -2.0), (-4.5, 0.2), (-2.0, -2.2), (1.0, 0.6), (4.0, -1.6), (6.8, 0.4), (7.2, -7.0),
                    (6.0, -15.8), (2.4, -18.8), (-1.0, -16.2), (-3.5, -18.6), (-6.8, -15.0), (-7.4, -6.5)])
    # a darker patch sewn on over the back, in the shade's own path
    patch = S.poly([(2.2, -13.2), (5.6, -13.6), (5.8, -9.4), (2.6, -9.0)])
    out += part(shirt, RAGS, shade=S.poly([(-7.3, -5.0), (7.1, -5.5), (6.8, 0.4), (4.0, -1.6), (1.0, 0.6), (-2.0, -2.2),
                                          (-4.5, 0.2), (-7.0, -2.0)]) + patch,
                hl=S.poly([(-6.4, -15.2), (-3.5, -18.2), (-1.0, -15.6), (2.4, -18.2), (5.6, -15.4), (5.8, -14.2), (-6.2, -14.0)]),
                details=[(S.poly([(-3.5, -11.0), (0.5, -12.5), (1.5, -8.0), (-2.5, -6.8)]), sk.base),
                         (S.ellipse(-1.2, -9.6, 1.6, 1.2), P.WOUND)])
    out = stitched(out, [(2.2, -13.2), (5.6, -13.6)], [(5.6, -13.6), (5.8, -9.4)], [(2.6, -9.0), (2.2, -13.2)],
                   [(3.0, -12.4), (2.6, -11.6)], [(3.1, -10.6), (2.7, -9.8)],  # stitches of the patch
                   [(-6.9, -9.0), (-5.0, -9.4)], [(-6.6, -6.6), (-4.8, -7.0)],  # a seam down the front
                   [(-7.1, -5.2), (-5.8, -5.4)])
    out += part(S.rrect(-6.6, -0.2, 13.2, 3.0, 1.0), PANTS, width=1.2)
    return out


def head(v):
    sk = skin(v)
    out = inner(part(S.rrect(-2.6, -4.0, 5.2, 6.5, 2.0), sk, shade=S.rrect(-2.6, -1.0, 5.2, 3.5, 1.5)))  # the neck
    cran = S.smooth([(-6.8, -9.5), (-5.0, -14.5), (0.5, -16.6), (5.8, -14.2), (7.8, -8.5), (6.0, -3.2), (1.5, -1.2),
                     (-3.0, -2.2), (-6.2, -4.8)])
    jaw = S.poly([(-7.8, -4.0), (-5.0, -1.0), (0.5, -0.2), (2.5, -2.8), (-2.0, -4.8)])
    out += part(jaw, far(sk, False))
    # tones of one colour share a path: the brow and the sunken cheek ride in the shade's, the
    # pupil in the mouth's, both tufts of hair in one
    dark = "#2A1A1A"
    out += part(cran, sk, shade=S.poly([(-6.2, -4.8), (-3.0, -2.2), (1.5, -1.2), (6.0, -3.2), (7.8, -8.5), (6.5, -7.0), (-0.5, -5.0)])
                + S.poly([(-7.6, -11.6), (-2.2, -12.2), (-2.4, -10.6), (-7.0, -10.4)]) + S.ellipse(3.4, -8.4, 1.4, 1.6),
                hl=S.poly([(-4.6, -14.2), (0.5, -16.1), (4.6, -14.6), (0.5, -14.9)]),
                details=[(S.ellipse(-4.6, -9.0, 1.8, 1.6), P.ZOMBIE_EYES),
                         (S.poly([(-7.0, -7.2), (-3.4, -6.4), (-2.0, -3.8), (-6.4, -4.6)]) + S.ellipse(-5.0, -9.0, 0.6, 0.7), dark),
                         (S.poly([(-6.0, -5.6), (-5.2, -4.6), (-4.4, -5.6)]), P.BONE),
                         (S.ellipse(3.0, -11.5, 2.2, 1.5), P.WOUND),
                         (S.poly([(0.0, -16.2), (1.6, -18.6), (2.2, -16.0)]) + S.poly([(3.5, -15.2), (6.0, -16.8), (5.6, -14.4)]),
                          "#3A3030")])
    # the gash on the crown is stitched shut
    return stitched(out, [(1.0, -11.0), (5.0, -12.0)], [(1.8, -12.4), (2.2, -10.2)], [(3.0, -12.7), (3.3, -10.5)],
                    [(4.2, -12.8), (4.4, -10.9)])


def helmet():
    metal = Material(P.METAL_HELMET)
    # the brim sits on the brow, above the eyes, and tips up at the front
    dome = S.smooth([(-8.2, -12.4), (-6.2, -17.4), (0.5, -20.0), (6.8, -17.6), (9.0, -11.8), (0.4, -13.4)])
    out = part(dome, metal, shade=S.poly([(-8.2, -12.4), (0.4, -13.4), (9.0, -11.8), (8.6, -13.6), (0.4, -14.8), (-7.8, -14.0)]),
               hl=S.poly([(-4.8, -17.4), (0.5, -19.4), (4.8, -18.0), (0.5, -18.1)]))
    out += part(S.poly([(-10.2, -13.8), (-2.0, -13.2), (10.0, -12.6), (10.0, -10.8), (-2.0, -11.2), (-9.4, -11.8)]), metal,
                width=1.2)
    # the dent, and the rivets along the brim, in the dark of the metal
    out += [S.Shape(S.ellipse(3.6, -16.6, 1.4, 0.9) + S.circle(-6.6, -12.6, 0.6) + S.circle(-1.6, -12.2, 0.6)
                    + S.circle(3.6, -11.9, 0.6) + S.circle(8.4, -11.7, 0.6), P.shade(metal.base))]
    return out


def rag(length, width, seed):
    """A torn strip of cloth along +x from where it hangs, its end ragged."""
    h = width / 2
    jag = [(length - 1.2, -h * 0.3), (length + 0.6, h * 0.2), (length - 0.8, h * 0.7)] if seed % 2 else \
          [(length + 0.4, -h * 0.4), (length - 1.4, h * 0.1), (length + 0.2, h * 0.8)]
    return S.poly([(-1.0, -h), (length - 0.6, -h * 0.9)] + jag + [(-1.0, h)])


def tail(v):
    return part(rag(9.0, 3.8, 1), RAGS)


def flap(v):
    return part(rag(6.0, 3.2, 2), RAGS)


def sleeve_rag(v):
    return part(rag(5.5, 2.4, 3), RAGS, width=1.2)


def strap(v):
    """The helmet's loose chin strap: a leather band with the buckle at its end."""
    if not v[1]:
        return []
    leather = Material("#7A5A3A")
    return part(S.rrect(-0.6, -0.7, 6.0, 1.4, 0.6) + S.rrect(5.0, -1.4, 2.4, 2.8, 0.6), leather, width=1.0)


# the rags of the shirt, a strip of the sleeve and the helmet's chin strap swing loose
HANGERS = [
    Hanger("tail", "torso", (5.4, 0.0), 84.0, tail, layer="under", length=8.0, weight=0.2, spring=0.01, damp=0.1,
           drag=0.06, reach=60.0),
    Hanger("flap", "torso", (-5.2, -0.8), 96.0, flap, layer="over", length=5.5, weight=0.2, spring=0.02, damp=0.1,
           drag=0.05, reach=50.0),
    Hanger("sleeve", "uppernear", (4.6, -2.2), -50.0, sleeve_rag, layer="uppernear", length=5.0, weight=0.2,
           spring=0.03, damp=0.25, drag=0.05, reach=60.0),
    Hanger("strap", "head", (8.6, -11.4), 100.0, strap, layer="head", length=6.0, weight=0.3, spring=0.03, damp=0.3,
           drag=0.05, reach=60.0, ink=False, settle=7),
]


def upper(v, near):
    sk = skin(v, near)
    out = part(S.limb(DIMS.upper, 5.6, 4.6), sk, shade=S.poly([(0, 0.4), (10, 0.3), (10, 2.2), (0, 2.6)]))
    sleeve = S.poly([(-2.6, -3.0), (5.5, -2.8), (4.0, 0.0), (6.0, 2.8), (-2.6, 3.0)])
    out += part(sleeve, far(RAGS, near))
    return out


def fore(v, near):
    return part(S.limb(DIMS.fore, 4.6, 3.8), skin(v, near), shade=S.poly([(0, 0.3), (9, 0.2), (9, 1.8), (0, 2.2)]))


def hand(v, near):
    sk = skin(v, near)
    claws = S.poly([(-1.0, -2.4), (3.0, -2.6), (4.5, -1.6), (2.6, -0.8), (4.6, 0.2), (2.6, 0.9), (4.0, 2.2),
                    (1.0, 2.6), (-1.0, 2.0)])
    return part(claws, sk, width=1.2)


def thigh(v, near):
    return part(S.limb(DIMS.thigh, 6.6, 5.6), far(PANTS, near), shade=S.poly([(0, 0.6), (11, 0.5), (11, 2.8), (0, 3.3)]))


def shin(v, near):
    out = part(S.limb(DIMS.shin, 5.2, 4.4), skin(v, near))
    out += part(S.poly([(-2.6, -2.9), (5.0, -2.6), (3.5, -0.4), (6.0, 1.0), (4.0, 2.8), (-2.6, 2.9)]), far(PANTS, near))
    return out


def foot(v, near):
    sk = skin(v, near)
    f = S.poly([(3.0, -2.2), (-1.0, -2.0), (-6.0, 0.6), (-6.2, 2.8), (3.2, 2.8)])
    return part(f, sk, shade=S.poly([(-6.2, 1.6), (3.2, 1.6), (3.2, 2.8), (-6.2, 2.8)]), width=1.2)


def extras(v, where):
    if where == "head" and v[1]:
        return helmet()
    return []


PAINT = dict(torso=torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot,
             extras=extras, hangers=HANGERS)
ZOMBIE = Character(DIMS, PAINT)

REST = Pose(lean=-13.0, head=-2.0, near_arm=("ang", 140.0, 165.0), far_arm=("ang", 130.0, 160.0),
            near_foot=(-5.0, None, 0.0), far_foot=(4.0, None, 0.0))


def stand_poses():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * f / 23.0)
        c = math.cos(2 * math.pi * f / 23.0)
        out.append(REST.copy(hip=(0.0, 0.6 - 0.6 * c), lean=-13.0 + 2.5 * s, head=-2.0 + 7.0 * math.sin(2 * math.pi * f / 23.0 + 1.2),
                             near_arm=("ang", 140.0 + 8.0 * s, 165.0 + 10.0 * s),
                             far_arm=("ang", 130.0 - 6.0 * s, 160.0 - 8.0 * s)))
    return ZOMBIE.swing(out, loop=True)


WALK_SPEED = 47.0 / 23.0  # px a frame: the wind the rags feel


def walk_poses():
    """24 frames, 47 px a cycle (8 rad/s on a 9-px wheel); the far leg drags a little."""
    out = []
    stride = 23.5
    for f in range(24):
        p = f / 23.0
        nx, ny, na = walk_foot(p, stride, 6.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, stride, 3.5, DIMS.ankle_y)
        bob = 1.2 * math.cos(4 * math.pi * p)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 0.6 + bob), lean=-15.0 + 2.0 * math.sin(4 * math.pi * p),
                             head=-2.0 + 5.0 * math.sin(4 * math.pi * p + 0.8),
                             near_arm=("ang", 150.0 + 10.0 * s, 170.0 + 8.0 * s),
                             far_arm=("ang", 145.0 - 10.0 * s, 165.0 - 8.0 * s),
                             near_foot=(-DIMS.hip_dx + nx, ny, -na), far_foot=(DIMS.hip_dx + fx, fy, -fa)))
    return ZOMBIE.swing(out, loop=True, wind=WALK_SPEED)


def attack_poses():
    """22 frames: raise the near claw up and back, lunge and rake down through the strike
    points on 14..18, recover to the rest pose (22 = 1)."""
    # the claw cocks back behind the head, elbow high and behind, so the face stays clear;
    # it draws back a little further before the lunge (anticipation)
    up = REST.copy(lean=6.0, head=-10.0, hip=(1.5, 0.0), near_arm=("ik", (19.0, -23.0), -1),
                   far_arm=("ang", 120.0, 140.0))
    # first the arm swings back past the hip, then rises behind the head
    back = REST.copy(lean=1.0, head=-6.0, hip=(0.8, 0.0), near_arm=("ang", 75.0, 55.0), far_arm=("ang", 128.0, 152.0))
    keys = [(1, REST), (5, back), (10, up), (13, up.copy(lean=9.0, head=-12.0, hip=(2.0, 0.0), near_arm=("ik", (21.0, -24.0), -1)))]
    leans = [0.0, -10.0, -22.0, -32.0, -38.0]
    hips = [(0.5, 0.0), (-1.0, 0.5), (-2.5, 1.0), (-3.5, 1.5), (-4.0, 2.0)]
    for k, pt in enumerate(CLAW):
        keys.append((14 + k, REST.copy(lean=leans[k], head=-6.0 + 4.0 * k, hip=hips[k],
                                       near_arm=("ik", pt, 1), far_arm=("ang", 110.0 + 10 * k, 130.0 + 8 * k))))
    # follow-through: the claw sweeps on past the last point, low and back, before the recovery
    keys.append((19, REST.copy(lean=-41.0, head=8.0, hip=(-4.2, 2.2), near_arm=("ik", (-22.0, 20.0), 1),
                               far_arm=("ang", 160.0, 172.0))))
    keys.append((22, REST))
    poses = ZOMBIE.keyframes(keys, 22)
    for f in range(9, 15):  # the claw cocked behind the head and coming over it: under the head
        poses[f - 1].arm_behind_head = True
    return ZOMBIE.swing(poses, loop=False)


def variants():
    for armor in (False, True):
        for colour in COLOURS:
            yield colour, armor


def clip_name(colour, armor, action):
    return "Zombie%s%s%s_mc" % ("Armor" if armor else "", colour, action)


def centred(shapes):
    b = Box()
    for s in shapes:
        for x, y in s.points():
            b.add(x, y)
    m = translate(-(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2)
    return [s.mapped(m) for s in shapes]


def stump(x, y, r=2.4):
    return [S.Shape(S.ellipse(x, y, r, r * 0.8), P.WOUND, P.line(P.WOUND), 1.0), S.Shape(S.circle(x, y, 0.8), P.BONE)]


def limb_piece(painters, lengths, v, near):
    """A straight limb hanging down (+y) from its joint at (0, 0), with the wound cap on top."""
    out = []
    y = 0.0
    for paint, length in zip(painters, lengths):
        out += [s.mapped(translate(0, y) * rotate(90)) for s in paint(v, near)]
        y += length
    return out + stump(0, -1.0)


def parts_sheet():
    c = Clip("ZombieParts_mc", RIG)
    c.ink = INK
    pieces = []
    for col in COLOURS:
        pieces.append(torso((col, False)) + stump(1.5, -19.0, 2.8))
    for col in COLOURS:
        pieces.append(head((col, False)) + stump(0.0, 1.5, 2.2))
    for near in (False, True):  # right (far) legs, then left (near) legs
        for col in COLOURS:
            pieces.append(limb_piece([thigh, shin], [DIMS.thigh, DIMS.shin], (col, False), near)
                          + [s.mapped(translate(0, DIMS.thigh + DIMS.shin)) for s in foot((col, False), near)])
    for near in (True, False):  # left (near) hands, then right (far) hands
        for col in COLOURS:
            pieces.append(limb_piece([upper, fore, hand], [DIMS.upper, DIMS.fore, DIMS.hand], (col, False), near))
    for col in COLOURS:
        pieces.append(helmet())
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    out = []
    poses = {"Stand": stand_poses(), "Walk": walk_poses(), "Attack": attack_poses()}
    for colour, armor in variants():
        for action in ("Stand", "Walk", "Attack"):
            c = Clip(clip_name(colour, armor, action), RIG)
            c.ink = INK
            for pose in poses[action]:
                fr = c.frame()
                ZOMBIE.draw(fr, pose, (colour, armor))
            out.append(c)
    out.append(parts_sheet())
    return out
