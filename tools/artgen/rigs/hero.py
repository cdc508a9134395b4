"""The hero's rig: body (torso), legs, backpack and heads as separate clips that the game places
at fixed anchors (hero coordinates, facing right, origin = centre of the body box):

  neck (0, -10.4), near shoulder (-11.8, -6.8) = weapon origin, far shoulder (11.2, -6.8) = back
  hand origin, hips (+-3, 8), soles at y 30.

The body's stand and run frames move the shoulders and neck exactly as the game moves the head,
weapon and back hand (the walk-cycle tables below), so the sprites stay joined."""
import math

import palette as P
import shapes as S
from emit import STROKED, Clip
from geom import Mat, ease, ik2, lerp, rotate, translate
from paint import part
from palette import Material

RIG = "rigs/hero.py"

# Walk-cycle tables of the game (17 entries, frame f uses index f - 1).
RUN_WEAPON_X = [-10.3, -10.6, -10.9, -11.1, -11.4, -11.8, -12.1, -12.3, -12.2, -12, -11.9, -11.5, -11.3, -11, -10.7, -10.6, -10.3]
RUN_WEAPON_Y = [-6.8, -6.5, -6, -5.8, -5.5, -5.2, -4.8, -4.5, -5, -5.2, -5.7, -5.2, -4.8, -5.2, -5.8, -6.2, -6.8]
RUN_HAND_X = [11.2, 11, 10.8, 10.5, 10.3, 10.1, 9.6, 9.2, 9.4, 9.5, 9.6, 10, 10.5, 10.7, 10.9, 11, 11.2]
RUN_HAND_Y = [-6.8, -6.5, -6.2, -5.9, -5.7, -5.4, -4.9, -4.5, -5, -5.4, -5.8, -5.4, -5, -5.3, -5.8, -6.3, -6.8]
RUN_HEAD_X = [0, -0.2, -0.4, -0.5, -0.6, -0.7, -1.1, -1.6, -1.6, -1.6, -1.6, -1.6, -1.7, -1.5, -1.1, -0.5, 0]
RUN_HEAD_Y = [-10.4, -10.2, -9.8, -9.4, -9.2, -8.8, -8.4, -8.1, -8.7, -9.4, -10.2, -9.8, -9.4, -9.2, -9.1, -9.8, -10.4]
# Jump tables (20 entries): back hand and weapon height offsets, neck height.
JUMP_HAND_Y = [0, 0.5, 1, 1.5, 0.8, 0.3, -0.2, -0.4, -0.5, -0.6, -1, -1, -0.6, -0.6, -0.5, -0.4, -0.3, -0.2, 0, 0]

NEAR_SHOULDER = (-11.8, -6.8)
FAR_SHOULDER = (11.2, -6.8)
NECK = (0.0, -10.4)
HIP_NEAR = (-3.0, 8.0)
HIP_FAR = (3.0, 8.0)
ANKLE_Y = 26.5  # the boot sole is 3.5 below the ankle: soles at 30
THIGH, SHIN = 10.5, 9.5

SUIT_NAMES = ("Green", "Orange", "Gray", "Armored", "Naked")

# every clip of the hero's figure: a heavy outer line in the darkest tone of his kit, fine lines
# between the parts (the game lays the clips over each other, so each piece keeps its own edge)
INK = ("#1B1713", 2.8, 1.0)


def seamed(shapes, lines):
    from rigs.people import seamed as with_seams

    return with_seams(shapes, lines)


def inked_clip(name):
    c = Clip(name, RIG)
    # the legs' line is stroked: a grown line reaches further under a boot's sharp heel, and the
    # soles must meet the ground where the game stands the hero
    c.ink = INK + (STROKED,) if "Legs" in name else INK
    return c


def stand_sink(f):
    """How far the upper body has sunk on stand frame f (1..18): the game moves head, weapon
    and back hand 0.15 px down on each new frame 2..9 and up on 11..18, from a reset at 2."""
    if f <= 1:
        return 0.0
    if f <= 9:
        return 0.15 * (f - 1)
    if f == 10:
        return 1.2
    return 1.2 - 0.15 * (f - 10)


def suit_colours(suit):
    """(torso material, trousers material, sleeves/shoulders colour)"""
    if suit == "Naked":
        return Material(P.NAKED_VEST), Material(P.NAKED_SHORTS), P.SKIN
    if suit == "Armored":
        return Material(P.SUITS["Green"]), Material(P.SUITS["Green"]), None
    return Material(P.SUITS[suit]), Material(P.SUITS[suit]), None


# ---------------------------------------------------------------- torso

def torso(N, F, K, hip_dy, suit, sleeves=True):
    """The torso (no head, arms or legs) between the near shoulder N, the far shoulder F and the
    neck K, its hips moved down by hip_dy; sleeves=False leaves the sleeve caps off (the ragdoll's
    torso piece, whose bare arms fly off with the caps' worth of shoulder)."""
    mat, _, skin_shoulders = suit_colours(suit)
    hy = 8.5 + hip_dy
    pts = [
        (K[0] - 4.5, K[1] - 0.2),
        (N[0] + 2.0, N[1] - 3.2),
        (N[0] - 2.4, N[1] - 0.6),
        (N[0] - 1.6, N[1] + 3.2),
        (-7.0, 3.5 + hip_dy * 0.5),
        (-6.8, hy),
        (0.0, hy + 1.8),
        (6.6, hy),
        (7.0, 3.5 + hip_dy * 0.5),
        (F[0] - 1.2, F[1] + 3.5),
        (F[0] + 2.4, F[1] - 0.4),
        (F[0] - 1.6, F[1] - 3.2),
        (K[0] + 4.5, K[1] - 0.2),
    ]
    outline = S.poly(pts)
    cut = 1.0 + hip_dy * 0.5
    shade = S.poly([(-6.95, cut), (6.95, cut), (6.6, hy), (0, hy + 1.8), (-6.8, hy)])
    hl = S.poly([(N[0] + 2.0, N[1] - 3.2), (K[0] - 4.5, K[1] - 0.2), (K[0] + 4.5, K[1] - 0.2),
                 (F[0] - 1.6, F[1] - 3.2), (F[0] - 1.6, F[1] - 1.6), (N[0] + 2.0, N[1] - 1.6)])
    details = []
    belt_y = 4.4 + hip_dy * 0.7
    belt = S.poly([(-7.1, belt_y), (7.1, belt_y), (7.0, belt_y + 2.6), (-7.0, belt_y + 2.6)])
    if suit == "Naked":
        # bare shoulders over a sleeveless vest; shorts' waistband instead of a belt
        skin = Material(P.SKIN)
        for S_, sign in ((N, -1), (F, 1)):
            cap = S.ellipse(S_[0] + sign * 0.2, S_[1] - 0.2, 3.4, 3.2)
            details.append((cap, skin.base))
        details.append((S.poly([(-7.1, belt_y), (7.1, belt_y), (7.0, belt_y + 2.6), (-7.0, belt_y + 2.6)]),
                        P.NAKED_SHORTS))
        details.append((S.poly([(K[0] - 3, K[1] + 0.2), (K[0] + 3, K[1] + 0.2), (K[0], K[1] + 3.2)]), P.SKIN))
    else:
        details.append((belt, "#3A2F28"))
        details.append((S.rrect(-1.6, belt_y + 0.3, 3.2, 2.0, 0.5), "#C9A64A"))
        # collar: a lighter V at the neck
        details.append((S.poly([(K[0] - 4.3, K[1] + 0.1), (K[0] - 1.0, K[1] + 0.4), (K[0], K[1] + 3.6),
                                (K[0] + 1.0, K[1] + 0.4), (K[0] + 4.3, K[1] + 0.1), (K[0] + 1.2, K[1] + 4.8),
                                (K[0] - 1.2, K[1] + 4.8)]), mat.hl if suit != "Orange" else P.SUIT_TRIM))
        # chest pocket on the far side
        px, py = F[0] - 6.5, F[1] + 3.0
        details.append((S.rrect(px, py, 4.6, 3.8, 0.8), mat.shade))
        details.append((S.poly([(px, py), (px + 4.6, py), (px + 4.6, py + 1.2), (px, py + 1.2)]), mat.line))
        if suit == "Orange":
            details.append((S.poly([(-7.05, belt_y - 2.2), (7.05, belt_y - 2.2), (7.05, belt_y - 1.0),
                                    (-7.05, belt_y - 1.0)]), P.SUIT_TRIM))
        if suit == "Armored":
            plate = Material(P.ARMOR_PLATES[0])
            details.append((S.poly([(N[0] + 4, N[1] - 1.5), (F[0] - 3, F[1] - 1.5), (5.5, 2.5 + hip_dy * 0.4),
                                    (-5.5, 2.5 + hip_dy * 0.4)]), plate.base))
            details.append((S.poly([(N[0] + 4, N[1] - 1.5), (F[0] - 3, F[1] - 1.5), (F[0] - 3.4, F[1] - 0.2),
                                    (N[0] + 4.4, N[1] - 0.2)]), P.ARMOR_PLATES[1]))
            details.append((S.poly([(-5.5, 2.5 + hip_dy * 0.4), (5.5, 2.5 + hip_dy * 0.4), (5.8, 0.8 + hip_dy * 0.4),
                                    (-5.8, 0.8 + hip_dy * 0.4)]), plate.shade))
            for S_ in (N, F):
                details.append((S.ellipse(S_[0], S_[1] - 0.8, 3.6, 3.0), plate.base))
                details.append((S.ellipse(S_[0], S_[1] - 2.0, 2.4, 1.0), P.ARMOR_PLATES[1]))
    seams, buttons = torso_detail(N, F, K, hip_dy, suit, mat, belt_y)
    shapes = seamed(part(outline, mat, shade=shade, hl=hl, details=details), seams) + buttons
    # the short sleeves: a cap round each shoulder in the suit's colour (armour: its shoulder
    # plates; no suit: bare shoulders), the far one behind the torso in the shade tone; the arms
    # of the weapon clips come out of them
    if sleeves:
        far, near = sleeve_cap(F, suit, False), sleeve_cap(N, suit, True)
        shapes = far + shapes + near
    if suit == "Armored":
        # the plates' own outline, over the suit's
        plate = Material(P.ARMOR_PLATES[0])
        shapes.append(S.Shape(S.poly([(N[0] + 4, N[1] - 1.5), (F[0] - 3, F[1] - 1.5), (5.5, 2.5 + hip_dy * 0.4),
                                      (-5.5, 2.5 + hip_dy * 0.4)]), "none", plate.line, 1.0))
    return shapes


SLEEVE_CAP = (4.6, 4.4)  # half width and half height of a sleeve cap round a shoulder


def sleeve_cap(at, suit, near):
    if suit == "Naked":
        mat = Material(P.SKIN)
    elif suit == "Armored":
        mat = Material(P.ARMOR_PLATES[0])
    else:
        mat = Material(P.SUITS[suit])
    if not near:
        mat = Material(mat.shade, mat.line)
    rx, ry = SLEEVE_CAP
    x, y = at
    hl = S.ellipse(x, y - ry + 1.4, rx * 0.6, 0.8) if near else None
    return part(S.ellipse(x, y, rx, ry), mat, shade=S.poly([(x - rx, y + 1.2), (x + rx, y + 1.2), (x + rx * 0.7, y + ry),
                                                             (x - rx * 0.7, y + ry)]) if near else None, hl=hl, width=1.0)


def torso_detail(N, F, K, hip_dy, suit, mat, belt_y):
    """The suit's seams (placket, the sleeves' shoulder seams: lines for the outline) and its
    buttons (placket, pocket flap; rivets on the armour plates) in one fill, inside the outline."""
    if suit == "Naked":
        return [], []
    seams = []
    for S_, side in ((N, 1.0), (F, -1.0)):
        seams.append([(S_[0] + 1.8 * side, S_[1] - 2.5), (S_[0] + 2.7 * side, S_[1] + 0.2), (S_[0] + 1.6 * side, S_[1] + 2.9)])
    dots = []
    if suit == "Armored":
        dots = [(N[0] + 5.8, N[1] + 0.4), (F[0] - 4.8, F[1] + 0.4), (-4.0, 1.0 + hip_dy * 0.4), (4.0, 1.0 + hip_dy * 0.4)]
        button = "#5A6168"
    else:
        seams.append([(K[0] + 0.3, K[1] + 4.9), (0.3, belt_y - 0.2)])
        px, py = F[0] - 6.5, F[1] + 3.0
        dots = [(0.3, K[1] + 7.6), (0.3, K[1] + 10.6), (px + 2.3, py + 1.4)]
        button = P.mix(mat.base, "#FFFFFF", 0.45) if suit != "Orange" else P.SUIT_TRIM
    return seams, [S.Shape([c for x, y in dots for c in S.circle(x, y, 0.6)], button)]


def body_clips(suit):
    name = "Naked" if suit == "Naked" else suit
    out = []
    c = inked_clip("PlayerBodyStand%s_mc" % name)
    for f in range(1, 19):
        s = stand_sink(f)
        fr = c.frame()
        fr.draw(torso((NEAR_SHOULDER[0], NEAR_SHOULDER[1] + s), (FAR_SHOULDER[0], FAR_SHOULDER[1] + s),
                      (NECK[0], NECK[1] + s), 0.0, suit))
    out.append(c)
    c = inked_clip("PlayerBodyRun%s_mc" % name)
    for i in range(17):
        fr = c.frame()
        fr.draw(torso((RUN_WEAPON_X[i], RUN_WEAPON_Y[i]), (RUN_HAND_X[i], RUN_HAND_Y[i]),
                      (RUN_HEAD_X[i], RUN_HEAD_Y[i]), hip_bob(i), suit))
    out.append(c)
    c = inked_clip("PlayerBodyJump%s_mc" % name)
    c.frame().draw(torso(NEAR_SHOULDER, FAR_SHOULDER, NECK, -0.5, suit))
    out.append(c)
    return out


# ---------------------------------------------------------------- legs

def hip_bob(i):
    """The hips dip with the shoulders on each step of the run."""
    return (RUN_WEAPON_Y[i] + 6.8) * 0.8


# the live legs' soles sit this much higher than the ankle's 3.5, so that the heavy outer line, not
# the sole, meets the ground at y 30 (the ragdoll's pieces keep the plain boot)
SOLE_LIFT = 0.65


def leg(hip, ankle, boot_angle, suit, near, lift=0.0, seams=None):
    """Thigh, shin and boot from the hip to the ankle, the knee bent forward (+x). seams: a list
    that takes the leg's seam lines (frame coordinates) and gives it a cargo pocket."""
    _, pants, _ = suit_colours(suit)
    if not near:
        pants = Material(P.shade(pants.base), pants.line)
    a1, a2 = ik2(hip[0], hip[1], ankle[0], ankle[1], THIGH, SHIN, bend=1)
    knee = (hip[0] + THIGH * math.cos(math.radians(a1)), hip[1] + THIGH * math.sin(math.radians(a1)))
    out = []
    shin_mat = Material(P.SKIN) if suit == "Naked" else pants
    if suit == "Naked" and not near:
        shin_mat = Material(P.shade(P.SKIN), Material(P.SKIN).line)
    m_thigh = translate(*hip) * rotate(a1)
    m_shin = translate(*knee) * rotate(a2)
    shin = S.limb(SHIN, 5.6, 4.8)
    out += [s.mapped(m_shin) for s in part(shin, shin_mat, shade=S.poly([(0, 0.4), (SHIN, 0.4), (SHIN, 2.4), (0, 2.8)]))]
    thigh = S.limb(THIGH, 7.0, 5.8)
    pocket = []
    if seams is not None and suit != "Naked":  # a cargo pocket on the near thigh
        pocket = [(S.rrect(3.6, -2.4, 4.4, 3.2, 0.7), P.mix(pants.base, pants.shade, 0.7))]
        seams.append([m_thigh.apply(x, y) for x, y in ((4.8, -2.4), (4.8, 0.8))])
    elif seams is not None:  # the shorts' hem
        seams.append([m_thigh.apply(x, y) for x, y in ((THIGH - 1.2, -2.6), (THIGH - 1.0, 2.6))])
    out += [s.mapped(m_thigh) for s in part(thigh, pants, shade=S.poly([(0, 0.8), (THIGH, 0.6), (THIGH, 2.9), (0, 3.5)]),
                                            details=pocket)]
    sy = 3.5 - lift
    boot = S.poly([(-3.0, -2.6), (1.8, -2.6), (2.6, -0.4), (6.4, 0.4), (6.8, sy), (-3.4, sy)])
    bmat = Material(P.BOOTS) if near else Material(P.shade(P.BOOTS), Material(P.BOOTS).line)
    sole = S.poly([(-3.4, 2.2 - lift), (6.8, 2.2 - lift), (6.8, sy), (-3.4, sy)])
    m_boot = translate(*ankle) * rotate(boot_angle)
    out += [s.mapped(m_boot) for s in part(boot, bmat, shade=sole,
                                           hl=S.poly([(-2.8, -2.4), (1.6, -2.4), (1.9, -1.6), (-2.8, -1.6)]))]
    if seams is not None:  # the boot's cuff
        seams.append([m_boot.apply(x, y) for x, y in ((-3.1, -1.2), (2.2, -1.2))])
    return out


def legs(near_ankle, far_ankle, near_boot, far_boot, hip_dy, suit):
    hn = (HIP_NEAR[0], HIP_NEAR[1] + hip_dy)
    hf = (HIP_FAR[0], HIP_FAR[1] + hip_dy)
    seams = []
    out = leg(hf, far_ankle, far_boot, suit, False, SOLE_LIFT) + leg(hn, near_ankle, near_boot, suit, True, SOLE_LIFT, seams)
    return seamed(out, seams)  # drawn in the near boot's outline, over the whole leg


def run_foot(p):
    """Ankle relative to the hip's x and the boot angle at phase p of the stride (0..1):
    planted and moving back for the first half, swung forward and lifted for the second."""
    p %= 1.0
    if p < 0.5:
        t = p / 0.5
        return 12.5 - 27.0 * t, ANKLE_Y, 0.0 if t < 0.75 else 18.0 * (t - 0.75) / 0.25
    t = (p - 0.5) / 0.5
    x = -14.5 + 27.0 * ease(t)
    y = ANKLE_Y - 8.5 * math.sin(math.pi * t) ** 0.8 - 2.0 * math.sin(math.pi * min(1.0, t * 2.0))
    ang = 30.0 * (1 - t) * math.sin(math.pi * t) * 2 - 6.0 * t + (18.0 if t == 0 else 0)
    return x, y, ang


def run_pose(i):
    p = i / 16.0
    hb = hip_bob(i)
    nx, ny, na = run_foot(p)
    fx, fy, fa = run_foot(p + 0.5)
    return (HIP_NEAR[0] + nx, ny), (HIP_FAR[0] + fx, fy), na, fa, hb


# jump poses: ankle of near and far leg relative to the hips at frames 1 (rising fast),
# 10 (apex) and 15 (falling fast); 16..20 repeat 15 (never shown)
JUMP_KEYS = {
    1: ((8.0, 12.5), (-8.5, 17.5), -10.0, 35.0),
    10: ((6.5, 13.5), (-4.0, 15.0), 5.0, 25.0),
    15: ((3.5, 18.0), (-4.5, 18.2), 20.0, 12.0),
}


def jump_pose(f):
    f = min(f, 15)
    if f <= 10:
        a, b, t = JUMP_KEYS[1], JUMP_KEYS[10], ease((f - 1) / 9.0)
    else:
        a, b, t = JUMP_KEYS[10], JUMP_KEYS[15], ease((f - 10) / 5.0)
    n = (lerp(a[0][0], b[0][0], t), lerp(a[0][1], b[0][1], t))
    r = (lerp(a[1][0], b[1][0], t), lerp(a[1][1], b[1][1], t))
    return ((HIP_NEAR[0] + n[0], HIP_NEAR[1] + n[1]), (HIP_FAR[0] + r[0], HIP_FAR[1] + r[1]),
            lerp(a[2], b[2], t), lerp(a[3], b[3], t))


def legs_clips(suit):
    out = []
    c = inked_clip("PlayerLegsStand%s_mc" % suit)
    c.frame().draw(legs((-5.0, ANKLE_Y), (4.5, ANKLE_Y), 0.0, 0.0, 0.0, suit))
    out.append(c)
    c = inked_clip("PlayerLegsRun%s_mc" % suit)
    for i in range(17):
        n, r, na, fa, hb = run_pose(i)
        c.frame().draw(legs(n, r, na, fa, hb, suit))
    out.append(c)
    c = inked_clip("PlayerLegsJump%s_mc" % suit)
    for f in range(1, 21):
        n, r, na, fa = jump_pose(f)
        c.frame().draw(legs(n, r, na, fa, 0.0, suit))
    out.append(c)
    return out


# ---------------------------------------------------------------- backpack

def backpack_shapes(dx, dy, strap=None, roll_dy=0.0, buckles=None):
    """The backpack moved by (dx, dy). strap: the angle (degrees, 90 = straight down) of the flap
    strap's loose end, hanging from its buckle and below the bag, or None for none (the ragdoll's
    piece); roll_dy: the bedroll on top bouncing behind the bag; buckles: the flap strap and the
    buckles (by default with the loose end)."""
    mat = Material(P.BACKPACK)
    m = translate(dx, dy)
    bag = S.rrect(-19.0, -12.5, 11.5, 19.0, 3.0)
    out = part(bag, mat, shade=S.rrect(-19.0, -1.0, 11.5, 7.5, 2.5), hl=S.rrect(-18.0, -12.0, 9.5, 2.0, 1.0),
               details=[(S.rrect(-20.2, -3.5, 4.0, 8.0, 1.5), mat.shade), (S.rrect(-17.5, -7.5, 8.0, 1.6, 0.5), mat.line)])
    if buckles if buckles is not None else strap is not None:
        # the flap's strap (and its loose end) in one path, its buckle and the side pocket's
        cmds = S.rrect(-14.2, -7.9, 1.8, 8.2, 0.4)
        if strap is not None:
            r = math.radians(strap)
            x0, y0 = -13.3, -0.4
            cmds = cmds + S.capsule(x0, y0, x0 + 10.5 * math.cos(r), y0 + 10.5 * math.sin(r), 0.85)
        out.append(S.Shape(cmds, "#7A6248", P.line("#7A6248"), 1.0))
        out.append(S.Shape(S.concat(S.rrect(-14.6, -1.2, 2.6, 1.9, 0.4), S.rrect(-19.6, -1.2, 2.4, 1.6, 0.4)), "#C9A64A"))
    roll = S.rrect(-19.5, -16.5 + roll_dy, 12.5, 4.6, 2.3)
    out += part(roll, "#86976A", shade=S.rrect(-19.5, -14.4 + roll_dy, 12.5, 2.5, 1.2))
    out += part(S.rrect(-15.5, -17.0 + roll_dy, 2.0, 5.6, 0.6), "#3A2F28", width=1.0)
    return [s.mapped(m) for s in out]


def pack_motion(ys, loop, air=0.0):
    """(strap angle, roll bounce) a frame from the pack's height a frame: the loose strap swings
    behind the bag's bob, late and past it, and streams back (-x) in the air of a run (air, degrees);
    the bedroll settles a beat after the bag."""
    from rigs.people import follow

    lag = follow(ys, k=0.3, c=0.35, loop=loop)
    bounce = [0.8 * (l - y) for l, y in zip(lag, ys)]
    swing = follow([90.0 + air + 40.0 * (l - y) for l, y in zip(lag, ys)], k=0.25, c=0.3, loop=loop)
    return [(a, b) for a, b in zip(swing, bounce)]


def backpack_clips():
    out = []
    c = inked_clip("PlayerBackpackStand_mc")
    ys = [stand_sink(f) for f in range(1, 19)]
    for y, (a, b) in zip(ys, pack_motion(ys, loop=True)):
        c.frame().draw(backpack_shapes(0, y, a, b))
    out.append(c)
    c = inked_clip("PlayerBackpackRun_mc")
    ys = [RUN_WEAPON_Y[i] - NEAR_SHOULDER[1] for i in range(17)]
    for i, (a, b) in enumerate(pack_motion(ys, loop=True, air=28.0)):
        c.frame().draw(backpack_shapes(RUN_WEAPON_X[i] - NEAR_SHOULDER[0], ys[i], a, b))
    out.append(c)
    c = inked_clip("PlayerBackpackJump_mc")
    # frames 1..20 run from rising fast to falling fast: the strap trails down, then floats up
    for f in range(1, 21):
        u = min(1.0, (f - 1) / 14.0)
        c.frame().draw(backpack_shapes(0, JUMP_HAND_Y[f - 1], 95.0 + 95.0 * u * u, 0.6 - 1.2 * u))
    out.append(c)
    return out


# ---------------------------------------------------------------- heads (origin = neck)

def arc(cx, cy, rx, ry, a0, a1, n=10):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


def head_shapes(kind):
    skin = Material(P.SKIN)
    hair = Material(P.HAIR)
    cx, cy, rx, ry = 0.5, -10.5, 7.8, 8.3
    out = []
    out += part(S.rrect(-2.8, -4.5, 5.8, 7.5, 2.0), skin, shade=S.rrect(-2.8, -1.0, 5.8, 4.0, 1.5))
    skull = S.smooth(arc(cx, cy, rx, ry, -90, 20, 6) + [(8.6, -5.0), (6.0, -2.2), (1.0, -2.0)]
                     + arc(cx, cy, rx, ry, 110, 270, 8)[1:-1])
    face_shade = S.poly(arc(cx, cy, rx - 0.3, ry - 0.3, 95, 200, 8))
    details = [
        (S.ellipse(8.2, -9.0, 1.9, 1.7), skin.base),  # nose
        (S.ellipse(-1.6, -9.6, 2.0, 2.6), skin.shade),  # ear
        (S.ellipse(-1.4, -9.6, 0.9, 1.4), P.mix(P.SKIN, "#6E3A2A", 0.45)),
        (S.ellipse(4.6, -10.6, 1.1, 1.5), "#2A1E16"),  # eye
        (S.ellipse(4.9, -11.1, 0.45, 0.5), "#FFFFFF"),
        (S.poly([(3.0, -13.4), (6.8, -13.0), (6.8, -12.2), (3.0, -12.4)]), hair.base),  # brow
        (S.poly([(5.0, -5.6), (7.2, -5.8), (7.2, -5.0), (5.0, -4.9)]), P.mix(P.SKIN, "#6E3A2A", 0.5)),
    ]
    out += part(skull, skin, shade=face_shade, details=details)
    if kind in ("Naked", "Orange"):
        top = S.smooth(arc(cx, cy, rx + 0.6, ry + 0.7, 160, 345, 9) + [(6.0, -15.2), (1.0, -15.5), (-3.5, -13.0), (-5.5, -9.0)])
        out += seamed(part(top, hair, hl=S.poly(arc(cx, cy, rx - 0.5, ry, 225, 300, 5) + [(2, -16.5), (-3, -15.5)])),
                      [[(-4.6, -12.4), (-2.4, -15.0), (1.6, -16.4)]])  # a parting of strands
        if kind == "Orange":
            # scientist goggles pushed up on the forehead
            band = S.poly([(-7.0, -13.6), (8.2, -15.6), (8.4, -13.8), (-7.2, -11.9)])
            out += part(band, "#3B3B45", width=1.0)
            out += part(S.ellipse(5.6, -15.3, 2.9, 2.5), "#4A4A52", width=1.0)
            out += part(S.ellipse(5.7, -15.3, 1.9, 1.6), "#6FE0EE", hl=S.ellipse(5.2, -15.9, 0.8, 0.6), width=1.0)
    elif kind == "Green":
        cap = Material(P.SUITS["Green"])
        dome = S.smooth(arc(cx, cy - 0.3, rx + 0.9, ry + 0.9, 175, 355, 9) + [(9.0, -13.2), (0.5, -13.0), (-7.0, -11.5)])
        out += part(dome, cap, shade=S.poly([(-7.4, -12.0), (9.0, -13.4), (9.0, -12.6), (-7.2, -10.8)]),
                    hl=S.poly(arc(cx, cy - 0.3, rx - 0.5, ry, 215, 300, 5) + [(2.5, -17.6)]))
        brim = S.poly([(3.0, -14.6), (12.8, -14.2), (13.2, -12.8), (3.0, -12.4)])
        out += part(brim, Material(P.shade(cap.base), cap.line))
        # the crown's panel seam and its button
        out.append(S.Shape(S.smooth([(2.2, -13.6), (1.9, -16.8), (0.9, -19.2)], closed=False), "none",
                           P.mix(cap.shade, cap.line, 0.55), 1.0))
        out.append(S.Shape(S.circle(0.8, -19.4, 0.9), cap.hl))
    elif kind == "Gray":
        out += part(S.smooth(arc(cx, cy, rx + 0.5, ry + 0.6, 165, 300, 7) + [(-5.0, -8.0)]), hair)
        beret = Material("#B89A6A")
        b = S.smooth([(-8.8, -13.2), (-6.5, -18.6), (1.0, -20.3), (7.2, -18.2), (9.6, -14.4), (4.0, -13.2), (-3.0, -12.6)])
        out += part(b, beret, shade=S.poly([(-8.4, -13.4), (9.2, -14.6), (4.0, -13.4), (-3.0, -12.8)]),
                    hl=S.poly([(-4.0, -18.4), (1.0, -19.8), (5.0, -18.6), (1.0, -18.3)]))
        out.append(S.Shape(S.smooth([(-7.6, -13.9), (-3.0, -13.3), (3.5, -13.8), (8.6, -14.7)], closed=False), "none",
                           P.mix(beret.shade, beret.line, 0.55), 1.0))  # the band's seam
        out += part(S.star(5.6, -15.4, 1.9, 0.8, 4, -90), "#E3B23C", width=1.0)
    elif kind == "Helmet":
        hm = Material("#869967")
        shell = S.smooth(arc(cx - 0.3, cy - 0.6, rx + 1.8, ry + 1.6, 170, 350, 9)
                         + [(10.4, -10.4), (6.5, -11.6), (-1.0, -11.4), (-8.0, -8.2), (-9.3, -10.0)])
        out += part(shell, hm, shade=S.poly([(-9.0, -10.2), (-8.0, -8.4), (-1.0, -11.6), (6.5, -11.8), (9.8, -10.8), (9.9, -12.4),
                                              (-1.0, -13.2), (-8.8, -12.0)]),
                    hl=S.poly(arc(cx - 0.3, cy - 0.6, rx + 0.8, ry + 0.6, 215, 300, 5) + [(2.0, -18.8)]))
        # the chin strap: a thin open line down the cheek in front of the ear to the jaw, clear of
        # the eye; an open stroke stays out of the heavy outline, so it keeps its one pixel
        out.append(S.Shape(S.smooth([(0.3, -11.6), (0.9, -8.6), (1.8, -5.2), (3.2, -2.5)], closed=False), "none",
                           P.mix(hm.shade, hm.line, 0.7), 1.0))
        # the rim's edge line and the strap's rivets
        out.append(S.Shape(S.smooth([(-8.4, -11.2), (-1.0, -13.6), (6.5, -13.8), (9.6, -12.6)], closed=False), "none",
                           P.mix(hm.shade, hm.line, 0.55), 1.0))
        out.append(S.Shape(S.concat(S.circle(0.2, -12.1, 0.8), S.circle(6.8, -12.9, 0.7)), "#B4BAC0"))
    return out


def head_clips():
    out = []
    for kind in ("Green", "Orange", "Gray", "Helmet", "Naked"):
        c = inked_clip("PlayerHead%s_mc" % kind)
        c.frame().draw(head_shapes(kind))
        out.append(c)
    return out


# ---------------------------------------------------------------- ragdoll sheet

def _centred(shapes):
    from geom import Box

    b = Box()
    for s in shapes:
        for x, y in s.points():
            b.add(x, y)
    m = translate(-(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2)
    return [s.mapped(m) for s in shapes]


def hanging_arm(skin_arm, near):
    """An arm hanging straight down from its shoulder at (0, 0): bare, as the weapon clips draw
    it for every suit (the sleeves stay on the torso)."""
    sleeve = Material(P.SKIN)
    if not near:
        sleeve = Material(P.shade(sleeve.base), sleeve.line)
    m = rotate(90)
    out = [s.mapped(m) for s in part(S.limb(9.5, 6.0, 5.0), sleeve)]
    m2 = translate(0, 9.5) * rotate(90)
    out += [s.mapped(m2) for s in part(S.limb(8.5, 5.0, 4.4), sleeve)]
    out += part(S.ellipse(0, 19.5, 3.2, 3.4), Material(P.SKIN))
    return out


def parts_sheet():
    c = inked_clip("PlayerParts_mc")
    pieces = [head_shapes("Green"), head_shapes("Helmet"), head_shapes("Naked")]
    for suit in ("Green", "Orange", "Gray", "Naked"):
        pieces.append(torso(NEAR_SHOULDER, FAR_SHOULDER, NECK, 0.0, suit, sleeves=False))
    pieces += [hanging_arm(False, True), hanging_arm(False, False), hanging_arm(True, True), hanging_arm(True, False)]
    for near in (True, False):
        for suit in ("Green", "Orange", "Gray", "Naked"):
            h = (0.0, 0.0)
            seams = [] if near else None  # the near leg's pocket and seams, as on the live figure
            pieces.append(seamed(leg(h, (0.5, 18.5), 0.0, suit, near, seams=seams), seams or []))
    pieces.append(backpack_shapes(0, 0, buckles=True))
    for p in pieces:
        c.frame().draw(_centred(p))
    return c


# ---------------------------------------------------------------- aim cross

def aim_cross():
    c = Clip("AimCross_mc", RIG)
    f = c.frame()
    dark = "#10151C"
    for ang in (0, 90, 180, 270):
        m = rotate(ang)
        tick = S.rrect(4.0, -1.2, 6.5, 2.4, 1.2)
        f.draw(S.Shape(tick, "#F2F0E6", dark, 1.0).mapped(m))
    f.draw(S.Shape(S.circle(0, 0, 7.5), "none", "#F2F0E6", 1.0, 0.55))
    f.draw(S.Shape(S.circle(0, 0, 1.6), "#FF5A3A", dark, 1.0))
    return c


def build():
    out = []
    for suit in SUIT_NAMES:
        out += body_clips(suit)
    for suit in ("Green", "Orange", "Gray", "Naked"):
        out += legs_clips(suit)
    out += backpack_clips()
    out += head_clips()
    out.append(parts_sheet())
    out.append(aim_cross())
    return out
