"""Contact sheets of the hero's rig with his weapons, as scene files for `clipview --scene`: every
Shot frame of every gun with the back hand where the game puts it, every Reload frame, and the
melee swings with the hit squares of their sweep frames. For judging the art; the game never
reads them.

  artgen.py scenes [--out DIR]   also writes DIR/hero-shots-SUIT.txt, hero-reload-GUN.txt and
                                 hero-melee-SUIT.txt
"""
import handfit
from rigs import guns, weapons

HAND = (11.2, -6.8)  # the back hand's shoulder, hero coordinates
WEAPON = (-11.8, -6.8)  # the weapon clip's origin, the near shoulder
BACKDROP = "3E4C5E"
SQUARE = "FF4FD8"
LEGS = {"Armored": "Gray"}


def table(name):
    if name == "Ak47":
        return weapons.AK_GRIP_X, weapons.AK_GRIP_Y, weapons.AK_RECOIL
    g = guns.GUNS[name]
    return g[2], g[3], g[4]


def held_by(name):
    return ("PlayerAk47Bg", False) if name == "Ak47" else (guns.HELD_BY[name][0][:-3], guns.HELD_BY[name][1])


def frames_of(name):
    return len(weapons.AK_GRIP_X) if name == "Ak47" else guns.SHOT_FRAMES[name]


def figure(x, y, suit, weapon_clip, frame, back=None):
    """The hero at (x, y) (his position) standing, with a weapon frame and, given as (clip, angle,
    stretch), the back hand; draw order as the game's: back hand, legs, body, head, weapon."""
    out = []
    if back:
        clip, angle, sx = back
        out.append("clip %s_mc 2 %.1f %.1f rot %.2f%s" % (clip, x + HAND[0], y + HAND[1], angle,
                                                         " sx %.3f" % sx if abs(sx - 1.0) > 1e-6 else ""))
    head = {"Naked": "Naked", "Armored": "Helmet"}.get(suit, suit)
    out += ["clip PlayerLegsStand%s_mc 1 %d %d" % (LEGS.get(suit, suit), x, y),
            "clip PlayerBodyStand%s_mc 1 %d %d" % (suit, x, y),
            "clip PlayerHead%s_mc 1 %.1f %.1f" % (head, x, y - 10.4),
            "clip %s_mc %d %.1f %.1f" % (weapon_clip, frame, x + WEAPON[0], y + WEAPON[1])]
    return out


def square(cx, cy, half=5):
    """The outline of a hit square, one pixel wide."""
    x0, y0, s = int(round(cx - half)), int(round(cy - half)), 2 * half
    return ["rect %d %d %d 1 %s" % (x0, y0, s, SQUARE), "rect %d %d %d 1 %s" % (x0, y0 + s - 1, s, SQUARE),
            "rect %d %d 1 %d %s" % (x0, y0, s, SQUARE), "rect %d %d 1 %d %s" % (x0 + s - 1, y0, s, SQUARE)]


GUN_ORDER = ["WaltherP99", "Mac11", "Mossberg590", "Ak47", "Mp5", "357Magnum", "DesertEagle", "Flaregun", "MGL",
             "RPG7", "Shotgun", "MachineGun"]
CELL_W, CELL_H = 96, 70


def shots(suit="Green"):
    """A row per gun, a cell per Shot frame."""
    cols = max(frames_of(n) for n in GUN_ORDER)
    out = ["size %d %d" % (cols * CELL_W, len(GUN_ORDER) * CELL_H), "rect 0 0 %d %d %s" % (cols * CELL_W, len(GUN_ORDER) * CELL_H, BACKDROP)]
    for row, name in enumerate(GUN_ORDER):
        xs, ys, recoil = table(name)
        clip, stretched = held_by(name)
        for f in range(1, frames_of(name) + 1):
            a, k = handfit.hand_pose(xs, ys, recoil, f, stretched)
            x, y = (f - 1) * CELL_W + 34, row * CELL_H + 36
            out += figure(x, y, suit, "Player%sShot" % name, f, (clip, a, k))
    return "\n".join(out) + "\n"


def reload_sheet(name, suit="Green", cols=12):
    n = len(reload_clip(name).frames)
    rows = (n + cols - 1) // cols
    out = ["size %d %d" % (cols * CELL_W, rows * 76), "rect 0 0 %d %d %s" % (cols * CELL_W, rows * 76, BACKDROP)]
    for f in range(1, n + 1):
        x, y = ((f - 1) % cols) * CELL_W + 34, ((f - 1) // cols) * 76 + 40
        out += figure(x, y, suit, "Player%sReload" % name, f)
    return "\n".join(out) + "\n"


def reload_clip(name):
    return weapons.ak_reload() if name == "Ak47" else guns.reload(name)


MELEE = [("PlayerSwordAttack", "PlayerSwordBg", weapons.SWING, 10), ("PlayerWenchAttack", "PlayerSwordBg", weapons.SWING, 10),
         ("PlayerWenchNakedAttack", "PlayerWenchNakedBg", weapons.SWING, 10),
         ("PlayerSpadeAttack", "PlayerSwordBg", weapons.SWING, 10),
         ("PlayerPickAttack", "PlayerSwordBg", weapons.PICK_SWING, 12)]
MW, MH = 120, 120


def melee(suit="Green"):
    """A row per melee clip, a cell per frame, the hit square on each sweep frame."""
    out = ["size %d %d" % (20 * MW, len(MELEE) * MH), "rect 0 0 %d %d %s" % (20 * MW, len(MELEE) * MH, BACKDROP)]
    for row, (clip, back, points, start) in enumerate(MELEE):
        body = "Naked" if "Naked" in clip else suit
        for f in range(1, 21):
            x, y = (f - 1) * MW + 50, row * MH + 58
            # the melee back hand keeps its grip (20, 4): the game turns it there every frame
            a, _ = handfit.hand_pose([20], [4], 0, f, False)
            out += figure(x, y, body, clip, f, (back, a, 1.0))
            k = f - start
            if 0 <= k < len(points):
                out += square(x + points[k][0], y + points[k][1])
    return "\n".join(out) + "\n"


def write(folder):
    import os
    paths = []

    def put(name, text):
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        paths.append(path)

    for suit in ("Green", "Orange", "Gray", "Armored", "Naked"):
        put("hero-shots-%s.txt" % suit, shots(suit))
        put("hero-melee-%s.txt" % suit, melee(suit))
    for name in GUN_ORDER:
        put("hero-reload-%s.txt" % name, reload_sheet(name))
    return paths
