"""Bystanders on the shared rig (facing left): the unarmed companion, the hero's dad, the
driver, the professors and the miner. One painter set takes each person's colours and hat."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs.humanoid import Character, Dims, Pose, walk_foot

RIG = "rigs/people.py"

DIMS = Dims(hip_y=8.0, hip_dx=2.0, thigh=10.0, shin=9.5, ankle_y=26.5, torso=16.0,
            neck=(0.0, -19.5), shoulder_near=(-1.5, -15.5), shoulder_far=(1.5, -15.0),
            upper=9.0, fore=8.5, hand=3.0)

PEOPLE = {
    # name: skin, hair, top, pants, shoes, headwear, coat (long tails), extra
    "FinaBasic": ("#F0C29A", "#D67950", "#3BA19A", "#8393AD", "#A88A6C", "braid", False, None),
    "Dad": ("#E8B48A", "#B8B8B0", "#E9E6DA", "#89929F", "#A88A6C", "bald", True, None),
    "Driver": ("#D9A07A", "#3A2A20", "#86976A", "#83977A", "#2F2A25", "cap", False, None),
    "Professor": ("#E8B48A", "#D8D4C8", "#E9E6DA", "#8393AD", "#2F2A25", "bald", True, "tie"),
    "ProfessorEvil": ("#D8B090", "#90909B", "#D9D4C0", "#858597", "#1E1E24", "goggles", True, "gloves"),
    "Minner": ("#D9A07A", "#3A2A20", "#A2815C", "#968374", "#A88A6C", "miner", False, None),
}


def mats(name):
    skin, hair, top, pants, shoes, hat, coat, extra = PEOPLE[name]
    return Material(skin), Material(hair), Material(top), Material(pants), Material(shoes), hat, coat, extra


def far(m, near):
    return m if near else Material(P.shade(m.base), m.line)


def torso(v):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    body = S.poly([(-5.5, 1.5), (5.5, 1.5), (6.5, -8.0), (5.0, -16.5), (0.0, -18.5), (-5.0, -16.5), (-6.5, -8.0)])
    out = part(body, top, shade=S.poly([(-6.4, -3.0), (6.4, -3.0), (5.5, 1.5), (-5.5, 1.5)]),
               hl=S.poly([(-5.0, -16.5), (0.0, -18.5), (5.0, -16.5), (4.6, -15.0), (-4.6, -15.0)]))
    if coat:
        out += part(S.poly([(-6.2, -2.0), (6.2, -2.0), (7.0, 9.5), (-7.0, 9.5)]), top,
                    shade=S.poly([(-6.6, 4.0), (6.6, 4.0), (7.0, 9.5), (-7.0, 9.5)]))
        out.append(S.Shape(S.poly([(-1.0, -17.5), (-2.0, 9.0)], closed=False), "none", top.line, 1.0))
    else:
        out += part(S.rrect(-5.8, -1.0, 11.6, 2.6, 0.8), Material("#3A2F28"), width=1.0)
    if extra == "tie":
        out.append(S.Shape(S.poly([(-2.2, -17.0), (-0.8, -17.0), (-0.6, -9.0), (-1.5, -7.5), (-2.4, -9.0)]), "#B5322C", "#4A1414", 0.8))
    return out


def head(v):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    out = part(S.rrect(-2.4, -4.0, 4.8, 6.0, 1.8), skin)
    skull = S.smooth([(-7.0, -9.0), (-5.5, -15.0), (0.0, -17.0), (5.5, -14.5), (7.0, -9.0), (5.0, -3.5), (-1.0, -2.2),
                      (-5.0, -3.0), (-7.0, -5.5)])
    out += part(skull, skin, shade=S.poly([(-5.0, -3.0), (-1.0, -2.2), (5.0, -3.5), (7.0, -9.0), (5.0, -7.0), (-3.0, -5.0)]),
                details=[(S.ellipse(-8.0, -8.5, 1.6, 1.5), skin.base), (S.ellipse(1.2, -9.0, 1.8, 2.4), skin.shade),
                         (S.ellipse(-4.2, -10.0, 1.0, 1.3), "#2A1E16"), (S.ellipse(-4.5, -10.4, 0.4, 0.45), "#FFFFFF"),
                         (S.poly([(-6.0, -5.2), (-3.8, -5.0), (-3.8, -4.4), (-6.0, -4.5)]), P.mix(skin.base, "#6E3A2A", 0.5))])
    if hat == "bald":
        out += part(S.smooth([(-1.0, -15.5), (4.5, -14.5), (7.2, -9.5), (6.5, -6.0), (4.5, -8.5), (2.5, -12.0)]), hair)
    else:
        out += part(S.smooth([(-6.5, -12.5), (-4.5, -16.5), (1.0, -18.0), (6.5, -15.0), (7.6, -8.5), (6.0, -5.5), (4.0, -10.0),
                              (-1.0, -14.0)]), hair)
    if hat == "braid":
        for k in range(4):
            out += part(S.ellipse(7.5 + 1.2 * k, -8.0 + 3.2 * k, 2.2, 1.9), hair, width=1.0)
    elif hat == "cap":
        out += part(S.smooth([(-6.5, -13.0), (-4.5, -17.5), (1.5, -18.8), (6.8, -16.0), (7.2, -12.5), (0.0, -13.2)]), Material("#3F5D7A"))
        out += part(S.poly([(-11.0, -13.6), (-3.0, -14.0), (-3.0, -12.4), (-10.5, -12.4)]), Material(P.shade("#3F5D7A"), P.line("#3F5D7A")))
    elif hat == "miner":
        out += part(S.smooth([(-7.5, -12.0), (-5.5, -18.0), (1.0, -20.0), (7.5, -17.0), (8.5, -12.0)]), Material("#E0B43A"))
        out += part(S.rrect(-9.5, -13.2, 19.0, 2.4, 1.0), Material("#E0B43A"), width=1.0)
        out += part(S.ellipse(-6.5, -16.0, 2.2, 2.0), Material("#FFE8A0"), width=1.0)
    elif hat == "goggles":
        out += part(S.poly([(-7.0, -12.6), (7.0, -13.6), (7.2, -11.8), (-7.2, -10.8)]), Material("#3B3B45"), width=1.0)
        out += part(S.ellipse(-4.8, -11.8, 2.6, 2.2), Material("#6FE0EE"), hl=S.ellipse(-5.3, -12.4, 0.9, 0.6), width=1.0)
    return out


def upper(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.upper, 5.0, 4.4), far(top, near))


def fore(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.fore, 4.4, 3.8), far(top, near))


def hand(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    m = Material("#858597") if extra == "gloves" else skin
    return part(S.ellipse(1.6, 0.0, 2.6, 2.4), far(m, near), width=1.2)


def thigh(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.thigh, 6.0, 5.2), far(pants, near))


def shin(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.limb(DIMS.shin, 5.0, 4.4), far(pants, near))


def foot(v, near):
    skin, hair, top, pants, shoes, hat, coat, extra = mats(v)
    return part(S.poly([(3.0, -2.4), (-1.5, -2.4), (-6.0, 0.4), (-6.2, 3.0), (3.2, 3.0)]), far(shoes, near), width=1.2)


PERSON = Character(DIMS, dict(torso=torso, head=head, upper=upper, fore=fore, hand=hand, thigh=thigh, shin=shin, foot=foot))
REST = Pose(lean=-2.0, head=0.0, near_arm=("ang", 95.0, 100.0), far_arm=("ang", 88.0, 95.0),
            near_foot=(-3.5, None, 0.0), far_foot=(3.0, None, 0.0))


def stand_poses(n=24):
    out = []
    for f in range(n):
        s = math.sin(2 * math.pi * f / (n - 1.0))
        out.append(REST.copy(hip=(0.0, 0.3 - 0.3 * math.cos(2 * math.pi * f / (n - 1.0))), lean=-2.0 + 0.8 * s,
                             head=1.5 * math.sin(2 * math.pi * f / (n - 1.0) + 0.7),
                             near_arm=("ang", 95.0 + 2 * s, 100.0 + 3 * s), far_arm=("ang", 88.0 - 2 * s, 95.0 - 3 * s)))
    return out


def walk_poses(n=20, stride=29.0):
    out = []
    for f in range(n):
        p = f / (n - 1.0)
        nx, ny, na = walk_foot(p, stride / 2, 4.0, DIMS.ankle_y)
        fx, fy, fa = walk_foot(p + 0.5, stride / 2, 4.0, DIMS.ankle_y)
        s = math.sin(2 * math.pi * p)
        out.append(REST.copy(hip=(0.0, 0.5 + 0.6 * math.cos(4 * math.pi * p)), lean=-4.0,
                             near_arm=("ang", 95.0 - 22 * s, 105.0 - 25 * s), far_arm=("ang", 90.0 + 22 * s, 100.0 + 25 * s),
                             near_foot=(-DIMS.hip_dx + nx, ny, -na), far_foot=(DIMS.hip_dx + fx, fy, -fa)))
    return out


def build():
    out = []
    clips = [("FinaBasicStand_mc", "FinaBasic", stand_poses()), ("FinaBasicWalk_mc", "FinaBasic", walk_poses()),
             ("DadStand_mc", "Dad", stand_poses()), ("DadWalk_mc", "Dad", walk_poses()),
             ("DriverStand_mc", "Driver", stand_poses()), ("ProfessorStand_mc", "Professor", stand_poses()),
             ("ProfessorEvilStand_mc", "ProfessorEvil", stand_poses()), ("ProfessorEvilWalk_mc", "ProfessorEvil", walk_poses()),
             ("MinnerStand_mc", "Minner", stand_poses())]
    for name, who, poses in clips:
        c = Clip(name, RIG)
        for pose in poses:
            fr = c.frame()
            PERSON.draw(fr, pose, who)
        out.append(c)
    return out
