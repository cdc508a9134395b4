"""Pick-ups and markers: coins, colour keys, aid kit, armour, the pick-up glow, the action
markers and the work indicator. Small items take 1-px outlines."""
import math

import palette as P
import shapes as S
from emit import Clip, radial_gradient
from geom import rotate, scale, translate
from paint import part
from palette import Material

RIG = "rigs/pickups.py"
METALS = {"Gold": P.GOLD, "Silver": "#C8CED6", "Bronze": "#C8844A"}
KEYS = ("#E3C23A", "#79B543", "#4A8FE0")  # frame 1 yellow, 2 green, 3 blue
HUD = "#7EE1A1"
HUD_LINE = "#10251A"
WORK_HEIGHTS = [32, 33, 34, 34, 35, 35, 34, 33, 32, 31, 31, 30, 30, 29, 30, 31, 32, 32]


def coin(name, colour, r):
    """A spinning coin: 8 frames, the 8th a copy of the 1st (loops restart at frame 2)."""
    c = Clip(name, RIG)
    mat = Material(colour)
    for i in range(8):
        k = abs(math.cos(math.pi * (i % 7) / 7.0))
        w = max(0.25, k)
        f = c.frame()
        m = scale(w, 1.0)
        f.draw([s.mapped(m) for s in part(S.circle(0, 0, r), mat, shade=S.poly([(-r, 0.2 * r), (r, 0.2 * r), (r * 0.7, r * 0.75), (0, r), (-r * 0.7, r * 0.75)]),
                                          hl=S.ellipse(-0.2 * r, -0.45 * r, 0.45 * r, 0.22 * r), width=1.0)])
        if k > 0.5 and r > 3:
            f.draw(S.Shape(S.rrect(-0.7 * w, -r * 0.45, 1.4 * w, r * 0.9, 0.4), mat.shade))
    return c


def color_key():
    c = Clip("ColorKey_mc", RIG)
    for col in KEYS:
        mat = Material(col)
        f = c.frame()
        f.draw(part(S.circle(-4.5, 0, 3.5), mat, width=1.0))
        f.draw(S.Shape(S.circle(-4.5, 0, 1.3), P.line(col)))
        f.draw(part(S.poly([(-1.5, -1.3), (8.0, -1.3), (8.0, 3.8), (6.4, 3.8), (6.4, 1.3), (4.6, 1.3), (4.6, 3.2), (3.0, 3.2),
                            (3.0, 1.3), (-1.5, 1.3)]), mat, hl=S.rrect(-1.0, -1.0, 8.6, 0.8, 0.3), width=1.0))
    return c


def aidkit():
    c = Clip("Aidkit_mc", RIG)
    f = c.frame()
    box = Material("#E9E6DA")
    f.draw(part(S.rrect(-3.0, -8.5, 6.0, 3.0, 1.0), Material("#8A929A"), width=1.0))
    f.draw(part(S.rrect(-8.0, -6.0, 16.0, 13.0, 2.0), box, shade=S.rrect(-8.0, 2.5, 16.0, 4.5, 1.5),
                hl=S.rrect(-7.0, -5.6, 14.0, 1.4, 0.6), width=1.0))
    f.draw(S.Shape(S.poly([(-1.6, -4.2), (1.6, -4.2), (1.6, -1.6), (4.2, -1.6), (4.2, 1.6), (1.6, 1.6), (1.6, 4.2),
                           (-1.6, 4.2), (-1.6, 1.6), (-4.2, 1.6), (-4.2, -1.6), (-1.6, -1.6)]), "#D9463B", "#5A1414", 0.8))
    return c


def armor():
    c = Clip("Armor_mc", RIG)
    f = c.frame()
    plate = Material(P.ARMOR_PLATES[0])
    vest = S.poly([(-7.5, -6.5), (-3.0, -8.0), (-1.5, -5.5), (1.5, -5.5), (3.0, -8.0), (7.5, -6.5), (7.0, 6.0), (0, 8.5), (-7.0, 6.0)])
    f.draw(part(vest, plate, shade=S.poly([(-7.2, 1.5), (7.2, 1.5), (7.0, 6.0), (0, 8.5), (-7.0, 6.0)]),
                hl=S.poly([(-7.0, -6.0), (-3.2, -7.4), (-2.6, -6.4), (-6.8, -5.0)]), width=1.0))
    f.draw(S.Shape(S.rrect(-5.0, -2.0, 10.0, 2.0, 0.8), P.ARMOR_PLATES[1], plate.line, 0.8))
    return c


def highlight():
    """The glow behind pick-ups (also the respawn spirit): 12 frames of a soft pulse."""
    c = Clip("ThingHighlight_mc", RIG)
    c.add_def(radial_gradient("g", [(0.0, "#FFF8D0", 0.85), (0.45, "#FFE36A", 0.4), (1.0, "#FFE36A", 0.0)]))
    for i in range(12):
        k = 0.5 + 0.5 * math.cos(2 * math.pi * (i % 11) / 11.0)
        f = c.frame()
        f.draw(S.Shape(S.circle(0, 0, 12.0 + 3.0 * k), "none", None, 0, 0.7 + 0.3 * k, grad="g"))
        for q in range(4):
            a = 45 * q + 30.0 * (i % 11) / 11.0
            f.draw(S.Shape(S.star(0, 0, 9.0 + 4.0 * k, 1.0, 2, a), "#FFF4B0", None, 0, 0.35 + 0.25 * k))
    c.min_rect = (-16, -16, 32, 32)
    return c


def marker(name, icon):
    """A bobbing sign, 16 frames (a loop closing on frame 1)."""
    c = Clip(name, RIG)
    for i in range(16):
        dy = -2.0 * math.sin(2 * math.pi * (i % 15) / 15.0)
        m = translate(0, dy)
        f = c.frame()
        f.draw([s.mapped(m) for s in part(S.circle(0, 0, 7.5), Material("#1F2722", HUD), width=1.5)])
        f.draw([s.mapped(m) for s in icon()])
    return c


def icon_use():
    hand = S.poly([(-3.5, 3.5), (-3.5, -0.5), (-2.2, -1.0), (-2.0, -4.0), (-0.8, -4.6), (0.2, -4.0), (0.2, -1.8), (1.4, -2.4),
                   (2.4, -1.4), (3.6, -1.8), (4.0, 0.5), (2.8, 3.5)])
    return [S.Shape(hand, HUD, HUD_LINE, 0.8)]


def icon_enter():
    return [S.Shape(S.poly([(-1.6, -4.5), (1.6, -4.5), (1.6, 0.0), (4.0, 0.0), (0.0, 4.5), (-4.0, 0.0), (-1.6, 0.0)]), HUD, HUD_LINE, 0.8)]


def icon_attack():
    return [S.Shape(S.poly([(-1.4, -5.0), (1.4, -5.0), (0.9, 1.5), (-0.9, 1.5)]), "#FFE886", HUD_LINE, 0.8),
            S.Shape(S.circle(0, 3.6, 1.2), "#FFE886", HUD_LINE, 0.8)]


def work_indicator():
    """18 frames; the art rises and sinks with the progress bar the game keeps above it. The gear
    turns once in 17 steps, so the closing frame repeats the first."""
    c = Clip("WorkIndicator_mc", RIG)
    gear = S.star(0, 0, 7.0, 5.0, 8, 0)
    steps = len(WORK_HEIGHTS) - 1
    for i, h in enumerate(WORK_HEIGHTS):
        m = translate(0, -(h - 32)) * rotate(360.0 / steps * (i % steps))
        f = c.frame()
        f.draw(S.Shape(gear, HUD, HUD_LINE, 1.0).mapped(m))
        f.draw(S.Shape(S.circle(0, 0, 2.4), "#1F2722", HUD_LINE, 1.0).mapped(m))
    return c


def work_progress():
    c = Clip("WorkProgress_mc", RIG)
    for i in range(20):
        f = c.frame()
        f.draw(S.Shape(S.rrect(-19.0, -3.0, 38.0, 6.0, 1.5), "#151B18", "#3E5247", 1.0))
        w = 36.0 * i / 19.0
        if w > 0:
            f.draw(S.Shape(S.rrect(-18.0, -2.0, w, 4.0, 1.0), HUD))
            f.draw(S.Shape(S.rrect(-18.0, -2.0, w, 1.2, 0.5), "#E8FFE8", None, 0, 0.7))
    return c


def build():
    out = []
    for size, r in (("Big", 4.5), ("Small", 2.5)):
        for metal in ("Gold", "Silver", "Bronze"):
            out.append(coin("Coin%s%s_mc" % (size, metal), METALS[metal], r))
    out += [color_key(), aidkit(), armor(), highlight(), marker("MarkerUse_mc", icon_use),
            marker("MarkerEnter_mc", icon_enter), marker("MarkerAttack_mc", icon_attack), work_indicator(), work_progress()]
    return out
