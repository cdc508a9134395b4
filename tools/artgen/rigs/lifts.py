"""Lifts, their controls and gears, pull-out and hinged platforms, shadows and the back doors
that release enemies (their last frame is the open door)."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import rotate, translate
from paint import detail, part
from palette import Material
from rigs.props import GEAR_INK, gear_shape

RIG = "rigs/lifts.py"
DECK = Material("#6A7888")
FRAME = Material("#4A5666")
HAZARD = ("#E3B23C", "#26231E")
HUD = "#7EE1A1"
RIVET = "#B4BAC0"
# a heavy outer line in the steel's darkest tone, fine lines between the parts
INK = (P.line(DECK.base), 3.2, 1.0)
SMALL_INK = (P.line(FRAME.base), 2.4, 1.0)


def hazard_strip(x, y, w, h, n):
    out = [S.Shape(S.rrect(x, y, w, h, 0.5), HAZARD[1])]
    step = w / float(n)
    for k in range(n):
        x0 = x + k * step
        out.append(S.Shape(S.poly([(x0, y + h), (x0 + step * 0.5, y), (x0 + step, y), (x0 + step * 0.5, y + h)]), HAZARD[0]))
    return out


def platform(w, h):
    out = part(S.rrect(-w / 2, -h / 2, w, h, 2), DECK, shade=S.rrect(-w / 2, h * 0.1, w, h * 0.4, 1.5),
               hl=S.rrect(-w / 2 + 1, -h / 2 + 0.8, w - 2, 1.8, 0.8), width=2.0)
    out += hazard_strip(-w / 2 + 3, -h / 2 + 3, w - 6, 3.0, int(w / 8))
    for x in (-w / 2 + 6, w / 2 - 6):
        out.append(S.Shape(S.circle(x, h * 0.15, 1.3), "#3C4046"))
    # the deck's plate joints below the hazard band and a row of rivets along its lower edge
    n = max(2, int(round(w / 32.0)))
    xs = [-w / 2 + w * k / n for k in range(1, n)]
    top, bottom = -h / 2 + 7.5, h / 2 - 1.5
    out += detail([[(x, top), (x, bottom)] for x in xs], [(x + d, h / 2 - 4.5) for x in xs for d in (-3.5, 3.5)],
                  seam=P.line(DECK.base), bolt=RIVET, r=0.8)
    return out


def one(name, shapes, rect=None, ink=INK):
    c = Clip(name, RIG)
    c.ink = ink
    c.frame().draw(shapes)
    if rect:
        c.min_rect = rect
    return c


def shadow(name, w, h):
    c = Clip(name, RIG)
    c.add_def('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#000000" stop-opacity="0.7"/>'
              '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>')
    c.frame().draw(S.Shape(S.ellipse(0, 0, w / 2 - 1, h / 2 - 1), "none", None, 0, 1.0, grad="g"))
    return c


def control(name, frames, arrows, marker=False):
    c = Clip(name, RIG)
    c.ink = SMALL_INK
    for k in range(frames):
        f = c.frame()
        f.draw(part(S.rrect(-10, -14, 20, 28, 2), FRAME))
        f.draw(detail(bolts=[(-7.5, 11.5), (7.5, 11.5), (-7.5, 1.5), (7.5, 1.5)], bolt=RIVET, r=0.7))
        f.draw(S.Shape(S.rrect(-7, -11, 14, 10, 1), "#151B18", "#3E5247", 1.0))
        ang = arrows[k]
        f.draw(S.Shape(S.poly([(0, -9.5), (4, -4.5), (-4, -4.5)]), HUD).mapped(translate(0, -6) * rotate(ang) * translate(0, 6)))
        f.draw(part(S.circle(0, 6, 3.5), Material("#D9463B" if k == 0 else "#79B543"), width=1.0))
    return c


def back_door(name, frames):
    """A roll-up shutter: closed on frame 1, fully open on the last frame."""
    c = Clip(name, RIG)
    c.ink = (P.line(FRAME.base), 3.6, 1.0)
    steel = Material("#5E6A7A")
    for i in range(frames):
        t = ease_in_out(i / float(frames - 1))
        f = c.frame()
        f.draw(S.Shape(S.rrect(-40, -62, 80, 124, 1), "#0E1218"), ink=False)
        lift = 118 * t
        for k in range(12):
            y = -60 + k * 10 - lift
            if y + 10 <= -60:
                continue
            top = max(-60.0, y)
            f.draw(S.Shape(S.rrect(-38, top, 76, y + 10 - top, 0.5), steel.base if k % 2 else steel.shade, steel.line, 1.0))
        f.draw(part(S.poly([(-46, -68), (46, -68), (46, 68), (38, 68), (38, -60), (-38, -60), (-38, 68), (-46, 68)]), FRAME, width=2.0))
        f.draw(hazard_strip(-38, -68, 76, 5, 10))
        f.draw(detail(bolts=[(x, y) for x in (-42, 42) for y in range(-54, 66, 16)], bolt=RIVET, r=0.9))
        lamp = "#79B543" if i == frames - 1 else ("#D9463B" if (i // 4) % 2 == 0 else "#5A1414")
        f.draw(S.Shape(S.circle(0, -64, 2.4), lamp, "#1A1A1A", 1.0))
    return c


def ease_in_out(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


def build():
    out = [shadow("VelevatorShadow_mc", 130, 40), one("Velevator_mc", platform(100, 20))]
    parts = Clip("VelevatorParts_mc", RIG)
    parts.ink = (INK[0], 2.6, 1.0)
    parts.frame().draw(platform(100, 20))
    parts.frame().draw(part(S.rrect(-10, -14, 20, 28, 2), FRAME))
    parts.frame().draw(gear_shape(11, 7, Material("#7E868E"), False))
    parts.frame().draw(gear_shape(8, 6, Material("#7E868E"), False))
    out.append(parts)
    out += [control("VelevatorControl_mc", 2, (0, 180)), control("VelevatorControlStatic_mc", 2, (0, 180))]
    hel = Clip("Helevator_mc", RIG)
    hel.ink = INK
    f = hel.frame()
    f.draw(part(S.poly([(-52, 20), (-40, -30), (40, -30), (52, 20)]), Material("#3A4554"), width=2.0))
    f.draw(platform(104, 18))
    f.draw([s.mapped(translate(0, 14)) for s in platform(104, 14)])
    out.append(hel)
    # the lift's shaft wall stays plain: it is background
    out.append(one("HelevatorBackground_mc", part(S.rrect(-58, -43, 116, 86, 4), Material("#2C3846"),
                                                  details=[(S.rrect(-50, -35, 100, 70, 3), "#1E2733")], width=2.0), ink=None))
    out += [control("HelevatorControl_mc", 2, (-90, 90)), control("HelevatorControlStatic_mc", 2, (-90, 90))]
    out.append(one("HelevatorWheel_mc", gear_shape(10, 8, Material("#3C4046"), False), ink=(GEAR_INK[0], 2.2, 1.0)))
    out.append(one("VPulloutPlatform_mc", platform(116, 26)))
    out.append(shadow("Shadow_mc", 58, 100))
    out.append(one("OpeningPlatformSmall_mc", platform(66, 16)))
    out.append(one("OpeningPlatformBig_mc", platform(126, 20)))
    out += [back_door("BackDoor1_mc", 49), back_door("BackDoor2_mc", 44)]
    return out
