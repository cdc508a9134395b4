"""Lab lights and fog, the wall fan, the lift's gears, the fog of war and the small gibs."""
import math

import palette as P
import shapes as S
from emit import Clip, radial_gradient
from geom import rotate, translate
from paint import detail, part
from palette import Material
from rigs.props import GEAR_INK, gear_shape

RIG = "rigs/world.py"
HOUSING = Material("#56657A")
WARM = "#FFE8A0"
RIVET = "#B4BAC0"
# fittings take a heavy outer line in the housing's line tone, fine lines between their parts
INK = (HOUSING.line, 2.6, 1.0)


FOG = "#10151C"   # the void colour of the worlds: a covered room reads as an unlit one


def fog_of_war():
    """Exactly 32 x 32 about the centre (the game scales it by width / 32): an opaque core in the
    void colour, its rim feathered by nested see-through bands, so that the cover fades into the
    room's edges instead of ending in a hard line."""
    c = Clip("FogOfWar_mc", RIG)
    f = c.frame()

    def square(h):
        return S.poly([(-h, -h), (h, -h), (h, h), (-h, h)])

    bands, rim = 6, 2.4
    for k in range(bands):
        f.draw(S.Shape(square(16 - rim * k / bands), FOG, None, 0, 0.3))
    f.draw(S.Shape(square(16 - rim), FOG))
    c.rect = (-16, -16, 32, 32)
    return c


def gibs(name, cols):
    """Four small neutral pieces of a head shot apart (they live half a second)."""
    c = Clip(name, RIG)
    shapes = [
        S.smooth([(-4, -2), (-1, -4.5), (3.5, -3), (4.5, 1), (1, 4), (-3.5, 3)]),
        S.poly([(-4, -3), (4, -4), (3, 3.5), (-3, 3)]),
        S.smooth([(-3, -3), (3, -2.5), (2.5, 3), (-2.5, 2.5)]),
        S.poly([(-4.5, -1), (0, -4), (4.5, -1), (2, 3.5), (-2, 3.5)]),
    ]
    for k, sh in enumerate(shapes):
        f = c.frame()
        f.draw(S.Shape(sh, cols[k % len(cols)], P.line(cols[0]), 1.0))
        f.draw(S.Shape(S.circle(0.5, 0.5, 1.2), cols[-1]))
    return c


def lab_light(name, shape):
    """Frame 1 off, frame 2 lit with a small halo inside the clip."""
    c = Clip(name, RIG)
    c.ink = INK
    c.add_def(radial_gradient("g", [(0.0, "#FFFFFF", 0.9), (0.35, WARM, 0.5), (1.0, WARM, 0.0)]))
    w, h = shape
    for lit in (False, True):
        f = c.frame()
        if lit:
            f.draw(S.Shape(S.ellipse(0, 0, w * 0.9, h * 1.6 + 10), "none", None, 0, 0.8, grad="g"), ink=False)
        f.draw(part(S.rrect(-w / 2 - 3, -h / 2 - 3, w + 6, h + 6, 3), HOUSING, width=1.5))
        if w >= 20:  # screws at the housing's ends
            f.draw(detail(bolts=[(-w / 2 - 1.2, 0), (w / 2 + 1.2, 0)], bolt=RIVET, r=0.7))
        f.draw(S.Shape(S.rrect(-w / 2, -h / 2, w, h, 2), "#FFF8DC" if lit else "#3A4554", "#1A2028", 1.0))
        if lit:
            f.draw(S.Shape(S.rrect(-w / 2 + 2, -h / 2 + 1, w - 4, h * 0.35, 1), "#FFFFFF", None, 0, 0.8))
    c.min_rect = (-w, -h - 8, 2 * w, 2 * h + 16)
    return c


def lamp_light(name, body, glow):
    c = Clip(name, RIG)
    c.ink = INK
    c.add_def(radial_gradient("g", [(0.0, "#FFFFFF", 0.9), (0.4, glow, 0.55), (1.0, glow, 0.0)]))
    for lit in (False, True):
        f = c.frame()
        if lit:
            f.draw(S.Shape(S.circle(0, 2, 20), "none", None, 0, 0.85, grad="g"), ink=False)
        f.draw(body(lit))
    return c


def hanging_lamp(lit):
    out = part(S.poly([(-8, 0), (-3, -8), (3, -8), (8, 0)]), HOUSING)
    out.append(S.Shape(S.ellipse(0, 1, 4, 2.5), "#FFF8DC" if lit else "#3A4554", "#1A2028", 1.0))
    return out


def hanging_lamp_clip():
    """The lamp hangs by a thin rod kept out of the heavy line, which would fill it in."""
    c = lamp_light("LightLamp1_mc", hanging_lamp, WARM)
    for f in c.frames:
        f.draw(part(S.rrect(-1, -20, 2, 12, 0.5), Material("#3C4046"), width=1.0), ink=False)
    return c


def barrel_lamp(lit):
    out = part(S.rrect(-7, -2, 14, 12, 2), Material("#4E6A8A"))
    out.append(S.Shape(S.ellipse(0, -3, 5, 3), "#FFB04A" if lit else "#3A3028", "#1A1410", 1.0))
    return out


def box_lamp(lit):
    out = part(S.rrect(-8, -6, 16, 12, 1.5), Material("#A87A48"))
    out += detail(bolts=[(-6, -4), (6, -4), (-6, 4), (6, 4)], bolt="#7E848A", r=0.6)
    out.append(S.Shape(S.rrect(-5, -3, 10, 6, 1), "#FFF8DC" if lit else "#3A4554", "#1A2028", 1.0))
    return out


def light_fog(name, colour):
    """A soft warm light cone for the overlay blend, transparent at its edges (128 x 128)."""
    c = Clip(name, RIG)
    c.add_def('<radialGradient id="g" cx="0.5" cy="0.15" r="0.85"><stop offset="0" stop-color="%s" stop-opacity="0.85"/>'
              '<stop offset="0.6" stop-color="%s" stop-opacity="0.25"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
              '</radialGradient>' % (colour, colour, colour))
    c.frame().draw(S.Shape(S.poly([(-14, -62), (14, -62), (52, 40), (30, 60), (-30, 60), (-52, 40)]), "none", None, 0, 1.0, grad="g"))
    c.rect = (-64, -64, 128, 128)
    return c


def wall_fan():
    """12 frames, blades a quarter turn apart over the cycle (frame 12 = frame 1)."""
    c = Clip("WallFanBig_mc", RIG)
    c.ink = (P.line("#3A4554"), 3.2, 1.0)
    blade = S.smooth([(3, -3), (24, -8), (27, 0), (22, 5), (3, 3)])
    for i in range(12):
        f = c.frame()
        f.draw(part(S.rrect(-30, -30, 60, 60, 5), Material("#3A4554"), width=2.0))
        f.draw(detail(bolts=[(-27, -27), (27, -27), (-27, 27), (27, 27)], bolt=RIVET, r=0.9))
        f.draw(S.Shape(S.circle(0, 0, 27), "#141A22", "#56657A", 1.5))
        for k in range(4):
            m = rotate(90 * k + 90.0 * (i % 11) / 11.0)
            f.draw([s.mapped(m) for s in part(blade, Material("#8C9BB0"), width=1.2)])
        f.draw(part(S.circle(0, 0, 5), Material("#56657A"), width=1.2))
        for k in range(5):
            y = -22 + 11 * k
            f.draw(S.Shape(S.rrect(-26, y - 0.8, 52, 1.6, 0.8), "#56657A", None, 0, 0.6))
    return c


def two_gears():
    c = Clip("TwoGears_mc", RIG)
    c.ink = GEAR_INK
    a = Material("#7E868E")
    big = gear_shape(15, 8, a, False)
    small = gear_shape(11, 6, a, False)
    for i in range(12):
        t = (i % 11) / 11.0
        f = c.frame()
        f.draw([s.mapped(translate(-12, 0) * rotate(360.0 / 8 * t)) for s in big])
        f.draw([s.mapped(translate(13.5, 2) * rotate(-360.0 / 6 * t + 15)) for s in small])
    return c


def build():
    out = [fog_of_war(), gibs("ZombieParticle_mc", ("#6E5A4E", "#5B4E44", "#4A2A2A", P.BONE)),
           gibs("RobotParticle_mc", ("#9AA3AC", "#6E7378", "#3C4046", "#FF9A2E"))]
    out += [lab_light("LightLabWall1_mc", (24, 8)), lab_light("LightLabWall2_mc", (12, 12)), lab_light("LightLabWall3_mc", (30, 6))]
    out += [hanging_lamp_clip(), lamp_light("LightBarrel_mc", barrel_lamp, "#FFB04A"),
            lamp_light("LightBox_mc", box_lamp, WARM)]
    out += [light_fog("LightFog1_mc", "#FFE8A0"), light_fog("LightFog2_mc", "#BFE8FF"), wall_fan(), two_gears()]
    return out
