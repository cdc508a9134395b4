"""The hero's other firearms on the AK-47's scheme: one drawing per gun, a Shot clip whose gun
follows the back hand's grip table (a pump gun's slide follows it after the recoil; a
revolver's far hand fans the hammer while the gun kicks), a Reload that draws both hands and
ends on the resting pose, and the back hands at each gun's fist distance."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import ease, lerp, rotate, translate
from paint import inked, part
from palette import Material
import handfit
from rigs.weapons import FAR_ARM, FAR_SHOULDER, GUN_INK as INK, arm, arm_joints, back_arm, keyed, within_reach

RIG = "rigs/guns.py"
METAL = Material(P.GUN_METAL)
STEEL = Material(P.GUN_STEEL)
WOOD = Material(P.GUN_WOOD)
POLY = Material("#2E3236")
OLIVE = Material("#4E5838")


def box(x0, y0, x1, y1, mat, r=1.0, w=1.2):
    return part(S.rrect(x0, y0, x1 - x0, y1 - y0, r), mat, shade=S.rrect(x0, y0 + (y1 - y0) * 0.62, x1 - x0, (y1 - y0) * 0.38, r * 0.8),
                hl=S.rrect(x0 + 0.6, y0 + 0.4, x1 - x0 - 1.2, 1.0, 0.4), width=w)


def poly(pts, mat, w=1.2):
    return part(S.poly(pts), mat, width=w)


# gun drawings in clip coordinates at rest; each returns (shapes, magazine shapes or None)
def walther():
    s = poly([(22.5, 3.5), (27.5, 3.5), (26.5, 11.5), (22.0, 11.0)], POLY)
    # the frame: trigger guard in front of the grip, the rail under the slide
    s += poly([(26.5, 3.2), (41.5, 3.2), (41.5, 5.2), (33.5, 5.4), (32.0, 8.4), (28.6, 8.4), (27.6, 5.6)], POLY, 1.0)
    s += box(21.0, -1.2, 44.5, 3.6, METAL, 1.0)
    return s, None


def mac11():
    s = poly([(23.0, 0.5), (27.5, 0.5), (26.5, 9.5), (22.5, 9.0)], METAL)
    s += poly([(27.0, 0.6), (33.4, 0.6), (32.6, 5.6), (28.0, 5.2)], POLY, 1.0)
    s += box(20.0, -4.5, 38.0, 1.0, METAL, 1.0) + box(37.5, -3.2, 43.5, -1.2, STEEL, 0.5)
    mag = box(23.6, 7.5, 26.6, 14.5, POLY, 0.6, 1.0)
    return s, mag


def mp5():
    s = poly([(2.0, 3.0), (17.0, 2.5), (17.0, 6.5), (3.0, 9.5)], POLY)
    s += poly([(20.0, 8.0), (24.0, 8.0), (22.5, 15.5), (18.8, 15.0)], POLY)
    # the fore grip: slim, so that the far hand's fist (behind it) shows round its foot
    s += poly([(42.8, 9.0), (46.4, 9.0), (46.8, 16.2), (43.4, 16.2)], POLY)
    s += box(16.5, 1.5, 38.0, 8.0, METAL, 1.2) + box(35.5, 3.2, 46.2, 11.0, POLY, 2.0) + box(44.5, 4.2, 47.0, 6.2, STEEL, 0.5)
    mag = poly([(29.0, 7.5), (32.0, 7.5), (33.5, 18.0), (30.5, 18.5)], METAL, 1.0)
    return s, mag


def mgl():
    s = poly([(2.0, 5.0), (15.0, 3.5), (15.0, 8.5), (3.0, 11.5)], POLY)
    s += poly([(18.0, 9.0), (22.0, 9.0), (21.0, 16.0), (17.5, 15.5)], POLY)
    s += box(14.0, 1.0, 24.0, 8.0, METAL, 1.0)
    s += part(S.circle(28.0, 4.5, 6.8), OLIVE, shade=S.poly([(21.5, 6.0), (34.5, 6.0), (31, 10.5), (25, 10.5)]), width=1.5)
    for k in range(6):
        a = math.radians(60 * k)
        s.append(S.Shape(S.circle(28.0 + 3.8 * math.cos(a), 4.5 + 3.8 * math.sin(a), 1.3), "#2A2E22"))
    s += poly([(39.6, 9.0), (42.6, 9.0), (45.4, 15.8), (42.4, 16.2)], POLY)  # raked fore grip
    s += box(33.0, 2.0, 43.0, 7.0, METAL, 1.5) + box(35.0, 7.0, 43.4, 12.2, POLY, 1.5)
    return s, None


def shotgun(long_=False):
    end = 55.5
    s = part(S.poly([(1.0, 5.0), (17.0, 3.5), (17.0, 9.0), (4.0, 13.0), (0.5, 12.6)]), WOOD, width=1.2)
    s += poly([(19.0, 8.5), (23.0, 8.5), (21.5, 14.0), (18.0, 13.5)], WOOD)
    s += box(16.5, 2.5, 30.0, 8.5, METAL, 1.0)
    s += box(29.0, 3.6, end, 6.2, STEEL, 0.8) + box(29.0, 6.4, end - 3.0, 8.6, METAL, 0.8)
    return s, None


def pump_slide(dx):
    return box(35.5 + dx, 6.0, 48.6 + dx, 13.0, WOOD, 2.2)


def slide_grooves(dx):
    """The fore-end's grip grooves, riding with it."""
    return [[(x + dx, 7.8), (x + dx, 11.4)] for x in (39.5, 42.0, 44.5)]


def revolver(kind):
    """The one-handed guns: the grip slants back to the hand at the end of the straight arm."""
    if kind == "flare":
        s = poly([(23.4, 3.0), (28.2, 3.0), (26.4, 12.0), (21.6, 11.2)], Material("#C8442A"))
        s += box(22.4, -2.6, 46.8, 3.6, Material("#D9632B"), 2.0)
        return s, None
    s = poly([(23.2, 2.6), (28.6, 2.6), (26.0, 12.0), (20.8, 11.2)], WOOD)
    s += box(22.8, -2.2, 36.5, 4.5, METAL, 2.0)
    s += poly([(27.6, 4.2), (32.2, 4.2), (31.2, 8.2), (28.4, 7.6)], METAL, 1.0)  # trigger guard
    if kind == "eagle":
        s += box(22.4, -2.6, 47.5, 3.2, STEEL, 1.0)
    else:
        s += part(S.rrect(30.0, -1.6, 6.0, 5.6, 2.0), STEEL, width=1.0)
        s += box(35.5, -0.8, 48.6, 3.0, STEEL, 0.8)
    return s, None


def rpg(loaded):
    s = box(-18.5, -6.0, 38.0, -0.5, OLIVE, 2.0, 1.5)
    s += poly([(-8.0, -0.5), (-4.0, -0.5), (-5.0, 6.0), (-8.5, 5.5)], METAL)
    s += poly([(11.0, -0.5), (15.0, -0.5), (14.0, 7.0), (10.5, 6.5)], METAL)
    s += box(-21.0, -7.0, -17.0, 0.5, METAL, 1.0)
    if loaded:
        s += part(S.poly([(37.0, -6.6), (41.0, -7.5), (46.5, -3.2), (41.0, 1.1), (37.0, 0.2)]), Material("#6E7D4E"), width=1.2)
    return s, None


def machine_gun():
    s = poly([(5.0, 12.6), (25.0, 11.0), (25.0, 17.4), (7.0, 20.6), (4.4, 20.2)], POLY)
    s += poly([(16.4, 15.0), (21.4, 15.0), (20.8, 24.6), (16.6, 24.0)], POLY)
    s += box(24.0, 10.0, 44.0, 20.0, METAL, 1.5)
    s += box(43.0, 14.5, 58.0, 18.0, STEEL, 0.8) + box(44.0, 12.5, 54.0, 14.5, METAL, 0.6)
    s += poly([(33.0, 4.0), (37.0, 4.0), (38.0, 10.5), (33.0, 10.5)], METAL)
    for k in range(5):  # the belt
        s.append(S.Shape(S.rrect(26.0 + 3.0 * k, 20.0 + 0.8 * k, 2.4, 4.0, 0.6), P.BRASS, P.line(P.BRASS), 0.8))
    return s, None


# per drawing at rest: seams and panel lines (open polylines), bolt and pin heads
DETAIL = {
    "WaltherP99": ([[(23.6, -0.4), (23.6, 2.2)], [(24.9, -0.4), (24.9, 2.2)], [(29.0, 2.3), (43.2, 2.3)]],
                   [(42.0, 0.7), (25.4, 9.6)]),
    "Mac11": ([[(29.5, -3.8), (29.5, 0.3)], [(21.2, -3.2), (28.4, -3.2)]], [(21.6, -0.6), (36.6, -0.6), (36.6, -3.4)]),
    "Mp5": ([[(18.0, 4.6), (35.0, 4.6)], [(38.8, 5.0), (38.8, 9.0)], [(41.2, 5.0), (41.2, 9.0)], [(4.6, 4.0), (4.0, 8.4)]],
            [(18.6, 6.6), (34.6, 6.6), (43.6, 4.8)]),
    "MGL": ([[(34.2, 4.5), (42.0, 4.5)], [(38.2, 8.4), (38.2, 11.0)], [(40.6, 8.4), (40.6, 11.0)], [(3.8, 5.6), (3.4, 10.4)]],
            [(28.0, 4.5), (15.6, 6.6), (22.4, 6.6)]),
    "Shotgun": ([[(19.2, 4.6), (26.4, 4.6)], [(2.4, 5.4), (2.0, 12.2)], [(29.4, 6.3), (52.0, 6.3)]],
                [(18.6, 7.2), (28.2, 7.2), (12.5, 6.4)]),
    "357Magnum": ([[(31.0, 0.6), (35.0, 0.6)], [(31.0, 2.6), (35.0, 2.6)], [(37.2, 0.4), (47.6, 0.4)]],
                  [(35.2, 3.6), (47.2, 2.0), (24.6, 8.2)]),
    "DesertEagle": ([[(26.2, -1.9), (26.2, 1.0)], [(27.5, -1.9), (27.5, 1.0)], [(34.0, 1.4), (46.4, 1.4)]],
                    [(45.8, -0.8), (24.8, 8.6)]),
    "Flaregun": ([[(33.2, -1.9), (33.2, 2.8)], [(35.0, 0.4), (45.6, 0.4)]], [(33.2, 1.0), (25.0, 8.8)]),
    "RPG7": ([[(-13.0, -5.4), (-13.0, -1.1)], [(19.0, -5.4), (19.0, -1.1)], [(-11.0, -2.2), (10.0, -2.2)]],
             [(-11.0, -4.2), (9.0, -4.2), (-19.0, -3.2)]),
    "MachineGun": ([[(25.0, 13.4), (43.0, 13.4)], [(34.0, 13.4), (34.0, 19.2)], [(47.0, 15.2), (47.0, 17.4)],
                    [(50.0, 15.2), (50.0, 17.4)], [(53.0, 15.2), (53.0, 17.4)]],
                   [(25.8, 11.6), (42.2, 11.6), (25.8, 18.4), (42.2, 18.4)]),
}
DETAIL["Mossberg590"] = DETAIL["Shotgun"]


def inked_gun(name, shapes, slide=None, ink=True):
    """The gun's parts (and its slide at dx = slide) under the heavy outer line, with its
    seams and bolts; ink=False: the plain parts, as icons and pick-ups draw them small."""
    seams, bolts = DETAIL[name]
    if slide is not None:
        shapes = shapes + pump_slide(slide)
        seams = seams + slide_grooves(slide)
    return inked(shapes, INK, seams, bolts) if ink else shapes


GUNS = {
    # name: (drawing, trigger hand, grip x, grip y, recoil, reload frames, style)
    "WaltherP99": (walther, (24.0, 6.6), [20, 16, 12.2, 17.6, 19, 20], [-1.2, -1.9, -3.9, -2.5, -1.1, -1.2], 6, 40, "mag"),
    "Mac11": (mac11, (24.2, 5.2), [20, 16, 12.2, 17.6, 19, 20], [-1.2, -1.9, -3.9, -2.5, -1.1, -1.2], 6, 40, "mag"),
    "Mp5": (mp5, (21.0, 11.0), [34, 32, 30, 31, 32, 34, 34], [9, 7, 4, 6, 7, 8, 9], 7, 50, "mag"),
    "MGL": (mgl, (19.5, 11.5), [34, 32, 30, 31, 32, 34, 34], [9, 7, 4, 6, 7, 8, 9], 7, 60, "load"),
    "Shotgun": (shotgun, (20.5, 10.5), [27, 26, 22, 24, 26, 27], [4, -2, -7, -5, -1, 2], 6, 50, "load"),
    "Mossberg590": (shotgun, (20.5, 10.5), [36, 32, 28, 31, 32, 34, 35, 35, 36, 32, 29, 31, 33, 35, 35, 35, 36],
                    [7, 1, -6, -1, 3, 7, 9, 11, 11, 11, 11, 10, 10, 9, 7, 6, 7], 6, 60, "load"),
    "357Magnum": (lambda: revolver("357"), (23.8, 7.0), [31, 24, 20, 19, 19, 19, 19, 21, 23, 24, 25, 25, 27, 29, 29],
                  [8, 4, 0, 1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8], 6, 60, "load"),
    "DesertEagle": (lambda: revolver("eagle"), (23.8, 7.0), [31, 24, 20, 19, 19, 19, 19, 21, 23, 24, 25, 25, 27, 29, 29],
                    [8, 4, 0, 1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8], 5, 45, "mag"),
    "Flaregun": (lambda: revolver("flare"), (23.8, 7.0), [31, 24, 20, 19, 19, 19, 19, 21, 23, 24, 25, 25, 27, 29, 29],
                 [8, 4, 0, 1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8], 6, 45, "load"),
    "RPG7": (lambda: rpg(True), (12.8, 3.2), [24, 23, 21, 18, 18, 17, 17, 18, 19, 20, 20, 20, 21, 21, 22, 22, 23, 23, 23, 24],
             [-6, -9, -12, -14, -14, -14, -14, -14, -13, -11, -10, -9, -7, -5, -4, -2, -4, -5, -5, -6], 6, 50, "rocket"),
    "MachineGun": (machine_gun, (18.4, 16.0), [24, 23, 21, 21, 24, 24], [0, -1, -3, -3, -1, 0], 3, 70, "belt"),
}
SHOT_FRAMES = {"WaltherP99": 6, "Mac11": 6, "Mp5": 7, "MGL": 7, "Shotgun": 6, "Mossberg590": 17, "357Magnum": 15,
               "DesertEagle": 15, "Flaregun": 15, "RPG7": 20, "MachineGun": 6}
FANNED = {"357Magnum", "DesertEagle", "Flaregun"}  # one-handed: the far hand fans, the gun kicks
# per Shot frame: muzzle angle (degrees, negative = up; it drops past the aim and settles over
# the whole clip) and the slide back in the hand (px)
FAN_KICK = [0.0, -15.0, -12.0, -8.5, -5.5, -3.0, -1.0, 0.6, 1.8, 2.6, 2.9, 2.6, 1.9, 1.0, 0.0]
FAN_BACK = [0.0, -3.0, -2.6, -2.1, -1.6, -1.2, -0.8, -0.5, -0.3, -0.1, 0.0, 0.0, 0.0, 0.0, 0.0]
# the hammer: cocked at rest, falls on the shot, and the far hand fans it back (degrees)
FAN_HAMMER = [0.0, 62.0, 62.0, 60.0, 56.0, 50.0, 44.0, 38.0, 32.0, 26.0, 20.0, 14.0, 9.0, 4.0, 0.0]
HAMMER_PIVOT = {"357Magnum": (25.0, -1.0), "DesertEagle": (24.4, -1.6), "Flaregun": (24.2, -1.6)}


def hammer(name):
    """The hammer spur, drawn cocked back about its pivot."""
    px, py = HAMMER_PIVOT[name]
    return poly([(px - 1.0, py + 1.0), (px - 4.2, py - 3.4), (px - 2.6, py - 4.4), (px + 1.2, py - 0.8)], METAL, 1.0)
PUMP = {"Mossberg590"}
# what each two-handed gun turns about while it kicks (resting clip coordinates): long guns the
# butt in the near shoulder (the launcher its rest there), the hip-held machine gun the trigger
# hand; the pistols, cupped in both hands, only move
PIVOT = {"Mp5": (3.0, 6.0), "MGL": (3.0, 8.0), "Shotgun": (2.0, 9.0), "Mossberg590": (2.0, 9.0), "RPG7": (0.0, -3.2),
         "MachineGun": (18.4, 16.0), "WaltherP99": None, "Mac11": None}
# per Shot frame: the muzzle's climb about the back hand's grip (degrees, negative = up) where the
# grip table holds the hand still through the recoil: the barrel keeps rising against it
CLIMB = {"MachineGun": [0.0, 0.0, 0.0, -2.4, -1.0, 0.0], "RPG7": [0.0, 0.0, 0.0, 0.0, 0.0, -1.2, -0.5] + [0.0] * 10 + [-0.6]}


def grip_fist(name, f, playing=True):
    """Where the game draws the back hand's fist on Shot frame f (clip coordinates)."""
    _, _, gx, gy, recoil, _, _ = GUNS[name]
    clip, stretched = HELD_BY[name]
    return handfit.fist(gx, gy, recoil, f, BACK_HANDS[clip], stretched, playing)


def slide_travel(name, f):
    """How far the pump's slide is racked on Shot frame f (px along the gun, negative = back):
    once the kick is over the far hand works it, and the slide goes wherever the fist is along
    the gun while the gun only dips to meet the fist."""
    if name not in PUMP or f < GUNS[name][4]:
        return 0.0
    gx, gy = fore_grip(name)
    tx, ty = grip_fist(name, f)
    px, py = PIVOT[name]
    return math.sqrt(max(0.0, (tx - px) ** 2 + (ty - py) ** 2 - (gy - py) ** 2)) - (gx - px)


def fore_grip(name):
    """The fore-grip: where the back hand's fist closes on the gun at rest."""
    return grip_fist(name, 1, playing=False)


def gun_transform(name, f, playing=True):
    """The gun's place on Shot frame f. A two-handed gun is moved so that its fore-grip (the
    pump's slide, racked) lies under the back hand's fist wherever the game draws that fist: the
    grip table is the recoil. A one-handed gun kicks in the near hand while the far hand fans."""
    draw, hand, gx, gy, recoil, _, _ = GUNS[name]
    if name in FANNED:
        # the muzzle jumps, drops past the aim and settles; the gun slides back in the hand
        kick = FAN_KICK[f - 1] if playing and f <= len(FAN_KICK) else 0.0
        back = FAN_BACK[f - 1] if playing and f <= len(FAN_BACK) else 0.0
        return translate(hand[0] + back, hand[1]) * rotate(kick) * translate(-hand[0], -hand[1])
    playing = playing and f > 1  # frame 1 is also the resting pose
    gx0, gy0 = fore_grip(name)
    grip = (gx0 + slide_travel(name, f), gy0)
    target = grip_fist(name, f, playing)
    m = handfit.hold(grip, target, PIVOT[name])
    climb = CLIMB.get(name, [])
    if playing and f <= len(climb) and climb[f - 1]:
        m = translate(*target) * rotate(climb[f - 1]) * translate(-target[0], -target[1]) * m
    return m


def drawing(name, f=1, ink=True, with_slide=True):
    """The gun's shapes on Shot frame f (and the magazine's, or None); with_slide=False leaves a
    pump gun's slide out, for a clip that places it on its own."""
    draw = GUNS[name][0]
    if name == "RPG7":
        s, _ = rpg(f == 1)
        return inked_gun(name, s, ink=ink), None
    s, mag = draw()
    slide = 0.0 if (name in PUMP and with_slide) or name == "Shotgun" else None
    s = inked_gun(name, s, slide, ink)
    if mag and ink:
        mag = inked(mag, INK)
    return s + (mag or []), mag


def shot(name):
    c = Clip("Player%sShot_mc" % name, RIG)
    hand = GUNS[name][1]
    for f in range(1, SHOT_FRAMES[name] + 1):
        m = gun_transform(name, f)
        fr = c.frame()
        state = 1 if name != "RPG7" or f == 1 else 2  # the rocket leaves on the shot
        if name in FANNED:
            piv = HAMMER_PIVOT[name]
            fr.put("hammer", lambda: hammer(name), m * translate(*piv) * rotate(FAN_HAMMER[f - 1]) * translate(-piv[0], -piv[1]))
        if name in PUMP:
            fr.put("gun1", lambda: drawing(name, 1, with_slide=False)[0], m)
            fr.put("slide", lambda: inked(pump_slide(0.0), INK, slide_grooves(0.0)), m * translate(slide_travel(name, f), 0.0))
        else:
            fr.put("gun%d" % state, lambda: drawing(name, f)[0], m)
        fr.draw(arm((0, 0), m.apply(*hand), fist_angle=-70))
    return c


# where the far hand takes hold of the magazine: its foot (for the pistols, the foot of the grip)
MAG_WELL = {"WaltherP99": (24.4, 11.0), "Mac11": (25.2, 14.0), "Mp5": (32.0, 17.4), "DesertEagle": (23.8, 11.2)}


def reload(name):
    """Both hands: the far hand takes the magazine out and puts a new one in, or loads rounds
    (shells, grenades, a rocket) one after another; the clip ends on the resting pose."""
    draw, hand, gx, gy, recoil, frames, style = GUNS[name]
    c = Clip("Player%sReload_mc" % name, RIG)
    grip = far_fist(name)  # where the back hand shows the far fist when the reload ends
    if style == "mag":
        well = MAG_WELL[name]
        # the far shoulder as seen from the gun while it is tilted for the reload: the hand that
        # pulls the magazine down stays within the arm's reach of it, so the magazine never
        # leaves the fist
        back = translate(*hand) * rotate(14.0) * translate(-hand[0], -hand[1])
        sx, sy = back.apply(*FAR_SHOULDER)

        def reach(p, r=23.5):
            dx, dy = p[0] - sx, p[1] - sy
            k = min(1.0, r / math.hypot(dx, dy))
            return (sx + dx * k, sy + dy * k)

        keys = [(1, grip), (int(frames * 0.15), well), (int(frames * 0.3), reach((well[0] - 2, well[1] + 12))),
                (int(frames * 0.45), reach((well[0] - 6, well[1] + 16))), (int(frames * 0.62), well),
                (int(frames * 0.75), (hand[0] + 10, hand[1] - 6)), (int(frames * 0.85), (hand[0] + 6, hand[1] - 6)),
                (frames - 3, grip), (frames, grip)]
    elif style == "rocket":
        mouth = (44.0, -4.0)
        keys = [(1, grip), (int(frames * 0.2), (36.0, 16.0)), (int(frames * 0.45), (mouth[0] + 6, mouth[1] + 2)),
                (int(frames * 0.65), mouth), (frames - 4, grip), (frames, grip)]
    else:
        port = (hand[0] + 6.0, hand[1] + 2.0) if name != "MachineGun" else (34.0, 8.0)
        n = 3 if style != "belt" else 2
        keys = [(1, grip)]
        span = (frames - 8) / float(n)
        for k in range(n):
            f0 = 3 + int(span * k)
            keys += [(f0 + 1, (port[0] - 6, port[1] + 10)), (f0 + int(span * 0.6), port)]
            if style == "belt":  # the belt laid, the hand slaps the feed cover shut
                keys += [(f0 + int(span * 0.6) + 3, (port[0] + 1.5, port[1] - 3.0)),
                         (f0 + int(span * 0.6) + 5, (port[0] + 0.5, port[1] + 1.0))]
        keys += [(frames - 3, grip), (frames, grip)]
    tilt = [(1, 0.0), (6, -14.0), (frames - 8, -14.0), (frames - 2, 0.0), (frames, 0.0)]
    c.far_hand = []  # per frame: (where the far hand goes, where its fist is drawn)
    for f in range(1, frames + 1):
        m = translate(*hand) * rotate(keyed(tilt, f)) * translate(-hand[0], -hand[1])
        h = within_reach(m.apply(*keyed(keys, f)))
        hg = m.inverse().apply(*h)  # the far hand in the gun's coordinates
        fr = c.frame()
        fr.draw(arm(FAR_SHOULDER, h, near=False, bend=-1, fist_angle=-60, lengths=FAR_ARM))
        c.far_hand.append((h, arm_joints(FAR_SHOULDER, h, -1, FAR_ARM)[5]))
        if name == "RPG7":
            loaded = f > frames * 0.65
            fr.put("gun_loaded" if loaded else "gun_empty", lambda: drawing(name, 1 if loaded else SHOT_FRAMES[name])[0], m)
        else:
            shapes, mag = drawing(name, 1)
            if style == "mag" and mag and int(frames * 0.15) < f < int(frames * 0.62):
                d = (hg[0] - well[0], hg[1] - well[1])
                if f < int(frames * 0.3) or f > int(frames * 0.45):
                    fr.put("mag", mag, m * translate(*d))
                fr.put("gun_nomag", [s for s in shapes if s not in mag], m)
            else:
                fr.put("gun", shapes, m)
        if style == "rocket" and f <= frames * 0.65 and f > frames * 0.2:
            hr = hg
            fr.draw([s.mapped(m * translate(hr[0] - 44.0, hr[1] + 4.0)) for s in
                     part(S.poly([(37.0, -6.6), (41.0, -7.5), (46.5, -3.2), (41.0, 1.1), (37.0, 0.2)]), Material("#6E7D4E"), width=1.2)])
        fr.draw(arm((0, 0), m.apply(*hand), fist_angle=-70))
    return c


def back_hand(name, fist):
    """4 frames stopped by the aim angle: 1 aiming down, 2 level, 3 up diagonal, 4 straight up;
    the fist stays at `fist` (the arm along +x points at the game's grip), only the elbow bends."""
    c = Clip(name, RIG)
    reach = math.hypot(*fist)
    turn = rotate(math.degrees(math.atan2(fist[1], fist[0])))
    for k in (1.02, 1.0, 1.08, 1.16):
        L = max(reach / 2.0 + 0.5, 12.5 * k if reach < 20 else reach / 2.0 * k)
        off = math.sqrt(max(0.0, L * L - (reach / 2.0) ** 2))
        c.frame().draw([s.mapped(turn) for s in back_arm(reach, max(2.0, off), False)])
    return c


# the back hands: where the fist is on each clip (far shoulder at the origin, the arm along +x
# pointing at the grip). Most reach the grip of their gun's table; the stretched one of the
# one-handed guns and the launcher, drawn at 0.8 of its length when level, has the elbow bent so
# that its fist rests on the frame (revolvers) or under the tube (launcher) instead of hanging
# below them
BACK_HANDS = {"PlayerWaltherP99Bg_mc": (10.4, 0.0), "PlayerMossberg590Bg_mc": (28.4, 0.0), "PlayerMp5Bg_mc": (27.7, 0.0),
              "Player357MagnumBg_mc": (13.8, -2.0), "PlayerShotgunBg_mc": (19.1, 0.0), "PlayerMachineGunBg_mc": (14.5, 0.0)}
# the back hand the game shows with each gun, and whether it stretches that hand along its arm
HELD_BY = {"WaltherP99": ("PlayerWaltherP99Bg_mc", False), "Mac11": ("PlayerWaltherP99Bg_mc", False),
           "Mp5": ("PlayerMp5Bg_mc", False), "MGL": ("PlayerMp5Bg_mc", False),
           "Shotgun": ("PlayerShotgunBg_mc", False), "Mossberg590": ("PlayerMossberg590Bg_mc", False),
           "357Magnum": ("Player357MagnumBg_mc", True), "DesertEagle": ("Player357MagnumBg_mc", True),
           "Flaregun": ("Player357MagnumBg_mc", True), "RPG7": ("Player357MagnumBg_mc", True),
           "MachineGun": ("PlayerMachineGunBg_mc", True)}


def far_fist(name):
    """Where the back hand's fist lands at rest (clip coordinates): the game turns the hand from
    the far shoulder at the grip of frame 1, and a stretched hand is drawn at 0.8 of its length
    while it points within 40 degrees of level (0.95 beyond)."""
    clip, stretched = HELD_BY[name]
    gx, gy = GUNS[name][2][0] + 11.8, GUNS[name][3][0] + 6.8
    vx, vy = gx - FAR_SHOULDER[0], gy - FAR_SHOULDER[1]
    a = math.degrees(math.atan2(vy, vx)) % 360
    k = (0.8 if a > 310 or a < 40 else 0.95) if stretched else 1.0
    fx, fy = BACK_HANDS[clip]
    return (translate(*FAR_SHOULDER) * rotate(a)).apply(fx * k, fy)


def build():
    out = []
    for name in GUNS:
        sc = shot(name)
        rc = reload(name)
        out += [sc, rc]
    out += [back_hand(clip, fist) for clip, fist in BACK_HANDS.items()]
    return out
