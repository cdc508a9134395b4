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


def gun_clip():
    """The gun arm: 3 frames played once a shot (recoil and back)."""
    c = people.inked_clip("ProfessorGun_mc", RIG)
    coat = Material(people.PEOPLE[WHO][2])
    glove = Material("#858597")
    grip = (MUZZLE[0] + 10.0, MUZZLE[1])
    L = math.hypot(*grip)
    ang = math.degrees(math.atan2(grip[1], grip[0]))
    for kick in (0.0, 3.0, 1.0):
        f = c.frame()
        m = translate(kick, -kick * 0.3)
        f.draw([s.mapped(m * rotate(ang)) for s in part(S.limb(L * 0.5, 5.0, 4.4), coat)])
        f.draw([s.mapped(m * rotate(ang) * translate(L * 0.5, 0)) for s in part(S.limb(L * 0.5, 4.4, 3.8), coat)])
        f.draw([s.mapped(m * translate(*grip)) for s in pistol()])
        f.draw([s.mapped(m * translate(grip[0] + 0.5, grip[1] + 2.0)) for s in part(S.ellipse(0, 0, 2.8, 2.6), glove, width=1.2)])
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
