"""A two-legged, two-armed rig shared by the creatures that face left (zombies, the giant
zombie, skeletons): a character supplies its proportions and part painters once, and each
animation is a list of poses, so colour, helmet and shield variants share frame counts,
timing and anchors by construction.

Coordinates: origin = centre of the body box, x right, y down; the front is -x. "Near" limbs
(the left ones) are drawn in front of the torso, "far" limbs behind it."""
import math

from geom import Mat, ease, ik2, lerp, rotate, translate


class Dims:
    def __init__(self, **kw):
        self.hip_y = 8.0  # pelvis centre
        self.hip_dx = 2.5  # hip joints at pelvis x +- hip_dx (near at -hip_dx)
        self.thigh = 11.0
        self.shin = 10.0
        self.ankle_y = 28.0  # ankle height when standing (soles a few px lower)
        self.torso = 16.0  # pelvis to shoulder line, along the torso
        self.neck = (-1.0, -19.5)  # neck pivot in torso coordinates
        self.shoulder_near = (-2.0, -15.5)
        self.shoulder_far = (1.5, -15.0)
        self.upper = 10.0
        self.fore = 9.0
        self.hand = 4.5
        self.__dict__.update(kw)


class Pose:
    """One frame. Angles in degrees (0 = +x, 90 = straight down, clockwise).
    arm: ("ang", upper, fore) absolute, or ("ik", (x, y), bend) for the hand's tip."""

    def __init__(self, **kw):
        self.hip = (0.0, 0.0)
        self.lean = 0.0  # torso about the pelvis; negative leans forward (-x)
        self.head = 0.0
        self.near_arm = ("ang", 100.0, 110.0)
        self.far_arm = ("ang", 95.0, 105.0)
        self.near_foot = (-2.5, None, 0.0)  # ankle x, ankle y (None = ground), foot angle
        self.far_foot = (2.5, None, 0.0)
        self.sway = {}  # loose pieces: hanger name -> direction on its part (see Character.swing)
        self.__dict__.update(kw)
        # (optional) arm_behind_head: the near arm is drawn under the head (set on finished poses;
        # poses between keys do not blend it)

    def copy(self, **kw):
        p = Pose(**self.__dict__)
        p.__dict__.update(kw)
        return p


def mix_pose(a, b, t):
    """Pose between a and b (angles and points eased linearly by t)."""
    out = Pose()
    for k, va in a.__dict__.items():
        vb = b.__dict__[k]
        out.__dict__[k] = _mix(va, vb, t)
    return out


def _mix(a, b, t):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return lerp(a, b, t)
    if a is None or b is None:
        return a if t < 0.5 else b
    if isinstance(a, str):
        return a if t < 0.5 else b
    if isinstance(a, tuple) and isinstance(b, tuple) and len(a) == len(b):
        if a and isinstance(a[0], str) and a[0] != b[0]:
            return a if t < 0.5 else b
        return tuple(_mix(x, y, t) for x, y in zip(a, b))
    return a if t < 0.5 else b


def keyframes(keys, n):
    """keys: [(frame, Pose)] with eased in-betweens for frames 1..n."""
    keys = sorted(keys, key=lambda k: k[0])
    out = []
    for f in range(1, n + 1):
        if f <= keys[0][0]:
            out.append(keys[0][1])
            continue
        for (f0, p0), (f1, p1) in zip(keys, keys[1:]):
            if f0 <= f <= f1:
                out.append(mix_pose(p0, p1, ease((f - f0) / float(f1 - f0)) if f1 > f0 else 1.0))
                break
        else:
            out.append(keys[-1][1])
    return out


class Character:
    """Painters: each returns shapes in the part's own coordinates.
      torso(variant) -> shapes, origin = pelvis centre, shoulders at -y
      head(variant)  -> shapes, origin = neck pivot
      upper(variant, near), fore(variant, near): along +x from the joint, length from dims
      hand(variant, near): along +x from the wrist, its tip at dims.hand
      thigh(variant, near), shin(variant, near): along +x
      foot(variant, near): origin = ankle, toes toward -x
      extras(variant, where) -> shapes for "near_hand" (held in the near hand, along the
      forearm), "far_hand" (on the far forearm), "head" (on the head)"""

    def __init__(self, dims, painters):
        self.d = dims
        self.p = painters

    def joints(self, pose):
        d = self.d
        pel = (pose.hip[0], d.hip_y + pose.hip[1])
        T = translate(*pel) * rotate(pose.lean)
        return pel, T

    def arm_chain(self, pose, which, T):
        d = self.d
        sh_local = d.shoulder_near if which == "near" else d.shoulder_far
        sh = T.apply(*sh_local)
        spec = pose.near_arm if which == "near" else pose.far_arm
        if spec[0] == "ik":
            tx, ty = spec[1]
            a1, a2 = ik2(sh[0], sh[1], tx, ty, d.upper, d.fore + d.hand, spec[2])
        else:
            a1, a2 = spec[1], spec[2]
        el = (sh[0] + d.upper * math.cos(math.radians(a1)), sh[1] + d.upper * math.sin(math.radians(a1)))
        wr = (el[0] + d.fore * math.cos(math.radians(a2)), el[1] + d.fore * math.sin(math.radians(a2)))
        return sh, el, wr, a1, a2

    def keyframes(self, keys, n):
        """Like keyframes(), but the arms turn through their joint angles between the keys:
        a key that places a hand (ik) and one that sets the angles blend smoothly instead of
        switching halfway, and each joint takes the shorter way round from one key to the next
        (add a key where it should go the long way). The keys themselves are kept exactly."""
        keys = sorted(keys, key=lambda k: k[0])
        out, last = [], {}
        for f, pose in keys:
            pel, T = self.joints(pose)
            arms = {}
            for which in ("near", "far"):
                sh, el, wr, a1, a2 = self.arm_chain(pose, which, T)
                if which in last:
                    a1 = last[which][0] + _wrap(a1 - last[which][0])
                    a2 = last[which][1] + _wrap(a2 - last[which][1])
                last[which] = (a1, a2)
                arms[which + "_arm"] = ("ang", a1, a2)
            out.append((f, pose.copy(**arms)))
        return [p.copy(near_arm=("ang", _wrap(p.near_arm[1]), _wrap(p.near_arm[2])),
                       far_arm=("ang", _wrap(p.far_arm[1]), _wrap(p.far_arm[2]))) for p in keyframes(out, n)]

    def hand_tip(self, pose, which="near"):
        pel, T = self.joints(pose)
        sh, el, wr, a1, a2 = self.arm_chain(pose, which, T)
        return (wr[0] + self.d.hand * math.cos(math.radians(a2)), wr[1] + self.d.hand * math.sin(math.radians(a2)))

    def leg_chain(self, pose, which, pel):
        d = self.d
        hx = pel[0] + (-d.hip_dx if which == "near" else d.hip_dx)
        hip = (hx, pel[1])
        fx, fy, fa = pose.near_foot if which == "near" else pose.far_foot
        ank = (fx, d.ankle_y if fy is None else fy)
        a1, a2 = ik2(hip[0], hip[1], ank[0], ank[1], d.thigh, d.shin, -1)
        knee = (hip[0] + d.thigh * math.cos(math.radians(a1)), hip[1] + d.thigh * math.sin(math.radians(a1)))
        return hip, knee, ank, a1, a2, fa

    def draw(self, frame, pose, variant):
        """Draws the pose into a frame: every part is defined once per clip and placed with
        its transform, so a frame costs one <use> per part."""
        clip = frame.clip
        tag = "".join(ch for ch in str(variant) if ch.isalnum())

        def place(key, shapes_fn, m, ink=True):
            ref = "%s_%s" % (key, tag)
            if ref not in clip.def_ids:
                clip.define(ref, shapes_fn())
            if clip.def_points[ref]:
                frame.use(ref, m, ink)

        self._walk(pose, variant, place)

    def shapes(self, pose, variant):
        """The pose as plain shapes (for pieces and tests)."""
        out = []

        def place(key, shapes_fn, m, ink=True):
            out.extend(s.mapped(m) for s in shapes_fn())

        self._walk(pose, variant, place)
        return out

    def segments(self, pose):
        """The transform of every part of the pose, by the name a hanger pins to: torso (also
        the pelvis), head, upper/fore + near/far."""
        d = self.d
        pel, T = self.joints(pose)
        out = {"torso": T, "head": T * translate(*d.neck) * rotate(pose.head)}
        for which in ("near", "far"):
            sh, el, wr, a1, a2 = self.arm_chain(pose, which, T)
            out["upper" + which] = translate(*sh) * rotate(a1)
            out["fore" + which] = translate(*el) * rotate(a2)
        for h in self.p.get("hangers", ()):
            out[h.name] = out[h.on] * translate(*h.pin) * rotate(pose.sway.get(h.name, h.rest))
        return out

    def swing(self, poses, loop, wind=0.0):
        """The poses with their loose pieces swung (Pose.sway): each piece is a weight on a
        rod pinned to its part, thrown by the pin's moves, pulled down by its weight, blown
        back by the walk's wind (px a frame; the body walks toward -x) and sprung toward its
        rest direction, so that it lags behind the body and overshoots. A loop (its last
        frame may repeat the first) is swung until it repeats itself; any other clip starts with
        its pieces at rest and brings them back to the first frame's directions on its last
        frames, so that it ends on the pose it starts from."""
        hangers = list(self.p.get("hangers", ()))
        if not hangers or not poses:
            return list(poses)
        n = len(poses)
        repeats = loop and n > 2 and _same(poses[0], poses[-1])
        period = n - 1 if repeats else n
        out = [p.copy(sway={}) for p in poses]
        for h in hangers:
            def mats(i, h=h):
                seg = self.segments(out[i])
                return seg[h.on] * translate(*h.pin), seg[h.on]

            def rel(tip, i):
                pin, seg = mats(i)
                px, py = pin.apply(0.0, 0.0)
                world = math.degrees(math.atan2(tip[1] - py, tip[0] - px))
                base = math.degrees(math.atan2(seg.b, seg.a))
                return h.rest + _wrap(world - base - h.rest)

            sim = _Weight(h, wind)
            sim.settle(*mats(0))
            if loop:
                for _ in range(h.loops - 1):
                    for i in range(period):
                        sim.step(*mats(i), *mats((i + 1) % period))
            got = []
            for i in range(period):
                got.append(rel(sim.tip, i))
                sim.step(*mats(i), *mats((i + 1) % period if loop else min(i + 1, n - 1)))
            if repeats:
                got.append(got[0])
            elif not loop:
                # the last frames ease back to the first frame's direction
                k = min(h.settle, n - 1)
                for j in range(k):
                    i = n - k + j
                    got[i] = got[i] + (got[0] - got[i]) * ease((j + 1) / float(k))
                got[-1] = got[0]
            for p, a in zip(out, got):
                p.sway[h.name] = a
        return out

    def _walk(self, pose, variant, place):
        p, d = self.p, self.d
        pel, T = self.joints(pose)
        hangers = p.get("hangers", ())
        seg = self.segments(pose) if hangers else {}

        def put(shapes_fn, m, key):
            place(key, shapes_fn, m)

        def loose(layer):
            for h in hangers:
                if h.layer == layer:
                    fn = (lambda h=h: h.paint(variant))
                    if h.ink:
                        place(h.name, fn, seg[h.name])
                    else:
                        place(h.name, fn, seg[h.name], ink=False)

        def arm(which):
            near = which == "near"
            sh, el, wr, a1, a2 = self.arm_chain(pose, which, T)
            put(lambda: p["upper"](variant, near), translate(*sh) * rotate(a1), "upper" + which)
            loose("upper" + which)
            put(lambda: p["fore"](variant, near), translate(*el) * rotate(a2), "fore" + which)
            put(lambda: p["hand"](variant, near), translate(*wr) * rotate(a2), "hand" + which)
            extra = p.get("extras")
            if extra:
                put(lambda: extra(variant, which + "_hand"), translate(*wr) * rotate(a2), "x" + which)

        def leg(which):
            near = which == "near"
            hip, knee, ank, a1, a2, fa = self.leg_chain(pose, which, pel)
            put(lambda: p["shin"](variant, near), translate(*knee) * rotate(a2), "shin" + which)
            put(lambda: p["thigh"](variant, near), translate(*hip) * rotate(a1), "thigh" + which)
            put(lambda: p["foot"](variant, near), translate(*ank) * rotate(fa), "foot" + which)

        loose("back")
        arm("far")
        leg("far")
        leg("near")
        loose("under")
        put(lambda: p["torso"](variant), T, "torso")
        loose("over")
        behind = getattr(pose, "arm_behind_head", False)
        if behind:  # an arm raised up behind the head: the skull and face stay whole over it
            arm("near")
        H = T * translate(*d.neck) * rotate(pose.head)
        put(lambda: p["head"](variant), H, "head")
        if p.get("extras"):
            put(lambda: p["extras"](variant, "head"), H, "xhead")
        loose("head")
        if p.get("front"):  # held in front of the body, in body coordinates (a bomb)
            put(lambda: p["front"](variant), Mat(), "front")
        if not behind:
            arm("near")


class Hanger:
    """A loose piece that swings on its own: a rag, a strap, a belt's end, an antenna.
    paint(variant) gives its shapes along +x from the pin (none: the variant has no such piece);
    on: the part it is pinned to (a name of Character.segments, or an earlier hanger); pin: the
    point on that part; rest: its direction on the part at rest (degrees, 90 = down the part's
    +y); layer: where it is drawn ("back" behind everything, "under" / "over" the torso, "head"
    over the head, "uppernear" / "upperfar" over that upper arm); length: pin to its weight.
    weight pulls it down, spring back toward rest, damp takes speed off, drag is how much the
    wind carries it; reach limits how far it strays from rest. ink: whether it belongs to the
    figure's outline (False for thin wires)."""

    def __init__(self, name, on, pin, rest, paint, layer="over", length=6.0, weight=0.25, spring=0.02, damp=0.12,
                 drag=0.1, reach=70.0, ink=True, loops=4, settle=4):
        self.name, self.on, self.pin, self.rest, self.paint, self.layer = name, on, pin, rest, paint, layer
        self.length, self.weight, self.spring, self.damp, self.drag = length, weight, spring, damp, drag
        self.reach, self.ink, self.loops, self.settle = reach, ink, loops, settle


class _Weight:
    """The weight at a hanger's end, moved in substeps of a frame (Verlet, with the rod kept at
    its length)."""

    SUB = 4

    def __init__(self, h, wind):
        self.h = h
        self.wind = wind
        self.tip = self.prev = (0.0, 0.0)

    def _target(self, pin, seg):
        a = math.atan2(seg.b, seg.a) + math.radians(self.h.rest)
        px, py = pin.apply(0.0, 0.0)
        return px, py, (px + self.h.length * math.cos(a), py + self.h.length * math.sin(a))

    def settle(self, pin, seg):
        px, py, t = self._target(pin, seg)
        self.tip = self.prev = t
        for _ in range(240):
            self._sub(px, py, t, 1.0)

    def step(self, pin0, seg0, pin1, seg1):
        x0, y0, t0 = self._target(pin0, seg0)
        x1, y1, t1 = self._target(pin1, seg1)
        for k in range(1, self.SUB + 1):
            u = k / float(self.SUB)
            self._sub(lerp(x0, x1, u), lerp(y0, y1, u), (lerp(t0[0], t1[0], u), lerp(t0[1], t1[1], u)), 1.0 / self.SUB)

    def _sub(self, px, py, target, dt):
        h = self.h
        (x, y), (qx, qy) = self.tip, self.prev
        vx, vy = (x - qx) * (1 - h.damp * dt), (y - qy) * (1 - h.damp * dt)
        # forces per frame squared: weight, the spring toward rest, the walk's wind on the piece
        fx = h.spring * (target[0] - x) + h.drag * (self.wind - vx / dt)
        fy = h.spring * (target[1] - y) + h.weight - h.drag * vy / dt
        nx, ny = x + vx + fx * dt * dt, y + vy + fy * dt * dt
        # the rod keeps its length, and the piece stays within its reach of the rest direction
        # (a rag cannot swing through the arm it hangs from)
        rest = math.atan2(target[1] - py, target[0] - px)
        off = _wrap(math.degrees(math.atan2(ny - py, nx - px) - rest))
        a = rest + math.radians(max(-h.reach, min(h.reach, off)))
        nx, ny = px + h.length * math.cos(a), py + h.length * math.sin(a)
        self.prev, self.tip = (x, y), (nx, ny)


def _wrap(a):
    return (a + 180.0) % 360.0 - 180.0


def _same(a, b):
    """Whether two poses are the same up to rounding (a loop's last frame repeating its first)."""
    def flat(v):
        if isinstance(v, (tuple, list)):
            return tuple(flat(x) for x in v)
        if isinstance(v, float):
            return round(v, 6) + 0.0
        return v
    return all(flat(v) == flat(b.__dict__[k]) for k, v in a.__dict__.items() if k != "sway")


def stitched(shapes, *lines):
    """The part's shapes with seams, stitches or ridges drawn by its own outline: each polyline
    is added to the last outlined shape as separate two-point strokes (no area, so a filled
    outline fills nothing more, and open, so no silhouette takes them)."""
    shapes = list(shapes)
    for i in range(len(shapes) - 1, -1, -1):
        s = shapes[i]
        if s.stroke:
            segs = [c for pts in lines for a, b in zip(pts, pts[1:]) for c in (("M",) + tuple(a), ("L",) + tuple(b))]
            shapes[i] = s.restyled(cmds=list(s.cmds) + segs)
            return shapes
    return shapes


def inner(shapes):
    """A part that lies inside others (a neck, the skin under a shirt) kept out of the figure's
    heavy outline, which then has fewer paths to draw: its outlines end on a line back to their
    start instead of closing, so they are stroked the same but close no silhouette."""
    out = []
    for s in shapes:
        if s.stroke:
            cmds, start = [], None
            for c in s.cmds:
                if c[0] == "M":
                    start = c[1:3]
                if c[0] == "Z" and start is not None:
                    c = ("L",) + tuple(start)
                cmds.append(c)
            s = s.restyled(cmds=cmds)
        out.append(s)
    return out


def walk_foot(phase, stride, lift, ground, swing_start=0.5, toe=18.0):
    """Ankle x offset from the hip, ankle y and foot angle at phase 0..1: planted and sliding
    back (at ground speed) until swing_start, then lifted and carried forward (-x is front)."""
    phase %= 1.0
    if phase < swing_start:
        t = phase / swing_start
        return -stride / 2 + stride * t, ground, 0.0
    t = (phase - swing_start) / (1 - swing_start)
    x = stride / 2 - stride * ease(t)
    y = ground - lift * math.sin(math.pi * t)
    ang = toe * math.sin(math.pi * t) * (1 - t) * 2
    return x, y, ang
