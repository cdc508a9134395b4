"""Bystanders on the shared rig (facing left): the unarmed companion, the hero's dad, the
driver, the professors and the miner. One painter set takes each person's colours and hat."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import Mat, rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Pose, walk_foot

RIG = "rigs/people.py"

# the people's line: a heavy outer edge in their darkest tone, fine lines between the parts
INK = ("#1B1713", 2.8, 1.0)
INK_ROBOT = ("#151A20", 2.8, 1.0)  # the biobot's, cooler


def inked_clip(name, rig=RIG, ink=INK):
    c = Clip(name, rig)
    c.ink = ink
    return c

DIMS = Dims(hip_y=8.0, hip_dx=2.0, thigh=10.0, shin=9.5, ankle_y=26.5, torso=16.0,
            neck=(0.0, -19.5), shoulder_near=(-1.5, -15.5), shoulder_far=(1.5, -15.0),
            upper=9.0, fore=8.5, hand=3.0)

PEOPLE = {
    # name: skin, hair, top, pants, shoes, headwear, coat (long tails), extra
    "FinaBasic": ("#F0C29A", "#E08A5E", "#3BA19A", "#8393AD", "#A88A6C", "braid", False, None),
    "Dad": ("#E8B48A", "#B8B8B0", "#E9E6DA", "#89929F", "#A88A6C", "hair", True, None),  # a full head of grey hair: the bald one is the professor
    "Driver": ("#D9A07A", "#3A2A20", "#86976A", "#83977A", "#2F2A25", "cap", False, None),
    "Professor": ("#E8B48A", "#D8D4C8", "#E9E6DA", "#8393AD", "#2F2A25", "bald", True, "tie"),
    "ProfessorEvil": ("#D8B090", "#90909B", "#D9D4C0", "#858597", "#1E1E24", "goggles", True, "gloves"),
    "Minner": ("#D9A07A", "#3A2A20", "#A2815C", "#968374", "#A88A6C", "miner", False, None),
}


def mats(name):
    skin, hair, top, pants, shoes, hat, coat, extra = PEOPLE[name]
    return Material(skin), Material(hair), Material(top), Material(pants), Material(shoes), hat, coat, extra


def far(m, near):
    return m if near else Material(P.shade(m.base), m.line)


def seamed(shapes, lines):
    """A part with its seams (open polylines in its own coordinates) drawn in its outline: fine
    lines in the outline's colour that cost no element of their own."""
    out = list(shapes)
    extra = [c for pts in lines for c in S.poly(pts, closed=False)]
    for i in range(len(out) - 1, -1, -1):
        if out[i].stroke and extra:
            out[i] = out[i].restyled(out[i].cmds + extra)
            break
    return out


# ---------------------------------------------------------------- secondary motion

def follow(drive, k=0.22, c=0.32, loop=True, start=None):
    """A damped spring chasing a drive signal, one value a frame: it lags the drive and runs past
    it before it settles. A loop (last frame = first) is run until it repeats, so the answer
    closes the loop as the drive does."""
    n = len(drive)
    period = drive[:-1] if loop and n > 1 else drive
    x = drive[0] if start is None else start
    v = 0.0
    out = []
    for cycle in range(8 if loop else 1):
        out = []
        for d in period:
            v += k * (d - x) - c * v
            x += v
            out.append(x)
    if loop and n > 1:
        out.append(out[0])
    return out


BRAID_LINK = 2.8
BRAID_LINKS = 4
LOW, HIGH = -35.0, 100.0  # up and back at most; down and forward no further than her nape


def braid_chain(roots, rests, airs, loop, stiff=1.5, gain=(1.0, 1.6), k=0.24, c=0.3):
    """Link angles (degrees, 0 = +x, 90 = down) of a braid hanging from its root on every frame.
    roots: the root point a frame (figure coordinates); rests: the angle the braid would keep
    without weight (it springs back toward it: it follows the head's turn); airs: the air's push
    (x, y) on it (running, falling). Each link is a damped spring toward the pull of gravity,
    inertia and air, and toward the link above it, so a swing runs down the braid late and
    overshoots."""
    n = len(roots)
    period = n - 1 if loop and n > 1 else n
    acc = []
    for i in range(n):
        if loop:
            a, b, cc = roots[(i - 1) % period], roots[i % period], roots[(i + 1) % period]
        else:
            a, b, cc = roots[max(i - 1, 0)], roots[i], roots[min(i + 1, n - 1)]
        acc.append((a[0] - 2 * b[0] + cc[0], a[1] - 2 * b[1] + cc[1]))
    ang = [rests[0] + 20.0] * BRAID_LINKS
    vel = [0.0] * BRAID_LINKS

    def step(i, a):
        gx = airs[i][0] - gain[0] * a[0]
        gy = 1.0 + airs[i][1] - gain[1] * a[1]
        pull = math.degrees(math.atan2(gy, gx))
        weight = math.hypot(gx, gy)
        for j in range(BRAID_LINKS):
            above = rests[i] if j == 0 else ang[j - 1]
            target = (stiff * above + weight * pull) / (stiff + weight)
            vel[j] += k * (target - ang[j]) - c * vel[j]
            ang[j] += vel[j]
            for limit, side in ((LOW, -1.0), (HIGH, 1.0)):
                if (ang[j] - limit) * side > 0:  # past a limit the braid meets her head or back: it gives
                    ang[j] = limit + (ang[j] - limit) * 0.35
                    vel[j] *= 0.35

    if not loop:
        for _ in range(80):  # hanging still before the clip starts
            step(0, (0.0, 0.0))
    out = []
    for cycle in range(8 if loop else 1):
        out = []
        for i in range(period):
            step(i, acc[i])
            out.append(list(ang))
    if loop and n > 1:
        out.append(list(out[0]))
    return out


def braid_frames(ch, poses, root, rest, airs, loop):
    """(root, link angles) of a braid tied at `root` (head coordinates) on every pose; the braid
    springs back toward `rest` degrees, turned with the head."""
    roots, rests = [], []
    for p in poses:
        pel, T = ch.joints(p)
        H = T * translate(*ch.d.neck) * rotate(p.head)
        roots.append(H.apply(*root))
        rests.append(rest + p.lean + p.head)
    return list(zip(roots, braid_chain(roots, rests, airs, loop)))


def skirt_frames(ch, poses, loop, air=0.0):
    """(front, back) hem offsets of a coat's skirt on every pose: the knee in front pushes the
    front of the hem, the knee behind the back, and the cloth follows them late and swings past;
    it also lags the body's sway. air: the tail's lift on a walk."""
    fronts, backs, sways = [], [], []
    for p in poses:
        pel, T = ch.joints(p)
        knees = [ch.leg_chain(p, w, pel)[1][0] - pel[0] for w in ("near", "far")]
        fronts.append(min(knees))
        backs.append(max(knees))
        sways.append(p.lean)
    mean = sum(sways) / len(sways)
    f0, b0 = min(fronts), max(backs)
    front = follow([0.5 * (x - f0) - 0.3 * (a - mean) for x, a in zip(fronts, sways)], loop=loop)
    back = follow([0.45 * (x - b0) - 0.3 * (a - mean) + air for x, a in zip(backs, sways)], loop=loop)
    return list(zip(front, back))


def place_parts(ch, fr, pose, variant, skip=(), after=None):
    """Draws a pose as Character.draw does (every part defined once per clip, placed with its
    transform), leaving out the parts whose keys start with one in skip; after: {key: fn(frame)}
    draws more right after that part (a braid over the back, a coat's skirt over the legs)."""
    tag = "".join(ch_ for ch_ in str(variant) if ch_.isalnum())

    def place(key, fn, m):
        if any(key.startswith(k) for k in skip):
            return
        fr.put("%s_%s" % (key, tag), fn, m)
        if after and key in after:
            after[key](fr)

    ch._walk(pose, variant, place)


def braid_shape(root, angles, mat):
    """The braid as one path: a link of plaited hair on every joint of the chain."""
    cmds = []
    x, y = root
    for j, a in enumerate(angles):
        r = math.radians(a)
        x += BRAID_LINK * math.cos(r)
        y += BRAID_LINK * math.sin(r)
        m = translate(x, y) * rotate(a)
        cmds += S.Shape(S.ellipse(0.0, 0.0, 2.3 - 0.2 * j, 2.0 - 0.2 * j)).mapped(m).cmds
    # the plaits in the hair's shade, the figure's line rings the braid: a braid of dark lines sank into dark walls
    return S.Shape(cmds, mat.base, mat.shade, 1.0)


def torso(v, skirt=True):
    """The upper body; a coat's skirt with it unless skirt is False (the live figures draw the
    skirt a frame at a time, swinging: coat_skirt)."""
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    body = S.poly([(-5.5, 1.5), (5.5, 1.5), (6.5, -8.0), (5.0, -16.5), (0.0, -18.5), (-5.0, -16.5), (-6.5, -8.0)])
    if coat:  # the coat's lapel and breast pocket; its opening down to the waist (the skirt has the rest)
        lines = [[(-3.6, -17.2), (-1.6, -12.0), (-0.9, -15.6)], [(1.2, -11.4), (4.2, -11.4), (4.1, -9.6)]]
        if not skirt:
            lines.append([(-1.0, -17.5), (-1.23, -1.5)])
    else:  # the shirt's placket and pocket
        lines = [[(-2.6, -17.0), (-3.2, -1.2)], [(0.4, -13.0), (3.8, -13.0), (3.6, -9.8), (0.6, -9.8), (0.4, -13.0)]]
    out = seamed(part(body, top, shade=S.poly([(-6.4, -3.0), (6.4, -3.0), (5.5, 1.5), (-5.5, 1.5)]),
                      hl=S.poly([(-5.0, -16.5), (0.0, -18.5), (5.0, -16.5), (4.6, -15.0), (-4.6, -15.0)])), lines)
    if coat:
        if skirt:
            out += coat_skirt(v)
        dots = [(-2.4, -6.4), (-2.5, -2.6)]
    else:
        out += part(S.rrect(-5.8, -1.0, 11.6, 2.6, 0.8), Material("#3A2F28"), width=1.0)
        dots = [(-2.2, -12.2), (-2.4, -7.2)]
    if extra == "tie":
        # The professor keeps his near arm back (professor_stand_poses), so the tie shows on the
        # chest's front, from the knot under the collar down to the waist.
        # The coat stands open over a pale shirt, and the tie is broad enough to read at 1:1: the
        # one thing that tells him from the dad at a glance.
        out.append(S.Shape(S.poly([(-6.0, -16.0), (-2.0, -17.6), (-3.2, -11.0), (-4.4, -6.6), (-6.7, -8.4)]),
                           "#9DB8D8", "#2E3A48", 0.7))
        out.append(S.Shape(S.poly([(-5.7, -16.3), (-3.3, -16.9), (-3.6, -14.9), (-3.0, -10.4), (-4.2, -7.2),
                                   (-6.3, -9.4), (-5.6, -14.7)]), "#B5322C", "#4A1410", 0.7))
        out.append(S.Shape(S.poly([(-5.7, -16.3), (-3.3, -16.9), (-3.6, -14.9), (-5.6, -14.7)]), "#8A221E"))
        dots = dots[1:]
    buttons = S.concat(*[S.circle(x, y, 0.6) for x, y in dots])
    if not coat:
        buttons += S.rrect(-1.6, -0.8, 2.6, 2.2, 0.5)  # the belt's buckle
        out.append(S.Shape(buttons, "#C9A64A"))
    else:
        out.append(S.Shape(buttons, P.mix(top.line, top.shade, 0.4)))
    return out


def live_torso(v):
    return torso(v, skirt=False)


def coat_skirt(v, front=0.0, back=0.0, whole_line=True):
    """The coat below the waist (torso coordinates): front and back move the hem's corners along x
    (the legs push it, the air lifts the tail), a flared corner rising a little. whole_line: the
    coat's opening drawn from the collar (else from the waist: the torso draws the rest)."""
    top = mats(v)[2]
    hem = [(7.0 + back, 9.5 - 0.25 * max(0.0, back)), (0.3 * (front + back), 9.5 + 0.15 * abs(front - back)),
           (-7.0 + front, 9.5 - 0.2 * max(0.0, -front))]
    out = part(S.poly([(-6.2, -2.0), (6.2, -2.0)] + hem), top,
               shade=S.poly([(-6.6 + 0.5 * front, 4.0), (6.6 + 0.5 * back, 4.0)] + hem))
    line = [(-1.0, -17.5)] if whole_line else [(-1.23, -2.0)]
    pocket = S.poly([(1.4 + 0.3 * back, 2.4), (4.8 + 0.4 * back, 2.4), (4.9 + 0.5 * back, 5.6)], closed=False)
    out.append(S.Shape(S.concat(S.poly(line + [(-2.0 + 0.4 * front, 9.0)], closed=False), pocket), "none", top.line, 1.0))
    return out


def head(v):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    out = part(S.rrect(-2.4, -4.0, 4.8, 6.0, 1.8), skin)
    skull = S.smooth([(-7.0, -9.0), (-5.5, -15.0), (0.0, -17.0), (5.5, -14.5), (7.0, -9.0), (5.0, -3.5), (-1.0, -2.2),
                      (-5.0, -3.0), (-7.0, -5.5)])
    out += part(skull, skin, shade=S.poly([(-5.0, -3.0), (-1.0, -2.2), (5.0, -3.5), (7.0, -9.0), (5.0, -7.0), (-3.0, -5.0)]),
                details=[(S.ellipse(-8.0, -8.5, 1.6, 1.5), skin.base), (S.ellipse(1.2, -9.0, 1.8, 2.4), skin.shade),
                         (S.ellipse(-4.2, -10.0, 1.0, 1.3), "#2A1E16"), (S.ellipse(-4.5, -10.4, 0.4, 0.45), "#FFFFFF"),
                         (S.poly([(-6.0, -5.2), (-3.8, -5.0), (-3.8, -4.4), (-6.0, -4.5)]), P.mix(skin.base, "#6E3A2A", 0.5))])
    # strands of hair, a cap's panel seam, a hard hat's ridge: drawn in their outlines
    if hat == "bald":
        out += seamed(part(S.smooth([(-1.0, -15.5), (4.5, -14.5), (7.2, -9.5), (6.5, -6.0), (4.5, -8.5), (2.5, -12.0)]), hair),
                      [[(2.6, -14.2), (5.2, -11.6), (5.9, -8.4)]])
    else:
        out += seamed(part(S.smooth([(-6.5, -12.5), (-4.5, -16.5), (1.0, -18.0), (6.5, -15.0), (7.6, -8.5), (6.0, -5.5), (4.0, -10.0),
                                     (-1.0, -14.0)]), hair), [[(-3.0, -15.6), (1.4, -16.2), (5.0, -13.6)], [(5.4, -12.4), (6.4, -8.8)]])
    if hat == "cap":
        out += seamed(part(S.smooth([(-6.5, -13.0), (-4.5, -17.5), (1.5, -18.8), (6.8, -16.0), (7.2, -12.5), (0.0, -13.2)]),
                           Material("#3F5D7A")), [[(-1.0, -13.4), (-0.2, -16.4), (1.4, -18.4)]])
        out += part(S.poly([(-11.0, -13.6), (-3.0, -14.0), (-3.0, -12.4), (-10.5, -12.4)]), Material(P.shade("#3F5D7A"), P.line("#3F5D7A")))
    elif hat == "miner":
        out += seamed(part(S.smooth([(-7.5, -12.0), (-5.5, -18.0), (1.0, -20.0), (7.5, -17.0), (8.5, -12.0)]), Material("#E0B43A")),
                      [[(-2.0, -13.4), (-0.6, -17.6), (1.0, -19.6)]])
        out += part(S.rrect(-9.5, -13.2, 19.0, 2.4, 1.0), Material("#E0B43A"), width=1.0)
        out += part(S.ellipse(-6.5, -16.0, 2.2, 2.0), Material("#FFE8A0"), width=1.0)
    elif hat == "goggles":
        out += part(S.poly([(-7.0, -12.6), (7.0, -13.6), (7.2, -11.8), (-7.2, -10.8)]), Material("#3B3B45"), width=1.0)
        out += part(S.ellipse(-4.8, -11.8, 2.6, 2.2), Material("#6FE0EE"), hl=S.ellipse(-5.3, -12.4, 0.9, 0.6), width=1.0)
    return out


def upper(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.upper, 5.0, 4.4), far(top, near))


def fore(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.fore, 4.4, 3.8), far(top, near))


def hand(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    m = Material("#858597") if extra == "gloves" else skin
    return part(S.ellipse(1.6, 0.0, 2.6, 2.4), far(m, near), width=1.2)


def thigh(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.thigh, 6.0, 5.2), far(pants, near))


def shin(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.shin, 5.0, 4.4), far(pants, near))


def foot(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.poly([(3.0, -2.4), (-1.5, -2.4), (-6.0, 0.4), (-6.2, 3.0), (3.2, 3.0)]), far(shoes, near), width=1.2)


BRAID_ROOT = (6.0, -10.5)  # the unarmed companion's braid, tied at the back of her head (drawn live)
BRAID_REST = 50.0  # the angle it springs back to, without its weight
PERSON = Character(DIMS, dict(torso=live_torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot))
REST = Pose(lean=-2.0, head=0.0, near_arm=("ang", 95.0, 100.0), far_arm=("ang", 88.0, 95.0),
            near_foot=(-3.5, None, 0.0), far_foot=(3.0, None, 0.0))


def stand_poses(n=24):
    out = []
    for f in range(n):
        s = math.sin(2 * math.pi * f / (n - 1.0))
        out.append(REST.copy(hip=(0.0, 0.3 - 0.3 * math.cos(2 * math.pi * f / (n - 1.0))), lean=-2.0 + 0.8 * s,
                             head=1.5 * math.sin(2 * math.pi * f / (n - 1.0) + 0.7),
                             near_arm=("ang", 95.0 + 2 * s, 100.0 + 3 * s), far_arm=("ang", 88.0 - 2 * s, 95.0 - 3 * s)))
    return out


def professor_stand_poses(n=24):
    """The stand with the near arm held back, the hand behind the hip (the dad's hangs in front
    of his chest): the professor's tie shows."""
    out = []
    for p, f in zip(stand_poses(n), range(n)):
        s = math.sin(2 * math.pi * f / (n - 1.0))
        out.append(p.copy(near_arm=("ang", 72.0 + 2 * s, 80.0 + 3 * s)))
    return out


def walk_poses(n=20, stride=29.0):
    out = []
    for f in range(n):
        p = f / (n - 1.0)
        nx, ny, na = walk_foot(p, stride / 2, 4.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, stride / 2, 4.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 0.5 + 0.6 * math.cos(4 * math.pi * p)), lean=-4.0,
                             near_arm=("ang", 95.0 - 22 * s, 105.0 - 25 * s), far_arm=("ang", 90.0 + 22 * s, 100.0 + 25 * s),
                             near_foot=(-DIMS.hip_dx + nx, ny, -na), far_foot=(DIMS.hip_dx + fx, fy, -fa)))
    return out


def build():
    out = []
    clips = [("FinaBasicStand_mc", "FinaBasic", stand_poses(), True), ("FinaBasicWalk_mc", "FinaBasic", walk_poses(), True),
             ("DadStand_mc", "Dad", stand_poses(), True), ("DadWalk_mc", "Dad", walk_poses(), True),
             ("DriverStand_mc", "Driver", stand_poses(), True), ("ProfessorStand_mc", "Professor", professor_stand_poses(), True),
             ("ProfessorEvilStand_mc", "ProfessorEvil", stand_poses(), True),
             ("ProfessorEvilWalk_mc", "ProfessorEvil", walk_poses(), True), ("MinnerStand_mc", "Minner", stand_poses(), True)]
    for name, who, poses, loop in clips:
        c = inked_clip(name)
        walking = name.endswith("Walk_mc")
        for pose, after in zip(poses, secondary(PERSON, who, poses, loop, walking)):
            place_parts(PERSON, c.frame(), pose, who, after=after)
        out.append(c)
    return out


def secondary(ch, who, poses, loop, walking=False):
    """For every pose, what swings with the figure ({part key: draw(frame)}): her braid, a coat's
    skirt."""
    hat, coat = PEOPLE[who][5], PEOPLE[who][6]
    extra = [dict() for _ in poses]
    if hat == "braid":
        air = [(0.25 if walking else 0.0, 0.0)] * len(poses)
        hair = mats(who)[1]
        for d, (root, angles) in zip(extra, braid_frames(ch, poses, BRAID_ROOT, BRAID_REST, air, loop)):
            d["torso"] = lambda fr, root=root, angles=angles: fr.draw(braid_shape(root, angles, hair))
    if coat:
        for d, p, (front, back) in zip(extra, poses, skirt_frames(ch, poses, loop, 0.8 if walking else 0.0)):
            T = ch.joints(p)[1]
            d["torso"] = lambda fr, T=T, f=front, b=back: fr.draw(coat_skirt(who, f, b, whole_line=False), T)
    return extra
