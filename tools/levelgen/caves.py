"""The mines' look (the art bible's CAVES/MINES palette): painters for the layout's foreground
(rock drawn from the ground rectangles: a lit rim over one body tone, strata and pebbles in the
mass, ragged ceilings and walls, gravel and moss on the walkable lips, timber for the thin
platforms), for the background clip (the cave's back walls with their rock masses, the timber
frames of the galleries, lanterns, crystals, rails) and their decor pieces.

The same rules as lab.py: flat fills, integer geometry, every painter collects SVG element
strings and the boxes they cover, so that the writer puts an e_tile window on each cell with art.
The ragged edges come from a hash of the position, so that the output is the same every run.
"""
import math

from lab import Painter, distances, sub_mask, word
from mask import Mask

VOID = "#0E0B09"
BACK_DARK = "#241C17"
BACK = "#3E3128"
BACK_LIGHT = "#5E4B3C"
ROCK = "#4A3A2E"
SOIL = "#533D2B"
ROCK_SHADE = "#2E241D"
ROCK_DEEP = "#261E18"
LIP = "#8A745E"
LIP_HL = "#B09A80"
OUTLINE = "#120D0A"
TIMBER = "#6E4A2B"
TIMBER_HL = "#9A6A3C"
TIMBER_SHADE = "#4A311C"
LANTERN = "#FFB04A"
LANTERN_DIM = "#B8742A"
MOSS = "#56703A"
CRYSTAL = "#7FC8C0"
CRYSTAL_HL = "#C8F0EA"
CRYSTAL_DIM = "#4F7F7A"
BONE = "#CFC6AE"
RAIL = "#6B6B70"
RAIL_HL = "#9A9AA0"
WATER = "#2F5F6A"
TOXIC = "#9BE04A"
TOXIC_DARK = "#4E8A22"
TOXIC_MID = "#3A6626"
TOXIC_DEEP = "#2E4A22"
HAZARD = "#E3B23C"


def h(*v):
    """A small deterministic hash of integers, 0..999."""
    x = 2166136261
    for n in v:
        x = ((x ^ (int(n) & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    return x % 1000


# ------------------------------------------------------------------------------- foreground
def foreground(width, height, solids, thin, decor, filled=()):
    """Rock in front of everything: the mass with its rim, strata and pebbles, the ragged edges
    of ceilings and walls, the lips of the floors, the timber of the thin platforms, the decor."""
    p = Painter()
    m = Mask(width, height)
    for x0, y0, x1, y1 in solids:
        m.fill(x0, y0, x1, y1)
    tone = m.copy()
    for x0, y0, x1, y1 in filled:
        tone.fill(x0, y0, x1, y1)
    dist = distances(tone)
    p.rects(m.rects(), ROCK)
    inner = sub_mask(tone, dist, 2)
    for i in range(len(inner.cells)):
        inner.cells[i] &= m.cells[i]
    p.rects(inner.rects(), ROCK_SHADE)
    deep = sub_mask(tone, dist, 6)
    for i in range(len(deep.cells)):
        deep.cells[i] &= m.cells[i]
    p.rects(deep.rects(), ROCK_DEEP)
    # strata and pebbles in the deep mass: short slanted bands and stones, each where the mask
    # is deep all round it
    bands, stones, lit = [], [], []
    for r in range(0, deep.h, 3):
        for c in range(0, deep.w, 4):
            if not deep.get(c, r, 0):
                continue
            k = h(c, r)
            x, y = c * 8, r * 8
            if k < 120 and deep.get(c + 4, r, 0):
                bands.append([(x, y + 4), (x + 30, y), (x + 34, y + 3), (x + 4, y + 7)])
            elif k < 230:
                s = 4 + k % 6
                stones.append((x + k % 5, y + k % 7, s, s - 1))
                lit.append((x + k % 5, y + k % 7, s, 1))
    for b in bands:
        p.poly(b, ROCK_SHADE)
    p.rects(stones, ROCK)
    p.rects(lit, LIP)
    lips, lines, hls, gravel, moss = [], [], [], [], []
    for x0, y, x1, _ in m.edge_runs("top"):
        if y <= 0:
            continue
        lines.append((x0, y - 1, x1 - x0, 2))
        lips.append((x0, y + 1, x1 - x0, 3))
        hls.append((x0, y + 4, x1 - x0, 1))
        for gx in range(x0 + 6, x1 - 10, 14):
            k = h(gx, y)
            if k < 260:
                gravel.append([(gx, y), (gx + 3, y - 3), (gx + 7, y - 3), (gx + 10, y)])
            elif k < 330:
                moss.append((gx, y - 2, 10 + k % 8, 3))
    teeth = []
    for x0, y, x1, _ in m.edge_runs("bottom"):
        if y >= height:
            continue
        lines.append((x0, y - 2, x1 - x0, 2))
        for tx in range(x0 + 4, x1 - 16, 18):
            k = h(tx, y, 7)
            if k < 420:
                d = 4 + k % 11
                w = 8 + k % 7
                teeth.append([(tx, y - 1), (tx + w, y - 1), (tx + w // 2 + 1, y + d)])
    nubs = []
    for side in ("left", "right"):
        for x, y0, _, y1 in m.edge_runs(side):
            if x <= 0 or x >= width:
                continue
            lines.append((x - 1, y0, 2, y1 - y0))
            s = -1 if side == "left" else 1
            for ny in range(y0 + 10, y1 - 20, 22):
                k = h(x, ny, 3)
                if k < 380:
                    d = 3 + k % 5
                    nubs.append([(x, ny), (x + s * d, ny + 6), (x + s * d, ny + 12), (x, ny + 18)])
    for t in teeth:
        p.poly(t, ROCK)
    for n in nubs:
        p.poly(n, ROCK)
    for x0, y0, x1, y1 in thin:
        planks(p, x0, y0, x1, y1, lines)
    p.rects(lips, LIP)
    p.rects(hls, LIP_HL)
    p.rects(lines, OUTLINE)
    for g in gravel:
        p.poly(g, LIP)
    p.rects(moss, MOSS)
    for piece in decor:
        piece(p)
    return p


def planks(p, x0, y0, x1, y1, lines):
    """A timber platform: planks on a beam, a lit top edge."""
    hgt = y1 - y0
    p.rect(x0, y0, x1 - x0, hgt, TIMBER)
    p.rect(x0, y0, x1 - x0, 3, TIMBER_HL)
    p.rects([(sx, y0 + 3, 2, hgt - 3) for sx in range(x0 + 24, x1 - 4, 26)], TIMBER_SHADE)
    p.rect(x0, y1 - 3, x1 - x0, 3, TIMBER_SHADE)
    lines += [(x0, y0 - 1, x1 - x0, 2), (x0, y1 - 1, x1 - x0, 2), (x0 - 1, y0, 2, hgt), (x1 - 1, y0, 2, hgt)]


# decor pieces of the foreground ----------------------------------------------------------------
def prop(x, y0, y1, w=12):
    """A timber prop standing in front of a wall, from a ceiling down to a floor (keep it
    against a wall: it is drawn over the action)."""
    def draw(p):
        p.rect(x, y0, w, y1 - y0, TIMBER)
        p.rect(x, y0, 3, y1 - y0, TIMBER_HL)
        p.rect(x + w - 3, y0, 3, y1 - y0, TIMBER_SHADE)
    return draw


def lintel(x0, x1, y):
    """A timber beam under a ceiling, on two short posts."""
    def draw(p):
        p.rect(x0, y, x1 - x0, 12, TIMBER)
        p.rect(x0, y + 9, x1 - x0, 3, TIMBER_SHADE)
        p.rect(x0, y, x1 - x0, 2, TIMBER_HL)
        p.rects([(x0 + 8, y + 12, 8, 14), (x1 - 16, y + 12, 8, 14)], TIMBER_SHADE)
    return draw


def acid(x0, x1, top, bottom):
    """A pool of acid in its rock tub: only the surface glows (a bright line, a lit band with
    bubbles); below it the acid darkens within 24 px, so that it never reads as a window."""
    def draw(p):
        p.rect(x0, top, x1 - x0, bottom - top, TOXIC_DEEP)
        p.rect(x0, top, x1 - x0, 24, TOXIC_MID)
        p.rect(x0, top, x1 - x0, 10, TOXIC_DARK)
        p.rect(x0, top, x1 - x0, 4, TOXIC)
        p.rects([(x0 + 12 + (i * 37) % max(1, x1 - x0 - 24), top + 6 + (i * 7) % 10, 4, 4)
                 for i in range((x1 - x0) // 24)], TOXIC)
        # the tub's rock walls
        p.rects([(x0, top + 4, 6, bottom - top - 4), (x1 - 6, top + 4, 6, bottom - top - 4)], ROCK_SHADE)
    return draw


def water(x0, x1, top, bottom):
    def draw(p):
        p.rect(x0, top, x1 - x0, bottom - top, WATER)
        p.rect(x0, top, x1 - x0, 2, CRYSTAL)
    return draw


def hazard_lip(x0, x1, y):
    """Yellow paint splashed on the stones at a drop's lip."""
    def draw(p):
        p.rects([(x, y + 5, 8, 4) for x in range(x0, x1 - 6, 14)], HAZARD)
    return draw


def sign(x, y, text, fill=LANTERN, px=2):
    """A painted board nailed to the rock."""
    def draw(p):
        from lab import word_width
        w = word_width(text, px)
        p.rect(x - 6, y - 5, w + 12, 7 * px + 10, OUTLINE)
        p.rect(x - 4, y - 3, w + 8, 7 * px + 6, TIMBER_SHADE)
        word(p, text, x, y, px, fill)
    return draw


# ------------------------------------------------------------------------------- background
def background(width, height, rooms, windows, features):
    """The cave behind everything, opaque over the whole level: the void, each room's back
    wall of rock with its dark and light masses and a floor shadow, then the features."""
    p = Painter()
    p.rect(0, 0, width, height, VOID)
    for room in rooms:
        rock_wall(p, *room)
    for f in features:
        f(p)
    return p


# Each mine's own back wall: (body, dark masses, light masses, mass spacing x and y, mass size).
# Level 3's old workings are earthen brown, level 4's drilling mine rusty with bigger, sparser
# masses, level 5's cable workings a cooler slate with smaller, denser ones.
TONES = {
    "earth": (BACK, BACK_DARK, BACK_LIGHT, 96, 80, 1.0),
    "rust": ("#4A3124", "#2B1A12", "#7A4E33", 128, 104, 1.35),
    "slate": ("#363B40", "#1F2327", "#59626B", 80, 64, 0.8),
}


def rock_wall(p, x0, y0, x1, y1, tone="earth"):
    back, back_dark, back_light, sx, sy, size = TONES[tone]
    p.rect(x0, y0, x1 - x0, y1 - y0, back)
    darks, lights = [], []
    for bx in range(x0, x1 - 40, sx):
        for by in range(y0, y1 - 40, sy):
            k = h(bx, by, 11)
            cx, cy = bx + k % 60, by + (k // 7) % 50
            r = int((22 + k % 30) * size)
            pts = [(cx - r, cy), (cx - r // 2, cy - r // 2 - k % 9), (cx + r // 3, cy - r // 2),
                   (cx + r, cy - 4), (cx + r // 2, cy + r // 2), (cx - r // 3, cy + r // 2 + k % 7)]
            pts = [(min(max(px, x0), x1), min(max(py, y0), y1)) for px, py in pts]
            (darks if k < 450 else lights if k < 700 else []).append(pts)
    for pts in darks:
        p.poly(pts, back_dark)
    for pts in lights:
        p.poly(pts, back_light, opacity=0.55)
    # the ceiling's shadow and the floor's
    p.rect(x0, y0, x1 - x0, 18, back_dark)
    p.rect(x0, y1 - 30, x1 - x0, 30, back_dark, opacity=0.7)
    p.rect(x0, y1 - 8, x1 - x0, 8, VOID, opacity=0.6)


def frames(x0, x1, ceiling, floor, every=320):
    """The timber frames of a gallery: two posts and a cap every few hundred pixels."""
    def draw(p):
        for fx in range(x0 + 60, x1 - 60, every):
            p.rects([(fx, ceiling + 10, 10, floor - ceiling - 10), (fx + 90, ceiling + 10, 10, floor - ceiling - 10)],
                    TIMBER_SHADE)
            p.rect(fx - 10, ceiling + 4, 120, 12, TIMBER)
            p.rect(fx - 10, ceiling + 4, 120, 2, TIMBER_HL)
            p.rects([(fx, ceiling + 10, 3, floor - ceiling - 10), (fx + 90, ceiling + 10, 3, floor - ceiling - 10)],
                    TIMBER)
    return draw


def lantern(x, y):
    """A lantern hanging on a hook, with its glow falling off in soft steps (no disc with an
    edge)."""
    def draw(p):
        for r in (70, 56, 43, 31, 20):
            p.circle(x, y + 10, r, LANTERN_DIM)
            p.els[-1] = p.els[-1].replace('/>', ' fill-opacity="0.045"/>')
        p.rect(x - 1, y - 12, 2, 14, OUTLINE)
        p.rect(x - 6, y + 2, 12, 16, OUTLINE)
        p.rect(x - 4, y + 4, 8, 12, LANTERN)
        p.rect(x - 7, y, 14, 3, TIMBER_SHADE)
    return draw


def crystals(x, floor, n=3):
    """A cluster of dull crystals on a rock shelf of the back wall, well above the walking line
    (at the floor they read as spikes to jump)."""
    def draw(p):
        shelf = floor - 44
        w = n * 14 + 12
        p.poly([(x - 8, shelf), (x - 2, shelf - 6), (x + w - 6, shelf - 7), (x + w, shelf), (x + w - 10, shelf + 9),
                (x + 4, shelf + 8)], BACK_LIGHT)
        p.rect(x - 4, shelf + 1, w, 3, BACK_DARK)
        for i in range(n):
            k = h(x, i)
            bx = x + i * 14
            ht = 10 + k % 12
            p.poly([(bx, shelf - 4), (bx + 5, shelf - 4 - ht), (bx + 10, shelf - 4)], CRYSTAL_DIM)
            p.poly([(bx + 4, shelf - ht + 2), (bx + 5, shelf - 4 - ht), (bx + 6, shelf - ht + 2)], CRYSTAL)
    return draw


def cable(x0, x1, ceiling, every=256):
    """The haulage cable of the cable workings: a thick rope run along the ceiling on pulley
    brackets, sagging a little between them."""
    def draw(p):
        posts = list(range(x0, x1 + 1, every))
        for ax, bx in zip(posts, posts[1:]):
            pts = [(ax + (bx - ax) * k / 6.0, ceiling + 30 + 10 * (1 - ((k - 3) / 3.0) ** 2)) for k in range(7)]
            for (px, py), (qx, qy) in zip(pts, pts[1:]):
                p.poly([(px, py - 2), (qx, qy - 2), (qx, qy + 2), (px, py + 2)], OUTLINE)
                p.poly([(px, py - 1), (qx, qy - 1), (qx, qy + 1), (px, py + 1)], RAIL_HL)
        for x in posts:
            p.rect(x - 2, ceiling, 4, 22, OUTLINE)
            p.circle(x, ceiling + 28, 9, OUTLINE)
            p.circle(x, ceiling + 28, 7, RAIL)
            p.circle(x, ceiling + 28, 2, OUTLINE)
    return draw


def sheave(x, ceiling, r=40):
    """A big sheave wheel at a way down: the cable's turn, spoked, on its frame."""
    def draw(p):
        p.rects([(x - r - 8, ceiling, 8, r + 30), (x + r, ceiling, 8, r + 30)], TIMBER_SHADE)
        p.circle(x, ceiling + r + 10, r + 2, OUTLINE)
        p.circle(x, ceiling + r + 10, r, RAIL)
        p.circle(x, ceiling + r + 10, r - 6, BACK_DARK)
        cy = ceiling + r + 10
        for k in range(6):
            a = math.pi * k / 3
            ex, ey = x + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a)
            p.poly([(x - 2, cy), (ex - 2, ey), (ex + 2, ey), (x + 2, cy)], RAIL)
        p.circle(x, cy, 6, RAIL_HL)
        p.circle(x, cy, 2, OUTLINE)
    return draw


def bones(x, floor):
    def draw(p):
        p.rects([(x, floor - 4, 26, 4), (x + 30, floor - 3, 14, 3)], BONE)
        p.circle(x + 52, floor - 6, 6, BONE)
        p.rect(x + 49, floor - 7, 3, 3, OUTLINE)
    return draw


def rails(x0, x1, floor):
    def draw(p):
        p.rects([(sx, floor - 5, 18, 5) for sx in range(x0 + 6, x1 - 18, 40)], TIMBER_SHADE)
        p.rect(x0, floor - 9, x1 - x0, 3, RAIL)
        p.rect(x0, floor - 9, x1 - x0, 1, RAIL_HL)
    return draw


def ladder(x, y0, y1):
    """A ladder up a shaft (a teleport takes the hero up or down it)."""
    def draw(p):
        p.rects([(x, y0, 4, y1 - y0), (x + 30, y0, 4, y1 - y0)], TIMBER)
        p.rects([(x, ry, 34, 3) for ry in range(y0 + 8, y1 - 4, 16)], TIMBER_HL)
    return draw


def tunnel(x, floor, w=96, ht=136):
    """A dark tunnel mouth in its timber frame."""
    def draw(p):
        p.rect(x - 10, floor - ht - 12, w + 20, ht + 12, TIMBER_SHADE)
        p.rect(x, floor - ht, w, ht, VOID)
        p.rect(x - 10, floor - ht - 12, w + 20, 4, TIMBER_HL)
    return draw


def cart(x, floor):
    """An old ore cart, derailed."""
    def draw(p):
        p.poly([(x, floor - 40), (x + 70, floor - 40), (x + 62, floor - 12), (x + 8, floor - 12)], RAIL)
        p.rect(x, floor - 40, 70, 4, RAIL_HL)
        p.circle(x + 16, floor - 8, 8, OUTLINE)
        p.circle(x + 54, floor - 8, 8, OUTLINE)
        p.rects([(x + 12, floor - 50, 16, 10), (x + 34, floor - 54, 20, 14)], ROCK)
    return draw


def crates(x, floor):
    def draw(p):
        for bx, by, s in ((x, floor - 40, 40), (x + 42, floor - 32, 32), (x + 10, floor - 72, 32)):
            p.rect(bx, by, s, s, TIMBER_SHADE)
            p.rect(bx + 3, by + 3, s - 6, s - 6, TIMBER)
            p.poly([(bx + 3, by + s - 6), (bx + s - 6, by + 3), (bx + s - 3, by + 6), (bx + 6, by + s - 3)], TIMBER_SHADE)
    return draw


def hut(x0, x1, floor, ht=200):
    """A plank hut front built into the cave: the hideout's walls."""
    def draw(p):
        p.rect(x0, floor - ht, x1 - x0, ht, TIMBER_SHADE)
        p.rects([(px, floor - ht, 30, ht) for px in range(x0 + 4, x1 - 30, 34)], TIMBER)
        p.rects([(px, floor - ht, 3, ht) for px in range(x0 + 4, x1 - 30, 34)], TIMBER_HL)
        p.rect(x0 - 8, floor - ht - 10, x1 - x0 + 16, 12, TIMBER_HL)
    return draw


def machine(x, floor, w=160, ht=120):
    """Mining machinery against the wall: a rusty engine block with a flywheel."""
    def draw(p):
        p.rect(x, floor - ht, w, ht, "#5A4636")
        p.rect(x, floor - ht, w, 4, BACK_LIGHT)
        p.rects([(x + 10, fy, w - 20, 4) for fy in range(floor - ht + 14, floor - 10, 14)], ROCK_SHADE)
        p.circle(x + w + 30, floor - ht // 2, 34, RAIL)
        p.circle(x + w + 30, floor - ht // 2, 10, OUTLINE)
    return draw
