"""Writes clips as SVG files of the game's clip format: the registration point at the origin,
one top-level <g data-frame="N"> per frame, an integer e_bounds rectangle holding the ink of
every frame (plus a 2-px margin, rounded outward, the origin included), and viewBox = that
rectangle so that a browser shows the clip at 1:1."""
import math

from geom import Box, Mat, num
from shapes import Shape

MARGIN = 2
SILHOUETTE = "silhouette"  # the class of an inked frame's heavy outer line
GROWN = "grown"  # clip.ink[3], the default: the heavy line is a fill of the outlines moved outward
STROKED = "stroked"  # clip.ink[3]: the heavy line is the outlines stroked (twice the drawing cost)


class Frame:
    def __init__(self, clip):
        self.clip = clip
        self.items = []
        self.box = Box()  # all the ink, the silhouette included: what e_bounds must hold
        self.core = Box()  # the body's ink at its outlines' drawn-with widths, without a silhouette
        self.outline = []  # closed outlines of the inked parts' filled shapes, in frame coordinates
        self.rings = []  # closed outlines with nothing filled under them (a ring, a wire loop)
        self._filled = set()  # paths drawn filled straight into this frame
        self._heavy = None  # the grown outlines, once made

    def draw(self, shape, m=None, ink=True):
        """Draws a shape (or a list of shapes) mapped by m. ink=False keeps it out of the clip's
        silhouette."""
        if isinstance(shape, (list, tuple)):
            for s in shape:
                self.draw(s, m, ink)
            return
        s = shape.mapped(m) if m is not None else shape
        s = self.clip.thinned(s)
        k = _scale(m)
        pad = s.width / 2 * k
        core = s.body_pad() * k
        for x, y in s.points():
            self.box.add(x, y, pad)
            if not s.outer:
                self.core.add(x, y, core)
        path = tuple(s.cmds)
        if _fills(s):
            self._filled.add(path)
        if ink:
            self._outline(s.closed_outlines(), path in self._filled)
        self.items.append(s.svg())

    def put(self, ref, shapes, m, ink=True):
        """Draws shapes (in their own coordinates) through m, defining them once per clip under
        ref: the same ref must always stand for the same shapes."""
        if ref not in self.clip.def_ids:
            self.clip.define(ref, shapes() if callable(shapes) else shapes)
        if self.clip.def_points[ref]:
            self.use(ref, m, ink)

    def use(self, ref, m, ink=True):
        """Places a part defined with Clip.define. The bounds take the corners of the part's own
        box (outlines included) through the transform, as librsvg measures a placed group, so
        that its ink rectangle never exceeds e_bounds either."""
        pts = self.clip.def_points[ref]
        local, body = Box(), Box()
        for x, y, pad, core, outer in pts:
            local.add(x, y, pad)
            if not outer:
                body.add(x, y, core)
        for b, into in ((local, self.box), (body, self.core)):
            if not b.empty:
                for x, y in ((b.x0, b.y0), (b.x1, b.y0), (b.x0, b.y1), (b.x1, b.y1)):
                    into.add(*m.apply(x, y))
        if ink and self.clip.ink:
            self._outline(Shape(self.clip.def_outlines[ref]).mapped(m).cmds, True)
            self._outline(Shape(self.clip.def_rings[ref]).mapped(m).cmds, False)
        self.items.append('<use xlink:href="#%s" transform="%s"/>' % (ref, m.svg()))

    def _outline(self, cmds, filled):
        if self.clip.ink and cmds:
            if not (filled and self._grown()):  # a grown outline bounds itself in finish()
                half = self.clip.ink[1] / 2
                for c in cmds:
                    for i in range(1, len(c), 2):
                        self.box.add(c[i], c[i + 1], half)
            (self.outline if filled else self.rings).extend(cmds)

    def finish(self):
        """Grows the frame's filled outlines once all its parts are in, and bounds them."""
        if self._heavy is None:
            self._heavy = grown(self.outline, self.clip.ink[1] / 2) if self.outline and self._grown() else []
            for c in self._heavy:
                for i in range(1, len(c), 2):
                    self.box.add(c[i], c[i + 1])
        return self._heavy

    def _grown(self):
        return len(self.clip.ink) < 4 or self.clip.ink[3] != STROKED

    def svg_items(self):
        """The frame's elements: the clip's heavy line (when it has one) under everything. The
        filled parts' outlines moved outward by half the line's width make one filled path: the
        band a stroke would show outside them, for about half the drawing cost (the parts' own
        fills cover the rest). Outlines with nothing filled under them are stroked, so that a
        ring keeps its hole."""
        if not (self.clip.ink and (self.outline or self.rings)):
            return self.items
        colour, heavy = self.clip.ink[0], self.clip.ink[1]
        # marked, so that a checker measuring the figure's colours takes it for the line it shows
        mark = ' class="%s"' % SILHOUETTE
        out = []
        stroked = self.rings
        if self.outline and self._grown():
            out.append(Shape(self.finish(), colour).svg(mark))
        else:
            stroked = self.outline + self.rings
        if stroked:
            out.append(Shape(stroked, "none", colour, heavy).svg(mark))
        return out + self.items


def _fills(s):
    return (s.fill not in (None, "none") or s.grad) and s.opacity >= 1


def grown(cmds, d):
    """Closed subpaths moved outward by d: each point (control points included) along the mean
    normal of its neighbours, so a filled copy shows the band a stroke 2 d wide would show
    outside the outline, at much less cost to draw."""
    subs, sub = [], []
    for c in cmds:
        if c[0] == "M":
            sub = [c]
        elif c[0] == "Z":
            subs.append(sub)
        else:
            sub.append(c)
    out = []
    for sub in subs:
        pts = [(c[i], c[i + 1]) for c in sub for i in range(1, len(c), 2)]
        n = len(pts)
        if n < 3:
            continue
        area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
        sign = 1.0 if area > 0 else -1.0

        def normal(a, b):
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy)
            return (0.0, 0.0) if length < 1e-9 else (dy / length * sign, -dx / length * sign)

        moved = []
        for i, p in enumerate(pts):
            a, b, k = pts[i - 1], pts[(i + 1) % n], 1
            while a == p and k < n:  # a curve's control point may sit on its end point
                k += 1
                a = pts[i - k]
            k = 1
            while b == p and k < n:
                k += 1
                b = pts[(i + k) % n]
            n1, n2 = normal(a, p), normal(p, b)
            nx, ny = n1[0] + n2[0], n1[1] + n2[1]
            length = math.hypot(nx, ny)
            if length < 1e-6:
                nx, ny = n1
            else:
                # at a corner the point moves further, so both edges move by d; at a sharp tip
                # (a claw, a blade) no further than 1.43 d, or the tip would grow a spike
                k = max(0.7, length / 2)
                nx, ny = nx / length / k, ny / length / k
            moved.append((p[0] + nx * d, p[1] + ny * d))
        j = 0
        for c in sub:
            k = (len(c) - 1) // 2
            out.append((c[0],) + tuple(v for q in moved[j:j + k] for v in q))
            j += k
        out.append(("Z",))
    return out


def _scale(m):
    if m is None:
        return 1.0
    return max(math.hypot(m.a, m.b), math.hypot(m.c, m.d))


class Clip:
    def __init__(self, name, rig, status="final"):
        self.name = name
        self.rig = rig
        self.status = status
        self.frames = []
        self.defs = []
        self.def_points = {}
        self.def_ids = set()
        self.min_rect = None  # (x, y, w, h) that e_bounds must hold besides the ink
        self.rect = None  # an exact integer e_bounds where the game relies on the size
        # (colour, heavy, inner): every frame gets one silhouette under everything, the union of
        # the closed outlines of its inked parts stroked `heavy` wide, and no outline of the clip
        # is wider than `inner`: a heavy outer line with fine lines between the parts
        self.ink = None
        self.def_outlines = {}  # ref -> closed outlines of the part's filled shapes
        self.def_rings = {}  # ref -> closed outlines with nothing filled under them

    def frame(self):
        f = Frame(self)
        self.frames.append(f)
        return f

    def define(self, ref, shapes):
        """A part drawn in its own coordinates, placed in frames with Frame.use."""
        if ref in self.def_ids:
            return ref
        self.def_ids.add(ref)
        pts = []
        body = []
        outlines, rings = [], []
        filled = set()  # paths some shape of the part fills
        for s in shapes:
            s = self.thinned(s)
            for x, y in s.points():
                pts.append((x, y, s.width / 2, s.body_pad(), s.outer))
            path = tuple(s.cmds)
            if _fills(s):
                filled.add(path)
            (outlines if path in filled else rings).extend(s.closed_outlines())
            body.append(s.svg())
        self.def_points[ref] = pts
        self.def_outlines[ref] = outlines
        self.def_rings[ref] = rings
        self.defs.append('<g id="%s">%s</g>' % (ref, "".join(body)))
        return ref

    def thinned(self, s):
        """A part's shape as this clip draws it: no outline wider than the clip's inner width."""
        if self.ink and s.stroke and not s.outer and s.width > self.ink[2]:
            return s.restyled(width=self.ink[2])
        return s

    def add_def(self, text):
        """Raw defs (gradients)."""
        self.defs.append(text)

    def bounds(self):
        if self.rect:
            return self.rect
        b = Box()
        for f in self.frames:
            if self.ink:
                f.finish()
            b.add_box(f.box)
        b.add(0, 0)
        if self.min_rect:
            x, y, w, h = self.min_rect
            b.add(x, y)
            b.add(x + w, y + h)
        x0 = math.floor(b.x0 - MARGIN)
        y0 = math.floor(b.y0 - MARGIN)
        x1 = math.ceil(b.x1 + MARGIN)
        y1 = math.ceil(b.y1 + MARGIN)
        return x0, y0, x1 - x0, y1 - y0

    def svg(self):
        x, y, w, h = self.bounds()
        out = [
            "<!-- generated by tools/artgen from %s; edit the rig -->" % self.rig,
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'viewBox="%d %d %d %d" width="%d" height="%d">' % (x, y, w, h, w, h),
        ]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.append(
            '<rect data-name="e_bounds" x="%d" y="%d" width="%d" height="%d" fill="none" stroke="none"/>'
            % (x, y, w, h)
        )
        for i, f in enumerate(self.frames, 1):
            out.append('<g id="f%d" data-frame="%d">' % (i, i))
            out.extend(f.svg_items())
            out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"


def radial_gradient(ref, stops):
    """stops: (offset 0..1, colour, opacity)."""
    s = ['<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">' % ref]
    for off, col, op in stops:
        s.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(off, 3), col, num(op, 3)))
    s.append("</radialGradient>")
    return "".join(s)
