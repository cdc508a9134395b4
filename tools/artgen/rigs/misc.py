"""Smaller world pieces: the magic fly and falling leaf particles, the mine cart and its wheel
and debris, the sack, the sliding door's frame, the space ship and its door, the shop terminal
and the delivery cabinet."""
import math

import palette as P
import shapes as S
from emit import Clip, radial_gradient
from geom import rotate, scale, translate
from paint import detail, part
from palette import Material
from rigs.props import GEAR_INK

RIG = "rigs/misc.py"
HUD = "#7EE1A1"
STEEL = Material("#6A7888")
RUST = Material("#8A4E2E")
RIVET = "#B4BAC0"
# a heavy outer line in each object's darkest line tone, fine lines between its parts
STEEL_INK = (STEEL.line, 3.2, 1.0)


def inked_clip(name, ink):
    c = Clip(name, RIG)
    c.ink = ink
    return c


def magic_fly():
    c = Clip("ParticleMagicFly_mc", RIG)
    for col in ("#FF7AD9", "#B8F930"):
        f = c.frame()
        f.draw(S.Shape(S.circle(0, 0, 3.2), col, None, 0, 0.35))
        f.draw(S.Shape(S.circle(0, 0, 1.6), "#FFFFFF"))
    return c


def leaf():
    """24 frames of a leaf tumbling (the 24th a copy of the 1st)."""
    c = Clip("ParticleLeaf_mc", RIG)
    shape = S.smooth([(-5, 0), (-1, -2.6), (4, -1.2), (5.5, 0), (4, 1.2), (-1, 2.6)])
    for i in range(24):
        t = (i % 23) / 23.0
        sx = max(0.2, abs(math.cos(2 * math.pi * t)))
        m = rotate(360 * t) * scale(1.0, sx)
        f = c.frame()
        f.draw(S.Shape(shape, "#8AA83A", "#3A4A18", 0.8).mapped(m))
        f.draw(S.Shape(S.poly([(-4.5, 0), (5, 0)], closed=False), "none", "#5A7028", 0.6).mapped(m))
    return c


def cart_body():
    out = part(S.poly([(-48, -18), (48, -18), (40, 14), (-40, 14)]), RUST, shade=S.poly([(-44, 2), (44, 2), (40, 14), (-40, 14)]),
               hl=S.poly([(-47, -17), (47, -17), (46.6, -15), (-46.6, -15)]), width=2.0)
    for x in (-30, 0, 30):
        out.append(S.Shape(S.rrect(x - 1.2, -16, 2.4, 28, 0.6), P.shade(RUST.base)))
    out += part(S.rrect(-50, -21, 100, 5, 1.5), Material("#5E5246"), width=1.5)
    # rivets along the rim and down the ribs
    out += detail(bolts=[(x, -18.5) for x in range(-42, 46, 12)] + [(x, y) for x in (-30, 0, 30) for y in (-10, 6)],
                  bolt=P.hl(RUST.hl), r=0.8)
    return out


def cart_wheel():
    """A cart's spoked wheel: a round steel rim with its tread, six spokes and the hub; as wide
    as the toothed wheel it replaces, so the body's wheel keeps its size."""
    mat = Material("#3C4046")
    out = part(S.circle(0, 0, 9.0), mat, width=1.5, details=[(S.circle(0, 0, 6.6), "#23272B")])
    for k in range(6):
        a = math.pi * k / 3 + 0.26
        out.append(S.Shape(S.poly([(2.0 * math.cos(a), 2.0 * math.sin(a)), (6.8 * math.cos(a), 6.8 * math.sin(a))], closed=False),
                           "none", mat.hl, 1.7))
    # the tread's lit upper edge
    out.append(S.Shape(S.poly([(7.8 * math.cos(t), 7.8 * math.sin(t)) for t in [math.pi * (1.15 + 0.07 * i) for i in range(11)]],
                              closed=False), "none", mat.hl, 1.0, 0.8))
    out += part(S.circle(0, 0, 2.4), Material("#6E7378"), width=1.0)
    return out


def sack():
    m = Material("#B09A6E")
    out = part(S.smooth([(0, -12), (7, -8), (11, 4), (8, 11), (-8, 11), (-11, 4), (-7, -8)]), m,
               shade=S.poly([(-10.5, 4), (10.5, 4), (8, 11), (-8, 11)]), hl=S.poly([(-4, -7), (2, -10), (4, -7), (-2, -6)]), width=1.5)
    # the stitched seam down the side and the cord tied round the neck
    out += detail([[(5.5, -6.5), (8.6, 1.0), (8.0, 8.5)]], seam=P.shade(m.shade))
    out.append(S.Shape(S.poly([(-5.5, -8.8), (5.5, -8.8)], closed=False), "none", "#6E5430", 1.2))
    out += part(S.rrect(-4, -11, 8, 2.4, 1), Material("#6E5430"), width=1.0)
    return out


def door_double():
    """The sliding door's frame, drawn in front of everything: housings above -53 and below 53,
    the window between them left open, the flasher lamp at (0, -65) drawn by the game."""
    c = inked_clip("DoorDouble_mc", STEEL_INK)
    f = c.frame()
    for y0, y1 in ((-140, -53), (53, 140)):
        f.draw(part(S.rrect(-31, y0, 62, y1 - y0, 3), STEEL, shade=S.rrect(-31, y0 + (y1 - y0) * 0.6, 62, (y1 - y0) * 0.4, 2.5), width=2.0))
        f.draw(S.Shape(S.rrect(-26, y0 + 6, 52, 5, 1), "#E3B23C", "#26231E", 1.0))
    for x in (-31, 25):
        f.draw(part(S.rrect(x, -53, 6, 106, 1), STEEL, width=1.5))
    # the housings' panel seams and bolts, rivets down the guide rails
    seams = [[(-31, y), (31, y)] for y in (-90, 90)] + [[(0, -80), (0, -57)], [(0, 68), (0, 86)]]
    bolts = [(x, y) for x in (-27, 27) for y in (-134, -96, -84, -58, 58, 84, 96, 134)]
    bolts += [(x, y) for x in (-28, 28) for y in (-40, -14, 14, 40)]
    f.draw(detail(seams, bolts, seam=STEEL.line, bolt=RIVET, r=0.9))
    return c


def space_ship():
    hull = Material("#B7C4CF")
    c = inked_clip("SpaceShip_mc", (P.line("#5B6B7A"), 3.6, 1.0))
    f = c.frame()
    f.draw(part(S.poly([(-46, 60), (-30, 20), (30, 20), (46, 60)]), Material("#5B6B7A"), width=2.0))
    f.draw(part(S.smooth([(0, -62), (26, -30), (34, 20), (0, 40), (-34, 20), (-26, -30)]), hull,
                shade=S.poly([(-32, 8), (32, 8), (34, 20), (0, 40), (-34, 20)]), hl=S.poly([(-4, -58), (4, -58), (14, -34), (-14, -34)]), width=2.0))
    f.draw(part(S.circle(0, -18, 9), Material("#6FE3FF"), hl=S.ellipse(-3, -22, 3.5, 2.0), width=1.5))
    # hull plating: a ring of seams round the nose and the waist, rivets on them
    f.draw(detail([[(-22, -36), (-8, -42), (8, -42), (22, -36)], [(-30, -2), (0, 2), (30, -2)], [(0, 2), (0, 36)]],
                  [(-16, -39), (16, -39), (-20, 0), (20, 0), (-4, 16), (4, 16), (-4, 28), (4, 28)],
                  seam=P.line(hull.shade), bolt=P.hl(hull.hl), r=0.9))
    c.min_rect = (-50, -64, 100, 128)
    return c


def space_ship_door():
    c = inked_clip("SpaceShipDoor_mc", (P.line("#5B6B7A"), 3.2, 1.0))
    f = c.frame()
    f.draw(part(S.rrect(-18, -26, 36, 52, 6), Material("#8A9AAA"), shade=S.rrect(-18, 8, 36, 18, 5), width=2.0,
                details=[(S.rrect(-12, -20, 24, 3, 1), "#5B6B7A"), (S.circle(10, 2, 2.2), HUD)]))
    f.draw(detail([[(-14, -10), (14, -10)]], [(-14, -22), (14, -22), (-14, 22), (14, 22)], seam="#5B6B7A", bolt=RIVET, r=0.8))
    return c


def shop_terminal():
    """16 frames of a screen cycling its offers (the 16th a copy of the 1st)."""
    body = Material("#4C5838")
    c = inked_clip("ShopTerminal_mc", (body.line, 3.2, 1.0))
    for i in range(16):
        t = (i % 15) / 15.0
        f = c.frame()
        f.draw(part(S.rrect(-22, -30, 44, 60, 3), body, shade=S.rrect(-22, 12, 44, 18, 2.5), width=2.0))
        f.draw(S.Shape(S.rrect(-16, -24, 32, 22, 2), "#0E1A14", "#3E5247", 1.0))
        for k in range(3):
            w = 8 + 12 * abs(math.sin(math.pi * (t + k / 3.0)))
            f.draw(S.Shape(S.rrect(-13, -21 + 6 * k, w, 3, 1), HUD, None, 0, 0.9))
        f.draw(S.Shape(S.circle(10, -7, 2.5), "#FFD24A", "#5A4A14", 0.8))
        f.draw(S.Shape(S.rrect(-8, 6, 16, 4, 1), "#151B18", "#3E5247", 1.0))
        # the case's screws, the seam of its lower hatch and the speaker slots
        f.draw(detail([[(-19, 14), (19, 14)]] + [[(-6 + 3 * k, 18), (-6 + 3 * k, 25)] for k in range(5)],
                      [(-19, -27), (19, -27), (-19, 27), (19, 27)], seam=body.line, bolt=P.hl(body.hl), r=0.8))
    return c


def shop_storage():
    m = Material("#56657A")
    c = inked_clip("ShopStorage_mc", (m.line, 3.6, 1.0))
    f = c.frame()
    f.draw(part(S.poly([(-46, -58), (46, -58), (46, 58), (24, 58), (24, -38), (-24, -38), (-24, 58), (-46, 58)]), m, width=2.0))
    f.draw(S.Shape(S.rrect(-40, -54, 80, 10, 2), "#E3B23C", "#26231E", 1.0))
    # the walls' panel seams and rivets
    f.draw(detail([[(-46, 8), (-24, 8)], [(24, 8), (46, 8)], [(-35, -38), (-35, 52)], [(35, -38), (35, 52)]],
                  [(x, y) for x in (-42, -28, 28, 42) for y in (-32, 0, 16, 52)] + [(x, -41) for x in (-40, -20, 0, 20, 40)],
                  seam=m.line, bolt=RIVET, r=0.9))
    return c


def shop_storage_door():
    c = inked_clip("ShopStorageDoor_mc", STEEL_INK)
    f = c.frame()
    f.draw(part(S.rrect(-21, -47, 42, 94, 2), Material("#6A7888"), shade=S.rrect(-21, 20, 42, 27, 2),
                details=[(S.rrect(-15, -40 + 12 * k, 30, 3, 1), "#4A5666") for k in range(6)], width=2.0))
    f.draw(detail([[(-18, 32), (18, 32)]], [(x, y) for x in (-18, 18) for y in (-44, 44)], seam=STEEL.line, bolt=RIVET, r=0.9))
    return c


def build():
    out = [magic_fly(), leaf()]
    c = inked_clip("Cart_mc", (RUST.line, 3.4, 1.0))
    c.frame().draw(cart_body())
    out.append(c)
    c = inked_clip("CartWheel_mc", (GEAR_INK[0], 2.4, 1.0))
    c.frame().draw(cart_wheel())
    out.append(c)
    c = inked_clip("CartParts_mc", (RUST.line, 3.0, 1.0))  # 1 back part, 2 front part, 3 wheel
    body = Material(RUST.base)
    # each half keeps a rib of the cart with its rivets
    for pts, x in (([(-24, -18), (20, -18), (24, 14), (-16, 14)], -6), ([(-20, -18), (24, -18), (16, 14), (-24, 14)], 4)):
        f = c.frame()
        f.draw(part(S.poly(pts), body, width=2.0))
        f.draw(S.Shape(S.rrect(x - 1.2, -16, 2.4, 28, 0.6), P.shade(RUST.base)))
        f.draw(detail(bolts=[(x, -10), (x, 6)], bolt=P.hl(RUST.hl), r=0.8))
    c.frame().draw(cart_wheel())
    out.append(c)
    c = inked_clip("Bag_mc", (P.line("#B09A6E"), 2.8, 1.0))
    c.frame().draw(sack())
    out.append(c)
    out += [door_double(), space_ship(), space_ship_door(), shop_terminal(), shop_storage(), shop_storage_door()]
    return out
