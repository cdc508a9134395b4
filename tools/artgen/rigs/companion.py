"""The armed companion and the biobot (facing left): one set of poses for both, different
painters. Full figures for Stand, Run, Walk, Jump, Work and the rifle-butt Attack (its butt on
the game's points on frames 9..13); Fire is the body only, since the head (pivot (-1, -11))
and the gun arm (Hand, pivot (6, -6), muzzle (-48, 7)) are aim sprites; the companion's braid
is a clip of its own drawn behind the head."""
import math

import palette as P
import shapes as S
from geom import Mat, rotate, translate
from paint import part
from palette import Material
from rigs import people
from rigs.humanoid import Character, Dims, Pose, keyframes, walk_foot
from rigs.zombie import centred

RIG = "rigs/companion.py"
MELEE = [(-11, 16), (-23, 12), (-32, 2), (-32, -8), (-32, -18)]
BUTT = 15.0
RIFLE = Material("#8C929C")


def dims(hand):
    return Dims(hip_y=8.0, hip_dx=2.0, thigh=10.0, shin=9.5, ankle_y=25.5, torso=16.0, neck=(-1.0, -19.0),
                shoulder_near=(-1.5, -15.5), shoulder_far=(1.5, -15.0), upper=9.0, fore=8.5, hand=hand)


def rifle(butt_at_tip=False):
    """The rifle along -x from the grip (muzzle 34 px ahead); or, for the butt strike, along +x
    with its butt at BUTT. Drawn as the held guns are: in an inked clip its outline is the figure's
    heavy line, and it carries its seams."""
    # barrel bands, the receiver's lower seam and ejection port, the butt plate, in their outlines
    out = people.seamed(part(S.rrect(-34.0, -1.6, 24.0, 3.2, 1.0), RIFLE, width=1.2), [[(-26.0, -1.6), (-26.0, 1.6)], [(-31.0, -1.6), (-31.0, 1.6)]])
    out += people.seamed(part(S.rrect(-13.0, -3.2, 16.0, 6.0, 1.5), RIFLE, hl=S.rrect(-12.0, -2.8, 14.0, 1.1, 0.5), width=1.2),
                         [[(-12.0, 0.9), (1.8, 0.9)], [(-8.0, -1.6), (-3.5, -1.6)]])
    out += people.seamed(part(S.poly([(2.0, -2.4), (10.0, -1.0), (10.0, 4.0), (3.0, 3.0)]), Material("#3BA19A"), width=1.2),
                         [[(8.6, -1.2), (8.8, 3.8)]])
    if butt_at_tip:
        m = translate(BUTT - 10.0, 0.0) * rotate(180)
        out = [s.mapped(m) for s in out]
    return out


# -------------------------------------------------------------- painters
FINA = dict(skin=Material("#F0C29A"), outfit=Material("#3BA19A"), pants=Material("#8393AD"), boots=Material("#A88A6C"),
            hair=Material("#E08A5E"))
BIO = dict(skin=Material("#B7C4CF"), outfit=Material("#B7C4CF"), pants=Material("#788A9A"), boots=Material("#788A9A"),
           hair=Material("#6FE3FF"))


def ink(who):
    return people.INK_ROBOT if who == "Biobot" else people.INK


def far(m, near):
    return m if near else Material(P.shade(m.base), m.line)


def painters(who, butt=False, body_only=False):
    c = FINA if who == "Fina" else BIO
    robot = who == "Biobot"

    def torso(v):
        if robot:  # the shell's panel lines
            lines = [[(-4.9, -15.2), (-1.0, -13.6), (3.4, -15.2)], [(-5.9, -6.2), (-4.0, -5.6), (4.0, -5.6), (5.9, -6.2)]]
        else:  # the jacket's front seam and chest pocket
            lines = [[(-4.4, -15.8), (-5.3, -1.3)], [(-3.4, -11.6), (0.2, -11.6), (0.0, -8.6), (-3.2, -8.6)]]
        out = people.seamed(part(S.poly([(-5.5, 1.5), (5.5, 1.5), (6.5, -8.0), (5.0, -16.5), (0.0, -18.5), (-5.0, -16.5), (-6.5, -8.0)]),
                                 c["outfit"], shade=S.poly([(-6.4, -3.0), (6.4, -3.0), (5.5, 1.5), (-5.5, 1.5)]),
                                 hl=S.poly([(-5.0, -16.5), (0.0, -18.5), (5.0, -16.5), (4.6, -15.0), (-4.6, -15.0)])), lines)
        if robot:
            out += [S.Shape(S.circle(-1.0, -10.0, 2.4), "#6FE3FF", "#1A3A4A", 1.0), S.Shape(S.rrect(-5.5, -3.0, 11.0, 2.0, 0.8), c["pants"].base)]
            # the bolts that hold the panels
            out.append(S.Shape(S.concat(*[S.circle(x, y, 0.6) for x, y in ((-4.2, -12.6), (2.6, -12.6), (-3.6, -4.4), (3.6, -4.4))]), "#5E6E7C"))
        else:
            out += part(S.rrect(-5.8, -1.0, 11.6, 2.6, 0.8), Material("#3A2F28"), width=1.0)
            # the rifle's sling with its buckle, the belt's
            out.append(S.Shape(S.capsule(-4.0, -17.5, 4.5, -2.0, 0.95), "#6A4628"))
            out.append(S.Shape(S.concat(S.rrect(-1.4, -0.9, 2.6, 2.3, 0.5), S.rrect(-0.6, -11.2, 2.2, 1.8, 0.4)), "#C9A64A"))
        return out

    def head(v):
        sk = c["skin"]
        out = part(S.rrect(-2.3, -4.0, 4.6, 6.0, 1.6), far(sk, False) if robot else sk)
        skull = S.smooth([(-6.8, -9.0), (-5.3, -14.8), (0.0, -16.6), (5.4, -14.2), (6.8, -9.0), (4.8, -3.6), (-1.0, -2.2), (-5.0, -3.0)])
        if robot:
            out += part(skull, sk, shade=S.poly([(-5.0, -3.0), (-1.0, -2.2), (4.8, -3.6), (6.8, -9.0), (-2.0, -6.0)]),
                        details=[(S.rrect(-7.2, -11.5, 7.0, 3.4, 1.4), "#1A2A34"), (S.rrect(-6.6, -11.0, 5.0, 2.4, 1.0), "#6FE3FF")])
        else:
            out += part(skull, sk, shade=S.poly([(-5.0, -3.0), (-1.0, -2.2), (4.8, -3.6), (6.8, -9.0), (4.8, -7.0), (-3.0, -5.0)]),
                        details=[(S.ellipse(-7.6, -8.4, 1.4, 1.3), sk.base), (S.ellipse(-4.0, -10.0, 1.0, 1.3), "#2A1E16"),
                                 (S.ellipse(-4.3, -10.4, 0.4, 0.45), "#FFFFFF")])
            out += people.seamed(part(S.smooth([(-6.6, -12.0), (-4.5, -16.5), (1.0, -17.8), (6.4, -14.8), (7.2, -8.5), (5.5, -6.0),
                                                (3.5, -10.0), (-1.5, -13.6)]), c["hair"]),
                                 [[(-3.6, -14.6), (0.6, -16.0), (4.6, -13.6)], [(4.8, -12.2), (6.0, -8.8)]])  # strands
        return out

    def upper(v, near):
        return part(S.limb(9.0, 4.8, 4.2), far(c["outfit"], near))

    def fore(v, near):
        return part(S.limb(8.5, 4.2, 3.6), far(c["skin"] if not robot else c["pants"], near))

    def hand(v, near):
        out = part(S.ellipse(1.4, 0.0, 2.5, 2.3), far(c["skin"], near), width=1.2)
        if near and butt:
            out = rifle(True) + out
        return out

    def thigh(v, near):
        return part(S.limb(10.0, 5.8, 5.0), far(c["pants"], near))

    def shin(v, near):
        return part(S.limb(9.5, 4.8, 4.2), far(c["pants"], near))

    def foot(v, near):
        return part(S.poly([(3.0, -2.4), (-1.5, -2.4), (-6.0, 0.4), (-6.2, 3.0), (3.2, 3.0)]), far(c["boots"], near), width=1.2)

    def extras(v, where):
        if where == "near_hand" and not butt and not body_only:
            return [s.mapped(rotate(180)) for s in rifle()]
        return []

    return dict(torso=torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot, extras=extras)


REST = Pose(lean=-3.0, near_arm=("ang", 112.0, 180.0), far_arm=("ik", (-17.0, -2.0), 1), near_foot=(-4.0, None, 0.0),
            far_foot=(3.5, None, 0.0))


def stand():
    return [REST.copy(hip=(0.0, 0.3 - 0.3 * math.cos(2 * math.pi * f / 23.0)), head=1.5 * math.sin(2 * math.pi * f / 23.0)) for f in range(24)]


def gait(n, stride, lift, lean):
    out = []
    for f in range(n):
        p = f / (n - 1.0)
        nx, ny, na = walk_foot(p, stride / 2, lift, 25.5)
        fx, fy, fa = walk_foot(p + 0.5, stride / 2, lift, 25.5)
        out.append(REST.copy(hip=(0.0, 0.6 * (1 + math.cos(4 * math.pi * p))), lean=lean,
                             near_foot=(-2.0 + nx, ny, -na), far_foot=(2.0 + fx, fy, -fa)))
    return out


def jump():
    """20 frames; 4..17 are chosen by vertical speed (rising fast first, falling fast last)."""
    crouch = REST.copy(hip=(0.0, 3.0), lean=-8.0, near_foot=(-5.0, None, 0.0), far_foot=(4.0, None, 0.0))
    rise = REST.copy(hip=(0.0, -1.0), near_foot=(-6.0, 20.0, -20.0), far_foot=(6.0, 24.0, 20.0))
    apex = REST.copy(hip=(0.0, -1.0), near_foot=(-7.0, 19.0, -10.0), far_foot=(3.0, 20.0, 10.0))
    fall = REST.copy(hip=(0.0, -1.0), near_foot=(-4.0, 24.0, 0.0), far_foot=(4.0, 24.5, 0.0))
    return keyframes([(1, REST), (3, crouch), (4, rise), (10, apex), (17, fall), (19, crouch), (20, REST)], 20)


def work():
    out = []
    for f in range(24):
        s = math.sin(2 * math.pi * (f % 23) / 23.0 * 2)
        out.append(REST.copy(lean=-8.0, head=6.0, near_arm=("ik", (-16.0 + 1.5 * s, -2.0 - 2.0 * s), 1),
                             far_arm=("ik", (-13.0 - 1.5 * s, -1.0 + 2.0 * s), 1)))
    return out


def attack():
    wind = REST.copy(lean=2.0, hip=(1.5, 0.0), near_arm=("ik", (-2.0, 14.0), 1))
    keys = [(1, REST.copy(near_arm=("ik", (-8.0, 10.0), 1))), (7, wind)]
    for k, pt in enumerate(MELEE):
        keys.append((9 + k, REST.copy(lean=-6.0 - 2.0 * k, hip=(-1.0 - 0.5 * k, 0.5), near_arm=("ik", pt, 1 if k < 2 else -1))))
    # follow-through: the blow carries the butt on past its last point and her weight forward
    keys.append((15, REST.copy(lean=-16.0, hip=(-3.5, 0.5), near_arm=("ik", (-29.0, -23.0), -1))))
    keys.append((18, REST.copy(near_arm=("ik", (-8.0, 10.0), 1))))
    return keyframes(keys, 18)


def fire():
    out = []
    for f in range(1, 20):
        sink = 0.1 * min(f - 1, 9) - 0.1 * max(0, f - 10)
        out.append(REST.copy(hip=(0.0, sink), lean=-2.0, far_arm=("ik", (-14.0, -1.0), 1)))
    return out


def draw(ch, clip, pose, who, skip=(), braid=None):
    """One frame of a full figure; braid: (root, link angles) of her braid, drawn over her back
    and under her head."""
    after = None
    if braid:
        after = {"torso": lambda fr: fr.draw(people.braid_shape(braid[0], braid[1], FINA["hair"]))}
    people.place_parts(ch, clip.frame(), pose, who, skip, after)


# the braid is tied at the back of her head and springs back to hang down and back
BRAID_ROOT = (5.5, -10.0)
BRAID_REST = 50.0


def braid_air(action, n):
    """The air's push on her braid a frame: streaming back (+x) as she runs or walks; in a jump
    the frames go from rising fast (4) to falling fast (17), when she is weightless in the air and
    the wind of her flight pulls the braid down, then lifts it."""
    if action == "Run":
        return [(0.7, 0.0)] * n
    if action == "Walk":
        return [(0.25, 0.0)] * n
    if action == "Jump":
        out = []
        for f in range(1, n + 1):
            if 4 <= f <= 17:
                u = (f - 4) / 13.0
                out.append((0.15, -1.0 + 0.7 * (1.0 - 2.0 * u)))
            else:
                out.append((0.0, 0.0))
        return out
    return [(0.0, 0.0)] * n


def hand_clip(name, who):
    """The gun-arm aim sprite: the arm from the pivot and the rifle with its muzzle at (-48, 7);
    4 frames played once a shot (a kick and back)."""
    c = people.inked_clip(name, RIG, ink(who))
    p = painters(who)
    for kick in (0.0, 2.5, 1.2, 0.0):
        f = c.frame()
        m = translate(kick, 0.0)
        f.draw([s.mapped(m * translate(-14.0, 7.0)) for s in rifle()])
        f.draw([s.mapped(m * rotate(130)) for s in p["upper"](who, True)])
        f.draw([s.mapped(m * translate(-5.8, 6.9) * rotate(180)) for s in p["fore"](who, True)])
        f.draw([s.mapped(m * translate(-14.3, 6.9)) for s in p["hand"](who, True)])
    return c


def hair_clip():
    """The braid of her aimed head (24-frame loop, origin = neck pivot): drawn as on her full
    figures, swaying from its root while the swing runs down the links late and past."""
    c = people.inked_clip("FinaHair_mc", RIG)
    n = 24
    ts = [2 * math.pi * (i % (n - 1)) / (n - 1.0) for i in range(n)]
    roots = [BRAID_ROOT] * n
    rests = [BRAID_REST - 10.0 + 30.0 * math.sin(t) for t in ts]
    for angles in people.braid_chain(roots, rests, [(0.0, 0.0)] * n, loop=True):
        c.frame().draw(people.braid_shape(BRAID_ROOT, angles, FINA["hair"]))
    return c


def head_clip(name, who):
    c = people.inked_clip(name, RIG, ink(who))
    c.frame().draw(painters(who)["head"](who))
    return c


def parts_sheet(name, who, with_hair):
    c = people.inked_clip(name, RIG, ink(who))
    p = painters(who)
    pieces = [p["head"](who)]
    if with_hair:
        for k in range(4):
            pieces.append(part(S.ellipse(0, 0, 2.3 - 0.2 * k, 2.0 - 0.2 * k), FINA["hair"], width=1.0))

    def limb(fns, lengths, near):
        out, y = [], 0.0
        for fn, l in zip(fns, lengths):
            out += [s.mapped(translate(0, y) * rotate(90)) for s in fn(who, near)]
            y += l
        return out

    arms = [limb([p["upper"], p["fore"], p["hand"]], [9.0, 8.5, 3.0], near) for near in (False, True)]  # right, left
    legs = [limb([p["thigh"], p["shin"]], [10.0, 9.5], near) + [s.mapped(translate(0, 19.5)) for s in p["foot"](who, near)]
            for near in (False, True)]
    if with_hair:  # head, hair 1-4, body, right hand, left hand, right leg, left leg, rifle
        pieces += [p["torso"](who)] + arms + legs + [rifle()]
    else:  # head, body, left hand, right hand, left leg, right leg, rifle
        pieces += [p["torso"](who), arms[1], arms[0], legs[1], legs[0], rifle()]
    for piece in pieces:
        c.frame().draw(centred(piece))
    return c


def build():
    out = []
    for who, prefix in (("Fina", "FinaArm"), ("Biobot", "Biobot")):
        ch = Character(dims(3.0), painters(who))
        butt = Character(dims(BUTT), painters(who, butt=True))
        body = Character(dims(3.0), painters(who, body_only=True))
        clips = [("Stand", ch, stand(), ()), ("Run", ch, gait(16, 27.0, 7.0, -10.0), ()), ("Walk", ch, gait(20, 29.0, 4.0, -4.0), ()),
                 ("Attack", butt, attack(), ()), ("Fire", body, fire(), ("head", "xhead", "uppernear", "forenear", "handnear", "xnear")),
                 ("Jump", ch, jump(), ())]
        if who == "Fina":
            clips.append(("Work", body, work(), ()))  # the rifle slung: both hands at the console
        for action, rig, poses, skip in clips:
            c = people.inked_clip("%s%s_mc" % (prefix, action), RIG, ink(who))
            braids = [None] * len(poses)
            if who == "Fina" and action != "Fire":  # in the fire pose the braid is a sprite of its own
                braids = people.braid_frames(rig, poses, BRAID_ROOT, BRAID_REST, braid_air(action, len(poses)),
                                             loop=action not in ("Attack", "Jump"))
            for pose, braid in zip(poses, braids):
                draw(rig, c, pose, who, skip, braid)
            out.append(c)
    out += [hand_clip("FinaArmHand_mc", "Fina"), hand_clip("BiobotHand_mc", "Biobot"), head_clip("FinaHead_mc", "Fina"),
            head_clip("BiobotHead_mc", "Biobot"), hair_clip(), parts_sheet("FinaArmParts_mc", "Fina", True),
            parts_sheet("BiobotParts_mc", "Biobot", False)]
    return out
