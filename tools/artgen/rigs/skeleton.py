"""Skeletons (facing left): one bone rig in four varieties that swap in the middle of an
animation (Basic, Helmet: wooden helmet, Sheild: wooden shield on the far (right) arm, Armor:
both and a wooden chest plate). The sword tip is on the game's points on Attack frames 11..16."""
import math

import palette as P
import shapes as S
from emit import GROWN, Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Hanger, Pose, stitched, walk_foot
from rigs.zombie import centred

RIG = "rigs/skeleton.py"
# a heavy outer line in the darkest bone line, fine lines inside
INK = ("#211C15", 2.6, 1.0, GROWN)
SWORD_PTS = [(-15, 27), (-33, 11), (-37, -18), (-21, -35), (2, -40), (13, -32)]
VARIETIES = ("Basic", "Helmet", "Sheild", "Armor")
BLADE = 17.0

DIMS = Dims(hip_y=9.0, hip_dx=2.0, thigh=11.0, shin=10.5, ankle_y=28.5, torso=17.0,
            neck=(0.5, -22.0), shoulder_near=(-2.0, -17.0), shoulder_far=(2.0, -16.5),
            upper=9.0, fore=8.5, hand=3.0 + BLADE)

BONE = Material(P.BONE, P.BONE_LINE)
BONE_FAR = Material(P.shade(P.BONE), P.BONE_LINE)
WOOD = Material(P.WOOD)
ROPE = Material("#9C8A66")
IRON = Material(P.IRON_RIM)


def bone(near):
    return BONE if near else BONE_FAR


def has_helmet(v):
    return v in ("Helmet", "Armor")


def has_shield(v):
    return v in ("Sheild", "Armor")


def torso(v):
    out = part(S.rrect(-1.4, -19.0, 2.8, 19.0, 1.2), BONE_FAR, width=1.2)  # spine
    pelvis = S.poly([(-5.5, -2.0), (5.5, -2.0), (4.0, 2.5), (0.0, 3.2), (-4.0, 2.5)])
    out += part(pelvis, BONE, shade=S.poly([(-4.5, 0.5), (4.5, 0.5), (4.0, 2.5), (0, 3.2), (-4.0, 2.5)]), width=1.2)
    cage = S.smooth([(-6.5, -9.0), (-6.0, -15.5), (-1.0, -19.0), (5.0, -17.5), (6.5, -11.0), (4.0, -7.5), (-3.0, -7.2)])
    dark = "#4A4238"
    ribs = [c for k in range(3) for c in S.poly([(-5.6, -15.0 + 2.6 * k), (5.4, -14.6 + 2.6 * k), (5.2, -13.8 + 2.6 * k),
                                                 (-5.6, -14.0 + 2.6 * k)])]
    out += part(cage, BONE, details=[(ribs, dark)], width=1.2)
    out = stitched(out, [(-0.6, -18.4), (-0.4, -7.6)])  # the breastbone's ridge
    # a frayed rope belt on the hips, its loose end swings (hangers)
    out += part(S.rrect(-5.8, -2.6, 11.6, 2.0, 0.8), ROPE, width=1.0)
    if v == "Armor":
        plate = S.smooth([(-7.2, -9.0), (-6.8, -16.0), (-1.0, -19.6), (5.8, -18.0), (7.2, -11.0), (4.4, -6.8), (-3.2, -6.6)])
        out += part(plate, WOOD, shade=S.poly([(-7.2, -9.0), (7.0, -9.5), (4.4, -6.8), (-3.2, -6.6)]),
                    hl=S.poly([(-5.0, -16.5), (-1.0, -19.0), (4.5, -17.6), (-1.0, -17.6)]))
        # the iron band, with the rivets that hold the plate in the same path
        out += part(S.rrect(-7.0, -14.2, 14.0, 1.8, 0.6) + S.circle(-5.2, -9.2, 0.7) + S.circle(4.8, -9.6, 0.7)
                    + S.circle(-4.6, -16.6, 0.7) + S.circle(3.8, -17.0, 0.7), IRON, width=1.0)
    return out


def belt_end(v):
    return part(S.poly([(-0.8, -0.9), (6.4, -0.7), (7.4, 0.2), (6.4, 1.0), (-0.8, 0.9)]), ROPE, width=1.0)


def strap(v):
    """The helmet's chin strap, hanging loose from the rim."""
    if not has_helmet(v):
        return []
    return part(S.rrect(-0.6, -0.7, 5.6, 1.4, 0.6) + S.rrect(4.6, -1.3, 2.2, 2.6, 0.6), Material("#7A5A3A"), width=1.0)


HANGERS = [
    Hanger("belt", "torso", (-4.6, -1.2), 96.0, belt_end, layer="over", length=6.0, weight=0.25, spring=0.02, damp=0.12,
           drag=0.05, reach=60.0),
    Hanger("strap", "head", (8.4, -11.4), 100.0, strap, layer="head", length=5.5, weight=0.3, spring=0.03, damp=0.3,
           drag=0.05, reach=60.0, ink=False, settle=7),
]


def head(v):
    out = part(S.rrect(-1.3, -4.0, 2.6, 5.0, 1.0), BONE_FAR, width=1.0)
    skull = S.smooth([(-7.0, -8.5), (-5.5, -14.2), (0.5, -16.4), (6.0, -13.5), (6.8, -7.5), (3.5, -4.2), (-1.0, -3.8),
                      (-4.0, -4.6), (-6.6, -5.6)])
    out += part(skull, BONE, shade=S.poly([(-6.6, -5.6), (-4.0, -4.6), (-1.0, -3.8), (3.5, -4.2), (6.8, -7.5), (5.0, -7.0),
                                          (-2.0, -6.0)]),
                hl=S.poly([(-4.6, -14.0), (0.5, -15.9), (4.6, -14.0), (0.5, -14.8)]),
                # the socket sits low enough that a helmet's rim leaves it and its glint in view
                details=[(S.ellipse(-3.8, -7.9, 2.4, 2.1) + S.poly([(-7.2, -5.8), (-6.4, -6.6), (-5.9, -5.4)]), "#2A241C"),
                         (S.ellipse(-4.0, -7.8, 0.9, 0.9), P.ZOMBIE_EYES)], width=1.2)
    out = stitched(out, [(1.5, -14.6), (3.2, -12.0), (2.6, -9.6)])  # a crack in the skull
    jaw = S.poly([(-6.6, -4.8), (-1.0, -3.4), (1.5, -4.2), (1.2, -1.6), (-5.8, -1.8)])
    out += part(jaw, BONE, details=[(S.poly([(-5.6, -3.4 + 0.0), (-4.8, -3.4), (-4.8, -2.6), (-5.6, -2.6)])
                                    + S.poly([(-3.6, -3.2), (-2.8, -3.2), (-2.8, -2.4), (-3.6, -2.4)]), "#2A241C")], width=1.2)
    return out


def helmet():
    # worn high on the skull: the iron rim rides on the brow, above the eye sockets
    dome = S.smooth([(-8.4, -12.6), (-6.6, -17.6), (0.5, -20.2), (7.2, -17.4), (8.6, -11.8), (0.2, -13.4)])
    out = part(dome, WOOD, shade=S.poly([(-8.4, -12.6), (0.2, -13.4), (8.6, -11.8), (8.4, -13.6), (0.2, -14.8), (-8.0, -14.2)]),
               hl=S.poly([(-4.8, -17.8), (0.5, -19.6), (4.8, -18.0), (0.5, -18.3)]),
               details=[(S.poly([(-1.0, -20.0), (1.4, -20.0), (1.0, -13.4), (-0.6, -13.4)]), P.shade(WOOD.base))])
    out += part(S.poly([(-10.0, -14.2), (-2.0, -13.4), (9.8, -12.8), (9.8, -10.9), (-2.0, -11.4), (-9.4, -12.2)]), IRON, width=1.2)
    return out


def shield():
    """A round wooden shield held on the forearm, its face toward the viewer."""
    out = part(S.ellipse(0.0, 0.0, 9.5, 10.0), WOOD, shade=S.poly([(-9.4, 3.0), (9.4, 3.0), (6.0, 8.5), (0, 10.0), (-6.0, 8.5)]),
               details=[(S.poly([(-9.0, -1.0), (9.0, -1.0), (9.0, 1.0), (-9.0, 1.0)]), P.shade(WOOD.base)),
                        (S.poly([(-1.0, -9.8), (1.0, -9.8), (1.0, 9.8), (-1.0, 9.8)]), P.shade(WOOD.base))], width=1.5)
    out.append(S.Shape(S.ellipse(0.0, 0.0, 9.5, 10.0), "none", IRON.base, 1.6))
    out += part(S.circle(0.0, 0.0, 2.6), IRON, hl=S.circle(-0.6, -0.8, 0.9), width=1.0)
    return out


def sword():
    """Along +x from the fist: grip, guard and blade (its tip at 3 + BLADE)."""
    steel = Material(P.SWORD)
    out = part(S.rrect(-2.5, -1.0, 4.5, 2.0, 0.8), Material("#6E4A2B"), width=1.0)
    out += part(S.poly([(2.0, -1.4), (3.0 + BLADE - 3.0, -1.4), (3.0 + BLADE, 0.0), (3.0 + BLADE - 3.0, 1.4), (2.0, 1.4)]),
                steel, hl=S.poly([(2.4, -1.0), (3.0 + BLADE - 3.2, -1.0), (3.0 + BLADE - 3.2, -0.3), (2.4, -0.3)]), width=1.0)
    out += part(S.rrect(1.4, -3.4, 1.8, 6.8, 0.6), IRON, width=1.0)
    return out


def upper(v, near):
    return stitched(part(S.limb(DIMS.upper, 3.2, 2.8), bone(near), width=1.0), [(2.0, 0.3), (7.0, 0.2)]) + \
        [S.Shape(S.circle(DIMS.upper, 0, 1.9), bone(near).base, bone(near).line, 1.0)]


def fore(v, near):
    return part(S.limb(DIMS.fore, 2.8, 2.4), bone(near), width=1.0)


def hand(v, near):
    m = bone(near)
    out = part(S.poly([(-0.6, -1.8), (2.6, -1.6), (3.4, 0.0), (2.6, 1.6), (-0.6, 1.8)]), m, width=1.0)
    if near:
        out = sword() + out
    return out


def thigh(v, near):
    return stitched(part(S.limb(DIMS.thigh, 3.6, 3.0), bone(near), width=1.0), [(2.0, 0.4), (8.6, 0.3)]) + \
        [S.Shape(S.circle(DIMS.thigh, 0, 2.1), bone(near).base, bone(near).line, 1.0)]


def shin(v, near):
    return part(S.limb(DIMS.shin, 3.0, 2.6), bone(near), width=1.0)


def foot(v, near):
    return part(S.poly([(1.8, -1.6), (-1.2, -1.8), (-5.8, 0.6), (-5.6, 2.2), (2.2, 2.2)]), bone(near), width=1.0)


def extras(v, where):
    if where == "head" and has_helmet(v):
        return helmet()
    if where == "far_hand" and has_shield(v):
        return [s.mapped(translate(-1.0, 0.0) * rotate(-90)) for s in shield()]
    return []


SKELETON = Character(DIMS, dict(torso=torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin,
                                foot=foot, extras=extras, hangers=HANGERS))

REST = Pose(lean=-4.0, head=0.0, near_arm=("ang", 115.0, 150.0), far_arm=("ang", 120.0, 175.0),
            near_foot=(-5.0, None, 0.0), far_foot=(4.0, None, 0.0))


def stand_poses():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * f / 23.0)
        out.append(REST.copy(hip=(0.0, 0.5 - 0.5 * math.cos(2 * math.pi * f / 23.0)), lean=-4.0 + 1.5 * s,
                             head=3.0 * math.sin(2 * math.pi * f / 23.0 + 0.8), near_arm=("ang", 115.0 + 4 * s, 150.0 + 4 * s),
                             far_arm=("ang", 120.0 - 3 * s, 175.0 - 3 * s)))
    return SKELETON.swing(out, loop=True)


def walk_poses():
    """20 frames, 59 px a cycle (12 rad/s on a 9-px wheel): a brisk march."""
    out = []
    stride = 29.0
    for f in range(20):
        p = f / 19.0
        nx, ny, na = walk_foot(p, stride, 6.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, stride, 6.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 0.8 + 1.0 * math.cos(4 * math.pi * p)), lean=-7.0,
                             head=2.0 * math.sin(4 * math.pi * p), near_arm=("ang", 115.0 - 12 * s, 150.0 - 10 * s),
                             far_arm=("ang", 120.0 + 8 * s, 175.0 + 5 * s),
                             near_foot=(-DIMS.hip_dx + nx, ny, -na), far_foot=(DIMS.hip_dx + fx, fy, -fa)))
    return SKELETON.swing(out, loop=True, wind=59.0 / 19.0)


def attack_poses():
    """22 frames: the sword drawn back low, an upswing through the six points (11..16),
    over the head and back to guard (22 = 1)."""
    low = REST.copy(lean=-10.0, hip=(1.0, 1.5), near_arm=("ik", (8.0, 26.0), 1))
    keys = [(1, REST), (8, low), (10, low.copy(near_arm=("ik", (2.0, 28.0), 1)))]
    leans = [-16.0, -18.0, -14.0, -6.0, 0.0, 4.0]
    for k, pt in enumerate(SWORD_PTS):
        keys.append((11 + k, REST.copy(lean=leans[k], hip=(-2.0 + 0.5 * k, 1.0 - 0.3 * k), head=-4.0 + 2 * k,
                                       near_arm=("ik", pt, 1 if k < 3 else -1))))
    # follow-through: the blade carries on back over the shoulder, then sinks behind the back and
    # comes round low to guard, slower than the cut (a chop over the head after the window read as
    # the blow, though the game hits on 11..16 only)
    keys.append((17, REST.copy(lean=7.0, hip=(1.0, -0.5), head=6.0, near_arm=("ik", (17.0, -26.0), -1))))
    keys.append((18, REST.copy(lean=5.0, hip=(0.5, 0.0), head=4.0, near_arm=("ik", (21.0, -10.0), -1))))
    keys.append((19, REST.copy(lean=3.0, hip=(0.5, 0.5), head=2.0, near_arm=("ik", (18.0, 8.0), -1))))
    keys.append((20, REST.copy(lean=1.0, hip=(0.0, 0.5), head=1.0, near_arm=("ik", (4.0, 24.0), -1))))
    keys.append((21, REST.copy(lean=0.0, near_arm=("ik", (-16.0, 24.0), 1))))
    keys.append((22, REST))
    return SKELETON.swing(SKELETON.keyframes(keys, 22), loop=False)


def parts_sheet():
    c = Clip("SkeletonParts_mc", RIG)
    c.ink = INK

    def limb(fns, lengths, near):
        out, y = [], 0.0
        for fn, l in zip(fns, lengths):
            out += [s.mapped(translate(0, y) * rotate(90)) for s in fn("Basic", near)]
            y += l
        return out, y

    leg_r, yl = limb([thigh, shin], [DIMS.thigh, DIMS.shin], False)
    leg_r += [s.mapped(translate(0, yl)) for s in foot("Basic", False)]
    leg_l, _ = limb([thigh, shin], [DIMS.thigh, DIMS.shin], True)
    leg_l += [s.mapped(translate(0, yl)) for s in foot("Basic", True)]
    arm_l, ya = limb([upper, fore], [DIMS.upper, DIMS.fore], True)
    arm_l += [s.mapped(translate(0, ya) * rotate(90)) for s in part(S.poly([(-0.6, -1.8), (2.6, -1.6), (3.4, 0.0), (2.6, 1.6), (-0.6, 1.8)]), BONE, width=1.0)]
    arm_r, _ = limb([upper, fore], [DIMS.upper, DIMS.fore], False)
    arm_r += [s.mapped(translate(0, ya) * rotate(90)) for s in part(S.poly([(-0.6, -1.8), (2.6, -1.6), (3.4, 0.0), (2.6, 1.6), (-0.6, 1.8)]), BONE_FAR, width=1.0)]
    pieces = [head("Basic"), torso("Basic"), leg_r, leg_l, arm_l, arm_r, helmet(), shield(),
              [s.mapped(rotate(-90)) for s in sword()]]
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    out = []
    poses = {"Attack": attack_poses(), "Stand": stand_poses(), "Walk": walk_poses()}
    for v in ("Armor", "Basic", "Helmet", "Sheild"):
        for action in ("Attack", "Stand", "Walk"):
            c = Clip("Skeleton%s%s_mc" % (v, action), RIG)
            c.ink = INK
            for pose in poses[action]:
                fr = c.frame()
                SKELETON.draw(fr, pose, v)
            out.append(c)
    out.append(parts_sheet())
    return out
