"""Rocks: one frame per variety, each the polygon of the game's vertex table with the same
origin (so the drawn stone is the physics shape), and four small chips."""
import math
import random

import palette as P
import shapes as S
from emit import Clip
from geom import rotate
from paint import detail, part
from palette import Material

RIG = "rigs/rocks.py"
STONE = Material("#7A6A5A", "#2A2018")
VERTICES = {
    1: [(6, -13), (9, 2), (4, 12), (-7, 10), (-9, -5)],
    2: [(10, -19), (19, -1), (0, 19), (-19, 6), (-5, -20)],
    3: [(-1, -20), (19, 3), (14, 15), (-14, 19), (-19, 0)],
    4: [(-20, -14), (21, -7), (21, 1), (5, 7), (-11, 8), (-20, -4)],
    5: [(-19, -23), (19, -23), (19, 23), (-19, 23)],
    6: [(-18, -15), (18, -15), (18, 15), (-18, 15)],
    7: [(-11, -12), (11, -12), (11, 12), (-11, 12)],
    8: [(-25, -12), (-16, -18), (17, -17), (26, 0), (19, 15), (-5, 16)],
    9: [(-14, -14), (18, -13), (13, 5), (5, 17), (-10, 16), (-18, 0)],
    10: [(-11, -15), (5, -16), (17, -2), (12, 16), (-2, 13), (-16, -4)],
    11: [(-13, -13), (14, -6), (13, 9), (0, 10), (-15, 1)],
    12: [(-2, -12), (9, 0), (4, 9), (-10, 1)],
    13: [(-6, -7), (6, -5), (5, 7), (-6, 6)],
    14: [(-3, -7), (9, -2), (5, 7), (-8, 1)],
    15: [(-15, -16), (15, -16), (15, 16), (-15, 16)],
    16: [(-12, -14), (12, -14), (12, 14), (-12, 14)],
    17: [(-12, -10), (12, -10), (12, 10), (-12, 10)],
    18: [(-15, -8), (11, -15), (16, 0), (7, 11), (-11, 12)],
    19: [(-10, -10), (6, -11), (9, 9), (-9, 11)],
    20: [(-15, -6), (14, -7), (10, 7), (-13, 6)],
    21: [(-10, -8), (9, -6), (8, 8), (-5, 8)],
    22: [(-8, -7), (8, -2), (10, 6), (-9, 5)],
}


def inset(pts, k):
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in pts], (cx, cy)


def clip_y(pts, y, below):
    """The part of a convex polygon below (or above) the line at height y."""
    inside = (lambda q: q[1] >= y) if below else (lambda q: q[1] <= y)
    out = []
    for i, a in enumerate(pts):
        b = pts[(i + 1) % len(pts)]
        if inside(a):
            out.append(a)
        if inside(a) != inside(b):
            t = (y - a[1]) / float(b[1] - a[1])
            out.append((a[0] + (b[0] - a[0]) * t, y))
    return out


def clip_half(pts, nx, ny, c):
    """The part of a convex polygon where nx x + ny y >= c."""
    f = lambda q: q[0] * nx + q[1] * ny - c  # noqa: E731
    out = []
    for i, a in enumerate(pts):
        b = pts[(i + 1) % len(pts)]
        if f(a) >= 0:
            out.append(a)
        if (f(a) >= 0) != (f(b) >= 0):
            t = f(a) / (f(a) - f(b))
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def weathered(pts, rnd):
    """The stone's outline worn inside its polygon: every corner knocked off by 1.5 to 3.5 px and
    long edges given a shallow dent, so cut blocks read as rock and stay within the shape."""
    out = []
    n = len(pts)
    for i, p in enumerate(pts):
        a, b = pts[i - 1], pts[(i + 1) % n]
        la, lb = math.hypot(a[0] - p[0], a[1] - p[1]), math.hypot(b[0] - p[0], b[1] - p[1])
        ka, kb = min(rnd.uniform(1.5, 3.5), la * 0.3), min(rnd.uniform(1.5, 3.5), lb * 0.3)
        out.append((p[0] + (a[0] - p[0]) * ka / la, p[1] + (a[1] - p[1]) * ka / la))
        out.append((p[0] + (b[0] - p[0]) * kb / lb, p[1] + (b[1] - p[1]) * kb / lb))
        if lb > 18:  # a dent part way along the edge, pushed in toward the centre
            t = rnd.uniform(0.35, 0.65)
            mx, my = p[0] + (b[0] - p[0]) * t, p[1] + (b[1] - p[1]) * t
            ex, ey = (b[1] - p[1]) / lb, -(b[0] - p[0]) / lb  # a normal of the edge
            cx = sum(q[0] for q in pts) / n
            cy = sum(q[1] for q in pts) / n
            if (cx - mx) * ex + (cy - my) * ey < 0:
                ex, ey = -ex, -ey
            d = rnd.uniform(0.8, 1.8)
            out.append((mx + ex * d, my + ey * d))
    return out


def rock(pts, v):
    rnd = random.Random(1000 + v)
    outline = weathered(pts, rnd)
    inner, (cx, cy) = inset(outline, 0.72)
    ys = [p[1] for p in pts]
    y0, y1 = min(ys), max(ys)
    w = max(p[0] for p in pts) - min(p[0] for p in pts)
    # the shade and the lit face part along a tilted line, each stone its own way
    a = math.radians(rnd.uniform(-18, 18))
    nx, ny = math.sin(a), math.cos(a)
    shade = clip_half(outline, nx, ny, nx * cx + ny * (y0 + (y1 - y0) * 0.62))
    hl = clip_half(inner, -nx, -ny, -(nx * cx + ny * (y0 + (y1 - y0) * 0.3)))
    out = part(S.poly(outline), STONE, shade=S.poly(shade), hl=S.poly(hl), width=1.5)
    # fractures running in from an edge or two, a different pair on every stone
    cracks = []
    for k in range(2 if w > 20 else 1):
        i = rnd.randrange(len(pts))
        p, q = pts[i], pts[(i + 1) % len(pts)]
        t = rnd.uniform(0.3, 0.7)
        x, y = p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t
        line = [(x, y)]
        reach = rnd.uniform(0.35, 0.6)
        for j in range(1, 4):
            f = reach * j / 3.0
            jitter = rnd.uniform(-2.0, 2.0)
            line.append((x + (cx - x) * f + jitter, y + (cy - y) * f - jitter * 0.5))
        cracks.append(line)
    out += detail(cracks, seam=STONE.line)
    return out


def build():
    c = Clip("Rock_mc", RIG)
    c.ink = (STONE.line, 3.0, 1.0)
    for v in range(1, 23):
        c.frame().draw(rock(VERTICES[v], v))
    chips = Clip("RockParts_mc", RIG)
    chips.ink = (STONE.line, 2.2, 1.0)
    for k, pts in enumerate(([(-4, -5), (4, -3), (3, 5), (-3, 4)], [(-3, -5), (4, -4), (4, 3), (-4, 5)],
                             [(-4, -3), (2, -5), (4, 4), (-3, 5)], [(-3, -4), (4, -5), (3, 5), (-4, 2)])):
        chips.frame().draw(part(S.poly(pts), STONE, shade=S.poly(clip_y(pts, 1.0, True)), width=1.0))
    return [c, chips]
