"""Robots (facing left) on the shared rig: the spade, pick and gun robots, all metal. The tool
is part of the near hand, so the tool's tip is on the game's strike points (spade 16..21, pick
14..19, gun butt 16..19); the gun robot fires its arm rocket on frame 19 from (-34, -4)."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Hanger, Pose, keyframes, walk_foot
from rigs.marks import bolts, inside, scored, trace
from rigs.zombie import centred

RIG = "rigs/robot.py"
COLOURS = {"Spade": "#C9A13A", "Pick": "#6996B5", "Gun": "#E87058"}
JOINT = Material("#3C4046")
STEEL = Material("#9AA3AC")
EYE = "#FF5A3A"
BOLT = "#C8CED4"
INK = ("#141619", 2.6, 1.0)  # the clip-wide line: heavy gun-metal outside, 1 px between the plates
POINTS = {
    "Spade": ([(-33, 5), (-36, -12), (-31, -29), (-20, -40), (-5, -43), (8, -40)], 16, 26),
    "Pick": ([(15, -45), (-3, -46), (-23, -38), (-38, -18), (-41, 1), (-38, 16)], 14, 24),
    "Gun": ([(-21, 18), (-30, 1), (-27, -17), (-15, -34)], 16, 24),
}
TOOL = {"Spade": 19.0, "Pick": 21.0, "Gun": 15.0}
ROCKET = (-34.0, -4.0)
HEAD_OVER = {"Spade": range(19, 24), "Pick": range(8, 17)}  # attack frames whose swing passes the head
TOOL_BOX = {"Spade": (-1.5, -5.1, 19.6, 5.1), "Pick": (-1.5, -11.6, 21.6, 11.6)}  # wrist coordinates, lines included


def dims(v):
    return Dims(hip_y=12.0, hip_dx=4.0, thigh=12.0, shin=12.0, ankle_y=34.5, torso=20.0, neck=(1.0, -23.0),
                shoulder_near=(-4.0, -19.5), shoulder_far=(4.0, -19.0), upper=11.0, fore=10.0, hand=TOOL[v])


def body_mat(v, near=True):
    m = Material(COLOURS[v])
    return m if near else Material(P.shade(m.base), m.line)


def torso(v):
    m = body_mat(v)
    out = part(S.rrect(-7.0, -4.0, 14.0, 7.0, 2.0), JOINT)
    out += part(S.poly([(-10.0, -25.0), (10.0, -25.0), (11.5, -10.0), (7.0, -3.0), (-7.0, -3.0), (-11.5, -10.0)]), m,
                shade=S.poly([(-11.2, -11.0), (11.2, -11.0), (7.0, -3.0), (-7.0, -3.0)]),
                hl=S.poly([(-9.5, -24.5), (9.5, -24.5), (9.7, -22.5), (-9.7, -22.5)]), width=2.0,
                details=[(S.rrect(-6.0, -20.0, 12.0, 7.0, 1.5), P.shade(m.base)), (S.circle(0.0, -16.5, 2.2), EYE),
                         (S.poly([(-8, -6.5), (8, -6.5), (8, -5.0), (-8, -5.0)]), "#E0A23A")])
    # panel seams down the flanks and under the collar, three vent slots on the belly
    out = scored(out, [[(-8.0, -22.5), (-8.6, -11.0)], [(8.0, -22.5), (8.6, -11.0)], [(-6.5, -22.0), (6.5, -22.0)],
                       [(-3.5, -9.5), (3.5, -9.5)], [(-3.0, -8.2), (3.0, -8.2)], [(-2.5, -3.6), (2.5, -3.6)]])
    return out + bolts([(-5.0, -19.0), (5.0, -19.0), (-5.0, -14.0), (5.0, -14.0), (-9.2, -23.0), (9.2, -23.0)], BOLT, 0.6)


ANTENNA_ROOT = (2.9, -14.5)  # head coordinates


def antenna():
    """The whip antenna and its lamp, standing up from its root (head coordinates)."""
    return part(S.rrect(2.0, -19.5, 1.8, 5.0, 0.6), JOINT, width=1.0) + [S.Shape(S.circle(2.9, -20.0, 1.4), EYE)]


def head(v, with_antenna=True):
    """with_antenna=False leaves the antenna to swing on its own; its last two shapes are the
    antenna's stalk and lamp."""
    m = body_mat(v)
    out = part(S.rrect(-2.5, -4.0, 5.0, 5.0, 1.0), JOINT, width=1.2)
    out += part(S.rrect(-8.0, -15.0, 15.0, 12.0, 3.0), m, shade=S.rrect(-8.0, -8.0, 15.0, 5.0, 2.5),
                hl=S.rrect(-7.0, -14.5, 13.0, 1.6, 0.8), width=2.0,
                details=[(S.rrect(-8.5, -11.5, 8.0, 4.0, 1.5), "#1A1A1A"), (S.rrect(-7.5, -10.8, 3.5, 2.6, 1.0), EYE)])
    out = scored(out, [[(1.5, -10.5), (1.5, -6.0)], [(3.2, -10.5), (3.2, -6.0)], [(4.9, -10.5), (4.9, -6.0)], [(-6.0, -5.0), (5.0, -5.0)]])
    # off the head, the antenna leaves an unpainted trace of its rest place: the head keeps the
    # box the physics model's head-shot zone was measured on
    return out + (antenna() if with_antenna else [trace(antenna())])


def ring(x, h):
    """A plate's edge across a limb at x."""
    return [(x, -h), (x, h)]


def upper(v, near):
    return scored(part(S.limb(11.0, 7.0, 6.0), body_mat(v, near), width=1.5), [ring(6.5, 2.6)]) + \
        [inside(S.Shape(S.circle(0, 0, 2.6), JOINT.base, JOINT.line, 1.2))]


def fore(v, near):
    return scored(part(S.limb(10.0, 6.0, 5.0), STEEL if near else Material(P.shade(STEEL.base), STEEL.line), width=1.5),
                  [ring(7.5, 2.2), [(2.5, -0.8), (6.0, -0.8)]]) + [inside(S.Shape(S.circle(0, 0, 2.2), JOINT.base, JOINT.line, 1.0))]


def tool(v, near):
    """Along +x from the wrist, the working tip at TOOL[v]."""
    L = TOOL[v]
    if not near:
        return part(S.rrect(-1.0, -2.6, 5.0, 5.2, 1.5), JOINT, width=1.2)
    if v == "Spade":
        # a dark shaft into a steel socket that flares into a broad blade, dished (the far half in
        # shade), with a bright worn edge round its point
        out = part(S.rrect(-1.0, -1.4, L - 12.0, 2.8, 1.0), JOINT, width=1.0)
        out += part(S.poly([(L - 14.0, -1.5), (L - 11.0, -1.9), (L - 10.6, -4.4), (L - 2.6, -4.1), (L - 0.5, -1.8), (L, 0.0),
                            (L - 0.5, 1.8), (L - 2.6, 4.1), (L - 10.6, 4.4), (L - 11.0, 1.9), (L - 14.0, 1.5)]), STEEL,
                    shade=S.poly([(L - 9.8, 0.6), (L - 2.8, 0.6), (L - 1.4, 1.6), (L - 3.0, 3.3), (L - 9.8, 3.5)]),
                    hl=S.poly([(L - 2.6, -3.6), (L - 0.9, -1.6), (L - 0.4, 0.0), (L - 0.9, 1.6), (L - 2.6, 3.6), (L - 1.8, 1.4),
                               (L - 1.4, 0.0), (L - 1.8, -1.4)]), width=1.2)
    elif v == "Pick":
        # a forged head across the shaft's end: a wedge tapering to its point on the side the blow
        # leads with, a short squared back behind the eye
        out = part(S.rrect(-1.0, -1.4, L - 3.0, 2.8, 1.0), JOINT, width=1.0)
        out += part(S.poly([(L - 2.6, -10.0), (L - 0.6, -6.5), (L, -2.6), (L, 2.6), (L - 0.4, 6.8), (L - 3.8, 6.8), (L - 4.4, 2.6),
                            (L - 4.4, -2.6), (L - 3.6, -6.0)]), STEEL,
                    shade=S.poly([(L - 4.4, 2.6), (L - 0.4, 2.6), (L - 0.4, 6.8), (L - 3.8, 6.8)]),
                    hl=S.poly([(L - 2.6, -9.4), (L - 1.0, -6.5), (L - 0.5, -2.8), (L - 1.6, -2.8), (L - 2.2, -6.4)]), width=1.2)
    else:  # the gun arm: a stubby barrel along +x with a butt at the tip
        out = part(S.rrect(-1.0, -3.0, L, 6.0, 1.5), Material("#3C4046"), hl=S.rrect(0.0, -2.6, L - 2, 1.2, 0.5), width=1.2)
        out += part(S.rrect(L - 4.0, -4.0, 4.0, 8.0, 1.2), Material(COLOURS["Gun"]), width=1.0)
    return out


def thigh(v, near):
    return scored(part(S.limb(12.0, 8.0, 7.0), body_mat(v, near), width=1.5), [ring(4.0, 3.0), ring(8.0, 2.8)])


def shin(v, near):
    return scored(part(S.limb(12.0, 7.0, 6.0), STEEL if near else Material(P.shade(STEEL.base), STEEL.line), width=1.5),
                  [ring(8.5, 2.4), [(3.5, 1.2), (7.5, 1.2)]]) + [inside(S.Shape(S.circle(0, 0, 2.6), JOINT.base, JOINT.line, 1.2))]


def foot(v, near):
    m = body_mat(v, near)
    return scored(part(S.poly([(5.0, -3.0), (-3.0, -3.0), (-9.0, 0.5), (-9.0, 3.5), (5.0, 3.5)]), m, width=1.5),
                  [[(-3.5, 0.8), (4.0, 0.8)]])


def character(v):
    # the antenna is a springy whip: it trails the head's moves and wobbles past its stops
    whip = Hanger("antenna", "head", ANTENNA_ROOT, -90.0, lambda v: [s.mapped(rotate(90) * translate(-ANTENNA_ROOT[0], -ANTENNA_ROOT[1]))
                                                                         for s in antenna()],
                  layer="head", length=6.0, weight=0.0, spring=0.22, damp=0.2, drag=0.03, reach=30.0)
    return Character(dims(v), dict(torso=torso, head=lambda v: head(v, False), upper=upper, fore=fore, hand=tool, thigh=thigh,
                                   shin=shin, foot=foot, hangers=[whip]))


REST = Pose(lean=-3.0, head=0.0, near_arm=("ang", 120.0, 150.0), far_arm=("ang", 100.0, 120.0),
            near_foot=(-7.0, None, 0.0), far_foot=(6.0, None, 0.0))


def stand():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * f / 23.0)
        out.append(REST.copy(hip=(0.0, 0.4 - 0.4 * math.cos(2 * math.pi * f / 23.0)), head=2.0 * s,
                             near_arm=("ang", 120.0 + 3 * s, 150.0 + 3 * s), far_arm=("ang", 100.0 - 3 * s, 120.0 - 3 * s)))
    return out


def walk():
    """24 frames, 72 px a cycle (10 rad/s on an 11-px wheel): a heavy stomp."""
    out = []
    for f in range(24):
        p = f / 23.0
        nx, ny, na = walk_foot(p, 36.0 / 2, 5.0, 34.5)
        fx, fy, fa = walk_foot(p + 0.5, 36.0 / 2, 5.0, 34.5)
        s = math.sin(2 * math.pi * p)
        # the head jolts on each stomp
        out.append(REST.copy(hip=(0.0, 0.8 + 1.0 * math.cos(4 * math.pi * p)), lean=-5.0, head=2.0 * math.sin(4 * math.pi * p),
                             near_arm=("ang", 120.0 - 10 * s, 150.0 - 8 * s), far_arm=("ang", 100.0 + 10 * s, 120.0 + 8 * s),
                             near_foot=(-4.0 + nx, ny, -na), far_foot=(4.0 + fx, fy, -fa)))
    return out


def attack(v):
    pts, start, n = POINTS[v]
    down = v == "Pick"
    first = pts[0]
    wind = REST.copy(lean=6.0 if down else -10.0, hip=(2.0, -1.0 if down else 2.0),
                     near_arm=("ik", (first[0] + (6 if down else 8), first[1] + (-2 if down else 6)), -1 if down else 1))
    keys = [(1, REST), (start - 2, wind)]
    for k, pt in enumerate(pts):
        t = k / float(len(pts) - 1)
        lean = (8.0 - 22.0 * t) if down else (-12.0 + 18.0 * t)
        keys.append((start + k, REST.copy(lean=lean, hip=(-2.0 * t if down else -1.0, 1.0 if down else 0.0),
                                          near_arm=("ik", pt, (1 if t > 0.4 else -1) if down else (1 if t < 0.5 else -1)))))
    # follow-through: the tool carries on past the last point and the body leans on after it
    (px, py), (lx, ly) = pts[-2], pts[-1]
    last = keys[-1][1]
    keys.append((start + len(pts), last.copy(lean=last.lean + (-5.0 if down else 5.0),
                                                 near_arm=("ik", (lx + 0.5 * (lx - px), ly + 0.5 * (ly - py)), last.near_arm[2]))))
    keys.append((n, REST))
    # the arm turns through its joints between the keys, so the recovery swings the tool home
    return character(v).keyframes(keys, n)


def gun_fire():
    """26 frames: raises the gun arm level, fires on frame 19 (a kick), lowers it."""
    aim = REST.copy(lean=-2.0, near_arm=("ik", ROCKET, 1))
    keys = [(1, REST), (10, aim), (18, aim), (19, aim.copy(lean=3.0, hip=(1.5, 0.0), near_arm=("ik", (ROCKET[0] + 3.0, ROCKET[1] - 1.0), 1))),
            (22, aim), (26, REST)]
    return keyframes(keys, 26)


def parts_sheet():
    c = Clip("RobotParts_mc", RIG)
    c.ink = INK
    order = ("Spade", "Pick", "Gun")
    pieces = []
    for v in order:
        pieces.append(torso(v))
    for v in order:
        pieces.append(head(v))

    def leg(v, near):
        out = [s.mapped(rotate(90)) for s in thigh(v, near)]
        out += [s.mapped(translate(0, 12.0) * rotate(90)) for s in shin(v, near)]
        return out + [s.mapped(translate(0, 24.0)) for s in foot(v, near)]

    def arm(v, near):
        out = [s.mapped(rotate(90)) for s in upper(v, near)]
        return out + [s.mapped(translate(0, 11.0) * rotate(90)) for s in fore(v, near)]

    for near in (False, True):
        for v in order:
            pieces.append(leg(v, near))
    for near in (False, True):
        for v in order:
            pieces.append(arm(v, near))
    # the tools keep the boxes their ragdoll pieces were measured on (the pick's new head is
    # narrower than the old crescent was)
    for v in ("Spade", "Pick"):
        x0, y0, x1, y1 = TOOL_BOX[v]
        t = tool(v, True) + [trace([S.Shape(S.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]))])]
        pieces.append([s.mapped(rotate(-90)) for s in t])
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    out = []
    order = [("Stand", stand), ("Walk", walk)]
    for action, fn in order:
        for v in ("Spade", "Pick", "Gun"):
            c = Clip("Robot%s%s_mc" % (v, action), RIG)
            c.ink = INK
            ch = character(v)
            for pose in ch.swing(fn(), True, wind=0.4 if action == "Walk" else 0.0):
                ch.draw(c.frame(), pose, v)
            out.append(c)
    for v in ("Spade", "Pick", "Gun"):
        c = Clip("Robot%sAttack_mc" % v, RIG)
        c.ink = INK
        ch = character(v)
        for f, pose in enumerate(ch.swing(attack(v), False), 1):
            frame = c.frame()
            ch.draw(frame, pose, v)
            if f in HEAD_OVER.get(v, ()):
                # the overhead swing goes up past the far side of the head: the head is drawn again
                # over the arm and shaft, so they pass behind it, not across the face
                _pel, T = ch.joints(pose)
                frame.use("head_" + v, T * translate(*ch.d.neck) * rotate(pose.head))
        out.append(c)
    c = Clip("RobotGunFire_mc", RIG)
    c.ink = INK
    ch = character("Gun")
    for pose in ch.swing(gun_fire(), False):
        ch.draw(c.frame(), pose, "Gun")
    out.append(c)
    out.append(parts_sheet())
    return out
