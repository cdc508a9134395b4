"""Vehicles (facing right) and the time machine: the car with its turret, lights, wheels and
pieces, the truck, the trolley and its lever, the trailer, the drilling rig, the time machine
and its cargo capsule. "Back" clips are drawn behind the hero, "Front" clips in front of him."""
import math

import palette as P
import shapes as S
from emit import Clip, radial_gradient
from geom import rotate, scale, translate
from paint import detail, inked, part
from palette import Material
from models.things import CAR_WHEEL_BACK, CAR_WHEEL_FRONT, TRUCK_WHEEL_BACK, TRUCK_WHEEL_FRONT
from rigs import hero, weapons
from rigs.props import gear_shape
from rigs.zombie import centred

RIG = "rigs/vehicles.py"
OLIVE = Material("#5E6B48")
DARK = Material("#3C4046")
STEEL = Material("#7E868E")
RUST = Material("#8A4E2E")
GLASS = "#6FE0EE"
W = 2.0  # vehicles take 2-px outlines
CAPSULE = "#D5DEE6"  # the cargo capsule's hull: light enough to stand off the warm horizon it rides past
# machines: a heavy outer line (colour, silhouette stroke, fine inner outline)
INK = (P.line(DARK.base), 4.0, 1.2)
WHEEL_INK = (P.line(DARK.base), 3.0, 1.2)


def one(name, shapes, rect=None, ink=None):
    c = Clip(name, RIG)
    c.ink = ink
    c.frame().draw(shapes)
    if rect:
        c.min_rect = rect
    return c


def wheel(r):
    out = part(S.circle(0, 0, r), Material("#26262A"), width=W)
    out += part(S.circle(0, 0, r * 0.55), STEEL, hl=S.ellipse(-r * 0.1, -r * 0.3, r * 0.3, r * 0.12), width=1.5)
    for k in range(5):
        a = 2 * math.pi * k / 5
        out.append(S.Shape(S.circle(r * 0.33 * math.cos(a), r * 0.33 * math.sin(a), r * 0.07), DARK.base))
    return out


def dents(k, x0, x1, y0, y1, seed, base="#5E6B48"):
    """k dents of a battered panel: each a pressed-in hollow in the panel's shade with a lit lower
    rim and a scratch to the bare metal, all in three paths."""
    hollows, rims, scratches = [], [], []
    for q in range(k):
        x = x0 + (x1 - x0) * ((q * 37 + seed) % 100) / 100.0
        y = y0 + (y1 - y0) * ((q * 53 + seed) % 100) / 100.0
        r = 4.0 + q
        hollows += S.blob(x, y, r, q + seed)
        rims += S.poly([(x + r * 0.9 * math.cos(math.radians(a)), y + r * 0.8 * math.sin(math.radians(a))) for a in range(10, 150, 20)],
                       closed=False)
        scratches += S.poly([(x - r - 2, y - 3), (x + 2, y + 1), (x + r + 3, y - 4)], closed=False)
    if not hollows:
        return []
    return [S.Shape(hollows, P.shade(P.shade(base)), None, 0, 0.9), S.Shape(rims, "none", P.hl(base), 1.0),
            S.Shape(scratches, "none", "#A8AEB4", 0.8)]


# ---------------------------------------------------------------- car
# the wheels stand where the car's model puts them; the body is cut away over each
CAR_WHEELS = (CAR_WHEEL_BACK, CAR_WHEEL_FRONT)
CAR_TYRE_R = 17.0
CAR_ARCH_R = 20.0
def car_front(damage):
    wheels, r = CAR_WHEELS, CAR_ARCH_R
    body = [(-86, -6), (-60, -10), (22, -10), (30, -24), (80, -22), (88, -6), (86, 16), (-86, 16)]
    out = part(arched(body, wheels, r), OLIVE, shade=arched([(-86, 6), (87, 6), (86, 16), (-86, 16)], wheels, r),
               hl=S.poly([(30, -23), (79, -21), (80, -19), (31, -20)]), width=W)
    out += part(S.rrect(-30, -8, 44, 16, 3), Material(P.shade(OLIVE.base), OLIVE.line), width=1.5)  # the door
    out.append(S.Shape(S.rrect(70, -18, 14, 5, 2), "#FFE8A0", "#5A4A14", 1.0))
    out.append(S.Shape(S.rrect(-88, -4, 6, 6, 1.5), "#B5322C", "#4A1414", 1.0))
    # bumpers fore and aft, the steel lips of the arches
    out += part(multi(S.rrect(84, 4, 7, 9, 2), S.rrect(-91, 4, 7, 9, 2)), DARK, width=1.2)
    for cx, cy in wheels:
        out += part(S.poly(fender(cx, cy, 14.0, r, 2.5)), DARK, width=1.0)
    out += dents(damage - 1, -34, 34, -6, 10, 11, OLIVE.base)  # between the arches
    if damage >= 4:
        out.append(S.Shape(S.poly([(30, -24), (60, -30), (80, -22)]), DARK.base, DARK.line, 1.5))
    # panel seams fore and aft of the door, the sill's bolts
    return inked(out, INK, [[(-34, -8), (-34, 14)], [(22, -8), (22, 14)], [(30, -21), (30, -12)]],
                 clear_of_arches([(-84, 11), (-30, 12), (36, 11), (80, 11)], wheels, r), seam=P.line(OLIVE.base), bolt=STEEL.hl)


def car_back():
    out = [wells(CAR_WHEELS, CAR_ARCH_R, 15.0)]
    out += part(S.poly([(-70, -10), (-60, -40), (10, -40), (22, -10)]), Material(P.shade(OLIVE.base), OLIVE.line), width=W)
    out.append(S.Shape(S.poly([(-54, -36), (4, -36), (14, -12), (-64, -12)]), GLASS, "#1A3A44", 1.5, 0.55))
    out += part(S.rrect(-68, -14, 60, 6, 2), DARK, width=1.5)
    return out


def car_clips():
    out = []
    c = Clip("CarFront_mc", RIG)
    for d in range(1, 5):
        c.frame().draw(car_front(d))
    out.append(c)
    out.append(one("CarBack_mc", inked(car_back(), INK)))
    out.append(one("CarWheel_mc", wheel(17), ink=WHEEL_INK))
    c = Clip("CarShadow_mc", RIG)
    c.add_def('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#000000" stop-opacity="0.7"/>'
              '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>')
    c.frame().draw(S.Shape(S.ellipse(0, 0, 88, 18), "none", None, 0, 1.0, grad="g"))
    out.append(c)
    turret = part(S.rrect(-8, -12, 18, 12, 3), DARK, width=1.5) + part(S.rrect(8, -8.5, 25, 3.2, 1), STEEL, width=1.2)
    turret += part(S.rrect(26, -9.5, 7, 5, 1), DARK, width=1.0)
    out.append(one("CarWeapon1_mc", inked(turret, INK, [[(-2, -11), (-2, -1)]], [(4, -9), (4, -3), (28, -7)], bolt=STEEL.hl)))
    out.append(one("CarWeapon1Props_mc", ink=(INK[0], 3.0, 1.0), shapes=part(S.poly([(-4, -6), (4, -6), (8, 14), (-8, 14)]), DARK, width=1.5)
                   + part(S.circle(0, -6, 4), STEEL, width=1.2)))
    c = Clip("HeroCarParts_mc", RIG)
    c.ink = hero.INK  # the driver thrown from the wreck keeps the live hero's line
    for suit in ("Green", "Orange", "Gray"):
        c.frame().draw(centred(hero.head_shapes(suit)))
    for suit in ("Green", "Orange", "Gray"):
        c.frame().draw(centred(hero.torso(hero.NEAR_SHOULDER, hero.FAR_SHOULDER, hero.NECK, 0.0, suit)))
    c.frame().draw(centred(hero.hanging_arm(False, True)))
    c.frame().draw(centred(hero.hanging_arm(False, False)))
    out.append(c)
    c = Clip("CarFrontLight_mc", RIG)
    c.add_def(radial_gradient("g", [(0.0, "#FFFFFF", 0.9), (0.4, "#FFE8A0", 0.5), (1.0, "#FFE8A0", 0.0)]))
    c.frame().draw(S.Shape(S.ellipse(0, 0, 18, 10), "none", None, 0, 1.0, grad="g"))
    out.append(c)
    c = Clip("CarBackLight_mc", RIG)  # 1 drive, 2 brake, 3 reverse
    for col, op in (("#B5322C", 0.6), ("#FF3A2A", 1.0), ("#F2F0E6", 1.0)):
        f = c.frame()
        f.draw(S.Shape(S.ellipse(0, 0, 9, 6), col, None, 0, 0.35 * op))
        f.draw(S.Shape(S.rrect(-3, -3, 6, 6, 1.5), col, "#2A1010", 1.0, op))
    out.append(c)
    # the wrecks keep the live vehicle's line; their models measure the pieces without it
    c = Clip("CarParts_mc", RIG)  # 1 body back, 2 body front, 3 bonnet front, 4 bonnet back, 5 weapon, 6 wheel
    c.ink = INK
    c.frame().draw(centred(part(S.poly([(-40, -10), (0, -10), (0, 16), (-40, 16)]), OLIVE, width=W)))
    c.frame().draw(centred(part(S.poly([(0, -10), (40, -10), (44, 16), (0, 16)]), OLIVE, width=W)))
    c.frame().draw(centred(part(S.poly([(0, -4), (26, -2), (30, 6), (0, 6)]), OLIVE, width=W)))
    c.frame().draw(centred(part(S.poly([(0, -4), (24, -4), (24, 6), (0, 6)]), OLIVE, width=W)))
    c.frame().draw(centred(turret))
    c.frame().draw(wheel(17))
    out.append(c)
    return out


# ---------------------------------------------------------------- truck
def multi(*shapes):
    """Several closed outlines as one path (one element to draw)."""
    out = []
    for s in shapes:
        out += s
    return out


def lines(segs):
    """Open strokes as one path: [((x0, y0), (x1, y1)), ...]."""
    out = []
    for a, b in segs:
        out += [("M",) + tuple(a), ("L",) + tuple(b)]
    return out


def bolts(pts, r, colour):
    return S.Shape(multi(*[S.circle(x, y, r) for x, y in pts]), colour)


def hazard(x0, y0, w, h, n):
    """Yellow and black stripes in a band."""
    out = [S.Shape(S.rrect(x0, y0, w, h, 1), "#E3B23C", "#3A2E10", 1.2)]
    step = w / float(n)
    out.append(S.Shape(multi(*[S.poly([(x0 + step * k, y0 + h), (x0 + step * k + step * 0.5, y0 + h),
                                       (x0 + step * k + step * 0.5 + h * 0.6, y0), (x0 + step * k + h * 0.6, y0)])
                               for k in range(n)]), "#26231E"))
    return out


TRUCK_PAINT = Material("#7A8A58")
TRUCK_BED = Material("#A0784A")
# The soft tyres stand where the truck's model puts them (about 50 px round: 24 particles of
# radius 8 at 42 px from the hub); the body, drawn in front of them, is cut away over each.
TRUCK_WHEELS = (TRUCK_WHEEL_BACK, TRUCK_WHEEL_FRONT)
TYRE_R = 50.0
ARCH_R = 54.0
ARCH_LIP = 4.0
WELL = "#16181B"


def rrect_pts(x, y, w, h, r, step=15):
    """A rounded rectangle as a polygon (its corners sampled every `step` degrees)."""
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    out = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(0, 90 + 1, step):
            a = math.radians(a0 + k)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def _inside(pts, x, y):
    c = False
    for i, a in enumerate(pts):
        b = pts[i - 1]
        if (a[1] > y) != (b[1] > y) and x < a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]):
            c = not c
    return c


def cut_disc(pts, cx, cy, r, step=4.0):
    """The polygon less a disc: a list of polygons (a disc may split it in pieces), the cut
    edges following the circle in steps of at most `step` degrees."""
    seq = []  # (x, y, None) vertices outside the disc, (x, y, +1) entering it, (x, y, -1) leaving it
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        if math.hypot(a[0] - cx, a[1] - cy) >= r:
            seq.append((a[0], a[1], None))
        dx, dy = b[0] - a[0], b[1] - a[1]
        fx, fy = a[0] - cx, a[1] - cy
        A, B, C = dx * dx + dy * dy, 2 * (fx * dx + fy * dy), fx * fx + fy * fy - r * r
        disc = B * B - 4 * A * C
        if A == 0 or disc <= 0:
            continue
        for t in sorted(((-B - math.sqrt(disc)) / (2 * A), (-B + math.sqrt(disc)) / (2 * A))):
            if 0 < t < 1:
                x, y = a[0] + dx * t, a[1] + dy * t
                seq.append((x, y, 1 if (x - cx) * dx + (y - cy) * dy < 0 else -1))
    if not any(f for _, _, f in seq):
        return [pts] if seq else []
    k = next(i for i, v in enumerate(seq) if v[2] == -1)
    seq = seq[k:] + seq[:k]
    runs = []  # boundary runs outside the disc: each from a leaving point to an entering point
    for v in seq:
        if v[2] == -1:
            runs.append([v])
        else:
            runs[-1].append(v)
    ang = lambda v: math.atan2(v[1] - cy, v[0] - cx)  # noqa: E731
    out, left = [], list(range(len(runs)))
    while left:
        loop, i = [], left[0]
        while i in left:
            left.remove(i)
            loop += [(x, y) for x, y, _ in runs[i]]
            e = ang(runs[i][-1])
            # round the circle the way that runs inside the polygon, to the next run's start
            d = 1 if _inside(pts, cx + r * math.cos(e + 0.01), cy + r * math.sin(e + 0.01)) else -1
            j = min(range(len(runs)), key=lambda q: (d * (ang(runs[q][0]) - e)) % (2 * math.pi))
            span = (d * (ang(runs[j][0]) - e)) % (2 * math.pi)
            m = max(1, int(math.ceil(math.degrees(span) / step)))
            loop += [(cx + r * math.cos(e + d * span * q / m), cy + r * math.sin(e + d * span * q / m)) for q in range(1, m)]
            i = j
        out.append(loop)
    return out


def arched(pts, wheels=TRUCK_WHEELS, r=ARCH_R):
    """A closed outline with the wheel arches cut out: path commands (one subpath a piece)."""
    pieces = [pts]
    for cx, cy in wheels:
        pieces = [q for p in pieces for q in cut_disc(p, cx, cy, r)]
    return multi(*[S.poly(p) for p in pieces])


def arched_lines(segs):
    """Horizontal strokes with the arches' spans left out."""
    out = []
    for (x0, y), (x1, _) in segs:
        spans = [(x0, x1)]
        for cx, cy in TRUCK_WHEELS:
            dy = abs(y - cy)
            if dy >= ARCH_R:
                continue
            h = math.sqrt(ARCH_R ** 2 - dy ** 2)
            spans = [q for a, b in spans for q in ((a, min(b, cx - h)), (max(a, cx + h), b)) if q[1] - q[0] > 1]
        out += [((a, y), (b, y)) for a, b in spans]
    return out


def clear_of_arches(pts, wheels=TRUCK_WHEELS, r=ARCH_R, margin=3.0):
    return [(x, y) for x, y in pts if all(math.hypot(x - cx, y - cy) > r + margin for cx, cy in wheels)]


def fender(cx, cy, y_end, r=ARCH_R, lip=ARCH_LIP):
    """The steel lip round an arch, down to height y_end on both sides."""
    ring = []
    for rr in (r + lip, r):
        a = math.asin(max(-1.0, min(1.0, (y_end - cy) / rr)))
        a0, a1 = math.pi - a, 2 * math.pi + a  # from the rear foot over the top to the front foot
        ring.append([(cx + rr * math.cos(a0 + (a1 - a0) * k / 24.0), cy + rr * math.sin(a0 + (a1 - a0) * k / 24.0)) for k in range(25)])
    return ring[0] + ring[1][::-1]


def wells(wheels, r, bottom):
    """The dark wells behind the wheels, seen through the arches (drawn behind the wheels)."""
    out = []
    for cx, cy in wheels:
        ring = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(0, 360, 6)]
        out.append(S.poly([p for p in ring if p[1] <= bottom]))
    return S.Shape(multi(*out), WELL)


def truck_body():
    m, bed = TRUCK_PAINT, TRUCK_BED
    # chassis rails under everything, with the rear light bracket and the hitch
    out = part(arched(rrect_pts(-184, 24, 362, 14, 3)), DARK, hl=arched(rrect_pts(-182, 25, 358, 2, 1)), width=W)
    out += part(S.rrect(-182, 34, 18, 16, 2), DARK, width=1.5)
    out += hazard(-180, 36, 14, 6, 3)
    # the cargo bed: plank sides between steel stakes, a top rail, bolts; an arch over the back tyre
    out += part(arched(rrect_pts(-180, -30, 250, 56, 3)), bed, shade=arched(rrect_pts(-180, 8, 250, 18, 2)),
                hl=S.rrect(-178, -28, 246, 3, 1.5), width=W)
    out.append(S.Shape(lines(arched_lines([((-178, -14), (68, -14)), ((-178, 2), (68, 2)), ((-178, 16), (68, 16))])), "none",
                       P.line(bed.base), 1.2))
    stakes = [-176, -128, -80, -32, 16, 60]
    out += part(multi(*[arched(rrect_pts(x, -36, 8, 62, 1.5)) for x in stakes]), STEEL, width=1.5)
    out += part(S.rrect(-184, -40, 258, 7, 2), STEEL, hl=S.rrect(-182, -39, 254, 1.6, 0.8), width=1.5)
    out.append(bolts(clear_of_arches([(x + 4, y) for x in stakes for y in (-22, 20)]), 1.4, P.line(STEEL.base)))
    # fuel tank on the chassis between bed and cab
    out += part(S.rrect(38, 12, 30, 18, 6), STEEL, shade=S.rrect(38, 22, 30, 8, 4), width=1.5)
    out.append(S.Shape(lines([((46, 12), (46, 30)), ((60, 12), (60, 30))]), "none", P.line(STEEL.base), 1.5))
    # the cab over the front tyre: a bonnet sloping to the grille, the door with its window above
    # the arch, a grab handle and a mirror
    # The window is a hole in the cab (reached by a slit under the door seam), so that the cab's
    # inside and the driver of the back clip show through its glass.
    cab = [(70, -90), (96, -90), (96, -82), (96, -48), (148, -48), (140, -82), (96, -82), (96, -90), (146, -90),
           (156, -42), (182, -34), (188, 28), (70, 28)]
    out += part(arched(cab), m, shade=arched([(70, 4), (187, 4), (188, 28), (70, 28)]),
                hl=S.poly([(72, -88), (144, -88), (145, -85), (72, -85)]), width=W)
    out += part(S.rrect(136, -36, 10, 3.5, 1.5), DARK, width=1.0)  # door handle
    out += part(S.rrect(74, -66, 3.5, 30, 1.5), DARK, width=1.0)  # grab handle by the door
    out += part(S.rrect(178, -26, 10, 44, 2), DARK, width=1.5)  # grille
    out.append(S.Shape(lines([((180, -20 + 6 * k), (186, -20 + 6 * k)) for k in range(7)]), "none", "#5A6068", 1.2))
    out.append(S.Shape(S.rrect(174, -32, 10, 8, 2), "#FFE8A0", "#5A4A14", 1.2))  # headlamp
    out += part(S.rrect(179, 20, 14, 12, 2), STEEL, width=1.5)  # bumper
    out += part(multi(S.rrect(150, -74, 3, 16, 1), S.rrect(152, -80, 8, 12, 2)), DARK, width=1.2)  # mirror
    out.append(bolts(clear_of_arches([(76, -80), (76, -30), (82, 0), (172, -24)]), 1.3, P.line(m.base)))
    # the steel lips round the arches
    for (cx, cy), foot in zip(TRUCK_WHEELS, (36.0, 30.0)):
        out += part(S.poly(fender(cx, cy, foot)), DARK, width=1.2)
    # exhaust stack with its cap and heat shield
    out += part(S.rrect(78, -124, 8, 36, 2), DARK, width=1.5)
    out += part(S.rrect(76, -112, 12, 18, 2), STEEL, width=1.2)
    out.append(S.Shape(lines([((79, -108), (85, -108)), ((79, -103), (85, -103)), ((79, -98), (85, -98))]), "none",
                       P.line(STEEL.base), 1.0))
    out += part(S.poly([(76, -128), (90, -128), (88, -123), (76, -123)]), DARK, width=1.2)
    out = inked(out, INK)
    # the door seam after the silhouette: a closed outline in it would fill the door, window
    # and all, with the ink
    out.append(S.Shape(multi(S.rrect(92, -86, 60, 66, 3)), "none", P.line(m.base), 1.5))
    # the glass over the hole: tinted, see-through, with its glare
    out.append(S.Shape(S.poly([(96, -82), (140, -82), (148, -48), (96, -48)]), GLASS, "#1A3A44", 1.5, 0.3))
    out.append(S.Shape(S.poly([(100, -80), (108, -80), (100, -62)]), "#E8FBFF", None, 0, 0.45))
    return out


def wheel_wells():
    return wells(TRUCK_WHEELS, ARCH_R, 36.0)


def truck_clips():
    out = [one("TruckFront_mc", truck_body())]
    c = Clip("TruckBack_mc", RIG)  # 1 empty cab, 2 driver seen
    for driver in (False, True):
        f = c.frame()
        f.draw(wheel_wells())
        # the cab's inside, seen through its window (kept within the cab's outline)
        f.draw(part(S.poly([(93, -85), (143, -85), (151, -45), (93, -45)]), Material("#2A2E28"), width=1.5))
        if driver:
            f.draw([s.mapped(translate(124, -56)) for s in hero.head_shapes("Gray")])
    out.append(c)
    c = Clip("TruckBackLight_mc", RIG)
    for col, op in (("#B5322C", 0.6), ("#FF3A2A", 1.0), ("#F2F0E6", 1.0)):
        f = c.frame()
        f.draw(S.Shape(S.ellipse(0, 0, 10, 7), col, None, 0, 0.35 * op))
        f.draw(S.Shape(S.rrect(-4, -3, 8, 6, 1.5), col, "#2A1010", 1.0, op))
    out.append(c)
    return out


# ---------------------------------------------------------------- trolley, trailer, drilling rig
def trolley_clips():
    m = Material("#C9A13A")
    out = []
    # behind the hero: the seat back and the engine housing with its cooling fins
    back = part(S.rrect(-70, -30, 80, 40, 4), Material(P.shade(m.base), m.line), hl=S.rrect(-68, -28, 76, 2.5, 1), width=W)
    back.append(S.Shape(lines([((-60 + 8 * k, -24), (-60 + 8 * k, 4)) for k in range(6)]), "none", P.line(m.base), 1.5))
    back += part(S.rrect(-6, -28, 12, 22, 3), Material("#5E4A3A"), width=1.5)  # the seat back
    # in front: the chassis with a bumper nose, the fuel tank, the exhaust at (-20, -42)
    front = part(S.poly([(-76, 4), (60, 4), (76, -14), (76, 16), (-76, 16)]), m, shade=S.rrect(-76, 10, 152, 6, 2),
                 hl=S.poly([(-74, 5), (58, 5), (59, 7), (-74, 7)]), width=W)
    front += hazard(-74, 8, 40, 6, 5)
    front.append(bolts([(-20, 10), (0, 10), (20, 10), (40, 10)], 1.3, P.line(m.base)))
    front += part(S.rrect(-30, -24, 22, 28, 3), STEEL, shade=S.rrect(-30, -6, 22, 10, 2), width=1.5)  # fuel tank
    front.append(S.Shape(lines([((-30, -16), (-8, -16)), ((-30, -4), (-8, -4))]), "none", P.line(STEEL.base), 1.5))
    front += part(S.rrect(-23, -28, 8, 5, 1.2), DARK, width=1.0)  # filler cap
    front += part(S.rrect(-24, -44, 6, 20, 2), DARK, width=1.5)  # exhaust
    front += part(S.rrect(62, -7, 9, 7, 2), "#FFE8A0", width=1.2)  # lamp on the nose
    # the parts sheet keeps the plain outlines: the wreck's boxes are measured on it
    out += [one("TrolleyFront_mc", inked(front, INK)), one("TrolleyBack_mc", inked(back, INK))]
    c = Clip("TrolleyLever_mc", RIG)  # 1 off, 2 on
    c.ink = (INK[0], 2.4, 1.0)
    for on in (False, True):
        f = c.frame()
        f.draw(part(S.rrect(-5, 2, 10, 8, 2), DARK, width=1.5))
        m2 = rotate(-25 if not on else 25)
        f.draw([s.mapped(m2) for s in part(S.rrect(-1.6, -18, 3.2, 20, 1.2), STEEL, width=1.2)])
        f.draw([s.mapped(m2) for s in part(S.circle(0, -18, 3.5), Material("#D9463B" if not on else "#79B543"), width=1.2)])
    out.append(c)
    c = Clip("TrolleyParts_mc", RIG)  # 1 back body, 2 front body, 3 fuel tank, 4 wheel
    c.ink = INK
    c.frame().draw(centred(back))
    c.frame().draw(centred(part(S.poly([(-40, 4), (30, 4), (40, -10), (40, 16), (-40, 16)]), m, width=W)))
    c.frame().draw(centred(part(S.rrect(-11, -14, 22, 28, 3), STEEL, width=1.5)))
    c.frame().draw(wheel(12))
    out.append(c)
    return out


def trailer_clips():
    m = Material("#8E969E")
    # a steel box trailer: ribbed sides, a riveted top rail, a rear light, the drawbar and hitch
    body = part(S.poly([(-66, -24), (56, -24), (56, 14), (70, 14), (70, 20), (-66, 20)]), m,
                shade=S.rrect(-66, 6, 122, 14, 2), hl=S.rrect(-64, -22, 118, 3, 1.5), width=W)
    body += part(multi(*[S.rrect(-58 + 22 * k, -20, 6, 32, 1.5) for k in range(6)]), Material(P.hl(m.base), m.line), width=1.2)
    body += part(S.rrect(-68, -28, 126, 6, 2), DARK, width=1.5)
    body.append(bolts([(-60 + 12 * k, -25) for k in range(10)], 1.1, STEEL.base))
    body += part(S.poly([(56, 12), (76, 14), (78, 18), (56, 20)]), DARK, width=1.5)
    body += part(S.circle(76, 16, 3.5), STEEL, width=1.2)
    body.append(S.Shape(S.rrect(-68, -4, 5, 8, 1.5), "#B5322C", "#4A1414", 1.0))
    out = [one("TrailerFront_mc", inked(body, INK)), one("TrailerWheel_mc", wheel(14), ink=WHEEL_INK)]
    c = Clip("TrailerParts_mc", RIG)
    c.ink = INK
    c.frame().draw(centred(part(S.rrect(-30, -22, 60, 42, 3), m, width=W)))
    c.frame().draw(centred(part(S.rrect(-30, -22, 64, 42, 3), m, width=W)))
    c.frame().draw(wheel(14))
    out.append(c)
    return out


def drilling_rig():
    m = Material("#C9A13A")
    # the hull with a hazard nose toward the drill, the driver's cab with its window and ladder,
    # the engine grille and the piston that pushes the drill housing
    front = part(S.poly([(-60, -20), (90, -20), (96, 30), (-60, 30)]), m, shade=S.rrect(-60, 12, 156, 18, 3),
                 hl=S.poly([(-58, -19), (88, -19), (88, -16.5), (-58, -16.5)]), width=W)
    front += hazard(-58, 16, 60, 10, 6)
    front += part(S.rrect(4, -14, 30, 22, 2), DARK, width=1.5)  # engine grille
    front.append(S.Shape(lines([((8, -10 + 4 * k), (30, -10 + 4 * k)) for k in range(5)]), "none", "#5A6068", 1.2))
    front.append(bolts([(-54, -14), (-54, 8), (88, -14), (90, 8), (44, 24), (70, 24)], 1.4, P.line(m.base)))
    front += part(S.rrect(40, -60, 44, 42, 4), OLIVE, hl=S.rrect(42, -58, 40, 2.5, 1), width=W)
    front.append(S.Shape(S.rrect(48, -54, 28, 18, 2), GLASS, "#1A3A44", 1.5, 0.6))
    # the ladder stays out of the heavy line, which would fill it in
    front = inked(front, INK)
    front += part(multi(S.rrect(86, -58, 3, 46, 1), S.rrect(94, -58, 3, 46, 1)), STEEL, width=1.0)  # ladder rails
    front.append(S.Shape(lines([((88, -50 + 9 * k), (95, -50 + 9 * k)) for k in range(5)]), "none", P.line(STEEL.base), 1.5))
    back = part(S.rrect(-70, -40, 100, 22, 3), Material(P.shade(m.base), m.line), width=W)
    back += part(S.rrect(-58, -36, 50, 6, 2), STEEL, width=1.2)  # the piston rod
    # the boom that carries the cutter: a tapered arm out to the bearing the cutter turns on
    back += part(S.poly([(-60, -18), (-102, -7), (-102, 7), (-60, 18)]), DARK, width=W)
    back.append(S.Shape(lines([((-64, -12), (-98, -4)), ((-64, 12), (-98, 4))]), "none", P.line(STEEL.base), 1.2))
    back += part(S.circle(-108, 0, 10), STEEL, hl=S.ellipse(-110, -4, 5, 2.2), width=1.5)
    back += part(S.circle(-108, 0, 4), DARK, width=1.0)
    back.append(bolts([(-64, -10), (-64, 10)] + [(-108 + 7 * math.cos(math.radians(a)), 7 * math.sin(math.radians(a)))
                                                 for a in range(0, 360, 60)], 1.1, STEEL.hl))
    return [one("DrillingRigFront_mc", front), one("DrillingRigBack_mc", inked(back, INK))]


# ---------------------------------------------------------------- time machine
def machine(i, works):
    """The time machine: a ring gate on a plinth between two coil towers. The gate's core glows
    and its three sparks orbit; the plinth's clock dial turns; working, the towers' caps light up
    and arcs jump from them into the ring."""
    t = (i % 23) / 23.0  # 23 steps a cycle and a closing frame
    copper = Material("#B8733A")
    frame_m = Material("#56657A")
    out = part(S.rrect(-56, 30, 112, 30, 4), DARK, width=W)  # the plinth
    # the coil towers: a steel mast each, wound with copper, under a ball cap
    for sx in (-1, 1):
        x = 45 * sx
        out += part(S.rrect(x - 4, -44, 8, 76, 2), STEEL, width=1.5)
        for k in range(6):
            out += part(S.ellipse(x, -32 + 10 * k, 8, 3.2), copper, width=1.2)
        out += part(S.circle(x, -52, 7), STEEL, hl=S.ellipse(x - 2, -55, 3, 1.4), width=1.5)
    # the gate: a heavy ring on two struts, its core of light inside
    out += part(S.poly([(-22, 14), (-12, 14), (-16, 30), (-30, 30)]), frame_m, width=W)
    out += part(S.poly([(12, 14), (22, 14), (30, 30), (16, 30)]), frame_m, width=W)
    out += part(S.circle(0, -14, 36), frame_m, hl=S.ellipse(-10, -44, 14, 3), width=W)
    glow = 0.35 + 0.25 * math.sin(2 * math.pi * t) if not works else 0.75 + 0.25 * math.sin(4 * math.pi * t)
    out.append(S.Shape(S.circle(0, -14, 26), "#1A3A44", "#10202A", 1.5))
    out.append(S.Shape(S.circle(0, -14, 25), GLASS, None, 0, glow))
    spin = 2 * math.pi * t * (2 if works else 1)
    swirl = [(-14 * math.cos(spin + a * 0.35) * (1 - a / 24.0), -14 - 14 * math.sin(spin + a * 0.35) * (1 - a / 24.0))
             for a in range(0, 22, 2)]
    out.append(S.Shape(S.smooth(swirl, closed=False), "none", "#FFFFFF" if works else "#BFE8FF", 1.4, glow))
    for k in range(3):
        a = spin + 2 * math.pi * k / 3.0
        out.append(S.Shape(S.circle(18 * math.cos(a), -14 + 18 * math.sin(a), 2.6), "#FFFFFF" if works else "#BFE8FF",
                           None, 0, glow))
    # the ring's clamps and the cables from the towers into the plinth
    clamps = [(30 * math.cos(math.radians(a)), -14 + 30 * math.sin(math.radians(a))) for a in range(0, 360, 45)]
    out.append(S.Shape(S.smooth([(-45, 28), (-40, 36), (-32, 38)], closed=False) +
                       S.smooth([(45, 28), (40, 36), (32, 38)], closed=False), "none", "#22262A", 2.4))
    # the clock dial on the plinth, its hands turning, and the status lights either side
    out += part(S.circle(0, 45, 9), Material("#E8E2C8"), width=1.5)
    hand = 2 * math.pi * t
    out.append(S.Shape(S.poly([(0, 45), (6.5 * math.sin(hand), 45 - 6.5 * math.cos(hand))], closed=False) +
                       S.poly([(0, 45), (4 * math.sin(hand / 12 + 1), 45 - 4 * math.cos(hand / 12 + 1))], closed=False),
                       "none", "#202020", 1.4))
    for k, lx in enumerate((-42, -28, 28, 42)):
        lit = ((i // 3) + k) % 4 == 0
        out.append(S.Shape(S.circle(lx, 45, 3.0), "#7EE1A1" if lit else "#2A3A30", "#10251A", 1.0))
    if works:
        # arcs from the caps into the ring, a new zigzag every frame
        for sx in (-1, 1):
            pts = [(45 * sx, -52)]
            for k in range(1, 5):
                f = k / 5.0
                pts.append((45 * sx * (1 - f) + 30 * sx * f, -52 + 26 * f + (3 if (i + k) % 2 else -3)))
            pts.append((30 * sx, -28))
            out.append(S.Shape(S.poly(pts, closed=False), "none", "#E8FBFF", 1.6, 0.6 + 0.4 * ((i + (sx > 0)) % 2)))
        for sx in (-1, 1):
            out.append(S.Shape(S.circle(45 * sx, -52, 4), "#E8FBFF", None, 0, 0.8))
    out += detail([[(-52, 33), (52, 33)]], clamps + [(-50, 36), (50, 36), (-50, 54), (50, 54)],
                  seam=P.line("#56657A"), bolt=STEEL.hl, r=1.2)
    return out


def capsule(damage):
    m = Material(CAPSULE)
    out = part(S.rrect(-45, -40, 90, 80, 6), m, shade=S.rrect(-45, 14, 90, 26, 5), width=W)
    out += part(S.poly([(-45, -40)] + [(45 * math.cos(math.radians(a)), -40 - 45 * math.sin(math.radians(a))) for a in range(0, 181, 15)][::-1][:-1]
                       + [(45, -40)]), m, width=W)
    out.append(S.Shape(S.rrect(-16, -22, 32, 48, 4), "#5B6B7A", "#2A3440", 1.5))
    out.append(S.Shape(S.circle(0, -58, 10), GLASS, "#1A3A44", 1.5, 0.7))
    out += dents(damage - 1, -36, 36, -30, 30, 5, m.base)
    # the hull's plate seams and rivets round the hatch
    out += detail([[(-45, -40), (45, -40)], [(-45, 14), (-16, 14)], [(16, 14), (45, 14)]],
                  [(x, y) for x in (-20, 20) for y in (-18, 4, 22)] + [(-40, -34), (40, -34), (-40, 34), (40, 34)],
                  seam=P.line(m.shade), bolt=P.hl(m.hl), r=0.9)
    return out


# The machine stands 2.1 cells tall: the drawing above is made at 1:2.2 and scaled up about its
# plinth's foot (+60 below the centre, where it stands on the floor), so the door (9, 22) stays
# within the hero's reach from the floor.
MACHINE_SCALE = 2.2


def machine_cables(i, works):
    """The cables of the full-size machine: from each tower's foot down into the plinth, and a
    bundle from the ring's top over to each tower, sagging; working, they hum with light."""
    out = []
    for sx in (-1, 1):
        out.append(S.Shape(S.smooth([(sx * 104, -10), (sx * 118, 10), (sx * 112, 40)], closed=False), "none", "#22262A", 5.0))
        out.append(S.Shape(S.smooth([(sx * 100, -30), (sx * 124, -6), (sx * 122, 30)], closed=False), "none", "#2E3338", 3.5))
        top = [(sx * 14, -200), (sx * 40, -174), (sx * 70, -170), (sx * 96, -182)]
        out.append(S.Shape(S.smooth(top, closed=False), "none", "#22262A", 4.0))
        out.append(S.Shape(S.smooth([(x, y + 8) for x, y in top], closed=False), "none", "#2E3338", 3.0))
        if works:
            out.append(S.Shape(S.smooth(top, closed=False), "none", "#BFE8FF", 1.2, 0.4 + 0.3 * ((i + (sx > 0)) % 2)))
    return out


def full_machine(i, works):
    m = translate(0, 60) * scale(MACHINE_SCALE) * translate(0, -60)
    return [s.mapped(m) for s in machine(i, works)] + machine_cables(i, works)


def time_machine_clips():
    out = []
    for name, works in (("TimeMachine_mc", False), ("TimeMachineWorks_mc", True)):
        c = Clip(name, RIG)
        c.ink = INK
        for i in list(range(23)) + [0]:  # a loop: the closing frame repeats the first
            c.frame().draw(full_machine(i, works))
        out.append(c)
    c = Clip("TimeMachineCargo_mc", RIG)
    c.ink = INK
    for d in range(1, 5):
        c.frame().draw(capsule(d))
    out.append(c)
    c = Clip("TimeMachineParts_mc", RIG)  # 1 bottom, 2 left, 3 top left, 4 top, 5 door
    c.ink = INK
    m = Material("#B7C4CF")
    for pts in ([(-45, -8), (45, -8), (45, 8), (-45, 8)], [(-10, -30), (10, -30), (10, 30), (-10, 30)],
                [(-20, -10), (0, -22), (20, -10), (20, 10), (-20, 10)], [(-30, -8), (30, -8), (24, 8), (-24, 8)],
                [(-16, -24), (16, -24), (16, 24), (-16, 24)]):
        c.frame().draw(part(S.poly(pts), m, width=W))
    out.append(c)
    return out


def build():
    return car_clips() + truck_clips() + trolley_clips() + trailer_clips() + drilling_rig() + time_machine_clips()
