"""The two bosses, each drawn for itself and facing left.

The robot boss is a war machine on the shared two-legged rig with proportions of its own: an
armoured hull wider at the shoulders than at the waist, a low visor head, twin exhaust stacks, a
rack of three launch tubes on its back whose mouths are where the salvo's rockets leave
(AttackRocket frames 19, 27 and 35), piston legs on broad feet, a crusher fist on the near arm that
passes the game's eight melee points on AttackMelee frames 15..22 and a cannon on the far arm whose
muzzle is where the fireball leaves on AttackFire frame 16.

The spider boss has its own body on long legs, the spider rig's gait at 4.5 times the size, and
its claw on the eleven strike points of Attack frames 19..29 (no level queues it)."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import Mat, ease, ik2, rotate, scale, translate
from paint import detail, part
from palette import Material
from rigs import spider
from rigs.humanoid import Character, Dims, Pose, keyframes, walk_foot
from rigs.zombie import centred

RIG = "rigs/bosses.py"

# ---------------------------------------------------------------- robot boss
# where the game hits, in clip pixels from the boss's centre, facing left
MELEE = [(-47, 56), (-77, 35), (-95, 6), (-94, -34), (-76, -68), (-45, -87), (-11, -90), (19, -84)]
MELEE_START = 15
FIREBALL = (-102.0, -28.0)
FIRE_FRAME = 16
LAUNCH = [(-6.0, -48.0), (6.0, -48.0), (20.0, -48.0)]
SALVO_FRAMES = (19, 27, 35)

HULL = Material("#8A929A")
# the far arm and leg stand one shade back from the near ones and the hull
HULL_FAR = Material(P.shade(P.mix(HULL.base, "#000000", 0.16)), HULL.line)
FOOT_FAR = Material(P.shade(HULL.base), HULL.line)  # the far foot: the hull's own shade tone
IRON = Material("#6A737B")
IRON_FAR = Material(P.shade(P.mix(IRON.base, "#000000", 0.16)), IRON.line)
CHROME_FAR = Material(P.shade(P.mix("#C9D0D6", "#000000", 0.1)), Material("#C9D0D6").line)
CHROME = Material("#C9D0D6")
POD = Material("#D99A36")
VENT = "#202428"
EYE = "#FF5A3A"
EYE_HOT = "#FFC2A6"
CORE = "#FF4A2A"  # the reactor glowing behind the chest grille
CORE_HOT = "#FFB27A"
BOLT = "#D3D8DD"
SEAM = "#2B3036"
INK = ("#14181B", 4.4, 1.2)  # the hull's darkest line: a heavy outer line, fine lines between the plates

# The standing figure's top (the stacks' caps) and its soles are where the live body model
# expects them: its head zone and its foot wheel are measured from them.
STACK_TOP = -91.2
SOLE = 15.7

DIMS = Dims(hip_y=24.0, hip_dx=11.0, thigh=30.0, shin=34.0, ankle_y=86.0, torso=58.0, neck=(-24.0, -58.0),
            shoulder_near=(-12.0, -50.0), shoulder_far=(4.0, -48.0), upper=32.0, fore=30.0, hand=24.0, cannon=34.0)


class WarMachine(Character):
    """The shared rig, with the far arm reaching to its cannon's muzzle instead of a hand."""

    def tip_length(self, which):
        return self.d.hand if which == "near" else self.d.cannon

    def arm_chain(self, pose, which, T):
        d = self.d
        sh = T.apply(*(d.shoulder_near if which == "near" else d.shoulder_far))
        spec = pose.near_arm if which == "near" else pose.far_arm
        if spec[0] == "ik":
            a1, a2 = ik2(sh[0], sh[1], spec[1][0], spec[1][1], d.upper, d.fore + self.tip_length(which), spec[2])
        else:
            a1, a2 = spec[1], spec[2]
        el = (sh[0] + d.upper * math.cos(math.radians(a1)), sh[1] + d.upper * math.sin(math.radians(a1)))
        wr = (el[0] + d.fore * math.cos(math.radians(a2)), el[1] + d.fore * math.sin(math.radians(a2)))
        return sh, el, wr, a1, a2

    def hand_tip(self, pose, which="near"):
        pel, T = self.joints(pose)
        sh, el, wr, a1, a2 = self.arm_chain(pose, which, T)
        L = self.tip_length(which)
        return (wr[0] + L * math.cos(math.radians(a2)), wr[1] + L * math.sin(math.radians(a2)))

    def torso_at(self, pose):
        return self.joints(pose)[1]


def inverse(m):
    det = m.a * m.d - m.b * m.c
    a, b, c, d = m.d / det, -m.b / det, -m.c / det, m.a / det
    return Mat(a, b, c, d, -(a * m.e + c * m.f), -(b * m.e + d * m.f))


# at rest the fist is held forward, ready, and the cannon hangs along the legs
NEAR_REST, FAR_REST = (116.0, 148.0), (88.0, 138.0)
REST = Pose(lean=-3.0, head=0.0, near_arm=("ang",) + NEAR_REST, far_arm=("ang",) + FAR_REST,
            near_foot=(-16.0, None, 0.0), far_foot=(14.0, None, 0.0))
# the salvo stance: braced, the hull tipped back so the rack points up and ahead
SALVO = REST.copy(lean=5.0, head=-4.0, hip=(3.0, 4.0), near_arm=("ang", 100.0, 128.0), far_arm=("ang", 86.0, 150.0))
RACK_DIR = 45.0  # from a tube's mouth back into the rack (degrees)


def rack_mouths_local():
    """The tube mouths in hull coordinates: where the salvo stance puts them on the launch points."""
    inv = inverse(translate(SALVO.hip[0], DIMS.hip_y + SALVO.hip[1]) * rotate(SALVO.lean))
    return [inv.apply(x, y) for x, y in LAUNCH]


def rack_mouths(pose):
    T = translate(pose.hip[0], DIMS.hip_y + pose.hip[1]) * rotate(pose.lean)
    return [T.apply(x, y) for x, y in rack_mouths_local()]


def rack():
    """Three launch tubes in an armoured box on the back, their mouths up and ahead."""
    r = math.radians(RACK_DIR)
    d = (math.cos(r), math.sin(r))
    n = (-d[1], d[0])
    m = rack_mouths_local()

    def at(p, t, s):
        return (p[0] + d[0] * t + n[0] * s, p[1] + d[1] * t + n[1] * s)

    box = S.poly([at(m[0], 9.0, 7.0), at(m[0], 36.0, 7.0), at(m[2], 36.0, -7.0), at(m[2], 9.0, -7.0)])
    out = part(box, POD, details=[(S.concat(*[S.poly([at(m[0], t, 7.0), at(m[0], t + 3.0, 7.0), at(m[2], t + 3.0, -7.0), at(m[2], t, -7.0)])
                                    for t in (15.0, 21.0)]), "#2A2620")], width=1.5)
    tubes = []
    for p in m:
        tubes += S.poly([at(p, -0.5, 4.5), at(p, 16.0, 4.5), at(p, 16.0, -4.5), at(p, -0.5, -4.5)])
    out.append(S.Shape(tubes, IRON.hl, IRON.line, 1.5))
    holes = []
    for p in m:
        holes += S.Shape(S.ellipse(0.0, 0.0, 1.8, 3.4)).mapped(translate(*at(p, 1.4, 0.0)) * rotate(RACK_DIR)).cmds
    out.append(S.Shape(holes, VENT, CHROME.base, 1.0))  # dark mouths in bright rims
    return out


def stacks(top=STACK_TOP):
    """Twin exhaust stacks rising from the back, raked a little, with flared caps (path commands)."""
    cmds = []
    for x0, w, top in ((14.0, 7.0, top), (24.0, 6.0, top + 6.0)):
        k = 3.0  # rake
        cmds += S.poly([(x0, -52.0), (x0 + w, -52.0), (x0 + w + k, top + 4.0), (x0 + w + k + 1.6, top + 4.0),
                        (x0 + w + k + 1.6, top), (x0 + k - 1.6, top), (x0 + k - 1.6, top + 4.0), (x0 + k, top + 4.0)])
    return cmds


HULL_PTS = [(-18.0, -2.0), (-28.0, -18.0), (-40.0, -36.0), (-36.0, -54.0), (-22.0, -60.0), (10.0, -62.0), (28.0, -58.0),
            (36.0, -42.0), (32.0, -22.0), (20.0, -2.0)]


GRILLE = [(-38.2, -49.0), (-24.0, -50.0), (-19.0, -28.0), (-31.4, -25.0)]


def grille():
    """The chest grille on the front of the hull: a dark recess, the red core glowing in it and
    the iron bars across (fills drawn under the hull's outline)."""
    bars = S.concat(*[S.poly([(-38.0 + 1.5 * k, -46.0 + 5.2 * k), (-22.0 + 1.0 * k, -47.0 + 5.2 * k),
                              (-21.4 + 1.0 * k, -45.0 + 5.2 * k), (-37.4 + 1.5 * k, -44.0 + 5.2 * k)]) for k in range(4)])
    return [(S.poly(GRILLE), VENT), (S.ellipse(-30.0, -37.5, 6.5, 10.5), CORE), (S.ellipse(-32.0, -37.0, 2.6, 5.5), CORE_HOT),
            (bars, "#3A4047")]


def hull():
    """The armoured hull, wider at the shoulders than at the waist, with its plates, rivets and
    chest vents."""
    out = part(S.poly(HULL_PTS), HULL,
               shade=S.poly([(-29.3, -20.0), (30.8, -20.0), (20.0, -2.0), (-18.0, -2.0), (-28.0, -18.0)]),
               hl=S.poly([(-35.2, -53.2), (-21.8, -59.0), (10.0, -61.0), (27.4, -57.0), (26.8, -55.4), (10.0, -59.0),
                          (-21.2, -57.0), (-34.6, -51.6)]),
               details=grille(), width=2.0)
    seams = [[(-16.0, -57.5), (-12.0, -30.0), (-24.0, -24.0)], [(16.0, -60.0), (16.0, -22.0)],
             [(-26.0, -14.0), (28.5, -14.0)], [(22.0, -36.0), (34.0, -36.0)]]
    bolts = [(-13.0, -52.0), (-11.0, -40.0), (-16.0, -27.0), (12.5, -55.0), (12.5, -45.0), (12.5, -35.0), (12.5, -25.0),
             (-20.0, -10.0), (-8.0, -10.0), (4.0, -10.0), (16.0, -10.0), (26.0, -47.0), (30.0, -30.0)]
    out += detail(seams, bolts, seam=SEAM, bolt=BOLT, r=1.0)
    return out


PELVIS = S.poly([(-21.0, -8.0), (21.0, -8.0), (23.0, 5.0), (13.0, 11.0), (-13.0, 11.0), (-23.0, 5.0)])


def torso(v):
    # the stacks and the armoured pelvis behind the hull, in one path
    return part(stacks() + PELVIS, IRON, width=1.5) + hull() + rack()


def head(v):
    """A big wedge helm thrust forward of the shoulders, so the near shoulder plate hides only its
    back: a wide red visor across its face in a dark slot, a brow plate and a chin grille."""
    shell = S.poly([(-36.0, 2.0), (-42.0, -9.0), (-36.0, -24.0), (-17.0, -29.0), (2.0, -28.0), (9.0, -15.0), (6.0, 3.0), (-14.0, 8.0)])
    slot = S.poly([(-42.0, -15.5), (-17.0, -18.5), (-14.0, -7.5), (-39.5, -4.5)])
    visor = S.poly([(-40.5, -14.0), (-18.0, -16.8), (-15.8, -9.0), (-38.6, -6.2)])
    glint = S.poly([(-38.8, -12.8), (-22.0, -15.0), (-21.6, -13.4), (-38.2, -11.2)])
    chin = S.concat(*[S.poly([(-34.0 + 3.6 * k, 0.0 - 0.5 * k), (-32.4 + 3.6 * k, 0.0 - 0.5 * k), (-31.4 + 3.6 * k, 4.0 - 0.5 * k),
                              (-33.0 + 3.6 * k, 4.2 - 0.5 * k)]) for k in range(4)])
    return part(shell, HULL, shade=S.poly([(-36.0, 2.0), (-38.5, -3.5), (4.4, -4.0), (6.0, 3.0), (-14.0, 8.0)]),
                hl=S.poly([(-35.0, -22.5), (-17.0, -27.5), (1.0, -26.5), (2.0, -24.5), (-17.0, -25.0), (-33.8, -20.5)]),
                details=[(slot + chin, VENT), (visor, EYE), (glint, EYE_HOT)], width=2.0)


def wreck_head():
    """The helm as the wreck's loose piece: the ragdoll's head was measured on this smaller shell."""
    shell = S.poly([(-18.0, 3.0), (-23.0, -8.0), (-16.0, -21.0), (4.0, -23.0), (11.0, -12.0), (8.0, 1.0), (-2.0, 5.0)])
    return part(shell, HULL, hl=S.poly([(-15.4, -20.0), (3.5, -22.0), (4.8, -20.0), (-14.2, -18.2)]),
                details=[(S.poly([(-20.6, -13.0), (-7.0, -14.4), (-6.2, -5.2), (-20.4, -3.8)]), VENT),
                         (S.poly([(-20.0, -11.8), (-8.0, -13.0), (-7.4, -6.8), (-19.6, -5.4)]), EYE),
                         (S.poly([(-19.2, -10.9), (-10.0, -11.9), (-9.8, -10.9), (-19.0, -9.9)]), EYE_HOT)], width=2.0)


def pauldron():
    """An armour plate over the near shoulder, standing out past the hull (arm coordinates)."""
    shell = S.poly([(-19.0, -12.0), (-7.0, -18.5), (12.0, -17.5), (22.0, -9.0), (22.0, 9.0), (10.0, 16.0), (-12.0, 15.0),
                    (-20.0, 4.0)])
    return part(shell, HULL, hl=S.poly([(-17.5, -11.0), (-7.0, -17.0), (11.0, -16.0), (10.0, -14.0), (-7.0, -14.8), (-16.5, -9.0)]),
                details=[(S.concat(*[S.circle(x, y, 1.1) for x, y in ((-12.0, -8.0), (1.0, -12.0), (14.0, -9.0))]), BOLT)],
                width=2.0)


def upper(v, near, plate=True):
    out = part(S.limb(DIMS.upper, 16.0, 13.0), HULL if near else HULL_FAR, width=1.5)
    return out + pauldron() if near and plate else out


def fore(v, near):
    return part(S.limb(DIMS.fore, 15.0, 19.0), HULL if near else HULL_FAR, width=1.5)


def hand(v, near):
    """The near hand: a crusher fist with two talons, their tips at DIMS.hand. The far one: the
    cannon, its muzzle at DIMS.cannon."""
    if near:
        out = part(S.rrect(-3.0, -12.0, 18.0, 24.0, 4.0), IRON, width=1.5)
        L = DIMS.hand
        talons = S.poly([(11.0, -12.5), (L - 4.0, -10.0), (L, -2.5), (L - 6.0, -4.5), (13.0, -6.0)]) + \
            S.poly([(13.0, -3.0), (L - 3.0, -1.5), (L - 0.5, 0.0), (L - 3.0, 1.5), (13.0, 3.0)]) + \
            S.poly([(11.0, 12.5), (L - 4.0, 10.0), (L, 2.5), (L - 6.0, 4.5), (13.0, 6.0)])
        return out + [S.Shape(talons, CHROME.base, CHROME.line, 1.2)]
    L = DIMS.cannon
    out = [S.Shape(S.rrect(-3.0, -9.0, 17.0, 18.0, 3.0) + S.rrect(12.0, -5.0, L - 16.0, 10.0, 1.5), IRON_FAR.base,
                   IRON_FAR.line, 1.5)]
    return out + part(S.rrect(L - 6.0, -6.5, 6.0, 13.0, 1.5), CHROME, width=1.2)


def thigh(v, near):
    return part(S.limb(DIMS.thigh, 22.0, 17.0), HULL if near else HULL_FAR, width=1.5)


def shin(v, near):
    """A piston: the armoured casing below the knee, a collar, and the chrome rod down to the ankle."""
    rod = part(S.rrect(12.0, -4.8, DIMS.shin - 10.0, 9.6, 2.0), CHROME if near else CHROME_FAR,
               width=1.2)
    casing = S.rrect(-9.0, -10.5, 24.0, 21.0, 7.0) + S.rrect(13.0, -7.5, 5.0, 15.0, 1.5)
    return rod + [S.Shape(casing, (HULL if near else HULL_FAR).base, HULL.line, 1.5)]


def foot(v, near):
    s = SOLE
    return part(S.poly([(-27.0, s), (-25.0, s - 7.0), (-12.0, -3.0), (-2.0, -7.0), (9.0, -5.0), (14.0, s - 7.0), (15.0, s)]),
                HULL if near else FOOT_FAR, width=1.5)


BOSS = WarMachine(DIMS, dict(torso=torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot))


def _loop(knots, q):
    """A periodic curve through (q, value) knots on 0..1, eased between them."""
    q %= 1.0
    pts = list(knots) + [(knots[0][0] + 1.0, knots[0][1])]
    for (q0, v0), (q1, v1) in zip(pts, pts[1:]):
        if q0 <= q <= q1:
            return v0 + (v1 - v0) * ease((q - q0) / (q1 - q0))
    return knots[0][1]


# one step of the walk, from a foot's landing (q = 0) to the other's: the hull drops onto the
# planted leg and settles, rises as the other leg passes, dips before the next stomp
STEP_HIP = [(0.0, 3.5), (0.12, 6.5), (0.32, 2.0), (0.58, -1.0), (0.84, 0.5), (0.95, 2.6)]
STEP_LEAN = [(0.0, -6.5), (0.16, -2.0), (0.4, -4.0), (0.7, -4.5), (0.92, -2.5)]
STEP_HEAD = [(0.0, 2.0), (0.14, -2.5), (0.4, 0.5), (0.8, 0.0)]


def stand():
    """24 frames a loop, the last a copy of the first: the engine's slow throb, the visor scanning."""
    out = []
    for f in range(24):
        t = 2 * math.pi * f / 23.0
        out.append(REST.copy(hip=(0.0, 0.9 * (1 - math.cos(t))), head=1.5 * math.sin(t), lean=-3.0 + 0.6 * math.sin(t),
                             near_arm=("ang", NEAR_REST[0] + 1.5 * math.sin(t - 0.6), NEAR_REST[1] + 2.5 * math.sin(t - 0.9)),
                             far_arm=("ang", FAR_REST[0] - 1.0 * math.sin(t - 0.6), FAR_REST[1] - 1.5 * math.sin(t - 0.9))))
    return out


def walk():
    """28 frames, the last a copy of the first, 110 px a cycle (6 rad/s on a 24-px wheel): heavy
    stomps, each landing sinking the hull and the arms swinging late."""
    out = []
    for f in range(28):
        p = f / 27.0
        q = (2 * p) % 1.0
        nx, ny, na = walk_foot(p, 55.0 / 2, 14.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, 55.0 / 2, 14.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * (p - 0.08))
        out.append(REST.copy(hip=(0.0, _loop(STEP_HIP, q)), lean=_loop(STEP_LEAN, q), head=_loop(STEP_HEAD, q),
                             near_arm=("ang", NEAR_REST[0] - 14.0 * s, NEAR_REST[1] - 16.0 * s),
                             far_arm=("ang", FAR_REST[0] + 8.0 * s, FAR_REST[1] + 6.0 * s),
                             near_foot=(-6.0 + nx, ny, -na), far_foot=(6.0 + fx, fy, -fa)))
    return out


def melee():
    """28 frames: the fist drawn back low behind the hull while the machine sinks and leans away,
    then the uppercut through the eight points (frames 15..22), carried over the head past the
    last one, and a heavy settle."""
    back = REST.copy(lean=7.0, hip=(5.0, 7.0), near_arm=("ik", (30.0, 52.0), -1), far_arm=("ang", 80.0, 130.0))
    coil = back.copy(lean=10.0, hip=(7.0, 10.0), near_arm=("ik", (36.0, 44.0), -1))
    keys = [(1, REST), (7, back), (12, coil), (14, REST.copy(lean=-12.0, hip=(-5.0, 9.0), near_arm=("ik", (-18.0, 64.0), 1)))]
    for k, pt in enumerate(MELEE):
        t = k / 7.0
        keys.append((MELEE_START + k, REST.copy(lean=-15.0 + 27.0 * t, hip=(-7.0 + 7.0 * t, 8.0 - 11.0 * t),
                                                 near_arm=("ik", pt, 1 if t < 0.5 else -1), far_arm=("ang", 96.0, 150.0 - 20.0 * t))))
    keys += [(24, REST.copy(lean=15.0, hip=(2.0, -3.0), near_arm=("ik", (42.0, -66.0), -1), far_arm=("ang", 90.0, 128.0))),
             (26, REST.copy(lean=-5.0, hip=(0.0, 3.0), near_arm=("ang", 96.0, 104.0))), (28, REST)]
    return keyframes(keys, 28)


def fire():
    """24 frames: the cannon comes up, the machine braces, the fireball leaves the muzzle on
    frame 16, the kick throws the barrel up and the hull back, and it settles."""
    aim = REST.copy(lean=-6.0, hip=(-3.0, 2.0), far_arm=("ik", (FIREBALL[0] + 8.0, FIREBALL[1] + 4.0), 1))
    brace = REST.copy(lean=-3.0, hip=(1.0, 4.0), far_arm=("ik", (FIREBALL[0] + 10.0, FIREBALL[1] + 2.0), 1))
    shot = REST.copy(lean=-8.0, hip=(-6.0, 2.0), far_arm=("ik", FIREBALL, 1))
    kick = REST.copy(lean=2.0, hip=(3.0, 4.0), far_arm=("ik", (FIREBALL[0] + 14.0, FIREBALL[1] - 16.0), 1))
    keys = [(1, REST), (9, aim), (14, brace), (FIRE_FRAME, shot), (18, kick), (20, aim.copy(lean=-7.0)), (24, REST)]
    return keyframes(keys, 24)


def rockets():
    """40 frames: crouches, rises into the braced stance and fires the rack's three tubes on
    frames 19, 27 and 35, each shot kicking the hull back and down."""
    crouch = REST.copy(lean=-5.0, hip=(-1.0, 7.0), head=3.0)
    # each launch shoves the hull back and down, the visor nods and the fist swings with the jolt
    kick = SALVO.copy(lean=13.0, hip=(8.0, 10.0), head=3.0, near_arm=("ang", 90.0, 108.0), far_arm=("ang", 78.0, 138.0))
    keys = [(1, REST), (8, crouch), (15, SALVO.copy(lean=6.5, hip=(3.0, 3.0)))]
    for f in SALVO_FRAMES:
        keys += [(f, SALVO), (f + 2, kick), (f + 5, SALVO.copy(lean=3.0, hip=(2.0, 3.0), head=-5.0))]
    keys = [k for k in keys if k[0] < 40] + [(40, REST)]
    return keyframes(keys, 40)


def robobot_parts():
    """The ragdoll's pieces in the order of its varieties: head, hull, pelvis, the near leg and
    foot, the far leg and foot, the near arm and fist, the far arm and cannon."""
    c = Clip("RobobotParts_mc", RIG)
    c.ink = INK
    d = DIMS

    def leg(near):
        out = [s.mapped(rotate(90)) for s in thigh(None, near)]
        return out + [s.mapped(translate(0, d.thigh) * rotate(90)) for s in shin(None, near)]

    def brush(near):
        out = [s.mapped(rotate(90)) for s in fore(None, near)]
        return out + [s.mapped(translate(0, d.fore) * rotate(90)) for s in hand(None, near)]

    # the pauldron stays on the hull, so that both upper arms hang from their shoulders alike
    plate = [s.mapped(translate(*d.shoulder_near) * rotate(90)) for s in pauldron()]
    # the wreck's stacks are cut short: at their full height the hull's box would ride up into the head's
    pieces = [wreck_head(), part(stacks(STACK_TOP + 12.0), IRON, width=1.5) + hull() + rack() + plate, part(PELVIS, IRON, width=1.5),
              leg(True), foot(None, True), leg(False), foot(None, False),
              [s.mapped(rotate(90)) for s in upper(None, True, plate=False)], brush(True),
              [s.mapped(rotate(90)) for s in upper(None, False)], brush(False)]
    for piece in pieces:
        c.frame().draw(centred(piece))
    return c


def robot_boss():
    out = []
    for name, poses in (("RobobotStand_mc", stand()), ("RobobotWalk_mc", walk()), ("RobobotAttackRocket_mc", rockets()),
                        ("RobobotAttackMelee_mc", melee()), ("RobobotAttackFire_mc", fire())):
        c = Clip(name, RIG)
        c.ink = INK
        for pose in poses:
            BOSS.draw(c.frame(), pose, "Boss")
        out.append(c)
    out.append(robobot_parts())
    return out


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


SB_SHIELD = S.poly([(8.0, -14.0), (13.0, -17.0), (18.0, -14.0), (16.5, -6.0), (13.0, -3.5), (9.5, -6.0)])


def sb_abdomen(colour):
    """A bloated abdomen riding high, spiked along its back."""
    m = Material(colour)
    out = part(S.ellipse(13.0, -9.0, 17.0, 13.5), m, shade=S.poly([(-3.5, -3.0), (30.0, -3.0), (26.0, 2.5), (13.0, 4.5), (0.0, 2.0)]),
               hl=S.ellipse(11.0, -19.5, 9.0, 2.6), width=1.4,
               details=[(SB_SHIELD, P.mix(colour, P.shade(colour), 0.45))])
    # the shield's upper rim catches the light, so it reads as a raised plate on the back
    out.append(S.Shape(S.smooth([(8.6, -13.2), (13.0, -16.0), (17.4, -13.2)], closed=False), "none", P.hl(colour), 0.9))
    spikes = []
    for x, y, a in ((2.0, -19.0, -120), (9.0, -22.5, -100), (17.0, -22.5, -80), (24.5, -18.5, -55), (29.5, -11.0, -30)):
        r = math.radians(a)
        spikes += S.poly([(x - 2.0 * math.sin(r), y + 2.0 * math.cos(r)), (x + 5.0 * math.cos(r), y + 5.0 * math.sin(r)),
                          (x + 2.0 * math.sin(r), y - 2.0 * math.cos(r))])
    out.append(S.Shape(spikes, P.line(colour), P.line(colour), 0.8))
    return out


SB_EYE_SPOTS = [(-13.5, -3.0, 1.6), (-10.0, -4.5, 1.9), (-6.0, -4.8, 1.5), (-15.5, 0.5, 1.1), (-11.5, -0.5, 1.2), (-7.5, -1.0, 1.0)]


def sb_head(colour):
    """A low head that hangs its fangs down to the muzzle; a cluster of green eyes."""
    m = Material(colour)
    head = S.smooth([(-19.0, -2.0), (-13.0, -8.0), (-3.0, -7.5), (3.0, -2.0), (4.0, 6.0), (0.0, 11.0), (-8.0, 11.5), (-16.0, 7.0)])
    out = part(head, m, shade=S.poly([(-17.5, 4.0), (3.8, 4.0), (0.0, 11.0), (-8.0, 11.5), (-16.0, 7.0)]), width=1.4)
    eyes = []
    for x, y, r in SB_EYE_SPOTS:
        eyes += S.circle(x, y, r)
    out.append(S.Shape(eyes, SB_EYES, "#2A3A10", 0.6))
    fangs = S.poly([(-3.5, 9.5), (-1.0, 15.6), (-0.2, 10.0)]) + S.poly([(0.2, 10.0), (1.0, 15.6), (3.5, 9.5)])
    out.append(S.Shape(fangs, P.BONE, "#3B352A", 0.8))
    return out


# chitin: the abdomen's plate edges running over its back, each with a row of pale bumps, and
# the plated brow of the head
SB_PLATES = [S.smooth([(x0 - 1.2, -9.0 - h), (x0 + 1.6, -9.0), (x0 - 1.2, -9.0 + h * 0.9)], closed=False)
             for x0, h in ((5.5, 10.8), (14.0, 12.8), (23.0, 10.4))]
SB_BROW = [S.smooth([(-17.5, -4.5), (-11.0, -7.2), (-3.5, -6.0), (1.5, -1.5)], closed=False),
           S.smooth([(-2.0, -6.0), (0.5, 1.0), (-1.5, 9.5)], closed=False)]
SB_BUMPS = [(8.5, -18.5), (9.5, -12.5), (17.0, -19.5), (18.0, -13.5), (25.5, -15.5), (26.0, -9.5), (3.0, -15.5)]


def sb_chitin(colour, lines, bumps=()):
    out = [S.Shape([c for cmds in lines for c in cmds], "none", P.line(colour), 0.8)]
    if bumps:
        out.append(S.Shape([c for x, y in bumps for c in S.circle(x, y, 0.6)], P.hl(colour)))
    return out


def sb_body(colour):
    return sb_abdomen(colour) + sb_chitin(colour, SB_PLATES, SB_BUMPS)


def sb_face(colour):
    """The head with its brow, drawn over the root of the near claw: a raised claw never hides
    the eyes."""
    return sb_head(colour) + sb_chitin(colour, SB_BROW)


class BossSpider(spider.Spider):
    """The spider rig at the boss's size. Its placed parts are scaled up, so their outlines are
    drawn thin in their own coordinates: fine lines of SB_INK's inner width on the figure."""

    def draw(self, frame, pose, colour, shooter=False):
        clip = frame.clip
        fine = SB_INK[2] / self.k

        def place(key, fn, m):
            if key not in clip.def_ids:
                clip.define(key, [s.restyled(width=fine) if s.stroke and s.width > fine else s for s in fn()])
            frame.use(key, m)

        self.walk(pose, place, colour, shooter, frame.draw)


SB_INK = (P.mix(SB_COLOUR, "#0A0A0A", 0.88), 4.5, 1.2)  # the darkest chitin line
SPIDER_BOSS = BossSpider(SB_K, legs=SB_LEGS, body=sb_body, hand_hip=(-13.0, 2.0), hand_seg=(22.0, 22.0), mouth=(0.0, 15.6),
                         head=sb_face)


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
        c.ink = SB_INK
        for pose in poses:
            SPIDER_BOSS.draw(c.frame(), pose, SB_COLOUR)
        out.append(c)
    c = Clip("SpiderBossParts_mc", RIG)
    c.ink = SB_INK
    abdomen = sb_abdomen(SB_COLOUR) + sb_chitin(SB_COLOUR, SB_PLATES, SB_BUMPS)
    head = sb_head(SB_COLOUR) + sb_chitin(SB_COLOUR, SB_BROW)
    # the ragdoll's piece codes are its frames: head 1, body 2, left legs 3..5 (near), right
    # legs 6..8 (far), left and right hand 9 and 10
    pieces = [[s.mapped(scale(SB_K)) for s in piece] for piece in (head, abdomen)]
    for k, which in enumerate(("front", "back", "front", "front", "back", "front", "hand", "hand")):
        l1, l2 = spider.SEG[which]
        near = k < 3 or k == 6
        pieces.append([s.mapped(scale(SB_K)) for s in spider.seg_shapes(SB_COLOUR, near, l1 + l2, 5.0, 2.0)])
    for piece in pieces:
        c.frame().draw(centred(piece))
    out.append(c)
    return out


def build():
    return robot_boss() + spider_boss()
