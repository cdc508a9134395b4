"""Primitives as path data: every shape is a list of subpaths of absolute M, L, C and Z
commands, so that an affine map can be applied to it exactly (a cubic Bezier maps to a cubic
Bezier) and its control points bound its ink."""
import math
import random

from geom import Mat, num

K = 0.5522847498  # cubic Bezier handle of a quarter circle


class Shape:
    """Path commands plus paint. stroke None = no outline."""

    def __init__(self, cmds, fill="none", stroke=None, width=1.5, opacity=1.0, cap="round", grad=None):
        self.cmds = cmds
        self.fill = fill
        self.stroke = stroke
        self.width = width if stroke else 0.0
        self.opacity = opacity
        self.cap = cap
        self.grad = grad  # id of a gradient in the clip's defs, used as fill
        self.outer = False  # a silhouette under a whole object: not part of its body's ink
        self.nominal = None  # the outline width the part was drawn with before it was thinned

    def mapped(self, m):
        return self.restyled(_map(self.cmds, m))

    def restyled(self, cmds=None, width=None):
        """A copy with other path commands or another outline width; the marks stay."""
        s = Shape(self.cmds if cmds is None else cmds, self.fill, self.stroke, self.width if width is None else width,
                  self.opacity, self.cap, self.grad)
        s.outer = self.outer
        s.nominal = self.nominal
        if width is not None and self.stroke and s.nominal is None:
            s.nominal = self.width
        return s

    def body_pad(self):
        """Half the outline width the part's ink is measured with (its width before thinning)."""
        return (self.nominal if self.nominal is not None else self.width) / 2

    def closed_outlines(self):
        """The closed subpaths of an opaque outlined part, as path commands (nothing otherwise)."""
        if not self.stroke or self.opacity < 1 or self.outer:
            return []
        out, sub = [], []
        for c in self.cmds:
            if c[0] == "M":
                sub = []
            sub.append(c)
            if c[0] == "Z":
                out += sub
        return out

    def points(self):
        for c in self.cmds:
            for i in range(1, len(c), 2):
                yield c[i], c[i + 1]

    def d(self):
        out = []
        for c in self.cmds:
            out.append(c[0] + " ".join(num(v, 2) for v in c[1:]))
        return " ".join(out)

    def svg(self, extra=""):
        fill = "url(#%s)" % self.grad if self.grad else self.fill
        s = '<path d="%s" fill="%s"' % (self.d(), fill)
        if self.stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="%s"' % (
                self.stroke,
                num(self.width),
                self.cap,
            )
        if self.opacity < 1:
            # per-paint opacity: group opacity would need an offscreen layer, which the
            # renderer clips to its 1-px document viewport
            s += ' fill-opacity="%s"' % num(self.opacity, 3)
            if self.stroke:
                s += ' stroke-opacity="%s"' % num(self.opacity, 3)
        return s + extra + "/>"


def _map(cmds, m):
    out = []
    for c in cmds:
        if c[0] == "Z":
            out.append(c)
            continue
        vals = []
        for i in range(1, len(c), 2):
            vals.extend(m.apply(c[i], c[i + 1]))
        out.append((c[0],) + tuple(vals))
    return out


def poly(pts, closed=True):
    cmds = [("M",) + tuple(pts[0])] + [("L",) + tuple(p) for p in pts[1:]]
    if closed:
        cmds.append(("Z",))
    return cmds


def smooth(pts, closed=True, tension=1.0):
    """A smooth closed (or open) curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(pts)
    cmds = [("M",) + tuple(pts[0])]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        t = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        cmds.append(("C",) + c1 + c2 + tuple(p2))
    if closed:
        cmds.append(("Z",))
    return cmds


def ellipse(cx, cy, rx, ry):
    k, l = rx * K, ry * K
    return [
        ("M", cx + rx, cy),
        ("C", cx + rx, cy + l, cx + k, cy + ry, cx, cy + ry),
        ("C", cx - k, cy + ry, cx - rx, cy + l, cx - rx, cy),
        ("C", cx - rx, cy - l, cx - k, cy - ry, cx, cy - ry),
        ("C", cx + k, cy - ry, cx + rx, cy - l, cx + rx, cy),
        ("Z",),
    ]


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rrect(x, y, w, h, r=0.0):
    """Rounded rectangle; r is clamped to half the shorter side."""
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    k = r * (1 - K)
    return [
        ("M", x + r, y),
        ("L", x + w - r, y),
        ("C", x + w - k, y, x + w, y + k, x + w, y + r),
        ("L", x + w, y + h - r),
        ("C", x + w, y + h - k, x + w - k, y + h, x + w - r, y + h),
        ("L", x + r, y + h),
        ("C", x + k, y + h, x, y + h - k, x, y + h - r),
        ("L", x, y + r),
        ("C", x, y + k, x + k, y, x + r, y),
        ("Z",),
    ]


def limb(length, w0, w1, overlap=2.5):
    """A tapered limb along +x from its pivot at (0, 0) to (length, 0), widths w0 at the pivot
    and w1 at the tip, with round ends that reach overlap past both ends so joints never gap."""
    r0, r1 = w0 / 2, w1 / 2
    x0, x1 = -min(overlap, r0), length + min(overlap, r1)
    # a capsule with two half-ellipse ends
    return [
        ("M", 0, -r0),
        ("L", length, -r1),
        ("C", length + (x1 - length) * 1.33, -r1, length + (x1 - length) * 1.33, r1, length, r1),
        ("L", 0, r0),
        ("C", x0 * 1.33, r0, x0 * 1.33, -r0, 0, -r0),
        ("Z",),
    ]


def capsule(x0, y0, x1, y1, r):
    """A stadium of radius r around the segment (x0, y0)-(x1, y1)."""
    L = math.hypot(x1 - x0, y1 - y0)
    a = math.degrees(math.atan2(y1 - y0, x1 - x0))
    from geom import rotate, translate

    return _map(limb(L, 2 * r, 2 * r, r), translate(x0, y0) * rotate(a))


def star(cx, cy, r_out, r_in, n, rot=0.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def blob(cx, cy, r, seed, n=7, jitter=0.22, sx=1.0, sy=1.0):
    """A lumpy round blob, the same for the same seed."""
    rng = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.2, 0.2)
        rr = r * (1 + rng.uniform(-jitter, jitter))
        pts.append((cx + rr * math.cos(a) * sx, cy + rr * math.sin(a) * sy))
    return smooth(pts)


def streak(length, width, tail=0.0):
    """A spark streak along +x: pointed tail at -length*tail side, round head at 0..length."""
    h = width / 2
    return [
        ("M", -length * tail, 0),
        ("L", length - h, -h),
        ("C", length + h * 0.4, -h, length + h * 0.4, h, length - h, h),
        ("Z",),
    ]


def concat(*cmd_lists):
    out = []
    for c in cmd_lists:
        out.extend(c)
    return out
