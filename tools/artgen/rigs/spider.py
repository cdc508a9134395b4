"""Spiders (facing left): one rig of a body, a pair of claws and four arched legs a side (near
legs in front, far "Bg" legs behind; the ragdoll keeps two a side), scaled for the mini spiders. Claw tip on Attack frames 14..18 at
the game's strike points; Jump: 1-3 crouch, 4-17 in the air by speed, 18 on landing."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import Mat, ease, ik2, lerp, rotate, scale, translate
from paint import part
from palette import Material
from rigs.marks import scored
from rigs.zombie import centred

RIG = "rigs/spider.py"
CLAW = [(-13, -37), (-23, -31), (-29, -20), (-31, -8), (-30, 3)]
COLOURS = {"Red": "#E2664A", "Orange": "#D9772A", "Shooter": "#907FAA",
           "MiniGreen": "#79B543", "MiniRed": "#E0705A", "MiniYellow": "#E3C23A"}
EYES = "#FFE36A"
EYE_SPOTS = [(-15.5, -3.0, 1.8), (-12.0, -4.2, 1.4)]  # body coordinates: centre, radius
GROUND = 20.0
# hips on the body (body coordinates) and segment lengths
HIPS = {"hand": (-11.0, -1.0), "front": (-5.0, 3.0), "back": (5.0, 3.0)}
SEG = {"hand": (13.0, 14.0), "front": (15.0, 15.0), "back": (15.0, 16.0)}
REST_FEET = {"front": (-24.0, GROUND), "back": (22.0, GROUND)}
REST_CLAW = (-25.0, -2.0)
# the eight walking legs of the live figure, four a side: hip (body coordinates), resting foot,
# segment lengths, and which of the two keyed feet its step follows (alternate legs step together)
LEGS = [((-9.0, 0.0), (-31.0, GROUND), (20.0, 21.0), "front"),
        ((-4.0, 3.0), (-14.0, GROUND), (16.0, 16.0), "back"),
        ((1.0, 3.0), (8.0, GROUND), (16.0, 16.0), "front"),
        ((6.0, 1.0), (27.0, GROUND), (20.0, 21.0), "back")]
MOUTH = (-20.0, 3.0)  # body coordinates


def mat(colour, near=True):
    """A near part in its colour; a far part a shade deeper still, so the legs behind fall back
    from the eight in front instead of tangling with them."""
    m = Material(colour)
    return m if near else Material(P.shade(P.shade(colour)), m.line)


def body_shapes(colour):
    """The abdomen and the head, as the ragdoll's body piece shows them."""
    return abdomen_shapes(colour) + head_shapes(colour)


def abdomen_shapes(colour):
    m = Material(colour)
    out = part(S.ellipse(8.0, -5.0, 14.0, 11.0), m, shade=S.poly([(-5.5, -1.0), (21.5, -1.0), (18.0, 3.5), (8.0, 6.0), (-2.0, 3.5)]),
               hl=S.ellipse(6.0, -12.5, 7.0, 2.2), width=1.5,
               details=[(S.ellipse(10.0, -5.0, 6.0, 4.0), P.shade(colour)), (S.ellipse(10.5, -5.5, 3.0, 2.0), P.hl(colour))])
    # chitin plates: seams bowing round the abdomen's back, a ridge along the carapace
    out = scored(out, [[(1.5, -14.0), (0.0, -7.0), (0.5, 0.5), (2.5, 5.0)], [(15.0, -15.5), (17.5, -8.0), (17.0, -1.0), (14.5, 4.5)],
                       [(7.0, -15.5), (9.0, -13.8), (12.0, -13.8), (14.0, -15.5)]])
    return out


def head_shapes(colour):
    """The head with its eyes: drawn over the root of the near claw, so that the claw never hides
    the face."""
    m = Material(colour)
    head = S.smooth([(-19.0, -1.0), (-15.0, -7.0), (-7.0, -8.0), (-1.0, -3.0), (-3.0, 4.0), (-12.0, 5.5), (-18.0, 3.5)])
    out = part(head, m, shade=S.poly([(-18.5, 1.5), (-2.0, 1.5), (-3.0, 4.0), (-12.0, 5.5), (-18.0, 3.5)]), width=1.5,
                details=[(S.circle(x, y, r), EYES) for x, y, r in EYE_SPOTS] + [(S.circle(-16.0, -3.3, 0.6), "#3A2A10"),
                         (S.poly([(-19.5, 2.0), (-22.0, 5.5), (-18.5, 4.8)]), P.line(colour))])
    return scored(out, [[(-10.0, -7.6), (-7.0, -4.5), (-3.5, -3.2)], [(-8.5, 1.0), (-4.0, 1.8)]])


def seg_shapes(colour, near, length, w0, w1):
    """A leg segment with the ring of its joint cut in near the far end."""
    x, h = length - 2.5, max(w0, w1) / 2 * 0.8
    return scored(part(S.limb(length, w0, w1), mat(colour, near), width=1.2), [[(x, -h), (x, h)]])


def arched_leg(hip, foot, l1, l2, k, mat):
    """One walking leg as a single tapered outline: up from the hip to a knee above it, then
    down to a pointed foot (the knee takes the higher of the two bends)."""
    best = None
    for bend in (1, -1):
        a1, a2 = ik2(hip[0], hip[1], foot[0], foot[1], l1, l2, bend)
        knee = (hip[0] + l1 * math.cos(math.radians(a1)), hip[1] + l1 * math.sin(math.radians(a1)))
        if best is None or knee[1] < best[1][1]:
            best = (a1, knee, a2)
    a1, knee, a2 = best
    end = (knee[0] + l2 * math.cos(math.radians(a2)), knee[1] + l2 * math.sin(math.radians(a2)))
    n1 = (-math.sin(math.radians(a1)), math.cos(math.radians(a1)))
    n2 = (-math.sin(math.radians(a2)), math.cos(math.radians(a2)))
    nk = (n1[0] + n2[0], n1[1] + n2[1])
    lk = math.hypot(*nk) or 1.0
    nk = (nk[0] / lk, nk[1] / lk)
    w0, wk, wf = 2.4 * k, 2.0 * k, 0.6 * k
    joints = []
    if k >= 1.0:  # the knee's ring and the shin's joint; too small to read on the little ones
        for c, n, w in ((knee, nk, wk * 0.85), (lerp_pt(knee, end, 0.55), n2, 1.2 * k)):
            joints.append([(c[0] + n[0] * w, c[1] + n[1] * w), (c[0] - n[0] * w, c[1] - n[1] * w)])
    pts = [(hip[0] + n1[0] * w0, hip[1] + n1[1] * w0), (knee[0] + nk[0] * wk, knee[1] + nk[1] * wk),
           (end[0] + n2[0] * wf, end[1] + n2[1] * wf), (end[0] + math.cos(math.radians(a2)) * wf, end[1] + math.sin(math.radians(a2)) * wf),
           (end[0] - n2[0] * wf, end[1] - n2[1] * wf), (knee[0] - nk[0] * wk, knee[1] - nk[1] * wk),
           (hip[0] - n1[0] * w0, hip[1] - n1[1] * w0)]
    return scored(part(S.poly(pts), mat, width=max(1.0, min(2.5, 1.2 * k))), joints)


def lerp_pt(a, b, t):
    return (lerp(a[0], b[0], t), lerp(a[1], b[1], t))


def claw_tip(colour, near):
    return part(S.poly([(-1.0, -2.0), (5.0, -0.5), (7.0, 2.5), (4.0, 0.8), (-1.0, 2.0)]), mat(colour, near), width=1.0)


class SpiderPose:
    def __init__(self, body=(0.0, 0.0), tilt=0.0, feet=None, far_feet=None, claw=REST_CLAW, far_claw=None):
        self.body = body
        self.tilt = tilt
        self.feet = feet or dict(REST_FEET)
        self.far_feet = far_feet or {k: (v[0] + 4.0, v[1]) for k, v in self.feet.items()}
        self.claw = claw
        self.far_claw = far_claw or (claw[0] + 5.0, claw[1] + 3.0)


def mix(a, b, t):
    lp = lambda p, q: (lerp(p[0], q[0], t), lerp(p[1], q[1], t))
    return SpiderPose(lp(a.body, b.body), lerp(a.tilt, b.tilt, t), {k: lp(a.feet[k], b.feet[k]) for k in a.feet},
                      {k: lp(a.far_feet[k], b.far_feet[k]) for k in a.far_feet}, lp(a.claw, b.claw), lp(a.far_claw, b.far_claw))


class Spider:
    def __init__(self, k=1.0, legs=None, body=None, hand_hip=None, hand_seg=None, mouth=None, head=None):
        self.k = k  # size (mini spiders are smaller)
        # a spider of its own build (the boss) gives its legs, body painter, claw hip and length
        self.legs = legs or LEGS
        self.body = body or abdomen_shapes
        self.head = head or head_shapes  # drawn between the near claw's upper and lower segments
        self.hand_hip = hand_hip or HIPS["hand"]
        self.hand_seg = hand_seg or SEG["hand"]
        self.mouth = mouth or MOUTH

    def claw_at(self, pose, near=True):
        """Where the claw's tip is in a pose (clip coordinates)."""
        k = self.k
        T = scale(k) * translate(*pose.body) * rotate(pose.tilt)
        hip = T.apply(*self.hand_hip)
        l1, l2 = self.hand_seg[0] * k, self.hand_seg[1] * k
        target = pose.claw if near else pose.far_claw
        a1, a2 = ik2(hip[0], hip[1], target[0] * k, target[1] * k, l1, l2, -1)
        knee = (hip[0] + l1 * math.cos(math.radians(a1)), hip[1] + l1 * math.sin(math.radians(a1)))
        return (knee[0] + l2 * math.cos(math.radians(a2)), knee[1] + l2 * math.sin(math.radians(a2)))

    def walk(self, pose, place, colour, shooter=False, draw=None):
        k = self.k
        T = scale(k) * translate(*pose.body) * rotate(pose.tilt)

        def limb(which, target, near):
            hip = T.apply(*self.hand_hip)
            seg = self.hand_seg
            l1, l2 = seg[0] * k, seg[1] * k
            tx, ty = target[0] * k, target[1] * k
            a1, a2 = ik2(hip[0], hip[1], tx, ty, l1, l2, 1 if which != "hand" else -1)
            knee = (hip[0] + l1 * math.cos(math.radians(a1)), hip[1] + l1 * math.sin(math.radians(a1)))
            end = (knee[0] + l2 * math.cos(math.radians(a2)), knee[1] + l2 * math.sin(math.radians(a2)))
            tag = ("n" if near else "f") + which
            w = 1.0 if which == "hand" else 0.85
            place("u" + tag, lambda: seg_shapes(colour, near, seg[0], 5.0 * w, 4.0 * w), translate(*hip) * rotate(a1) * scale(k))
            if which == "hand" and near:
                place("head", lambda: self.head(colour), T)
            place("l" + tag, lambda: seg_shapes(colour, near, seg[1], 4.0 * w, 2.0 * w), translate(*knee) * rotate(a2) * scale(k))
            if which == "hand":
                place("c" + tag, lambda: claw_tip(colour, near), translate(*end) * rotate(a2) * scale(k))

        def legs(near):
            feet = pose.feet if near else pose.far_feet
            for hip_b, rest, (l1, l2), follows in reversed(self.legs):
                home = REST_FEET[follows] if near else (REST_FEET[follows][0] + 4.0, REST_FEET[follows][1])
                foot = (rest[0] + (0.0 if near else 4.0) + feet[follows][0] - home[0], rest[1] + feet[follows][1] - home[1])
                # a little one's legs are hairlines: the heavy line would fill the gaps between them
                m = mat(colour, near)
                if k < 1.0:  # a hairline leg outlined in the line tone is all outline: edge it in its own shade
                    m = Material(m.base, P.shade(m.base))
                draw(arched_leg(T.apply(*hip_b), (foot[0] * k, foot[1] * k), l1 * k, l2 * k, k, m), ink=k >= 1.0)

        legs(False)
        limb("hand", pose.far_claw, False)
        place("body", lambda: self.body(colour) + (gland(colour) if shooter else []), T)
        legs(True)
        limb("hand", pose.claw, True)

    def draw(self, frame, pose, colour, shooter=False):
        clip = frame.clip

        def place(key, fn, m):
            if key not in clip.def_ids:
                clip.define(key, fn())
            frame.use(key, m)

        self.walk(pose, place, colour, shooter, frame.draw)

    def mouth_at(self, pose):
        """Where the mouth is in a pose (the shooter spits from there)."""
        return (scale(self.k) * translate(*pose.body) * rotate(pose.tilt)).apply(*self.mouth)


def gland(colour):
    """The shooter's spit gland on its back."""
    m = Material("#8FBF3A")
    return part(S.ellipse(12.0, -15.0, 5.0, 3.6), m, hl=S.ellipse(11.0, -16.8, 2.4, 0.9), width=1.2) + \
        [S.Shape(S.circle(8.0, -15.5, 1.4), "#2A3A10")]


def stand(n):
    out = []
    for f in range(n):
        t = 2 * math.pi * (f % (n - 1)) / (n - 1)
        out.append(SpiderPose(body=(0.0, 0.8 * math.sin(t)), tilt=1.0 * math.sin(t),
                              claw=(REST_CLAW[0] - 1.5 * math.sin(t), REST_CLAW[1] + 1.5 * math.cos(t))))
    return out


def walk(n, stride=14.0):
    out = []
    for f in range(n):
        p = (f % (n - 1)) / (n - 1.0)

        def foot(rest, phase):
            phase %= 1.0
            if phase < 0.5:
                return (rest[0] - stride / 2 + stride * (phase / 0.5), GROUND)
            t = (phase - 0.5) / 0.5
            return (rest[0] + stride / 2 - stride * ease(t), GROUND - 6.0 * math.sin(math.pi * t))

        feet = {"front": foot(REST_FEET["front"], p), "back": foot(REST_FEET["back"], p + 0.5)}
        far_feet = {"front": foot((REST_FEET["front"][0] + 4, GROUND), p + 0.5), "back": foot((REST_FEET["back"][0] + 4, GROUND), p)}
        out.append(SpiderPose(body=(0.0, -0.8 * abs(math.sin(2 * math.pi * p))), feet=feet, far_feet=far_feet,
                              claw=(REST_CLAW[0] + 2.0 * math.sin(2 * math.pi * p), REST_CLAW[1] - 1.0)))
    return out


def keyed_poses(keys, n):
    out = []
    for f in range(1, n + 1):
        for (f0, p0), (f1, p1) in zip(keys, keys[1:]):
            if f0 <= f <= f1:
                out.append(mix(p0, p1, ease((f - f0) / float(f1 - f0)) if f1 > f0 else 1.0))
                break
        else:
            out.append(keys[-1][1])
    return out


REST = SpiderPose()


def attack(n=22):
    up = SpiderPose(body=(1.0, -6.0), tilt=12.0, claw=(-8.0, -36.0))
    keys = [(1, REST), (11, up), (13, SpiderPose(body=(0.0, -7.0), tilt=13.0, claw=(-9.0, -38.0)))]
    bodies = [(-1.0, -7.0), (-2.0, -5.0), (-3.0, -2.0), (-4.0, 0.0), (-5.0, 1.0)]
    tilts = [12.0, 8.0, 4.0, 0.0, -3.0]
    for k, pt in enumerate(CLAW):  # rears up so that the claw reaches the high points
        keys.append((14 + k, SpiderPose(body=bodies[k], tilt=tilts[k], claw=pt)))
    # follow-through: the claw drives on past the last point as the body dips after it
    (px, py), (lx, ly) = CLAW[-2], CLAW[-1]
    keys.append((20, SpiderPose(body=(-5.5, 2.5), tilt=-5.0, claw=(lx + 0.5 * (lx - px), ly + 0.5 * (ly - py)))))
    keys.append((n, REST))
    return keyed_poses(keys, n)


def jump(n=24, air=(4, 17), land=18):
    """Crouch, take off, in the air by vertical speed (first air frame rising fast, last falling
    fast), landing and recovery."""
    crouch = SpiderPose(body=(0.0, 5.0), tilt=-4.0, claw=(-22.0, 4.0))
    rising = SpiderPose(body=(0.0, -2.0), tilt=-8.0, feet={"front": (-16.0, 24.0), "back": (26.0, 26.0)},
                        far_feet={"front": (-12.0, 24.0), "back": (29.0, 26.0)}, claw=(-26.0, -8.0))
    apex = SpiderPose(body=(0.0, -1.0), tilt=0.0, feet={"front": (-26.0, 14.0), "back": (24.0, 14.0)},
                      far_feet={"front": (-22.0, 14.0), "back": (27.0, 14.0)}, claw=(-27.0, -4.0))
    falling = SpiderPose(body=(0.0, -2.0), tilt=4.0, feet={"front": (-27.0, 22.0), "back": (22.0, 23.0)},
                         far_feet={"front": (-23.0, 22.0), "back": (25.0, 23.0)}, claw=(-26.0, 2.0))
    mid = (air[0] + air[1]) // 2
    rebound = SpiderPose(body=(0.0, -1.5), tilt=1.5)  # springs up past its stance after the landing
    keys = [(1, REST), (air[0] - 1, crouch), (air[0], rising), (mid, apex), (air[1], falling), (land, crouch),
            ((land + n) // 2 + 1, rebound), (n, REST)]
    return keyed_poses(keys, n)


def shooter_attack(n=20):
    """Rears up and spits from the mouth at (-12, -22) on frame 10."""
    reared = SpiderPose(body=(5.0, -11.0), tilt=28.0, claw=(-20.0, -16.0))
    spit = SpiderPose(body=(6.0, -13.5), tilt=32.0, claw=(-22.0, -18.0))
    keys = [(1, REST), (8, reared), (10, spit), (13, reared), (n, REST)]
    return keyed_poses(keys, n)


def parts_sheet():
    c = Clip("SpiderParts_mc", RIG)
    col = COLOURS["Red"]
    c.ink = ink(col)

    def leg(which, near, fold=False):
        l1, l2 = SEG[which]
        out = seg_shapes(col, near, l1, 5.0, 4.0)
        out += [s.mapped(translate(l1, 0) * rotate(40.0)) for s in seg_shapes(col, near, l2, 4.0, 2.0)]
        if which == "hand":
            out += [s.mapped(translate(l1, 0) * rotate(40.0) * translate(l2, 0)) for s in claw_tip(col, near)]
        wound = [S.Shape(S.ellipse(0, 0, 2.4, 2.0), P.BLOOD["green"][0], P.BLOOD["green"][1], 1.0)]
        return out + wound

    pieces = [leg("front", True), leg("back", True)]
    pieces += [body_shapes(COLOURS[k]) + ([] if k != "Shooter" else gland(COLOURS[k])) for k in ("Red", "Orange", "Shooter")]
    pieces += [leg("hand", True), leg("front", False), leg("back", False), leg("hand", False), gland(COLOURS["Shooter"])]
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def ink(colour, k=1.0):
    """The clip-wide line of a spider: a heavy outer line in its own darkest tone, 1-px inner lines."""
    return (line_tone(colour), 2.8 if k >= 1.0 else 2.2, 1.0)


def line_tone(colour):
    """The heavy line: the family's line tone taken most of the way to a cool near-black, so it
    stays darker than the brown cave walls instead of sinking into them."""
    return P.mix(P.line(colour), "#0C0C10", 0.7)


def build():
    out = []
    big = Spider(1.0)
    for name in ("Red", "Orange"):
        for action, poses in (("Stand", stand(16)), ("Walk", walk(16)), ("Attack", attack()), ("Jump", jump())):
            c = Clip("Spider%s%s_mc" % (name, action), RIG)
            c.ink = ink(COLOURS[name])
            for p in poses:
                big.draw(c.frame(), p, COLOURS[name])
            out.append(c)
    out.append(parts_sheet())
    for action, poses in (("Stand", stand(16)), ("Walk", walk(16)), ("Jump", jump()), ("Attack", shooter_attack())):
        c = Clip("SpiderShooter%s_mc" % action, RIG)
        c.ink = ink(COLOURS["Shooter"])
        for p in poses:
            big.draw(c.frame(), p, COLOURS["Shooter"], shooter=True)
        out.append(c)
    mini = Spider(0.45)
    for name in ("Green", "Red", "Yellow"):
        for action, poses in (("Stand", stand(12)), ("Walk", walk(12, 10.0)), ("Jump", jump(20, (4, 15), 15))):
            c = Clip("SpiderMini%s%s_mc" % (name, action), RIG)
            c.ink = ink(COLOURS["Mini" + name], mini.k)
            for p in poses:
                mini.draw(c.frame(), p, COLOURS["Mini" + name])
            out.append(c)
    return out
