"""The hero's weapons held in front of the body (origin = near shoulder) and the back hands
(origin = far shoulder, the arm along +x). Clip coordinates = hero coordinates + (11.8, 6.8).

One weapon clip serves every suit, so its arms are bare and its hands bare fists: each suit's
body clip draws its own short sleeves as caps round both shoulders, and the near arm in a
weapon clip starts at the sleeve's hem (SLEEVE_HEM from the shoulder), leaving the cap under it
in sight whichever way the gun is aimed."""
import math

import handfit
import palette as P
import shapes as S
from emit import GROWN, Clip
from geom import Mat, ease, ik2, lerp, rotate, translate
from paint import inked, part
from palette import Material

RIG = "rigs/weapons.py"
SLEEVE_HEM = 3.9  # px from the shoulder: where a bare arm comes out of the body's sleeve cap
FAR_SHOULDER = (23.0, 0.0)  # in clip coordinates
UPPER, FORE = 12.5, 12.5
# the far arm, as long as the longest back hand (its fist 28.4 px out): a reload that draws it
# takes the gun from and gives it back to the back hand where that hand holds it
FAR_ARM = (14.4, 14.4)
STRETCH = 1.06  # how much an arm may stretch to reach a hand (1.5 px at full length)

# AK-47 grip table (hero coordinates, one entry per Shot frame) and its recoil frame bound
AK_GRIP_X = [34, 32, 30, 31, 32, 34, 34]
AK_GRIP_Y = [9, 7, 4, 6, 7, 8, 9]
AK_RECOIL = 7
AK_HAND = (20.5, 11.5)  # trigger hand on the pistol grip, clip coordinates


def arm_materials(naked, near):
    """(arm, fist) materials: bare skin for every suit (naked kept for the callers that name
    the suit); the far arm in the shade tone."""
    sleeve = Material(P.SKIN)
    glove = Material(P.SKIN)
    if not near:
        sleeve = Material(P.shade(sleeve.base), sleeve.line)
        glove = Material(P.shade(glove.base), glove.line)
    return sleeve, glove


def arm_joints(shoulder, hand, bend=-1, lengths=(UPPER, FORE)):
    """(upper arm's length, forearm's, their directions in degrees, elbow, fist) of an arm
    from the shoulder toward the hand: a hand just out of reach straightens the arm and
    stretches it a little (at most STRETCH), so the fist still closes where it is asked to."""
    l1, l2 = lengths
    k = max(1.0, min(STRETCH, math.hypot(hand[0] - shoulder[0], hand[1] - shoulder[1]) / (l1 + l2 - 0.02)))
    upper, fore = l1 * k, l2 * k
    a1, a2 = ik2(shoulder[0], shoulder[1], hand[0], hand[1], upper, fore, bend)
    elbow = (shoulder[0] + upper * math.cos(math.radians(a1)), shoulder[1] + upper * math.sin(math.radians(a1)))
    end = (elbow[0] + fore * math.cos(math.radians(a2)), elbow[1] + fore * math.sin(math.radians(a2)))
    return upper, fore, a1, a2, elbow, end


def arm(shoulder, hand, naked=False, near=True, bend=-1, fist_angle=None, lengths=(UPPER, FORE)):
    """Upper arm, forearm and fist from the shoulder to the hand (elbow below the line)."""
    sleeve, glove = arm_materials(naked, near)
    upper, fore, a1, a2, elbow, end = arm_joints(shoulder, hand, bend, lengths)
    out = []
    # the upper arm from the sleeve's hem (a straight edge there, the hem's line) to the elbow
    bare = upper - SLEEVE_HEM
    mu = translate(*shoulder) * rotate(a1) * translate(SLEEVE_HEM, 0.0)
    out += [s.mapped(mu) for s in part(hemmed_limb(bare, 6.0, 5.2), sleeve,
                                       shade=S.poly([(0, 0.6), (bare, 0.5), (bare, 2.6), (0, 3.0)]))]
    mf = translate(*elbow) * rotate(a2)
    out += [s.mapped(mf) for s in part(S.limb(fore, 5.2, 4.6), sleeve,
                                       shade=S.poly([(0, 0.5), (fore, 0.4), (fore, 2.3), (0, 2.6)]))]
    out += fist(end, a2 if fist_angle is None else fist_angle, glove)
    return out


def hemmed_limb(length, w0, w1, overlap=2.5):
    """A tapered limb along +x cut square at its start (where it leaves a sleeve) and round at
    its end, reaching overlap past it."""
    r0, r1 = w0 / 2, w1 / 2
    x1 = length + min(overlap, r1)
    k = (x1 - length) * 1.33
    return [("M", 0, -r0), ("L", length, -r1), ("C", length + k, -r1, length + k, r1, length, r1), ("L", 0, r0), ("Z",)]


def fist(at, angle, glove):
    m = translate(*at) * rotate(angle)
    shapes = part(S.ellipse(0.6, 0, 3.5, 3.2), glove, shade=S.ellipse(0.8, 1.4, 2.6, 1.5),
                  hl=S.ellipse(0.4, -1.9, 1.8, 0.7))
    return [s.mapped(m) for s in shapes]


def back_arm(reach, bend_off, naked):
    """A back hand: the far arm along +x with the fist at reach; bend_off lowers the elbow."""
    sleeve, glove = arm_materials(naked, False)
    half = reach / 2.0
    l = math.hypot(half, bend_off)
    a = math.degrees(math.atan2(bend_off, half))
    out = [s.mapped(rotate(a)) for s in part(S.limb(l, 6.2, 5.2), sleeve)]
    out += [s.mapped(translate(half, bend_off) * rotate(-a)) for s in part(S.limb(l, 5.2, 4.6), sleeve)]
    out += fist((reach, 0.0), 0.0, glove)
    return out


# ---------------------------------------------------------------- AK-47

# held guns: a heavy outer line (colour, silhouette stroke, fine inner outline)
GUN_INK = (P.line(P.GUN_METAL), 2.6, 1.0, GROWN)


def ak_shapes(with_mag=True, ink=True):
    wood = Material(P.GUN_WOOD)
    metal = Material(P.GUN_METAL)
    w = 1.2
    out = []
    out += part(S.poly([(1.0, 4.4), (18.5, 3.4), (18.5, 9.2), (4.0, 13.6), (0.6, 13.2)]), wood,
                shade=S.poly([(0.8, 10.0), (11.0, 8.6), (18.5, 7.6), (18.5, 9.2), (4.0, 13.6), (0.6, 13.2)]),
                hl=S.poly([(1.4, 4.5), (18.2, 3.6), (18.2, 4.8), (1.4, 5.8)]), width=w)
    out += part(S.poly([(20.0, 9.0), (24.2, 9.0), (22.6, 17.2), (18.8, 16.4)]), metal, width=w)
    out += part(S.poly([(22.0, 9.2), (28.4, 9.2), (28.0, 12.4), (22.4, 12.0)]), metal, width=1.0)
    if with_mag:
        out += mag_raw()
    out += part(S.rrect(17.0, 2.2, 18.5, 7.4, 1.2), metal, shade=S.rrect(17.0, 6.8, 18.5, 2.8, 1.0),
                hl=S.rrect(17.6, 2.6, 17.0, 1.2, 0.6), width=w)
    out += part(S.rrect(34.0, 2.4, 12.5, 2.3, 1.0), metal, width=1.0)
    # the lower hand guard, deep enough at its front for the far hand to close round it
    out += part(S.poly([(34.5, 4.4), (45.6, 4.4), (46.6, 6.0), (46.8, 13.4), (45.0, 14.4), (36.0, 12.6), (34.5, 11.4)]), wood,
                shade=S.poly([(34.5, 9.6), (46.7, 10.2), (46.8, 13.4), (45.0, 14.4), (36.0, 12.6), (34.5, 11.4)]),
                hl=S.rrect(35.2, 4.8, 10.2, 1.3, 0.6), width=w)
    out += part(S.rrect(45.0, 4.8, 6.2, 2.0, 0.5), metal, width=1.0)
    out += part(S.rrect(50.6, 4.2, 2.4, 3.2, 0.6), metal, width=1.0)
    out += part(S.poly([(48.6, 4.8), (49.4, 1.8), (50.4, 1.8), (50.8, 4.8)]), metal, width=1.0)
    out += part(S.poly([(19.0, 2.4), (19.8, 0.8), (21.2, 0.8), (21.6, 2.4)]), metal, width=1.0)
    # dust cover seam, rear sight block, stock butt plate; receiver rivets, stock screw
    seams = [[(19.0, 5.4), (33.4, 5.4)], [(33.0, 2.6), (33.0, 5.4)], [(2.4, 5.0), (1.8, 12.6)]]
    bolts = [(19.4, 8.0), (25.8, 8.0), (32.8, 8.0), (15.6, 6.4)]
    return inked(out, GUN_INK, seams, bolts) if ink else out


MAG_WELL = (29.5, 9.6)


def mag_raw():
    mag = Material("#4A4E55")
    shp = part(S.poly([(27.2, 9.2), (32.0, 9.2), (35.6, 18.6), (34.4, 21.2), (31.2, 21.6)]), mag,
               shade=S.poly([(31.4, 15.0), (34.2, 15.0), (35.6, 18.6), (34.4, 21.2), (31.2, 21.6)]), width=1.2)
    return shp


def mag_shapes(m):
    """The magazine on its own, as the reload carries it: a rib down its spine."""
    shp = inked(mag_raw(), GUN_INK, [[(29.4, 10.4), (32.6, 19.8)]])
    return [s.mapped(m) for s in shp]


AK_BUTT = (2.0, 9.0)  # the butt plate in the near shoulder: the gun kicks about it


def gun_pose(f):
    """Gun transform for Shot frame f: the fore-grip goes where the game draws the back hand's
    fist for the frame (the grip table, raised by f px while f is below the recoil bound), the
    gun turning about its butt and sliding along itself; frame 1 is also the resting pose."""
    reach = (ak_back_reach(), 0.0)
    rest = handfit.fist(AK_GRIP_X, AK_GRIP_Y, AK_RECOIL, 1, reach, False, playing=False)
    target = handfit.fist(AK_GRIP_X, AK_GRIP_Y, AK_RECOIL, f, reach, False, playing=f > 1)
    return handfit.hold(rest, target, AK_BUTT)


def ak_shot():
    c = Clip("PlayerAk47Shot_mc", RIG)
    for f in range(1, 8):
        m = gun_pose(f)
        fr = c.frame()
        fr.put("gun", ak_shapes, m)
        fr.draw(arm((0, 0), m.apply(*AK_HAND), fist_angle=-70))
    return c


def ak_back_reach():
    """The back hand's fist distance: the far shoulder to the resting grip."""
    return math.hypot(AK_GRIP_X[0] - 11.2, AK_GRIP_Y[0] + 6.8)


def ak_back():
    c = Clip("PlayerAk47Bg_mc", RIG)
    reach = ak_back_reach()
    for off in (4.0, 2.6, 5.0, 6.4):
        c.frame().draw(back_arm(reach, off, False))
    return c


def keyed(keys, f):
    """Eased value between the keyframes (frame, value) around f; values may be tuples."""
    keys = sorted(keys)
    if f <= keys[0][0]:
        return keys[0][1]
    for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
        if f0 <= f <= f1:
            t = ease((f - f0) / float(f1 - f0)) if f1 > f0 else 1.0
            if isinstance(v0, tuple):
                return tuple(lerp(a, b, t) for a, b in zip(v0, v1))
            return lerp(v0, v1, t)
    return keys[-1][1]


def within_reach(p, reach=FAR_ARM[0] + FAR_ARM[1] - 0.3, shoulder=FAR_SHOULDER):
    """The point, pulled toward the shoulder until the far arm reaches it."""
    dx, dy = p[0] - shoulder[0], p[1] - shoulder[1]
    k = min(1.0, reach / (math.hypot(dx, dy) or 1.0))
    return (shoulder[0] + dx * k, shoulder[1] + dy * k)


def ak_reload():
    """50 frames: tilt, old magazine out and dropped, new one in, charging handle, back to rest.
    The back hand sprite is hidden meanwhile, so the far arm is drawn here."""
    c = Clip("PlayerAk47Reload_mc", RIG)
    grip = (45.8, 15.8)
    well = (31.0, 17.0)
    rot_keys = [(1, 0.0), (6, -16.0), (27, -16.0), (29, -19.0), (31, -14.0), (40, -10.0), (48, 0.0), (50, 0.0)]
    hand_keys = [(1, grip), (6, well), (8, well), (13, (29.0, 30.0)), (14, (29.0, 30.0)), (19, (24.0, 36.0)),
                 (21, (24.0, 36.0)), (27, well), (29, (31.0, 15.5)), (31, well), (35, (37.0, 2.0)),
                 (38, (31.5, 2.0)), (40, (33.0, 2.5)), (48, grip), (50, grip)]
    c.far_hand = []  # per frame: (where the far hand goes, where its fist is drawn)
    for f in range(1, 51):
        m = translate(*AK_HAND) * rotate(keyed(rot_keys, f)) * translate(-AK_HAND[0], -AK_HAND[1])
        # the far hand never leaves the arm's reach: the new magazine comes from a pouch at the
        # hip, not from below the belt
        hand = within_reach(m.apply(*keyed(hand_keys, f)))
        hand_gun = m.inverse().apply(*hand)  # gun coordinates
        fr = c.frame()
        fr.draw(arm(FAR_SHOULDER, hand, near=False, bend=-1, fist_angle=-60, lengths=FAR_ARM))
        c.far_hand.append((hand, arm_joints(FAR_SHOULDER, hand, -1, FAR_ARM)[5]))
        mag_in = f <= 7 or f >= 27
        fr.put("gun" if mag_in else "gun_nomag", lambda: ak_shapes(with_mag=mag_in), m)
        mag = lambda: mag_shapes(translate(0, 0))
        if 8 <= f <= 13 or 21 <= f <= 26:
            d = (hand_gun[0] - well[0], hand_gun[1] - well[1])
            fr.put("mag", mag, m * translate(*d))
        elif 14 <= f <= 18:
            t = (f - 13) / 5.0
            drop = translate(29.0 - well[0] - 4 * t, 30.0 - well[1] + 14 * t * t) * translate(31, 15) * rotate(40 * t) * translate(-31, -15)
            fr.put("mag", mag, m * drop)
        fr.draw(arm((0, 0), m.apply(*AK_HAND), fist_angle=-70))
    return c


# ---------------------------------------------------------------- wrench (melee)

# Sweep points of the swing (hero coordinates, frames 10..16), the hit square's centre.
SWING = [(-17, 34), (31, 28), (45, 18), (50, 0), (45, -20), (30, -27), (11, -30)]
WRENCH_TIP = 33.0


def wrench_shapes():
    steel = Material(P.WRENCH)
    # a long-handled wrench: its open jaw at the end reaches the swing's hit points
    handle = S.rrect(-6.0, -1.7, 29.5, 3.4, 1.6)
    head = S.poly([(22.0, -3.8), (29.8, -5.2), (33.0, -2.8), (28.8, -1.4), (28.8, 1.4), (33.0, 2.8), (29.8, 5.2), (22.0, 3.8)])
    out = part(handle, steel, shade=S.rrect(-6.0, 0.2, 29.5, 1.5, 0.7), width=1.2)
    out += part(head, steel, shade=S.poly([(22.0, 1.0), (28.8, 1.2), (33.0, 2.8), (29.8, 5.2), (22.0, 3.8)]),
                hl=S.poly([(22.4, -3.4), (29.6, -4.7), (30.2, -4.0), (22.4, -2.6)]), width=1.2)
    return out


def polar(p):
    return math.degrees(math.atan2(p[1], p[0])), math.hypot(*p)


def swing_frames(points=None, start=10, tip=None):
    """(hand x, hand y, tool angle) in clip coordinates for frames 1..20: at rest the tool is
    held up in front of the chest; on the sweep frames (from start) its head is on the sweep
    points as far as the arm reaches (the hand and the head on one ray from the shoulder)."""
    points = points or SWING
    tip = tip or WRENCH_TIP
    reach = UPPER + FORE + 0.5  # the arm thrown out straight, stretched a little

    def on_ray(ang, dist):
        u = (math.cos(math.radians(ang)), math.sin(math.radians(ang)))
        r = max(7.0, min(reach, dist - tip))
        return (u[0] * r, u[1] * r, ang)

    sweep = [on_ray(*polar((x + 11.8, y + 6.8))) for x, y in points]
    ready = (19.0, 11.5, -58.0)

    def between(a, b, t, arc=None):
        pa, pb = polar(a[:2]), polar(b[:2])
        ang = lerp(pa[0], pb[0], t)
        r = lerp(pa[1], pb[1], t)
        return (math.cos(math.radians(ang)) * r, math.sin(math.radians(ang)) * r, lerp(a[2], b[2], t) if arc is None else arc)

    out = {1: ready, 20: ready}
    down = sweep[0][2] > sweep[-1][2]  # an upswing starts low; a downswing starts high
    cocked = (sweep[0][0] + 2.0, sweep[0][1] - 3.0, sweep[0][2] + (10.0 if down else -10.0))
    for f in range(2, start):  # wind-up to the first sweep pose
        out[f] = between(ready, cocked, ease((f - 1) / float(start - 2)))
    for k, p in enumerate(sweep):
        out[start + k] = p
    end = start + len(sweep)
    over = on_ray(sweep[-1][2] + (-22.0 if down else 22.0), 36.0)
    rest = list(range(end, 20))
    for j, f in enumerate(rest):
        out[f] = over if j == 0 else between(over, ready, j / float(len(rest)))
    return [out[f] for f in range(1, 21)]


SMEAR = "#F2F4F6"
SMEAR_FADE = (0.08, 0.2, 0.34, 0.5)  # how opaque the smear is along its length, oldest part first


def smear(pts, width):
    """A tapered ribbon through the points (oldest first), Catmull-Rom smoothed, its half width
    growing from nothing to `width` at the newest point, laid as pieces that start further along
    it one after another: [(shape commands, opacity)], oldest first."""
    pts = [pts[0]] + list(pts) + [pts[-1]]
    path = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(4):
            s = k / 4.0
            path.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * s + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * s * s
                                     + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * s * s * s) for j in (0, 1)))
    path.append(pts[-2])
    left, right = [], []
    n = len(path)
    for i, (x, y) in enumerate(path):
        ax, ay = path[max(0, i - 1)]
        bx, by = path[min(n - 1, i + 1)]
        tx, ty = bx - ax, by - ay
        L = math.hypot(tx, ty) or 1.0
        w = width * (i / float(max(1, n - 1))) ** 0.7
        left.append((x - ty / L * w, y + tx / L * w))
        right.append((x + ty / L * w, y - tx / L * w))
    # the pieces overlap from their start to the head, so the ribbon grows more opaque in steps
    # toward the head and no seam shows between them: each piece's own opacity makes up the step
    pieces = []
    cuts = [int(round(k * (n - 1) / float(len(SMEAR_FADE)))) for k in range(len(SMEAR_FADE))]
    clear = 1.0  # how much of the backdrop the pieces so far let through
    for a, want in zip(cuts, SMEAR_FADE):
        opacity = 1.0 - (1.0 - want) / clear
        clear = 1.0 - want
        pieces.append((S.poly(left[a:] + right[a:][::-1]), opacity))
    return pieces


def turn(a, b):
    """The shortest turn from angle a to angle b (degrees)."""
    return (b - a + 180.0) % 360.0 - 180.0


def tip_path(poses, tip, steps=4):
    """Where the tool's head passed between the poses (hand x, hand y, tool angle), oldest
    first: between two frames the hand swings about the shoulder and the tool turns in the hand,
    so the head runs on an arc, not on the chord between its two places."""
    out = []
    for (ax, ay, aa), (bx, by, ba) in zip(poses, poses[1:]):
        (pa, ra), (pb, rb) = polar((ax, ay)), polar((bx, by))
        for j in range(steps):
            t = j / float(steps)
            ang, r, tool = math.radians(pa + turn(pa, pb) * t), lerp(ra, rb, t), math.radians(aa + turn(aa, ba) * t)
            out.append((r * math.cos(ang) + tip * math.cos(tool), r * math.sin(ang) + tip * math.sin(tool)))
    x, y, a = poses[-1]
    out.append((x + tip * math.cos(math.radians(a)), y + tip * math.sin(math.radians(a))))
    return out


def wrench_attack(name, naked, tool=None, points=None, start=10, tip=None):
    tool = tool or wrench_shapes
    points = points or SWING
    tip = tip or WRENCH_TIP
    WT = tip
    c = Clip(name, RIG)
    frames = swing_frames(points, start, tip)
    for f, (hx, hy, ang) in enumerate(frames, 1):
        hand = (hx, hy)
        fr = c.frame()
        if start <= f < start + len(points):
            # the smear: a ribbon along the path the tool's head took over the last frames,
            # thin where it was and full where it is now
            for cmds, opacity in smear(tip_path(frames[max(start - 2, f - 4):f], WT), 4.5):
                fr.draw(S.Shape(cmds, SMEAR, None, 0, opacity))
        hang = polar(hand)[0]
        bend = -1 if -100 < hang < 80 else 1
        sleeve_arm = arm((0, 0), hand, naked=naked, bend=bend, fist_angle=ang)
        fr.draw(sleeve_arm[:-4])
        fr.put("tool", tool, translate(*hand) * rotate(ang))
        fr.draw(sleeve_arm[-4:])  # the fist closes over the handle
    return c


def melee_back(name, naked):
    """Played with every swing: the far fist rests 13.9 px along +x and tenses with the sweep."""
    c = Clip(name, RIG)
    reach = math.hypot(20 - 11.2, 4 + 6.8)
    for f in range(1, 21):
        tense = math.sin(math.pi * max(0.0, min(1.0, (f - 8) / 10.0)))
        c.frame().draw(back_arm(reach, 3.5 + 2.5 * tense, naked))
    return c


# how far each tool's head is from the fist, along the tool
SWORD_TIP, SPADE_TIP, PICK_TIP = 34.0, 34.0, 31.0
# the part of each tool that strikes, in the tool's own coordinates (the fist at the origin)
HEADS = {"Wench": [(22.0, -5.2), (33.0, -5.2), (33.0, 5.2), (22.0, 5.2)],
         "Sword": [(20.0, -2.6), (34.0, -2.6), (34.0, 2.6), (20.0, 2.6)],
         "Spade": [(20.5, -5.2), (34.0, -5.2), (34.0, 5.2), (20.5, 5.2)],
         "Pick": [(28.0, -13.6), (34.8, -13.6), (34.8, 14.8), (28.0, 14.8)]}

# Pick swing (frames 12..18): downswing from high behind to low in front.
PICK_SWING = [(-12, -38), (10, -41), (32, -31), (44, -11), (45, 15), (37, 27), (27, 32)]


def sword_shapes():
    """Grip in the fist at the origin, the crossguard just before it, a broad blade to the tip."""
    steel = Material(P.SWORD)
    gold = Material("#C9A64A")
    out = part(S.rrect(-6.0, -1.6, 11.0, 3.2, 1.2), Material("#6E4A2B"), width=1.0)
    out += part(S.circle(-6.2, 0.0, 2.0), gold, width=1.0)  # pommel
    out += part(S.rrect(4.4, -4.8, 2.6, 9.6, 1.0), gold, hl=S.rrect(4.8, -4.4, 1.0, 8.8, 0.4), width=1.0)
    out += part(S.poly([(7.0, -2.7), (29.0, -2.3), (34.0, 0.0), (29.0, 2.3), (7.0, 2.7)]), steel,
                shade=S.poly([(7.0, 0.6), (29.0, 0.5), (34.0, 0.0), (29.0, 2.3), (7.0, 2.7)]),
                hl=S.poly([(7.4, -2.2), (28.8, -1.9), (28.8, -0.9), (7.4, -1.1)]), width=1.2)
    return out


def spade_shapes():
    out = part(S.rrect(-6.0, -1.4, 27.5, 2.8, 1.2), Material("#8A5A32"), width=1.0)
    out += part(S.poly([(20.5, -4.6), (29.5, -5.2), (34.0, 0.0), (29.5, 5.2), (20.5, 4.6)]), Material("#7E868E"),
                shade=S.poly([(20.5, 1.5), (29.5, 1.8), (34.0, 0.0), (29.5, 5.2), (20.5, 4.6)]), width=1.2)
    return out


def pick_shapes():
    """A long handle and, across its end, a thick forged head, nearly straight: a point on one
    side, a chisel edge on the other, the handle's end showing through the eye."""
    iron = Material("#8A939B")

    def centre(y):  # the head's middle line bends a little back toward the hands
        return 31.6 - 0.004 * y * y

    def half(y):  # thick at the eye; a broad blade up, a spike tapering to its point down
        if y < 0:
            return 3.4 - 1.2 * (-y / 13.6)
        return 0.5 + 2.9 * (1.0 - (y / 14.8) ** 1.2)

    ys = [-12.5, -9.0, -5.0, -2.0, 2.0, 5.0, 9.0, 12.0]
    front = [(centre(y) + half(y), y) for y in ys]
    back = [(centre(y) - half(y), y) for y in reversed(ys)]
    # the chisel end (up, -y) is cut square; the spike (down, +y) runs out to a point
    head = [(centre(-13.6) - half(-13.6), -13.6), (centre(-13.6) + half(-13.6), -13.6)] + front + [(centre(14.8), 14.8)] + back
    out = part(S.rrect(-6.0, -1.5, 40.8, 3.0, 1.3), Material("#8A5A32"), width=1.0)
    out += part(S.poly(head), iron,
                shade=S.poly([(centre(0.5) - half(0.5), 0.5), (centre(0.5) + half(0.5), 0.5)] +
                             [(centre(y) + half(y), y) for y in (2.0, 5.0, 9.0, 12.0)] + [(centre(14.8), 14.8)] +
                             [(centre(y) - half(y), y) for y in (12.0, 9.0, 5.0, 2.0)]),
                hl=S.poly([(centre(-12.8) + 0.2, -12.8), (centre(-9) + half(-9) - 0.6, -9.0),
                           (centre(-3) + half(-3) - 0.6, -3.0), (centre(-3) + half(-3) - 1.8, -3.0),
                           (centre(-9) + half(-9) - 1.6, -9.0)]), width=1.2)
    out += part(S.rrect(34.2, -1.3, 2.2, 2.6, 0.6), Material("#8A5A32"), width=0.8)  # the handle's end through the eye
    return out


def build():
    return [
        ak_shot(),
        ak_back(),
        ak_reload(),
        wrench_attack("PlayerWenchAttack_mc", False),
        wrench_attack("PlayerWenchNakedAttack_mc", True),
        wrench_attack("PlayerSwordAttack_mc", False, sword_shapes, tip=SWORD_TIP),
        wrench_attack("PlayerSpadeAttack_mc", False, spade_shapes, tip=SPADE_TIP),
        wrench_attack("PlayerPickAttack_mc", False, pick_shapes, PICK_SWING, 12, tip=PICK_TIP),
        melee_back("PlayerSwordBg_mc", False),
        melee_back("PlayerWenchNakedBg_mc", True),
    ]
