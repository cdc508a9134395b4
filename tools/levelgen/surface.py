"""The surface's look (the art bible's SURFACE palette), for the truck roads of levels 11 to 14:
painters for a layout's foreground (the ground drawn from its profile: dirt with its strata and
stones, a grass lip or the road's asphalt along the top, cliffs and blocks drawn from rectangles)
and for its background clip, which leaves the sky open over the shared far background: haze
bands low over the horizon, far and near hills, the ruined town's skyline, and the decor that
stands behind the road (ruins, wrecks, fences, poles and their wires, dead trees, signs).

These levels are three section clips side by side. Every painter here works in level pixels
over the whole level, and `sections` cuts what was painted into one painter per section (each
element moved by the section's offset, kept only where it touches the section): the hashes
that rag the edges depend on level pixels, so the two sides of a seam are one drawing.

The same rules as lab.py and caves.py: flat fills, integer geometry, each painter collects SVG
element strings and the boxes they cover for the e_tile windows.
"""
import math

from lab import Painter, box_path, word, word_width

# the SURFACE palette (art bible 3.3) and the tones derived from it
SKY_TOP = "#2E3E63"
SKY_MID = "#6E6A8A"
HORIZON = "#D59A66"
DIRT = "#6A4E35"
DIRT_SHADE = "#4A3625"
DIRT_DEEP = "#3C2B1E"
GRASS = "#A9C25A"
GRASS_DARK = "#6B8C38"
OUTLINE = "#1A1511"
ROAD = "#3B3B40"
ROAD_HL = "#5C5C63"
ROAD_LINE = "#C9B27A"
RUST = "#8A4E2E"
RUST_SHADE = "#5E3420"
RUST_HL = "#B06A40"
HILL_FAR = "#4A5570"
HILL_NEAR = "#3A4456"
HILL_NEAREST = "#2F3646"
BRICK = "#6E5A50"
BRICK_SHADE = "#4E4039"
BRICK_HL = "#8C766A"
CONCRETE = "#6A6F62"
CONCRETE_SHADE = "#44483F"
CONCRETE_HL = "#8E9482"
WOOD = "#6E4A2B"
WOOD_HL = "#9A6A3C"
WOOD_SHADE = "#4A311C"
STEEL = "#5A5E66"
STEEL_HL = "#848A94"
GLOW = "#E2892E"
SIGN_WHITE = "#D8D2C0"
BARK = "#3A2E26"


def h(*v):
    """A small deterministic hash of integers, 0..999."""
    x = 2166136261
    for n in v:
        x = ((x ^ (int(n) & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    return x % 1000


# ------------------------------------------------------------------------------- profiles
def top_at(profile, x):
    """The ground's top at x along a profile [(x, y), ...] (x rising), by straight pieces."""
    if x <= profile[0][0]:
        return profile[0][1]
    for (ax, ay), (bx, by) in zip(profile, profile[1:]):
        if ax <= x <= bx:
            return ay if bx == ax else ay + (by - ay) * (x - ax) / (bx - ax)
    return profile[-1][1]


def pieces(profile, x0, x1, step=256):
    """The profile cut into pieces of at most `step` px: lists of points from x0 to x1, each
    holding its ends and the profile's corners between."""
    xs = sorted({px for px, _ in profile if x0 < px < x1} | set(range(x0, x1 + 1, step)) | {x1})
    out, cur = [], [xs[0]]
    for x in xs[1:]:
        cur.append(x)
        if x - cur[0] >= step or x == xs[-1]:
            out.append([(px, top_at(profile, px)) for px in cur])
            cur = [x]
    return out


def ramps(L, profile, depth=48):
    """Ground for a profile's sloped pieces: a rotated slab under each slope, its top on the
    slope (the flat pieces are the level's own ground rectangles)."""
    for (ax, ay), (bx, by) in zip(profile, profile[1:]):
        if ay == by or bx == ax:
            continue
        length = math.hypot(bx - ax, by - ay)
        a = math.atan2(by - ay, bx - ax)
        nx, ny = -math.sin(a), math.cos(a)       # the slope's normal, pointing down
        cx, cy = (ax + bx) / 2 + nx * depth / 2, (ay + by) / 2 + ny * depth / 2
        it = L.ground(cx - length / 2, cy - depth / 2, cx + length / 2, cy + depth / 2)
        it.rotation = round(math.degrees(a), 2)


# ------------------------------------------------------------------------------- sections
class Section(Painter):
    """A painter for one section clip: takes elements in level pixels, keeps the ones that
    touch the section (with a margin) and moves them left by its offset."""

    def __init__(self, x0, width, margin=64):
        super().__init__()
        self.x0, self.x1, self.margin = x0, x0 + width, margin

    def _keeps(self, bx0, bx1):
        return bx1 > self.x0 - self.margin and bx0 < self.x1 + self.margin

    def rect(self, x, y, w, h, fill, opacity=None):
        if self._keeps(x, x + w):
            super().rect(x - self.x0, y, w, h, fill, opacity)

    def rects(self, rs, fill):
        super().rects([(x - self.x0, y, w, hh) for x, y, w, hh in rs if self._keeps(x, x + w)], fill)

    def poly(self, pts, fill, opacity=None):
        xs = [p[0] for p in pts]
        if self._keeps(min(xs), max(xs)):
            super().poly([(px - self.x0, py) for px, py in pts], fill, opacity)

    def circle(self, cx, cy, r, fill):
        if self._keeps(cx - r, cx + r):
            super().circle(cx - self.x0, cy, r, fill)

    def path(self, d, fill, box):
        raise NotImplementedError("surface art is drawn with rects, polys and circles only")

    def raw(self, el, box):
        raise NotImplementedError("surface art is drawn with rects, polys and circles only")


class Fanout:
    """Paints onto several painters at once (the three sections of a level)."""

    def __init__(self, painters):
        self.painters = painters

    def __getattr__(self, name):
        def call(*a, **k):
            for p in self.painters:
                getattr(p, name)(*a, **k)
        return call


def sections(width, offsets=(0, 3072, 6144), section_width=3072):
    """One painter per section, and one that paints onto all of them."""
    parts = [Section(x0, section_width) for x0 in offsets]
    return parts, Fanout(parts)


# ------------------------------------------------------------------------------- the truck
# the truck's centre stands 90 px over the ground under its tyres; its bed's top is 120 px over
# that ground and its rear 184 px behind its centre; the hero boards it from a dock behind it
TRUCK_UP, BED_UP, TRUCK_REAR = 90, 120, 184


def truck_dock(L, x, floor, alias="truck1", can_use=True, length=136, step=60):
    """A truck standing at x on the ground at `floor`, its tail at a loading dock the hero
    boards it from (he cannot reach the cab door from the ground): the dock's top level with
    the bed, ending 4 px behind the truck's rear, and a step up to it of half its height.
    Returns (step's x0, dock's x0, dock's x1) for the art and the route."""
    L.com("physics", "Truck_com", x, floor - TRUCK_UP, 400, 200, alias=alias, canUse=can_use)
    x1 = x - TRUCK_REAR - 4
    x0 = x1 - length
    L.ground(x0, floor - BED_UP, x1, floor)
    L.ground(x0 - step, floor - BED_UP // 2, x0, floor)
    return x0 - step, x0, x1


def dock(sx, x0, x1, floor):
    """The art of a loading dock made by truck_dock: a concrete block and its step, their lit
    edges, a hazard band along the dock's face and a rubber buffer at its end."""
    def draw(p):
        top, mid = floor - BED_UP, floor - BED_UP // 2
        for a, b, t in ((sx, x0, mid), (x0, x1, top)):
            p.rect(a - 1, t - 1, b - a + 2, floor - t + 1, OUTLINE)
            p.rect(a, t, b - a, floor - t, CONCRETE)
            p.rect(a, t, b - a, 3, CONCRETE_HL)
            p.rect(b - 10, t, 10, floor - t, CONCRETE_SHADE)
        p.rects([(x0 + 8 + 20 * i, top + 10, 10, 8) for i in range((x1 - x0 - 16) // 20)], "#E3B23C")
        p.rect(x0, top + 10, x1 - x0 - 10, 1, OUTLINE)
        p.rect(x1 - 6, top + 20, 6, 40, "#26231E")
    return draw


# the planks' true sizes by variety (the game makes each plank this size whatever its marker)
WOOD_SIZES = {1: (84, 18), 2: (80, 18), 3: (82, 18), 4: (68, 22), 5: (70, 17), 6: (76, 20), 7: (82, 18), 8: (62, 16)}


def plank_bridge(L, x0, x1, floor, name="wood1"):
    """One plank across a narrow gap (x0, x1) in the road, laid in a notch of the lips: its top
    flush with the road, its ends on two ledges its own thickness down, held in by the road's
    ends. Planks laid end to end, or pinned, come apart under the truck; a gap narrower than a
    tyre is crossed whatever happens to the plank. Returns the ground's cuts (the road's end
    before the gap, its start after)."""
    n, t = WOOD_SIZES[int(name[-1])]
    rest = (n - (x1 - x0)) / 2
    assert rest >= 8, "the plank is too short for the gap"
    L.ground(x0 - rest, floor + t, x0, floor + t + 16)
    L.ground(x1, floor + t, x1 + rest, floor + t + 16)
    L.body(name, (x0 + x1) / 2, floor + t / 2, n, t)
    return x0 - rest, x1 + rest


# ------------------------------------------------------------------------------- foreground
def foreground(p, width, height, profile, roads, blocks=(), decor=()):
    """The ground in front of everything: dirt under the profile down to the level's bottom
    (a darker band and stones in the mass, a deep tone low down), the top as asphalt where a
    road runs (`roads`: (x0, x1) stretches) and as grass elsewhere, a 2-px outline on the
    walkable edge; `blocks` (x0, y0, x1, y1) are cliffs and banks drawn as packed earth with a
    grassy top; the decor last."""
    for piece in pieces(profile, 0, width):
        top = piece
        p.poly(top + [(piece[-1][0], height), (piece[0][0], height)], DIRT)
        band = [(x, y + 34) for x, y in top]
        p.poly(band + [(piece[-1][0], height), (piece[0][0], height)], DIRT_SHADE)
        deep = [(x, max(y + 90, height - 40)) for x, y in top]
        p.poly(deep + [(piece[-1][0], height), (piece[0][0], height)], DIRT_DEEP)
    # stones and roots in the dirt, where it is deep enough
    stones, lit = [], []
    for x in range(8, width - 8, 24):
        k = h(x, 5)
        y = top_at(profile, x)
        if k < 420 and height - y > 70:
            s = 4 + k % 7
            sy = y + 20 + (k * 7) % max(1, int(height - y - 40))
            stones.append((x + k % 9, int(sy), s + 2, s))
            lit.append((x + k % 9, int(sy), s + 2, 1))
    p.rects(stones, DIRT_SHADE)
    p.rects(lit, DIRT)
    for x0, y0, x1, y1 in blocks:
        bank(p, x0, y0, x1, y1)
    # the top: road or grass, with the outline on the walkable edge
    for (ax, ay), (bx, by) in zip(profile, profile[1:]):
        for sx0, sx1 in split_by(ax, bx, roads):
            road = any(r0 <= (sx0 + sx1) / 2 <= r1 for r0, r1 in roads)
            y0, y1 = top_at(profile, sx0), top_at(profile, sx1)
            edge(p, sx0, y0, sx1, y1, road)
    for d in decor:
        d(p)


def split_by(ax, bx, roads):
    cuts = sorted({ax, bx} | {x for r in roads for x in r if ax < x < bx})
    return list(zip(cuts, cuts[1:]))


def strip(p, x0, y0, x1, y1, dy0, dy1, fill):
    """A band along the line (x0, y0)-(x1, y1) from dy0 to dy1 px under it."""
    p.poly([(x0, y0 + dy0), (x1, y1 + dy0), (x1, y1 + dy1), (x0, y0 + dy1)], fill)


def edge(p, x0, y0, x1, y1, road):
    """The walkable top of a stretch of ground: asphalt with its worn lip and its cracks, or a
    grass lip with tufts; both under a 2-px outline."""
    if road:
        strip(p, x0, y0, x1, y1, 0, 16, ROAD)
        strip(p, x0, y0, x1, y1, 16, 20, DIRT_SHADE)
        strip(p, x0, y0, x1, y1, 1, 4, ROAD_HL)
        # cracks and patches in the asphalt, and the faded centre line seen on its edge
        for x in range(int(x0) + 20, int(x1) - 20, 64):
            k = h(x, 17)
            y = y0 + (y1 - y0) * (x - x0) / max(1, x1 - x0)
            if k < 300:
                p.poly([(x, y + 4), (x + 3, y + 4), (x + 8 + k % 6, y + 15), (x + 5 + k % 6, y + 15)], OUTLINE)
            elif k < 420:
                p.rect(x, int(y) + 6, 18 + k % 14, 6, "#46464C")
            if x % 128 < 64:
                p.rect(x + 8, int(y) + 8, 24, 2, ROAD_LINE)
    else:
        strip(p, x0, y0, x1, y1, 0, 6, GRASS)
        strip(p, x0, y0, x1, y1, 6, 10, GRASS_DARK)
        for x in range(int(x0) + 4, int(x1) - 8, 12):
            k = h(x, 23)
            y = y0 + (y1 - y0) * (x - x0) / max(1, x1 - x0)
            if k < 450:
                t = 3 + k % 5
                p.poly([(x, y + 1), (x + 2, y - t), (x + 4, y + 1)], GRASS if k % 2 else GRASS_DARK)
    strip(p, x0, y0, x1, y1, -1, 1, OUTLINE)


def bank(p, x0, y0, x1, y1):
    """A cliff or bank of packed earth: the mass with its lit rim and darker strata, ragged
    sides, a grass top with an outline."""
    p.rect(x0, y0, x1 - x0, y1 - y0, DIRT)
    p.rect(x0 + 6, y0 + 12, x1 - x0 - 12, y1 - y0 - 12, DIRT_SHADE)
    for y in range(int(y0) + 30, int(y1) - 10, 26):
        k = h(x0, y, 3)
        p.poly([(x0 + 8, y), (x1 - 8, y - 4 + k % 9), (x1 - 8, y + 3 + k % 5), (x0 + 8, y + 6)], DIRT_DEEP)
    for side, x in ((-1, x0), (1, x1)):
        for y in range(int(y0) + 8, int(y1) - 16, 20):
            k = h(x, y, 9)
            if k < 500:
                d = 3 + k % 6
                p.poly([(x, y), (x + side * d, y + 6), (x + side * d, y + 12), (x, y + 18)], DIRT)
        p.rect(x - 1, y0, 2, y1 - y0, OUTLINE)
    p.rect(x0, y0, x1 - x0, 6, GRASS)
    p.rect(x0, y0 + 6, x1 - x0, 3, GRASS_DARK)
    p.rect(x0, y0 - 1, x1 - x0, 2, OUTLINE)


# ------------------------------------------------------------------------------- background
def background(p, width, height, horizon=560, features=()):
    """Behind the road, with the sky left open (nothing drawn above the haze, so the shared far
    background shows): haze bands thickening towards the horizon, the ruined town's skyline on
    the far hills, the far and near hills, then the features in front of them."""
    # the haze: bands of the horizon's colour, each a little denser, from 200 px over it
    for k, y in enumerate(range(horizon - 200, horizon + 40, 24)):
        p.rect(0, y, width, 24, HORIZON, opacity=round(0.03 + 0.025 * k, 3))
    skyline(p, width, horizon)
    ridge(p, width, height, horizon - 20, 46, 300, 3, HILL_FAR)
    ridge(p, width, height, horizon + 50, 38, 220, 7, HILL_NEAR)
    ridge(p, width, height, horizon + 120, 24, 160, 11, HILL_NEAREST)
    for f in features:
        f(p)


def ridge(p, width, height, base, amp, step, seed, fill):
    """A range of round hills: a summit every `step` px (jittered), cut into pieces so that a
    section keeps only its own."""
    pts = []
    for k, x in enumerate(range(-step, width + 2 * step, step // 2)):
        j = h(x, seed)
        pts.append((x + j % (step // 4), base - (amp * (0.3 + 0.7 * (j % 100) / 100) if k % 2 else amp * 0.1)))
    for a, b in zip(pts, pts[1:]):
        # a smooth hump from a to b in five straight pieces
        seg = [(a[0] + (b[0] - a[0]) * t / 5, a[1] + (b[1] - a[1]) * (1 - math.cos(math.pi * t / 5)) / 2)
               for t in range(6)]
        p.poly(seg + [(b[0], height), (a[0], height)], fill)


def skyline(p, width, horizon):
    """The dead town far off: blocks of houses and towers with broken tops on the far hills,
    a few windows still lit by the low sun."""
    lit = []
    x = 40
    while x < width:
        k = h(x, 31)
        w = 40 + k % 90
        ht = 40 + (k * 3) % 120 if k % 5 else 150 + k % 60
        if k % 7 == 0:                    # a gap in the town
            x += w + 60
            continue
        top = horizon - 20 - ht
        broken = [(x, top + (k % 3) * 6), (x + w * 0.4, top), (x + w * 0.55, top + 10 + k % 14), (x + w, top + 4 + k % 8)]
        p.poly(broken + [(x + w, horizon + 20), (x, horizon + 20)], "#556079")
        for wy in range(int(top) + 14, horizon - 30, 18):
            for wx in range(x + 8, x + w - 10, 16):
                m = h(wx, wy)
                if m < 40:
                    lit.append((wx, wy, 5, 6))
        x += w + 6 + k % 30
    p.rects(lit, HORIZON)


# ------------------------------------------------------------------------------- decor
def ruin(x, floor, w=260, ht=220, seed=1):
    """A house's broken brick walls: the gable's stump, window holes showing the hills through
    the dark inside, fallen bricks at its foot, a rusty gutter."""
    def draw(p):
        k = h(x, seed)
        top = floor - ht
        outline = [(x, floor), (x, top + 30), (x + w * 0.2, top + 10), (x + w * 0.35, top + 40 + k % 20),
                   (x + w * 0.5, top), (x + w * 0.62, top + 50), (x + w * 0.8, top + 30 + k % 30),
                   (x + w, top + 70), (x + w, floor)]
        p.poly([(px + 3, py + 3) for px, py in outline], OUTLINE)
        p.poly(outline, BRICK)
        # brick courses: short lit and shaded strokes
        shade, hl = [], []
        for by in range(int(top) + 30, int(floor) - 4, 14):
            for bx in range(x + 6 + (by // 14 % 2) * 12, x + w - 20, 24):
                m = h(bx, by)
                if m < 300:
                    shade.append((bx, by, 18, 3))
                elif m < 380:
                    hl.append((bx, by - 3, 18, 2))
        p.rects(shade, BRICK_SHADE)
        p.rects(hl, BRICK_HL)
        for i in range(max(1, w // 110)):
            wx = x + 30 + i * 110
            wy = floor - ht * 0.62
            p.rect(wx - 4, int(wy) - 4, 52, 68, BRICK_SHADE)
            p.rect(wx, int(wy), 44, 60, "#1F2230")
            p.rect(wx, int(wy) + 28, 44, 4, WOOD_SHADE)
            p.rect(wx - 6, int(wy) + 60, 56, 6, CONCRETE_HL)
        p.rect(x + w - 18, int(top) + 80, 6, floor - top - 80, RUST)
        p.rect(x + w - 18, int(top) + 80, 2, floor - top - 80, RUST_HL)
        for i in range(5):
            m = h(x, i, 7)
            p.rect(x - 20 + m % (w + 30), floor - 8 - m % 6, 14, 7, BRICK_SHADE if i % 2 else BRICK)
    return draw


def wreck(x, floor, seed=1):
    """A burnt-out car on its rims: the rusty shell with its empty windows, flat tyres, a
    door hanging open."""
    def draw(p):
        k = h(x, seed)
        body = [(x, floor - 14), (x + 6, floor - 40), (x + 40, floor - 44), (x + 62, floor - 72), (x + 128, floor - 72),
                (x + 150, floor - 46), (x + 186, floor - 42), (x + 190, floor - 14)]
        p.poly([(px + 2, py + 2) for px, py in body], OUTLINE)
        p.poly(body, RUST if k % 2 else "#6E5A4A")
        p.poly([(x, floor - 14), (x + 190, floor - 14), (x + 188, floor - 30), (x + 2, floor - 30)], RUST_SHADE)
        p.poly([(x + 70, floor - 66), (x + 100, floor - 66), (x + 100, floor - 46), (x + 56, floor - 46)], "#1F2230")
        p.poly([(x + 106, floor - 66), (x + 124, floor - 66), (x + 142, floor - 46), (x + 106, floor - 46)], "#1F2230")
        p.rect(x + 62, floor - 74, 66, 3, RUST_HL)
        for wx in (x + 38, x + 150):
            p.circle(wx, floor - 12, 15, OUTLINE)
            p.circle(wx, floor - 12, 8, STEEL)
            p.rect(wx - 17, floor - 4, 34, 4, OUTLINE)
        p.rects([(x + 10 + 22 * i, floor - 36, 8, 3) for i in range(8) if h(x, i) < 500], "#2A2420")
    return draw


def fence(x0, x1, floor, every=96, ht=70):
    """A sagging chain-link fence on rusty posts, its wire drawn as two rails and a coarse
    mesh of thin diagonals, torn in places."""
    def draw(p):
        posts = list(range(int(x0), int(x1) + 1, every))
        for a, b in zip(posts, posts[1:]):
            torn = h(a, 41) < 250
            for y in (floor - ht + 4, floor - 10):
                p.rect(a, y, b - a, 2, STEEL)
            if torn:
                continue
            for mx in range(a + 6, b - 6, 12):
                p.poly([(mx, floor - ht + 6), (mx + 2, floor - ht + 6), (mx + 14, floor - 12), (mx + 12, floor - 12)],
                       STEEL, opacity=0.55)
        for x in posts:
            lean = h(x, 43) % 7 - 3
            p.poly([(x - 3, floor), (x + 3, floor), (x + 3 + lean, floor - ht), (x - 3 + lean, floor - ht)], RUST_SHADE)
            p.rect(x - 3 + lean, floor - ht, 6, 3, RUST_HL)
    return draw


def poles(x0, x1, floor, every=512, ht=300):
    """Wooden telegraph poles with their cross-arms and the wires sagging between them."""
    def draw(p):
        xs = list(range(int(x0), int(x1) + 1, every))
        for a, b in zip(xs, xs[1:]):
            for dy in (0, 14):
                y0 = floor - ht + 20 + dy
                pts = [(a + (b - a) * t / 8, y0 + 40 * (1 - ((t - 4) / 4.0) ** 2)) for t in range(9)]
                for (px, py), (qx, qy) in zip(pts, pts[1:]):
                    p.poly([(px, py), (qx, qy), (qx, qy + 2), (px, py + 2)], OUTLINE)
        for x in xs:
            p.rect(x - 5, floor - ht, 10, ht, WOOD_SHADE)
            p.rect(x - 5, floor - ht, 3, ht, WOOD)
            p.rect(x - 30, floor - ht + 16, 60, 8, WOOD_SHADE)
            p.rect(x - 30, floor - ht + 16, 60, 2, WOOD_HL)
            p.rects([(x - 26, floor - ht + 10, 4, 6), (x + 22, floor - ht + 10, 4, 6)], SIGN_WHITE)
    return draw


def dead_tree(x, floor, ht=240, seed=1):
    """A dead tree: a trunk and a few bare branches."""
    def draw(p):
        k = h(x, seed)
        p.poly([(x - 10, floor), (x + 10, floor), (x + 5, floor - ht), (x - 4, floor - ht)], BARK)
        for i in range(4):
            m = h(x, i, seed)
            y = floor - ht * (0.45 + 0.13 * i)
            d = (1 if (i + k) % 2 else -1) * (40 + m % 50)
            p.poly([(x, y), (x + d, y - 30 - m % 40), (x + d + (3 if d > 0 else -3), y - 28 - m % 40), (x, y + 8)], BARK)
    return draw


def road_sign(x, floor, text, fill=SIGN_WHITE, plate=RUST_SHADE):
    """A road sign on its post, its words in the game's pixel letters."""
    def draw(p):
        w = word_width(text, 2)
        p.rect(x - 3, floor - 130, 6, 130, STEEL)
        p.rect(x - w // 2 - 8, floor - 160, w + 16, 30, OUTLINE)
        p.rect(x - w // 2 - 6, floor - 158, w + 12, 26, plate)
        word(p, text, x - w // 2, floor - 152, 2, fill)
    return draw


def barrier(x, floor, w=120):
    """A striped road barrier on two trestles."""
    def draw(p):
        p.rects([(x + 8, floor - 40, 6, 40), (x + w - 14, floor - 40, 6, 40)], WOOD_SHADE)
        p.rect(x, floor - 46, w, 12, SIGN_WHITE)
        p.rects([(x + 6 + 24 * i, floor - 46, 12, 12) for i in range(w // 24)], "#B0402E")
        p.rect(x, floor - 47, w, 2, OUTLINE)
    return draw


def hut(x, floor, w=180, ht=150):
    """A checkpoint hut of corrugated sheets with a dark window and a lamp."""
    def draw(p):
        p.rect(x - 2, floor - ht - 2, w + 4, ht + 2, OUTLINE)
        p.rect(x, floor - ht, w, ht, CONCRETE)
        p.rects([(sx, floor - ht, 4, ht) for sx in range(x + 8, x + w - 4, 14)], CONCRETE_SHADE)
        p.poly([(x - 14, floor - ht), (x + w + 14, floor - ht), (x + w + 4, floor - ht - 20), (x - 4, floor - ht - 20)],
               RUST)
        p.rect(x + 30, floor - ht + 34, 60, 40, "#1F2230")
        p.rect(x + 30, floor - ht + 72, 60, 4, CONCRETE_HL)
        p.rect(x + w - 50, floor - 100, 34, 100, CONCRETE_SHADE)
        p.circle(x + w + 6, floor - ht + 10, 6, GLOW)
    return draw


def bunker(x0, x1, floor, ht=360):
    """The lab's way out at the surface: a concrete blockhouse in the hillside with its vents
    and hazard band (the back door stands in front of its face)."""
    def draw(p):
        top = floor - ht
        p.rect(x0, top, x1 - x0, ht, CONCRETE)
        p.rect(x0, top, x1 - x0, 4, CONCRETE_HL)
        p.rect(x1 - 16, top, 16, ht, CONCRETE_SHADE)
        for y in range(int(top) + 40, int(floor) - 20, 64):
            p.rect(x0, y, x1 - x0 - 16, 3, CONCRETE_SHADE)
        p.rects([(x0 + 30 + 24 * i, top + 20, 12, 12) for i in range((x1 - x0 - 60) // 24)], "#26231E")
        p.rects([(x0 + 12 * i, top - 10, 6, 10) for i in range((x1 - x0) // 12) if i % 2 == 0], "#E3B23C")
        p.rect(x0, top - 10, x1 - x0, 2, OUTLINE)
    return draw


def rubble(x, floor, w=120, seed=1):
    """A heap of broken concrete and brick at the road's side."""
    def draw(p):
        for i in range(7):
            k = h(x, i, seed)
            bx = x + (k % w)
            s = 10 + k % 22
            p.poly([(bx - s, floor), (bx - s // 2, floor - s + k % 5), (bx + s // 3, floor - s), (bx + s, floor)],
                   CONCRETE if i % 3 else BRICK)
            p.rect(bx - s // 2, floor - s + 2, s // 2, 2, CONCRETE_HL)
    return draw


def crater(x0, x1, floor):
    """A shell crater's scorched rim on the dirt of the foreground."""
    def draw(p):
        for x in range(int(x0), int(x1), 10):
            k = h(x, 61)
            p.rect(x, floor + 2 + k % 4, 8, 3, DIRT_DEEP)
    return draw


def tank(x, floor):
    """A rusty fuel tank lying on its cradles, the depot's landmark: a cylinder with round
    ends, its bands, a lit top, the word painted on its side."""
    def draw(p):
        cy, r = floor - 104, 50
        p.rects([(x + 30, floor - 60, 14, 60), (x + 136, floor - 60, 14, 60)], RUST_SHADE)
        p.rect(x + 20, floor - 62, 140, 8, RUST_SHADE)
        for cx in (x, x + 180):
            p.circle(cx, cy, r + 2, OUTLINE)
            p.circle(cx, cy, r, RUST)
        p.rect(x, cy - r - 2, 180, 2 * r + 4, OUTLINE)
        p.rect(x, cy - r, 180, 2 * r, RUST)
        p.circle(x + 180, cy, r - 6, RUST_SHADE)
        p.rect(x, cy + r * 0.35, 180, r * 0.65, RUST_SHADE)
        p.rect(x, cy - r + 4, 180, 6, RUST_HL)
        p.rects([(x + 56, cy - r, 6, 2 * r), (x + 120, cy - r, 6, 2 * r)], RUST_SHADE)
        word(p, "FUEL", x + 66, cy - 22, 3, SIGN_WHITE)
    return draw
