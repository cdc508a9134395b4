"""Mutant soldiers (facing left) in two skin colours on the shared rig. Stand, Walk and Run show
the whole figure with its rifle; Attack is the body only, because the head (Head clip, pivot
(-0.8, -18)) and the gun arm (Hand clip, pivot (7, -7.5), muzzle (-43, -0.5)) are aim sprites
that the game turns and moves on their own."""
import math

import palette as P
import shapes as S
from emit import GROWN, Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Hanger, Pose, inner, stitched, walk_foot
from rigs.zombie import centred

RIG = "rigs/mutant.py"
# a heavy outer line in the fatigues' darkest tone, fine lines inside; the aim sprites take it
# too, so that head and gun arm match the body they turn on
INK = ("#1B1E1A", 2.8, 1.1, GROWN)
SKIN = {"Yellow": "#C9B24A", "Green": "#6FA04A"}
FATIGUES = Material("#89929F")
PACK = Material("#3E4A3A")
RIFLE = Material(P.GUN_METAL)  # metal (its hits spark): a dark receiver and magazine, a bright steel barrel
BARREL = Material(P.GUN_STEEL)
HEAD_PIVOT = (-0.8, -18.0)
ARM_PIVOT = (7.0, -7.5)
MUZZLE = (-43.0, -0.5)

DIMS = Dims(hip_y=10.0, hip_dx=2.5, thigh=12.0, shin=11.5, ankle_y=31.0, torso=17.5, neck=(-0.8, -28.0),
            shoulder_near=(-3.0, -24.0), shoulder_far=(3.0, -23.5), upper=10.5, fore=10.0, hand=3.5)


def far(m, near):
    return m if near else Material(P.shade(m.base), m.line)


def skin(v, near=True):
    return far(Material(SKIN[v[0]]), near)


def radio():
    """The radio set on the back, in body coordinates: case, shade, dial."""
    return part(S.rrect(10.0, -30.0, 9.0, 20.0, 2.5), PACK, shade=S.rrect(10.0, -18.0, 9.0, 8.0, 2.0), width=1.5,
                details=[(S.rrect(12.0, -27.0, 5.0, 3.0, 0.8), "#6FE0EE")])


def antenna():
    return part(S.rrect(15.0, -40.0, 1.6, 11.0, 0.6), Material("#2A2E28"), width=1.0)


def body(v):
    """The fatigues: a hunched back whose hump rises behind the neck, where the radio rides."""
    out = part(S.smooth([(-7.5, 1.5), (7.5, 1.5), (10.0, -10.0), (12.0, -22.0), (7.5, -30.5), (-1.0, -29.5), (-7.5, -25.0),
                          (-8.8, -12.0)]), FATIGUES,
                shade=S.poly([(-8.6, -6.0), (9.6, -6.0), (7.5, 1.5), (-7.5, 1.5)]),
                hl=S.poly([(-6.8, -25.0), (-1.0, -29.0), (7.2, -30.0), (10.0, -26.0), (6.5, -27.6), (-1.0, -27.2)]),
                # the radio's shoulder strap runs down the chest into the belt (one path with the pocket)
                details=[(S.rrect(-7.8, -3.0, 15.6, 3.0, 0.8), "#2F2A25"),
                         (S.rrect(-6.0, -20.0, 5.0, 4.0, 1.0) + S.poly([(-1.2, -29.2), (1.2, -29.5), (5.4, -3.0), (3.0, -3.0)]),
                          P.shade(FATIGUES.base))])
    # the strap's edges and the pocket's flap
    return stitched(out, [(-1.2, -29.2), (3.0, -3.0)], [(1.2, -29.5), (5.4, -3.0)], [(-6.0, -18.6), (-1.0, -18.6)])


def torso(v):
    """The body with the radio on its back, as the ragdoll's sheet measures it."""
    return radio() + antenna() + body(v)


def _on(shapes, pin, rest, parent=None):
    """Shapes drawn in body coordinates, given in the coordinates of a hanger pinned at pin
    (body coordinates) with its rest direction, so that at rest they stand where drawn."""
    m = rotate(-rest) * translate(-pin[0], -pin[1])
    return [s.mapped(m) for s in shapes]


PACK_PIN, PACK_REST = (12.5, -29.5), 90.0
AERIAL_PIN = (15.8, -29.5)  # body coordinates of the aerial's foot


def radio_piece(v):
    return _on(radio(), PACK_PIN, PACK_REST)


def aerial(v):
    # along +x from its foot, in the radio's coordinates at rest the aerial points up (-y)
    return _on(antenna(), AERIAL_PIN, -90.0)


def belt_end(v):
    return part(S.poly([(-1.0, -1.2), (6.0, -1.0), (7.0, 0.0), (6.0, 1.0), (-1.0, 1.2)]), PACK, width=1.2)


# the radio set rides loose on its straps, the aerial whips, the belt's end swings
_ax, _ay = AERIAL_PIN[0] - PACK_PIN[0], AERIAL_PIN[1] - PACK_PIN[1]
HANGERS = [
    Hanger("pack", "torso", PACK_PIN, PACK_REST, radio_piece, layer="under", length=12.0, weight=0.0, spring=0.12,
           damp=0.25, drag=0.0, reach=6.0),
    # the aerial's foot in the radio's own coordinates (its +x runs down the body at rest)
    Hanger("aerial", "pack", (_ay, -_ax), -180.0, aerial, layer="under", length=10.0, weight=0.0, spring=0.1,
           damp=0.12, drag=0.03, reach=30.0, ink=False),
    Hanger("belt", "torso", (-6.0, -1.2), 96.0, belt_end, layer="over", length=6.0, weight=0.25, spring=0.02, damp=0.12,
           drag=0.05, reach=60.0),
]


def head(v):
    sk = skin(v)
    out = inner(part(S.rrect(-3.0, -4.0, 6.0, 6.0, 2.0), sk))  # the neck
    # no helmet: one bare, swollen skull, a cluster of small growths breaking through at the back
    out += part(S.circle(3.5, -19.467, 2.6) + S.circle(6.9, -19.2, 2.2) + S.circle(8.517, -16.2, 2.4), sk)
    skull = S.smooth([(-8.0, -9.5), (-6.6, -15.0), (-1.0, -18.2), (5.0, -17.6), (8.4, -13.0), (8.2, -7.0), (5.0, -2.5),
                      (-2.0, -1.5), (-6.5, -3.5)])
    # the jaw's shade, the heavy brow over the eye and the ear share the shade's path; the eye's dark
    # socket shares the mouth's
    out += part(skull, sk, shade=S.poly([(-6.5, -3.5), (-2.0, -1.5), (5.0, -2.5), (7.8, -7.6), (5.5, -6.5), (-2.0, -4.5)])
                + S.poly([(-8.4, -12.4), (-4.6, -13.2), (-2.2, -12.2), (-2.6, -10.8), (-5.2, -11.2), (-8.2, -10.6)])
                + S.ellipse(3.6, -9.0, 1.6, 2.2),
                hl=S.poly([(-5.0, -15.0), (-1.0, -17.4), (4.6, -16.9), (1.0, -16.0), (-3.6, -14.2)]),
                details=[(S.ellipse(-4.9, -8.9, 2.0, 1.6) + S.poly([(-8.0, -5.0), (-3.0, -4.6), (-3.5, -3.2), (-7.4, -3.4)]),
                          "#2A1A1A"),
                         (S.ellipse(-5.2, -8.9, 1.0, 0.8), "#FF9A2E")])
    # the jaw's line running back under the respirator, the ear's rim
    out = stitched(out, [(-4.4, -2.4), (0.5, -2.0), (4.0, -3.2)], [(3.0, -10.6), (4.6, -10.0), (4.8, -8.0), (3.6, -7.0)])
    out += part(S.rrect(-10.0, -6.6, 5.4, 4.6, 1.6), RIFLE, width=1.0)
    return out


def upper(v, near):
    return part(S.limb(DIMS.upper, 6.4, 5.6), far(FATIGUES, near))


def fore(v, near):
    return part(S.limb(DIMS.fore, 5.4, 4.8), skin(v, near))


def hand(v, near):
    return part(S.ellipse(1.6, 0.0, 3.0, 2.8), skin(v, near), width=1.2)


def thigh(v, near):
    return part(S.limb(DIMS.thigh, 7.4, 6.4), far(FATIGUES, near))


def shin(v, near):
    return part(S.limb(DIMS.shin, 6.2, 5.4), far(FATIGUES, near))


def foot(v, near):
    return part(S.poly([(3.5, -2.8), (-1.5, -2.8), (-7.0, 0.4), (-7.0, 3.2), (3.8, 3.2)]), far(Material("#2F2A25"), near), width=1.2)


def rifle():
    """Along -x from the grip at (0, 0): the muzzle 36 px ahead."""
    out = part(S.rrect(-36.0, -2.0, 26.0, 3.4, 1.0), BARREL, width=1.2)
    out += part(S.rrect(-14.0, -3.5, 18.0, 6.5, 1.5), RIFLE, hl=S.rrect(-13.0, -3.0, 16.0, 1.2, 0.5), width=1.2)
    out += part(S.poly([(2.0, -2.5), (10.0, -1.0), (10.0, 4.0), (3.0, 3.0)]), Material("#5E4A3A"), width=1.2)
    out += part(S.poly([(-8.0, 3.0), (-4.5, 3.0), (-5.5, 10.0), (-8.5, 9.5)]), RIFLE, width=1.0)
    return out


def extras(v, where):
    colour, body_only = v
    if where == "near_hand" and not body_only:
        # the far hand's fingers round the receiver just ahead of the magazine (its arm reaches
        # there behind the rifle)
        support = part(S.ellipse(-10.5, 0.6, 2.9, 2.6), skin(v, False), width=1.2)
        return [s.mapped(rotate(180)) for s in rifle() + support]
    return []


def character():
    return Character(DIMS, dict(torso=body, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot,
                                extras=extras, hangers=HANGERS))


MUTANT = character()
# held at the hip: the upper arm hangs, the forearm level (so the rifle in the hand points ahead,
# -x), the stock under the elbow; the far hand under the receiver, ahead of the magazine
HOLD = ("ang", 80.0, 180.0)
REST = Pose(lean=-4.0, head=0.0, near_arm=HOLD, far_arm=("ik", (-24.0, -2.5), 1), near_foot=(-5.0, None, 0.0), far_foot=(4.0, None, 0.0))


def stand():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * f / 23.0)
        out.append(REST.copy(hip=(0.0, 0.4 - 0.4 * math.cos(2 * math.pi * f / 23.0)), head=2.0 * s))
    return MUTANT.swing(out, loop=True)


def gait(n, stride, lift, lean, bob):
    out = []
    for f in range(n):
        p = f / (n - 1.0)
        nx, ny, na = walk_foot(p, stride / 2, lift, DIMS.ankle_y, 0.45 if lean < -8 else 0.5)
        fx, fy, fa = walk_foot(p + 0.5, stride / 2, lift, DIMS.ankle_y, 0.45 if lean < -8 else 0.5)
        # the back rocks a little with each step, so the radio and its aerial have to follow
        rock = 1.5 * math.sin(4 * math.pi * p - 0.6)
        out.append(REST.copy(hip=(0.0, bob * (1 + math.cos(4 * math.pi * p))), lean=lean + rock, head=-rock,
                             near_foot=(-DIMS.hip_dx + nx, ny, -na), far_foot=(DIMS.hip_dx + fx, fy, -fa)))
    return MUTANT.swing(out, loop=True, wind=stride / (n - 1.0))


def attack():
    """The body alone, braced: 19 frames sinking to frame 10 and rising after, as the game moves
    the head and the gun arm 0.1 px a frame."""
    out = []
    for f in range(1, 20):
        sink = 0.1 * min(f - 1, 9) - 0.1 * max(0, f - 10)
        p = REST.copy(hip=(0.0, sink), lean=-2.0, near_arm=("ang", 95.0, 100.0), far_arm=("ik", (-6.0, -2.0), 1))
        out.append(p)
    return MUTANT.swing(out, loop=False)


def hand_clip(colour):
    """The gun arm aim sprite: pivot at the shoulder, the rifle along -x, muzzle at (-43, -0.5);
    4 frames played once per shot (kick and back)."""
    c = Clip("Mutant%sHand_mc" % colour, RIG)
    c.ink = INK
    v = (colour, False)
    for kick in (0.0, 3.0, 1.5, 0.0):
        f = c.frame()
        m = translate(kick, 0.0)
        f.draw([s.mapped(m * translate(-7.0, -0.5)) for s in rifle()])
        f.draw([s.mapped(m * rotate(160)) for s in upper(v, True)])
        f.draw([s.mapped(m * translate(-9.8, 3.6) * rotate(185)) for s in fore(v, True)])
    return c


def head_clip(colour):
    c = Clip("Mutant%sHead_mc" % colour, RIG)
    c.ink = INK
    c.frame().draw(head((colour, False)))
    return c


def parts_sheet():
    c = Clip("MutantParts_mc", RIG)
    c.ink = INK
    pieces = []
    for col in SKIN:
        pieces.append(head((col, True)))
    for col in SKIN:
        pieces.append([s for s in torso((col, True))][3:])  # the body without the radio pack
    # the radio set: its outline drawn just inside the case, so the piece measures as the case
    pieces.append(torso(("Yellow", True))[:3] + [S.Shape(S.rrect(10.75, -29.25, 7.5, 18.5, 1.75), "none", PACK.line, 1.5)]
                  + part(S.rrect(13.0, -36.0, 1.6, 11.0, 0.6), Material("#2A2E28"), width=1.0))

    def limb(fns, lengths, v, near):
        out, y = [], 0.0
        for fn, l in zip(fns, lengths):
            out += [s.mapped(translate(0, y) * rotate(90)) for s in fn(v, near)]
            y += l
        return out

    for near in (True, False):  # left (near) hands, then right (far) hands
        for col in SKIN:
            pieces.append(limb([upper, fore, hand], [DIMS.upper, DIMS.fore, DIMS.hand], (col, True), near))
    for near in (True, False):  # left legs, then right legs
        for col in SKIN:
            pieces.append(limb([thigh, shin], [DIMS.thigh, DIMS.shin], (col, True), near)
                          + [s.mapped(translate(0, DIMS.thigh + DIMS.shin)) for s in foot((col, True), near)])
    pieces.append(rifle())
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    out = []
    ch = character()
    for colour in ("Yellow", "Green"):
        for action, poses, body_only in (("Stand", stand(), False), ("Walk", gait(20, 29.0, 5.0, -6.0, 0.5), False),
                                         ("Run", gait(16, 34.0, 8.0, -12.0, 1.0), False), ("Attack", attack(), True)):
            c = Clip("Mutant%s%s_mc" % (colour, action), RIG)
            c.ink = INK
            for pose in poses:
                v = (colour, body_only)
                if body_only:
                    fr = c.frame()
                    # no head and no gun arm: the aim sprites draw them
                    def place(key, fn, m, ink=True, fr=fr):
                        if key.startswith("head") or key in ("uppernear", "forenear", "handnear", "xnear"):
                            return
                        ref = "%s_%s" % (key, "".join(ch_ for ch_ in str(v) if ch_.isalnum()))
                        if ref not in c.def_ids:
                            c.define(ref, fn())
                        if c.def_points[ref]:
                            fr.use(ref, m, ink)
                    ch._walk(pose, v, place)
                else:
                    ch.draw(c.frame(), pose, v)
            out.append(c)
        out.append(hand_clip(colour))
        out.append(head_clip(colour))
    out.append(parts_sheet())
    return out
