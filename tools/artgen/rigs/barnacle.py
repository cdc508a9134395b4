"""The barnacle: a fleshy sack hanging from the ceiling on two metal pipes, mouth down at
(0, 34); its tongue leaves on Attack frame 22. Never mirrored."""
import math

import palette as P
import shapes as S
from emit import Clip
from geom import rotate, scale, translate
from paint import part
from palette import Material
from rigs.marks import scored

RIG = "rigs/barnacle.py"
FLESH = Material("#AC7887", P.line("#6E4150"))
PIPE = Material("#6E7378")
MOUTH = (0.0, 34.0)
INK = (FLESH.line, 3.0, 1.2)  # the clip-wide line: heavy round the sack and its pipes, fine inside


def body(squeeze, open_, phase=0.0, spread=None):
    """squeeze: 0 rest .. 1 contracted; open_: 0 shut .. 1 gaping; phase (radians) drives the
    life of it: the sack sways from its pipes, a swallow ripples down it, the feelers trail the
    sway; spread: how far the feelers fan out (they follow the mouth late, see feeler_spread)."""
    spread = open_ if spread is None else spread
    w = 22.0 * (1 - 0.12 * squeeze)
    h = 1 + 0.08 * squeeze
    sway = 2.5 * math.sin(phase)

    def hang(pts):  # the lower a point, the further the sway carries it
        return [(x + sway * max(0.0, y + 34) / 64.0, y) for x, y in pts]

    ripple = 1.5 * math.sin(2 * phase)
    out = []
    for sx in (-1, 1):  # the pipes and their pins up to the ceiling
        out += part(S.poly([(sx * 12, -30), (sx * 18, -44), (sx * 22, -44), (sx * 16, -28)]), PIPE, width=1.5)
        out += part(S.circle(sx * 20, -44, 3.0), PIPE, width=1.2)
    sack = S.smooth(hang([(0, -34), (w * 0.9, -26), (w + ripple, -4 * h), (w * 0.8 - ripple, 18 * h), (w * 0.45, 30), (-w * 0.45, 30),
                          (-w * 0.8 + ripple, 18 * h), (-w - ripple, -4 * h), (-w * 0.9, -26)]))
    # the shade follows the sack's round underside up its flanks (a crescent, not a flat band)
    out += part(sack, FLESH, shade=S.smooth(hang([(-w - ripple, -4 * h), (-w * 0.8 + ripple, 18 * h), (-w * 0.45, 30), (w * 0.45, 30),
                                                  (w * 0.8 - ripple, 18 * h), (w + ripple, -4 * h), (w * 0.7, 10), (0, 16),
                                                  (-w * 0.7, 10)])),
                hl=S.ellipse(-w * 0.3, -22, w * 0.35, 3.5),
                details=[(S.ellipse(w * 0.35 + sway * 0.4, -6 + ripple, 3.5, 5.0 - ripple * 0.4), P.shade(FLESH.base)),
                         (S.ellipse(-w * 0.45 + sway * 0.6, 2 - ripple, 2.6, 3.8 + ripple * 0.4), P.shade(FLESH.base))],
                width=2.0)
    # folds: the skin puckers up into the point it hangs from, and creases down the flanks,
    # bending with the swallow
    out = scored(out, [hang([(-2.5, -31), (-5.5, -27), (-7.5, -23)]), hang([(1.0, -30.5), (1.5, -26), (1.0, -22.5)]),
                       hang([(4.0, -31), (7.5, -27.5), (9.0, -24)]),
                       hang([(-w * 0.8, -14), (-w * 0.7 + ripple * 0.5, -3), (-w * 0.76, 7)]),
                       hang([(w * 0.74, -18), (w * 0.64 - ripple * 0.5, -8), (w * 0.7, 2)])])
    mw = 7.0 + 7.0 * open_
    mx = sway
    out.append(S.Shape(S.ellipse(mx, 31, mw, 3.0 + 4.0 * open_), "#3A1420", FLESH.line, 1.5))
    for k in range(5):  # teeth round the mouth
        x = mx - mw * 0.8 + k * mw * 0.4
        out.append(S.Shape(S.poly([(x - 1.2, 28.5), (x + 1.2, 28.5), (x, 31 + 2 * open_)]), P.BONE))
    for k, sx in enumerate((-1, 1)):  # dangling feelers: they trail the sway, their tips furthest behind
        mid = 3.5 * math.sin(phase - 0.7 - 0.3 * k)
        tip = 5.0 * math.sin(phase - 1.3 - 0.3 * k)
        fan = sx * 6.0 * spread
        out.append(S.Shape(S.poly([(mx + sx * (w * 0.5), 28), (mx + sx * (w * 0.55 + 2) + mid + fan * 0.5, 40 + 3 * math.sin(open_ * 3 + k)),
                                   (mx + sx * (w * 0.5 + 3) + tip + fan, 44)], closed=False), "none", FLESH.line, 1.6))
    return out


def feeler_spread(opens, period=None):
    """How far the feelers fan out on each frame: they follow the mouth's opening on a soft
    spring, so they flare late and swing past it. A loop of `period` frames is run until it
    repeats itself."""
    n = len(opens)
    steps = opens[:period] if period else opens
    y, v, got = steps[0], 0.0, []
    for _ in range(4 if period else 1):
        got = []
        for o in steps:
            got.append(max(-0.3, min(1.3, y)))
            v = v * 0.6 + (o - y) * 0.3
            y += v
    return [got[i % len(got)] for i in range(n)]


def clip(name, frames, fn, period=None):
    """period: the clip loops over that many frames (its life closes the loop); one-shots let the
    life run on."""
    c = Clip(name, RIG)
    c.ink = INK
    states = [fn(i) for i in range(frames)]
    spread = feeler_spread([o for _, o in states], period)
    for i, (squeeze, open_) in enumerate(states):
        phase = 2 * math.pi * ((i % period) / float(period) if period else i / 23.0)
        c.frame().draw(body(squeeze, open_, phase, spread[i]))
    c.min_rect = (-32, -48, 64, 96)
    return c


def build():
    # breathing, with the mouth twitching twice a breath
    idle = lambda i: (0.15 + 0.15 * math.sin(2 * math.pi * (i % 23) / 23.0),
                      0.05 + 0.06 * max(0.0, math.sin(4 * math.pi * (i % 23) / 23.0)))

    def attack(i):
        # it gathers itself (the sack draws in, the mouth clamps shut: the warning), then snaps
        # open wide as the tongue leaves on frame 22
        f = i + 1
        if f <= 12:
            return 0.1 + 0.4 * f / 12.0, 0.1 - 0.1 * f / 12.0
        if f <= 17:
            return 0.5 + 1.0 * (f - 12) / 5.0, 0.0
        if f <= 22:
            u = (f - 17) / 5.0
            return 1.5 * (1 - u), u ** 0.6
        return 0.0, 1.0 - 0.3 * (f - 22) / 4.0

    suck = lambda i: (0.5 + 0.4 * math.sin(2 * math.pi * (i % 15) / 15.0), 0.6)
    to_idle = lambda i: (0.5 * (1 - i / 11.0) + 0.15 * i / 11.0, 0.7 * (1 - i / 11.0) + 0.05 * i / 11.0)
    out = [clip("BarnacleIdle_mc", 24, idle, 23), clip("BarnacleAttack_mc", 26, attack), clip("BarnacleSuck_mc", 16, suck, 15),
           clip("BarnacleToIdle_mc", 12, to_idle)]
    t = Clip("BarnacleTongue_mc", RIG)  # 1 the tip, 2 a 10-px middle piece along +x
    t.frame().draw(part(S.poly([(-4, -3), (3, -3), (6, 0), (3, 3), (-4, 3)]), Material("#C86A8A"), width=1.2))
    t.frame().draw([S.Shape(S.rrect(-5, -1.6, 10, 3.2, 1.2), "#C86A8A", "#5A2A3A", 1.0)])
    out.append(t)
    p = Clip("BarnacleParts_mc", RIG)  # 1 body, 2 left pipe, 3 right pipe, 4 left pin 1, 5 left pin 2, 6 right pin 2, 7 right pin 1
    p.ink = INK
    sack = S.smooth([(0, -30), (20, -22), (22, 0), (18, 20), (10, 30), (-10, 30), (-18, 20), (-22, 0), (-20, -22)])
    p.frame().draw(scored(part(sack, FLESH, width=2.0), [[(-2.5, -27), (-5.5, -23), (-7.5, -19)], [(1.0, -26.5), (1.5, -22), (1.0, -18.5)],
                                                         [(4.0, -27), (7.5, -23.5), (9.0, -20)], [(-17, -10), (-15.5, 0), (-16.5, 10)],
                                                         [(16, -14), (14.5, -4), (15.5, 6)]]))
    for sx in (-1, 1):
        p.frame().draw(part(S.poly([(-3, -8), (3, -8), (3, 8), (-3, 8)]), PIPE, width=1.5))
    # the four pins, each its own piece: the ceiling mounts (pin 1) are bolted plates, the
    # pipes' joints (pin 2) collars; left and right turned and marked apart
    for k, (mount, turn) in enumerate(((True, 0), (False, 0), (False, 45), (True, 30))):
        pin = part(S.circle(0, 0, 3.0), PIPE, width=1.2)
        if mount:
            nut = S.poly([(1.5 * math.cos(math.radians(turn + 60 * j)), 1.5 * math.sin(math.radians(turn + 60 * j))) for j in range(6)])
            pin.append(S.Shape(nut, P.hl(PIPE.base), PIPE.line, 0.8))
        else:
            pin.append(S.Shape(S.circle(0, 0, 1.6), "none", PIPE.line, 0.8))
            pin.append(S.Shape(S.poly([(-1.2, -0.35), (1.2, -0.35), (1.2, 0.35), (-1.2, 0.35)]), PIPE.line).mapped(rotate(turn)))
        if k >= 2:  # the right pins carry a rust stain
            pin.append(S.Shape(S.ellipse(1.2, 1.4, 1.0, 0.7), "#8A4E2E"))
        p.frame().draw(pin)
    out.append(p)
    return out
