"""The evil professor's fight: the attack body (its head and gun arm are aim sprites), the gun
arm (pivot (15, -3), muzzle (-48, 12)), the head (pivot (1, -3.5)) and the ragdoll sheet."""
import math

import palette as P
import shapes as S
from geom import rotate, translate
from paint import detail, part
from palette import Material
from rigs import people
from rigs.zombie import centred

RIG = "rigs/professor.py"
WHO = "ProfessorEvil"
HEAD_PIVOT = (1.0, -3.5)
GUN_PIVOT = (15.0, -3.0)
MUZZLE = (-48.0, 12.0)


def attack():
    """19 frames of the body alone, bobbing down to frame 10 and up after."""
    c = people.inked_clip("ProfessorEvilAttack_mc", RIG)
    ch = people.PERSON
    poses = []
    for f in range(1, 20):
        sink = 0.1 * min(f - 1, 9) - 0.1 * max(0, f - 10)
        poses.append(people.REST.copy(hip=(0.0, sink), lean=-3.0, far_arm=("ang", 120.0, 150.0)))
    for pose, after in zip(poses, people.secondary(ch, WHO, poses, loop=True)):
        people.place_parts(ch, c.frame(), pose, WHO, skip=AIMED, after=after)
    return c


AIMED = ("head", "xhead", "uppernear", "forenear", "handnear", "xnear")  # the head and gun arm are sprites


def pistol():
    m = Material("#858597")
    out = part(S.rrect(-10.0, -2.4, 12.0, 4.8, 1.2), m, hl=S.rrect(-9.5, -2.0, 11.0, 1.0, 0.4), width=1.2)
    out += part(S.poly([(-1.0, 2.0), (2.5, 2.0), (3.5, 8.0), (0.0, 8.0)]), m, width=1.0)
    out += part(S.circle(-6.0, 0.0, 1.4), Material("#6FE0EE"), width=1.0)
    # the slide's seam and cooling slots, the grip's screw: drawn as the held guns are
    out += detail(seams=[[(-9.4, 0.9), (1.4, 0.9)], [(-3.2, -2.4), (-3.2, -0.6)], [(-1.6, -2.4), (-1.6, -0.6)]],
                  bolts=[(1.3, 5.0)], seam=m.line, bolt="#C4CAD0")
    return out


SHOULDER = (-15.0, -5.0)  # his near shoulder as the attack body lays it, seen from the gun's pivot
ELBOW = (-17.5, 8.5)  # at his hip: the upper arm hangs along the coat, the forearm reaches forward


def segment(a, b, w0, w1, mat, width=1.5):
    """A tapered limb drawn from point a to point b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    m = translate(*a) * rotate(math.degrees(math.atan2(dy, dx)))
    return [s.mapped(m) for s in part(S.limb(math.hypot(dx, dy), w0, w1), mat, width=width)]


def gun_clip():
    """The gun arm: 3 frames played once a shot (recoil and back). The clip turns about its origin
    to aim; the arm bends from his shoulder down to the elbow at his hip and forward to the pistol."""
    c = people.inked_clip("ProfessorGun_mc", RIG)
    coat = Material(people.PEOPLE[WHO][2])
    cuff = Material(P.shade(coat.base), coat.line)
    glove = Material("#4A4854")
    grip = (MUZZLE[0] + 10.0, MUZZLE[1])
    hand = (grip[0] + 0.5, grip[1] + 2.0)
    for kick in (0.0, 3.0, 1.0):
        f = c.frame()
        m = translate(kick, -kick * 0.3)  # the recoil pushes the hand and gun back; the elbow gives
        elbow = (ELBOW[0] + kick * 0.4, ELBOW[1] - kick * 0.1)
        wrist = (hand[0] + 3.2 + kick, hand[1] - 0.8 - kick * 0.3)
        cuffed = (wrist[0] + 2.4, wrist[1] - 0.2)
        f.draw(segment(SHOULDER, elbow, 5.4, 4.8, coat))
        f.draw(segment(elbow, cuffed, 4.8, 4.4, coat))
        f.draw(segment(cuffed, wrist, 4.8, 4.8, cuff, width=1.0))
        f.draw([s.mapped(m * translate(*grip)) for s in pistol()])
        f.draw([s.mapped(m * translate(*hand)) for s in part(S.ellipse(0, 0, 2.8, 2.6), glove, width=1.2)])
    return c


def head_clip():
    """Drawn so that, placed at (1, -3.5), the neck meets the body's."""
    c = people.inked_clip("ProfessorHead_mc", RIG)
    neck = (people.DIMS.neck[0] - HEAD_PIVOT[0], people.DIMS.hip_y + people.DIMS.neck[1] - HEAD_PIVOT[1])
    c.frame().draw([s.mapped(translate(*neck)) for s in people.head(WHO)])
    return c


def parts_sheet():
    c = people.inked_clip("ProfessorParts_mc", RIG)
    d = people.DIMS

    def limb(fns, lengths, near):
        out, y = [], 0.0
        for fn, l in zip(fns, lengths):
            out += [s.mapped(translate(0, y) * rotate(90)) for s in fn(WHO, near)]
            y += l
        return out

    legs = [limb([people.thigh, people.shin], [d.thigh, d.shin], near) + [s.mapped(translate(0, d.thigh + d.shin)) for s in people.foot(WHO, near)]
            for near in (False, True)]
    hands = [limb([people.upper, people.fore, people.hand], [d.upper, d.fore, d.hand], near) for near in (False, True)]
    pieces = [people.head(WHO), people.torso(WHO), legs[0], legs[1], hands[0], hands[1], pistol()]
    for p in pieces:
        c.frame().draw(centred(p))
    return c


def build():
    return [attack(), gun_clip(), head_clip(), parts_sheet()]
