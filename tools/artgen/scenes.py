"""Mock scenes, one per world: the hero, the world's creatures, props and effects at 1:1 over the
world's wall tones, as scene files for `clipview --scene`. They are for judging the art in its
setting; the game never reads them.

  artgen.py scenes [--out DIR]   writes DIR/lab.txt, caves.txt, surface.txt, base.txt
"""
import math
import os

import palette as P

W, H = 800, 600
GROUND = 470

# the kit each world's hero wears: suit of body, legs and head, and a firearm with its back hand,
# the back hand's grip on the first frame (hero coordinates) and whether the game stretches that
# hand to the grip (the revolvers, the launcher and the machine gun)
HERO = {
    "lab": ("Green", "Green", "Green", "Ak47", "PlayerAk47Bg", (34, 9), False),
    "caves": ("Orange", "Orange", "Orange", "Mossberg590", "PlayerMossberg590Bg", (36, 7), False),
    "surface": ("Gray", "Gray", "Gray", "Mp5", "PlayerMp5Bg", (34, 9), False),
    "base": ("Armored", "Gray", "Helmet", "MachineGun", "PlayerMachineGunBg", (24, 0), True),
}
HAND = (11.2, -6.8)  # the back hand's shoulder, hero coordinates facing right


def back_hand(grip, stretched):
    """The angle the game turns the back hand to (degrees, the gun level) and its stretch along
    the arm: the hand points from its shoulder at the grip, and a stretched hand is drawn at 0.8
    of its length while it points within 40 degrees of level (0.95 otherwise)."""
    a = math.degrees(math.atan2(grip[1] - HAND[1], grip[0] - HAND[0])) % 360
    return a, ((0.8 if a > 310 or a < 40 else 0.95) if stretched else 1.0)


def hero(x, kit, flip=False):
    body, legs, head, gun, back, grip, stretched = kit
    y = GROUND - 30
    s = -1 if flip else 1
    f = " flip" if flip else ""
    angle, sx = back_hand(grip, stretched)
    rot = -angle if flip else angle
    return [
        "clip %s_mc 2 %.1f %.1f%s rot %.1f%s" % (back, x + s * HAND[0], y + HAND[1], f, rot,
                                                  " sx %.2f" % sx if sx != 1.0 else ""),
        "clip PlayerLegsStand%s_mc 1 %d %d%s" % (legs, x, y, f),
        "clip PlayerBodyStand%s_mc 1 %d %d%s" % (body, x, y, f),
        "clip PlayerHead%s_mc 1 %.1f %.1f%s" % (head, x + (0.5 if flip else 0), y - 10.4, f),
        "clip Player%sShot_mc 1 %.1f %.1f%s" % (gun, x - s * 11.8, y - 6.8, f),
    ]


def aimed(prefix, x, feet, head, hand, flip=False, frame=1):
    """A character whose head and gun arm are sprites of their own (facing left)."""
    y = GROUND - feet
    s = -1 if flip else 1
    f = " flip" if flip else ""
    return [
        "clip %sStand_mc %d %d %d%s" % (prefix, frame, x, y, f),
        "clip %sHead_mc 1 %.1f %.1f%s" % (prefix.replace("Arm", ""), x + s * head[0], y + head[1], f),
        "clip %sHand_mc 1 %.1f %.1f%s" % (prefix, x + s * hand[0], y + hand[1], f),
    ]


def professor(x):
    """The evil professor aiming (facing left): the attack body, then his head and gun arm at
    their pivots from his centre, as the game lays them."""
    from rigs import professor as prof
    y = GROUND - prof.attack().frames[0].box.y1
    (hx, hy), (gx, gy) = prof.HEAD_PIVOT, prof.GUN_PIVOT
    return ["clip ProfessorEvilAttack_mc 1 %d %.1f" % (x, y), "clip ProfessorHead_mc 1 %.1f %.1f" % (x + hx, y + hy),
            "clip ProfessorGun_mc 1 %.1f %.1f" % (x + gx, y + gy)]


def disc(cx, cy, r, colour):
    """A filled disc as one-pixel rows (the scene format draws rectangles)."""
    out = []
    for y in range(int(cy - r), int(cy + r)):
        half = math.sqrt(max(0.0, r * r - (y + 0.5 - cy) ** 2))
        if half >= 0.5:
            out.append("rect %d %d %d 1 %s" % (round(cx - half), y, round(2 * half), colour))
    return out


def truck(x):
    """The truck on its soft tyres: the game draws those tyres itself (there is no clip of them),
    so the scene stands in plain discs at the body model's wheel places (origin 90 px above the
    ground: hub 40 below it, tyre radius 50)."""
    from models import things
    y = GROUND - 90
    out = ["clip TruckBack_mc 2 %d %d" % (x, y)]
    for wx, wy in (things.TRUCK_WHEEL_BACK, things.TRUCK_WHEEL_FRONT):
        out += disc(x + wx, y + wy, 50, "24252A") + disc(x + wx, y + wy, 22, "5E636B") + disc(x + wx, y + wy, 8, "3A3D43")
    return out + ["clip TruckFront_mc 1 %d %d" % (x, y)]


def standing(name, x, frame=1, flip=False, ground=GROUND):
    return ["clip %s %d %d %d%s feet" % (name, frame, x, ground, " flip" if flip else "")]


def backdrop(world):
    w = {k: v.lstrip("#") for k, v in P.WORLDS[world].items()}
    out = ["size %d %d" % (W, H)]
    if world == "surface":
        out += ["rect 0 0 %d 150 %s" % (W, w["void"]), "rect 0 150 %d 140 %s" % (W, w["dark"]),
                "rect 0 290 %d 50 %s" % (W, w["accent"]), "rect 0 340 %d 40 %s" % (W, w["light"]),
                "rect 0 380 %d %d %s" % (W, GROUND - 380, w["wall"])]
    else:
        out += ["rect 0 0 %d 70 %s" % (W, w["void"]), "rect 0 70 %d %d %s" % (W, GROUND - 70, w["wall"])]
        for x in range(40, W, 190):  # wall panels in the light and dark tones
            out += ["rect %d 120 120 240 %s" % (x, w["light"]), "rect %d 124 112 232 %s" % (x + 4, w["wall"]),
                    "rect %d 360 120 10 %s" % (x, w["dark"])]
    out += ["rect 0 %d %d 3 %s" % (GROUND, W, w["lip"]), "rect 0 %d %d 80 %s" % (GROUND + 3, W, w["solid"]),
            "rect 0 %d %d %d %s" % (GROUND + 83, W, H - GROUND - 83, w["solid_shade"])]
    return out


def scene(world):
    out = backdrop(world)
    out.append("# %s: %s" % (world, "hero, creatures, props and effects at 1:1"))
    if world == "lab":
        out += standing("BoxBig_mc", 40) + standing("BarrelFuel_mc", 70) + standing("Locker_mc", 250)
        out += hero(120, HERO[world])
        out += ["clip EffectAk47Shot_mc 2 %.1f %.1f" % (120 - 11.8 + 52.8, GROUND - 30 - 6.8 + 5.8)]
        out += standing("ZombieBlueAttack_mc", 300, frame=15) + standing("ZombieArmorGreenWalk_mc", 360, frame=6)
        out += ["clip EffectHitToToxicEnemy_mc 3 286 %d" % (GROUND - 50)]
        out += standing("ZombieBombOrangeWalk_mc", 420, frame=10) + standing("HulkGreenStand_mc", 500)
        out += standing("RobotPickWalk_mc", 580, frame=8) + standing("SpiderRedWalk_mc", 660, frame=4)
        out += aimed("Biobot", 770, 29, (-1, -11), (6, -6))
        out += standing("GoldChest_mc", 210) + standing("EffectExplosion_mc", 600, frame=6, ground=GROUND - 120)
    elif world == "caves":
        out += ["clip BarnacleIdle_mc 10 470 70"]
        out += standing("Rock_mc", 40, frame=3) + standing("BronzeChest_mc", 80)
        out += hero(150, HERO[world])
        out += standing("SkeletonBasicWalk_mc", 250, frame=4) + standing("SkeletonSheildStand_mc", 300)
        out += standing("SkeletonHelmetAttack_mc", 350, frame=12) + standing("SpiderOrangeAttack_mc", 412, frame=14)
        out += ["clip EffectHitToEnemy_mc 3 402 %d" % (GROUND - 20)]
        out += aimed("MutantGreen", 515, 34, (-0.8, -18), (7, -7.5))
        out += standing("WolfBossStand_mc", 640) + standing("SpiderShooterStand_mc", 760, flip=True)
        out += standing("EffectBigFire_mc", 200, frame=8) + standing("Corpse_mc", 560, frame=2)
    elif world == "surface":
        out += truck(190)
        out += standing("BarrelFuel_mc", 386) + hero(425, HERO[world])
        out += standing("ZombieOrangeWalk_mc", 500, frame=12) + standing("SkeletonArmorWalk_mc", 555, frame=8)
        out += aimed("MutantYellow", 630, 34, (-0.8, -18), (7, -7.5))
        out += standing("RobotGunStand_mc", 690) + standing("RobobotStand_mc", 760)
        out += standing("EffectExplosionBasic_mc", 350, frame=5, ground=GROUND - 60)
    else:
        out += standing("BoxSmall_mc", 40) + standing("Barrel_mc", 70, frame=2) + standing("SilverChest_mc", 110)
        out += hero(170, HERO[world])
        out += standing("SkeletonHelmetWalk_mc", 262) + standing("SpiderRedAttack_mc", 330, frame=16)
        out += aimed("MutantYellow", 430, 34, (-0.8, -18), (7, -7.5)) + aimed("Biobot", 530, 29, (-1, -11), (6, -6))
        out += aimed("FinaArm", 580, 29, (-1, -11), (6, -6), flip=True) + professor(700)
        out += standing("DadStand_mc", 765, flip=True) + standing("EffectSmokeGray_mc", 420, frame=6, ground=GROUND - 80)
    return "\n".join(out) + "\n"


def write(folder):
    os.makedirs(folder, exist_ok=True)
    paths = []
    for world in ("lab", "caves", "surface", "base"):
        path = os.path.join(folder, world + ".txt")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(scene(world))
        paths.append(path)
    return paths
