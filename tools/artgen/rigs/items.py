"""Items lying in the world: the weapons (drawn from the hero's own gun and tool drawings,
fitted to their pick-up boxes), ammunition boxes and the trophies."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import Box, rotate, scale, translate
from paint import part
from palette import Material
from rigs import guns, weapons

RIG = "rigs/items.py"

# kind: (width, height) of the pick-up box
WEAPON_BOX = {1: (30, 5), 2: (14, 5), 3: (44, 5), 4: (48, 5), 5: (41, 5), 6: (19, 5), 7: (20, 5), 8: (15, 5), 9: (15, 5),
              10: (22, 12), 11: (42, 5), 12: (30, 5), 13: (30, 5), 14: (50, 8), 15: (50, 16), 16: (38, 4), 17: (30, 4)}
AMMO_BOX = {102: (16, 6), 103: (16, 9), 104: (16, 9), 105: (16, 6), 106: (10, 7), 107: (12, 7), 108: (12, 4), 109: (14, 4),
            110: (14, 10), 111: (16, 5), 114: (12, 9), 115: (16, 12)}


def fitted(shapes, w):
    """The shapes centred on the origin and scaled to w pixels wide."""
    b = Box()
    for s in shapes:
        for x, y in s.points():
            b.add(x, y)
    k = w / max(1.0, b.x1 - b.x0)
    m = scale(k) * translate(-(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2)
    out = []
    for s in shapes:
        t = s.mapped(m)
        t.width = max(0.8, s.width * k) if s.stroke else 0.0
        out.append(t)
    return out


def weapon_drawing(kind):
    tool = {1: weapons.sword_shapes, 12: weapons.wrench_shapes, 13: weapons.wrench_shapes, 16: weapons.spade_shapes,
            17: weapons.pick_shapes}
    if kind in tool:
        return tool[kind]()
    if kind == 4:
        return weapons.ak_shapes(ink=False)
    name = {2: "WaltherP99", 3: "Mossberg590", 5: "Mp5", 6: "357Magnum", 7: "DesertEagle", 8: "Flaregun", 9: "Mac11",
            10: "MGL", 11: "RPG7", 14: "Shotgun", 15: "MachineGun"}[kind]
    return guns.drawing(name, 1, ink=False)[0]


def weapon_sheet():
    c = Clip("Weapon_mc", RIG)
    for kind in range(1, 18):
        w, h = WEAPON_BOX[kind]
        c.frame().draw(fitted(weapon_drawing(kind), w + 2))
    return c


def ammo_sheet():
    c = Clip("Ammo_mc", RIG)
    for k in range(1, 16):
        kind = 100 + k
        w, h = AMMO_BOX.get(kind, (14, 9))
        f = c.frame()
        box = Material("#5E6A4A" if kind not in (103, 114) else "#8A3A2A")
        f.draw(part(S.rrect(-w / 2, -h / 2, w, h, 1.2), box, shade=S.rrect(-w / 2, h * 0.1, w, h * 0.4, 1.0), width=1.0))
        if h >= 6:  # a cartridge on the label
            f.draw(S.Shape(S.rrect(-w * 0.22, -h * 0.22, w * 0.44, h * 0.44, h * 0.2), P.BRASS, P.line(P.BRASS), 0.8))
        else:
            f.draw(S.Shape(S.rrect(-w * 0.3, -0.6, w * 0.6, 1.2, 0.5), P.BRASS))
    return c


def trophy(k):
    """Ten trophies: cups, medals and stars in bronze, silver and gold."""
    metal = Material((P.GOLD, "#C8CED6", "#C8844A")[k % 3])
    out = []
    shape = k % 4
    if shape == 0:  # cup
        out += part(S.rrect(-6, 9, 12, 4, 1), Material("#5E4A3A"), width=1.2)
        out += part(S.rrect(-1.5, 3, 3, 7, 0.8), metal, width=1.2)
        out += part(S.smooth([(-9, -10), (9, -10), (7, 0), (0, 4), (-7, 0)]), metal, hl=S.poly([(-7, -9), (-2, -9), (-3, -2), (-6, -3)]), width=1.5)
        for sx in (-1, 1):
            out.append(S.Shape(S.ellipse(sx * 9.5, -5, 3, 3.5), "none", metal.line, 1.8))
    elif shape == 1:  # medal
        out += part(S.poly([(-6, -13), (-1, -13), (3, -2), (-2, -2)]), Material("#3F5D7A"), width=1.0)
        out += part(S.poly([(6, -13), (1, -13), (-3, -2), (2, -2)]), Material("#B5322C"), width=1.0)
        out += part(S.circle(0, 5, 8), metal, hl=S.ellipse(-2, 1, 3, 1.5), width=1.5)
        out.append(S.Shape(S.star(0, 5, 4.5, 2.0, 5, -90), metal.shade))
    elif shape == 2:  # star on a base
        out += part(S.rrect(-7, 9, 14, 4, 1), Material("#5E4A3A"), width=1.2)
        out += part(S.star(0, -1, 11, 4.6, 5, -90), metal, width=1.5)
    else:  # shield badge
        out += part(S.poly([(-9, -11), (9, -11), (8, 3), (0, 12), (-8, 3)]), metal, hl=S.poly([(-7, -9), (7, -9), (7, -7), (-7, -7)]), width=1.5)
        out.append(S.Shape(S.star(0, -1, 5, 2.2, 5, -90), metal.shade))
    if k >= 4:  # later trophies wear a ribbon of their own colour
        out.append(S.Shape(S.rrect(-3, -14, 6, 2.5, 1), ("#7EE1A1", "#6FE0EE", "#FF7AD9", "#E3B23C", "#B86AFF", "#FF9A2E")[k - 4]))
    return out


def trophies():
    c = Clip("Trophies_mc", RIG)
    for k in range(10):
        c.frame().draw(trophy(k))
    return c


def build():
    return [weapon_sheet(), ammo_sheet(), trophies()]
