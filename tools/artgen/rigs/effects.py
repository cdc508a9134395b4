"""Effects: muzzle flashes, impact splashes, sparks and blood, projectiles and cartridge cases,
explosions, bursts, smoke, fire and dust, and the overlay flashes.

Every effect is a function of its age t (0 at frame 1 .. 1 at the last drawn frame) built
from a few shared generators, seeded from the clip's name so that a run is repeatable. One-shot
effects are killed in the update that reaches their last frame, so that frame is left empty.
No outlines on effects; light comes from above (bright tops, darker bottoms)."""
import math
import random
import zlib

import palette as P
import shapes as S
from emit import Clip, radial_gradient
from geom import lerp, rotate, scale, translate

RIG = "rigs/effects.py"


def rng(name, k=0):
    return random.Random(zlib.crc32(("%s/%d" % (name, k)).encode()))


def one_shot(name, frames, draw):
    """frames - 1 drawn frames (age 0..1) and an empty last frame."""
    c = Clip(name, RIG)
    n = frames - 1
    for i in range(n):
        draw(c, c.frame(), i / float(max(1, n - 1)), i)
    c.frame()
    return c


def fill(cmds, colour, op=1.0):
    return S.Shape(cmds, colour, None, 0, op)


def ramp(cols, t):
    """Colour along a list of colours at t in 0..1."""
    t = max(0.0, min(1.0, t)) * (len(cols) - 1)
    i = min(int(t), len(cols) - 2)
    return P.mix(cols[i], cols[i + 1], t - i)


# ---------------------------------------------------------------- generators

def fireball(f, name, t, R, n=9, smoke_after=0.45, cx=0.0, cy=0.0, rise=0.25, seed=0, rim=False):
    """Stacked fire blobs growing from the centre, cooling from white-yellow to dark red and
    then turning to smoke that rises and fades."""
    r = rng(name, seed)
    blobs = []
    for k in range(n):
        a = 2 * math.pi * k / n + r.uniform(-0.3, 0.3)
        d = r.uniform(0.15, 0.5) if k else 0.0
        size = r.uniform(0.4, 0.6) if k else 0.65
        blobs.append((a, d, size, r.randint(0, 9999), r.uniform(-0.08, 0.08)))
    grow = 1 - (1 - min(1.0, t / 0.6)) ** 2
    out = []
    for a, d, size, sd, dt in blobs:
        tt = max(0.0, min(1.0, t + dt))
        rad = R * (0.35 + 0.65 * grow) * size
        x = cx + math.cos(a) * d * R * grow
        y = cy + math.sin(a) * d * R * grow - rise * R * tt * tt
        if tt < smoke_after:
            col = ramp(P.FIRE[:4], (tt / smoke_after) ** 1.5)
            op = 1.0
        else:
            u = (tt - smoke_after) / (1 - smoke_after)
            col = ramp((P.FIRE[3], "#7A4A36", P.SMOKE[0], P.SMOKE[1]), u ** 0.7)
            op = max(0.0, 1 - u) ** 0.8
            rad *= 1 + 0.35 * u
        if rim and tt < smoke_after:
            # a darker rim round each burning blob: the fire's edge, cooler than its heart
            out.append((y, 0, fill(S.blob(x, y + rad * 0.06, rad * 1.1, sd, 7, 0.18), ramp(P.FIRE[2:], 0.35 + 0.65 * tt / smoke_after), op)))
        if rim and tt >= smoke_after:
            # burnt out, each blob is a billow of smoke: a shadowed underside, its body and a lit
            # top, nearly opaque until it thins away, so the cloud reads as layers, not one blot
            op = min(1.0, 1.6 * max(0.0, 1 - u) ** 0.9)
            out.append((y, 0, fill(S.blob(x, y + rad * 0.12, rad, sd, 7, 0.18), P.mix(col, "#1E1C1B", 0.45), op)))
            out.append((y, 2, fill(S.blob(x - rad * 0.12, y - rad * 0.22, rad * 0.62, sd + 2, 6, 0.2), P.mix(col, "#B8B2A8", 0.4), op)))
        out.append((y, 1, fill(S.blob(x, y, rad, sd, 7, 0.18), col, op)))
        if tt < smoke_after * 0.8:
            out.append((y, 2, fill(S.blob(x, y - rad * 0.25, rad * 0.55, sd + 1, 6, 0.2), ramp(P.FIRE[:3], tt / smoke_after), op)))
    # smoke at the back, fire in front; each blob over its rim and under its bright top
    out.sort(key=lambda e: (-e[0] if t > smoke_after else e[0], e[1]))
    f.draw([s for _, _, s in out])


def puff(f, name, t, R, cols, n=6, cx=0.0, cy=0.0, rise=0.3, spread=0.5, seed=0, op0=0.9, sy=1.0):
    """Soft smoke or dust: blobs that widen, rise and fade (top tone lighter)."""
    r = rng(name, seed)
    for k in range(n):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0.0, spread)
        size = r.uniform(0.4, 0.7)
        sd = r.randint(0, 9999)
        grow = 0.45 + 0.55 * (1 - (1 - t) ** 2)
        x = cx + math.cos(a) * d * R * grow
        y = cy + math.sin(a) * d * R * grow * sy - rise * R * t
        rad = R * size * grow
        op = op0 * (1 - t) ** 1.2
        f.draw(fill(S.blob(x, y, rad, sd, 7, 0.2, 1.0, sy), cols[1], op))
        f.draw(fill(S.blob(x, y - rad * 0.2, rad * 0.75, sd, 7, 0.2, 1.0, sy), cols[0], op))


def spray(f, name, t, cols, n=9, speed=16.0, cone=55.0, direction=180.0, g=10.0, size=2.2, seed=0):
    """Droplets thrown in a cone (degrees about direction), falling, shrinking: blood, oil."""
    r = rng(name, seed)
    for k in range(n):
        a = math.radians(direction + r.uniform(-cone, cone))
        v = speed * r.uniform(0.45, 1.0)
        sz = size * r.uniform(0.6, 1.3) * (1 - 0.6 * t)
        x = math.cos(a) * v * t
        y = math.sin(a) * v * t + g * t * t
        vx, vy = math.cos(a) * v, math.sin(a) * v + 2 * g * t
        ang = math.degrees(math.atan2(vy, vx))
        m = translate(x, y) * rotate(ang)
        f.draw(fill(S.ellipse(0, 0, sz * 1.7, sz), cols[0], 1.0).mapped(m))
        f.draw(fill(S.ellipse(sz * 0.5, -sz * 0.3, sz * 0.6, sz * 0.35), cols[2], 1.0).mapped(m))


def chips(f, name, t, cols, n=6, speed=14.0, cone=60.0, direction=180.0, g=14.0, size=2.0, seed=0):
    """Angular bits (stone, wood, bone) thrown out, spinning and falling."""
    r = rng(name, seed)
    for k in range(n):
        a = math.radians(direction + r.uniform(-cone, cone))
        v = speed * r.uniform(0.5, 1.0)
        x = math.cos(a) * v * t
        y = math.sin(a) * v * t + g * t * t
        sz = size * r.uniform(0.7, 1.4)
        spin = r.uniform(-400, 400) * t
        pts = [(sz * math.cos(math.radians(q)), sz * 0.8 * math.sin(math.radians(q)))
               for q in (r.uniform(0, 60), r.uniform(100, 160), r.uniform(200, 250), r.uniform(280, 340))]
        m = translate(x, y) * rotate(spin)
        col = cols[k % len(cols)]
        f.draw(S.Shape(S.poly(pts), col, None, 0, 1.0 if t < 0.7 else (1 - t) / 0.3).mapped(m))


def streaks(f, name, t, cols, n=6, speed=16.0, cone=60.0, direction=180.0, length=5.0, seed=0):
    """Spark streaks flying out of a point, shortening as they cool."""
    r = rng(name, seed)
    for k in range(n):
        a = direction + r.uniform(-cone, cone)
        v = speed * r.uniform(0.5, 1.0)
        d = v * (0.2 + 0.8 * t)
        L = length * r.uniform(0.6, 1.2) * (1 - 0.7 * t)
        m = rotate(a) * translate(d, 0)
        f.draw(fill(S.streak(L, 1.6 * (1 - 0.4 * t), 0.0), cols[0]).mapped(m))
        f.draw(fill(S.streak(L * 0.6, 0.8, 0.0), cols[1]).mapped(m))


def star(f, R, r_in, points, cols, rot=0.0, cx=0.0, cy=0.0, op=1.0, sx=1.0, sy=1.0):
    m = translate(cx, cy) * scale(sx, sy)
    f.draw(fill(S.star(0, 0, R, r_in, points, rot), cols[0], op).mapped(m))
    f.draw(fill(S.star(0, 0, R * 0.6, r_in * 0.6, points, rot + 180.0 / points), cols[1], op).mapped(m))
    f.draw(fill(S.circle(0, 0, r_in * 0.8), cols[2] if len(cols) > 2 else "#FFFFFF", op).mapped(m))


# ---------------------------------------------------------------- muzzle flashes (origin = muzzle, along +x)

SHOTS = {
    # name: (length, width, colours core->outer, prongs)
    "EffectPistolShot_mc": (20.0, 9.0, ("#FFFFFF", "#FFE36A", "#FF9A2E"), 2),
    "EffectShotgunShot_mc": (30.0, 18.0, ("#FFFFFF", "#FFD25A", "#FF7A2E"), 4),
    "EffectAk47Shot_mc": (34.0, 12.0, ("#FFFFFF", "#FFE36A", "#FF9A2E"), 3),
    "EffectRevolverShot_mc": (28.0, 16.0, ("#FFFFFF", "#FFE8A0", "#FF8A2E"), 3),
    "EffectMGLShot_mc": (24.0, 20.0, ("#FFF4B0", "#FFB04A", "#C9542A"), 0),
    "EffectToxicShot_mc": (24.0, 14.0, ("#EFFFC8", P.TOXIC[2], P.TOXIC[0]), 2),
    "EffectRobotShot_mc": (28.0, 14.0, ("#FFFFFF", "#FFB09A", "#FF5A3A"), 3),
}


def muzzle(name):
    length, width, cols, prongs = SHOTS[name]

    def draw(c, f, t, i):
        # 4 drawn frames: full flash, bigger and opening, breaking up, a last wisp of smoke
        k = [1.0, 1.15, 0.8, 0.5][i]
        op = [1.0, 0.95, 0.7, 0.45][i]
        L, W = length * k, width * k
        if i < 3:
            body = [(0, -W * 0.18), (L * 0.35, -W * 0.5), (L * 0.75, -W * 0.28), (L, 0), (L * 0.75, W * 0.28),
                    (L * 0.35, W * 0.5), (0, W * 0.18)]
            f.draw(fill(S.smooth(body), cols[2], op))
            f.draw(fill(S.smooth([(0, -W * 0.12), (L * 0.3, -W * 0.32), (L * 0.65, -W * 0.16), (L * 0.82, 0),
                                  (L * 0.65, W * 0.16), (L * 0.3, W * 0.32), (0, W * 0.12)]), cols[1], op))
            f.draw(fill(S.ellipse(L * 0.18, 0, L * 0.2, W * 0.16), cols[0], op))
            for q in range(prongs):
                side = -1 if q % 2 == 0 else 1
                ang = side * (35 + 18 * (q // 2))
                m = rotate(ang)
                f.draw(fill(S.streak(L * 0.42 * k, W * 0.18, 0.0), cols[1], op).mapped(m))
        smoke = ("#B8B2A8", "#8A847C") if "Toxic" not in name else ("#B8D89A", "#7A9A5C")
        if i >= 1:
            puff(f, name, (i - 1) / 3.0, W * 0.45, smoke, n=3, cx=L * 0.35, rise=0.5, spread=0.4, seed=1, op0=0.55)

    return one_shot(name, 5, draw)


# ---------------------------------------------------------------- impact splashes (spray toward -x)

def blood_shapes(name):
    """The name whose random shapes a blood effect takes: the green (toxic) variant of an effect
    shares the red one's, so that the blood preference swaps colours only."""
    for green, red in (("EffectHitToToxicEnemy", "EffectHitToEnemy"), ("EffectHitToToxic_", "EffectHitToMeat_"),
                       ("Headshot1Green", "Headshot1"), ("ToxicSmall", "BloodSmall")):
        name = name.replace(green, red)
    return name


def hit(name):
    red, green = P.BLOOD["red"], P.BLOOD["green"]
    kind = name[len("EffectHitTo"):-3]
    shapes = blood_shapes(name)

    def draw(c, f, t, i):
        if kind == "Ground":
            puff(f, name, t, 7.0, P.DUST, n=4, cx=-4.0 * t, rise=0.3, spread=0.5)
            chips(f, name, t, ("#7A6B52", "#5A4D3A", "#A89878"), n=6, speed=16, cone=50, g=0.0)
        elif kind == "Wood":
            chips(f, name, t, (P.WOOD, "#C08A52", P.shade(P.WOOD)), n=7, speed=17, cone=55, g=0.0, size=2.4)
            puff(f, name, t, 5.0, ("#C8B08A", "#9A7A5A"), n=3, cx=-3.0 * t, rise=0.2, op0=0.6)
        elif kind in ("Enemy", "Meat"):
            spray(f, name, t, red, n=9 if kind == "Enemy" else 7, speed=21, cone=40, g=0.0, size=2.0)
            if kind == "Meat":
                chips(f, name, t, (red[1], "#8A4A4A", P.WOUND), n=4, speed=13, cone=45, g=0.0, size=1.8, seed=2)
            if t < 0.35:
                f.draw(fill(S.blob(-1.0, 0, 4.5 * (1 - t), 7, 6, 0.3), red[2], 1 - t * 2))
        elif kind in ("ToxicEnemy", "Toxic"):
            spray(f, shapes, t, green, n=9 if kind == "ToxicEnemy" else 7, speed=21, cone=40, g=0.0, size=2.0)
            if kind == "Toxic":
                chips(f, shapes, t, (green[1], "#5A7A3A", P.WOUND), n=4, speed=13, cone=45, g=0.0, size=1.8, seed=2)
            if t < 0.35:
                f.draw(fill(S.blob(-1.0, 0, 4.5 * (1 - t), 7, 6, 0.3), green[2], 1 - t * 2))
        elif kind == "Metal":
            if t < 0.3:
                star(f, 9 * (1 - t), 2.5, 4, ("#FFE36A", "#FFFFFF", "#FFFFFF"), rot=45 * t, op=1 - t * 2)
            streaks(f, name, t, ("#FFB04A", "#FFF4B0"), n=7, speed=18, cone=70, length=6.0)

    return one_shot(name, 10, draw)


# ---------------------------------------------------------------- particles (centred, streaks along +x)

def spark(name, cols):
    def draw(c, f, t, i):
        L = 8.0 * (1 - 0.6 * t)
        W = 2.6 * (1 - 0.5 * t)
        op = 1.0 if t < 0.6 else (1 - t) / 0.4 + 0.15
        f.draw(fill(S.streak(L / 2, W, 1.0), cols[0], op))
        f.draw(fill(S.streak(L / 2 * 0.8, W * 0.45, 0.6), cols[1], op))
    return one_shot(name, 10, draw)


def drop(name, cols):
    def draw(c, f, t, i):
        s = 1 - 0.55 * t
        f.draw(fill(S.smooth([(-5 * s, 0), (1 * s, -2.2 * s), (3.5 * s, 0), (1 * s, 2.2 * s)]), cols[0]))
        f.draw(fill(S.ellipse(1.2 * s, -0.8 * s, 1.2 * s, 0.6 * s), cols[2]))
    return one_shot(name, 10, draw)


def glint(name, cols, frames):
    def draw(c, f, t, i):
        k = math.sin(math.pi * min(1.0, t * 1.1))
        star(f, 5.0 * k + 0.5, 1.0 * k + 0.2, 4, cols, rot=-90 + 30 * t, op=0.9)
    return one_shot(name, frames, draw)


def plus_glow(name, frames):
    def draw(c, f, t, i):
        k = math.sin(math.pi * min(1.0, t * 1.05)) * 0.8 + 0.2
        a, b = P.HEALING
        f.draw(fill(plus(0, 0, 4.5 * k), a, 0.9))
        f.draw(fill(S.circle(0, 0, 1.2 * k), b))
    return one_shot(name, frames, draw)


def blob_particle(name, cols, frames, bubble=False):
    def draw(c, f, t, i):
        r = 3.6 * (1 - 0.5 * t) + 0.6
        if bubble:
            f.draw(S.Shape(S.circle(0, 0, r), cols[0], cols[1], 1.0, 0.7 * (1 - t) + 0.2))
            f.draw(fill(S.circle(-r * 0.35, -r * 0.35, r * 0.3), "#FFFFFF", 0.8))
        else:
            f.draw(fill(S.blob(0, 0, r, 3 + i, 6, 0.15), cols[1]))
            f.draw(fill(S.blob(0, -r * 0.2, r * 0.7, 3 + i, 6, 0.15), cols[0]))
            f.draw(fill(S.circle(-r * 0.3, -r * 0.4, r * 0.25), cols[2]))
    return one_shot(name, frames, draw)


def smoke_particle(name, frames):
    def draw(c, f, t, i):
        r = 2.5 + 3.0 * t
        op = 0.7 * (1 - t)
        f.draw(fill(S.blob(0, 0, r, 11 + i, 7, 0.2), "#8A847C", op))
        f.draw(fill(S.blob(0, -r * 0.2, r * 0.7, 11 + i, 7, 0.2), "#B8B2A8", op))
    return one_shot(name, frames, draw)


# ---------------------------------------------------------------- projectiles and cases

def bullet():
    c = Clip("Bullet_mc", RIG)
    for L, W, core in ((10.0, 3.0, "#FFE36A"), (4.0, 3.0, "#FFD25A"), (12.0, 3.4, "#FFF4B0")):
        f = c.frame()
        f.draw(fill(S.streak(L / 2, W + 1.4, 1.0), "#FF9A2E", 0.55))
        f.draw(fill(S.streak(L / 2, W, 0.9), core))
        f.draw(fill(S.ellipse(L / 2 - W * 0.45, 0, W * 0.5, W * 0.3), "#FFFFFF"))
    return c


def case(name, body, cap, L, W):
    """A spent case tumbling backwards: one turn every 8 frames, fading on the last drawn ones."""
    def draw(c, f, t, i):
        m = rotate(-45.0 * i)
        op = 1.0 if t < 0.8 else 1 - (t - 0.8) / 0.25
        f.draw(S.Shape(S.rrect(-L / 2, -W / 2, L, W, W * 0.35), body, P.line(body), 1.0, op).mapped(m))
        f.draw(S.Shape(S.rrect(-L / 2, -W / 2, L * 0.28, W, W * 0.2), cap, None, 0, op).mapped(m))
        f.draw(S.Shape(S.rrect(-L / 2 + L * 0.3, -W / 2 + 0.4, L * 0.6, W * 0.25, 0.3), P.hl(body), None, 0, op).mapped(m))
    return one_shot(name, 20, draw)


def looping(name, frames, draw):
    """A loop: frames - 1 phases and a closing copy of frame 1."""
    c = Clip(name, RIG)
    n = frames - 1
    for i in range(frames):
        draw(c, c.frame(), (i % n) / float(n), i % n)
    return c


def rocket(name, body, fins, flame):
    def draw(c, f, t, i):
        fl = 6.0 + 2.0 * math.sin(2 * math.pi * t)
        f.draw(fill(S.poly([(-6, -2.4), (-6 - fl, 0), (-6, 2.4)]), flame[0], 0.9))
        f.draw(fill(S.poly([(-6, -1.3), (-6 - fl * 0.6, 0), (-6, 1.3)]), flame[1]))
        f.draw(S.Shape(S.poly([(-6, -2.2), (3, -2.2), (7, 0), (3, 2.2), (-6, 2.2)]), body, P.line(body), 1.0))
        f.draw(S.Shape(S.poly([(-6, -2.2), (-3, -2.2), (-6, -5), (-8, -5)]), fins, P.line(fins), 1.0))
        f.draw(S.Shape(S.poly([(-6, 2.2), (-3, 2.2), (-6, 5), (-8, 5)]), fins, P.line(fins), 1.0))
    return looping(name, 4, draw)


def glob(name, cols, trail):
    def draw(c, f, t, i):
        w = 1.0 + 0.12 * math.sin(2 * math.pi * t)
        f.draw(fill(S.smooth([(-9, 0), (-2, -3.6 * w), (4.5, -3.2), (6, 0), (4.5, 3.2), (-2, 3.6 * w)]), trail, 0.5))
        f.draw(fill(S.circle(1.0, 0, 3.8 * w), cols[0]))
        f.draw(fill(S.circle(1.6, -1.0, 1.8), cols[1]))
    return looping(name, 4, draw)


def grenade():
    c = Clip("BulletGrenade_mc", RIG)
    f = c.frame()
    f.draw(S.Shape(S.rrect(-4.5, -3.0, 9.0, 6.0, 2.6), "#4E5838", P.line("#4E5838"), 1.0))
    f.draw(fill(S.rrect(-2.5, -3.0, 1.2, 6.0, 0.2), "#C9A64A"))
    f.draw(fill(S.rrect(-3.5, -2.4, 6.5, 1.2, 0.5), P.hl("#4E5838")))
    return c


# ---------------------------------------------------------------- explosions, bursts

def smoke_column(f, name, t, R, t0, seed=5):
    """Smoke that rolls up out of a blast from age t0: three layers of billows (a dark back layer,
    the mid tone, light tops in front), each rising and widening at its own pace and fading."""
    if t <= t0:
        return
    u = (t - t0) / (1 - t0)
    r = rng(name, seed)
    layers = (("#2E2B29", 1.15, 0.55, 0.8), (P.SMOKE[1], 0.95, 0.7, 0.85), (P.SMOKE[0], 0.7, 0.85, 0.8))
    for depth, (col, size, rise, op0) in enumerate(layers):
        for k in range(4):
            a = r.uniform(-0.9, 0.9) + (k - 1.5) * 0.5
            d = r.uniform(0.15, 0.45)
            sd = r.randint(0, 9999)
            grow = 0.55 + 0.45 * (1 - (1 - u) ** 2)
            x = math.sin(a) * d * R * (0.7 + 0.5 * u)
            y = -R * (0.1 + 0.3 * depth * 0.2) - rise * R * u * (0.7 + 0.3 * k / 3.0) + r.uniform(-0.1, 0.1) * R
            rad = R * 0.32 * size * grow * r.uniform(0.8, 1.1)
            op = op0 * min(1.0, u * 4) * (1 - u) ** 1.1
            f.draw(fill(S.blob(x, y, rad, sd, 7, 0.2), col, op))
            # each billow's lit top
            f.draw(fill(S.blob(x - rad * 0.1, y - rad * 0.3, rad * 0.6, sd + 1, 6, 0.2), P.mix(col, "#A8A29A", 0.35), op * 0.8))


def debris(f, name, t, R, seed=7):
    """Dark chunks thrown out of a blast, spinning and falling, each trailing a thin smoke line;
    a chunk shows once it is out of the heart of the fireball."""
    r = rng(name, seed)
    g = R * 0.9
    for k in range(9):
        a = math.radians(-90 + r.uniform(-80, 80))
        v = R * r.uniform(1.0, 1.2)
        reach = 0.25 + 0.75 * t  # thrown from inside the young fireball
        x, y = math.cos(a) * v * reach, math.sin(a) * v * reach + g * t * t
        sz = R * r.uniform(0.05, 0.085) * (1 - 0.3 * t)
        spin = r.uniform(-500, 500) * t
        pts = [(sz * math.cos(math.radians(q)), sz * 0.75 * math.sin(math.radians(q)))
               for q in (r.uniform(0, 60), r.uniform(100, 160), r.uniform(200, 250), r.uniform(280, 340))]
        if math.hypot(x, y) < R * 0.4:
            continue  # still inside the fireball
        op = 1.0 if t < 0.75 else max(0.0, (1 - t) / 0.25)
        back = max(0.0, t - 0.12)
        tx, ty = math.cos(a) * v * (0.25 + 0.75 * back), math.sin(a) * v * (0.25 + 0.75 * back) + g * back * back
        f.draw(S.Shape(S.poly([(tx, ty), (x, y)], closed=False), "none", P.SMOKE[0], sz * 0.8, 0.45 * op))
        f.draw(S.Shape(S.poly(pts), "#2A2624" if k % 3 else "#4A4038", None, 0, op).mapped(translate(x, y) * rotate(spin)))
        if k % 3 == 0 and t < 0.6:
            # a hot edge on every third chunk
            f.draw(fill(S.circle(x, y, sz * 0.45), ramp(P.FIRE[1:4], t / 0.6), op))


def embers(f, name, t, R, seed=8):
    """Glowing embers flying out of a blast, cooling and dropping."""
    r = rng(name, seed)
    g = R * 0.9
    for k in range(7):
        a = math.radians(r.uniform(0, 360))
        v = R * r.uniform(0.6, 1.0)
        d = v * (0.25 + 0.75 * t)
        L = R * 0.12 * (1 - 0.6 * t)
        if t < 0.7:
            m = translate(0, g * 0.5 * t * t) * rotate(math.degrees(a)) * translate(d, 0)
            f.draw(fill(S.streak(L, R * 0.02 * (1 - 0.5 * t) + 0.6, 0.0), ramp(("#FFF4B0", "#FF9A2E", "#E0521E"), t / 0.7)).mapped(m))


def blast(name, frames, R, pop=False, smoke_after=0.45):
    """A blast: a white-hot core that holds while the fireball grows, fire blobs each with a dark
    red rim, dark debris and embers thrown out, and a column of layered smoke rolling up as the
    fire dies."""
    def draw(c, f, t, i):
        if i == 0:
            # the flash's glow: yellow-white at the heart, orange towards a rim that fades out
            c.add_def(radial_gradient("glow", [(0.0, "#FFFBE8", 0.95), (0.35, P.FIRE[0], 0.92), (0.62, P.FIRE[1], 0.88),
                                               (0.84, "#FFB04A", 0.8), (0.93, P.FIRE[2], 0.5), (1.0, P.FIRE[2], 0.0)]))
            c.add_def(radial_gradient("core", [(0.0, "#FFFFFF", 1.0), (0.45, "#FFF4B0", 0.95), (0.75, P.FIRE[1], 0.6),
                                               (1.0, P.FIRE[2], 0.0)]))
        if pop and i == 1:
            # the flash: a ragged glow around the young fireball (a fainter one over the wall reads olive)
            f.draw(S.Shape(S.blob(0, 0, R * 0.6, 11, 9, 0.25), "none", None, 0, 1.0, grad="glow"))
        smoke_column(f, name, t, R, smoke_after * 0.55)
        fireball(f, name, t, R, n=10 if R > 40 else 8, smoke_after=smoke_after, rim=True)
        debris(f, name, t, R)
        if t < 0.5:
            k = 1 - t / 0.5
            f.draw(S.Shape(S.blob(0, -R * 0.05 * t, R * (0.3 + 0.12 * t) * (0.5 + 0.5 * k), 17, 8, 0.2), "none", None, 0,
                           min(1.0, 1.6 * k), grad="core"))
        embers(f, name, t, R)
    return one_shot(name, frames, draw)


def gib_burst(name, frames, cols, R):
    shapes = blood_shapes(name)

    def draw(c, f, t, i):
        if t < 0.3:
            f.draw(fill(S.blob(0, 0, R * 0.45 * (1 - t), 5, 7, 0.3), cols[2], 1 - t * 3))
        spray(f, shapes, t, cols, n=10, speed=R * 0.85, cone=180, direction=-90, g=R * 0.5, size=2.4)
        chips(f, shapes, t, (cols[1], P.WOUND, "#8A4A4A"), n=4, speed=R * 0.6, cone=180, direction=-90, g=R * 0.6, size=2.0, seed=4)
    return one_shot(name, frames, draw)


def headshot(name, cols):
    """The head bursts: a splash that opens over the neck, a spray thrown up and out that falls
    back, the larger drops and gobs in front, about 48 px across at its widest."""
    shapes = blood_shapes(name)

    def draw(c, f, t, i):
        if t < 0.4:
            k = 1 - t / 0.4
            f.draw(fill(S.blob(0, -2, 8 + 6 * (1 - k), 9, 7, 0.3), cols[0], k))
            f.draw(fill(S.blob(-1, -3, 5 + 3 * (1 - k), 10, 6, 0.3), cols[2], k * 0.8))
        spray(f, shapes, t, cols, n=14, speed=34, cone=75, direction=-90, g=26, size=2.8)
        spray(f, shapes, t, cols, n=8, speed=22, cone=150, direction=-90, g=18, size=2.0, seed=2)
        chips(f, shapes, t, (cols[1], cols[0], cols[1]), n=5, speed=26, cone=80, direction=-90, g=30, size=2.4, seed=4)
    return one_shot(name, 12, draw)


def blow():
    def draw(c, f, t, i):
        k = 1 - (1 - t) ** 2
        op = 1 - t
        star(f, 8 + 10 * k, 3 + 4 * k, 6, ("#FFF4B0", "#FFFFFF", "#FFFFFF"), rot=15 * t, op=op)
        puff(f, "EffectBlow_mc", t, 9.0, ("#F2EEE6", "#C8C2B8"), n=4, rise=0.1, spread=0.5, op0=0.6)
    return one_shot("EffectBlow_mc", 8, draw)


def falling_dust(name, frames, R):
    def draw(c, f, t, i):
        r = rng(name)
        for k in range(10):
            x = r.uniform(-R * 0.5, R * 0.5)
            y0 = r.uniform(-R * 0.4, -R * 0.1)
            fall = R * 0.9 * t * r.uniform(0.6, 1.0)
            sz = r.uniform(1.0, 2.2)
            op = (1 - t) * 0.9
            f.draw(fill(S.ellipse(x, y0 + fall, sz, sz * 1.3), P.DUST[k % 2], op))
        puff(f, name, t, R * 0.3, P.DUST, n=4, cy=-R * 0.25 + R * 0.35 * t, rise=-0.2, spread=0.8, op0=0.55, sy=0.7)
    return one_shot(name, frames, draw)


def rock_burst(name, frames, R):
    def draw(c, f, t, i):
        chips(f, name, t, ("#8A7A66", "#CFC6AE", "#5E5246"), n=9, speed=R * 0.6, cone=180, direction=-90, g=R * 0.45, size=2.8)
        puff(f, name, t, R * 0.3, P.DUST, n=4, rise=0.3, op0=0.7)
    return one_shot(name, frames, draw)


def toxic_burst(name, frames, R):
    def draw(c, f, t, i):
        g = P.BLOOD["green"]
        if t < 0.4:
            f.draw(fill(S.blob(0, 0, R * 0.4 * (0.5 + t), 3, 8, 0.3), P.TOXIC[0], 1 - t * 2))
        spray(f, name, t, (P.TOXIC[0], P.TOXIC[1], P.TOXIC[2]), n=12, speed=R * 0.8, cone=180, direction=-90, g=R * 0.4, size=R * 0.05 + 1.2)
        puff(f, name, t, R * 0.3, ("#C6F06A", "#7BC043"), n=4, rise=0.4, op0=0.5)
    return one_shot(name, frames, draw)


def sparks_burst(name, frames, R, cols):
    def draw(c, f, t, i):
        if t < 0.25:
            star(f, R * 0.35 * (1 - t), R * 0.1, 4, (cols[0], "#FFFFFF", "#FFFFFF"), rot=45, op=1 - t * 3)
        streaks(f, name, t, cols, n=9, speed=R * 0.9, cone=180, direction=0, length=R * 0.2)
        puff(f, name, t, R * 0.25, ("#6E6A64", "#3E3B38"), n=3, rise=0.5, op0=0.6, seed=2)
    return one_shot(name, frames, draw)


def electro(name, frames):
    def draw(c, f, t, i):
        r = rng(name, i)
        op = 1 - t * 0.8
        for arm in range(3):
            pts = [(0.0, 0.0)]
            a = r.uniform(0, 2 * math.pi)
            for k in range(5):
                a += r.uniform(-0.8, 0.8)
                pts.append((pts[-1][0] + math.cos(a) * 4.5, pts[-1][1] + math.sin(a) * 4.5))
            f.draw(S.Shape(S.poly(pts, closed=False), "none", "#8FD8FF", 2.4, op))
            f.draw(S.Shape(S.poly(pts, closed=False), "none", "#FFFFFF", 1.0, op))
        f.draw(fill(S.circle(0, 0, 3.0 * (1 - t) + 1), "#FFFFFF", op))
    return one_shot(name, frames, draw)


def plus(x, y, s):
    """A plus sign of half-size s centred on (x, y)."""
    q = s / 3
    return S.poly([(x - q, y - s), (x + q, y - s), (x + q, y - q), (x + s, y - q), (x + s, y + q), (x + q, y + q),
                   (x + q, y + s), (x - q, y + s), (x - q, y + q), (x - s, y + q), (x - s, y - q), (x - q, y - q)])


def healing_fx(name, frames):
    """A soft green glow round the hero, brightest at his chest and fading to nothing at its edge
    (no hard rim), with plus signs drifting up through it."""
    def draw(c, f, t, i):
        a, b = P.HEALING
        if i == 0:
            c.add_def(radial_gradient("heal", [(0.0, b, 0.55), (0.3, a, 0.42), (0.65, a, 0.2), (1.0, a, 0.0)]))
        k = math.sin(math.pi * t)
        if k > 0.01:
            f.draw(S.Shape(S.ellipse(0, -2, 22 + 4 * t, 28 + 3 * t), "none", None, 0, k, grad="heal"))
        r = rng(name)
        for q in range(6):
            x = r.uniform(-14, 14)
            y = r.uniform(0, 18) - 34 * ((t + r.uniform(0, 1)) % 1.0)
            s = r.uniform(1.5, 3.0)
            f.draw(fill(plus(x, y, s), b if q % 2 else a, k))
    return one_shot(name, frames, draw)


# ---------------------------------------------------------------- smoke, fire, dust

def smoke(name, frames, R, cols, n=6, rise=0.45):
    def draw(c, f, t, i):
        puff(f, name, t, R, cols, n=n, rise=rise, spread=0.45)
    return one_shot(name, frames, draw)


def flame(name, frames, R):
    def draw(c, f, t, i):
        r = rng(name)
        # the fire is already burning on its first frame: it grows from half height
        k = math.sin(math.pi * min(1.0, 0.12 + t * 0.93)) ** 0.7
        for q in range(4):
            x = r.uniform(-0.3, 0.3) * R
            h = R * r.uniform(0.7, 1.1) * k
            y = -R * 0.9 * t * r.uniform(0.2, 0.6)
            w = R * 0.35 * k * r.uniform(0.7, 1.0)
            col = ramp(P.FIRE[1:], t * 0.8 + q * 0.05)
            f.draw(fill(S.smooth([(x - w, y), (x - w * 0.4, y - h * 0.5), (x, y - h), (x + w * 0.4, y - h * 0.5), (x + w, y),
                                  (x, y + w * 0.7)]), col, 0.95 * (1 - t * 0.5)))
            f.draw(fill(S.smooth([(x - w * 0.5, y), (x, y - h * 0.6), (x + w * 0.5, y), (x, y + w * 0.4)]),
                        ramp(P.FIRE[:3], t), 0.95 * (1 - t * 0.5)))
    return one_shot(name, frames, draw)


def dust_side(name, frames, mirror):
    """A landing puff rolling out to one side along the ground (40x20)."""
    def draw(c, f, t, i):
        d = -1 if mirror else 1
        r = rng(name.replace("2", "1"))
        for q in range(5):
            x = d * (4 + 14 * t * r.uniform(0.6, 1.0) + q * 2.5)
            y = -2 - 3 * t * r.uniform(0.3, 1.0)
            rad = (2.5 + 3.5 * t) * r.uniform(0.7, 1.1)
            op = 0.85 * (1 - t) ** 1.1
            f.draw(fill(S.blob(x, y, rad, q + 5, 6, 0.2, 1.0, 0.8), P.DUST[1], op))
            f.draw(fill(S.blob(x, y - rad * 0.25, rad * 0.7, q + 5, 6, 0.2, 1.0, 0.8), P.DUST[0], op))
    return one_shot(name, frames, draw)


# ---------------------------------------------------------------- overlay flashes

def flash(name, colour):
    c = Clip(name, RIG)
    c.add_def(radial_gradient("g", [(0.0, "#FFFFFF", 1.0), (0.35, colour, 0.85), (1.0, colour, 0.0)]))
    for i in range(7):
        t = i / 6.0
        r = 32.0 * (0.75 + 0.25 * t)
        f = c.frame()
        f.draw(S.Shape(S.circle(0, 0, r), "none", None, 0, max(0.05, 1 - t) ** 1.3, grad="g"))
    c.frame()
    c.min_rect = (-32, -32, 64, 64)
    return c


def build():
    out = [muzzle(n) for n in sorted(SHOTS)]
    out += [hit("EffectHitTo%s_mc" % k) for k in ("Ground", "Wood", "Enemy", "ToxicEnemy", "Meat", "Metal", "Toxic")]
    for col, cols in sorted(P.SPARK.items()):
        out.append(spark("ParticleSpark%s_mc" % col, cols))
    out.append(drop("ParticleBlood_mc", P.BLOOD["red"]))
    out.append(drop("ParticleToxicBlood_mc", P.BLOOD["green"]))
    out.append(blob_particle("ParticleToxicBlob_mc", P.TOXIC, 10))
    out.append(plus_glow("ParticleHealing_mc", 12))
    out.append(glint("ParticleGold_mc", (P.GOLD, "#FFF4B0", "#FFFFFF"), 12))
    out.append(smoke_particle("ParticleRocketSmoke_mc", 12))
    out.append(blob_particle("ParticleFlareBlob_mc", ("#FF7AD9", "#B83A9A", "#FFE0F4"), 10))
    out.append(blob_particle("ParticleBubbleGreen_mc", ("#9BE04A", "#4E8A22"), 12, bubble=True))
    out.append(bullet())
    out.append(case("EffectBulletCaseBasic_mc", P.BRASS, "#A8842E", 4.6, 2.4))
    out.append(case("EffectBulletCaseShotgun_mc", "#B5322C", P.BRASS, 7.0, 3.4))
    out.append(case("EffectBulletCaseAk47_mc", P.BRASS, "#A8842E", 6.4, 2.4))
    out.append(glob("BulletToxic_mc", (P.TOXIC[0], P.TOXIC[2]), P.TOXIC[1]))
    out.append(glob("BulletFlare_mc", ("#FF7AD9", "#FFE0F4"), "#B83A9A"))
    out.append(glob("BulletFireball_mc", ("#FF9A2E", "#FFF4B0"), "#E0521E"))
    out.append(rocket("BulletRocket_mc", "#6E7378", "#B5322C", ("#FF9A2E", "#FFF4B0")))
    out.append(rocket("BulletRocketRPG7_mc", "#4E5838", "#3C4046", ("#FF9A2E", "#FFF4B0")))
    out.append(grenade())
    out.append(blast("EffectExplosion_mc", 20, 80.0, pop=True))
    out.append(blast("EffectExplosionBasic_mc", 16, 40.0))
    out.append(blast("EffectExplosionBomb_mc", 18, 70.0, pop=True))
    out.append(blow())
    out.append(falling_dust("EffectFallingDust_mc", 16, 30.0))
    out.append(rock_burst("EffectExplosionRock_mc", 14, 30.0))
    out.append(headshot("EffectExplosionHeadshot1_mc", P.BLOOD["red"]))
    out.append(headshot("EffectExplosionHeadshot1Green_mc", P.BLOOD["green"]))
    out.append(sparks_burst("EffectExplosionHeadshot2_mc", 12, 22.0, ("#FFB04A", "#FFF4B0")))
    out.append(sparks_burst("EffectExplosionJoint_mc", 12, 22.0, ("#FFE36A", "#FFFFFF")))
    out.append(sparks_burst("EffectExplosionMini_mc", 12, 22.0, ("#FF9A2E", "#FFE36A")))
    out.append(toxic_burst("EffectExplosionToxic_mc", 16, 44.0))
    out.append(gib_burst("EffectExplosionToxicSmall_mc", 12, P.BLOOD["green"], 22.0))
    out.append(gib_burst("EffectExplosionBloodSmall_mc", 12, P.BLOOD["red"], 22.0))
    out.append(sparks_burst("EffectExplosionFlare_mc", 16, 44.0, ("#FF7AD9", "#FFE0F4")))
    out.append(healing_fx("EffectHealing_mc", 20))
    out.append(smoke("EffectTruckSmoke_mc", 16, 10.0, ("#8A847C", "#5E5A54"), n=4))
    out.append(smoke("EffectTrolleySmoke_mc", 16, 10.0, ("#8A847C", "#5E5A54"), n=4))
    out.append(smoke("EffectSmokeBigWhite_mc", 22, 36.0, ("#F2EEE6", "#C8C2B8"), n=7))
    out.append(smoke("EffectSmokeBigGray_mc", 22, 36.0, ("#8A847C", "#5E5A54"), n=7))
    out.append(smoke("EffectSmokeWhite_mc", 20, 24.0, ("#F2EEE6", "#C8C2B8")))
    out.append(smoke("EffectSmokeGray_mc", 20, 24.0, ("#8A847C", "#5E5A54")))
    out.append(flame("EffectSmallFire_mc", 16, 10.0))
    out.append(flame("EffectBigFire_mc", 20, 20.0))
    out.append(flame("EffectTinyFire_mc", 12, 5.0))
    out.append(smoke("EffectSmallSmoke_mc", 16, 11.0, ("#8A847C", "#5E5A54"), n=4))
    out.append(smoke("EffectBigSmoke_mc", 20, 24.0, ("#8A847C", "#5E5A54")))
    out.append(smoke("EffectSmallDust_mc", 16, 11.0, P.DUST, n=4, rise=0.25))
    out.append(smoke("EffectBigDust_mc", 20, 24.0, P.DUST, rise=0.25))
    out.append(smoke("EffectTinyDust_mc", 16, 5.5, P.DUST, n=3, rise=0.25))
    out.append(smoke("EffectDustRock_mc", 16, 11.0, ("#9A9088", "#6E665E"), n=4, rise=0.2))
    out.append(smoke("EffectFireballSmoke_mc", 12, 8.0, ("#6E6A64", "#3E3B38"), n=3))
    out.append(electro("EffectElectroShock_mc", 8))
    out.append(dust_side("EffectDust1_mc", 14, False))
    out.append(dust_side("EffectDust2_mc", 14, True))
    for k in (1, 2, 3):
        out.append(smoke("EffectDustSmall%d_mc" % k, 12, 5.0 + k * 0.6, P.DUST, n=3, rise=0.3))
    out.append(smoke("EffectBackSmoke_mc", 32, 48.0, ("#5E5A54", "#3E3B38"), n=8, rise=0.35))
    for col, hexv in (("Yellow", "#FFD24A"), ("Blue", "#6FB8FF"), ("Green", "#7BE04A"), ("Red", "#FF4A3A"),
                      ("Purple", "#B86AFF")):
        out.append(flash("Flash%s_mc" % col, hexv))
    return out
