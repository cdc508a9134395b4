"""2-D affine matrices and number formatting shared by every rig.

Coordinates are pixels, x right, y down; angles are degrees, clockwise on screen.
"""
import math


class Mat:
    """The affine map (x, y) -> (a x + c y + e, b x + d y + f), as in SVG."""

    __slots__ = ("a", "b", "c", "d", "e", "f")

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.a, self.b, self.c, self.d, self.e, self.f = a, b, c, d, e, f

    def __mul__(self, o):
        """self * o: apply o first, then self."""
        return Mat(
            self.a * o.a + self.c * o.b,
            self.b * o.a + self.d * o.b,
            self.a * o.c + self.c * o.d,
            self.b * o.c + self.d * o.d,
            self.a * o.e + self.c * o.f + self.e,
            self.b * o.e + self.d * o.f + self.f,
        )

    def apply(self, x, y):
        return (self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f)

    def inverse(self):
        det = self.a * self.d - self.b * self.c
        a, b, c, d = self.d / det, -self.b / det, -self.c / det, self.a / det
        return Mat(a, b, c, d, -(a * self.e + c * self.f), -(b * self.e + d * self.f))

    def is_identity(self):
        return (self.a, self.b, self.c, self.d, self.e, self.f) == (1, 0, 0, 1, 0, 0)

    def svg(self):
        vals = [self.a, self.b, self.c, self.d, self.e, self.f]
        if abs(self.a - 1) < 1e-9 and abs(self.d - 1) < 1e-9 and abs(self.b) < 1e-9 and abs(self.c) < 1e-9:
            return "translate(%s %s)" % (num(self.e), num(self.f))
        return "matrix(%s)" % " ".join(num(v, 4) for v in vals)


def translate(x, y):
    return Mat(1, 0, 0, 1, x, y)


def rotate(deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return Mat(c, s, -s, c, 0, 0)


def scale(sx, sy=None):
    return Mat(sx, 0, 0, sx if sy is None else sy, 0, 0)


def num(v, digits=2):
    """Stable text of a number: fixed digits, trailing zeros and '-0' removed."""
    s = "%.*f" % (digits, v)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


class Box:
    """Axis-aligned box that grows by points; empty until the first point."""

    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    @property
    def empty(self):
        return self.x0 > self.x1

    def add(self, x, y, pad=0.0):
        self.x0 = min(self.x0, x - pad)
        self.y0 = min(self.y0, y - pad)
        self.x1 = max(self.x1, x + pad)
        self.y1 = max(self.y1, y + pad)

    def add_box(self, o):
        if not o.empty:
            self.add(o.x0, o.y0)
            self.add(o.x1, o.y1)


def lerp(a, b, t):
    return a + (b - a) * t


def ease(t):
    """Cosine ease in and out on 0..1."""
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


def ik2(sx, sy, tx, ty, l1, l2, bend=1):
    """Two-bone inverse kinematics: the joint angles (degrees) that put the tip of a chain of
    bones l1, l2 rooted at (sx, sy) on (tx, ty), or as near as the chain reaches.
    bend +1 or -1 chooses on which side the middle joint bends. Returns (a1, a2) where a1 is the
    first bone's direction and a2 the second bone's direction, both absolute."""
    dx, dy = tx - sx, ty - sy
    d = math.hypot(dx, dy)
    d = max(abs(l1 - l2) + 1e-6, min(l1 + l2 - 1e-6, d))
    base = math.atan2(dy, dx)
    cos1 = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a = math.acos(max(-1.0, min(1.0, cos1)))
    a1 = base - bend * a
    jx, jy = sx + l1 * math.cos(a1), sy + l1 * math.sin(a1)
    a2 = math.atan2(ty - jy, tx - jx) if math.hypot(tx - sx, ty - sy) <= l1 + l2 else base
    return math.degrees(a1), math.degrees(a2)
