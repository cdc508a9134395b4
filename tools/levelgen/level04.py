"""Level 4: the drilling mine. The design on paper is tools/levelgen/level04.md; this module places
it on the 24 x 13 grid of 128-pixel cells.

Three galleries in a zigzag joined by two lifts: F1 (floor line y 512) to the right to the first
lift, F2 (1024) to the left through the double door and the ore chutes to the second lift, F3
(1536) to the right into the rig hall, where the hoist comes down with the first mutant, and past
the drilling rig's rubble to the exits towards level 5.
"""
from layout import Layout
import caves as A
import placing as P

PAINTERS = A
F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 24 * 128, 13 * 128
LIFT1 = (2768, 2880)           # the first lift's shaft, F1 to F2
LIFT2 = (192, 304)             # the second, F2 to F3
ACID1 = (1400, 1528)           # F2's acid trench, bridged by planks
ACID2 = (2080, 2224)           # F3's acid pit

KINDS = {
    "ActionChain_com": {"physics": 5}, "Action_com": {"physics": 11}, "BackDoor1_com": {"physics": 2},
    "BarrelFuel_com": {"physics": 3}, "ButtonWall_com": {"physics": 2}, "Button_com": {"physics": 2},
    "CameraAnchor_com": {"physics": 1}, "Chest_com": {"physics": 7}, "Creator_com": {"physics": 13},
    "DoorDouble_com": {"physics": 1}, "DrillingRig_com": {"physics": 1}, "DynamicWall_com": {"physics": 6},
    "EnemyRespawn_com": {"physics": 7}, "Exit_com": {"physics": 2}, "Hulk_com": {"physics": 3},
    "Insects_com": {"physics": 4}, "Music_com": {"physics": 2}, "Mutant_com": {"physics": 1},
    "RobotSpade_com": {"physics": 1}, "Script_com": {"physics": 1}, "ShopStorage_com": {"physics": 1},
    "ShopTerminal_com": {"physics": 1}, "Spider_com": {"physics": 2}, "TaskManager_com": {"physics": 1},
    "VPulloutPlatform_com": {"physics": 3}, "VelevatorControl_com": {"physics": 8}, "Velevator_com": {"physics": 2},
    "ZombieArmor_com": {"physics": 1}, "ZombieBomb_com": {"physics": 1}, "Zombie_com": {"physics": 2},
    "Respawn_com": {"respawns": 10}, "Supply_com": {"respawns": 6}, "Trigger_com": {"triggers": 24},
    "Destructor_com": {"destroyers": 2},
}
ALIASES = {"respawn1": ["Respawn_com"], "chain1": ["ActionChain_com"], "camera1": ["CameraAnchor_com"],
           "vpullout3": ["VPulloutPlatform_com"], "enemyRespawn5": ["EnemyRespawn_com"]}
SCENES = {"s4_downPlatform": "scriptDownPlatform"}
NAMES = {"wood1", "wood2", "wood3", "wood4", "wood5", "wood6", "wood7", "wood8", "wood_weak1", "wood_weak2",
         "wood_weak4", "wood_weak5", "wood_weak7", "wood_weak8", "rock1", "rock2", "rock3", "rock4", "rock5", "rock6",
         "rock7", "rock8", "rock9", "rock10", "rock11", "rock12", "bridge1", "bridge2", "circle", "connect_place",
         "circle_connect_place", "joint_basic", "joint_static", "joint_strong"}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "triggers", "destroyers"]

ROUTE = [
    (240, F1, "start"), (2824, F1, "walk"), (2824, F2, "ride"), (ACID1[1] + 10, F2, "walk"),
    (ACID1[0] - 10, F2, "walk"), (248, F2, "walk"), (248, F3, "ride"), (ACID2[0] - 10, F3, "walk"),
]
FIRED_AT_START = ("creator0",)

# where each checkpoint stands: (x0, x1, floor)
CHECKPOINTS = [(700, 760, F1), (1500, 1560, F1), (2300, 2360, F1), (2600, 2700, F2), (1900, 1960, F2),
               (900, 960, F2), (420, 480, F3), (1300, 1360, F3), (2500, 2560, F3)]


def build():
    L = Layout(24, 13)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    def platform(x0, y0, x1, y1):
        thin.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    # ---------------------------------------------------------------- the rock and the galleries
    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(2944, 0, W, H)
    solid(128, F1, LIFT1[0], C2)
    solid(LIFT1[1], F1, 2944, C2)
    solid(128, F2, LIFT2[0], C3)
    solid(LIFT2[1], F2, ACID1[0], C3)
    solid(ACID1[0], F2 + 100, ACID1[1], C3)
    solid(ACID1[1], F2, LIFT1[0], C3)
    solid(LIFT1[0], F2 + 20, LIFT1[1], C3)
    solid(LIFT1[1], F2, 2944, C3)
    solid(128, F3, LIFT2[0], H)
    solid(LIFT2[0], F3 + 20, LIFT2[1], H)
    solid(LIFT2[1], F3, ACID2[0], H)
    solid(ACID2[0], F3 + 100, ACID2[1], H)
    solid(ACID2[1], F3, 2944, H)
    # F1: a shelf over the gallery for a chest; F2: the ore chute's ledge; F3: the hoist's deck
    platform(1000, F1 - 180, 1180, F1 - 164)
    platform(2100, F2 - 200, 2300, F2 - 184)
    platform(1600, F3 - 240, 1840, F3 - 224)

    # ---------------------------------------------------------------- checkpoints and supplies
    P.respawn(L, 240, F1, "respawn1")
    for i, (x0, x1, floor) in enumerate(CHECKPOINTS):
        n = i + 2
        supply = "supply%d" % (i // 2 + 1) if i % 2 == 0 and i // 2 < 5 else "null"
        if supply != "null":
            P.supply(L, (x0 + x1) / 2 + 50, floor, supply)
        P.respawn(L, (x0 + x1) / 2, floor, "respawn%d" % n)
        P.trigger(L, x0, floor - 200, x1, floor, targetRespawn="respawn%d" % n, targetAlias=supply)
    P.supply(L, 2860, F3, "supply6")

    # ---------------------------------------------------------------- creator areas
    spans = [(136, 1000, C1, F1), (1000, 1800, C1, F1), (1800, 2936, C1, F2 + 60), (2000, 2936, C2, F2),
             (1100, 2000, C2, F2 + 110), (136, 1100, C2, F2), (136, 1000, C3, F3 + 30), (1000, 1900, C3, F3),
             (1900, 2936, C3, F3 + 110), (1000, 1190, F1 - 250, F1 - 160), (2100, 2310, F2 - 260, F2 - 180),
             (1600, 1850, F3 - 300, F3 - 220), (136, 400, F2 - 100, F3 + 30)]
    for i, (x0, x1, y0, y1) in enumerate(spans):
        P.creator(L, x0, y0 + 8, x1, y1 - 8, "creator%d" % i, lock=i in (1, 2, 4, 7, 8))
    # the triggers that build the locked areas ahead of him
    P.trigger(L, 620, 300, 680, F1, targetArea="creator1")
    P.trigger(L, 1640, 300, 1700, F1, targetArea="creator2")
    P.trigger(L, 2200, 800, 2260, F2, targetArea="creator4")
    P.trigger(L, 700, 1300, 760, F3, targetArea="creator7")
    P.trigger(L, 1640, 1300, 1700, F3, targetArea="creator8")

    # ---------------------------------------------------------------- F1: the upper gallery
    P.music(L, 140, 300, 260, F1, "music1", "normal_music3", "action_music3")
    P.creature(L, "Zombie_com", 1100, F1, "zombie1", 950, 1300)
    P.chest(L, 1140, F1 - 180, "bronze", "chest1", [("coin", 50)])
    # a hoist to the shelf, worked by the button at its foot
    L.com("physics", "VPulloutPlatform_com", 950, F1 - 6, 80, 12, alias="vpullout1", targetAlias="null",
          currentDir="down", lowerLimit=F1 - 6, upperLimit=F1 - 186, autoAction=True, actionDelay=4)
    P.button(L, "Button_com", 880, F1, "button1", "vpullout1", once=False)
    P.creature(L, "Spider_com", 1900, F1, "spider1", 1800, 2100)
    L.com("physics", "BarrelFuel_com", 2000, F1 - 15, 22, 30, alias="barrel1", damage=3)
    P.creature(L, "ZombieArmor_com", 2450, F1, "zombieArmor1", 2380, 2650)
    P.insects(L, 1500, F1 - 80, count=6)
    P.shop(L, 2560, F1, 2460, 1, [("ammoAK47", 4, 50), ("aidkit", 2, 100), ("armor", 1, 220), ("weaponAK47", 1, 350)])
    L.of_kind("ShopStorage_com")[0].y = C1 + 62
    # a back door lets out two zombies when he has passed it
    P.back_door(L, "BackDoor1_com", 1700, F1, "backDoor1", enemies=[("zombie", 2)])
    P.trigger(L, 1780, 300, 1840, F1, targetAlias="backDoor1")
    lift(L, 1, LIFT1, F1, F2, "up")

    # ---------------------------------------------------------------- F2: the door and the chutes
    P.creature(L, "ZombieBomb_com", 2300, F2, "zombieBomb1", 2150, 2500)
    L.com("physics", "DoorDouble_com", 2050, F2 - 53, 64, 284, alias="doorDouble1", targetAlias="null", isOpen=False,
          once=True)
    solid(2018, C2, 2082, F2 - 196)
    P.button(L, "ButtonWall_com", 2130, F2, "buttonDoor", "doorDouble1", state="on")
    P.creature(L, "Hulk_com", 1750, F2, "hulk1", 1580, 1950)
    L.com("physics", "BarrelFuel_com", 1620, F2 - 15, 22, 30, alias="barrel2", damage=3)
    # the plank bridge over the acid trench
    y = F2 + 6
    L.body("connect_place", ACID1[0] - 6, y, 24, 12)
    L.body("connect_place", ACID1[1] + 6, y, 24, 12)
    step = (ACID1[1] - ACID1[0]) / 3
    for i in range(3):
        L.body("bridge1" if i % 2 == 0 else "bridge2", ACID1[0] + step * (i + 0.5), y, step + 4, 12)
    L.joint("joint_strong", ACID1[0] + 2, y)
    L.joint("joint_strong", ACID1[1] - 2, y)
    for i in (1, 2):
        L.joint("joint_strong", ACID1[0] + step * i, y)
    P.trigger(L, ACID1[0] + 4, F2 + 30, ACID1[1] - 4, F2 + 58, once=False, deathly=True, reactionFor="everyone")
    L.area("destroyers", "Destructor_com", ACID1[0] + 8, F2 + 60, ACID1[1] - 8, F2 + 96, alias="acid1")
    # the ore chutes: stones hang in the ceiling over the gallery; each trigger drops its stones
    chute(L, 1200, C2, "chute1", ("rock1", "rock2", "rock3"))
    chute(L, 700, C2, "chute2", ("rock4", "rock5", "rock6"))
    P.trigger(L, 1240, 800, 1280, F2, targetAlias="chainChute1")
    P.trigger(L, 740, 800, 780, F2, targetAlias="chainChute2")
    P.chain(L, 1220, C2 + 60, "chainChute1", "chute1", delay=0.5, effect="none")
    # the fallen stones of each chute leave a low heap behind him, which he can hop back over
    # (a heap up to the ceiling sealed the gallery, and a death past it brought him back at the
    # checkpoint behind it, where he could go no further)
    P.wall(L, 1300, F2 - 40, 1316, F2, "chute1", created=False, once=True)
    P.wall(L, 800, F2 - 40, 816, F2, "chute2", created=False, once=True)
    P.chain(L, 720, C2 + 60, "chainChute2", "chute2", delay=0.5, effect="none")
    P.creature(L, "Zombie_com", 1000, F2, "zombie2", 820, 1200)
    P.creature(L, "Spider_com", 560, F2, "spider2", 420, 700)
    P.insects(L, 900, F2 - 80, count=5)
    P.chest(L, 2200, F2 - 200, "silver", "chest2", [("weaponShotgun", 1), ("ammoShotgun", 2)])
    L.com("physics", "VPulloutPlatform_com", 2360, F2 - 6, 80, 12, alias="vpullout2", targetAlias="null",
          currentDir="down", lowerLimit=F2 - 6, upperLimit=F2 - 206, autoAction=True, actionDelay=4)
    P.button(L, "Button_com", 2430, F2, "button2", "vpullout2", once=False)
    P.back_door(L, "BackDoor1_com", 480, F2, "backDoor2", enemies=[("zombie", 1), ("spider", 1)])
    P.trigger(L, 420, 800, 460, F2, targetAlias="backDoor2", targetArea="enemyRespawn3")
    P.chest(L, 350, F2, "bronze", "chest3", [("aidkit", 1), ("ammoDefault", 1), ("coin", 30)])
    lift(L, 2, LIFT2, F2, F3, "up")

    # ---------------------------------------------------------------- F3: the rig hall and the exits
    P.music(L, 320, 1300, 380, F3, "music2", "normal_music4", "action_music2")
    P.creature(L, "Hulk_com", 900, F3, "hulk2", 700, 1100)
    P.chest(L, 1150, F3, "bronze", "chest4", [("ammoDefault", 2)])
    # the hoist's deck high in the hall: the scene brings it down with the first mutant on it
    L.com("physics", "VPulloutPlatform_com", 1720, F3 - 230, 112, 20, alias="vpullout3", targetAlias="null",
          currentDir="up", lowerLimit=F3 - 10, upperLimit=F3 - 230, autoAction=False, actionDelay=0)
    L.com("physics", "CameraAnchor_com", 1720, F3 - 200, 24, 24, alias="camera1")
    P.scene(L, 1500, 1250, "scriptDownPlatform", "s4_downPlatform")
    P.trigger(L, 1440, 1300, 1500, F3, targetAlias="scriptDownPlatform")
    P.chain(L, 1720, C3 + 30, "chain1", "lampHall", delay=0, effect="bgElectroShock")
    P.spawn(L, 1760, F3 - 250, "enemyRespawn5", "mutant", 1, facing=1)
    L.com("physics", "Mutant_com", 1680, F3 - 240 - 31, 28, 62, alias="mutant1", attackDir=1, allowAttack=True,
          enableLimit=True, lowerLimit=1600, upperLimit=1840)
    P.chain(L, 1760, C3 + 30, "lampHall", "null", delay=0.3, effect="electroShock")
    P.creature(L, "Hulk_com", 2000, F3, "hulk3", 1880, 2060)
    L.com("physics", "BarrelFuel_com", 1950, F3 - 15, 22, 30, alias="barrel3", damage=3)
    # the hoist's deck keeps the mutant until the scene brings it down
    P.wall(L, 1660, F3 - 300, 1666, F3 - 240, "vpullout3", created=True)
    # the acid pit and the rig: the drilling rig stands by the rubble that closes the last tunnel
    P.trigger(L, ACID2[0] + 4, F3 + 30, ACID2[1] - 4, F3 + 58, once=False, deathly=True, reactionFor="everyone")
    L.area("destroyers", "Destructor_com", ACID2[0] + 8, F3 + 60, ACID2[1] - 8, F3 + 96, alias="acid2")
    y = F3 + 6
    L.body("connect_place", ACID2[0] - 6, y, 24, 12)
    L.body("connect_place", ACID2[1] + 6, y, 24, 12)
    step = (ACID2[1] - ACID2[0]) / 3
    for i in range(3):
        L.body("bridge2" if i % 2 == 0 else "bridge1", ACID2[0] + step * (i + 0.5), y, step + 4, 12)
    L.joint("joint_static", ACID2[0] + 2, y)
    L.joint("joint_static", ACID2[1] - 2, y)
    # strong joints: a bridge broken by a fight on it would leave no way over the acid
    for i in (1, 2):
        L.joint("joint_strong", ACID2[0] + step * i, y)
    L.com("physics", "DrillingRig_com", 2360, F3 - 40, 160, 80, alias="drillingRig1", enableLimit=True,
          lowerLimit=2280, upperLimit=2760)
    rubble(L, 2640, F3, ACID2[0] - 50)
    L.com("physics", "RobotSpade_com", 2820, F3 - 40, 34, 80, alias="robot1", attackDir=1, enableLimit=True,
          lowerLimit=2760, upperLimit=2900)
    P.chest(L, 2900, F3, "gold", "chest5", [("coin", 120), ("armor", 1)])
    L.area("physics", "Exit_com", 2900, F3 - 128, 2940, F3, alias="exit1", levelAlias="level5",
           respawnAlias="respawn1", useKeyObject=False, keyObjectAlias="null")
    # the second way out: up the chute's ledge on F2, a crawl to level 5's upper gallery
    L.area("physics", "Exit_com", 2120, F2 - 328, 2160, F2 - 200, alias="exit2", levelAlias="level5",
           respawnAlias="respawn2", useKeyObject=False, keyObjectAlias="null")
    # the spawn points of the rig hall and the galleries, worked by the hall's timer
    P.spawn(L, 2860, F1, "enemyRespawn1", "zombie", 1, facing=1)
    P.spawn(L, 1300, F2, "enemyRespawn2", "zombieArmor", 1, facing=-1)
    P.spawn(L, 200, F2, "enemyRespawn3", "spider", 1, facing=-1)
    P.spawn(L, 1200, F3, "enemyRespawn4", "zombie", 2, facing=1)
    P.spawn(L, 2200, F3, "enemyRespawn6", "zombie", 1, facing=1)
    P.spawn(L, 2800, F3, "enemyRespawn7", "zombieBomb", 1, facing=1)
    P.trigger(L, 2620, 300, 2680, F1, targetAlias="enemyRespawn1")
    P.trigger(L, 1600, 800, 1640, F2, targetAlias="enemyRespawn2")
    L.com("physics", "TaskManager_com", 2000, 1250, 32, 32, alias="taskHall", cycle=False, enable=False,
          targetAlias1="enemyRespawn4", delay1=0, targetAlias2="enemyRespawn6", delay2=4,
          targetAlias3="enemyRespawn7", delay3=6, targetAlias4="null", delay4=0)
    P.trigger(L, 1880, 1300, 1920, F3, targetAlias="taskHall")
    P.insects(L, 600, F3 - 80, count=7)
    P.insects(L, 2450, F3 - 80, color="pink", count=4)
    P.chest(L, 1800, F3 - 240, "silver", "chest6", [("ammoShotgun", 3), ("aidkit", 1)])
    P.chest(L, 600, F3, "bronze", "chest7", [("ammoDefault", 2), ("coin", 40)])
    # the walls: behind the lifts (no way back while they are away), the rubble's seal
    P.wall(L, LIFT1[1], F2 - 140, LIFT1[1] + 8, F2, "wallLift1", created=False)
    P.wall(L, LIFT2[0] - 8, F3 - 140, LIFT2[0], F3, "wallLift2", created=False)
    P.wall(L, 2600, C3, 2616, F3 - 120, "wallRubble", created=True)
    L.body("wood1", 860, F1 - 9, 84, 18)
    # a miners' board hangs from a hook by one pin
    L.body("circle_connect_place", 1560, C1 + 10, 14, 14, circle=True)
    L.body("wood4", 1560, C1 + 26, 68, 22)
    L.joint("joint_basic", 1560, C1 + 16)
    L.circle(1180, F1 - 172, 8)
    L.body("wood2", 1300, F2 - 9, 80, 18)
    L.body("wood3", 2700, F2 - 9, 82, 18)
    L.body("wood4", 2720, F2 - 29, 68, 22)
    L.body("wood5", 500, F3 - 9, 70, 17)
    L.body("wood6", 1000, F3 - 10, 76, 20)
    L.body("wood7", 2280, F1 - 9, 82, 18)
    L.body("wood8", 2300, F1 - 26, 62, 16)
    return L, solids, thin


def lift(L, n, shaft, top, bottom, state):
    """A lift in its shaft from the floor `top` down to `bottom`, with a panel on each side of the
    shaft on both floors."""
    x = (shaft[0] + shaft[1]) / 2
    alias = "elevator%d" % n
    L.com("physics", "Velevator_com", x, top + 10, 100, 20, alias=alias, targetAlias="null", currentState=state,
          lowerLimit=top + 10, upperLimit=bottom + 10)
    for k, (px, floor) in enumerate(((shaft[0] - 40, top), (shaft[1] + 40, top), (shaft[0] - 40, bottom),
                                     (shaft[1] + 40, bottom))):
        P.button(L, "VelevatorControl_com", px, floor, "elevator%dControl%d" % (n, k + 1), alias)


def chute(L, x, ceiling, alias, names):
    """Stones hanging in a crack of the ceiling; a drop action on each, all under one alias."""
    for k, name in enumerate(names):
        sx, sy = x + 26 * k, ceiling + 16
        L.body(name, sx, sy, 24, 24)
        L.com("physics", "Action_com", sx, sy, 8, 8, action="dropRock", alias=alias, delay=0.2 * k,
              effect="fallingDust", sound="none")


def rubble(L, x, floor, switch_x):
    """The rock fall that closes the last tunnel: a heap of stones pinned together, which the
    rig's drill (or enough shots) breaks; the actions drop the loose ones above it."""
    stones = (("rock7", 0, 22, 24), ("rock8", 40, 51, 35), ("rock9", 80, 36, 31), ("rock10", 20, 33, 32),
              ("rock11", 60, 29, 23), ("rock12", 100, 19, 21))
    for k, (name, dx, w, hgt) in enumerate(stones):
        y = floor - hgt / 2 - (36 if k >= 3 else 0)
        L.body(name, x + dx, y, w, hgt)
    L.body("wood_weak1", x - 30, floor - 42, 84, 18, rotation=90)
    L.body("wood_weak2", x - 30, floor - 88, 80, 18)
    L.body("wood_weak4", x + 130, floor - 36, 68, 22, rotation=90)
    L.body("wood_weak5", x + 130, floor - 76, 70, 17)
    L.body("wood_weak7", x + 50, floor - 110, 82, 18)
    L.body("wood_weak8", x + 90, floor - 110, 62, 16)
    L.joint("joint_basic", x - 30, floor - 82)
    L.joint("joint_basic", x + 130, floor - 69)
    for k, (name, dx, w, hgt) in enumerate(stones[:5]):
        L.com("physics", "Action_com", x + dx, floor - hgt / 2 - (36 if k >= 3 else 0), 8, 8, action="dropRock",
              alias="rubbleLoose", delay=0.1 * k, effect="fallingDust", sound="none")
    # the miners' switch brings the loose stones down and opens the way over the heap; it hangs
    # at the near lip of the acid pit, ahead of the rig (beside the heap he stood on the rig's
    # roof, out of its reach)
    P.button(L, "ButtonWall_com", switch_x, floor, "buttonRubble", "rubbleLoose", state="on")
    L.com("physics", "ActionChain_com", x - 120, floor - 100, 16, 16, alias="rubbleLoose", delay=0.5,
          targetAlias="wallRubble", makeEffect="none")


# ------------------------------------------------------------------------ the art
def art():
    """What the painters of caves.py draw for level 4: a working mine, its timber, its rails,
    its machines, and the rig hall."""
    fg = []
    for x, y0, y1 in ((136, C1, F1), (2460, C1, F1), (2018, C2 + 120, F2 - 196), (1420, C3, F3), (2600, C3, F3 - 120)):
        fg.append(A.prop(x, y0, y1))
    fg += [A.acid(ACID1[0], ACID1[1], F2 + 30, F2 + 100), A.acid(ACID2[0], ACID2[1], F3 + 30, F3 + 100)]
    for x0, x1, y in ((ACID1[0] - 24, ACID1[0], F2), (ACID1[1], ACID1[1] + 24, F2), (ACID2[0] - 24, ACID2[0], F3),
                      (ACID2[1], ACID2[1] + 24, F3), (LIFT1[0] - 24, LIFT1[0], F1), (LIFT1[1], LIFT1[1] + 24, F1),
                      (LIFT2[0] - 24, LIFT2[0], F2), (LIFT2[1], LIFT2[1] + 24, F2)):
        fg.append(A.hazard_lip(x0, x1, y))
    fg += [A.lintel(2000, 2100, C2 + 110), A.sign(2620, 200, "SHOP"), A.sign(2700, 560, "LIFT 1"),
           A.sign(340, 1072, "LIFT 2"), A.sign(1560, 1180, "RIG HALL"), A.sign(2800, 1200, "EXIT")]
    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3)]
    bg = [shaft(LIFT1[0], F1, LIFT1[1], C2), shaft(LIFT2[0], F2, LIFT2[1], C3),
          A.frames(200, 2900, C1, F1, 352), A.rails(160, 2760, F1), A.lantern(400, C1 + 30), A.lantern(1200, C1 + 30),
          A.lantern(2100, C1 + 30), A.cart(1380, F1), A.crates(2200, F1), A.crystals(700, F1, 3),
          A.tunnel(1700 - 48, F1, 96, 140),
          A.frames(300, 2760, C2, F2, 320), A.rails(320, 2760, F2), A.lantern(2500, C2 + 30), A.lantern(1700, C2 + 30),
          A.lantern(900, C2 + 30), A.machine(2500, F2, 160, 110), A.crates(1100, F2), A.bones(600, F2),
          A.tunnel(480 - 48, F2, 96, 140), A.ladder(2104, F2 - 200, F2),
          A.frames(320, 1400, C3, F3, 300), A.lantern(600, C3 + 30), A.machine(1500, F3 - 0, 380, 200),
          A.lantern(1720, C3 + 30), A.crates(2400, F3), A.rails(2240, 2944, F3), A.tunnel(2860, F3, 84, 150),
          A.crystals(1100, F3, 4), A.bones(2300, F3), hoist_frame()]
    rooms = [r + ("rust",) for r in rooms]
    return fg, rooms, [], bg


def shaft(x0, y0, x1, y1):
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.VOID)
        p.rects([(x0 + 8, y0, 6, y1 - y0), (x1 - 14, y0, 6, y1 - y0)], A.TIMBER_SHADE)
        p.rects([(x0 + 8, y0, 2, y1 - y0), (x1 - 14, y0, 2, y1 - y0)], A.TIMBER)
    return draw


def hoist_frame():
    """The rig hall's head frame: two tall timber legs and a sheave at the top, the hoist's cable."""
    def draw(p):
        p.rects([(1650, C3 + 10, 12, F3 - C3 - 10), (1780, C3 + 10, 12, F3 - C3 - 10)], A.TIMBER_SHADE)
        p.rect(1640, C3 + 10, 164, 14, A.TIMBER)
        p.circle(1720, C3 + 40, 18, A.RAIL)
        p.circle(1720, C3 + 40, 6, A.OUTLINE)
        p.rect(1719, C3 + 40, 2, F3 - 270 - C3 - 40, A.OUTLINE)
    return draw
