"""The giant zombie (facing left): a heavy brute on the shared rig, metal brace on the near
(left) leg, the near fist on the uppercut points of AttackFront frames 10..15."""
import math

import palette as P
import shapes as S
from emit import GROWN, Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Hanger, Pose, inner, stitched, walk_foot
from rigs.zombie import centred, stump

RIG = "rigs/hulk.py"
# the giant takes a heavier outer line than the grunts, and its inner lines stay a touch wider
INK = ("#182012", 4.2, 1.5, GROWN)
UPPERCUT = [(-10, 32), (-30, 23), (-41, 9), (-42, -16), (-29, -37), (-15, -42)]

DIMS = Dims(hip_y=14.0, hip_dx=6.0, thigh=16.5, shin=15.5, ankle_y=44.5, torso=30.0,
            neck=(4.0, -37.0), shoulder_near=(-7.0, -31.0), shoulder_far=(6.0, -30.0),
            upper=15.0, fore=14.0, hand=7.0)

SKIN = Material(P.HULK_SKIN)
SKIN_FAR = Material(P.HULK_SHADE, SKIN.line)
PANTS = Material("#938EA2")
BRACE = Material(P.METAL_HELMET)


def sk(near):
    return SKIN if near else SKIN_FAR


def torso(v):
    # a wedge: hips narrow, a hump of shoulders wider than anything below it, rising behind the
    # head so that the head sits low between them
    body = S.smooth([(-11.0, 2.0), (11.0, 2.0), (14.0, -12.0), (18.5, -29.0), (14.0, -41.5), (5.0, -44.0),
                     (-7.0, -41.0), (-17.5, -35.0), (-16.0, -20.0)])
    # the pecs share one path, both wounds another
    out = part(body, SKIN, shade=S.poly([(-15.2, -10.0), (14.2, -10.0), (14.0, -12.0), (11.0, 2.0), (-11.0, 2.0)]),
               hl=S.poly([(-14.0, -36.0), (-6.0, -40.4), (5.0, -43.2), (13.0, -40.6), (4.0, -41.0), (-6.0, -38.6)]),
               details=[(S.ellipse(-3.0, -10.0, 2.2, 1.6) + S.ellipse(6.0, -31.0, 2.6, 1.8), P.WOUND)], width=2.0)
    # the chest and belly drawn by lines, the gash over the shoulder stitched shut
    out = stitched(out, [(-12.0, -26.0), (-7.0, -22.0), (-1.0, -21.0), (2.0, -24.0)],  # the pec's lower edge
                   [(-1.0, -21.0), (-1.4, -14.0)], [(-8.0, -15.0), (-4.0, -14.4)],  # the belly
                   [(3.0, -31.6), (9.0, -30.4)], [(4.4, -33.2), (4.0, -29.4)], [(6.2, -33.2), (5.8, -29.2)],
                   [(8.0, -32.6), (7.6, -29.0)])
    out += part(S.poly([(-12.5, -2.0), (12.5, -2.0), (13.0, 5.0), (6.0, 3.5), (0.0, 6.0), (-6.0, 3.5), (-13.0, 5.0)]),
                PANTS, width=2.0)
    # the rag belt, its buckle framed in the same path
    out += part(S.rrect(-12.8, -3.5, 25.6, 3.2, 1.0) + S.rrect(-10.6, -4.4, 4.4, 5.0, 0.8), Material(P.ZOMBIE_RAGS), width=1.5)
    return out


def belt_end(v):
    """The belt's torn end, hanging from the buckle."""
    return part(S.poly([(-1.0, -1.6), (9.0, -1.4), (10.4, -0.2), (8.6, 0.6), (10.0, 1.6), (-1.0, 1.6)]),
                Material(P.ZOMBIE_RAGS), width=1.5)


def rag(v):
    """A strip of the trousers torn loose at the back."""
    return part(S.poly([(-1.0, -2.2), (8.0, -1.8), (6.6, -0.4), (9.4, 0.8), (7.0, 2.0), (-1.0, 2.4)]),
                Material(P.shade(PANTS.base), PANTS.line), width=1.5)


HANGERS = [
    Hanger("belt", "torso", (-8.4, -1.2), 92.0, belt_end, layer="over", length=9.0, weight=0.3, spring=0.02, damp=0.12,
           drag=0.05, reach=60.0),
    Hanger("rag", "torso", (11.0, 2.0), 80.0, rag, layer="under", length=8.0, weight=0.25, spring=0.01, damp=0.1,
           drag=0.06, reach=60.0),
]


def head(v):
    out = inner(part(S.rrect(-4.0, -5.0, 8.0, 7.0, 2.5), SKIN, width=2.0))  # the neck
    cran = S.smooth([(-8.5, -8.0), (-6.5, -15.5), (1.0, -17.5), (7.0, -14.0), (7.5, -6.0), (2.0, -1.5), (-6.0, -2.0)])
    out += part(cran, SKIN, shade=S.poly([(-8.2, -6.0), (7.4, -7.0), (7.5, -6.0), (2.0, -1.5), (-6.0, -2.0)]),
                details=[(S.poly([(-9.0, -11.0), (-2.0, -11.8), (-2.0, -9.8), (-8.6, -9.4)]), P.HULK_SHADE),
                         (S.ellipse(-5.4, -8.6, 1.8, 1.5), P.ZOMBIE_EYES),
                         (S.poly([(-8.0, -4.6), (-2.5, -4.2), (-3.0, -2.6), (-7.2, -3.0)]) + S.ellipse(-5.8, -8.6, 0.6, 0.7),
                          "#2A1A1A"),
                         (S.poly([(-7.0, -4.4), (-6.2, -3.2), (-5.4, -4.4)]), P.BONE),
                         (S.ellipse(3.5, -12.0, 2.0, 1.4), P.WOUND)], width=2.0)
    return out


def upper(v, near):
    # a boulder of a deltoid over a narrower biceps
    return part(S.limb(DIMS.upper, 16.0, 9.0), sk(near), shade=S.poly([(0, 1.5), (15, 0.8), (15, 4.4), (0, 7.6)]), width=2.0)


def fore(v, near):
    # forearms that swell toward the wrist, as big as the upper arm
    return part(S.limb(DIMS.fore, 9.0, 13.5), sk(near), shade=S.poly([(0, 0.8), (14, 1.2), (14, 6.6), (0, 4.4)]), width=2.0)


def hand(v, near):
    out = part(S.rrect(-1.0, -6.5, 10.0, 13.0, 4.0), sk(near), shade=S.rrect(-1.0, 1.5, 10.0, 5.0, 2.0),
               details=[(S.poly([(3.5, -6.5), (4.1, -6.5), (4.1, 6.5), (3.5, 6.5)]), P.HULK_SHADE)], width=2.0)
    return stitched(out, [(6.2, -3.2), (8.6, -3.2)], [(6.2, 0.0), (8.6, 0.0)], [(6.2, 3.2), (8.6, 3.2)])  # the fingers


def thigh(v, near):
    m = PANTS if near else Material(P.shade(PANTS.base), PANTS.line)
    return part(S.limb(DIMS.thigh, 12.0, 10.0), m, shade=S.poly([(0, 1.0), (16.5, 1.0), (16.5, 5.0), (0, 6.0)]), width=2.0)


def shin(v, near):
    out = part(S.limb(DIMS.shin, 9.5, 8.0), sk(near), width=2.0)
    if near:  # the metal brace of the left leg
        out += part(S.rrect(1.0, -5.4, 12.0, 10.8, 2.0), BRACE, shade=S.rrect(1.0, 1.5, 12.0, 3.9, 1.5),
                    hl=S.rrect(1.5, -5.0, 11.0, 1.6, 0.8), width=1.5)
        for x in (3.5, 10.0):
            out.append(S.Shape(S.circle(x, 0, 1.2), P.shade(BRACE.base)))
    else:
        out += part(S.poly([(-4.0, -5.0), (6.0, -4.5), (4.0, 0.0), (7.0, 4.5), (-4.0, 5.0)]),
                    Material(P.shade(PANTS.base), PANTS.line), width=2.0)
    return out


def foot(v, near):
    f = S.poly([(4.5, -3.0), (-2.0, -3.0), (-10.0, 0.5), (-10.0, 4.0), (4.5, 4.0)])
    return part(f, sk(near), shade=S.poly([(-10.0, 2.0), (4.5, 2.0), (4.5, 4.0), (-10.0, 4.0)]), width=2.0)


HULK = Character(DIMS, dict(torso=torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot,
                            hangers=HANGERS))

REST = Pose(lean=-6.0, head=-4.0, near_arm=("ang", 110.0, 125.0), far_arm=("ang", 100.0, 118.0),
            near_foot=(-10.0, None, 0.0), far_foot=(9.0, None, 0.0))


def stand_poses():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * f / 23.0)
        out.append(REST.copy(hip=(0.0, 0.8 - 0.8 * math.cos(2 * math.pi * f / 23.0)), lean=-6.0 + 1.5 * s,
                             head=-4.0 + 4.0 * s, near_arm=("ang", 110.0 + 4 * s, 125.0 + 6 * s),
                             far_arm=("ang", 100.0 - 4 * s, 118.0 - 5 * s)))
    return HULK.swing(out, loop=True)


WALK_SPEED = 34.0 / 27.0  # px a frame: the wind its rags feel


def walk_poses():
    out = []
    stride = 34.0
    for f in range(28):
        p = f / 27.0
        nx, ny, na = walk_foot(p, stride, 8.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, stride, 8.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 1.5 + 1.5 * math.cos(4 * math.pi * p)), lean=-9.0 + 2.0 * math.sin(4 * math.pi * p),
                             near_arm=("ang", 110.0 - 18 * s, 125.0 - 14 * s), far_arm=("ang", 100.0 + 18 * s, 118.0 + 14 * s),
                             near_foot=(-DIMS.hip_dx + nx, ny, -na), far_foot=(DIMS.hip_dx + fx, fy, -fa)))
    return HULK.swing(out, loop=True, wind=WALK_SPEED)


def attack_front():
    """22 frames: crouch and draw the near fist back low, then the uppercut through the six
    points on frames 10..15, hold high, settle back to the rest pose."""
    low = REST.copy(lean=-18.0, hip=(2.0, 5.0), near_arm=("ik", (8.0, 28.0), 1), far_arm=("ang", 150.0, 170.0))
    keys = [(1, REST), (8, low), (9, low.copy(near_arm=("ik", (2.0, 31.0), 1)))]
    leans = [-30.0, -26.0, -18.0, -8.0, 0.0, 6.0]
    hips = [(-7.0, 9.0), (-6.0, 4.5), (-5.0, 3.0), (-3.5, 1.0), (-2.0, -0.5), (-1.0, -1.0)]
    for k, pt in enumerate(UPPERCUT):
        keys.append((10 + k, REST.copy(lean=leans[k], hip=hips[k], head=-10.0 + 3 * k,
                                       near_arm=("ik", pt, -1), far_arm=("ang", 150.0 - 8 * k, 165.0 - 8 * k))))
    # overshoot: the fist carries on up and the body rocks back, then the arm comes down in front
    keys.append((17, REST.copy(lean=11.0, hip=(0.0, -1.5), head=-1.0, near_arm=("ik", (-8.0, -47.0), -1))))
    keys.append((19, REST.copy(lean=2.0, head=-6.0, near_arm=("ang", -160.0, -150.0), far_arm=("ang", 104.0, 120.0))))
    keys.append((21, REST.copy(lean=-8.0, hip=(0.0, 1.0))))
    keys.append((22, REST))
    return HULK.swing(HULK.keyframes(keys, 22), loop=False)


def attack_ground():
    """24 frames: both fists up over the head, then down over the top in front onto the ground
    (frame 13), the body squashing into a crouch with the blow, a bounce, and back to rest with
    the arms bending as they come up."""
    up = REST.copy(lean=8.0, hip=(2.0, -1.0), head=6.0, near_arm=("ik", (-6.0, -52.0), -1), far_arm=("ik", (2.0, -52.0), -1))
    # at the blow the fists reach the ground in front of the feet, the knees give
    slam = REST.copy(lean=-50.0, hip=(-5.0, 12.0), head=-16.0, near_arm=("ik", (-38.0, 45.0), 1),
                     far_arm=("ik", (-33.0, 44.0), 1), near_foot=(-12.0, None, 0.0), far_foot=(10.0, None, 0.0))
    rise = REST.copy(lean=2.0, hip=(1.0, 0.5), near_arm=("ang", 200.0, 195.0), far_arm=("ang", 195.0, 190.0))
    over = REST.copy(lean=-14.0, hip=(-2.0, 2.5), head=-6.0, near_arm=("ang", -172.0, -165.0), far_arm=("ang", -166.0, -158.0))
    down = REST.copy(lean=-34.0, hip=(-4.0, 6.0), head=-12.0, near_arm=("ang", 150.0, 140.0), far_arm=("ang", 145.0, 135.0))
    keys = [(1, REST), (5, rise), (8, up), (10, up.copy(lean=10.0, near_arm=("ik", (-3.0, -55.0), -1), far_arm=("ik", (5.0, -55.0), -1))),
            (11, over), (12, down), (13, slam),
            # the squash after the blow, a bounce, then up with bent arms, rocking back past the stance
            (15, slam.copy(lean=-54.0, hip=(-5.5, 14.0), head=-18.0)),
            (18, REST.copy(lean=-30.0, hip=(-4.0, 7.0), head=-10.0, near_arm=("ik", (-26.0, 30.0), 1), far_arm=("ik", (-20.0, 31.0), 1))),
            (21, REST.copy(lean=-1.0, hip=(0.5, -1.0), head=2.0, near_arm=("ang", 118.0, 150.0), far_arm=("ang", 108.0, 140.0))),
            (24, REST)]
    return HULK.swing(HULK.keyframes(keys, 24), loop=False)


def parts_sheet():
    c = Clip("HulkParts_mc", RIG)
    c.ink = INK
    pieces = [torso(None) + stump(4.0, -39.0, 3.5), head(None) + stump(0.0, 1.5, 3.0)]

    def leg(near):
        out = [s.mapped(rotate(90)) for s in thigh(None, near)]
        out += [s.mapped(translate(0, DIMS.thigh) * rotate(90)) for s in shin(None, near)]
        out += [s.mapped(translate(0, DIMS.thigh + DIMS.shin)) for s in foot(None, near)]
        return out + stump(0, -1.0, 3.0)

    def armpiece(fn, length, near):
        return [s.mapped(rotate(90)) for s in fn(None, near)] + stump(0, -1.0, 3.0)

    def brush(near):
        out = [s.mapped(rotate(90)) for s in fore(None, near)]
        out += [s.mapped(translate(0, DIMS.fore) * rotate(90)) for s in hand(None, near)]
        return out + stump(0, -1.0, 2.8)

    pieces += [leg(False), leg(True), armpiece(upper, DIMS.upper, True), brush(True),
               armpiece(upper, DIMS.upper, False), brush(False)]
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    out = []
    for name, poses in (("HulkGreenStand_mc", stand_poses()), ("HulkGreenWalk_mc", walk_poses()),
                        ("HulkGreenAttackFront_mc", attack_front()), ("HulkGreenAttackGround_mc", attack_ground())):
        c = Clip(name, RIG)
        c.ink = INK
        for pose in poses:
            fr = c.frame()
            HULK.draw(fr, pose, None)
        out.append(c)
    out.append(parts_sheet())
    return out
