"""Level 16: the last laboratory, where the robot boss guards the time machine. The design on
paper is tools/levelgen/level16.md; this module places it on the 24 x 14 grid of 128-pixel cells.

Three floors: F1 (floor line y 512) to the right, from the arrival past the radio and the
shelter's back door to the first lift; F2 (1024) to the left through the cable hall, the double
door and the biobots' waves to the second lift; F3 (1536) to the right through the last waves into
the robot boss's arena and, once it has fallen, the time machine's hall at the east end, where the
machine carries the hero out of the game ("complete").
"""
import math

from layout import Layout
import lab as A
import placing as P

F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 24 * 128, 14 * 128
LIFT1 = (2768, 2880)           # the first lift's shaft through F1's slab (east end)
LIFT2 = (192, 304)             # the second lift's shaft through F2's slab (west end)
GATE = 1000                    # the shelter's gate on F1, opened by the back door's call
ARENA = (1560, 2200)           # the robot boss's arena on F3
# the arena's mouth: a doorway too low for the robot boss (its hull stands some 130 px high), under
# which the hero walks; the boss cannot follow him out to the checkpoint, and what it lobs at him
# there meets the lintel
MOUTH = (1488, 1544, F3 - 112)
HALL = 2240                    # the hall gate: the time machine's hall lies east of it
MACHINE = 2700                 # the time machine's x on F3
BOSS = 2100

KINDS = {
    "EnemyRespawn_com": {"foreground": 7, "physics": 6}, "ActionChain_com": {"physics": 4},
    "Action_com": {"physics": 6}, "BackDoor1_com": {"physics": 4}, "BackDoor2_com": {"physics": 3},
    "BarrelFuel_com": {"physics": 5}, "BiobotAdvanced_com": {"physics": 13}, "Biobot_com": {"physics": 17},
    "ButtonKey_com": {"physics": 1}, "ButtonWall_com": {"physics": 1}, "CameraAnchor_com": {"physics": 1},
    "Chest_com": {"physics": 3, "points": 1}, "Creator_com": {"physics": 12}, "DoorDouble_com": {"physics": 1},
    "DynamicWall_com": {"physics": 6}, "Flasher_com": {"physics": 1}, "Gear_com": {"physics": 1},
    "HelevatorControl_com": {"physics": 2}, "Helevator_com": {"physics": 1}, "Insects_com": {"physics": 1},
    "Locker_com": {"physics": 11}, "Music_com": {"physics": 5}, "Mutant_com": {"physics": 6},
    "Robobot_com": {"physics": 1}, "Rope_com": {"physics": 19}, "Script_com": {"physics": 2},
    "ShopStorage_com": {"physics": 2}, "ShopTerminal_com": {"physics": 2}, "SkeletonHelmet_com": {"physics": 2},
    "StaticEffect_com": {"physics": 2}, "Supply_com": {"physics": 7}, "TaskManager_com": {"physics": 4},
    "TimeMachine_com": {"physics": 1}, "VPulloutPlatform_com": {"physics": 2},
    "VelevatorControl_com": {"physics": 4}, "Velevator_com": {"physics": 2}, "WireIn_com": {"physics": 2},
    "WireOut_com": {"physics": 2}, "WayPoint_com": {"points": 39}, "Respawn_com": {"respawns": 8},
    "Trigger_com": {"triggers": 41}, "Destructor_com": {"destroyers": 4},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "taskManager4": ["TaskManager_com"],
    "backDoor4": ["BackDoor1_com", "BackDoor2_com"], "camera1": ["CameraAnchor_com"],
}
SCENES = {"s16_sos": "scriptSos", "s16_theEnd": "scriptTheEnd"}
NAMES = {"wood2", "wood3", "wood4", "wood5", "wood7"} | {"rock%d" % k for k in range(2, 12)} | {
    "circle", "connect_place", "joint_basic", "joint_static", "joint_weak"}
LAYERS = ["ground", "bodies", "foreground", "physics", "joints", "points", "respawns", "triggers", "destroyers"]

ROUTE = [
    (330, F1, "start"), (LIFT1[0] + 56, F1, "walk"), (LIFT1[0] + 56, F2, "ride"),
    (LIFT2[0] + 56, F2, "walk"), (LIFT2[0] + 56, F3, "ride"), (MACHINE, F3, "walk"),
]
# every locked area is fired ahead of him
FIRED_AT_START = ("creator0",)


def build():
    L = Layout(24, 14)
    solids = []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(W - 128, 0, W, H)
    solid(128, F1, LIFT1[0], C2)
    solid(LIFT1[1], F1, W - 128, C2)
    solid(128, F2, LIFT2[0], C3)
    solid(LIFT2[1], F2, LIFT1[0], C3)
    solid(LIFT1[0], F2 + 20, LIFT1[1], C3)
    solid(LIFT1[1], F2, W - 128, C3)
    solid(128, F3, LIFT2[0], H)
    solid(LIFT2[0], F3 + 20, LIFT2[1], H)
    solid(LIFT2[1], F3, W - 128, H)
    solid(MOUTH[0], C3, MOUTH[1], MOUTH[2])
    L.circle(LIFT1[1] + 4, F1 + 4, 4)
    thin = []

    creators(L)
    f1(L)
    f2(L)
    f3(L)
    bodies(L)
    return L, solids, thin


def creators(L):
    """The entry's area, then each wave of biobots in a locked area of its own, fired ahead of
    him, the arena and the machine's hall."""
    P.creator(L, 136, C1 + 8, 1180, F1 - 8, "creator0", lock=False)
    # a wave is three or four biobots close together: its area is fired about two cells before
    # he reaches it, so that he meets them at his own range rather than under fire from afar
    for alias, x0, x1, y0, y1 in (("creatorWave1", 1290, 1600, C1, F1), ("creatorWave2", 1670, 1950, C1, F1),
                                  ("creatorWave3", 2440, 2760, C1, F1), ("creatorWave4", 2200, 2424, C2, F2),
                                  ("creatorWave5", 1800, 2040, C2, F2), ("creatorWave6", 900, 1110, C2, F2),
                                  ("creatorWave7", 500, 760, C2, F2), ("creatorWave8", 776, 1040, C3, F3),
                                  ("creatorWave9", 1160, 1340, C3, F3),
                                  ("creatorArena", 1900, HALL, C3, F3), ("creatorHall", HALL, 2936, C3, F3)):
        P.creator(L, x0, y0 + 8, x1, y1 - 8, alias, lock=True)


def biobots(L, floor, spots):
    for kind, x, face in spots:
        p = dict(alias="null", allowAttack=True)
        p["attackDit" if kind == "BiobotAdvanced_com" else "attackDir"] = face
        L.com("physics", kind, x, floor - P.BOT_UP, 30, 68, **p)


def ways(L, floor, x0, n, step=100):
    for k in range(n):
        P.way(L, "WayPoint_com", x0 + step * k, floor, layer="points", to_left="none", to_right="none")


def lift(L, n, x, upper, lower, panel_x):
    L.com("physics", "Velevator_com", x, upper + 10, 100, 20, alias="elevator%d" % n, targetAlias="null",
          currentState="up", lowerLimit=upper + 10, upperLimit=lower + 10)
    P.button(L, "VelevatorControl_com", panel_x, upper, "elevatorControl%d" % (2 * n - 1), "elevator%d" % n)
    P.button(L, "VelevatorControl_com", panel_x, lower, "elevatorControl%d" % (2 * n), "elevator%d" % n)


def hung_crate(L, x, ceiling, segments, wood, alias="null", last_joint="joint_basic"):
    """A crate on a chain of rope segments from a ceiling pin; with an alias the pin's joint is a
    pending action, so that a relay drops the crate."""
    L.body("connect_place", x, ceiling + 6, 24, 12)
    L.joint("joint_static", x, ceiling + 9)
    if alias != "null":
        L.com("physics", "Action_com", x, ceiling + 9, 8, 8, action="destroyJoint", alias=alias, delay=0,
              effect="fallingDust", sound="none")
    for k in range(segments):
        L.com("physics", "Rope_com", x, ceiling + 11 + 18 * k, 6, 22, variety="rope")
        if k:
            L.joint("joint_basic", x, ceiling + 18 * k + 2)
    bottom = ceiling + 18 * (segments - 1) + 22
    L.body(wood, x, bottom + 14, 40, 40)
    L.joint(last_joint, x, bottom - 3)


def wire(L, n, x, ceiling, target):
    """A live cable from a ceiling outlet to a junction box; shot through, it sparks."""
    L.com("physics", "WireOut_com", x, ceiling + 10, 12, 12, alias="wire%d" % n, targetAlias=target)
    L.joint("joint_static", x, ceiling + 15)
    L.com("physics", "Rope_com", x, ceiling + 25, 6, 22, variety="wire")
    L.com("physics", "Rope_com", x, ceiling + 43, 6, 22, variety="wire")
    L.joint("joint_basic", x, ceiling + 34)
    L.com("physics", "WireIn_com", x, ceiling + 58, 12, 12, alias="wireIn%d" % n)
    L.joint("joint_basic", x, ceiling + 53)


def f1(L):
    """F1, to the right: the arrival, the radio by the shelter's gate, waves 1 to 3, the first
    shop, the key's ledge and the first lift down."""
    P.music(L, 140, 300, 240, F1, "music1", "normal_music4", "action_music2")
    P.respawn(L, 330, F1, "respawn1")
    P.locker(L, 440, F1, "locker1", [("weaponAK47", 1), ("ammoAK47", 4), ("armor", 1), ("aidkit", 1)])
    L.com("physics", "BarrelFuel_com", 520, F1 - 15, 22, 30, alias="barrel1", damage=3)
    # the radio: the voice in the shelter asks for help and opens its back door
    P.scene(L, 700, 260, "scriptSos", "s16_sos")
    P.trigger(L, 660, 300, 700, F1, targetAlias="scriptSos")
    P.timer(L, 760, 260, "taskManager4", [("flasher1", 0), ("spawnGate", 2)])
    L.com("physics", "Flasher_com", 900, C1 + 30, 32, 16, alias="flasher1", delay=0.2, activated=False)
    P.back_door(L, "BackDoor1_com", 880, F1, "backDoor4", enemies=[("mutant", 1)], target="shelterGate", delay=0.5)
    P.wall(L, GATE, C1, GATE + 16, F1, "shelterGate", created=True, once=True)
    P.spawn(L, 1160, F1, "spawnGate", "skeletonHelmet", 1, facing=1).layer = "foreground"
    # past the gate: the checkpoint, the first two waves in the shelter's store
    P.checkpoint(L, 1100, 1140, F1, "respawn2", "supply1", area="creatorWave1")
    L.of_kind("Supply_com")[-1].layer = "physics"
    biobots(L, F1, [("Biobot_com", 1300, -1), ("Biobot_com", 1370, -1), ("BiobotAdvanced_com", 1440, -1)])
    P.trigger(L, 1490, 300, 1510, F1, targetArea="creatorWave2")
    biobots(L, F1, [("Biobot_com", 1690, -1), ("BiobotAdvanced_com", 1750, -1), ("Biobot_com", 1810, -1)])
    ways(L, F1, 1300, 13, 110)
    P.locker(L, 1300, F1, "locker2", [("ammoAK47", 3), ("armor", 1)])
    L.com("physics", "BarrelFuel_com", 1860, F1 - 15, 22, 30, alias="barrel2", damage=3)
    P.shop(L, 2000, F1, 2120, 1, [("ammoAK47", 4, 50), ("aidkit", 2, 100), ("armor", 1, 250),
                                   ("weaponMachineGun", 1, 600)])
    L.of_kind("ShopStorage_com")[-1].y = C1 + 62
    # the key's ledge: a hoist up to the locker with the yellow key; its sensor hangs above head
    # height, so that it rises only for one who jumps on it, not for one who walks across
    L.com("physics", "VPulloutPlatform_com", 2260, F1 - 6, 96, 12, alias="vpullout1", targetAlias="null",
          currentDir="down", lowerLimit=F1 - 6, upperLimit=F1 - 216, autoAction=True, actionDelay=4)
    P.trigger(L, 2236, F1 - 170, 2284, F1 - 130, targetAlias="vpullout1", once=False)
    P.wall(L, 2320, F1 - 220, 2460, F1 - 204, "keyLedge", created=True)
    P.locker(L, 2420, F1 - 220, "locker3", [("keyYellow", 1), ("coin", 120)])
    # the third wave by the lift, with the mutants out of the store's far door
    biobots(L, F1, [("BiobotAdvanced_com", 2460, -1), ("Biobot_com", 2520, -1), ("BiobotAdvanced_com", 2580, -1),
                    ("Biobot_com", 2640, -1)])
    P.creature(L, "Mutant_com", 2350, F1, "mutant1", 2250, 2500, attack=-1)
    P.back_door(L, "BackDoor2_com", 2600, F1, "backDoor1", enemies=[("mutant", 1), ("skeletonHelmet", 1)])
    P.trigger(L, 2200, 300, 2220, F1, targetAlias="backDoor1")
    P.trigger(L, 2280, 300, 2300, F1, targetArea="creatorWave3")
    # the yellow lock by the arrival opens the store closet behind it: chest1
    L.com("physics", "ButtonKey_com", 250, F1 - 50, 24, 40, variety="yellow", alias="keyLock",
          successAlias="keyWall", failureAlias="null")
    P.wall(L, 212, C1, 228, F1, "keyWall", created=True, once=True)
    P.chest(L, 170, F1, "gold", "chest1", [("coin", 250), ("trophyLife", 1)])
    P.checkpoint(L, 2260, 2320, F1, "respawn3", "supply2", supply_dx=-80)
    L.of_kind("Supply_com")[-1].layer = "physics"
    lift(L, 1, LIFT1[0] + 56, F1, F2, LIFT1[0] - 38)
    # the alarm stops as he leaves the floor
    P.trigger(L, 2620, 300, 2640, F1, targetAlias="flasher1")
    P.spawn(L, 1960, F1, "enemyRespawn9", "mutant", 1, facing=-1).layer = "foreground"
    P.trigger(L, 2400, 300, 2420, F1, targetAlias="enemyRespawn9")
    P.spawn(L, 150, F1, "enemyRespawn10", "mutant", 1, facing=-1)
    P.trigger(L, 1500, 300, 1520, F1, targetAlias="enemyRespawn10")
    P.music(L, 2700, 300, 2760, F1, "music2", "normal_music2", "action_music3")


def f2(L):
    """F2, to the left: the lift's foot, wave 4 under the hung crate, wave 5 in the cable hall
    with its gantry and live wires, the double door and wave 6 behind it, wave 7 by the second
    shop and the second lift down."""
    P.checkpoint(L, 2570, 2620, F2, "respawn4", "supply3", area="creatorWave4", supply_dx=-60)
    L.of_kind("Supply_com")[-1].layer = "physics"
    # the lift's foot: the gun robot comes up behind him from the east end
    P.trigger(L, LIFT1[0], F1 + 200, LIFT1[1], F2, targetAlias="enemyRespawn11", targetRespawn="respawn4")
    hung_crate(L, 2400, C2, 6, "wood2", alias="crateDrop1")
    P.chain(L, 2400, C2 + 150, "chainCrate1", "crateDrop1", delay=0.2)
    biobots(L, F2, [("Biobot_com", 2410, 1), ("BiobotAdvanced_com", 2350, 1), ("Biobot_com", 2290, 1),
                    ("Biobot_com", 2230, 1)])
    P.trigger(L, 2180, 800, 2200, F2, targetArea="creatorWave5")
    biobots(L, F2, [("BiobotAdvanced_com", 2030, 1), ("Biobot_com", 1970, 1), ("Biobot_com", 1910, 1)])
    P.creature(L, "Mutant_com", 2330, F2, "mutant5", 2250, 2410, attack=1)
    P.spawn(L, 2930, F2, "enemyRespawn11", "robotGun", 1, facing=1)
    P.trigger(L, 2300, 800, 2320, F2, targetAlias="backDoor2")
    # the ambush in the cable hall: a door opens, and behind him a spawn point wakes
    P.back_door(L, "BackDoor1_com", 1660, F2, "backDoor6", enemies=[("mutant", 1)])
    P.timer(L, 1660, C2 + 120, "taskAmbush", [("backDoor6", 0), ("enemyRespawn12", 2)])
    P.spawn(L, 1960, F2, "enemyRespawn12", "skeletonHelmet", 1, facing=-1)
    P.trigger(L, 1800, 800, 1820, F2, targetAlias="taskAmbush")
    ways(L, F2, 1700, 13, 100)
    P.locker(L, 2720, F2, "locker4", [("ammoAK47", 4), ("armor", 1), ("aidkit", 1)])
    L.com("physics", "BarrelFuel_com", 2000, F2 - 15, 22, 30, alias="barrel3", damage=3)
    P.back_door(L, "BackDoor1_com", 2300, F2, "backDoor2", enemies=[("skeletonHelmet", 1)])
    P.trigger(L, 2500, 800, 2520, F2, targetAlias="chainCrate1")
    # the cable hall: the gantry's cabin on its rail, the live wires, the gear in the wall
    rail = C2 + 40
    L.ground(1560, rail, 1760, rail + 6)
    P.wall(L, 1754, rail - 24, 1760, rail, "gantryStop", created=True)
    L.com("physics", "Helevator_com", 1620, rail - 10 + 52, 104, 92, alias="helevator1", targetAlias="null",
          currentState="left", lowerLimit=1620, upperLimit=1700)
    P.button(L, "HelevatorControl_com", 1560, F2, "helevatorControl1", "helevator1", state="left")
    P.button(L, "HelevatorControl_com", 1780, F2, "helevatorControl2", "helevator1", state="left")
    wire(L, 1, 1850, C2, "null")
    wire(L, 2, 1910, C2, "null")
    L.com("physics", "Gear_com", 1340, C2 + 90, 70, 70, variety="big", motorSpeed=26, weakJoint=False, rusty=True)
    P.effect(L, 1250, C2 + 12, "steamF2", "smokeWhite", 0.4, (-6, -4), (6, 12), enabled=False)
    P.trigger(L, 1400, 800, 1420, F2, targetAlias="steamF2")
    P.insects(L, 1180, F2 - 90, count=7)
    # the double door: its switch on the east side opens it
    P.checkpoint(L, 1300, 1360, F2, "respawn5", "supply4", area="creatorWave6")
    L.of_kind("Supply_com")[-1].layer = "physics"
    L.com("physics", "DoorDouble_com", 1150, F2 - 53, 64, 284, alias="doorDouble1", targetAlias="null",
          isOpen=False, once=True)
    P.button(L, "ButtonWall_com", 1270, F2, "buttonWall1", "doorDouble1", state="on")
    biobots(L, F2, [("BiobotAdvanced_com", 1090, 1), ("Biobot_com", 1030, 1), ("BiobotAdvanced_com", 970, 1)])
    P.creature(L, "Mutant_com", 940, F2, "mutant2", 900, 1100, attack=1)
    P.locker(L, 1080, F2, "locker5", [("ammoAK47", 3), ("aidkit", 1)])
    P.spawn(L, 1600, F2, "enemyRespawn3", "mutant", 1, facing=-1)
    P.trigger(L, 920, 800, 940, F2, targetAlias="enemyRespawn3", targetArea="creatorWave7")
    # the west end: the seventh wave by the shop, the lift down
    biobots(L, F2, [("Biobot_com", 750, 1), ("BiobotAdvanced_com", 690, 1), ("Biobot_com", 630, 1),
                    ("BiobotAdvanced_com", 570, 1)])
    P.creature(L, "Mutant_com", 820, F2, "mutant6", 700, 880, attack=1)
    # the shelf over the shop: a hoist up to chest2
    L.com("physics", "VPulloutPlatform_com", 880, F2 - 6, 96, 12, alias="vpullout2", targetAlias="null",
          currentDir="down", lowerLimit=F2 - 6, upperLimit=F2 - 216, autoAction=True, actionDelay=4)
    P.trigger(L, 856, F2 - 170, 904, F2 - 130, targetAlias="vpullout2", once=False)
    P.wall(L, 720, F2 - 220, 830, F2 - 204, "shopShelf", created=True)
    P.shop(L, 620, F2, 520, 2, [("ammoMachineGun", 4, 80), ("aidkit", 2, 100), ("armor", 1, 250),
                                 ("ammoAK47", 4, 50)])
    L.of_kind("ShopStorage_com")[-1].y = C2 + 62
    P.locker(L, 760, F2, "locker6", [("aidkit", 1), ("coin", 80)])
    P.back_door(L, "BackDoor2_com", 360, F2, "backDoor3", enemies=[("mutant", 1)])
    P.trigger(L, 700, 800, 720, F2, targetAlias="backDoor3")
    P.chest(L, 770, F2 - 220, "silver", "chest2", [("coin", 150), ("ammoMachineGun", 2)])
    lift(L, 2, LIFT2[0] + 56, F2, F3, LIFT2[1] + 38)
    P.music(L, 1500, 800, 1540, F2, "music3", "normal_music3", "action_music1")
    for k, (x, y) in enumerate(((2200, 800), (1600, 800), (900, 800), (500, 800))):
        P.spawn(L, 150 if k % 2 else 2930, F2, "enemyRespawn%d" % (4 + k),
                "skeletonHelmet" if k % 2 == 0 else "mutant", 1, facing=-1 if k % 2 else 1).layer = "foreground"
        P.trigger(L, x, y, x + 20, F2, targetAlias="enemyRespawn%d" % (4 + k))


def f3(L):
    """F3, to the right: the lift's foot, the machine gun, waves 8 and 9, the checkpoint before
    the arena with the robot boss, the hall gate and the time machine's hall."""
    P.respawn(L, 430, F3, "respawn6")
    P.supply(L, 470, F3, "supply5")
    P.trigger(L, 200, F3 - 128, 480, F3, targetRespawn="respawn6", targetAlias="supply5")
    # the checkpoint's chest is refilled as he passes it again after a death
    P.trigger(L, 560, 1400, 580, F3, targetAlias="supply5", once=False)
    L.of_kind("Supply_com")[-1].layer = "physics"
    # the machine gun for the boss, in the chest by the lift's foot
    P.chest(L, 520, F3, "gold", "chest3", [("weaponMachineGun", 1), ("ammoMachineGun", 4), ("coin", 60)])
    P.locker(L, 600, F3, "locker7", [("ammoAK47", 4), ("armor", 1), ("aidkit", 2)])
    # the eighth wave is built once he is down and past the chest with the machine gun (built
    # from F2, its first biobot shot him on the lift, out of his own range)
    P.trigger(L, 590, 1400, 610, F3, targetArea="creatorWave8")
    biobots(L, F3, [("Biobot_com", 790, -1), ("BiobotAdvanced_com", 850, -1), ("Biobot_com", 910, -1)])
    P.trigger(L, 990, 1400, 1010, F3, targetArea="creatorWave9")
    biobots(L, F3, [("BiobotAdvanced_com", 1170, -1), ("Biobot_com", 1230, -1), ("BiobotAdvanced_com", 1290, -1)])
    P.back_door(L, "BackDoor2_com", 380, F3, "backDoor7", enemies=[("skeletonHelmet", 1)])
    P.trigger(L, 940, 1400, 960, F3, targetAlias="backDoor7")
    P.spawn(L, 150, F3, "enemyRespawn8", "mutant", 1, facing=-1).layer = "foreground"
    P.trigger(L, 900, 1400, 920, F3, targetAlias="enemyRespawn8")
    ways(L, F3, 560, 13, 110)
    hung_crate(L, 820, C3, 4, "wood3", alias="crateDrop2", last_joint="joint_weak")
    P.chain(L, 820, C3 + 120, "chainCrate2", "crateDrop2", delay=0.1)
    P.trigger(L, 660, 1400, 680, F3, targetAlias="chainCrate2")
    hung_crate(L, 1020, C3, 5, "wood5")
    L.com("physics", "BarrelFuel_com", 1330, F3 - 15, 22, 30, alias="barrel4", damage=3)
    P.locker(L, 660, F3, "locker8", [("ammoAK47", 3), ("aidkit", 1)])
    P.creature(L, "Mutant_com", 990, F3, "mutant3", 950, 1030, attack=-1)
    P.creature(L, "SkeletonHelmet_com", 1140, F3, "skeletonHelmet1", 1080, 1160, attack=-1)
    P.back_door(L, "BackDoor1_com", 1120, F3, "backDoor5", enemies=[("mutant", 1)])
    P.trigger(L, 1360, 1400, 1380, F3, targetAlias="backDoor5")
    # the checkpoint before the arena: he comes back here, rounds and health topped up
    P.checkpoint(L, 1340, 1390, F3, "respawn7", "supply6", area="creatorHall", supply_dx=-60)
    L.of_kind("Supply_com")[-1].layer = "physics"
    # after a death in the arena he passes the checkpoint's chest again: it is refilled
    P.trigger(L, 1400, 1400, 1420, F3, targetAlias="supply6", once=False)
    P.locker(L, 1240, F3, "locker9", [("ammoAK47", 4), ("aidkit", 2), ("armor", 1)])
    # the arena: the boss wakes as he comes in, shows its bar; its spawn points call mutants
    L.com("physics", "Robobot_com", BOSS, F3 - 101.5, 180, 200, alias="robobot1", attackDir=-1,
          targetAlias="chainBossDead", enemyRespawn1="enemyRespawn1", enemyRespawn2="enemyRespawn2",
          showHealthBar=True)
    # the boss's bay is built only as he comes into the arena (the boss roams, and built any
    # earlier it came out to meet him on his way), and the boss is woken a step later, once it
    # has been built
    P.trigger(L, 1620, 1400, 1660, F3, targetArea="creatorArena")
    P.trigger(L, 1700, 1400, 1720, F3, targetAlias="robobot1")
    P.music(L, 1420, 1200, 1460, F3, "musicBoss", "boss_music1", "boss_music1", force=True)
    P.spawn(L, 1430, F3, "enemyRespawn1", "mutant", 1, facing=-1)
    P.spawn(L, 2160, F3, "enemyRespawn2", "robotPick", 1, facing=1)
    P.creature(L, "Mutant_com", 1650, F3, "mutant4", 1560, 1750, attack=1)
    P.creature(L, "SkeletonHelmet_com", 1780, F3, "skeletonHelmet2", 1700, 1850, attack=1)
    L.com("physics", "BarrelFuel_com", 1700, F3 - 15, 22, 30, alias="barrel5", damage=3)
    P.locker(L, 1440, F3, "locker10", [("weaponRPG7", 1), ("ammoRPG7", 6), ("aidkit", 1)])
    # its fall opens the hall gate and brings the quiet back
    P.chain(L, BOSS, C3 + 60, "chainBossDead", "taskEnd", delay=1)
    P.timer(L, 2000, C3 + 60, "taskEnd", [("hallGate", 0), ("musicEnd", 0.5)])
    P.wall(L, HALL, C3, HALL + 16, F3, "hallGate", created=True, once=True)
    P.music(L, 2300, 1300, 2340, F3, "musicEnd", "normal_music1", "normal_music1", force=True)
    # the hall: the machine on its plinth, the last lines, the way out of the game
    P.checkpoint(L, 2280, 2340, F3, "respawn8", "supply7")
    P.trigger(L, 2380, 1400, 2400, F3, targetAlias="taskSparks")
    L.of_kind("Supply_com")[-1].layer = "physics"
    L.com("physics", "CameraAnchor_com", MACHINE, F3 - 180, 24, 24, alias="camera1")
    P.scene(L, 2500, 1260, "scriptTheEnd", "s16_theEnd")
    P.trigger(L, 2420, 1400, 2460, F3, targetAlias="scriptTheEnd")
    # it stands on the floor (its art reaches 62 px below its centre), so that one standing by it
    # is within reach of its door
    L.com("physics", "TimeMachine_com", MACHINE, F3 - 62, 120, 127, alias="timeMachine1", activated=True,
          canEnter=True, levelAlias="complete", respawnAlias="respawn1")
    P.effect(L, MACHINE - 120, C3 + 20, "sparksHall", "tinyFire", 0.5, (-10, -40), (10, -10))
    P.locker(L, 2900, F3, "locker11", [("coin", 200), ("trophyAccuracy", 1)])
    L.com("points", "Chest_com", 2860, F3 - 14, 32, 28,
          **P.items(dict(variety="gold", alias="chest4", targetAlias="null"), [("coin", 300)]))


def bodies(L):
    """Crates and broken stone lying about; the stones hung over the arena's mouth."""
    for name, x, floor in (("wood4", 1900, F1), ("wood7", 2100, F2), ("wood4", 2300, F3 - 0)):
        L.body(name, x, floor - 20, 40, 40)
    for k, (name, x, floor) in enumerate((("rock6", 540, F1), ("rock7", 1250, F2), ("rock8", 2560, F2),
                                          ("rock9", 340, F3), ("rock10", 1800, F3), ("rock11", 2200, F1))):
        L.body(name, x, floor - 14, 30, 28)
    for k, (name, x) in enumerate((("rock2", 1960), ("rock3", 2000), ("rock4", 2040), ("rock5", 2080))):
        L.body(name, x, C3 + 16, 30, 28)
        L.com("physics", "Action_com", x, C3 + 16, 8, 8, action="dropRock", alias="arenaStones", delay=0.15 * k,
              effect="fallingDust", sound="none")
    P.chain(L, 2020, C3 + 60, "chainStones", "arenaStones", delay=0.3)
    P.trigger(L, 1750, 1400, 1770, F3, targetAlias="chainStones")
    P.timer(L, 1620, C3 + 100, "taskSparks", [("sparksHall", 0)], cycle=False)
    for k, (x, y) in enumerate(((640, C1 + 40), (200, C2 + 40), (2880, C2 + 40), (400, C3 + 40))):
        L.area("destroyers", "Destructor_com", x - 20, y - 8, x + 20, y + 8, alias="sweep%d" % (k + 1))


# ------------------------------------------------------------------------ the art
# The last lab is colder and darker than the others: the lab's painters with a palette of
# blue-grey steel, frosted lips and cold pipes (the names are lab.py's).
COLD = {
    "VOID": "#090D13", "BACK_DARK": "#121A24", "BACK": "#1B2634", "BACK_LIGHT": "#293A4C",
    "SOLID": "#425468", "SOLID_SHADE": "#2A3646", "SOLID_DEEP": "#1F2834", "LIP": "#86A8C0",
    "LIP_HL": "#BFD8EA", "OUTLINE": "#070A0F", "PIPE": "#4A5F70", "PIPE_HL": "#6C8798",
    "PIPE_SHADE": "#34465A", "PIPE_LINE": "#141B24",
}
CABLE, CABLE_HL, CLAMP = "#151A20", "#2E3946", "#5B6C7E"
FROST, GLOW, GLOW_DEEP = "#CFE6F5", "#7FE8FF", "#1D5A6E"


class Cold:
    """lab.py's foreground and background painted with the cold palette."""

    @staticmethod
    def _paint(fn, *args):
        saved = {k: getattr(A, k) for k in COLD}
        for k, v in COLD.items():
            setattr(A, k, v)
        try:
            return fn(*args)
        finally:
            for k, v in saved.items():
                setattr(A, k, v)

    @staticmethod
    def foreground(*args):
        return Cold._paint(A.foreground, *args)

    @staticmethod
    def background(*args):
        return Cold._paint(A.background, *args)


PAINTERS = Cold


def cable_trunk(x0, x1, y, n=3, clamps=160):
    """The trunk of heavy cables that runs from every floor down to the machine hall: rubber
    cables side by side with a lit top edge, held by clamps to the ceiling."""
    def draw(p):
        for k in range(n):
            cy = y + 7 * k
            p.rect(x0, cy, x1 - x0, 6, CABLE)
            p.rect(x0, cy, x1 - x0, 1, CABLE_HL)
        top, bottom = y - 4, y + 7 * n + 2
        p.rects([(cx, top, 10, bottom - top) for cx in range(x0 + 20, x1 - 10, clamps)], CLAMP)
        p.rects([(cx + 4, top - 8, 2, 8) for cx in range(x0 + 20, x1 - 10, clamps)], A.OUTLINE)
    return draw


def trunk_down(x, y0, y1, n=3):
    """The trunk turning down a wall."""
    def draw(p):
        for k in range(n):
            p.rect(x + 7 * k, y0, 6, y1 - y0, CABLE)
            p.rect(x + 7 * k, y0, 1, y1 - y0, CABLE_HL)
        p.rects([(x - 3, cy, 7 * n + 6, 8) for cy in range(y0 + 30, y1 - 10, 120)], CLAMP)
    return draw


def frost(x0, x1, floor):
    """Rime along the foot of a wall: a pale band with flecks."""
    def draw(p):
        p.rect(x0, floor - 14, x1 - x0, 14, FROST, opacity=0.12)
        p.rect(x0, floor - 6, x1 - x0, 6, FROST, opacity=0.2)
        p.rects([(fx, floor - 10 - (fx * 7) % 9, 3, 2) for fx in range(x0 + 6, x1 - 6, 23)], FROST)
    return draw


def radio(x, floor):
    """The radio set by the shelter's gate: a steel case on a shelf, its dial lit, a speaker
    grille, a whip aerial and its lead up into the trunk."""
    def draw(p):
        top = floor - 170
        p.rect(x - 6, top + 64, 132, 8, A.SOLID_SHADE)
        p.rect(x - 1, top - 1, 122, 66, A.OUTLINE)
        p.rect(x, top, 120, 64, "#3A4A3E")
        p.rect(x, top, 120, 3, "#5E7262")
        p.rects([(x + 8, gy, 44, 2) for gy in range(top + 10, top + 56, 5)], A.OUTLINE)
        p.rect(x + 60, top + 10, 52, 20, GLOW_DEEP)
        p.rect(x + 64, top + 19, 44, 2, GLOW)
        p.rect(x + 84, top + 12, 2, 16, A.ALARM)
        p.circle(x + 72, top + 46, 7, A.SOLID)
        p.circle(x + 98, top + 46, 7, A.SOLID)
        p.rect(x + 108, top - 90, 2, 90, A.LIP)
        p.rect(x + 8, C1 + 30, 2, top - C1 - 30, CABLE)
    return draw


def machine_hall():
    """The time machine's hall, the end of the trunk: a vault of steel ribs over the machine,
    two coil towers, rings of cold light behind it and the cables coming down into its plinth."""
    def draw(p):
        x0, x1 = HALL + 40, 2930
        # the vault's ribs
        for k, rx in enumerate(range(x0, x1, 96)):
            p.rect(rx, C3 + 24, 14, F3 - C3 - 24, A.BACK_LIGHT)
            p.rect(rx, C3 + 24, 3, F3 - C3 - 24, A.LIP)
        # rings of light behind the machine
        for r, col in ((210, A.BACK_DARK), (186, GLOW_DEEP), (176, A.BACK_DARK), (150, GLOW_DEEP), (142, A.VOID)):
            p.circle(MACHINE, F3 - 150, r, col)
        p.rects([(MACHINE - 2, F3 - 360, 4, 30), (MACHINE - 2, F3 - 30, 4, 20)], GLOW)
        # the coil towers
        for cx in (MACHINE - 200, MACHINE + 170):
            p.rect(cx, C3 + 60, 30, F3 - C3 - 60, A.SOLID_SHADE)
            p.rects([(cx + 3, cy, 24, 6) for cy in range(C3 + 70, F3 - 20, 18)], "#B87333")
            p.rect(cx, C3 + 60, 30, 3, A.LIP)
            p.rect(cx + 8, C3 + 48, 14, 12, GLOW)
        # the floor plate it stands on: a glow line over a grating
        p.rect(MACHINE - 160, F3 - 10, 320, 10, A.SOLID_SHADE)
        p.rect(MACHINE - 160, F3 - 10, 320, 2, GLOW)
        p.rects([(gx, F3 - 7, 3, 6) for gx in range(MACHINE - 152, MACHINE + 156, 12)], A.OUTLINE)
    return draw


def arena():
    """The boss's arena, the lab's test bay: a hazard ring painted on the floor line, the bay's
    machinery along its back wall (a pair of coolant vessels, a press frame, the pipes and the
    cable trunk feeding them), scorch on the walls and two broken columns."""
    def draw(p):
        x0, x1 = ARENA
        p.rect(x0, F3 - 50, x1 - x0, 50, A.BACK_DARK)
        A.hazard_band(x0 + 20, x1 - 20, F3 - 58, 6)(p)
        # the coolant vessels: tall glass drums of cold liquid in steel caps, their feed pipes
        # up into the ceiling's trunk
        for vx in (1630, 2010):
            A.tank(vx, F3 - 50, 210, liquid=GLOW_DEEP)(p)
            A.pipes_vertical(vx + 20, C3 + 60, F3 - 260, 1)(p)
        # the test press between them: two uprights, a crosshead and its ram, dented
        px0, px1, top = 1760, 1940, C3 + 70
        p.rect(px0, top, 24, F3 - 50 - top, A.SOLID_SHADE)
        p.rect(px1 - 24, top, 24, F3 - 50 - top, A.SOLID_SHADE)
        p.rects([(px0, top, 3, F3 - 50 - top), (px1 - 24, top, 3, F3 - 50 - top)], A.LIP)
        p.rect(px0 - 8, top, px1 - px0 + 16, 34, A.SOLID)
        p.rect(px0 - 8, top, px1 - px0 + 16, 3, A.LIP)
        A.hazard_band(px0 + 4, px1 - 4, top + 34, 8)(p)
        p.rect((px0 + px1) // 2 - 20, top + 42, 40, 70, A.PIPE_SHADE)
        p.rect((px0 + px1) // 2 - 16, top + 42, 6, 70, A.PIPE)
        p.rect((px0 + px1) // 2 - 44, top + 112, 88, 18, A.SOLID)
        # scorch: soot blown over the wall behind the fight, in soft blots
        for sx, sy, r in ((1600, F3 - 120, 44), (1648, F3 - 150, 30), (1870, F3 - 100, 36), (2090, F3 - 130, 40),
                          (2120, F3 - 170, 24)):
            for cx, cy, rr in ((sx, sy, r), (sx + r // 3, sy + r // 4, r // 2)):
                p.poly([(cx + rr * math.cos(k * math.pi / 8), cy + 0.7 * rr * math.sin(k * math.pi / 8))
                        for k in range(16)], "#0D1117", opacity=0.3)
        for cx, h in ((1330, 220), (2120, 160)):
            p.rect(cx, F3 - h, 36, h, A.SOLID_SHADE)
            p.poly([(cx, F3 - h), (cx + 12, F3 - h - 18), (cx + 24, F3 - h - 6), (cx + 36, F3 - h - 22),
                    (cx + 36, F3 - h)], A.SOLID_SHADE)
            p.rect(cx, F3 - h, 3, h, A.LIP)
        A.stripes_sign(x0 + 30, C3 + 60, 60, 14)(p)
    return draw


def mouth():
    """The arena's low mouth: a bulkhead hanging from the ceiling, its lower edge a steel beam in
    hazard stripes, warning plates either side, the jambs striped down to the floor."""
    def draw(p):
        x0, x1, y = MOUTH
        A.lintel_frame(x0 - 6, x1 + 6, y)(p)
        p.rects([(x0 + 8, cy, x1 - x0 - 16, 3) for cy in range(C3 + 30, y - 40, 36)], A.SOLID_SHADE)
        A.hazard_post(x0 - 16, y, F3 - 4, 8)(p)
        A.hazard_post(x1 + 8, y, F3 - 4, 8)(p)
    return draw


def undercroft(x0, x1, top, bottom):
    """What lies under the last floor's plating: service panels in the mass with their seams and
    bolts, a pair of ducts and the grates over them, so that the deep floor reads as machinery and
    not as one plain slab."""
    def draw(p):
        y0 = top + 28
        for px in range(x0 + 16, x1 - 120, 256):
            p.rect(px, y0, 224, bottom - y0 - 24, A.SOLID_DEEP)
            p.rect(px, y0, 224, 2, A.SOLID)
            p.rects([(px + 6, y0 + 6, 3, 3), (px + 215, y0 + 6, 3, 3), (px + 6, bottom - 36, 3, 3),
                     (px + 215, bottom - 36, 3, 3)], A.LIP)
            # the grate over the ducts
            p.rect(px + 40, y0 + 30, 144, 40, A.OUTLINE)
            p.rects([(gx, y0 + 33, 4, 34) for gx in range(px + 44, px + 180, 10)], A.SOLID_SHADE)
        for k, dy in enumerate((y0 + 110, y0 + 150)):
            p.rect(x0 + 16, dy, x1 - x0 - 32, 16, A.PIPE_SHADE)
            p.rect(x0 + 16, dy + 3, x1 - x0 - 32, 4, A.PIPE)
            p.rects([(fx, dy - 3, 8, 22) for fx in range(x0 + 60 + 40 * k, x1 - 30, 192)], A.PIPE_LINE)
    return draw


def art():
    fg = []
    for y in (C1, C2, C3):
        fg.append(A.pipe_run(136, 2936, y + 6))
    for x0, x1, y in ((LIFT1[0] - 20, LIFT1[0], F1), (LIFT1[1], LIFT1[1] + 20, F1),
                      (LIFT2[1], LIFT2[1] + 20, F2)):
        fg.append(A.hazard_band(x0, x1, y + 6))
    for x, y in ((600, C1 + 420), (1500, C1 + 420), (2400, C1 + 420), (500, C2 + 420), (1900, C2 + 420),
                 (700, C3 + 420), (1600, C3 + 420)):
        fg.append(A.vent(x, y + 30))
    fg += [mouth(), undercroft(LIFT2[1], W - 128, F3, H)]
    fg += [A.sign(400, F1 - 230, "L1"), A.sign(2560, F2 - 230, "L2"), A.sign(620, F3 - 230, "L3"),
           A.sign(MACHINE - 40, C3 + 14, "CHRONO", fill=GLOW)]
    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3)]
    bg = [cable_trunk(136, 2936, C1 + 30), trunk_down(2900, C1 + 50, F1),
          cable_trunk(136, 2936, C2 + 30), trunk_down(150, C2 + 50, F2),
          cable_trunk(136, HALL + 100, C3 + 30), cable_trunk(HALL + 100, 2930, C3 + 30, clamps=96),
          trunk_down(MACHINE + 230, C3 + 50, F3 - 18)]
    # F1: the arrival, the radio, the shelter's store, the first shop, the key's ledge
    bg += [A.shelves(140, F1, w=66), radio(560, F1), A.doorway_dark(826, F1), A.shelves(1350, F1), A.console(1500, F1),
           A.tank(1700, F1, 150, liquid="#6FA0C8"), A.shelves(2340, F1), A.cabinet(2640, F1),
           frost(128, 2768, F1)]
    # F2: the crate's hall, the cable hall, the double door, the second shop
    bg += [A.console(2500, F2), A.doorway_dark(2246, F2), A.tank(1900, F2, 150, liquid="#6FA0C8"),
           A.pipes_vertical(1380, C2 + 40, F2, 3), A.doorway_dark(1606, F2), A.shelves(940, F2),
           A.doorway_dark(306, F2), A.cabinet(420, F2), frost(304, 2944, F2)]
    # F3: the last waves, the arena, the hall of the machine
    bg += [A.doorway_dark(326, F3), A.cabinet(600, F3), A.shelves(800, F3), A.doorway_dark(1126, F3), arena(),
           machine_hall(), frost(304, 2944, F3)]
    return fg, rooms, [], bg
