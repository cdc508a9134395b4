"""The laboratory world's look (the art bible's LAB palette): painters for a layout's foreground
(walls, floors and ceilings drawn from the ground rectangles, with depth by tone, lit walkable
lips, pipes, hazard marks and signs), its background clip (the back walls of the rooms with their
panels, consoles, tanks, cabinets, vents and the observation windows through which the far
background shows) and the shared far background.

Every painter collects SVG element strings and the boxes they cover, so the writer can put an
e_tile window on every cell that has art. Only flat fills (gradients only in the far sky and the
acid glow), integer geometry, no strokes but a few lines: the pictures are rasterised at every
level load.
"""
import math

from mask import Mask, STEP

# the LAB palette (art bible 3.3) and the tones derived from it
VOID = "#10151C"
BACK_DARK = "#1E2733"
BACK = "#2C3846"
BACK_LIGHT = "#3E4C5E"
SOLID = "#56657A"
SOLID_SHADE = "#3A4554"
SOLID_DEEP = "#2E3744"
LIP = "#8C9BB0"
LIP_HL = "#B3C0D0"
OUTLINE = "#0C1016"
HAZARD = "#E3B23C"
HAZARD_DARK = "#26231E"
SCREEN = "#6FE0EE"
SCREEN_DIM = "#2F6E78"
ALARM = "#D9463B"
PIPE = "#5E7060"
PIPE_HL = "#7C907E"
PIPE_SHADE = "#46554A"
PIPE_LINE = "#1C231E"
TOXIC = "#9BE04A"
TOXIC_DARK = "#4E8A22"
TOXIC_HL = "#D6FF7A"
TOXIC_MID = "#3A6626"
TOXIC_DEEP = "#2E4A22"
TUB = SOLID_SHADE
SIGN_GREEN = "#7EE1A1"


def subtract(r, holes):
    """The parts of rectangle r (x, y, w, h) outside every hole (x0, y0, x1, y1)."""
    parts = [r]
    for hx0, hy0, hx1, hy1 in holes:
        out = []
        for x, y, w, h in parts:
            x1, y1 = x + w, y + h
            if hx0 >= x1 or hx1 <= x or hy0 >= y1 or hy1 <= y:
                out.append((x, y, w, h))
                continue
            if hy0 > y:
                out.append((x, y, w, hy0 - y))
            if hy1 < y1:
                out.append((x, hy1, w, y1 - hy1))
            top, bottom = max(y, hy0), min(y1, hy1)
            if hx0 > x:
                out.append((x, top, hx0 - x, bottom - top))
            if hx1 < x1:
                out.append((hx1, top, x1 - hx1, bottom - top))
        parts = out
    return parts


def box_path(x, y, w, h):
    """A rectangle as path commands the plain painter of the runtime draws (M, L and Z only)."""
    return "M%d %dL%d %dL%d %dL%d %dZ" % (x, y, x + w, y, x + w, y + h, x, y + h)


class Painter:
    def __init__(self, holes=()):
        self.els = []
        self.boxes = []
        self.holes = list(holes)   # where nothing is painted (windows onto the far background)

    def rect(self, x, y, w, h, fill, opacity=None):
        if w <= 0 or h <= 0:
            return
        if self.holes:
            parts = subtract((x, y, w, h), self.holes)
            if parts != [(x, y, w, h)]:
                if opacity is None:
                    self.rects(parts, fill)
                else:
                    for part in parts:
                        self.rect(*part, fill, opacity)
                return
        op = ' fill-opacity="%s"' % opacity if opacity is not None else ""
        self.els.append('<path d="%s" fill="%s"%s/>' % (box_path(x, y, w, h), fill, op))
        self.boxes.append((x, y, x + w, y + h))

    def poly(self, pts, fill, opacity=None):
        op = ' fill-opacity="%s"' % opacity if opacity is not None else ""
        d = "M" + " L".join("%d %d" % (round(px), round(py)) for px, py in pts) + "Z"
        self.els.append('<path d="%s" fill="%s"%s/>' % (d, fill, op))
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.boxes.append((min(xs), min(ys), max(xs), max(ys)))

    def path(self, d, fill, box):
        self.els.append('<path d="%s" fill="%s"/>' % (d, fill))
        self.boxes.append(box)

    def rects(self, rs, fill):
        """Many rectangles of one colour as one path."""
        if self.holes:
            rs = [part for r in rs for part in subtract(r, self.holes)]
        rs = [r for r in rs if r[2] > 0 and r[3] > 0]
        if not rs:
            return
        d = "".join(box_path(x, y, w, h) for x, y, w, h in rs)
        self.els.append('<path d="%s" fill="%s"/>' % (d, fill))
        for x, y, w, h in rs:
            self.boxes.append((x, y, x + w, y + h))

    def circle(self, cx, cy, r, fill):
        n = max(12, int(r))
        pts = [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k in range(n)]
        self.els.append('<path d="M%sZ" fill="%s"/>' % (" L".join("%d %d" % (round(a), round(b)) for a, b in pts), fill))
        self.boxes.append((cx - r, cy - r, cx + r, cy + r))

    def raw(self, el, box):
        self.els.append(el)
        self.boxes.append(box)


# ------------------------------------------------------------------------------- pixel words
def glyphs():
    import os
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, os.path.join(here, "..", "artgen"))
    import pixelfont
    g = dict(pixelfont.GLYPHS)
    g.update(DIGITS)
    return g


# digits in the same 5 x 7 grid (the art generator's font has letters only)
DIGITS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def word(p, text, x, y, px, fill):
    """Capital letters and digits of the art generator's 5 x 7 pixel font, as squares of px."""
    g = glyphs()
    rs = []
    for i, ch in enumerate(text):
        for row, bits in enumerate(g[ch]):
            for col, b in enumerate(bits):
                if b == "1":
                    rs.append((x + (i * 6 + col) * px, y + row * px, px, px))
    p.rects(rs, fill)


def word_width(text, px):
    return (len(text) * 6 - 1) * px


# ------------------------------------------------------------------------------- foreground
def distances(mask):
    """Chebyshev distance (in mask cells) of every solid cell to the nearest open cell; the
    level's border counts as solid all the way."""
    w, h = mask.w, mask.h
    inf = 1 << 20
    dist = [0 if not mask.cells[i] else inf for i in range(w * h)]
    frontier = [i for i in range(w * h) if not mask.cells[i]]
    d = 0
    while frontier:
        d += 1
        nxt = []
        for i in frontier:
            r, c = divmod(i, w)
            for dr in (-1, 0, 1):
                rr = r + dr
                if rr < 0 or rr >= h:
                    continue
                for dc in (-1, 0, 1):
                    cc = c + dc
                    if 0 <= cc < w:
                        j = rr * w + cc
                        if dist[j] > d:
                            dist[j] = d
                            nxt.append(j)
        frontier = nxt
    return dist


def sub_mask(mask, dist, at_least):
    m = mask.copy()
    for i in range(len(dist)):
        m.cells[i] = 1 if mask.cells[i] and dist[i] >= at_least else 0
    return m


def foreground(width, height, solids, thin, decor, filled=()):
    """The layout's own picture, drawn in front of everything: the solid ground as mass (a lit
    rim over one body tone, with beams, bolts and joists in it), the walkable lips, ceiling and
    wall edges, the thin platforms as steel catwalks, then the decor pieces. `filled` are the
    shallow notches (slots, recesses, trenches) the rim does not follow: inside the mass they
    are cut clean, without a ghost of their outline deeper in."""
    p = Painter()
    m = Mask(width, height)
    for x0, y0, x1, y1 in solids:
        m.fill(x0, y0, x1, y1)
    tone = m.copy()
    for x0, y0, x1, y1 in filled:
        tone.fill(x0, y0, x1, y1)
    dist = distances(tone)
    body = sub_mask(tone, dist, 2)
    for i in range(len(body.cells)):
        body.cells[i] &= m.cells[i]
    p.rects(m.rects(), SOLID)
    p.rects(body.rects(), SOLID_SHADE)                    # 8 px in
    # panel seams and rivets in the rim band along the walkable tops
    seams, rivets, lips, lines, hls = [], [], [], [], []
    for x0, y, x1, _ in m.edge_runs("top"):
        if y <= 0:
            continue
        # the lip's top is the ground's top: feet stand on the drawn edge
        lips.append((x0, y, x1 - x0, 3))
        lines.append((x0, y + 3, x1 - x0, 2))
        hls.append((x0, y + 5, x1 - x0, 1))
        for sx in range((x0 // 128 + 1) * 128, x1 - 8, 128):
            seams.append((sx, y + 6, 2, 12))
        for rx in range((x0 // 64) * 64 + 32, x1 - 6, 64):
            rivets.append((rx - 1, y + 11, 3, 3))
    for x0, y, x1, _ in m.edge_runs("bottom"):
        if y >= height:
            continue
        lines.append((x0, y - 2, x1 - x0, 2))
        seams.append((x0, y - 8, x1 - x0, 6))
    for x, y0, _, y1 in m.edge_runs("left") + m.edge_runs("right"):
        if x <= 0 or x >= width:
            continue
        lines.append((x - 1, y0, 2, y1 - y0))
    for x, y0, _, y1 in m.edge_runs("left"):
        if 0 < x < width:
            hls.append((x + 1, y0 + 4, 2, y1 - y0 - 4))
    p.rects(seams, SOLID_SHADE)
    p.rects(rivets, LIP)
    # the slabs between the floors in section: an I-beam along the middle with its bolts every
    # 64 px, joists on a 192-px rhythm that each slab starts at another place, and a panel seam
    # now and then
    deep, lit, bolts, cut = [], [], [], []
    for k, (x0, y0, x1, y1) in enumerate(slabs(solids, height)):
        if x1 - x0 < 256:
            continue
        # where a notch is cut into the span the section shows nothing of it
        opened = [(ox, oy, ox + ow, oy + oh) for ox, oy, ow, oh in subtract((x0, y0, x1 - x0, y1 - y0), solids)]
        n0 = (len(deep), len(lit), len(bolts), len(cut))
        mid = (y0 + y1) // 2
        deep += [(x0 + 20, mid - 10, x1 - x0 - 40, 4), (x0 + 20, mid + 6, x1 - x0 - 40, 4),
                 (x0 + 20, mid - 6, x1 - x0 - 40, 12)]
        lit.append((x0 + 20, mid - 10, x1 - x0 - 40, 1))
        bolts += [(bx, mid - 1, 3, 3) for bx in range(x0 + 52, x1 - 30, 64)]
        start = x0 + 40 + (y0 // 128 * 67 + k * 29) % 192
        for jx in range(start, x1 - 40, 192):
            deep += [(jx, y0 + 22, 10, mid - 10 - y0 - 22), (jx, mid + 10, 10, y1 - 22 - mid - 10)]
            lit += [(jx, y0 + 22, 1, mid - 10 - y0 - 22), (jx, mid + 10, 1, y1 - 22 - mid - 10)]
        for sx in range(x0 + 160 + (k * 53) % 160, x1 - 60, 352):
            cut.append((sx, y0 + 14, 2, mid - 12 - y0 - 14))
            bolts += [(sx - 6, y0 + 20, 3, 3), (sx + 5, y0 + 20, 3, 3)]
        if opened:
            for rs, n in zip((deep, lit, bolts, cut), n0):
                rs[n:] = [part for r in rs[n:] for part in subtract(r, opened)]
    p.rects(deep, SOLID_DEEP)
    p.rects(lit, SOLID)
    p.rects(bolts, LIP)
    p.rects(cut, OUTLINE)
    for x0, y0, x1, y1 in thin:
        catwalk(p, x0, y0, x1, y1, lips, lines, hls)
    p.rects(lips, LIP)
    p.rects(hls, LIP_HL)
    p.rects(lines, OUTLINE)
    for piece in decor:
        piece(p)
    return p


def slabs(solids, height):
    """The floor slabs between two storeys, each as one span: pieces at least 96 px thick that
    end on the same line and touch end to end (a slot or trench cut into a slab splits it into
    pieces; the span runs on over them)."""
    pieces = sorted((y1, x0, x1, y0) for x0, y0, x1, y1 in solids
                    if y1 - y0 >= 96 and 0 < y0 and y1 < height)
    out = []
    for y1, x0, x1, y0 in pieces:
        if out and out[-1][3] == y1 and out[-1][2] == x0:
            a, b, _, _ = out[-1]
            out[-1] = (a, min(b, y0), x1, y1)
        else:
            out.append((x0, y0, x1, y1))
    return out


def catwalk(p, x0, y0, x1, y1, lips, lines, hls):
    """A steel catwalk: a lit deck plate over a truss of diagonal struts."""
    h = y1 - y0
    p.rect(x0, y0, x1 - x0, h, SOLID_SHADE)
    p.rect(x0, y0, x1 - x0, min(6, h), SOLID)
    if h >= 14:
        struts = []
        for sx in range(x0 + 4, x1 - 12, 16):
            struts.append([(sx, y1 - 2), (sx + 4, y1 - 2), (sx + 12, y0 + 7), (sx + 8, y0 + 7)])
        for s in struts:
            p.poly(s, SOLID)
        p.rect(x0, y1 - 3, x1 - x0, 3, SOLID_SHADE)
    lips.append((x0, y0, x1 - x0, 3))
    lines.append((x0, y0 + 3, x1 - x0, 2))
    hls.append((x0, y0 + 5, x1 - x0, 1))
    lines.append((x0, y1 - 1, x1 - x0, 2))
    lines.append((x0 - 1, y0, 2, h))
    lines.append((x1 - 1, y0, 2, h))


# decor pieces: each returns a function of the painter ------------------------------------------
def pipe_run(x0, x1, y, d=14, flanges=256):
    """A horizontal pipe under a ceiling, held by brackets, with flanges."""
    def draw(p):
        p.rect(x0, y - 1, x1 - x0, d + 2, PIPE_LINE)
        p.rect(x0, y, x1 - x0, d, PIPE)
        p.rect(x0, y + 2, x1 - x0, 3, PIPE_HL)
        p.rect(x0, y + d - 4, x1 - x0, 4, PIPE_SHADE)
        fl = [(x0, y - 3, 8, d + 6), (x1 - 8, y - 3, 8, d + 6)]   # the ends are capped
        for fx in range(x0 + 40, x1 - 20, flanges):
            fl.append((fx, y - 3, 8, d + 6))
        p.rects(fl, PIPE_SHADE)
        br = [(fx + 100, y - 8, 4, 8) for fx in range(x0, x1 - 110, flanges)]
        p.rects(br, SOLID_SHADE)
    return draw


def hazard_band(x0, x1, y, h=8):
    """Yellow and black stripes slanting down to the left, as on a ledge's face."""
    def draw(p):
        p.rect(x0, y, x1 - x0, h, HAZARD_DARK)
        stripes = []
        for sx in range(x0 - h, x1, 16):
            a, b = max(x0, sx), min(x1, sx + 8)
            if b <= a:
                continue
            stripes.append([(max(x0, sx), y + h), (min(x1, sx + 8), y + h), (min(x1, sx + 8 + h), y),
                            (max(x0, min(x1, sx + h)), y)])
        for s in stripes:
            xs = [q[0] for q in s]
            if max(xs) - min(xs) > 0:
                p.poly(s, HAZARD)
    return draw


def hazard_post(x, y0, y1, w=10):
    """Vertical hazard stripes on a doorway's jamb."""
    def draw(p):
        p.rect(x, y0, w, y1 - y0, HAZARD_DARK)
        for sy in range(y0, y1 - 8, 16):
            p.poly([(x, sy + 8), (x + w, sy), (x + w, sy + 8), (x, sy + 16)], HAZARD)
    return draw


def vent(x, y, w=48, h=24):
    """A wall grille: dark slots in a frame."""
    def draw(p):
        p.rect(x - 2, y - 2, w + 4, h + 4, OUTLINE)
        p.rect(x, y, w, h, SOLID_SHADE)
        p.rects([(x + 4, sy, w - 8, 2) for sy in range(y + 4, y + h - 3, 5)], OUTLINE)
    return draw


def sign(x, y, text, fill=SIGN_GREEN, px=2, plate=BACK_DARK):
    def draw(p):
        w = word_width(text, px)
        p.rect(x - 6, y - 5, w + 12, 7 * px + 10, OUTLINE)
        p.rect(x - 4, y - 3, w + 8, 7 * px + 6, plate)
        word(p, text, x, y, px, fill)
    return draw


def acid(x0, x1, top, bottom):
    """A trench of glowing acid (in front of everything: what falls in is swallowed). Only the
    surface glows; below it the acid darkens within 24 px inside the tub's steel walls, so that
    from the floor below it never reads as a lit window in the slab."""
    def draw(p):
        p.rect(x0, top, x1 - x0, bottom - top, TOXIC_DEEP)
        p.rect(x0, top, x1 - x0, 24, TOXIC_MID)
        p.rect(x0, top, x1 - x0, 10, TOXIC_DARK)
        p.rect(x0, top, x1 - x0, 5, TOXIC)
        p.rect(x0, top, x1 - x0, 2, TOXIC_HL)
        bubbles = [(x0 + 14 + (i * 37) % (x1 - x0 - 24), top + 6 + (i * 7) % 12, 4, 4) for i in range((x1 - x0) // 24)]
        p.rects(bubbles, TOXIC)
        p.rects([(x0, top + 5, 8, bottom - top - 5), (x1 - 8, top + 5, 8, bottom - top - 5)], TUB)
    return draw


def lintel_frame(x0, x1, y):
    """The heavy frame under a doorway's lintel: a steel beam with hazard marks."""
    def draw(p):
        p.rect(x0, y - 14, x1 - x0, 14, SOLID_SHADE)
        p.rect(x0, y - 14, x1 - x0, 3, LIP)
        hazard_band(x0 + 4, x1 - 4, y - 10, 8)(p)
        p.rect(x0, y - 2, x1 - x0, 2, OUTLINE)
    return draw


# ------------------------------------------------------------------------------- background
def background(width, height, rooms, windows, features):
    """The back walls, opaque over the whole level except the windows: behind the solid ground a
    dark void, in every room a panelled wall with a dado, pilasters and the ceiling's shadow,
    then the features, then the window frames."""
    p = Painter(holes=windows)
    p.rect(0, 0, width, height, VOID)
    for room in rooms:
        room_wall(p, *room)
    for f in features:
        f(p)
    p.holes = []
    for x0, y0, x1, y1 in windows:
        window_frame(p, x0, y0, x1, y1)
    return p


def room_wall(p, x0, y0, x1, y1, panel=128):
    """A room's back wall from its ceiling line y0 to its floor line y1."""
    h = y1 - y0
    p.rect(x0, y0, x1 - x0, h, BACK)
    frames, inner, seams, dark = [], [], [], []
    top, bottom = y0 + 30, y1 - 56
    if bottom - top >= 60:
        for px in range(x0 + 8, x1 - panel // 2, panel):
            pw = min(panel - 8, x1 - 8 - px)
            if pw < 40:
                continue
            frames.append((px, top, pw, bottom - top))
            inner.append((px + 4, top + 4, pw - 8, bottom - top - 8))
            if bottom - top > 160:
                seams.append((px + 4, (top + bottom) // 2, pw - 8, 3))
    p.rects(frames, BACK_LIGHT)
    p.rects(inner, BACK)
    p.rects(seams, BACK_DARK)
    # pilasters every three panels, the dado and the ceiling's shadow
    for px in range(x0 + 3 * panel, x1 - 40, 3 * panel):
        dark.append((px - 12, y0, 20, h))
    dark.append((x0, y1 - 46, x1 - x0, 46))
    dark.append((x0, y0, x1 - x0, 22))
    p.rects(dark, BACK_DARK)
    p.rects([(px - 12, y0, 3, h) for px in range(x0 + 3 * panel, x1 - 40, 3 * panel)] +
            [(x0, y1 - 48, x1 - x0, 2)], BACK_LIGHT)
    # a faint occlusion band where the floor meets the wall
    p.rect(x0, y1 - 10, x1 - x0, 10, VOID, opacity=0.55)


def window_frame(p, x0, y0, x1, y1):
    w, h = x1 - x0, y1 - y0
    p.rects([(x0 - 10, y0 - 10, w + 20, 10), (x0 - 10, y1, w + 20, 12), (x0 - 10, y0, 10, h), (x1, y0, 10, h)],
            BACK_LIGHT)
    p.rects([(x0 - 10, y1 + 10, w + 20, 2), (x0 - 12, y0 - 12, 2, h + 24), (x1 + 10, y0 - 12, 2, h + 24)], VOID)
    mullions = [(mx - 3, y0, 6, h) for mx in range(x0 + 96, x1 - 40, 96)]
    mullions.append((x0, y0 + h * 2 // 3, w, 5))
    p.rects(mullions, BACK_DARK)
    p.rect(x0 - 8, y1 + 2, w + 16, 3, LIP)


def console(x, floor, w=112):
    """A desk console with three screens."""
    def draw(p):
        top = floor - 64
        p.rect(x, top, w, 64, BACK_DARK)
        p.rect(x, top, w, 4, BACK_LIGHT)
        p.poly([(x - 6, top), (x + w + 6, top), (x + w, top - 10), (x, top - 10)], SOLID_SHADE)
        for i in range(3):
            sx = x + 6 + i * (w - 12) // 3
            sw = (w - 12) // 3 - 6
            p.rect(sx, top - 58, sw, 44, OUTLINE)
            p.rect(sx + 3, top - 55, sw - 6, 38, SCREEN_DIM)
            p.rects([(sx + 6, ly, (sw - 12) * (2 + (i + ly) % 3) // 4, 3) for ly in range(top - 50, top - 22, 7)],
                    SCREEN)
        p.rects([(x + 10 + k * 14, top + 14, 8, 5) for k in range(w // 14 - 1)], SCREEN_DIM)
        p.rect(x + w - 22, top + 14, 8, 5, ALARM)
    return draw


def tank(x, floor, h=150, liquid=TOXIC):
    """A specimen tank: a glass cylinder of green liquid in steel caps."""
    def draw(p):
        w = 56
        top = floor - h
        p.rect(x - 4, top, w + 8, 18, SOLID_SHADE)
        p.rect(x - 4, top, w + 8, 3, LIP)
        p.rect(x - 4, floor - 22, w + 8, 22, SOLID_SHADE)
        p.rect(x, top + 18, w, h - 40, TOXIC_DARK)
        p.rect(x, top + 30, w, h - 52, liquid, opacity=0.55)
        p.rect(x + 8, top + 24, 5, h - 50, TOXIC_HL, opacity=0.5)
        p.rects([(x + 18 + (k * 11) % 28, top + 40 + (k * 29) % (h - 80), 4, 4) for k in range(5)], TOXIC_HL)
    return draw


def cabinet(x, floor, w=48, h=120):
    """An equipment rack against the wall: darker than the wall, vent slots and a label plate, no
    doors or handles (the lockers and doors the hero opens are objects in front of the art)."""
    def draw(p):
        top = floor - h
        p.rect(x - 1, top - 1, w + 2, h + 1, OUTLINE)
        p.rect(x, top, w, h, BACK_DARK)
        p.rect(x, top, w, 3, BACK_LIGHT)
        p.rects([(x + 6, vy, w - 12, 3) for vy in range(top + 12, top + 40, 7)], VOID)
        p.rect(x + 8, top + 48, w - 16, 10, SOLID_SHADE)
        p.rect(x + 10, top + 51, (w - 20) * 2 // 3, 3, LIP)
        p.rects([(x + 6, vy, w - 12, 3) for vy in range(floor - 34, floor - 8, 7)], VOID)
        p.rect(x + w - 10, top + 64, 4, 4, SCREEN)
    return draw


def shelves(x, floor, w=128, h=150):
    """Storage shelves with boxes."""
    def draw(p):
        top = floor - h
        p.rects([(x, top, 6, h), (x + w - 6, top, 6, h)], SOLID_SHADE)
        boards = [(x, sy, w, 5) for sy in range(top + 10, floor - 10, 46)]
        p.rects(boards, BACK_LIGHT)
        boxes = []
        for i, (bx, by, bw, bh) in enumerate(boards):
            k = 0
            cx = x + 8
            while cx < x + w - 30:
                bw2 = 18 + (i * 7 + k * 11) % 16
                bh2 = 14 + (i * 5 + k * 3) % 18
                if cx + bw2 > x + w - 8:
                    break
                boxes.append((cx, by - bh2, bw2, bh2))
                cx += bw2 + 4
                k += 1
        p.rects(boxes[0::2], "#6A5A3A")
        p.rects(boxes[1::2], "#4E5A68")
    return draw


def pipes_vertical(x, y0, y1, n=2):
    def draw(p):
        for k in range(n):
            px = x + k * 18
            p.rect(px, y0, 12, y1 - y0, PIPE_SHADE)
            p.rect(px + 2, y0, 4, y1 - y0, PIPE)
            p.rects([(px - 2, fy, 16, 6) for fy in range(y0 + 40, y1 - 20, 120)], PIPE_LINE)
        p.circle(x + 6, (y0 + y1) // 2, 7, ALARM)
    return draw


def arrow(x, y, right=True, fill=HAZARD):
    """A route sign: a chevron arrow on a dark plate. Signs must stand free of other decor: the
    generator checks them (`sign_box`)."""
    def draw(p):
        p.rect(x - 22, y - 14, 44, 28, OUTLINE)
        p.rect(x - 20, y - 12, 40, 24, BACK_DARK)
        s = 1 if right else -1
        p.poly([(x - 10 * s, y - 8), (x + 2 * s, y - 8), (x + 12 * s, y), (x + 2 * s, y + 8), (x - 10 * s, y + 8),
                (x, y)], fill)
    draw.sign_box = (x - 22, y - 14, x + 22, y + 14)
    return draw


def stripes_sign(x, y, w, h):
    """A hazard-striped warning plate."""
    def draw(p):
        p.rect(x - 2, y - 2, w + 4, h + 4, OUTLINE)
        hazard_band(x, x + w, y, h)(p)
    return draw


def cables(x0, x1, y, sag=18):
    """Two cables sagging between hooks along the top of a wall."""
    def draw(p):
        for k, col in ((0, "#242C38"), (6, "#3A2E2E")):
            pts = []
            n = 12
            for i in range(n + 1):
                t = i / n
                pts.append((x0 + (x1 - x0) * t, y + k + sag * 4 * t * (1 - t)))
            poly = pts + [(px, py + 3) for px, py in reversed(pts)]
            p.poly(poly, col)
    return draw


def doorway_dark(x, floor, w=110, h=150):
    """A dark opening in the back wall: the spawn closet's mouth or a corridor beyond."""
    def draw(p):
        p.rect(x - 8, floor - h - 8, w + 16, h + 8, SOLID_SHADE)
        p.rect(x, floor - h, w, h, VOID)
        hazard_post(x - 8, floor - h, floor, 8)(p)
        hazard_post(x + w, floor - h, floor, 8)(p)
    return draw


# ------------------------------------------------------------------------------- far background
def far_background(width, height):
    """Night over the mountains the laboratory lies in: a sky gradient, stars and the moon,
    three ranges of peaks (the far one snow-capped, with the lights of upper stations). Parallax
    0.1."""
    p = Painter()
    defs = []
    # the sky's gradient (#0D1018 at the top, #1E2536, #3A3550 at the horizon) in bands of 16 px,
    # which the runtime draws straight; at a tenth of the scroll nobody sees the steps
    stops = [(0, (0x0D, 0x10, 0x18)), (180, (0x1E, 0x25, 0x36)), (330, (0x3A, 0x35, 0x50)),
             (height, (0x3A, 0x35, 0x50))]
    for y in range(0, height, 16):
        for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
            if y0 <= y < y1:
                t = (y + 8 - y0) / (y1 - y0)
                c = tuple(round(a + (b - a) * min(1, t)) for a, b in zip(c0, c1))
                p.rect(0, y, width, 16, "#%02X%02X%02X" % c)
                break
    # through the laboratory's windows the far background shows its band from y 60 to 360
    stars = []
    for i in range(110):
        sx = (i * 379 + 53) % width
        sy = (i * 211 + 17) % 260
        s = 2 if i % 7 == 0 else 1
        stars.append((sx, sy, s, s))
    p.rects(stars, "#5A6078")
    p.circle(1210, 120, 26, "#3A4058")
    p.circle(1204, 116, 22, "#8A90A8")

    def peaks(base, amp, step, seed, colour, snow=None):
        """A jagged mountain range: summits every `step` px (jittered), valleys between."""
        pts = [(0, height), (0, base)]
        x, k = 0, 0
        tops = []
        while x < width + step:
            h = amp * (0.55 + 0.45 * math.sin(seed + k * 1.7) * math.sin(seed * 0.3 + k * 0.9))
            top = (x + step // 2 + int(step * 0.2 * math.sin(seed + k)), base - h)
            pts += [top, (x + step, base - amp * 0.15 * (1 + math.sin(seed + k * 2.3)))]
            tops.append(top)
            x += step
            k += 1
        pts = [(min(width, px), py) for px, py in pts] + [(width, height)]
        p.poly(pts, colour)
        if snow:
            for (tx, ty), w in zip(tops, [step] * len(tops)):
                d = max(8, (base - ty) * 0.22)
                if tx + d > width:      # a summit past the clip's edge keeps its snow to itself
                    continue
                p.poly([(tx, ty), (tx + d * 0.9, ty + d), (tx + d * 0.3, ty + d * 0.8), (tx - d * 0.2, ty + d * 1.1),
                        (tx - d * 0.8, ty + d)], snow)
        return tops

    tops = peaks(260, 170, 220, 1.3, "#1B2030", snow="#3A4058")
    # lights of the facility's upper stations on the far slopes
    lit = []
    for i, (tx, ty) in enumerate(tops):
        if i % 2 == 0:
            lit += [(tx - 30 + (i * 13) % 40, ty + 70 + (i * 17) % 40, 3, 3), (tx + 12, ty + 96, 3, 2)]
    p.rects([r for r in lit if r[0] + r[2] <= width], "#B08A48")
    peaks(320, 120, 160, 4.1, "#242A3A")
    peaks(380, 70, 120, 2.2, "#171B26")
    return p, defs
