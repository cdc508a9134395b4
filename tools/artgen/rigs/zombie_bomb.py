"""Bomb zombies: the zombie rig in its three colours hugging a bomb whose fuse tip stays at
(-2, -9) in every frame, where the game keeps a flame emitter; and the thrown bomb itself."""
import math

import palette as P
import shapes as S
from emit import GROWN, Clip
from geom import rotate, translate
from paint import part
from palette import Material
from rigs import zombie as Z
from rigs.humanoid import Character

RIG = "rigs/zombie_bomb.py"
FUSE_TIP = (-2.0, -9.0)
BOMB_C = (-10.0, 1.0)
BOMB_R = 7.5


def bomb_shapes(cx, cy, spark_phase=None):
    body = Material("#42424E", "#0E0E12")
    body.hl = "#A9AEC2"  # a bright glint, so the iron reads as a ball and not as a hole in a dark wall
    out = part(S.circle(cx, cy, BOMB_R), body, shade=S.poly([(cx - 7.4, cy + 1.2), (cx + 7.4, cy + 1.2), (cx + 5.3, cy + 5.3), (cx, cy + 7.5), (cx - 5.3, cy + 5.3)]),
               hl=S.ellipse(cx - 2.6, cy - 3.8, 2.4, 1.4) + S.circle(cx + 3.9, cy - 1.6, 0.8), width=1.5)
    out += part(S.rrect(cx - 2.4, cy - BOMB_R - 1.6, 4.8, 2.6, 0.8), Material("#6E7378"), width=1.0)
    fx, fy = FUSE_TIP if spark_phase is None else (cx + 1.5, cy - BOMB_R - 3.5)
    out.append(S.Shape(S.poly([(cx - 0.5, cy - BOMB_R - 1.4), (cx + 0.8, (cy - BOMB_R + fy) / 2 - 0.6), (fx, fy)], closed=False),
                       "none", "#C9A64A", 1.4))
    if spark_phase is None:  # the carried bomb's fuse glows where the game lights its flame
        out.append(S.Shape(S.circle(fx, fy, 1.1), "#FFB347"))
    if spark_phase is not None:
        k = 0.6 + 0.4 * math.cos(2 * math.pi * spark_phase)
        out.append(S.Shape(S.star(fx, fy, 3.2 * k + 1.0, 0.9, 5, 90 * spark_phase), "#FFE36A"))
        out.append(S.Shape(S.circle(fx, fy, 0.9), "#FFFFFF"))
    return out


def front(v):
    return bomb_shapes(*BOMB_C)


PAINT = dict(Z.PAINT)
PAINT["front"] = front
PAINT["extras"] = lambda v, where: []
BOMBER = Character(Z.DIMS, PAINT)


def hugging(p):
    """The zombie pose with both hands wrapped round the bomb."""
    return p.copy(near_arm=("ik", (BOMB_C[0] - 2.0, BOMB_C[1] + 7.5), 1), far_arm=("ik", (BOMB_C[0] + 6.5, BOMB_C[1] + 3.0), 1))


def zombie_bomb():
    c = Clip("ZombieBomb_mc", RIG)
    c.ink = (Z.INK[0], 2.4, 1.1, GROWN)
    for i in range(8):
        c.frame().draw(bomb_shapes(0.0, 1.5, (i % 7) / 7.0))
    return c


def parts_sheet():
    c = Clip("ZombieBombParts_mc", RIG)
    c.ink = Z.INK
    pieces = []
    for col in Z.COLOURS:
        v = (col, False)
        head = [s.mapped(translate(*Z.DIMS.neck)) for s in Z.head(v)]
        pieces.append(Z.torso(v) + head)
    for near in (False, True):  # right (far) legs, then left (near) legs
        for col in Z.COLOURS:
            v = (col, False)
            pieces.append(Z.limb_piece([Z.thigh, Z.shin], [Z.DIMS.thigh, Z.DIMS.shin], v, near)
                          + [s.mapped(translate(0, Z.DIMS.thigh + Z.DIMS.shin)) for s in Z.foot(v, near)])
    for near in (False, True):  # right (far) hands, then left (near) hands
        for col in Z.COLOURS:
            pieces.append(Z.limb_piece([Z.upper, Z.fore, Z.hand], [Z.DIMS.upper, Z.DIMS.fore, Z.DIMS.hand], (col, False), near))
    for p in pieces:
        c.frame().draw(Z.centred(p))
    return c


def build():
    out = []
    # the rags swing again for the arms that hug the bomb
    poses = {"Stand": BOMBER.swing([hugging(p) for p in Z.stand_poses()], loop=True),
             "Walk": BOMBER.swing([hugging(p) for p in Z.walk_poses()], loop=True, wind=Z.WALK_SPEED)}
    for colour in Z.COLOURS:
        for action in ("Stand", "Walk"):
            c = Clip("ZombieBomb%s%s_mc" % (colour, action), RIG)
            c.ink = Z.INK
            for pose in poses[action]:
                fr = c.frame()
                BOMBER.draw(fr, pose, (colour, False))
            out.append(c)
    out.append(parts_sheet())
    out.append(zombie_bomb())
    return out
