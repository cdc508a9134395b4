"""Level 5: the cable workings, where the driver waits in his cab. The design on paper is
tools/levelgen/level05.md; this module places it on the 25 x 13 grid of 128-pixel cells.

Three galleries: F1 (floor line y 512) to the right over the first rope bridge and under the
live wires to the driver's cab, whose scene opens the back door down to F2; F2 (1024) to the left
past the gear train and the crate hung over the zombies to the hatch, which the second scene
opens; F3 (1536) to the right past the trolley, the last rope bridge and the ambushes of the back
doors to the exit towards level 6.
"""
from layout import Layout
import caves as A
import placing as P

PAINTERS = A
F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 25 * 128, 13 * 128
PITS = [(820, 1000, F1), (1960, 2140, F2), (1500, 1680, F3)]   # the shallow pits the rope bridges span
HATCH = (256, 380)
ACID = (2300, 2420)            # F3's acid trench

KINDS = {
    "ActionChain_com": {"physics": 3}, "ActionMarker_com": {"physics": 4}, "BackDoor1_com": {"physics": 5},
    "BarrelFuel_com": {"physics": 4}, "ButtonKey_com": {"physics": 1}, "CameraAnchor_com": {"physics": 2},
    "Chest_com": {"physics": 2}, "Creator_com": {"physics": 9}, "Driver_com": {"physics": 1},
    "DynamicWall_com": {"physics": 8}, "EnemyRespawn_com": {"physics": 4}, "Exit_com": {"physics": 1},
    "Gear_com": {"physics": 4}, "Hulk_com": {"physics": 1}, "Insects_com": {"physics": 3}, "Joint_com": {"physics": 5},
    "Locker_com": {"physics": 3}, "Music_com": {"physics": 3}, "OpeningPlatformBig_com": {"physics": 1},
    "OpeningPlatformSmall_com": {"physics": 1}, "Rope_com": {"physics": 35}, "Script_com": {"physics": 2},
    "ShopStorage_com": {"physics": 1}, "ShopTerminal_com": {"physics": 1}, "SpiderShooter_com": {"physics": 1},
    "Spider_com": {"physics": 1}, "Trolley_com": {"physics": 1}, "WireIn_com": {"physics": 4},
    "WireOut_com": {"physics": 4}, "ZombieArmor_com": {"physics": 3}, "Zombie_com": {"physics": 8},
    "Respawn_com": {"respawns": 10}, "Supply_com": {"respawns": 4}, "Trigger_com": {"triggers": 19},
    "Destructor_com": {"destroyers": 1}, "JumpArea_com": {"destroyers": 1},
}
ALIASES = {"respawn1": ["Respawn_com"], "respawn2": ["Respawn_com"], "chain1": ["ActionChain_com"],
           "camera1": ["CameraAnchor_com"], "openingPlatform1": ["OpeningPlatformSmall_com", "OpeningPlatformBig_com"],
           "enemyRespawn2": ["EnemyRespawn_com"], "driver1": ["Driver_com"], "camera2": ["CameraAnchor_com"],
           "backDoor3": ["BackDoor1_com"]}
SCENES = {"s5_openDoor": "scriptOpenDoor", "s5_hiDriver": "scriptHiDriver"}
NAMES = {"wood1", "wood2", "wood3", "wood4", "wood5", "wood7", "wood8", "wood_weak1", "wood_weak2", "wood_weak4",
         "wood_weak8", "rock1", "rock2", "rock3", "rock4", "rock8", "rock9", "rock10", "rock11", "bridge1", "bridge2",
         "corpse2", "corpse3", "corpse5", "corpse6", "circle", "connect_place", "circle_connect_place", "joint_basic",
         "joint_static", "joint_strong", "joint_weak"}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "triggers", "destroyers"]

ROUTE = [
    (240, F1, "start"), (PITS[0][0] - 16, F1, "walk"), (PITS[0][0] + 16, F1 + 56, "drop"),
    (PITS[0][1] - 16, F1 + 56, "walk"), (PITS[0][1] + 16, F1, "step"), (2980, F1, "walk"),
    (2880, F2, "ride"), (PITS[1][1] + 16, F2, "walk"), (PITS[1][1] - 16, F2 + 56, "drop"),
    (PITS[1][0] + 16, F2 + 56, "walk"), (PITS[1][0] - 16, F2, "step"), (HATCH[0] + 62, F2, "walk"),
    (HATCH[0] + 62, 1320, "drop"), (430, 1320, "walk"), (456, F3, "drop"), (PITS[2][0] - 16, F3, "walk"),
    (PITS[2][0] + 16, F3 + 56, "drop"), (PITS[2][1] - 16, F3 + 56, "walk"), (PITS[2][1] + 16, F3, "step"),
    (3040, F3, "walk"),
]
# creator0 and creator1 fire at the start; creator3 fires when backDoor3 opens, before he can go
# through it (the route check sees triggers only)
FIRED_AT_START = ("creator0", "creator1", "creator3")


def build():
    L = Layout(25, 13)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    # ---------------------------------------------------------------- the rock and the galleries
    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(W - 128, 0, W, H)
    for floor, ceiling, holes in ((F1, C2, [PITS[0]]), (F2, C3, [PITS[1], (HATCH[0], HATCH[1], None)]),
                                  (F3, H, [PITS[2], (ACID[0], ACID[1], None)])):
        x = 128
        for hx0, hx1, kind in sorted(holes):
            solid(x, floor, hx0, ceiling)
            if kind is not None:                       # a shallow pit: 56 px deep, he climbs out
                solid(hx0, floor + 56, hx1, ceiling)
            elif (hx0, hx1) == ACID:
                solid(hx0, floor + 100, hx1, ceiling)
            x = hx1
        solid(x, floor, W - 128, ceiling)
    L.circle(HATCH[1] + 4, F2 + 4, 4)
    # the landing ledge under the hatch: a fall of 512 px would kill him, two of 296 and 216 do not
    thin.append((128, 1320, 440, 1336))
    L.ground(128, 1320, 440, 1336)

    # ---------------------------------------------------------------- respawn points, supplies, areas
    P.respawn(L, 240, F1, "respawn1")
    spots = [(1500, F1, "respawn2"), (1900, F1, "respawn3"), (2400, F1, "respawn4"), (2880, F2, "respawn5"),
             (2200, F2, "respawn6"), (900, F2, "respawn7"), (500, F3, "respawn8"), (1400, F3, "respawn9"),
             (2600, F3, "respawn10")]
    for k, (x, floor, alias) in enumerate(spots):
        P.respawn(L, x, floor, alias)
        if alias != "respawn5":
            supply = "supply%d" % (k // 2 + 1) if k % 2 == 0 and k < 8 else "null"
            if supply != "null":
                P.supply(L, x + 60, floor, supply)
            area = {"respawn8": "creator7", "respawn9": "creator8"}.get(alias, "null")
            if alias == "respawn8":     # under the hatch: it takes him in as he falls
                P.trigger(L, HATCH[0], F2 + 100, x + 30, floor, targetRespawn=alias, targetAlias=supply,
                          targetArea=area)
            else:
                P.trigger(L, x - 30, floor - 200, x + 30, floor, targetRespawn=alias, targetAlias=supply,
                          targetArea=area)
    spans = [(136, 1200, C1, F1), (1200, 2300, C1, F1), (2300, 3064, C1, F1), (2000, 3064, C2, F2 + 60),
             (900, 2000, C2, F2 + 60), (136, 900, C2, F2 + 40), (136, 1200, C3, F3 + 60), (1200, 2200, C3, F3 + 60),
             (2200, 3064, C3, F3 + 100)]
    for i, (x0, x1, y0, y1) in enumerate(spans):
        # the areas that hold joints lock their cells; each is fired ahead of the hero
        P.creator(L, x0, y0 + 8, x1, y1 - 8, "creator%d" % i, lock=i in (1, 2, 3, 4, 7, 8))

    # ---------------------------------------------------------------- F1: bridges, wires, the driver
    P.music(L, 140, 300, 260, F1, "music1", "normal_music4", "action_music1")
    rope_bridge(L, PITS[0], F1, C1)
    P.creature(L, "Zombie_com", 600, F1, "zombie1", 450, 780)
    P.trigger(L, 260, 300, 320, F1, targetAlias="creator0", targetArea="creator1")
    P.trigger(L, 1850, 300, 1900, F1, targetArea="creator2")
    P.creature(L, "Zombie_com", 1150, F1, "zombie2", 1050, 1350)
    wire(L, 1250, C1, 1, F1)
    wire(L, 1650, C1, 2, F1)
    P.shop(L, 2000, F1, 2100, 1, [("ammoAK47", 4, 50), ("aidkit", 2, 100), ("ammoShotgun", 3, 60),
                                   ("weaponMP5", 1, 400)])
    L.of_kind("ShopStorage_com")[0].y = C1 + 62
    P.creature(L, "ZombieArmor_com", 2250, F1, "zombieArmor1", 2150, 2450)
    P.back_door(L, "BackDoor1_com", 1800, F1, "backDoor1", enemies=[("zombie", 2)])
    L.body("corpse2", 700, F1 - 15, 24, 30)
    # the driver's cab at the end of F1: his scene, and then the back door down
    L.com("physics", "Driver_com", 2820, F1 - 40, 34, 80, mirror=True, alias="driver1")
    L.com("physics", "CameraAnchor_com", 2960, F1 - 150, 24, 24, alias="camera2")
    P.scene(L, 2600, 250, "scriptHiDriver", "s5_hiDriver")
    P.trigger(L, 2640, 300, 2700, F1, targetAlias="scriptHiDriver", targetArea="sealCab")
    P.wall(L, 2560, C1, 2576, F1, "sealCab", created=False, once=True)
    P.back_door(L, "BackDoor1_com", 2980, F1, "backDoor3", exit_respawn="respawn5", can_enter=True, delay=0.5,
                target="creator3")
    P.wall(L, 3040, C1, 3056, F1, "wallCab", created=True)

    # ---------------------------------------------------------------- F2: gears, the hung crate, the hatch
    P.music(L, 2840, 800, 2900, F2, "music2", "normal_music3", "action_music3")
    for k, (x, y, v, speed) in enumerate(((2500, C2 + 90, "big", 30), (2561, C2 + 90, "middle", -42),
                                          (2604, C2 + 90, "small", 70), (2645, C2 + 110, "small", -70))):
        L.com("physics", "Gear_com", x, y, 40, 40, variety=v, motorSpeed=speed, weakJoint=False, rusty=k % 2 == 1)
    P.creature(L, "Zombie_com", 2500, F2, "zombie3", 2350, 2700)
    P.creature(L, "Zombie_com", 2300, F2, "zombie4", 2200, 2450)
    rope_bridge(L, PITS[1], F2, C2)
    wire(L, 1800, C2, 3, F2)
    hung_crate(L, 1500, C2)
    P.creature(L, "Zombie_com", 1480, F2, "zombie5", 1350, 1650)
    P.trigger(L, 2200, 800, 2240, F2, targetAlias="zombie5", targetArea="creator4")
    P.creature(L, "ZombieArmor_com", 1380, F2, "zombieArmor2", 1300, 1600)
    P.creature(L, "Hulk_com", 1000, F2, "hulk1", 900, 1200)
    L.com("physics", "BarrelFuel_com", 1120, F2 - 15, 22, 30, alias="barrel1", damage=3)
    P.creature(L, "Spider_com", 700, F2, "spider1", 560, 860)
    L.area("destroyers", "JumpArea_com", 500, F2 - 120, 560, F2, alias="jumpArea1", delay=0)
    P.locker(L, 800, F2, "locker1", [("ammoDefault", 2), ("ammoAK47", 1), ("aidkit", 1)])
    L.com("physics", "ButtonKey_com", 620, F2 - 50, 24, 40, variety="blue", alias="keyLock", successAlias="wallStore",
          failureAlias="null")
    P.wall(L, 560, C2 + 20, 576, F2 - 90, "wallStore", created=True)
    P.locker(L, 600, F2 - 110, "locker2", [("weaponMossberg590", 1), ("ammoMossberg590", 2), ("trophyLife", 1)])
    L.body("corpse3", 1700, F2 - 15, 24, 30)
    # the hatch: its plate swings when the scene calls it; the spawn point lets zombies out
    L.com("physics", "OpeningPlatformBig_com", HATCH[0] + 62, F2 + 9, 124, 18, alias="openingPlatform1",
          targetAlias="null", delay=0.5, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    P.wall(L, HATCH[0] + 2, F2 + 18, HATCH[1] - 2, F2 + 26, "openingPlatform1", created=True)
    L.com("physics", "CameraAnchor_com", HATCH[0] + 62, F2 - 120, 24, 24, alias="camera1")
    P.scene(L, 460, 760, "scriptOpenDoor", "s5_openDoor")
    P.trigger(L, 440, 800, 500, F2, targetAlias="scriptOpenDoor", targetArea="sealHatch")
    P.wall(L, 520, C2, 536, F2, "sealHatch", created=False, once=True)
    P.chain(L, HATCH[0] + 62, C2 + 30, "chain1", "null", delay=0, effect="electroShock")
    P.spawn(L, 180, F2, "enemyRespawn2", "zombie", 2, facing=-1)
    L.com("physics", "Locker_com", 200, F2 - 40, 40, 80, **P.items(dict(alias="locker3", targetAlias="null"),
                                                                   [("ammoAK47", 2)]))

    # ---------------------------------------------------------------- F3: the trolley, the doors, the exit
    P.music(L, 400, 1300, 460, F3, "music3", "normal_music4", "action_music1")
    L.com("physics", "Trolley_com", 820, F3 - 36, 150, 80, alias="trolley1", maxSpeed=10, maxTorque=300)
    # buffer stops the trolley cannot ride over; he hops them, with room to run at the trolley
    # between the first and the trolley
    P.wall(L, 580, F3 - 48, 590, F3, "trolleyStop1", created=True)
    P.wall(L, 1040, F3 - 48, 1050, F3, "trolleyStop2", created=True)
    P.creature(L, "ZombieArmor_com", 1200, F3, "zombieArmor3", 1100, 1400)
    rope_bridge(L, PITS[2], F3, C3)
    wire(L, 1900, C3, 4, F3)
    L.com("physics", "SpiderShooter_com", 2180, F3 - P.SPIDER_UP, 60, 40, alias="spiderShooter1", enableLimit=True,
          lowerLimit=2100, upperLimit=2260)
    P.trigger(L, ACID[0] + 4, F3 + 30, ACID[1] - 4, F3 + 58, once=False, deathly=True, reactionFor="everyone")
    y = F3 + 6
    L.body("connect_place", ACID[0] - 6, y, 24, 12)
    L.body("connect_place", ACID[1] + 6, y, 24, 12)
    L.body("bridge1", ACID[0] + 31, y, 64, 12)
    L.body("bridge2", ACID[1] - 31, y, 64, 12)
    for jx in (ACID[0] + 2, (ACID[0] + ACID[1]) / 2, ACID[1] - 2):
        L.joint("joint_basic", jx, y)
    L.com("physics", "OpeningPlatformSmall_com", ACID[1] + 40, F3 + 7, 64, 14, mirror=True, alias="gateLeaf",
          targetAlias="null", delay=0, currentDir="up", lowerLimit=-90, upperLimit=0, autoAction=False, actionDelay=0)
    P.trigger(L, 2200, 1300, 2240, F3, targetAlias="gateLeaf")
    P.wall(L, 2470, C3, 2486, F3, "sealExit", created=False, once=True)
    L.area("destroyers", "Destructor_com", ACID[0] + 8, F3 + 62, ACID[1] - 8, F3 + 96, alias="acid1")
    for k, x in enumerate((2550, 2750, 2900)):
        P.back_door(L, "BackDoor1_com", x, F3, "backDoor%d" % (k + 4) if k else "backDoor2",
                    enemies=[("zombie", 1)] if k != 1 else [("zombieArmor", 1)])
    for name, x in (("backDoor2", 2470), ("backDoor5", 2680), ("backDoor4", 2820)):
        L.com("physics", "ActionMarker_com", x, F3 - 90, 24, 24, alias="marker" + name[-1], targetAlias=name, delay=0.4,
              display=False)
    P.trigger(L, 2490, 1300, 2530, F3, targetAlias="marker2", targetArea="sealExit")
    P.trigger(L, 2640, 1300, 2680, F3, targetAlias="marker5", targetArea="marker4")
    P.creature(L, "Zombie_com", 2800, F3, "zombie6", 2650, 2950)
    P.creature(L, "Zombie_com", 2500, F3, "zombie7", 2450, 2700)
    P.creature(L, "Zombie_com", 400, F3, "zombie8", 300, 560)
    P.chest(L, 3000, F3, "gold", "chest1", [("coin", 150), ("armor", 1)])
    P.chest(L, 1580, F3 + 56, "silver", "chest2", [("ammoDefault", 2), ("aidkit", 1)])
    L.area("physics", "Exit_com", 3020, F3 - 128, 3066, F3, alias="exit1", levelAlias="level6", respawnAlias="respawn1",
           useKeyObject=False, keyObjectAlias="null")
    P.spawn(L, 3040, F3, "enemyRespawn1", "zombie", 2, facing=1)
    P.spawn(L, 3040, F2, "enemyRespawn3", "spider", 1, facing=1)
    P.spawn(L, 2000, F1, "enemyRespawn4", "zombie", 1, facing=-1)
    L.com("physics", "ActionMarker_com", 2960, F3 - 90, 24, 24, alias="markerExit", targetAlias="enemyRespawn1",
          delay=1, display=False)
    P.trigger(L, 2860, 1300, 2900, F3, targetAlias="markerExit")
    P.trigger(L, 1900, 300, 1950, F1, targetAlias="enemyRespawn4", targetArea="backDoor1")
    for k, (x, y) in enumerate(((1000, F1 - 70), (1700, F2 - 70), (2200, F3 - 70))):
        P.insects(L, x, y, color="pink" if k == 1 else "green", count=5)
    for k, x in enumerate((1700, 2900, 2200)):
        floor = (F1, F2, F3)[k]
        L.com("physics", "BarrelFuel_com", x, floor - 15, 22, 30, alias="barrel%d" % (k + 2), damage=3)
    # stones and planks lying about
    for name, x, floor, w, hgt in (("rock1", 480, F1, 18, 25), ("rock2", 1560, F1, 38, 39), ("rock3", 2600, F2, 38, 39),
                                   ("rock4", 1250, F2, 41, 22), ("rock8", 900, F3, 51, 35), ("rock9", 1800, F3, 36, 31),
                                   ("rock10", 3040, F2, 33, 32), ("rock11", 3000, F2, 29, 23)):
        L.body(name, x, floor - hgt / 2, w, hgt)
    for name, x, floor, w, hgt in (("wood1", 2400, F2, 84, 18), ("wood2", 1100, F3, 80, 18), ("wood3", 420, F2, 82, 18),
                                   ("wood5", 2150, F3, 70, 17), ("wood7", 2500, F1, 82, 18), ("wood8", 650, F3, 62, 16),
                                   ("wood_weak1", 1400, F1, 84, 18), ("wood_weak2", 2700, F3, 80, 18),
                                   ("wood_weak4", 800, F3, 68, 22), ("wood_weak8", 1900, F2, 62, 16)):
        L.body(name, x, floor - hgt / 2, w, hgt)
    L.body("corpse5", 1400, F3 - 15, 24, 30)
    L.body("corpse6", 2950, F1 - 15, 24, 30)
    return L, solids, thin


def chain_of(L, x, top, n, variety="rope"):
    """n rope segments hanging from y `top` down, each overlapping the next by 4 px; a strong
    joint in each overlap. The y of the last segment's bottom."""
    for k in range(n):
        L.com("physics", "Rope_com", x, top + 11 + 18 * k, 6, 22, variety=variety)
        if k:
            L.joint("joint_strong", x, top + 18 * k + 2)
    return top + 18 * (n - 1) + 22


def rope_bridge(L, pit, floor, ceiling):
    """A plank hung on two ropes of four segments each over a shallow pit: a swinging step
    across (the pit is shallow: a fall into it costs only the climb out)."""
    x0, x1, _ = pit
    mid = (x0 + x1) / 2
    y = floor - 24
    for hx in (mid - 36, mid + 36):
        L.body("circle_connect_place", hx, floor - 120, 12, 12, circle=True)
        L.joint("joint_static", hx, floor - 117)
        bottom = chain_of(L, hx, floor - 122, 4)
        if floor == F1:       # the first bridge's planks hang from joint components
            L.com("physics", "Joint_com", hx, bottom - 3, 6, 6, variety="basic", effect="fallingDust",
                  sound="jointDead")
        else:
            L.joint("joint_basic", hx, bottom - 3)
    L.body("wood4" if floor == F1 else "wood5", mid, bottom + 5, 84, 18)


def wire(L, x, ceiling, n, floor):
    """A live cable from a ceiling outlet down to a box on a post: two wire segments. Shot through,
    it sparks (its chain) and goes dead."""
    L.com("physics", "WireOut_com", x, ceiling + 10, 12, 12, alias="wire%d" % n,
          targetAlias="chainShock" if n <= 2 else ("chainShock3" if n == 3 else "null"))
    L.joint("joint_strong", x, ceiling + 15)
    L.com("physics", "Rope_com", x, ceiling + 25, 6, 22, variety="wire")
    L.com("physics", "Rope_com", x, ceiling + 43, 6, 22, variety="wire")
    L.joint("joint_strong", x, ceiling + 34)
    L.com("physics", "WireIn_com", x, ceiling + 58, 12, 12, alias="wireIn%d" % n)
    L.joint("joint_strong", x, ceiling + 53)
    if n in (1, 3):
        P.chain(L, x, ceiling + 58, "chainShock" if n == 1 else "chainShock3", "null", delay=0.3,
                effect="electroShock")


def hung_crate(L, x, ceiling):
    """A crate lid hung on a rope of three segments over the zombies' walk: shoot a link and it
    drops on them. The joints are joint components with their dust."""
    L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    L.joint("joint_weak", x, ceiling + 9)
    for k in range(3):
        L.com("physics", "Rope_com", x, ceiling + 11 + 18 * k, 6, 22, variety="rope")
        if k:
            L.com("physics", "Joint_com", x, ceiling + 18 * k + 2, 6, 6, variety="basic", effect="fallingDust",
                  sound="jointDead")
    L.body("wood2", x, ceiling + 62, 80, 18)
    L.com("physics", "Joint_com", x, ceiling + 56, 6, 6, variety="basic", effect="fallingDust", sound="jointDead")


# ------------------------------------------------------------------------ the art
def art():
    """What the painters of caves.py draw for level 5: old cable workings, the driver's cab,
    the gear train, rails and the ambush doors."""
    fg = []
    for x, y0, y1 in ((136, C1, F1), (2560, C1, F1), (1300, C2, F2), (540, C2, F2), (2460, C3, F3)):
        fg.append(A.prop(x, y0, y1))
    fg += [A.acid(ACID[0], ACID[1], F3 + 30, F3 + 100)]
    for x0, x1, floor in PITS:
        fg += [A.hazard_lip(x0 - 20, x0, floor), A.hazard_lip(x1, x1 + 20, floor)]
    fg += [A.hazard_lip(HATCH[0], HATCH[1], F2), A.hazard_lip(ACID[0] - 20, ACID[0], F3),
           A.hazard_lip(ACID[1], ACID[1] + 20, F3)]
    fg += [A.sign(2040, 200, "SHOP"), A.sign(2860, 200, "CAB"), A.sign(300, 690, "DOWN"), A.sign(3000, 1210, "EXIT"),
           A.sign(2440, 700, "GEARS")]
    rooms = [(128, C1, W - 128, F1), (128, C2, W - 128, F2), (128, C3, W - 128, F3)]
    # the pits show the rock of their walls, not a black hole
    rooms += [(x0, floor, x1, floor + 56) for x0, x1, floor in PITS]
    bg = [A.frames(200, 3000, C1, F1, 384), A.rails(160, 2900, F1), A.lantern(500, C1 + 30), A.lantern(1400, C1 + 30),
          A.lantern(2300, C1 + 30), A.crates(1700, F1), A.crystals(1100, F1, 3), cab(), A.tunnel(2980 - 48, F1, 96, 140),
          A.tunnel(1800 - 48, F1, 96, 140), A.bones(700, F1),
          A.frames(300, 3000, C2, F2, 352), A.machine(2300, F2, 140, 110), A.lantern(2700, C2 + 30),
          A.lantern(1600, C2 + 30), A.lantern(800, C2 + 30), A.crates(2800, F2), A.bones(1700, F2), A.crystals(350, F2, 3),
          gear_plate(), hatch_hole(),
          A.frames(300, 3000, C3, F3, 384), A.rails(160, 1100, F3), A.lantern(600, C3 + 30), A.lantern(1600, C3 + 30),
          A.lantern(2600, C3 + 30), A.cart(1200, F3), A.crystals(1900, F3, 4), A.tunnel(3010, F3, 56, 150)]
    for k, x in enumerate((2550, 2750, 2900)):
        bg.append(A.tunnel(x - 48, F3, 96, 140))
    bg += [bridge_posts(x0, x1, floor) for x0, x1, floor in PITS]
    # the haulage cable along every ceiling, and a sheave wheel where it turns down a floor
    bg += [A.cable(256, 2816, C1), A.cable(256, 2816, C2), A.cable(256, 2816, C3),
           A.sheave(2880, C1 + 20), A.sheave(470, C2 + 20)]
    rooms = [r + ("slate",) for r in rooms]
    return fg, rooms, [], bg


def bridge_posts(x0, x1, floor):
    """The rope bridge's posts at the lips of its pit, their hand ropes sagging across."""
    def draw(p):
        for px in (x0 - 18, x1 + 8):
            p.rect(px - 1, floor - 66, 12, 66, A.OUTLINE)
            p.rect(px + 1, floor - 64, 8, 64, A.TIMBER)
            p.rect(px + 1, floor - 64, 3, 64, A.TIMBER_HL)
        for top in (floor - 60, floor - 30):
            sag = 26 if top < floor - 40 else 16
            pts = [(x0 - 12 + (x1 - x0 + 34) * k / 8.0, top + sag * (1 - ((k - 4) / 4.0) ** 2)) for k in range(9)]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                p.poly([(ax, ay - 1), (bx, by - 1), (bx, by + 2), (ax, ay + 2)], A.TIMBER_HL)
    return draw


def cab():
    """The driver's cab at the end of F1: a plank booth with a lit window and his levers."""
    def draw(p):
        x0, x1 = 2760, 2900
        p.rect(x0, F1 - 170, x1 - x0, 170, A.TIMBER_SHADE)
        p.rects([(px, F1 - 170, 30, 170) for px in range(x0 + 4, x1 - 20, 34)], A.TIMBER)
        p.rect(x0 + 30, F1 - 140, 80, 40, A.OUTLINE)
        p.rect(x0 + 34, F1 - 136, 72, 32, A.LANTERN, opacity=0.6)
        p.rect(x0 - 8, F1 - 180, x1 - x0 + 16, 12, A.TIMBER_HL)
        p.rects([(x1 + 10, F1 - 60, 4, 60), (x1 + 22, F1 - 70, 4, 70)], A.RAIL)
    return draw


def gear_plate():
    """The iron plate the gear train turns on, with its bolts."""
    def draw(p):
        p.rect(2440, C2 + 40, 250, 110, "#3A2E26")
        p.rects([(bx, C2 + 46, 4, 4) for bx in range(2448, 2680, 24)], A.RAIL_HL)
    return draw


def hatch_hole():
    def draw(p):
        p.rect(HATCH[0], F2, HATCH[1] - HATCH[0], C3 - F2, A.VOID)
    return draw
