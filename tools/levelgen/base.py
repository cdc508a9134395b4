"""The bunker world's look (the art bible's BASE palette): poured concrete instead of the lab's
steel panels. The foreground draws the ground rectangles as concrete mass (a lit, chamfered
edge, the marks of the board forms, tie holes in rows, expansion joints and rebar where a slab
is cut), the background the rooms' back walls as concrete block courses over an olive painted
dado with a signal-orange stripe, and the pieces of a military base: caged lamps with soft
halos, cable trays, ducts, blast-door frames, stencilled plates, bunks, lockers, the garage's
shutter and crane, the radio desk, the pods' hangar behind its glass and the tunnel's mouth.

The machinery is the lab's (its Painter, pixel words, masks and slab finder); only the look
differs. Flat fills and integer geometry, as every painter of the layouts.
"""
from lab import Painter, word, word_width, distances, sub_mask, slabs, subtract  # noqa: F401
from mask import Mask

# the BASE palette (art bible 3.3) and the tones derived from it
VOID = "#111310"
BACK_DARK = "#34372F"
BACK = "#555A4E"
BACK_LIGHT = "#7A8070"
BACK_MID = "#474B41"
SOLID = "#6A6F62"
SOLID_SHADE = "#44483F"
SOLID_DEEP = "#383B33"
LIP = "#8E9482"
LIP_HL = "#B2B7A4"
OUTLINE = "#14160F"
OLIVE = "#4C5838"
OLIVE_LIGHT = "#6E7D4E"
OLIVE_DARK = "#343D27"
SIGNAL = "#E2892E"
SIGNAL_DARK = "#3A2A18"
SCREEN = "#7EE1A1"
SCREEN_DIM = "#2F5E45"
LAMP = "#F2D89A"
RUST = "#7A4A2A"
GLASS = "#6FA89A"


# ------------------------------------------------------------------------------- foreground
def foreground(width, height, solids, thin, decor, filled=()):
    """The layout's own picture, in front of everything: the ground as concrete (a lit edge over
    one body tone, a darker core), the walkable lips with their chamfer, the board-form lines and
    tie holes in the slabs, expansion joints every few metres, then the thin decks as steel
    grating on brackets, then the decor."""
    p = Painter()
    m = Mask(width, height)
    for x0, y0, x1, y1 in solids:
        m.fill(x0, y0, x1, y1)
    tone = m.copy()
    for x0, y0, x1, y1 in filled:
        tone.fill(x0, y0, x1, y1)
    dist = distances(tone)
    body = sub_mask(tone, dist, 3)
    for i in range(len(body.cells)):
        body.cells[i] &= m.cells[i]
    p.rects(m.rects(), SOLID)
    p.rects(body.rects(), SOLID_SHADE)
    lips, lines, hls, marks = [], [], [], []
    for x0, y, x1, _ in m.edge_runs("top"):
        if y <= 0:
            continue
        lips.append((x0, y, x1 - x0, 3))
        lines.append((x0, y + 3, x1 - x0, 1))
        hls.append((x0, y + 4, x1 - x0, 2))
        # a painted kerb band under the walking edge, every 256 px an expansion joint
        marks += [(jx, y + 8, 2, 14) for jx in range((x0 // 256 + 1) * 256, x1 - 8, 256)]
    for x0, y, x1, _ in m.edge_runs("bottom"):
        if y >= height:
            continue
        lines.append((x0, y - 2, x1 - x0, 2))
        hls.append((x0, y - 6, x1 - x0, 2))
    for x, y0, _, y1 in m.edge_runs("left") + m.edge_runs("right"):
        if 0 < x < width:
            lines.append((x - 1, y0, 2, y1 - y0))
    for x, y0, _, y1 in m.edge_runs("left"):
        if 0 < x < width:
            hls.append((x + 1, y0 + 4, 2, max(0, y1 - y0 - 4)))
    # the slabs in section: board-form lines along them, tie holes in two rows, a darker core
    deep, forms, ties = [], [], []
    for k, (x0, y0, x1, y1) in enumerate(slabs(solids, height)):
        if x1 - x0 < 256:
            continue
        opened = [(ox, oy, ox + ow, oy + oh) for ox, oy, ow, oh in subtract((x0, y0, x1 - x0, y1 - y0), solids)]
        n0 = (len(deep), len(forms), len(ties))
        deep.append((x0 + 24, y0 + 40, x1 - x0 - 48, y1 - y0 - 70))
        for fy in range(y0 + 30, y1 - 20, 24):
            forms.append((x0 + 10, fy, x1 - x0 - 20, 1))
        off = (k * 41) % 96
        for ty in (y0 + 42, y1 - 34):
            ties += [(tx, ty, 4, 4) for tx in range(x0 + 40 + off, x1 - 30, 96)]
        for rs, n in zip((deep, forms, ties), n0):
            rs[n:] = [part for r in rs[n:] for part in subtract(r, opened)]
    # the outer walls, the roof and the rock floor under the base: the same board-form lines
    # and tie holes on the thick masses the slabs are not
    for x0, y0, x1, y1 in solids:
        if x1 - x0 < 96 or y1 - y0 < 96 or (x1 - x0 >= 256 and 0 < y0 and y1 < height and y1 - y0 < 200):
            continue
        n0 = (len(forms), len(ties))
        for fy in range(y0 + 20, y1 - 12, 24):
            forms.append((x0 + 10, fy, x1 - x0 - 20, 1))
        for ty in range(y0 + 32, y1 - 20, 72):
            ties += [(tx, ty, 4, 4) for tx in range(x0 + 28 + (ty // 72 % 2) * 48, x1 - 20, 96)]
        if y1 - y0 > 300:
            deep.append((x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 40))
    p.rects(deep, SOLID_DEEP)
    p.rects(forms, SOLID_SHADE)
    p.rects(ties, OUTLINE)
    p.rects(marks, SOLID_DEEP)
    for x0, y0, x1, y1 in thin:
        grating(p, x0, y0, x1, y1, lips, lines, hls)
    p.rects(lips, LIP)
    p.rects(hls, LIP_HL)
    p.rects(lines, OUTLINE)
    for piece in decor:
        piece(p)
    return p


def grating(p, x0, y0, x1, y1, lips, lines, hls):
    """A steel grating deck on angle brackets under it."""
    h = y1 - y0
    p.rect(x0, y0, x1 - x0, h, SOLID_SHADE)
    p.rects([(gx, y0 + 5, 3, h - 8) for gx in range(x0 + 6, x1 - 4, 10)], OUTLINE)
    p.rects([(bx, y1, 6, 22) for bx in range(x0 + 20, x1 - 10, 96)], SOLID_DEEP)
    for bx in range(x0 + 20, x1 - 10, 96):
        p.poly([(bx + 6, y1), (bx + 28, y1), (bx + 6, y1 + 20)], SOLID_DEEP)
    lips.append((x0, y0, x1 - x0, 3))
    lines.append((x0, y0 + 3, x1 - x0, 1))
    hls.append((x0, y0 + 4, x1 - x0, 1))
    lines.append((x0, y1 - 1, x1 - x0, 2))


# ------------------------------------------------------------------------------- front decor
def cable_tray(x0, x1, y):
    """A cable tray under a ceiling: a ladder tray on hangers with three bundled cables."""
    def draw(p):
        p.rects([(hx, y - 4, 3, 8) for hx in range(x0 + 30, x1 - 10, 160)], SOLID_DEEP)
        p.rect(x0, y + 4, x1 - x0, 3, SOLID)
        p.rect(x0, y + 14, x1 - x0, 3, SOLID)
        p.rect(x0, y + 7, x1 - x0, 7, OLIVE_DARK)
        p.rect(x0, y + 8, x1 - x0, 2, OLIVE)
        p.rect(x0, y + 11, x1 - x0, 2, RUST)
        p.rects([(rx, y + 4, 2, 13) for rx in range(x0 + 8, x1 - 4, 32)], SOLID_SHADE)
    return draw


def chevrons(x0, x1, y, h=8):
    """Signal-orange chevrons on a dark band along a shaft's edge."""
    def draw(p):
        p.rect(x0, y, x1 - x0, h, SIGNAL_DARK)
        for sx in range(x0, x1 - 4, 12):
            p.poly([(sx, y + h), (sx + 5, y + h), (min(x1, sx + 9), y), (min(x1, sx + 4), y)], SIGNAL)
    return draw


def lift_pit(x0, x1, y0, y1):
    """The buffer pit under a lift's lowest stop: concrete walls, two spring buffers and
    chevrons on its floor, so the hole reads as machinery when the car is away."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, SOLID_DEEP)
        p.rect(x0 + 4, y0, x1 - x0 - 8, y1 - y0 - 4, VOID)
        for bx in (x0 + 18, x1 - 32):
            p.rect(bx, y1 - 26, 14, 22, SOLID_SHADE)
            p.rects([(bx - 2, yy, 18, 2) for yy in range(y1 - 24, y1 - 6, 5)], LIP)
            p.rect(bx - 2, y1 - 28, 18, 4, SIGNAL)
        chevrons(x0 + 4, x1 - 4, y1 - 8, 4)(p)
    return draw


def glass_front(x0, x1, y0, y1):
    """The hangar's armoured glass over F2's corridor: faint panes with lit edges and frames,
    so the sleeping army reads behind it."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, GLASS, opacity=0.12)
        p.rects([(gx, y0, 6, y1 - y0) for gx in range(x0, x1, 130)] + [(x1 - 6, y0, 6, y1 - y0)], SOLID_SHADE)
        p.rect(x0, y1 - 10, x1 - x0, 10, SOLID_SHADE)
        for gx in range(x0 + 20, x1 - 40, 130):
            p.poly([(gx, y1 - 20), (gx + 8, y1 - 20), (gx + 50, y0 + 20), (gx + 42, y0 + 20)], LIP_HL, opacity=0.25)
    return draw


def stencil(x, y, text, fill=SIGNAL, px=3):
    """A stencilled plate on the concrete: the word over a dark olive plate with bolts."""
    def draw(p):
        w = word_width(text, px)
        p.rect(x - 8, y - 7, w + 16, 7 * px + 14, OUTLINE)
        p.rect(x - 6, y - 5, w + 12, 7 * px + 10, OLIVE_DARK)
        p.rects([(x - 4, y - 3, 2, 2), (x + w + 2, y - 3, 2, 2), (x - 4, y + 7 * px + 1, 2, 2),
                 (x + w + 2, y + 7 * px + 1, 2, 2)], LIP)
        word(p, text, x, y, px, fill)
    stencil_box = (x - 8, y - 7, x + word_width(text, px) + 8, y + 7 * px + 7)
    draw.sign_box = stencil_box
    return draw


def door_frame(x, floor):
    """The heavy steel frame of a double door's opening: the jambs with chevrons and the
    lintel beam with its warning lamp."""
    def draw(p):
        top = floor - 196
        p.rect(x - 44, top - 18, 88, 18, SOLID_SHADE)
        p.rect(x - 44, top - 18, 88, 3, LIP)
        chevrons(x - 38, x + 38, top - 12, 8)(p)
        p.rect(x - 6, top - 30, 12, 12, SIGNAL)
        p.rect(x - 3, top - 27, 6, 6, LAMP)
    return draw


def blast_frame(x, ceiling, floor):
    """The blast door's frame before the tunnel: massive jambs, rivets and a signal lamp."""
    def draw(p):
        p.rect(x - 40, ceiling, 80, 28, SOLID_SHADE)
        p.rect(x - 40, ceiling + 25, 80, 3, LIP)
        p.rect(x - 14, ceiling + 28, 28, floor - ceiling - 28, SOLID_SHADE, opacity=0.55)
        p.rects([(x - 10, yy, 3, 3) for yy in range(ceiling + 40, floor - 10, 32)] +
                [(x + 7, yy, 3, 3) for yy in range(ceiling + 40, floor - 10, 32)], LIP)
        p.rect(x - 8, ceiling + 34, 16, 10, SIGNAL)
    return draw


# ------------------------------------------------------------------------------- background
def background(width, height, rooms, windows, features):
    """The back walls, opaque over the whole level: a dark void behind the solid ground, in
    every room a wall of concrete block courses over an olive dado with an orange stripe, the
    ceiling's shadow and the floor's occlusion band, then the features."""
    p = Painter(holes=windows)
    p.rect(0, 0, width, height, VOID)
    for room in rooms:
        room_wall(p, *room)
    for f in features:
        f(p)
    return p


def room_wall(p, x0, y0, x1, y1):
    """A room's back wall of block courses: 32-px courses, the joints staggered by course, a
    few darker blocks, pilasters of poured concrete every 384 px."""
    h = y1 - y0
    p.rect(x0, y0, x1 - x0, h, BACK)
    dado = y1 - 96
    courses, joints, stains = [], [], []
    for k, cy in enumerate(range(y0 + 24, dado, 32)):
        courses.append((x0, cy, x1 - x0, 2))
        off = 0 if k % 2 else 32
        joints += [(jx, cy + 2, 2, 30) for jx in range(x0 + off, x1, 64)]
        stains += [(sx, cy + 2, 62, 30) for sx in range(x0 + off + 2 + (k * 193) % 448, x1 - 64, 448 + (k * 37) % 96)]
    p.rects(stains, BACK_MID)
    p.rects(courses, BACK_DARK)
    p.rects(joints, BACK_DARK)
    # the olive dado and its signal stripe
    p.rect(x0, dado, x1 - x0, y1 - dado, OLIVE)
    p.rect(x0, dado, x1 - x0, 3, OLIVE_LIGHT)
    p.rect(x0, dado + 14, x1 - x0, 6, SIGNAL_DARK)
    p.rect(x0, dado + 15, x1 - x0, 3, SIGNAL)
    p.rects([(sx, dado + 26, 2, y1 - dado - 26) for sx in range(x0 + 64, x1, 128)], OLIVE_DARK)
    # pilasters and the ceiling's shadow
    pil = [(px - 16, y0, 32, dado - y0) for px in range(x0 + 384, x1 - 60, 384)]
    p.rects(pil, BACK_LIGHT)
    p.rects([(px - 12, y0, 24, dado - y0) for px in range(x0 + 384, x1 - 60, 384)], BACK)
    p.rects([(px + 12, y0, 4, dado - y0) for px in range(x0 + 384, x1 - 60, 384)], BACK_DARK)
    p.rect(x0, y0, x1 - x0, 20, BACK_DARK)
    p.rect(x0, y1 - 10, x1 - x0, 10, VOID, opacity=0.5)


def shaft(x0, y0, x1, y1):
    """A lift shaft through a slab: a dark back with the car's guide rails and their brackets."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, VOID)
        p.rect(x0 + 6, y0, x1 - x0 - 12, y1 - y0, BACK_DARK)
        p.rects([(x0 + 8, y0, 5, y1 - y0), (x1 - 13, y0, 5, y1 - y0)], SOLID_SHADE)
        p.rects([(x0 + 8, y0, 1, y1 - y0), (x1 - 13, y0, 1, y1 - y0)], LIP)
        p.rects([(x0 + 6, yy, 9, 4) for yy in range(y0 + 10, y1, 48)] +
                [(x1 - 15, yy, 9, 4) for yy in range(y0 + 10, y1, 48)], SOLID)
    return draw


def lamp(x, y):
    """A caged bulkhead lamp under the ceiling and its light on the wall in falling steps."""
    def draw(p):
        for r, a in ((110, 0.06), (74, 0.09), (44, 0.13)):
            p.poly(_disc(x, y + 50, r), LAMP, opacity=a)
        p.rect(x - 12, y - 6, 24, 6, SOLID_SHADE)
        p.rect(x - 9, y, 18, 14, LAMP)
        p.rects([(x - 10, y + 2, 20, 2), (x - 10, y + 8, 20, 2), (x - 1, y, 2, 14)], SOLID_SHADE)
    return draw


def _disc(cx, cy, r, n=20):
    import math
    return [(cx + r * math.cos(2 * math.pi * k / n), cy + r * 0.8 * math.sin(2 * math.pi * k / n)) for k in range(n)]


def duct(x0, x1, y, h=28):
    """A square ventilation duct along the wall under the ceiling, with its flanges."""
    def draw(p):
        p.rect(x0, y, x1 - x0, h, BACK_LIGHT)
        p.rect(x0, y + h - 6, x1 - x0, 6, BACK_MID)
        p.rect(x0, y + 3, x1 - x0, 2, LIP)
        p.rects([(fx, y - 3, 6, h + 6) for fx in range(x0 + 60, x1 - 10, 192)], BACK_DARK)
    return draw


def arrow(x, y, right=True, fill=SIGNAL):
    """A painted arrow on the wall: the way on."""
    def draw(p):
        s = 1 if right else -1
        p.rect(min(x, x + s * 50), y - 6, 50, 12, fill)
        p.poly([(x + s * 50, y - 16), (x + s * 74, y), (x + s * 50, y + 16)], fill)
    return draw


def shutter(x, ceiling, floor):
    """The garage's rolling shutter, shut behind the truck: slats in a steel frame."""
    def draw(p):
        p.rect(x - 10, ceiling, 46, floor - ceiling, SOLID_SHADE)
        p.rects([(x - 6, sy, 38, 3) for sy in range(ceiling + 8, floor - 4, 12)], BACK_LIGHT)
        p.rect(x - 14, ceiling, 54, 20, SOLID_DEEP)
    return draw


def crane_beam(x0, x1, y):
    """The garage's crane: a steel girder under the ceiling with a trolley and hook."""
    def draw(p):
        p.rect(x0, y, x1 - x0, 20, SOLID_SHADE)
        p.rect(x0, y, x1 - x0, 3, LIP)
        p.rects([(gx, y + 4, 3, 14) for gx in range(x0 + 10, x1, 40)], SOLID_DEEP)
        p.rect(x0 + 180, y + 20, 60, 16, OLIVE)
        p.rect(x0 + 208, y + 36, 4, 60, OUTLINE)
        p.poly([(x0 + 200, y + 96), (x0 + 220, y + 96), (x0 + 216, y + 112), (x0 + 204, y + 108)], SOLID)
    return draw


def tyre_stack(x, floor):
    def draw(p):
        for k in range(3):
            ty = floor - 22 - 22 * k
            p.rect(x - 34, ty, 68, 22, OUTLINE)
            p.rect(x - 30, ty + 3, 60, 16, "#26282A")
            p.rect(x - 12, ty + 8, 24, 6, BACK_DARK)
    return draw


def fuel_rack(x, floor):
    """Jerrycans on a steel shelf."""
    def draw(p):
        p.rect(x - 50, floor - 90, 100, 6, SOLID_SHADE)
        p.rects([(x - 50, floor - 90, 4, 90), (x + 46, floor - 90, 4, 90)], SOLID_SHADE)
        for k in range(4):
            p.rect(x - 44 + 24 * k, floor - 84 + 2, 20, 28, OLIVE if k % 2 else OLIVE_LIGHT)
            p.rect(x - 44 + 24 * k, floor - 40, 20, 38, OLIVE_DARK)
    return draw


def oil_stain(x0, x1, floor):
    def draw(p):
        p.rect(x0, floor - 10, x1 - x0, 10, OUTLINE, opacity=0.35)
    return draw


def gate_console(x, floor):
    """The gate's console beside the garage door: a cabinet with a lamp and a lever."""
    def draw(p):
        p.rect(x - 26, floor - 120, 52, 120, SOLID_SHADE)
        p.rect(x - 22, floor - 116, 44, 40, OLIVE_DARK)
        p.rect(x - 16, floor - 110, 12, 12, SIGNAL)
        p.rect(x + 4, floor - 110, 12, 12, SCREEN_DIM)
        p.rect(x - 3, floor - 70, 6, 30, LIP)
        p.rect(x - 8, floor - 76, 16, 8, "#B8392E")
    return draw


def map_board(x, y):
    """A situation map on the wall: a pale board with contour lines and pins."""
    def draw(p):
        p.rect(x - 84, y - 4, 168, 108, OUTLINE)
        p.rect(x - 80, y, 160, 100, "#A9A98A")
        for k in range(5):
            p.poly([(x - 74, y + 20 + 15 * k), (x - 20, y + 10 + 16 * k), (x + 30, y + 26 + 12 * k),
                    (x + 74, y + 14 + 15 * k), (x + 74, y + 17 + 15 * k), (x + 30, y + 29 + 12 * k),
                    (x - 20, y + 13 + 16 * k), (x - 74, y + 23 + 15 * k)], "#7D7E62")
        p.rects([(x - 40, y + 30, 5, 5), (x + 12, y + 58, 5, 5), (x + 50, y + 24, 5, 5)], "#B8392E")
    return draw


def crate_pile(x, floor):
    """Olive ammunition boxes stacked against the wall."""
    def draw(p):
        for bx, by, w, h in ((x - 60, floor - 40, 60, 40), (x + 2, floor - 40, 60, 40), (x - 30, floor - 72, 56, 32)):
            p.rect(bx, by, w, h, OUTLINE)
            p.rect(bx + 2, by + 2, w - 4, h - 4, OLIVE)
            p.rect(bx + 2, by + 2, w - 4, 3, OLIVE_LIGHT)
            p.rect(bx + w // 2 - 10, by + h // 2 - 3, 20, 6, SIGNAL_DARK)
    return draw


def bunks(x, floor):
    """A two-tier bunk with grey blankets."""
    def draw(p):
        p.rects([(x - 70, floor - 150, 5, 150), (x + 65, floor - 150, 5, 150)], SOLID_SHADE)
        for by in (floor - 40, floor - 110):
            p.rect(x - 70, by, 140, 8, SOLID_SHADE)
            p.rect(x - 64, by - 12, 128, 12, "#6B6E62")
            p.rect(x - 64, by - 14, 30, 6, "#8C8E80")
    return draw


def lockers_row(x, floor, n=4):
    def draw(p):
        for k in range(n):
            lx = x + 46 + 34 * k
            p.rect(lx, floor - 140, 32, 140, OLIVE_DARK)
            p.rect(lx + 2, floor - 136, 28, 132, OLIVE)
            p.rects([(lx + 8, floor - 128 + 6 * j, 16, 2) for j in range(3)], OLIVE_DARK)
            p.rect(lx + 24, floor - 80, 3, 10, LIP)
    return draw


def fan_housing(x, y):
    """The ventilation shaft's housing behind the gear train."""
    def draw(p):
        p.rect(x - 110, y - 50, 220, 130, BACK_DARK)
        p.rect(x - 104, y - 44, 208, 118, SOLID_DEEP)
        p.rects([(x - 100, yy, 200, 3) for yy in range(y - 38, y + 70, 9)], BACK_DARK)
    return draw


def machine_block(x, floor):
    """The ventilation plant: a motor on a plinth with a belt guard and a gauge."""
    def draw(p):
        p.rect(x - 70, floor - 24, 140, 24, SOLID_SHADE)
        p.rect(x - 60, floor - 90, 90, 66, OLIVE)
        p.rect(x - 60, floor - 90, 90, 4, OLIVE_LIGHT)
        p.rect(x + 30, floor - 70, 30, 46, SOLID_DEEP)
        p.circle(x - 15, floor - 57, 14, OLIVE_DARK)
        p.circle(x - 15, floor - 57, 9, "#C9CCB8")
        p.rect(x - 16, floor - 63, 2, 7, OUTLINE)
    return draw


def cells(x0, x1, ceiling, floor):
    """The cell block: barred cells each with its own frame and a gap between them."""
    def draw(p):
        for cx in range(x0 + 20, x1 - 140, 170):
            p.rect(cx, ceiling + 60, 140, floor - ceiling - 60, BACK_DARK)
            p.rect(cx, ceiling + 60, 140, 8, SOLID_SHADE)
            p.rect(cx, floor - 8, 140, 8, SOLID_SHADE)
            p.rects([(bx, ceiling + 68, 4, floor - ceiling - 76) for bx in range(cx + 10, cx + 136, 16)], SOLID)
            p.rect(cx + 96, ceiling + 150, 30, 20, SOLID_SHADE)
    return draw


def hangar(x0, x1, ceiling, deck, pods):
    """The pods' hangar behind the glass: a teal-lit room with a pod frame and cables to each
    sleeping biobot."""
    def draw(p):
        p.rect(x0, ceiling, x1 - x0, deck - ceiling, "#22332E")
        p.rect(x0, ceiling, x1 - x0, 16, BACK_DARK)
        for k in range(pods):
            px = x0 + 45 + 42 * k - 20
            p.rect(px, deck - 120, 40, 120, "#2E4A42")
            p.rect(px + 4, deck - 114, 32, 108, "#3F6A5E")
            p.rect(px + 4, deck - 114, 32, 4, SCREEN)
            p.rect(px + 20, ceiling + 16, 3, deck - 120 - ceiling - 16, OUTLINE)
        p.rect(x0, deck - 8, x1 - x0, 8, SOLID_SHADE)
    return draw


def radio_desk(x, floor):
    """The control centre's radio: a desk with the set, its dials, the handset and the mast
    cable up the wall."""
    def draw(p):
        p.rect(x - 120, floor - 70, 240, 10, SOLID_SHADE)
        p.rects([(x - 116, floor - 60, 8, 60), (x + 108, floor - 60, 8, 60)], SOLID_SHADE)
        p.rect(x - 90, floor - 150, 150, 80, OLIVE_DARK)
        p.rect(x - 86, floor - 146, 142, 72, OLIVE)
        p.rect(x - 76, floor - 136, 60, 26, "#1C2A22")
        p.rect(x - 74, floor - 130, 56, 4, SCREEN)
        for k in range(4):
            p.circle(x + 4 + 14 * k, floor - 96, 5, "#C9CCB8")
        p.rect(x + 70, floor - 96, 22, 26, OUTLINE)
    return draw


def screens_wall(x0, x1, y):
    """A bank of green monitors along the control centre's wall."""
    def draw(p):
        p.rect(x0, y, x1 - x0, 110, BACK_DARK)
        for sx in range(x0 + 12, x1 - 90, 100):
            p.rect(sx, y + 10, 84, 56, OUTLINE)
            p.rect(sx + 4, y + 14, 76, 48, "#1C2A22")
            p.rects([(sx + 8, y + 20 + 9 * j, 30 + (sx * 7 + j * 13) % 40, 3) for j in range(4)], SCREEN)
        p.rect(x0, y + 80, x1 - x0, 6, SOLID_SHADE)
        p.rects([(lx, y + 92, 6, 6) for lx in range(x0 + 20, x1 - 10, 34)], SIGNAL)
    return draw


def map_table(x, floor):
    def draw(p):
        p.rect(x - 70, floor - 60, 140, 10, SOLID_SHADE)
        p.rect(x - 66, floor - 64, 132, 4, "#A9A98A")
        p.rects([(x - 60, floor - 50, 6, 50), (x + 54, floor - 50, 6, 50)], SOLID_SHADE)
    return draw


def sandbags(x, floor):
    """A low wall of sandbags."""
    def draw(p):
        for row in range(3):
            for k in range(4 - row):
                bx = x - 80 + row * 20 + 40 * k
                by = floor - 18 - 16 * row
                p.rect(bx, by, 38, 18, "#6E6248")
                p.rect(bx + 2, by, 34, 4, "#8A7D5E")
    return draw


def tunnel_mouth(x0, x1, ceiling, floor):
    """The tunnel towards the lab shelter: an arched bore in a concrete frame, its ribs stepping
    back and darkening into the hill, the rails and the cable along its wall running in, and its
    lamps fading with the depth."""
    def arch(l, r, top, bottom, shoulder):
        return [(l, bottom), (l, top + shoulder), (l + shoulder, top), (r - shoulder, top), (r, top + shoulder),
                (r, bottom)]

    def draw(p):
        p.rect(x0, ceiling + 40, x1 - x0, floor - ceiling - 40, BACK_DARK)
        p.poly(arch(x0, x1 - 60, ceiling + 60, floor, 50), SOLID_DEEP)
        # the ribs, each a step deeper and darker: concrete rings, then the bore itself
        tones = ("#2A2D26", "#22241F", "#1B1D18", VOID)
        for k, tone in enumerate(tones):
            inset = 20 + 26 * k
            p.poly(arch(x0 + inset, x1 - 60 - inset, ceiling + 80 + 18 * k, floor, 46 - 6 * k), tone)
            if k < 3:
                p.rect(x0 + inset, ceiling + 80 + 18 * k + 46 - 6 * k, 3, floor - ceiling - 126 - 12 * k, "#3A3D34")
                p.rect(x1 - 63 - inset, ceiling + 80 + 18 * k + 46 - 6 * k, 3, floor - ceiling - 126 - 12 * k,
                       "#3A3D34")
        # the rails and sleepers run in and narrow
        mid = (x0 + x1 - 60) // 2
        for k in range(6):
            w = x1 - x0 - 100 - 40 * k
            p.rect(mid - w // 2, floor - 6 - 3 * k, w, 2, "#4A4D44" if k < 3 else "#2F312B")
        p.rects([(sx, floor - 4, 10, 4) for sx in range(x0 + 30, x1 - 90, 34)], "#3A3128")
        # a cable on hooks along the bore's wall, sagging between them
        for k, hx in enumerate(range(x0 + 60, x1 - 120, 90)):
            y = ceiling + 150 + 4 * k
            p.rect(hx, y - 3, 4, 6, SOLID_SHADE)
            p.poly([(hx, y), (hx + 45, y + 10), (hx + 90, y + 2), (hx + 90, y + 4), (hx + 45, y + 12), (hx, y + 2)],
                   "#141510")
        # its lamps, one per rib, and their light in falling steps
        for k, (lx, a) in enumerate(((x1 - 150, 0.9), (mid + 40, 0.6), (mid - 60, 0.35), (x0 + 90, 0.2))):
            ly = ceiling + 100 + 18 * k
            p.poly(_disc(lx + 5, ly + 20, 40 - 6 * k), LAMP, opacity=round(a * 0.12, 3))
            p.rect(lx, ly, 10, 6, LAMP, opacity=a)
    return draw


def tool_board(x, y):
    """A pegboard of tools over the garage's bench: spanners, a saw and a coil of hose."""
    def draw(p):
        p.rect(x - 90, y, 180, 90, OUTLINE)
        p.rect(x - 87, y + 3, 174, 84, "#6B5A40")
        p.rects([(hx, hy, 2, 2) for hx in range(x - 80, x + 82, 12) for hy in range(y + 10, y + 84, 12)], "#4A3E2C")
        for k in range(5):
            p.rect(x - 70 + 14 * k, y + 14, 5, 34 + 4 * k, "#9A9E92")
        p.poly([(x + 10, y + 20), (x + 60, y + 20), (x + 60, y + 34), (x + 10, y + 30)], "#9A9E92")
        p.circle(x + 50, y + 62, 18, "#2A2C26")
        p.circle(x + 50, y + 62, 10, "#6B5A40")
        p.rect(x - 100, y + 150, 200, 10, SOLID_SHADE)
        p.rects([(x - 96, y + 160, 6, 90), (x + 90, y + 160, 6, 90)], SOLID_SHADE)
    return draw


def gun_rack(x, floor):
    """A wall rack of rifles behind a padlocked bar."""
    def draw(p):
        p.rect(x - 60, floor - 150, 120, 110, OLIVE_DARK)
        p.rect(x - 56, floor - 146, 112, 102, BACK_DARK)
        for k in range(5):
            gx = x - 46 + 22 * k
            p.rect(gx, floor - 140, 5, 88, "#2A2C26")
            p.rect(gx - 2, floor - 70, 9, 18, "#6B4A2E")
        p.rect(x - 58, floor - 110, 116, 4, LIP)
        p.rect(x + 40, floor - 114, 10, 12, SIGNAL)
    return draw
