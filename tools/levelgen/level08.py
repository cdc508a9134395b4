"""Level 8: the catacombs under the mines, and the biobots' trap at the trolley gantry. The
design on paper is tools/levelgen/level08.md; this module places it on the 24 x 13 grid of
128-pixel cells.

Three galleries: F1 (floor line y 512) to the right through the burial corridors to the lift;
F2 (1024) to the left over the crypt pit's plank bridge, past the vault to the hatch; F3 (1536)
to the right with the companion, from her chamber to the trolley gantry, where the biobots wait,
and the exit towards level 9.
"""
from layout import Layout
import caves as A
import placing as P

F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 24 * 128, 13 * 128
SHAFT = (2750, 2850)           # the lift between F1 and F2
HATCH = (256, 380)             # F2's hatch down to F3
PIT = (1800, 1960)             # the crypt pit on F2 under the plank bridge
GANTRY = (2460, 2944, 1386)    # the trolley's rail ledge over F3's east end
# F1: stone steps at the start, behind the hero, up to the high niche (x0, x1, top of each)
STAIRS_A = [(150, 210, 452), (210, 260, 392), (260, 300, 350)]
NICHE_A = (300, 460, 330)      # F1's high niche: x0, x1, floor
# F2: the steps past the hatch, up to the ossuary shelf (the top step)
STAIRS_D = [(200, 250, 964), (136, 186, 904), (200, 250, 844)]
VAULT = (560, 800)             # F2's vault behind the portcullis

KINDS = {
    "ActionChain_com": {"physics": 3}, "Action_com": {"physics": 14}, "BarrelFuel_com": {"physics": 5},
    "BiobotAdvanced_com": {"physics": 2}, "ButtonWall_com": {"physics": 2}, "Chest_com": {"physics": 7},
    "Creator_com": {"physics": 14}, "DynamicWall_com": {"physics": 12}, "EnemyRespawn_com": {"physics": 17},
    "Exit_com": {"physics": 1}, "Fina_com": {"physics": 1}, "FogOfWar_com": {"physics": 1},
    "Hulk_com": {"physics": 1}, "Music_com": {"physics": 2}, "Mutant_com": {"physics": 6},
    "OpeningPlatformBig_com": {"physics": 1}, "Script_com": {"physics": 1}, "ShopStorage_com": {"physics": 2},
    "ShopTerminal_com": {"physics": 2}, "SkeletonArmored_com": {"physics": 3}, "SkeletonBasic_com": {"physics": 4},
    "SkeletonSheild_com": {"physics": 2}, "Supply_com": {"physics": 7}, "TaskManager_com": {"physics": 1},
    "Trolley_com": {"physics": 1}, "VelevatorControl_com": {"physics": 3}, "Velevator_com": {"physics": 1},
    "ZombieArmor_com": {"physics": 1}, "Respawn_com": {"respawns": 8}, "WayPoint_com": {"points": 62},
    "Trigger_com": {"triggers": 45}, "Destructor_com": {"destroyers": 2}, "JumpArea_com": {"destroyers": 1},
}
ALIASES = {"respawn1": ["Respawn_com"], "trolley1": ["Trolley_com"], "fina1": ["Fina_com"],
           "finishPoint": ["WayPoint_com"], "biobot4": ["BiobotAdvanced_com"]}
SCENES = {"s8_biobotTrap": "scriptBiobotTrap"}
NAMES = {"wood1", "wood2", "wood3", "wood5", "wood6", "wood7", "wood8", "wood_weak1", "wood_weak2", "wood_weak3",
         "wood_weak4", "wood_weak5", "wood_weak8"} | {"rock%d" % k for k in range(1, 13)} | {
    "bridge1", "bridge2", "circle", "connect_place", "circle_connect_place", "joint_basic", "joint_static",
    "joint_strong"}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "points", "triggers", "destroyers"]
# the routes the bots must find over the way graph: (bot, way point)
WAY_TARGETS = [("fina1", "finaPoint1"), ("fina1", "finaPoint2"), ("fina1", "finaPoint3"), ("fina1", "finaPoint4"), ("fina1", "finishPoint"), ("biobot4", "trapPoint"),
        ("biobot3", "trapPoint2")]

ROUTE = [
    (240, F1, "start"), (SHAFT[0] - 40, F1, "walk"), (SHAFT[0] + 50, F1, "walk"), (SHAFT[0] + 50, F2, "ride"),
    (PIT[1] + 40, F2, "walk"), (PIT[0] - 40, F2, "walk"), (HATCH[1] + 40, F2, "walk"),
    (HATCH[0] + 62, F2, "walk"), (HATCH[0] + 62, 1320, "drop"), (430, 1320, "walk"), (456, 1440, "drop"),
    (520, 1440, "walk"), (540, F3, "drop"),
    (2900, F3, "walk"),
]
# creators 0 and 1 fire at the start (the trigger on respawn1)
FIRED_AT_START = ("creator0", "creator1")


class _Painters:
    """The mines' foreground with this level's own back walls: catacomb masonry."""
    foreground = staticmethod(A.foreground)

    @staticmethod
    def background(width, height, rooms, windows, features):
        p = A.Painter()
        p.rect(0, 0, width, height, A.VOID)
        for room in rooms:
            masonry(p, *room)
        for f in features:
            f(p)
        return p


PAINTERS = _Painters


def build():
    L = Layout(24, 13)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    def ledge(x0, x1, y):
        thin.append((x0, y, x1, y + 16))
        L.ground(x0, y, x1, y + 16)

    # ---------------------------------------------------------------- the rock and the galleries
    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(W - 128, 0, W, H)
    # F1's slab with the lift shaft
    solid(128, F1, SHAFT[0], C2)
    solid(SHAFT[1], F1, W - 128, C2)
    # F2's slab: the hatch, the crypt pit (deep: its bottom kills)
    solid(128, F2, HATCH[0], C3)
    L.circle(HATCH[1] + 4, F2 + 4, 4)
    solid(HATCH[1], F2, PIT[0], C3)
    solid(PIT[0], C3 - 24, PIT[1], C3)
    solid(PIT[1], F2, W - 128, C3)
    # F3's floor
    solid(128, F3, W - 128, H)
    # the landing ledge under the hatch: two drops of 296 and 216 px instead of one of 512
    ledge(128, 440, 1320)
    # the high niche of F1 (its steps and F2's are dynamic walls, below)
    ledge(NICHE_A[0], NICHE_A[1], NICHE_A[2])
    # the trolley's gantry over F3's east end
    ledge(GANTRY[0], GANTRY[1], GANTRY[2])

    creators(L)
    f1(L)
    f2(L)
    f3(L)
    ways(L)
    bodies(L)
    return L, solids, thin


def creators(L):
    spans = [(136, 1100, C1, F1), (1100, 2000, C1, F1), (2000, 2936, C1, F2 + 60),
             (2200, 2936, C2, F2 + 60), (1500, 2200, C2, F2 + 60), (900, 1500, C2, F2 + 60), (136, 900, C2, F2 + 60),
             (136, 700, C3, F3 + 60), (700, 1100, C3, F3 + 60), (1100, 1500, C3, F3 + 60), (1500, 1900, C3, F3 + 60),
             (1900, 2300, C3, F3 + 60), (2300, 2620, C3, F3 + 60), (2620, 2936, C3, F3 + 60)]
    # the areas that hold joints (the bridge, the portcullis, the hung stones) lock their cells
    locked = {4, 6}
    for i, (x0, x1, y0, y1) in enumerate(spans):
        P.creator(L, x0, y0 + 8, x1, y1 - 8, "creator%d" % i, lock=i in locked)


def drop_stones(L, alias, stones, effect="fallingDust"):
    """Loose stones in a cracked ceiling; calling `alias` drops them."""
    for name, x, y, w, h in stones:
        L.body(name, x, y, w, h)
        L.com("physics", "Action_com", x, y, 8, 8, action="dropRock", alias=alias, delay=0, effect=effect,
              sound="none")


def f1(L):
    """F1, to the right: the burial corridors, the coffin steps, the shop, the lift."""
    P.music(L, 140, 300, 260, F1, "music1", "normal_music4", "action_music1")
    P.respawn(L, 240, F1, "respawn1")
    P.trigger(L, 260, 300, 320, F1, targetAlias="creator0", targetArea="creator1")
    P.creature(L, "SkeletonBasic_com", 640, F1, "skeleton1", 520, 760, attack=-1)
    P.trigger(L, 460, 300, 480, F1, targetAlias="skeleton1")
    L.com("physics", "BarrelFuel_com", 560, F1 - 15, 22, 30, alias="barrel1", damage=3)
    # the coffin steps up to the high niche: its chest is the first secret
    for k, (x0, x1, top) in enumerate(STAIRS_A):
        P.wall(L, x0, top, x1, top + 16, "stairA%d" % (k + 1), created=True)
    P.chest(L, 420, NICHE_A[2], "silver", "chest1", [("coin", 60), ("ammoShotgun", 2)])
    P.chest(L, 980, F1, "wood", "chest2", [("weaponShotgun", 1), ("ammoShotgun", 2)])
    # the first checkpoint, then the hung stones over the shielded skeleton's walk
    P.checkpoint(L, 1040, 1100, F1, "respawn2", "supply1", area="creator2")
    L.of_kind("Supply_com")[-1].layer = "physics"
    P.creature(L, "SkeletonSheild_com", 1420, F1, "skeleton2", 1300, 1560, attack=-1)
    P.creature(L, "ZombieArmor_com", 1650, F1, "zombieArmor1", 1600, 1760)
    P.trigger(L, 1180, 300, 1200, F1, targetAlias="skeleton2")
    drop_stones(L, "caveIn1", (("rock1", 1380, C1 + 16, 30, 30), ("rock2", 1420, C1 + 14, 38, 28),
                               ("rock3", 1460, C1 + 16, 33, 30)))
    P.chain(L, 1420, C1 + 40, "chainFall1", "caveIn1", delay=0.4, effect="none")
    P.trigger(L, 1240, 300, 1280, F1, targetAlias="chainFall1")
    P.spawn(L, 1700, F1, "enemyRespawn1", "skeletonBasic", 1, facing=1)
    P.trigger(L, 1300, 300, 1340, F1, targetAlias="enemyRespawn1")
    P.shop(L, 1820, F1, 1900, 1, [("ammoShotgun", 3, 60), ("aidkit", 2, 100), ("ammoAK47", 4, 50),
                                   ("armor", 1, 250)])
    L.of_kind("ShopStorage_com")[-1].y = C1 + 62
    P.spawn(L, 2600, F1, "enemyRespawn2", "skeletonBasic", 1, facing=1)
    P.spawn(L, 2400, F1, "enemyRespawn3", "skeletonBasic", 1, facing=1)
    P.trigger(L, 2000, 300, 2040, F1, targetAlias="enemyRespawn2")
    P.checkpoint(L, 2230, 2290, F1, "respawn3", "supply2", area="creator3")
    L.of_kind("Supply_com")[-1].layer = "physics"
    P.trigger(L, 2320, 300, 2360, F1, targetAlias="enemyRespawn3")
    P.creature(L, "Mutant_com", 2560, F1, "mutant1", 2480, 2680, attack=-1)
    P.creature(L, "SkeletonBasic_com", 2620, F1, "skeleton9", 2540, 2700, attack=-1)
    P.trigger(L, 2420, 300, 2440, F1, targetAlias="skeleton9")
    # the bridge on F2 and the stretch past it are built before he rides down
    P.trigger(L, 2690, 300, 2710, F1, targetAlias="creator4", targetArea="creator5")
    # the lift down to F2 with its three panels: F1, F2 and the bay behind the shaft on F2
    L.com("physics", "Velevator_com", (SHAFT[0] + SHAFT[1]) / 2, F1 + 10, 100, 20, alias="elevator1",
          targetAlias="null", currentState="up", lowerLimit=F1 + 10, upperLimit=F2 + 10)
    P.button(L, "VelevatorControl_com", SHAFT[0] - 50, F1, "elevatorControl1", "elevator1")
    P.button(L, "VelevatorControl_com", SHAFT[0] - 50, F2, "elevatorControl2", "elevator1")
    P.button(L, "VelevatorControl_com", SHAFT[1] + 40, F2, "elevatorControl3", "elevator1")


def f2(L):
    """F2, to the left: the bay behind the shaft, the crypt pit's bridge, the giant under the hung
    stones, the vault behind its portcullis, the hatch."""
    # the checkpoint takes him in as the lift comes down; its point stands clear of the lift's foot
    P.respawn(L, SHAFT[0] - 100, F2, "respawn4")
    P.supply(L, SHAFT[0] - 160, F2, "supply3").layer = "physics"
    P.trigger(L, SHAFT[0] - 120, F2 - 128, SHAFT[1] + 10, F2, targetRespawn="respawn4", targetAlias="supply3",
              targetArea="creator4")
    P.chest(L, 2900, F2, "gold", "chest3", [("coin", 120), ("trophyLife", 1)])
    P.spawn(L, 2900, F2, "enemyRespawn4", "skeletonBasic", 1, facing=1)
    P.trigger(L, 2500, 800, 2540, F2, targetAlias="enemyRespawn4", targetArea="creator5")
    P.creature(L, "SkeletonArmored_com", 2300, F2, "skeleton3", 2150, 2450, attack=1)
    P.trigger(L, 2580, 800, 2600, F2, targetAlias="skeleton3")
    P.creature(L, "Mutant_com", 2150, F2, "mutant2", 2020, 2300, attack=1)
    L.com("physics", "BarrelFuel_com", 2060, F2 - 15, 22, 30, alias="barrel2", damage=3)
    # the crypt pit: a plank bridge over it, its bottom deadly
    deck = F2 + 6
    L.body("connect_place", PIT[0] - 6, deck, 24, 12)
    L.body("connect_place", PIT[1] + 6, deck, 24, 12)
    n = 4
    step = (PIT[1] - PIT[0]) / n
    for i in range(n):
        L.body("bridge1" if i % 2 == 0 else "bridge2", PIT[0] + step * (i + 0.5), deck, step + 4, 12)
    for i in range(n + 1):
        L.joint("joint_strong", PIT[0] + step * i + (2 if i == 0 else -2 if i == n else 0), deck)
    P.trigger(L, PIT[0] + 8, C3 - 60, PIT[1] - 8, C3 - 24, once=False, deathly=True, reactionFor="everyone")
    mid = (PIT[0] + PIT[1]) / 2
    L.area("destroyers", "Destructor_com", PIT[0] + 16, C3 - 40, mid - 4, C3 - 30, alias="pit1")
    L.area("destroyers", "Destructor_com", mid + 4, C3 - 40, PIT[1] - 16, C3 - 30, alias="pit2")
    P.spawn(L, 1600, F2, "enemyRespawn5", "skeletonBasic", 2, facing=-1)
    P.trigger(L, 2000, 800, 2040, F2, targetAlias="enemyRespawn5")
    P.checkpoint(L, 1560, 1620, F2, "respawn5", "supply4", area="creator6")
    L.of_kind("Supply_com")[-1].layer = "physics"
    # the giant under the hung stones: shoot the beam's joint or let the trigger drop them
    P.creature(L, "Hulk_com", 1250, F2, "hulk1", 1100, 1420, attack=1)
    L.com("physics", "BarrelFuel_com", 1330, F2 - 15, 22, 30, alias="barrel3", damage=3)
    drop_stones(L, "caveIn2", (("rock4", 1210, C2 + 16, 41, 22), ("rock5", 1250, C2 + 16, 36, 30),
                               ("rock6", 1290, C2 + 16, 30, 28)))
    P.chain(L, 1250, C2 + 40, "chainFall2", "caveIn2", delay=0.2, effect="none")
    P.trigger(L, 1480, 800, 1520, F2, targetAlias="chainFall2")
    P.trigger(L, 1440, 800, 1460, F2, targetAlias="hulk1")
    P.creature(L, "Mutant_com", 1000, F2, "mutant3", 900, 1100, attack=1)
    P.spawn(L, 920, F2, "enemyRespawn6", "skeletonBasic", 1, facing=-1)
    P.trigger(L, 1150, 800, 1190, F2, targetAlias="enemyRespawn6")
    # the vault: a portcullis of two beams hung from a pin; the wall switch drops them
    gx = VAULT[1] - 20
    L.body("circle_connect_place", gx, C2 + 10, 12, 12, circle=True)
    L.body("wood6", gx, C2 + 54, 84, 18, rotation=90)
    L.body("wood7", gx, C2 + 134, 82, 18, rotation=90)
    L.joint("joint_static", gx, C2 + 14)
    L.joint("joint_basic", gx, C2 + 94)
    for y in (C2 + 14, C2 + 94):
        L.com("physics", "Action_com", gx, y, 8, 8, action="destroyJoint", alias="vaultGate", delay=0,
              effect="fallingDust", sound="none")
    P.wall(L, gx - 8, C2 + 176, gx + 8, F2, "vaultGate", created=True, once=True)
    P.button(L, "ButtonWall_com", VAULT[1] + 60, F2, "buttonWall2", "vaultGate", state="on")
    P.chest(L, 620, F2, "gold", "chest4", [("coin", 150), ("armor", 1)])
    P.chest(L, 700, F2, "silver", "chest5", [("ammoAK47", 4), ("aidkit", 1)])
    P.creature(L, "SkeletonBasic_com", 680, F2, "skeleton4", 600, 740, attack=1)
    P.trigger(L, 900, 800, 920, F2, targetAlias="skeleton4")
    # the hatch: its plate swings down when the switch is thrown; the wall under it goes with it
    L.com("physics", "OpeningPlatformBig_com", HATCH[0] + 62, F2 + 9, 124, 18, alias="hatch1", targetAlias="null",
          delay=0.5, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    P.wall(L, HATCH[0] + 2, F2 + 18, HATCH[1] - 2, F2 + 26, "hatch1", created=True)
    P.button(L, "ButtonWall_com", HATCH[1] + 80, F2, "buttonWall1", "hatch1", state="on")
    # the steps past the hatch up to the ossuary shelf (the second secret)
    for k, (x0, x1, top) in enumerate(STAIRS_D):
        P.wall(L, x0, top, x1, top + 16, "stairD%d" % (k + 1), created=True)
    P.chest(L, 225, STAIRS_D[2][2], "silver", "chest6", [("coin", 80), ("ammoShotgun", 3)])
    P.spawn(L, 520, F2, "enemyRespawn7", "skeletonSheild", 1, facing=-1)
    P.trigger(L, 860, 800, 900, F2, targetAlias="enemyRespawn7")
    L.area("destroyers", "JumpArea_com", 1960, F2 - 120, 2010, F2, alias="jumpArea1", delay=0)


def f3(L):
    """F3, to the right: the companion's chamber under its fog, the ossuary shelf, the second shop,
    the gantry with the trolley and the biobots' trap, the exit."""
    # the landing: a checkpoint that reaches up to the hatch, so he is taken in as he falls
    P.respawn(L, 540, F3, "respawn6")
    P.supply(L, 600, F3, "supply5").layer = "physics"
    P.trigger(L, HATCH[0], F2 + 100, 570, F3, targetRespawn="respawn6", targetAlias="supply5",
              targetArea="creator8")
    L.area("physics", "FogOfWar_com", 96, C3, 760, F3 + 24, alias="fogOfWar1", delay=0.3)
    P.music(L, 130, 1200, 250, F3, "music2", "normal_music3", "action_music3")
    L.com("physics", "Fina_com", 660, F3 - P.BOT_UP, 28, 68, alias="fina1", attackDir=1, allowAttack=True,
          showHealthBar=False)
    # a stone step under the ledge's end, so the way down is two short drops
    P.wall(L, 450, 1440, 530, 1456, "landingStep", created=True)
    # the landing sends her ahead to wait by the ossuary
    P.trigger(L, 440, 1300, 540, 1440, targetNPC="fina1", npcNextPoint="finaPoint1")
    P.trigger(L, HATCH[0], 1200, HATCH[1], 1320, targetAlias="fogOfWar1")
    P.creature(L, "SkeletonArmored_com", 1000, F3, "skeleton5", 880, 1100, attack=-1)
    P.trigger(L, 820, 1400, 840, F3, targetAlias="skeleton5")
    P.spawn(L, 1100, F3, "enemyRespawn8", "skeletonBasic", 1, facing=1)
    P.trigger(L, 780, 1400, 820, F3, targetAlias="enemyRespawn8", targetArea="creator9")
    drop_stones(L, "caveIn3", (("rock7", 1360, C3 + 16, 41, 22), ("rock8", 1400, C3 + 18, 51, 35),
                               ("rock9", 1440, C3 + 16, 36, 31)))
    P.creature(L, "SkeletonBasic_com", 1420, F3, "skeleton6", 1320, 1520, attack=-1)
    P.trigger(L, 1250, 1400, 1270, F3, targetAlias="skeleton6")
    P.trigger(L, 1400, 1400, 1420, F3, targetNPC="fina1", npcNextPoint="finaPoint3")
    P.trigger(L, 1300, 1400, 1340, F3, targetAlias="caveIn3", targetArea="creator10")
    P.spawn(L, 1650, F3, "enemyRespawn9", "skeletonBasic", 1, facing=1)
    P.trigger(L, 1360, 1400, 1400, F3, targetAlias="enemyRespawn9")
    P.checkpoint(L, 1520, 1580, F3, "respawn7", "supply6", area="creator11")
    L.of_kind("Supply_com")[-1].layer = "physics"
    P.trigger(L, 1540, 1400, 1560, F3, targetNPC="fina1", npcNextPoint="finaPoint2")
    P.creature(L, "SkeletonSheild_com", 1800, F3, "skeleton7", 1700, 1900, attack=-1)
    P.trigger(L, 1660, 1400, 1680, F3, targetAlias="skeleton7")
    P.creature(L, "Mutant_com", 1900, F3, "mutant4", 1800, 2000, attack=-1)
    P.shop(L, 1700, F3, 1760, 2, [("ammoAK47", 4, 50), ("aidkit", 2, 100), ("ammoShotgun", 3, 60),
                                   ("weaponMP5", 1, 400)])
    L.of_kind("ShopStorage_com")[-1].y = C3 + 62
    P.spawn(L, 2150, F3, "enemyRespawn10", "skeletonBasic", 1, facing=1)
    P.trigger(L, 1880, 1400, 1920, F3, targetAlias="enemyRespawn10", targetArea="creator12")
    P.checkpoint(L, 2100, 2160, F3, "respawn8", "supply7", area="creator13")
    L.of_kind("Supply_com")[-1].layer = "physics"
    # the trap: past the checkpoint the way back is shut, the camera shows the trolley on its
    # gantry, the companion runs for the far end, the biobots come out and stand their ground;
    # stones and skeletons come down on the trap one after another
    P.scene(L, 2240, 1250, "scriptBiobotTrap", "s8_biobotTrap")
    P.wall(L, 2040, C3, 2056, F3, "trapSeal", created=False, once=True)
    P.trigger(L, 2260, 1400, 2300, F3, targetAlias="scriptBiobotTrap", targetArea="trapSeal",
              targetNPC="biobot4", npcNextPoint="trapPoint", targetTrigger="trapTimer")
    P.trigger(L, 2320, 1400, 2350, F3, targetNPC="biobot3", npcNextPoint="trapPoint2", targetAlias="trapGate")
    P.trigger(L, 2360, 1400, 2390, F3, alias="trapTimer", active=False, targetAlias="taskTrap")
    P.timer(L, 2300, 1210, "taskTrap", [("chainTrap", 0), ("enemyRespawn11", 4), ("enemyRespawn12", 10),
                                        ("enemyRespawn13", 16)])
    drop_stones(L, "trapFall", (("rock10", 2230, C3 + 16, 33, 32), ("rock11", 2260, C3 + 14, 29, 23),
                                ("rock12", 2290, C3 + 16, 33, 30)))
    P.chain(L, 2260, C3 + 40, "chainTrap", "trapFall", delay=0, effect="none")
    for k, (x, kind) in enumerate(((2250, "skeletonBasic"), (2900, "skeletonBasic"), (2250, "skeletonArmored"))):
        P.spawn(L, x, F3, "enemyRespawn%d" % (11 + k), kind, 1, facing=1 if x > 2500 else -1)
    # they wait behind the gate at the gantry's foot, out of sight until the trap is sprung
    P.wall(L, 2680, C3, 2696, F3, "trapGate", created=True, once=True)
    for alias, x in (("biobot3", 2760), ("biobot4", 2840)):
        L.com("physics", "BiobotAdvanced_com", x, F3 - P.BOT_UP, 30, 68, alias=alias, allowAttack=True, attackDit=-1)
    # the trolley on its gantry, between its buffers
    L.com("physics", "Trolley_com", 2800, GANTRY[2] - 36, 150, 80, alias="trolley1", maxSpeed=8, maxTorque=300)
    P.wall(L, 2560, GANTRY[2] - 48, 2570, GANTRY[2], "trolleyStop1", created=True)
    # nothing lies on the companion's way along F3: a body in it stops her
    L.com("physics", "BarrelFuel_com", 2700, F2 - 15, 22, 30, alias="barrel4", damage=3)
    L.com("physics", "BarrelFuel_com", 1700, F2 - 15, 22, 30, alias="barrel5", damage=3)
    P.chest(L, 2500, GANTRY[2], "gold", "chest7", [("coin", 150), ("aidkit", 1)])
    # the last ones out of the tunnels as he nears the exit
    for k, (x, kind, n) in enumerate(((2920, "skeletonBasic", 1), (2920, "skeletonBasic", 1), (2920, "zombieArmor", 1),
                                      (1200, "skeletonSheild", 1))):
        P.spawn(L, x, F3, "enemyRespawn%d" % (14 + k), kind, n, facing=1)
    P.trigger(L, 2500, 1400, 2540, F3, targetAlias="enemyRespawn14")
    P.trigger(L, 2620, 1400, 2660, F3, targetAlias="enemyRespawn15")
    P.trigger(L, 2700, 1400, 2740, F3, targetAlias="enemyRespawn16")
    P.trigger(L, 1600, 1400, 1640, F3, targetAlias="enemyRespawn17")
    P.creature(L, "Mutant_com", 2450, F3, "mutant5", 2400, 2550, attack=-1)
    P.creature(L, "SkeletonArmored_com", 2540, F3, "skeleton8", 2480, 2640, attack=-1)
    P.trigger(L, 2400, 1400, 2420, F3, targetAlias="skeleton8")
    P.trigger(L, 1840, 1400, 1860, F3, targetNPC="fina1", npcNextPoint="finaPoint4")
    P.creature(L, "Mutant_com", 1150, F3, "mutant6", 1100, 1250, attack=-1)
    L.area("physics", "Exit_com", 2890, F3 - 128, 2936, F3, alias="exit1", levelAlias="level9",
           respawnAlias="respawn1", useKeyObject=False, keyObjectAlias="null")


def ways(L):
    """62 way points: F1 from the shop to the shaft, F2's whole length over the bridge and F3's
    whole length. The companion and the biobots route along F3."""
    names = {(F3, 1200): "finaPoint1", (F3, 2000): "finaPoint2", (F3, 2800): "finishPoint",
             (F3, 2300): "trapPoint", (F3, 2400): "trapPoint2",
             (F3, 1600): "finaPoint3", (F3, 2100): "finaPoint4"}
    pts = [(x, F1) for x in range(2000, 3000, 100)]
    pts += [(int(200 + 112 * i), F2) for i in range(24)]
    pts += [(x, F3) for x in range(200, 3000, 100)]
    for x, floor in pts:
        # plain moves: a stretch marked "walk" is walked slowly
        P.way(L, "WayPoint_com", x, floor, alias=names.get((floor, x), "null"), layer="points", to_left="none",
              to_right="none")


def bodies(L):
    """Coffins, planks and crates lying about (wood), and what breaks (weak wood)."""
    for name, x, floor, w, hgt in (("wood1", 460, F1, 84, 18), ("wood2", 1900, F2, 80, 18), ("wood3", 2600, F1, 82, 18),
                                   ("wood5", 1000, F2, 70, 17), ("wood8", 1150, F1, 62, 16),
                                   ("wood_weak1", 1550, F1, 84, 18), ("wood_weak2", 2400, F2, 80, 18),
                                   ("wood_weak3", 300, F1, 40, 40), ("wood_weak4", 1100, F2, 68, 22),
                                   ("wood_weak5", 2050, F1, 40, 40), ("wood_weak8", 2200, F2, 62, 16)):
        L.body(name, x, floor - hgt / 2, w, hgt)


# ------------------------------------------------------------------------ the art
BRICK = "#4B4038"
BRICK_DARK = "#352C26"
BRICK_HL = "#6A5A4C"
MORTAR = "#2A221D"
SKULL = "#D8CFB6"
CANDLE = "#FFD27A"


def masonry(p, x0, y0, x1, y1):
    """A catacomb's back wall: courses of dressed stone over the rock, a darker plinth."""
    p.rect(x0, y0, x1 - x0, y1 - y0, BRICK_DARK)
    courses = []
    for row, y in enumerate(range(y0 + 20, y1 - 40, 32)):
        off = 0 if row % 2 == 0 else 40
        for x in range(x0 - off, x1, 80):
            k = A.h(x, y, 5)
            bx0, bx1 = max(x0, x + 2), min(x1, x + 78)
            if bx1 - bx0 > 8:
                courses.append((bx0, y + 2, bx1 - bx0, 28 if k > 80 else 20))
    p.rects(courses, BRICK)
    p.rects([(bx, by, bw, 2) for bx, by, bw, _ in courses], BRICK_HL)
    p.rect(x0, y0, x1 - x0, 20, MORTAR)
    p.rect(x0, y1 - 40, x1 - x0, 40, MORTAR, opacity=0.8)
    p.rect(x0, y1 - 8, x1 - x0, 8, A.VOID, opacity=0.6)


def niches(x, floor, n=3, skulls=True):
    """A wall of burial niches: arched recesses with skulls and long bones."""
    def draw(p):
        for i in range(n):
            bx = x + i * 70
            for row, by in enumerate((floor - 210, floor - 130)):
                p.rect(bx - 4, by - 4, 60, 58, BRICK_HL)
                p.rect(bx, by + 10, 52, 44, A.VOID)
                p.poly([(bx, by + 12), (bx + 26, by), (bx + 52, by + 12)], A.VOID)
                if skulls and A.h(bx, by) < 700:
                    p.circle(bx + 18, by + 40, 8, SKULL)
                    p.rects([(bx + 13, by + 38, 3, 3), (bx + 20, by + 38, 3, 3)], A.OUTLINE)
                    p.rect(bx + 28, by + 48, 20, 3, SKULL)
    return draw


def arch(x0, x1, ceiling, floor):
    """A stone arch across the gallery: two pillars and the voussoirs."""
    def draw(p):
        for px in (x0, x1 - 28):
            p.rect(px, ceiling + 30, 28, floor - ceiling - 30, BRICK)
            p.rects([(px, y, 28, 2) for y in range(ceiling + 50, floor, 36)], MORTAR)
            p.rect(px, ceiling + 30, 3, floor - ceiling - 30, BRICK_HL)
        p.poly([(x0, ceiling + 40), (x0 + 40, ceiling + 10), (x1 - 40, ceiling + 10), (x1, ceiling + 40),
                (x1 - 28, ceiling + 48), (x1 - 50, ceiling + 28), (x0 + 50, ceiling + 28), (x0 + 28, ceiling + 48)],
               BRICK)
        p.rect(x0 + 40, ceiling + 10, x1 - x0 - 80, 3, BRICK_HL)
    return draw


def candles(x, floor):
    """Candle stubs on a ledge with their soft glow (three falling steps of light)."""
    def draw(p):
        for r, a in ((40, 0.07), (26, 0.12), (14, 0.2)):
            p.circle(x + 14, floor - 22, r, CANDLE)
            p.els[-1] = p.els[-1].replace('/>', ' fill-opacity="%s"/>' % a)
        p.rect(x - 6, floor - 6, 40, 6, BRICK_HL)
        for cx, ht in ((x, 14), (x + 12, 20), (x + 24, 10)):
            p.rect(cx, floor - 6 - ht, 6, ht, SKULL)
            p.rect(cx + 2, floor - 12 - ht, 2, 5, CANDLE)
    return draw


def sarcophagus(x, floor):
    def draw(p):
        p.rect(x, floor - 44, 110, 44, BRICK)
        p.rect(x - 4, floor - 52, 118, 10, BRICK_HL)
        p.rects([(x + 10 + 24 * i, floor - 34, 14, 24) for i in range(4)], BRICK_DARK)
    return draw


def bone_heap(x, floor):
    def draw(p):
        p.poly([(x, floor), (x + 30, floor - 24), (x + 70, floor - 30), (x + 110, floor)], BRICK_DARK)
        for i in range(6):
            k = A.h(x, i)
            p.rect(x + 10 + i * 15, floor - 10 - k % 16, 16, 3, A.BONE)
        p.circle(x + 50, floor - 28, 7, SKULL)
        p.circle(x + 80, floor - 14, 6, SKULL)
    return draw


def gantry():
    """The trolley's rail ledge on its trestles over F3's east end."""
    def draw(p):
        x0, x1, y = GANTRY
        for tx in range(x0 + 20, x1, 120):
            p.rects([(tx, y + 16, 10, F3 - y - 16), (tx + 30, y + 16, 10, F3 - y - 16)], A.TIMBER_SHADE)
            p.poly([(tx + 8, y + 20), (tx + 32, F3 - 30), (tx + 38, F3 - 30), (tx + 14, y + 20)], A.TIMBER)
        p.rect(x0, y - 9, x1 - x0, 3, A.RAIL)
        p.rect(x0, y - 9, x1 - x0, 1, A.RAIL_HL)
    return draw


def shaft():
    """The lift shaft from F1 to F2: a dark recess, guide rails and the hoist cable."""
    def draw(p):
        x0, x1 = SHAFT
        p.rect(x0, C1, x1 - x0, F2 - C1, A.VOID)
        p.rects([(x0 + 4, C1, 4, F2 - C1), (x1 - 8, C1, 4, F2 - C1)], A.RAIL)
        p.rects([(x0 + 4, C1, 1, F2 - C1), (x1 - 8, C1, 1, F2 - C1)], A.RAIL_HL)
        p.rect((x0 + x1) // 2 - 1, C1, 2, F2 - C1, A.RAIL_HL)
    return draw


def hatch_hole():
    def draw(p):
        p.rect(HATCH[0], F2, HATCH[1] - HATCH[0], C3 - F2, A.VOID)
    return draw


def pit_walls():
    """The crypt pit: rock walls with a lit top edge and bones and spikes at the bottom."""
    def draw(p):
        x0, x1 = PIT
        p.rect(x0, F2, x1 - x0, C3 - F2, A.VOID)
        p.rect(x0, F2, 10, C3 - F2 - 24, A.ROCK_SHADE)
        p.rect(x1 - 10, F2, 10, C3 - F2 - 24, A.ROCK_SHADE)
        p.rects([(x0, F2, 10, 3), (x1 - 10, F2, 10, 3)], A.LIP_HL)
        for sx in range(x0 + 14, x1 - 14, 14):
            p.poly([(sx, C3 - 24), (sx + 5, C3 - 48), (sx + 10, C3 - 24)], A.RAIL)
    return draw


def art():
    """What the painters draw for level 8: catacomb masonry, burial niches, stone arches,
    candles, the shaft, the crypt pit, the gantry and the trolley's tunnel."""
    fg = [A.hazard_lip(SHAFT[0] - 20, SHAFT[0], F1), A.hazard_lip(SHAFT[1], SHAFT[1] + 20, F1),
          A.hazard_lip(HATCH[0], HATCH[1], F2), A.hazard_lip(PIT[0] - 20, PIT[0], F2),
          A.hazard_lip(PIT[1], PIT[1] + 20, F2)]
    fg += [A.sign(1860, 200, "SHOP"), A.sign(SHAFT[0] - 70, 200, "LIFT"), A.sign(HATCH[1] + 60, 720, "DOWN"),
           A.sign(1720, 1230, "SHOP"), A.sign(2800, 1210, "EXIT")]
    rooms = [(128, C1, W - 128, F1), (128, C2, W - 128, F2), (128, C3, W - 128, F3)]
    bg = [shaft(), hatch_hole(), pit_walls(), gantry(),
          # F1
          arch(520, 740, C1, F1), niches(800, F1, 3), candles(1120, F1), niches(1560, F1, 2), sarcophagus(1000, F1), arch(2100, 2320, C1, F1), niches(2380, F1, 3),
          candles(2560, F1), bone_heap(700, F1), A.lantern(1700, C1 + 30),
          # F2
          niches(2450, F2, 3), arch(2200, 2420, C2, F2), candles(2000, F2), bone_heap(1500, F2),
          niches(1000, F2, 3), arch(1380, 1600, C2, F2), sarcophagus(620, F2), candles(460, F2),
          A.lantern(900, C2 + 30), A.lantern(2650, C2 + 30),
          # F3
          niches(200, F3, 3), candles(560, F3), arch(800, 1020, C3, F3), niches(1280, F3, 2), bone_heap(1000, F3),
          sarcophagus(1850, F3), niches(2000, F3, 2), arch(2180, 2400, C3, F3), A.tunnel(2890 - 48, F3, 96, 140),
          A.lantern(1600, C3 + 30), A.lantern(2400, C3 + 30), candles(2650, F3)]
    return fg, rooms, [], bg
