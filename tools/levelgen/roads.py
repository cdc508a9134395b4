"""The truck roads' look for levels 13 and 14 (the art bible's SURFACE palette): the dirt bank
under the road with its grass lip and the asphalt strip, the roadside (posts, fences, poles,
signs, scrub), and the background clip's hills against the open sky, which stays transparent
over the far background.

A road level is painted once in level coordinates and cut into its three sections afterwards
(`section_art`): every element keeps its own box, so an element across a section's edge goes
into both clips and the ground runs on without a seam at 3072 and 6144.
"""
from lab import Painter, word
from caves import h

SKY_TOP = "#2E3E63"
SKY_MID = "#6E6A8A"
HORIZON = "#D59A66"
DIRT = "#6A4E35"
DIRT_SHADE = "#4A3625"
DIRT_DEEP = "#3C2C1F"
GRASS = "#A9C25A"
GRASS_DARK = "#6B8C38"
OUTLINE = "#1A1511"
ROAD = "#3B3B40"
ROAD_HL = "#55555C"
ROAD_LINE = "#C9B87A"
RUST = "#8A4E2E"
RUST_HL = "#B06A40"
HILLS_FAR = "#4A5570"
HILLS_NEAR = "#3A4456"
HILLS_LIT = "#566180"
TIMBER = "#6E4A2B"
TIMBER_SHADE = "#4A311C"
CONCRETE = "#6A6F62"
CONCRETE_SHADE = "#44483F"
CONCRETE_LIT = "#8E9482"
SIGNAL = "#E2892E"
STEEL = "#5A5E66"
STEEL_HL = "#8A8E96"
LAMP = "#FFD27A"

SECTION = 3072


class Surface(Painter):
    """A painter whose every element has exactly one box (no merged paths), so the elements can
    be shared out among the sections by their boxes."""

    def rects(self, rs, fill):
        for x, y, w, hh in rs:
            self.rect(x, y, w, hh, fill)


def section_art(p, k, cols=24, rows=7):
    """The elements of painter p that touch section k, moved into the section's coordinates,
    and the section's cells that hold art."""
    x0, x1 = k * SECTION, (k + 1) * SECTION
    els, cells = [], set()
    for el, box in zip(p.els, p.boxes):
        if box[2] <= x0 or box[0] >= x1:
            continue
        els.append(el)
        c0 = max(0, int((box[0] - x0) // 128))
        c1 = min(cols - 1, int((min(box[2], x1) - x0 - 0.001) // 128))
        r0 = max(0, int(box[1] // 128))
        r1 = min(rows - 1, int((box[3] - 0.001) // 128))
        for c in range(c0, c1 + 1):
            for r in range(r0, r1 + 1):
                cells.add((c, r))
    if k and els:
        els = ['<g transform="translate(%d 0)">' % -x0] + els + ["</g>"]
    return els, cells


# ------------------------------------------------------------------------------- foreground
def foreground(solids, road, decor):
    """The ground in front of everything: each solid a dirt bank with a darker core, the grass
    lip on its top (the asphalt on the stretches in `road`), pebbles and roots in the mass."""
    p = Surface()
    for x0, y0, x1, y1 in solids:
        p.rect(x0, y0, x1 - x0, y1 - y0, DIRT)
        if x1 - x0 > 24 and y1 - y0 > 24:
            p.rect(x0 + 6, y0 + 18, x1 - x0 - 12, y1 - y0 - 18, DIRT_SHADE)
        if x1 - x0 > 60 and y1 - y0 > 60:
            p.rect(x0 + 14, y0 + 44, x1 - x0 - 28, y1 - y0 - 44, DIRT_DEEP)
        for sx in range(int(x0) + 10, int(x1) - 16, 46):
            k = h(sx, y0)
            if y1 - y0 > 50 and k < 500:
                p.rect(sx + k % 20, y0 + 26 + k % 30, 5 + k % 5, 4, DIRT)
        p.rect(x0, y0 - 1, x1 - x0, 2, OUTLINE)
        paved = [(max(a, x0), min(b, x1)) for a, b in road if a < x1 and b > x0]
        cursor = x0
        for a, b in sorted(paved):
            grass(p, cursor, a, y0)
            asphalt(p, a, b, y0)
            cursor = b
        grass(p, cursor, x1, y0)
    for f in decor:
        f(p)
    return p


def grass(p, x0, x1, y):
    if x1 - x0 < 2:
        return
    p.rect(x0, y + 1, x1 - x0, 3, GRASS)
    p.rect(x0, y + 4, x1 - x0, 3, GRASS_DARK)
    for gx in range(int(x0) + 4, int(x1) - 8, 22):
        k = h(gx, y, 3)
        if k < 450:
            p.poly([(gx, y + 1), (gx + 3, y - 4 - k % 4), (gx + 6, y + 1)], GRASS)


def asphalt(p, x0, x1, y):
    p.rect(x0, y + 1, x1 - x0, 12, ROAD)
    p.rect(x0, y + 1, x1 - x0, 2, ROAD_HL)
    for lx in range(int(x0) + 40, int(x1) - 40, 160):
        p.rect(lx, y + 6, 48, 2, ROAD_LINE)
    p.rect(x0, y + 13, x1 - x0, 2, OUTLINE)


def planks_deck(x0, x1, y):
    """Boards laid over a ditch's lips (drawn in front, under the road's edge)."""
    def draw(p):
        p.rect(x0, y, x1 - x0, 8, TIMBER)
        for bx in range(int(x0), int(x1), 24):
            p.rect(bx, y, 2, 8, TIMBER_SHADE)
    return draw


def ditch(x0, x1, top, bottom):
    """A ditch's walls: dark earth down to the bottom, stakes at its floor."""
    def draw(p):
        p.rect(x0, top, 10, bottom - top, DIRT_SHADE)
        p.rect(x1 - 10, top, 10, bottom - top, DIRT_SHADE)
        p.rect(x0 + 10, bottom - 24, x1 - x0 - 20, 24, DIRT_DEEP)
        for sx in range(int(x0) + 16, int(x1) - 16, 18):
            p.poly([(sx, bottom - 20), (sx + 5, bottom - 52), (sx + 10, bottom - 20)], STEEL)
            p.rect(sx + 4, bottom - 50, 2, 6, STEEL_HL)
    return draw


def hazard_post(x, floor, ht=60):
    def draw(p):
        p.rect(x - 4, floor - ht, 8, ht, SIGNAL)
        for k in range(0, ht - 8, 16):
            p.rect(x - 4, floor - ht + k, 8, 6, OUTLINE)
        p.rect(x - 6, floor - ht - 4, 12, 4, STEEL_HL)
    return draw


# ------------------------------------------------------------------------------- background
def background(width, floor_at, features, bottom=896):
    """Behind the action: the far hills (a slow line of ridges), the near hills over the
    road's bank and down to the bottom (hidden there by the bank, but every section's bottom
    row is drawn), then the features; the sky above stays empty, so the far background shows."""
    p = Surface()
    step = 192
    for x in range(0, width, step):
        k, k2 = h(x, 11), h(x + step, 11)
        ya, yb = floor_at(x) - 250 - k % 140, floor_at(x) - 250 - k2 % 140
        p.poly([(x, ya), (x + step, yb), (x + step, floor_at(x) - 60), (x, floor_at(x) - 60)], HILLS_FAR)
    step = 256
    for x in range(-128, width, step):
        k, k2 = h(x, 23), h(x + step, 23)
        ya, yb = floor_at(max(0, x)) - 120 - k % 90, floor_at(max(0, x)) - 120 - k2 % 90
        p.poly([(x, ya), (x + step, yb), (x + step, bottom), (x, bottom)], HILLS_NEAR)
        p.poly([(x, ya), (x + step, yb), (x + step, yb + 4), (x, ya + 4)], HILLS_LIT)
    for f in features:
        f(p)
    return p


def pole(x, floor, ht=300):
    """A telegraph pole with its cross-arm and insulators."""
    def draw(p):
        p.rect(x - 5, floor - ht, 10, ht, TIMBER)
        p.rect(x - 5, floor - ht, 3, ht, TIMBER_SHADE)
        p.rect(x - 40, floor - ht + 20, 80, 8, TIMBER)
        for ix in (-34, -14, 14, 34):
            p.rect(x + ix - 2, floor - ht + 12, 5, 8, STEEL_HL)
    return draw


def wires(x0, x1, floor, ht=300):
    """The sagging lines from pole to pole."""
    def draw(p):
        y = floor - ht + 14
        mid = (x0 + x1) / 2
        for dy in (0, 5):
            p.poly([(x0, y + dy), (mid, y + 40 + dy), (x1, y + dy), (x1, y + dy + 2), (mid, y + 42 + dy),
                    (x0, y + dy + 2)], OUTLINE)
    return draw


def fence(x0, x1, floor):
    def draw(p):
        for x in range(int(x0), int(x1), 48):
            p.rect(x, floor - 56, 6, 56, TIMBER)
            p.rect(x, floor - 56, 6, 3, TIMBER_SHADE)
        p.rect(x0, floor - 46, x1 - x0, 5, TIMBER_SHADE)
        p.rect(x0, floor - 24, x1 - x0, 5, TIMBER_SHADE)
    return draw


def scrub(x, floor, n=3):
    def draw(p):
        for i in range(n):
            k = h(x, i, 5)
            r = 14 + k % 12
            p.circle(x + i * 22, floor - r + 4, r, GRASS_DARK)
            p.circle(x + i * 22 - 3, floor - r, r * 0.5, GRASS)
    return draw


def tree(x, floor, ht=220):
    def draw(p):
        p.rect(x - 7, floor - ht, 14, ht, TIMBER_SHADE)
        for i, (dx, dy, r) in enumerate(((0, -ht, 56), (-40, -ht + 40, 42), (38, -ht + 34, 44))):
            p.circle(x + dx, floor + dy, r, GRASS_DARK)
            p.circle(x + dx - 10, floor + dy - 12, r * 0.45, "#7FA046")
    return draw


def bunker(x0, x1, floor, ht=260, door=None):
    """The base: a block of cast concrete in pours with their joints and rust streaks, the slit
    windows lit, a darker plinth, the roof's rail and antenna; `door` is the x of a steel door."""
    def draw(p):
        top = floor - ht
        p.rect(x0, top, x1 - x0, ht, CONCRETE)
        p.rect(x0, top, x1 - x0, 6, CONCRETE_LIT)
        p.rect(x0, top + 6, 6, ht - 6, CONCRETE_LIT)
        p.rect(x1 - 8, top + 6, 8, ht - 6, CONCRETE_SHADE)
        p.rect(x0, floor - 40, x1 - x0, 40, CONCRETE_SHADE)
        # the pours: a joint every 60 px down, a seam every 128 px along, staggered
        for y in range(int(top) + 60, int(floor) - 40, 60):
            p.rect(x0 + 6, y, x1 - x0 - 14, 2, CONCRETE_SHADE)
        for k, y in enumerate(range(int(top) + 6, int(floor) - 40, 60)):
            for sx in range(int(x0) + 64 * (k % 2) + 64, int(x1) - 8, 128):
                p.rect(sx, y, 2, 54, CONCRETE_SHADE)
        for wx in range(int(x0) + 40, int(x1) - 60, 120):
            p.rect(wx, top + 50, 70, 14, OUTLINE)
            p.rect(wx + 4, top + 52, 62, 4, LAMP)
            # rust and soot running down from the slit
            p.poly([(wx + 10, top + 64), (wx + 60, top + 64), (wx + 50, top + 64 + 40 + h(wx, 2) % 50),
                    (wx + 20, top + 64 + 30 + h(wx, 4) % 40)], CONCRETE_SHADE, opacity=0.6)
        for sx in range(int(x0) + 30, int(x1) - 30, 90):
            k = h(sx, 8)
            if k < 400:
                p.rect(sx, floor - 40 - 20 - k % 30, 3, 20 + k % 30, RUST, opacity=0.5)
        for px in range(int(x0), int(x1), 16):
            p.rect(px, top - 24, 3, 24, STEEL)
        p.rect(x0, top - 26, x1 - x0, 3, STEEL_HL)
        ax = x1 - 60
        p.rect(ax, top - 120, 4, 96, STEEL)
        p.circle(ax + 2, top - 122, 5, SIGNAL)
        if door is not None:
            p.rect(door - 50, floor - 150, 100, 150, CONCRETE_SHADE)
            p.rect(door - 44, floor - 144, 88, 144, STEEL)
            p.rect(door - 44, floor - 144, 88, 4, STEEL_HL)
    return draw


def tower(x0, x1, top, floor):
    """A watchtower of steel legs and a plank deck at `top`."""
    def draw(p):
        for lx in (x0 + 8, x1 - 16):
            p.rect(lx, top, 8, floor - top, STEEL)
        for y in range(int(top) + 40, int(floor) - 20, 60):
            p.poly([(x0 + 12, y), (x1 - 12, y + 50), (x1 - 12, y + 56), (x0 + 12, y + 6)], STEEL)
        p.rect(x0 - 10, top - 60, 6, 60, STEEL_HL)
        p.rect(x1 + 4, top - 60, 6, 60, STEEL_HL)
        p.rect(x0 - 10, top - 62, x1 - x0 + 20, 5, STEEL_HL)
    return draw


def gantry(stairs, deck, floor):
    """The loading gantry behind the action: the legs under its stairs and under the deck's
    back end (its front hangs free over the truck's bed), the cross-braces, the hand rail."""
    def draw(p):
        x0, x1, top = deck
        legs = [s[0] + 8 for s in stairs] + [x0 + 10]
        for lx in legs:
            p.rect(lx - 4, top, 8, floor - top, STEEL)
            p.rect(lx - 4, top, 3, floor - top, STEEL_HL)
        for y in range(int(top) + 30, int(floor) - 30, 70):
            p.poly([(legs[0], y + 50), (legs[-1], y), (legs[-1], y + 5), (legs[0], y + 55)], STEEL)
        p.rect(x0, top - 40, x1 - x0, 4, STEEL_HL)
        for px in range(int(x0), int(x1), 40):
            p.rect(px, top - 40, 4, 40, STEEL)
        # the strut from the leg up to the deck's free end
        p.poly([(x0 + 10, top + 110), (x1 - 20, top + 16), (x1 - 10, top + 16), (x0 + 14, top + 120)], STEEL)
    return draw


def steel_deck(x0, x1, top, thick=16):
    """A deck or step of checker plate, drawn in front (it is ground)."""
    def draw(p):
        p.rect(x0, top, x1 - x0, thick, STEEL)
        p.rect(x0, top, x1 - x0, 3, STEEL_HL)
        p.rect(x0, top + thick - 3, x1 - x0, 3, OUTLINE)
        for bx in range(int(x0) + 6, int(x1) - 6, 24):
            p.rect(bx, top + 6, 8, 3, CONCRETE_SHADE)
    return draw


def stair_block(x0, x1, top, floor):
    """A step of the loading gantry: a block of cast concrete with its steel nosing, the joints
    of its pours and a worn tread (it is ground, drawn in front)."""
    def draw(p):
        p.rect(x0, top, x1 - x0, floor - top, CONCRETE)
        p.rect(x0, top, 4, floor - top, CONCRETE_LIT)
        p.rect(x1 - 5, top, 5, floor - top, CONCRETE_SHADE)
        for y in range(int(top) + 30, int(floor), 30):
            p.rect(x0 + 4, y, x1 - x0 - 9, 2, CONCRETE_SHADE)
        p.rect(x0, top, x1 - x0, 6, STEEL)
        p.rect(x0, top, x1 - x0, 2, STEEL_HL)
        for bx in range(int(x0) + 8, int(x1) - 8, 16):
            p.rect(bx, top + 3, 6, 2, OUTLINE)
        p.rect(x0, top - 1, x1 - x0, 1, OUTLINE)
    return draw


def buffer(x0, x1, top, floor):
    """A buffer stop: a concrete sill with a striped timber beam the truck's tail rests on."""
    def draw(p):
        p.rect(x0, top + 20, x1 - x0, floor - top - 20, CONCRETE_SHADE)
        p.rect(x0, top, x1 - x0, 20, TIMBER)
        for k, bx in enumerate(range(int(x0), int(x1), 12)):
            p.poly([(bx, top + 20), (bx + 6, top), (bx + 12, top), (bx + 6, top + 20)], SIGNAL if k % 2 else OUTLINE)
        p.rect(x0, top, x1 - x0, 2, "#9A6A3C")
    return draw


def shelf(x0, x1, top, floor, thick=14):
    """A roadside shelf on a steel post, its plank top (it is ground, drawn in front)."""
    def draw(p):
        p.rect(x0, top, x1 - x0, thick, TIMBER)
        p.rect(x0, top, x1 - x0, 3, "#9A6A3C")
        p.rect(x0, top + thick - 2, x1 - x0, 2, OUTLINE)
        p.poly([(x0 + 6, top + thick), (x0 + 12, top + thick), (x1 - 6, top + thick + 30), (x1 - 12, top + thick + 30)],
               STEEL)
    return draw


def gate_frame(x, floor, top):
    """The yard's gate: two concrete posts with their hazard bands, the lintel with its lamp and
    the guides the gate runs down in."""
    def draw(p):
        for px in (x - 34, x + 12):
            p.rect(px, top, 22, floor - top, CONCRETE)
            p.rect(px, top, 4, floor - top, CONCRETE_LIT)
            for y in range(int(floor) - 120, int(floor) - 20, 24):
                p.rect(px, y, 22, 10, SIGNAL)
                p.rect(px, y + 10, 22, 10, OUTLINE)
        p.rect(x - 44, top - 24, 88, 26, CONCRETE_SHADE)
        p.rect(x - 44, top - 24, 88, 4, CONCRETE_LIT)
        p.rect(x - 12, top - 18, 24, 10, OUTLINE)
        p.rect(x - 9, top - 16, 18, 6, SIGNAL)
        p.rect(x - 11, top, 4, floor - top, STEEL)
        p.rect(x + 7, top, 4, floor - top, STEEL)
    return draw


def wreck(x, floor):
    """A burnt-out car by the roadside."""
    def draw(p):
        p.poly([(x - 90, floor - 10), (x - 80, floor - 50), (x - 30, floor - 56), (x - 10, floor - 86),
                (x + 50, floor - 86), (x + 76, floor - 54), (x + 96, floor - 48), (x + 96, floor - 10)], RUST)
        p.rect(x - 4, floor - 80, 48, 22, OUTLINE)
        p.circle(x - 50, floor - 12, 18, OUTLINE)
        p.circle(x + 60, floor - 12, 18, OUTLINE)
        p.rect(x - 80, floor - 52, 170, 3, RUST_HL)
    return draw


def cliff(x0, x1, floor, top, lip=False):
    """A rock face standing behind the road: its ragged crest, strata that dip across it, lit
    ledges, dark clefts, a scree of stones at its foot. With `lip` the crest is drawn as the
    ground's edge is: a lit band under a 2-px outline and a grass lip on top."""
    def draw(p):
        crest = [(x, top + h(x, 31) % 60) for x in range(int(x0), int(x1) + 1, 64)]
        pts = [(x0, floor)] + crest + [(x1, floor)]
        p.poly(pts, "#5A4A3C")
        if lip:
            for (ax, ay), (bx, by) in zip(crest, crest[1:]):
                p.poly([(ax, ay + 2), (bx, by + 2), (bx, by + 12), (ax, ay + 12)], "#7A6650")
                p.poly([(ax, ay - 1), (bx, by - 1), (bx, by + 2), (ax, ay + 2)], OUTLINE)
                p.poly([(ax, ay - 4), (bx, by - 4), (bx, by - 1), (ax, ay - 1)], GRASS)
        for k, y in enumerate(range(int(top) + 70, int(floor) - 40, 46)):
            dip = 6 + k % 3 * 4
            for sx in range(int(x0) + 10, int(x1) - 60, 150):
                j = h(sx, y)
                p.poly([(sx, y + j % 10), (sx + 120, y + dip + j % 10), (sx + 120, y + dip + j % 10 + 5),
                        (sx, y + j % 10 + 4)], "#4A3C30")
                if j < 300:
                    p.rect(sx + 20, y + j % 10 - 3, 50, 3, "#7A6650")
        for x in range(int(x0) + 40, int(x1) - 20, 110):
            p.poly([(x, floor - 20), (x + 10, top + 90 + h(x, 7) % 80), (x + 18, floor - 20)], "#3C3026")
        for x in range(int(x0), int(x1) - 10, 22):
            r = 5 + h(x, 9) % 7
            p.circle(x + 6, floor - r + 2, r, "#6A5846" if h(x, 3) % 2 else "#4A3C30")
    return draw


def billboard(x0, x1, deck, floor, text):
    """A roadside billboard whose service catwalk (ground, drawn in front) is the deck: two
    lattice legs from behind the road up to it, the board standing on it with a faded word, a
    rail along its back."""
    def draw(p):
        for lx in (x0 + 16, x1 - 28):
            p.rect(lx, deck, 12, floor - deck, STEEL)
            p.rect(lx, deck, 3, floor - deck, STEEL_HL)
            for y in range(int(deck) + 12, int(floor) - 20, 40):
                p.poly([(lx, y), (lx + 12, y + 30), (lx + 12, y + 34), (lx, y + 4)], OUTLINE)
        p.rect(x0 + 22, deck + 40, x1 - x0 - 44, 6, STEEL)
        top = deck - 150
        p.rect(x0 - 2, top - 2, x1 - x0 + 4, 124, OUTLINE)
        p.rect(x0, top, x1 - x0, 120, "#4E5560")
        p.rect(x0 + 6, top + 6, x1 - x0 - 12, 108, "#7C6E5C")
        p.rect(x0 + 6, top + 6, x1 - x0 - 12, 30, "#8E7E66")
        word(p, text, x0 + 16, top + 50, 3, "#3A2E24")
        p.rects([(x0 + 20 + k * 48, top + 6, 3, 40 + (k * 17) % 50) for k in range((x1 - x0 - 30) // 48)],
                "#5E5244")
        p.rect(x0, deck - 30, x1 - x0, 4, STEEL_HL)
        p.rects([(rx, deck - 30, 4, 30) for rx in range(int(x0), int(x1), 40)], STEEL)
    return draw


def road_sign(x, floor, text, fill=SIGNAL):
    """A sign on a post: a dark plate with its word."""
    def draw(p):
        p.rect(x - 3, floor - 120, 6, 120, STEEL)
        wd = 12 * len(text) + 16
        p.rect(x - wd // 2, floor - 160, wd, 36, OUTLINE)
        p.rect(x - wd // 2 + 2, floor - 158, wd - 4, 32, "#2A2E36")
        word(p, text, x - wd // 2 + 8, floor - 150, 2, fill)
    return draw


def lamp(x, floor, ht=200):
    def draw(p):
        p.rect(x - 3, floor - ht, 6, ht, STEEL)
        p.rect(x - 3, floor - ht, 30, 5, STEEL)
        p.rect(x + 18, floor - ht + 5, 14, 6, LAMP)
        p.poly([(x + 18, floor - ht + 11), (x + 32, floor - ht + 11), (x + 48, floor - ht + 60),
                (x + 2, floor - ht + 60)], LAMP, opacity=0.18)
    return draw


def crates(x, floor, n=2):
    def draw(p):
        for i in range(n):
            cx = x + i * 54
            p.rect(cx, floor - 48, 48, 48, TIMBER)
            p.rect(cx, floor - 48, 48, 4, "#9A6A3C")
            p.poly([(cx + 4, floor - 44), (cx + 8, floor - 44), (cx + 44, floor - 6), (cx + 40, floor - 6)],
                   TIMBER_SHADE)
    return draw


def far_smoke(x, floor):
    """Smoke rising over the hills where the robots came from."""
    def draw(p):
        for i in range(5):
            r = 30 + i * 12
            p.circle(x + i * 18, floor - 300 - i * 70, r, "#3A3A44")
    return draw
