"""Mock scenes, one per world: the hero, the world's creatures, props and effects at 1:1 over the
world's wall tones, as scene files for `clipview --scene`. They are for judging the art in its
setting; the game never reads them.

  artgen.py scenes [--out DIR]   writes DIR/lab.txt, caves.txt, surface.txt, base.txt
"""
import os

import palette as P

W, H = 800, 600
GROUND = 470

# the kit each world's hero wears: suit of body, legs and head, and a firearm with its back hand
HERO = {
    "lab": ("Green", "Green", "Green", "Ak47", "PlayerAk47Bg", 34),
    "caves": ("Orange", "Orange", "Orange", "Mossberg590", "PlayerMossberg590Bg", 30),
    "surface": ("Gray", "Gray", "Gray", "Mp5", "PlayerMp5Bg", 34),
    "base": ("Armored", "Gray", "Helmet", "MachineGun", "PlayerMachineGunBg", 10),
}


def hero(x, kit, flip=False):
    body, legs, head, gun, back, back_angle = kit
    y = GROUND - 30
    s = -1 if flip else 1
    f = " flip" if flip else ""
    rot = -back_angle if flip else back_angle
    return [
        "clip %s_mc 2 %.1f %.1f%s rot %d" % (back, x + s * 11.2, y - 6.8, f, rot),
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
        out += standing("RobotPickWalk_mc", 590, frame=8) + standing("SpiderRedWalk_mc", 680, frame=4)
        out += aimed("Biobot", 750, 29, (-1, -11), (6, -6))
        out += standing("GoldChest_mc", 210) + standing("EffectExplosion_mc", 600, frame=6, ground=GROUND - 120)
    elif world == "caves":
        out += ["clip BarnacleIdle_mc 10 470 70"]
        out += standing("Rock_mc", 40, frame=3) + standing("BronzeChest_mc", 80)
        out += hero(150, HERO[world])
        out += standing("SkeletonBasicWalk_mc", 250, frame=4) + standing("SkeletonSheildStand_mc", 300)
        out += standing("SkeletonHelmetAttack_mc", 350, frame=12) + standing("SpiderOrangeAttack_mc", 420, frame=14)
        out += ["clip EffectHitToEnemy_mc 3 410 %d" % (GROUND - 20)]
        out += aimed("MutantGreen", 490, 34, (-0.8, -18), (7, -7.5))
        out += standing("WolfBossStand_mc", 640) + standing("SpiderShooterStand_mc", 760, flip=True)
        out += standing("EffectBigFire_mc", 200, frame=8) + standing("Corpse_mc", 560, frame=2)
    elif world == "surface":
        out += standing("TruckBack_mc", 190, frame=2) + standing("TruckFront_mc", 190)
        out += hero(410, HERO[world])
        out += standing("ZombieOrangeWalk_mc", 480, frame=12) + standing("SkeletonArmorWalk_mc", 530, frame=8)
        out += aimed("MutantYellow", 580, 34, (-0.8, -18), (7, -7.5))
        out += standing("RobotGunStand_mc", 630) + standing("RobobotStand_mc", 730)
        out += standing("BarrelFuel_mc", 390) + standing("EffectExplosionBasic_mc", 350, frame=5, ground=GROUND - 60)
    else:
        out += standing("BoxSmall_mc", 40) + standing("Barrel_mc", 70, frame=2) + standing("SilverChest_mc", 110)
        out += hero(180, HERO[world])
        out += aimed("MutantYellow", 280, 34, (-0.8, -18), (7, -7.5)) + standing("SkeletonHelmetWalk_mc", 340)
        out += standing("SpiderRedAttack_mc", 410, frame=16) + aimed("Biobot", 480, 29, (-1, -11), (6, -6))
        out += aimed("FinaArm", 560, 29, (-1, -11), (6, -6), flip=True) + standing("ProfessorEvilStand_mc", 640)
        out += ["clip ProfessorGun_mc 1 %d %d" % (640 + 15, GROUND - 31 - 3)]
        out += standing("DadStand_mc", 720, flip=True) + standing("EffectSmokeGray_mc", 420, frame=6, ground=GROUND - 80)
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
