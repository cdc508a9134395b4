"""Mock screens of level 1 for judging its art: 800 x 600 views at chosen camera places, with the
layout's things drawn from their own clips where they stand (creatures on their feet, lights lit,
the hero in the level-1 kit) between the background and the foreground, as scene files for
`clipview --scene`. The game never reads them; the real screens come from the game itself.

    levelgen.py shots --out DIR    writes DIR/art (the previews and links to the art library)
                                   and DIR/NAME.txt, one scene per view
"""
import os

W, H = 800, 600

ZOMBIES = ["ZombieBlueWalk_mc", "ZombieGreenWalk_mc", "ZombieBlueWalk_mc"]
TUTORIALS = {"actionElevator": "TutorialActionElevator_mc", "actionKey": "TutorialActionKey_mc",
             "actionShop": "TutorialActionShop_mc", "actionWeapon": "TutorialActionWeapon_mc",
             "exploreWorld": "TutorialExploreWorld_mc", "heroControls": "TutorialHeroControls_mc",
             "mouseControls": "TutorialMouseControls_mc", "reloadWeapon": "TutorialReloadWeapon_mc",
             "switchWeapon": "TutorialSwitchWeapon_mc", "useAidkit": "TutorialUseAidkit_mc"}

# name, the hero's place (x, feet), which way he faces, the hints shown
VIEWS = [
    ("intro", (300, 384), False, {"tutorial1"}),
    ("hint", (1250, 328), False, {"tutorial2", "tutorial3"}),
    ("fight", (1480, 768), True, {"tutorial10"}),
    ("trap", (1360, 1280), False, set()),
    ("door", (2150, 1280), False, set()),
    ("bridge", (1720, 1664), True, set()),
    ("exit", (420, 1664), True, set()),
]


def things(L, shown):
    """(clip, frame, x, y, flags) of the layout's things: y is the registration point unless
    flags holds "feet" (then y is the ground line)."""
    out = []
    z = 0
    for it in L.items:
        k, p = it.kind, it.params
        bottom = it.y + it.h / 2
        if it.name:
            n = it.name
            if n.startswith("wood_weak"):
                out.append(("Wood_mc", 9 + int(n[9]), it.x, it.y, " rot %d" % it.rotation if it.rotation else ""))
            elif n.startswith("wood"):
                out.append(("Wood_mc", int(n[4]), it.x, it.y, " rot %d" % it.rotation if it.rotation else ""))
            elif n.startswith("rock"):
                out.append(("Rock_mc", int(n[4:]), it.x, it.y, ""))
            elif n.startswith("bridge"):
                out.append(("Bridge_mc", int(n[6]), it.x, it.y, ""))
            elif n.startswith("corpse"):
                out.append(("Corpse_mc", int(n[6]), it.x, bottom, " feet"))
            continue
        if k in ("Zombie_com",):
            out.append((ZOMBIES[z % 3], 1 + (z * 5) % 20, it.x, bottom, " feet"))
            z += 1
        elif k == "ZombieArmor_com":
            out.append(("ZombieArmorGreenWalk_mc", 6, it.x, bottom, " feet"))
        elif k == "Hulk_com":
            out.append(("HulkGreenStand_mc", 1, it.x, bottom, " feet"))
        elif k == "SkeletonBasic_com":
            out.append(("SkeletonBasicWalk_mc", 4, it.x, bottom, " feet"))
        elif k == "Chest_com":
            out.append(({"gold": "GoldChest_mc", "silver": "SilverChest_mc"}.get(p.get("variety"), "BronzeChest_mc"),
                        1, it.x, bottom, " feet"))
        elif k in ("LightLamp1_com", "LightWallLab1_com", "LightWallLab2_com", "LightBarrel_com", "LightBox_com"):
            clip = {"LightLamp1_com": "LightLamp1_mc", "LightWallLab1_com": "LightLabWall1_mc",
                    "LightWallLab2_com": "LightLabWall2_mc", "LightBarrel_com": "LightBarrel_mc",
                    "LightBox_com": "LightBox_mc"}[k]
            out.append((clip, 2 if p.get("light") == "on" else 1, it.x, it.y, ""))
        elif k == "WallFanBig_com":
            out.append(("WallFanBig_mc", 1, it.x, it.y, ""))
        elif k == "BackDoor1_com":
            out.append(("BackDoor1_mc", 49 if p.get("isOpen") else 1, it.x, it.y, ""))
        elif k == "DoorDouble_com":
            out.append(("DoorPart_mc", 1, it.x, it.y - 37, ""))
            out.append(("DoorPart_mc", 2, it.x, it.y + 37, ""))
            out.append(("DoorDouble_mc", 1, it.x, it.y, ""))
        elif k == "ShopTerminal_com":
            out.append(("ShopTerminal_mc", 1, it.x, it.y, ""))
        elif k == "ShopStorage_com":
            out.append(("ShopStorage_mc", 1, it.x, it.y, ""))
        elif k == "Velevator_com":
            out.append(("Velevator_mc", 1, it.x, it.y, ""))
        elif k == "VPulloutPlatform_com":
            out.append(("VPulloutPlatform_mc", 1, it.x, it.y, ""))
        elif k in ("OpeningPlatformBig_com", "OpeningPlatformSmall_com"):
            clip = "OpeningPlatformBig_mc" if "Big" in k else "OpeningPlatformSmall_mc"
            rot = -90 if p.get("lowerLimit") == -90 else 0
            hinge = 53 if "Big" in k else 25
            s = -1 if it.mirror else 1
            if rot:
                out.append((clip, 1, it.x - s * hinge, it.y, (" flip" if it.mirror else "") + " rot %d" % (rot * s)))
            else:
                out.append((clip, 1, it.x, it.y, " flip" if it.mirror else ""))
        elif k in ("Button_com", "ButtonWall_com"):
            out.append(("Button_mc" if k == "Button_com" else "ButtonWall_mc", 1, it.x, it.y, ""))
        elif k == "Cart_com":
            out.append(("Cart_mc", 1, it.x, it.y, ""))
        elif k == "BarrelFuel_com":
            out.append(("BarrelFuel_mc", 1, it.x, it.y, ""))
        elif k == "Rope_com":
            out.append(("Rope_mc", 2 if p.get("variety") == "wire" else 1, it.x, it.y, ""))
        elif k == "GameTutorial_com" and p.get("alias") in shown:
            out.append((TUTORIALS[p["kind"]], 1, it.x, it.y, ""))
    return out


def hero(x, feet, flip):
    y = feet - 30
    f = " flip" if flip else ""
    s = -1 if flip else 1
    return ["clip PlayerLegsStandGreen_mc 1 %d %d%s" % (x, y, f), "clip PlayerBodyStandGreen_mc 1 %d %d%s" % (x, y, f),
            "clip PlayerHeadGreen_mc 1 %.1f %.1f%s" % (x + (0.5 if flip else 0), y - 10.4, f),
            "clip PlayerAk47Shot_mc 1 %.1f %.1f%s" % (x - s * 11.8, y - 6.8, f)]


def scene(L, name, place, flip, shown):
    hx, feet = place
    cx = min(max(0, hx - W // 2), L.width - W)
    cy = min(max(0, feet - 30 - H // 2), L.height - H)
    fx, fy = -cx * 0.1, -cy * 0.1
    out = ["size %d %d" % (W, H), "# level 1, %s: camera at (%d, %d)" % (name, cx, cy),
           "clip Far_mc 1 %d %d" % (round(fx), round(fy)), "clip Bg_mc 1 %d %d" % (-cx, -cy)]
    for clip, frame, x, y, flags in things(L, shown):
        if -200 < x - cx < W + 200 and -200 < y - cy < H + 200:
            out.append("clip %s %d %.1f %.1f%s" % (clip, frame, x - cx, y - cy, flags))
    out += hero(hx - cx, feet - cy, flip)
    out.append("clip Fg_mc 1 %d %d" % (-cx, -cy))
    return "\n".join(out) + "\n"


def write(out, L, art_dir):
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(art_dir):
        link = os.path.join(out, "art", name)
        if name.endswith(".svg") and not os.path.exists(link):
            os.symlink(os.path.join(art_dir, name), link)
    for name, place, flip, shown in VIEWS:
        with open(os.path.join(out, name + ".txt"), "w") as f:
            f.write(scene(L, name, place, flip, shown))
    return [v[0] for v in VIEWS]
