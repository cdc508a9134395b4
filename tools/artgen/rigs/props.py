"""World props the layouts place and the tutorial key caps: planks, rope and wire, bridge
planks, dry bones, gears, barrels and their debris."""
import math

import palette as P
import pixelfont
import shapes as S
from emit import Clip
from geom import rotate, translate
from paint import detail, inked, part
from palette import Material

RIG = "rigs/props.py"
PLANKS = [(84, 18), (80, 18), (82, 18), (68, 22), (70, 17), (76, 20), (82, 18), (62, 16)]
PLANK = Material("#9A6A3C")
WEAK = Material("#7A5A3A")
STEEL = Material("#7E868E")
KEY_ORDER = "QWERTYUIOPASDFGHJKLZXCVBNM"


def inked_clip(name, ink):
    """A clip drawn with a heavy outer line (colour, heavy, inner) under every frame."""
    c = Clip(name, RIG)
    c.ink = ink
    return c


def wood_ink(mat):
    return (mat.line, 3.0, 1.0)


def plank(w, h, mat, seed, weak=False):
    """A plank centred on the origin: grain lines, nail heads, a crack when weak."""
    x, y = -w / 2.0, -h / 2.0
    out = part(S.rrect(x, y, w, h, 2.0), mat, shade=S.rrect(x, y + h * 0.62, w, h * 0.38, 1.5),
               hl=S.rrect(x + 1.0, y + 0.8, w - 2.0, 1.6, 0.8), width=1.5)
    for k in range(2):
        gy = y + h * (0.35 + 0.25 * k)
        out.append(S.Shape(S.poly([(x + 4 + 6 * k, gy), (x + w * 0.55, gy + 0.6), (x + w - 6 - 5 * k, gy)], closed=False),
                           "none", mat.shade, 1.0))
    for nx in (x + 4.0, x + w - 4.0):
        for ny in (y + h * 0.3, y + h * 0.7):
            out.append(S.Shape(S.circle(nx, ny, 1.1), "#5E646A"))
    if weak:
        cx = x + w * (0.4 + 0.05 * (seed % 3))
        out.append(S.Shape(S.poly([(cx, y + 1), (cx + 3, y + h * 0.4), (cx - 1.5, y + h * 0.6), (cx + 2, y + h - 1)], closed=False),
                           "none", mat.line, 1.2))
    return out


def wood():
    c = inked_clip("Wood_mc", wood_ink(PLANK))
    for weak in (False, True):
        mat = WEAK if weak else PLANK
        for i, (w, h) in enumerate(PLANKS):
            c.frame().draw(plank(w, h, mat, i, weak))
        c.frame().draw(plank(10, 10, mat, 0, weak))  # fallback size
    return c


def wood_parts():
    """Halves of planks: 1-4 sound, 5-8 weak, each centred, a broken end on the right."""
    c = inked_clip("WoodParts_mc", wood_ink(PLANK))
    for weak in (False, True):
        mat = WEAK if weak else PLANK
        for i in range(4):
            w, h = PLANKS[i][0] / 2.0, PLANKS[i][1]
            x, y = -w / 2, -h / 2
            outline = S.poly([(x, y), (x + w - 3, y), (x + w, y + h * 0.3), (x + w - 4, y + h * 0.55), (x + w - 1, y + h),
                              (x, y + h)])
            f = c.frame()
            f.draw(part(outline, mat, shade=S.poly([(x, y + h * 0.62), (x + w - 3.2, y + h * 0.62), (x + w - 1, y + h), (x, y + h)]),
                        hl=S.poly([(x + 1, y + 0.8), (x + w - 4, y + 0.8), (x + w - 4, y + 2.4), (x + 1, y + 2.4)])))
            # the grain runs on to the splintered end, the nails stay in the sound end
            f.draw(detail([[(x + 4, y + h * 0.35), (x + w - 5, y + h * 0.38)], [(x + 6, y + h * 0.6), (x + w - 4, y + h * 0.58)]],
                          [(x + 4.0, y + h * 0.3), (x + 4.0, y + h * 0.7)], seam=mat.shade, bolt="#5E646A", r=1.1))
    return c


def rope():
    c = Clip("Rope_mc", RIG)
    f = c.frame()
    f.draw(part(S.rrect(-2.0, -8.0, 4.0, 16.0, 2.0), Material("#B08A52"), width=1.0))
    for k in range(4):
        f.draw(S.Shape(S.poly([(-2.0, -6.5 + 4 * k), (2.0, -4.5 + 4 * k)], closed=False), "none", "#6E5430", 0.8))
    f = c.frame()
    f.draw(part(S.rrect(-1.5, -8.0, 3.0, 16.0, 1.5), Material("#3C4046"), hl=S.rrect(-0.8, -7.5, 0.8, 15.0, 0.4), width=1.0))
    return c


def bridge():
    c = inked_clip("Bridge_mc", wood_ink(PLANK))
    for look, mat in ((1, PLANK), (2, Material("#7E6A52"))):
        f = c.frame()
        f.draw(plank(50, 12, mat, look))
        f.draw(S.Shape(S.poly([(-25, 0), (25, 0)], closed=False), "none", "#6E5430", 1.0, 0.6))
    return c


def corpse():
    """Dry bones sized 16x16 (skull), 16x24 (ribs), 6x24, 6x20, 6x16, 6x16 (long bones)."""
    bone = Material(P.BONE, P.BONE_LINE)
    c = inked_clip("Corpse_mc", (bone.line, 2.4, 1.0))
    f = c.frame()
    f.draw(part(S.smooth([(-7, 1), (-6.5, -5), (0, -7.5), (6.5, -5), (7, 1), (4, 7), (-4, 7)]), bone,
                details=[(S.ellipse(-3, -1, 2, 2.2), "#2A241C"), (S.ellipse(3, -1, 2, 2.2), "#2A241C"),
                         (S.poly([(-0.8, 2), (0.8, 2), (0, 4)]), "#2A241C")]))
    f = c.frame()
    f.draw(part(S.rrect(-1.3, -11, 2.6, 22, 1.2), bone, width=1.2))
    for k in range(4):
        f.draw(part(S.smooth([(-7, -8 + 5 * k), (0, -10 + 5 * k), (7, -8 + 5 * k), (7, -6 + 5 * k), (0, -8 + 5 * k), (-7, -6 + 5 * k)]),
                    bone, width=1.0))
    for L in (24, 20, 16, 16):
        f = c.frame()
        h = L / 2.0
        f.draw(part(S.rrect(-1.6, -h + 2, 3.2, L - 4, 1.4), bone, width=1.2))
        for e in (-h + 2.2, h - 2.2):
            f.draw(part(S.ellipse(-1.2, e, 1.8, 1.6), bone, width=1.0))
            f.draw(part(S.ellipse(1.2, e, 1.8, 1.6), bone, width=1.0))
    return c


def gear_shape(r, teeth, mat, rusty):
    pts = []
    n = teeth * 4
    for k in range(n):
        a = 2 * math.pi * k / n
        rr = r if k % 4 in (0, 1) else r - 4.5
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    out = part(S.poly(pts), mat, width=2.0 if r > 20 else 1.5,
               details=[(S.circle(0, 0, r * 0.62), mat.shade), (S.circle(0, 0, r * 0.5), mat.base)])
    for k in range(4 if r > 20 else 3):
        a = 2 * math.pi * k / (4 if r > 20 else 3) + 0.4
        out.append(S.Shape(S.circle(r * 0.32 * math.cos(a), r * 0.32 * math.sin(a), r * 0.1), mat.line))
    out += part(S.circle(0, 0, r * 0.16), Material("#3C4046"), width=1.5)
    if rusty:
        for k in range(3):
            a = 1.3 * k + 0.5
            out.append(S.Shape(S.blob(r * 0.7 * math.cos(a), r * 0.7 * math.sin(a), r * 0.12, k + 1), "#8A4E2E", None, 0, 0.8))
    return out


GEAR_INK = (P.line(STEEL.base), 2.6, 1.0)


def gears():
    c = inked_clip("Gear_mc", GEAR_INK)
    for rusty in (False, True):
        mat = Material("#8A6E4E") if rusty else STEEL
        for r, teeth in ((35, 14), (25, 10), (15, 7)):
            c.frame().draw(gear_shape(r, teeth, mat, rusty))
    return c


def barrel_body(fuel, health=1):
    mat = Material("#B5322C") if fuel else Material("#4E6A8A")
    out = part(S.rrect(-11, -15, 22, 30, 3), mat, shade=S.rrect(-11, 4, 22, 11, 2.5), hl=S.rrect(-10, -14, 20, 2, 1))
    for y in (-8.5, 6.5):
        out += part(S.rrect(-11.6, y, 23.2, 2.6, 1.0), Material("#3C4046"), width=1.0)
    if fuel:
        out.append(S.Shape(S.poly([(0, -5.5), (4.8, 2.8), (-4.8, 2.8)]), "#E3B23C", "#26231E", 1.0))
        out.append(S.Shape(S.poly([(-0.6, -2.5), (0.6, -2.5), (0.4, 0.4), (-0.4, 0.4)]), "#26231E"))
    for k in range(health - 1):  # dents and rust of a damaged barrel
        out.append(S.Shape(S.blob(-5 + 5 * k, -2 + 4 * (k % 2), 2.5 + k * 0.5, 9 + k), P.shade(mat.base), None, 0, 0.9))
    # a heavy outer line, the welded seam down the side, the bung caps on the lid
    return inked(out, (mat.line, 3.0, 1.0), [[(7.5, -5.5), (7.5, 5.5)]], [(-6.0, -13.2), (5.0, -13.2)],
                 seam=P.shade(mat.base), bolt="#B4BAC0", r=1.0)


def barrels():
    b = Clip("Barrel_mc", RIG)
    for h in range(1, 5):
        b.frame().draw(barrel_body(False, h))
    f = Clip("BarrelFuel_mc", RIG)
    f.frame().draw(barrel_body(True))
    p = Clip("BarrelParts_mc", RIG)
    p.frame().draw(part(S.rrect(-11, -2.5, 22, 5, 2), Material("#3C4046")))
    for fuel in (False, True):
        mat = Material("#B5322C") if fuel else Material("#4E6A8A")
        p.frame().draw(part(S.poly([(-11, -12), (-4, -14), (3, -11), (11, -13), (11, 15), (-11, 15)]), mat,
                            shade=S.rrect(-11, 4, 22, 11, 2.5)))
    return [b, f, p]


def tutorial_key():
    """Key caps of the tutorial boards, one letter a frame in QWERTY order."""
    c = Clip("TutorialKey_mc", RIG)
    cap = Material("#2A332D", "#7EE1A1")
    for ch in KEY_ORDER:
        f = c.frame()
        f.draw(part(S.rrect(-11, -10, 22, 20, 3), cap, shade=S.rrect(-11, 5, 22, 5, 2.5), width=1.5))
        f.draw(S.Shape(pixelfont.glyph(ch, -5.0, -8.0, 2.0), "#B8F930"))
    return c


def build():
    return [wood(), wood_parts(), rope(), bridge(), corpse(), gears(), tutorial_key()] + barrels()
