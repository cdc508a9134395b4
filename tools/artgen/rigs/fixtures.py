"""Crates and their debris, chests, lockers, door leaves, flashers and buttons."""
import math

import palette as P
import shapes as S
from emit import Clip, radial_gradient
from geom import rotate, translate
from paint import detail, part
from palette import Material

RIG = "rigs/fixtures.py"
CRATE = Material("#A87A48")
METAL = Material("#6E7378")
DARK = "#26231E"
NAIL = "#7E848A"
RIVET = "#B4BAC0"
# a heavy outer line in each family's darkest line tone, fine lines between the parts
WOOD_INK = (CRATE.line, 3.0, 1.0)
STEEL_INK = (P.line("#6A7888"), 3.2, 1.0)
SMALL_INK = (P.line(METAL.base), 2.4, 1.0)


def multi(*cmds):
    return [c for x in cmds for c in x]


def inked_clip(name, ink):
    c = Clip(name, RIG)
    c.ink = ink
    return c


def crate(size, health):
    h = size / 2.0
    out = part(S.rrect(-h, -h, size, size, 1.5), CRATE, shade=S.rrect(-h, h * 0.3, size, h * 0.7, 1.0),
               hl=S.rrect(-h + 1, -h + 1, size - 2, 1.6, 0.6), width=1.5)
    b = 4.5 if size > 30 else 3.5
    for x, y, w, hh in ((-h, -h, size, b), (-h, h - b, size, b), (-h, -h, b, size), (h - b, -h, b, size)):
        out += part(S.rrect(x, y, w, hh, 0.8), Material(P.shade(CRATE.base), CRATE.line), width=1.0)
    # the panel is three planks behind the brace; a nail where each board crosses another
    k = (2 * h - 2 * b) / 3.0
    out += detail([[(-h + b, -h + b + k * j), (h - b, -h + b + k * j)] for j in (1, 2)], seam=P.mix(CRATE.line, CRATE.base, 0.3))
    out.append(S.Shape(S.poly([(-h + b, -h + b + 1.5), (h - b - 1.5, h - b), (h - b, h - b - 1.5), (-h + b + 1.5, -h + b)]),
                       P.shade(CRATE.base), CRATE.line, 1.0))
    c = b / 2.0
    nails = [(x, y) for x in (-h + c, h - c) for y in (-h + c, h - c)] + [(0, -h + c), (0, h - c), (-h + c, 0), (h - c, 0)]
    out += detail(bolts=nails, bolt=NAIL, r=0.85 if size > 30 else 0.7)
    for k in range(health - 1):  # cracks of a damaged crate
        x0 = -h * 0.5 + k * h * 0.45
        out.append(S.Shape(S.poly([(x0, -h + b), (x0 + 3, -h * 0.2), (x0 - 1, h * 0.25), (x0 + 2, h - b)], closed=False),
                           "none", DARK, 1.2))
    return out


def crates():
    out = []
    for name, size in (("BoxBig_mc", 38), ("BoxSmall_mc", 26)):
        c = inked_clip(name, (CRATE.line, 3.0 if size > 30 else 2.6, 1.0))
        for hp in range(1, 5):
            c.frame().draw(crate(size, hp))
        out.append(c)
    # big crate debris: 1 top, 2 right, 3 bottom, 4 left boards, 5 the centre, each centred
    # the debris keeps the crate's line: its boxes are measured on the parts' own outlines
    c = inked_clip("BoxBigParts_mc", (CRATE.line, 2.6, 1.0))
    bm = Material(P.shade(CRATE.base), CRATE.line)
    for w, hh in ((38, 4.5), (4.5, 38), (38, 4.5), (4.5, 38)):
        c.frame().draw(part(S.rrect(-w / 2, -hh / 2, w, hh, 0.8), bm, width=1.0))
    seam = P.mix(CRATE.line, CRATE.base, 0.3)
    f = c.frame()
    f.draw(part(S.rrect(-14.5, -14.5, 29, 29, 1.0), CRATE, shade=S.rrect(-14.5, 4, 29, 10.5, 1.0)))
    f.draw(detail([[(-14.5, y), (14.5, y)] for y in (-4.8, 4.8)], seam=seam))  # the panel's planks
    out.append(c)
    # small crate debris in crate coordinates: 1 top + left, 2 bottom + right, 3 centre
    c = inked_clip("BoxSmallParts_mc", (CRATE.line, 2.6, 1.0))
    c.frame().draw(part(S.poly([(-13, -13), (13, -13), (13, -9.5), (-9.5, -9.5), (-9.5, 13), (-13, 13)]), bm, width=1.0))
    c.frame().draw(part(S.poly([(13, -9.5), (13, 13), (-9.5, 13), (-9.5, 9.5), (9.5, 9.5), (9.5, -9.5)]), bm, width=1.0))
    f = c.frame()
    f.draw(part(S.rrect(-9.5, -9.5, 19, 19, 0.8), CRATE, shade=S.rrect(-9.5, 3, 19, 6.5, 0.8)))
    f.draw(detail([[(-9.5, y), (9.5, y)] for y in (-3.2, 3.2)], seam=seam))
    out.append(c)
    return out


def chest(name, trim, body="#7A4E2E", bound=False):
    """12 frames: closed, then the lid swings open on its hinge at the back edge (it plays once
    at half speed): it lifts fast, slows, overshoots upright a little and settles back on it.
    A bound chest (the silver one) is iron-bound: its corners are capped with riveted plates and
    its bands studded, so it tells from the plain bronze one by its shape, not its band colour."""
    wood = Material(body)
    band = Material(trim)
    c = inked_clip(name, (wood.line, 3.0, 1.0))
    swing = [0.0, -14.0, -34.0, -56.0, -75.0, -88.0, -96.0, -99.0, -97.0, -94.0, -93.0, -93.0]
    for i in range(12):
        t = min(1.0, i / 10.0)
        f = c.frame()
        lid_ang = swing[i]
        if t > 0.2:  # the heap of coins rises into view, glinting, as the lid opens
            k = min(1.0, (t - 0.2) / 0.6)
            heap = S.smooth([(-13, -3), (-9, -4 - 3 * k), (-3, -4 - 5 * k), (3, -4 - 5.5 * k), (9, -4 - 3.5 * k), (13, -3)])
            f.draw(S.Shape(heap, P.GOLD, P.line(P.GOLD), 1.0), ink=False)
            f.draw(S.Shape(multi(S.ellipse(-6, -4 - 2.6 * k, 2.0, 0.9), S.ellipse(2, -4 - 4 * k, 2.0, 0.9),
                                 S.ellipse(7, -4 - 2.2 * k, 1.8, 0.8), S.circle(-1.5, -4 - 4.6 * k, 0.8)), "#FFF6C8"), ink=False)
        f.draw(part(S.rrect(-16, -4, 32, 18, 2), wood, shade=S.rrect(-16, 6, 32, 8, 1.5), width=1.5))
        f.draw(part(S.rrect(-16, 3, 32, 3, 0.8), band, width=1.0))
        for x in (-13, 11):
            f.draw(part(S.rrect(x, -4, 2.5, 18, 0.6), band, width=1.0))
        if bound:
            # riveted corner plates over the box's four corners and studs along the middle band
            for sx in (-1, 1):
                for y0, y1 in ((-4, 1), (14, 9)):
                    x0 = 16 * sx
                    f.draw(part(S.poly([(x0, y0), (x0 - 7 * sx, y0), (x0, y1)]), band, width=1.0))
            f.draw(detail(bolts=[(x, 4.5) for x in (-8, -5, 5, 8)] + [(14.2 * sx, y) for sx in (-1, 1) for y in (-2.2, 12.2)],
                          bolt=P.shade(trim), r=0.7))
        # the lock plate under the lid's clasp, with its keyhole
        f.draw(part(S.rrect(-3, -3.5, 6, 6, 1), band, width=1.0))
        f.draw(S.Shape(S.circle(0, -1.2, 0.9) + S.poly([(-0.6, -1), (0.6, -1), (0.8, 1.4), (-0.8, 1.4)]), DARK))
        lid = part(S.poly([(0, 0), (0, -5), (4, -8.5), (16, -10), (28, -8.5), (32, -5), (32, 0)]), wood,
                   hl=S.rrect(3, -8, 26, 1.6, 0.8), width=1.5)
        lid += part(S.rrect(13.5, -9, 5, 5, 1), band, width=1.0)
        if bound:
            # iron caps on the lid's two ends
            lid += part(S.poly([(0, 0), (0, -5), (4, -8.5), (6, -8.2), (6, 0)]), band, width=1.0)
            lid += part(S.poly([(32, 0), (32, -5), (28, -8.5), (26, -8.2), (26, 0)]), band, width=1.0)
        m = translate(-16, -4) * rotate(lid_ang)
        f.draw([s.mapped(m) for s in lid])
        # the hinge knuckle, over box and lid
        f.draw(part(S.rrect(-18.0, -6.0, 4.0, 4.0, 1.2), band, width=1.0))
        # the planks' joints in one line: two across the box between its bands, one along the lid
        f.draw(detail([[(-10.5, 10.5), (11, 10.5)], [(-10.5, 0), (-3, 0)], [(3, 0), (11, 0)],
                       [m.apply(2, -3.5), m.apply(13.5, -3.5)], [m.apply(18.5, -3.5), m.apply(30, -3.5)]],
                      seam=P.mix(wood.line, wood.base, 0.3)))
    return c


def locker():
    """10 frames: frame 1 closed, the door swings open."""
    body = Material("#5E7060")
    c = inked_clip("Locker_mc", (body.line, 3.0, 1.0))
    for i in range(10):
        t = i / 9.0
        f = c.frame()
        f.draw(part(S.rrect(-17, -31, 34, 62, 2), body, shade=S.rrect(-17, 10, 34, 21, 2), hl=S.rrect(-16, -30, 32, 2, 1)))
        f.draw(S.Shape(S.rrect(-14, -28, 28, 56, 1), "#1E2420"))
        for y in (-20, 0):
            f.draw(S.Shape(S.rrect(-12, y, 24, 2, 0.5), "#3A4238"))
        w = 28 * (1 - t) + 4 * t  # the door turns toward the viewer: narrower
        door = part(S.rrect(-14, -28, w, 56, 1.5), Material(P.hl(body.base), body.line),
                    details=[(S.rrect(-14 + w * 0.15, -22 + k * 3.2, w * 0.5, 1.2, 0.4), body.shade) for k in range(3)], width=1.2)
        f.draw(door)
        # two hinges on the door's fixed edge, the frame's corner rivets, the door's panel seam
        f.draw(S.Shape(S.rrect(-15.6, -22, 3.0, 6, 0.8) + S.rrect(-15.6, 16, 3.0, 6, 0.8), "#A4ADA4", body.line, 0.8))
        seams = [[(-14 + w * 0.12, 6), (-14 + w * 0.88, 6)]] if w > 8 else []
        f.draw(detail(seams, [(-15, -29), (15, -29), (-15, 29), (15, 29)], seam=body.shade, bolt=P.hl(body.hl), r=0.7))
        if t < 0.5:
            f.draw(S.Shape(S.rrect(-14 + w - 5, -2, 2.5, 6, 0.8), "#C9A64A", DARK, 0.8))
    return c


def door_part():
    steel = Material("#6A7888")
    c = inked_clip("DoorPart_mc", STEEL_INK)
    for pts in ([(-21, -42), (21, -42), (21, 21), (-21, 42)], [(-21, -21), (21, -42), (21, 42), (-21, 42)]):
        f = c.frame()
        f.draw(part(S.poly(pts), steel, hl=S.poly([(pts[0][0] + 1, pts[0][1] + 1), (pts[1][0] - 1, pts[1][1] + 1),
                                                     (pts[1][0] - 1, pts[1][1] + 3), (pts[0][0] + 1, pts[0][1] + 3)]), width=1.5))
        for y in (-30, -10, 10, 30):
            f.draw(S.Shape(S.rrect(-17, y - 1, 34, 2, 0.6), P.shade(steel.base)))
        # a hazard mark near the outer edge of each leaf
        mark = [(-19, -38), (-13, -38), (-16, -33)] if pts[3] == (-21, 42) and pts[0] == (-21, -42) else [(13, 38), (19, 38), (16, 33)]
        f.draw(S.Shape(S.poly(mark), "#E3B23C", DARK, 0.8))
        # rivets down both edges of the leaf, clear of its slanted meeting edge
        lo = {x: max(y for px, y in pts if px == x) for x in (-21, 21)}
        hi = {x: min(y for px, y in pts if px == x) for x in (-21, 21)}
        riv = [(x * 0.83, y) for x in (-21, 21) for y in range(-36, 40, 12) if hi[x] + 4 < y < lo[x] - 4]
        f.draw(detail(bolts=riv, bolt=P.hl(steel.hl), r=0.8))
    return c


def lamp(name, frames, rest, colour, size=10.0):
    """A warning lamp: lit frames glow, the rest frame is dark."""
    c = inked_clip(name, SMALL_INK)
    c.add_def(radial_gradient("g", [(0.0, "#FFFFFF", 0.9), (0.4, colour, 0.6), (1.0, colour, 0.0)]))
    for i in range(frames):
        k = 0.5 + 0.5 * math.cos(2 * math.pi * (i - (rest - 1 if rest else 0)) / frames) if rest else \
            0.5 + 0.5 * math.cos(2 * math.pi * (i % (frames - 1)) / (frames - 1))
        lit = 1 - k if rest else k
        f = c.frame()
        f.draw(part(S.rrect(-5, 3, 10, 4, 1), METAL, width=1.0))
        f.draw(S.Shape(S.ellipse(0, 0, 4.5, 4.2), P.mix("#4A3020", colour, lit), P.line(colour), 1.0))
        if lit > 0.15:
            f.draw(S.Shape(S.circle(0, 0, size), "none", None, 0, lit, grad="g"), ink=False)
    c.min_rect = (-12, -12, 24, 24)
    return c


def buttons():
    out = []
    screws = lambda pts: detail(bolts=pts, bolt=RIVET, r=0.7)  # noqa: E731
    c = inked_clip("Button_mc", SMALL_INK)  # 1 up, 2 pressed
    for down in (False, True):
        f = c.frame()
        f.draw(part(S.rrect(-12, 10, 24, 8, 2), METAL))
        f.draw(screws([(-9, 14), (9, 14)]))
        f.draw(part(S.rrect(-2, -10 + (10 if down else 0), 4, 20 - (10 if down else 0), 1), METAL, width=1.0))
        f.draw(part(S.circle(0, -12 + (10 if down else 0), 4.5), Material("#D9463B" if not down else "#7EE1A1"), width=1.2))
    out.append(c)
    c = inked_clip("ButtonWall_mc", SMALL_INK)  # 1 left/on, 2 other
    for on in (True, False):
        f = c.frame()
        f.draw(part(S.rrect(-9, -9, 18, 18, 2), Material("#3C4046")))
        f.draw(screws([(-6.5, -6.5), (6.5, -6.5), (-6.5, 6.5), (6.5, 6.5)]))
        f.draw(part(S.rrect(-2, -6, 4, 12, 1.2), METAL, width=1.0))
        m = rotate(-30 if on else 30)
        f.draw([s.mapped(m) for s in part(S.rrect(-1.5, -8, 3, 8, 1), Material("#7EE1A1" if on else "#D9463B"), width=1.0)])
    out.append(c)
    keys = {"Blue": "#4A8FE0", "Green": "#79B543", "Yellow": "#E3C23A"}
    for name, col in keys.items():
        c = inked_clip("ButtonKey%s_mc" % name, SMALL_INK)
        for i in range(12):
            k = 0.5 + 0.5 * math.cos(2 * math.pi * (i % 11) / 11.0)
            f = c.frame()
            f.draw(part(S.rrect(-9, -11, 18, 22, 2), Material("#3C4046")))
            f.draw(screws([(-6.5, 8.5), (6.5, 8.5)]))
            f.draw(S.Shape(S.rrect(-6, -8, 12, 8, 1), P.mix(P.shade(col), col, k), P.line(col), 1.0))
            f.draw(S.Shape(S.rrect(-3, 3, 6, 4, 1), "#1A1A1A"))
        out.append(c)
    c = inked_clip("ButtonKeyOff_mc", SMALL_INK)  # 1 yellow, 2 blue, 3 green
    for col in (keys["Yellow"], keys["Blue"], keys["Green"]):
        f = c.frame()
        f.draw(part(S.rrect(-9, -11, 18, 22, 2), Material("#3C4046")))
        f.draw(screws([(-6.5, 8.5), (6.5, 8.5)]))
        f.draw(S.Shape(S.rrect(-6, -8, 12, 8, 1), P.shade(P.shade(col)), P.line(col), 1.0))
        f.draw(S.Shape(S.rrect(-3, 3, 6, 4, 1), "#1A1A1A"))
    out.append(c)
    return out


def build():
    out = crates()
    out += [chest("BronzeChest_mc", "#D08A3E"), chest("SilverChest_mc", "#B8C0C8", "#5E4636", bound=True), chest("GoldChest_mc", "#FFF0A8", P.GOLD)]
    out += [locker(), door_part(), lamp("Flasher_mc", 12, 6, "#FF9A2E"), lamp("FlasherLamp1_mc", 12, 0, "#D9463B")]
    out += buttons()
    return out
