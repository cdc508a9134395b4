"""Level 15: the bunker under the hills, where the truck brings the capsule in and the hero
radios the lab shelter from the control centre. The design on paper is tools/levelgen/level15.md;
this module places it on the 24 x 14 grid of 128-pixel cells.

Three floors: F1 (floor line y 512) to the left, from the garage where the truck stands with the
capsule, through the gate the dad opens, the first biobots and the barracks to lift A; F2 (1024)
to the right through the gear room, the double door of the cell block, the hangar of sleeping
biobots behind its glass and the second wave to lift B; F3 (1536) to the left through the
control centre (the radio scene, lift C up to the store gallery), the third wave, the blast
door and the last wave to the tunnel out towards the lab (level 16).
"""
from layout import Layout
import base as A
import placing as P

PAINTERS = A
F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 24 * 128, 14 * 128
LIFT_A = (200, 300)            # F1 down to F2
LIFT_B = (2700, 2800)          # F2 down to F3
LIFT_C = (2360, 2460)          # F3 up to the store gallery
GALLERY = (2000, 2360, 1280)   # the store gallery over the control centre (x0, x1, deck)
HANGAR = (1940, 2460, 820)     # the hangar of pods over F2's corridor (x0, x1, its floor)
GATE = 2150                    # the garage's double door on F1
CELLS_DOOR = 1250              # the cell block's double door on F2
BLAST = 820                    # the blast door before the tunnel on F3
PIT = 52                       # the buffer pit under each lift's lowest stop
PODS = 14                      # the biobots asleep in the hangar

KINDS = {
    "ActionChain_com": {"physics": 3}, "Action_com": {"physics": 4}, "BackDoor2_com": {"physics": 2},
    "BarrelFuel_com": {"physics": 4}, "Biobot_com": {"physics": 23}, "ButtonWall_com": {"physics": 1},
    "Button_com": {"physics": 1}, "CameraAnchor_com": {"physics": 2}, "Chest_com": {"physics": 2},
    "Creator_com": {"physics": 19}, "DoorDouble_com": {"physics": 2}, "DynamicWall_com": {"physics": 3},
    "EnemyRespawn_com": {"physics": 12}, "Exit_com": {"physics": 1}, "Fina_com": {"physics": 1},
    "Gear_com": {"physics": 3}, "Joint_com": {"physics": 5}, "Locker_com": {"physics": 2},
    "Music_com": {"physics": 5}, "Mutant_com": {"physics": 9}, "Rope_com": {"physics": 13},
    "Script_com": {"physics": 1, "points": 1}, "ShopStorage_com": {"physics": 1}, "ShopTerminal_com": {"physics": 1},
    "SkeletonBasic_com": {"physics": 2}, "Spider_com": {"physics": 1}, "StaticEffect_com": {"physics": 3},
    "Supply_com": {"physics": 6}, "TaskManager_com": {"physics": 2}, "TimeMachineCargo_com": {"physics": 1},
    "Truck_com": {"physics": 1}, "VelevatorControl_com": {"physics": 5}, "Velevator_com": {"physics": 3},
    "NpcDad_com": {"respawns": 1}, "Respawn_com": {"respawns": 7}, "WayPointSmall_com": {"points": 4},
    "WayPoint_com": {"points": 41}, "Trigger_com": {"triggers": 35}, "Destructor_com": {"destroyers": 3},
    "JumpArea_com": {"destroyers": 1},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "scriptIntro": ["Script_com"], "cameraIntro1": ["CameraAnchor_com"],
    "cameraIntro2": ["CameraAnchor_com"], "dad1": ["NpcDad_com"],
    "dadPoint1": ["WayPoint_com", "WayPointSmall_com"], "fina1": ["Fina_com"],
}
SCENES = {"s15_intro": "scriptIntro", "s15_controlCenter": "scriptControlCenter"}
NAMES = {"wood1", "wood2", "wood3", "wood4", "wood8", "wood_weak1", "wood_weak2", "wood_weak4"} | {
    "rock%d" % k for k in (2, 3, 4, 5, 6, 7, 8, 10)} | {"corpse%d" % k for k in range(1, 7)} | {
    "circle", "connect_place", "circle_connect_place", "joint_basic", "joint_static"}
LAYERS = ["bodies", "ground", "physics", "joints", "respawns", "points", "triggers", "destroyers"]
WAY_TARGETS = [("dad1", "dadPoint1")]

ROUTE = [
    (2230, F1, "start"), (LIFT_A[0] + 50, F1, "walk"), (LIFT_A[0] + 50, F2, "ride"),
    (LIFT_B[0] + 50, F2, "walk"), (LIFT_B[0] + 50, F3, "ride"), (LIFT_C[0] + 50, F3, "walk"),
    (LIFT_C[0] + 50, GALLERY[2], "ride"), (GALLERY[0] + 20, GALLERY[2], "walk"), (GALLERY[0] - 10, F3, "drop"),
    (200, F3, "walk"),
]
# the garage's creator area is open from the start; the waves are fired on the way
FIRED_AT_START = ()


def build():
    L = Layout(24, 14)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    def platform(x0, y0, x1, y1):
        thin.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(W - 128, 0, W, H)
    # the slabs, with the lift shafts through them and a buffer pit under each lift's foot
    solid(128, F1, LIFT_A[0], C2)
    solid(LIFT_A[1], F1, W - 128, C2)
    solid(128, F2, LIFT_A[0], C3)
    solid(LIFT_A[0], F2 + 20 + PIT, LIFT_A[1], C3)
    solid(LIFT_A[1], F2, LIFT_B[0], C3)
    solid(LIFT_B[1], F2, W - 128, C3)
    solid(128, F3, LIFT_B[0], H)
    solid(LIFT_B[0], F3 + 20 + PIT, LIFT_B[1], H)
    solid(LIFT_B[1], F3, W - 128, H)
    # lift C's pit is cut into F3's floor
    solids.remove((128, F3, LIFT_B[0], H))
    L.items = [it for it in L.items if not (it.name == "ground" and it.bounds() == (128, F3, LIFT_B[0], H))]
    solid(128, F3, LIFT_C[0], H)
    solid(LIFT_C[0], F3 + 20 + PIT, LIFT_C[1], H)
    solid(LIFT_C[1], F3, LIFT_B[0], H)
    # the lintels over the three double doors' walls
    solid(GATE - 32, C1, GATE + 32, F1 - 196)
    solid(CELLS_DOOR - 32, C2, CELLS_DOOR + 32, F2 - 196)
    # the hangar over F2's corridor: its floor slab, sealed at both ends
    solid(HANGAR[0], HANGAR[2], HANGAR[1], HANGAR[2] + 30)
    solid(HANGAR[0] - 20, C2, HANGAR[0], HANGAR[2] + 30)
    solid(HANGAR[1], C2, HANGAR[1] + 20, HANGAR[2] + 30)
    # the store gallery over the control centre
    platform(GALLERY[0], GALLERY[2], GALLERY[1], GALLERY[2] + 16)
    L.circle(GALLERY[0] + 4, GALLERY[2] + 4, 4)

    creators(L)
    f1(L)
    f2(L)
    f3(L)
    ways(L)
    return L, solids, thin


def creators(L):
    """The floors' creator areas. The waves' areas lock their cells, so that their biobots are
    built only when he comes near (the trigger before each fires it); the areas with things on
    joints lock theirs too and are fired ahead of him."""
    spans = [(2200, 2936, C1, F1, "creator0", False), (1700, 2200, C1, F1, "creator1", False),
             (1300, 1700, C1, F1, "creatorWave1", True), (800, 1300, C1, F1, "creator3", False),
             (136, 800, C1, F1, "creator4", False), (2200, 2936, C1 - 100, C1 + 40, "creatorRoof", True),
             (136, 700, C2, F2, "creator6", False), (700, 1200, C2, F2, "creatorGears", True),
             (1200, 1900, C2, F2, "creator8", False), (1900, 2480, C2, F2, "creatorHangar", True),
             (2480, 2936, C2, F2, "creatorWave2", True), (2300, 2936, C3, F3, "creator11", False),
             (1780, 2300, C3, F3, "creator12", False), (1950, 2470, C3, GALLERY[2] + 20, "creatorGallery", True),
             (1200, 1780, C3, F3, "creatorWave3", True), (900, 1200, C3, F3, "creator15", False),
             (600, 900, C3, F3, "creator16", False), (136, 600, C3, F3, "creatorWave4", True),
             (2800, 2936, C3, F3, "creatorStacks", True)]
    for x0, x1, y0, y1, alias, lock in spans:
        P.creator(L, x0, y0 + 8, x1, y1 - 8, alias, lock=lock)


def lift(L, n, shaft, top, bottom, panels, start="up"):
    """A lift car 100 px wide in its shaft from `top` to `bottom` floor, its panels at the
    given (x, floor) places, and the destructor in the buffer pit under its lowest stop that
    sweeps out what fell into the shaft."""
    x = (shaft[0] + shaft[1]) / 2
    alias = "lift%d" % n
    L.com("physics", "Velevator_com", x, top + 10, 100, 20, alias=alias, targetAlias="null", currentState=start,
          lowerLimit=top + 10, upperLimit=bottom + 10)
    for k, (px, floor) in enumerate(panels):
        P.button(L, "VelevatorControl_com", px, floor, "lift%dPanel%d" % (n, k + 1), alias)
    L.area("destroyers", "Destructor_com", shaft[0] + 20, bottom + 36, shaft[1] - 20, bottom + 56,
           alias="liftPit%d" % n)


def hung(L, x, ceiling, segments, alias, wood, size=40):
    """A load on a chain of rope segments from a ceiling pin: its top pin and its load's joint
    are pending actions under `alias` (unless it is "null"), so that a relay drops it."""
    if alias == "null":
        L.body("connect_place", x, ceiling + 6, 24, 12)
    else:
        L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    L.joint("joint_static", x, ceiling + 9)
    if alias != "null":
        L.com("physics", "Action_com", x, ceiling + 9, 8, 8, action="destroyJoint", alias=alias, delay=0,
              effect="fallingDust", sound="none")
    for k in range(segments):
        L.com("physics", "Rope_com", x, ceiling + 11 + 18 * k, 6, 22, variety="rope", weight=1, targetAlias="null")
        if k:
            L.joint("joint_basic", x, ceiling + 18 * k + 2)
    bottom = ceiling + 18 * (segments - 1) + 22
    L.body(wood, x, bottom + size / 2 - 6, size, size)
    L.joint("joint_basic", x, bottom - 3)
    if alias != "null":
        L.com("physics", "Action_com", x, bottom - 3, 8, 8, action="destroyJoint", alias=alias, delay=0.05,
              effect="none", sound="none")


def biobots(L, xs, floor, facing, alias):
    """A group of biobots under one alias: one call alerts the whole wave."""
    for x in xs:
        L.com("physics", "Biobot_com", x, floor - P.BOT_UP, 30, 68, alias=alias, allowAttack=True, attackDir=facing)


def mutant(L, x, floor, alias, lo, hi, facing):
    """A mutant that holds its fire until its trigger calls it, so that the player sees the
    rifle first."""
    it = P.creature(L, "Mutant_com", x, floor, alias, lo, hi, attack=facing)
    it.params["allowAttack"] = False
    return it


def checkpoint(L, x0, x1, floor, n, area="null", supply_dx=60, top=None):
    """A checkpoint with its supply point; `top` raises its trigger up a lift's shaft."""
    t = P.checkpoint(L, x0, x1, floor, "respawn%d" % n, "supply%d" % n, area=area, supply_dx=supply_dx)
    if top is not None:
        t.y, t.h = (top + floor) / 2, floor - top
    L.of_kind("Supply_com")[-1].layer = "physics"


def f1(L):
    """F1, to the left: the garage with the truck and the capsule, the gate the dad opens, the
    shop, the first wave, the barracks, lift A."""
    P.music(L, 2800, 300, 2936, F1, "music1", "normal_music4", "action_music3")
    P.respawn(L, 2230, F1, "respawn1")
    P.wall(L, 2540, F1 - 14, 2550, F1, "truckChock", created=True)
    L.com("physics", "Truck_com", 2740, F1 - 90, 360, 180, alias="truck1", canUse=False)
    L.com("physics", "TimeMachineCargo_com", 2500, F1 - 45, 70, 90, alias="capsule1", initialDamage=0)
    L.com("physics", "Fina_com", 2270, F1 - P.BOT_UP, 28, 68, alias="fina1", allowAttack=True, attackDir=1,
          showHealthBar=False)
    L.com("respawns", "NpcDad_com", 2300, F1 - P.BOT_UP, 30, 70, alias="dad1")
    L.com("physics", "CameraAnchor_com", 2600, F1 - 170, 24, 24, alias="cameraIntro1")
    L.com("physics", "CameraAnchor_com", 2100, F1 - 150, 24, 24, alias="cameraIntro2")
    P.scene(L, 2860, 200, "scriptIntro", "s15_intro")
    # a cargo net hangs from the garage's crane beam, out of the way
    hung(L, 2880, C1, 4, "null", "wood3", 36)
    # the gate out of the garage: the dad opens it from its console when he gets there
    L.com("physics", "DoorDouble_com", GATE, F1 - 53, 64, 284, alias="doorDouble1", targetAlias="null", isOpen=False,
          once=True)
    P.chain(L, 2440, F1 - 150, "chainGate", "doorDouble1", delay=0.3)
    # past the gate: the checkpoint, the shop, the first wave of biobots
    checkpoint(L, 1980, 2060, F1, 2, area="creatorWave1")
    P.locker(L, 2090, F1, "locker1", [("weaponAK47", 1), ("ammoAK47", 3)])
    P.shop(L, 1880, F1, 1760, 1, [("ammoAK47", 4, 40), ("aidkit", 2, 90), ("ammoShotgun", 3, 50),
                                   ("weaponShotgun", 1, 250)])
    L.of_kind("ShopStorage_com")[-1].y = C1 + 62
    biobots(L, (1420, 1560), F1, -1, "wave1")
    P.trigger(L, 1740, 300, 1760, F1, targetAlias="wave1")
    L.com("physics", "BarrelFuel_com", 1660, F1 - 15, 22, 30, alias="barrel1", damage=3)
    mutant(L, 1150, F1, "mutant1", 950, 1280, -1)
    P.trigger(L, 1330, 300, 1350, F1, targetAlias="mutant1")
    P.spawn(L, 760, F1, "enemyRespawn1", "mutant", 1, facing=-1)
    P.spawn(L, 1290, F1, "enemyRespawn2", "skeletonBasic", 1, facing=1)
    P.trigger(L, 1200, 300, 1220, F1, targetAlias="enemyRespawn1", targetArea="enemyRespawn2")
    # the barracks: bunks, the rifle's locker, a chest under the last bunk
    mutant(L, 860, F1, "mutant2", 760, 960, -1)
    P.trigger(L, 900, 300, 920, F1, targetAlias="mutant2")
    P.creature(L, "SkeletonBasic_com", 700, F1, "skeleton1", 640, 760)
    L.body("corpse1", 620, F1 - 15, 24, 30)
    P.chest(L, 470, F1, "bronze", "chest1", [("coin", 120), ("ammoAK47", 2)])
    mutant(L, 560, F1, "mutant3", 520, 640, -1)
    P.trigger(L, 760, 300, 780, F1, targetAlias="mutant3", targetArea="enemyRespawn5")
    P.music(L, 1900, 300, 1940, F1, "music2", "normal_music2", "action_music2")
    P.trigger(L, LIFT_A[1] + 60, 300, LIFT_A[1] + 80, F1, targetArea="creatorGears")
    lift(L, 1, LIFT_A, F1, F2, ((LIFT_A[1] + 40, F1), (LIFT_A[1] + 40, F2)))
    P.effect(L, 1100, C1 + 12, "steamF1", "smokeWhite", 0.5, (-4, -10), (4, -2))


def f2(L):
    """F2, to the right: the gear room and its hung crate, the cell block behind the double
    door, the hangar of pods over the corridor, the second wave, lift B."""
    # the checkpoint at the lift's foot reaches up the shaft: a death on the way down brings him
    # back on this floor
    checkpoint(L, LIFT_A[0], 460, F2, 3, supply_dx=80, top=F1 + 18)
    P.music(L, 480, 800, 520, F2, "music3", "normal_music3", "action_music1")
    # the gear room: the ventilation's gear train turns under the ceiling, out of reach
    for x, y, size, variety, speed, rusty in ((760, C2 + 54, 70, "big", 30, False),
                                              (822, C2 + 90, 50, "middle", -42, True),
                                              (864, C2 + 52, 30, "small", 70, False)):
        L.com("physics", "Gear_com", x, y, size, size, variety=variety, motorSpeed=speed, weakJoint=False, rusty=rusty)
    hung(L, 1040, C2, 5, "cargoDrop1", "wood1")
    P.chain(L, 1040, C2 + 150, "chainCargo1", "cargoDrop1", delay=0.3)
    mutant(L, 1080, F2, "mutant4", 960, 1180, 1)
    P.trigger(L, 900, 800, 920, F2, targetAlias="chainCargo1", targetArea="mutant4")
    P.effect(L, 640, C2 + 12, "steamF2", "smokeWhite", 0.6, (-4, -10), (4, -2), enabled=False)
    P.trigger(L, 600, 800, 620, F2, targetAlias="steamF2", targetArea="liftPit1")   # a burst pipe starts to blow as he passes
    # the cell block's double door and its switch
    L.com("physics", "DoorDouble_com", CELLS_DOOR, F2 - 53, 64, 284, alias="doorDouble2", targetAlias="enemyRespawn3",
          isOpen=False, once=True)
    P.button(L, "ButtonWall_com", CELLS_DOOR - 80, F2, "buttonCells", "doorDouble2", state="on")
    P.spawn(L, 1760, F2, "enemyRespawn3", "skeletonBasic", 1, facing=1)
    P.creature(L, "SkeletonBasic_com", 1450, F2, "skeleton2", 1350, 1560)
    P.creature(L, "Spider_com", 1650, F2, "spider1", 1560, 1780)
    P.trigger(L, 1380, 800, 1400, F2, targetAlias="spider1", targetArea="creatorHangar")
    L.area("destroyers", "JumpArea_com", 1520, F2 - 120, 1560, F2, alias="jumpArea1", delay=0)
    L.body("corpse2", 1500, F2 - 15, 24, 30)
    L.body("corpse3", 1700, F2 - 15, 24, 30)
    P.locker(L, 1840, F2, "locker2", [("ammoAK47", 3), ("aidkit", 1)])
    checkpoint(L, 1860, 1920, F2, 4)
    # the hangar: nine biobots asleep in their pods behind the glass over the corridor
    biobots(L, [1985 + 42 * k for k in range(PODS)], HANGAR[2], -1, "podArmy")
    P.back_door(L, "BackDoor2_com", 2100, F2, "backDoor1", enemies=[("mutant", 1)], delay=0.4)
    P.trigger(L, 1960, 900, 1980, F2, targetAlias="backDoor1")
    mutant(L, 2300, F2, "mutant5", 2200, 2420, -1)
    P.trigger(L, 2150, 900, 2170, F2, targetAlias="mutant5", targetArea="creatorWave2")
    L.com("physics", "BarrelFuel_com", 2440, F2 - 15, 22, 30, alias="barrel2", damage=3)
    # the second wave comes up out of the lift hall; the spawns behind them keep it going
    biobots(L, (2620,), F2, 1, "wave2")
    P.trigger(L, 2440, 900, 2460, F2, targetAlias="wave2")
    P.spawn(L, 2900, F2, "enemyRespawn4", "mutant", 1, facing=1)
    P.spawn(L, 1290, F1, "enemyRespawn5", "mutant", 1, facing=1)
    P.timer(L, 2400, 760, "taskWave2", [("null", 0), ("enemyRespawn4", 3)])
    P.trigger(L, 2480, 900, 2500, F2, targetAlias="taskWave2")
    mutant(L, 2620, F2, "mutant6", 2520, 2680, 1)
    P.trigger(L, 2360, 900, 2380, F2, targetAlias="mutant6")
    P.trigger(L, LIFT_B[0] - 120, 900, LIFT_B[0] - 100, F2, targetArea="creatorStacks")
    lift(L, 2, LIFT_B, F2, F3, ((LIFT_B[0] - 40, F2), (LIFT_B[0] - 40, F3)))
    P.music(L, 2600, 800, 2640, F2, "music4", "normal_music2", "action_music3")


def f3(L):
    """F3, to the left: the lift's foot and the lashed crates, the control centre with the radio
    scene and lift C up to the store gallery, the third wave, the blast door, the last wave, the
    tunnel out."""
    checkpoint(L, 2560, LIFT_B[1], F3, 5, supply_dx=-80, top=F2 + 18)
    # the lashed crates in the corner beyond the lift's foot: three stacks, pinned by joints
    for x, n in ((2836, 3), (2880, 3), (2922, 2)):
        for k in range(n):
            L.body("wood2" if k % 2 else "wood8", x, F3 - 20 - 38 * k, 40, 40)
            if k:
                L.com("physics", "Joint_com", x, F3 - 39 - 38 * (k - 1), 6, 6, variety="basic", effect="none",
                      sound="none")
    L.com("physics", "BarrelFuel_com", 2480, F3 - 15, 22, 30, alias="barrel3", damage=3)
    # the control centre: the radio scene as he comes in, lift C up to the store gallery
    P.scene(L, 2300, 1250, "scriptControlCenter", "s15_controlCenter").layer = "points"
    P.trigger(L, 2500, 1400, 2540, F3, targetAlias="scriptControlCenter", targetArea="creatorGallery")
    lift(L, 3, LIFT_C, GALLERY[2], F3, ((LIFT_C[0] - 50, F3),), start="down")
    P.chest(L, 2060, GALLERY[2], "gold", "chest2", [("coin", 250), ("trophyLife", 1)])
    P.effect(L, 1600, C3 + 12, "steamF3", "smokeWhite", 0.5, (-4, -10), (4, -2), enabled=False)
    P.trigger(L, 1640, 1400, 1660, F3, targetAlias="steamF3")
    # the third wave, from the operations room west of the centre
    checkpoint(L, 1880, 1940, F3, 6)
    P.trigger(L, 1960, 1400, 1980, F3, targetAlias="liftPit2", targetArea="creatorWave3")
    biobots(L, (1300, 1420, 1540), F3, -1, "wave3")
    P.trigger(L, 1780, 1400, 1800, F3, targetAlias="wave3")
    hung(L, 1620, C3, 4, "cargoDrop2", "wood4", 44)
    P.chain(L, 1620, C3 + 140, "chainCargo2", "cargoDrop2", delay=0.2)
    P.trigger(L, 1700, 1400, 1720, F3, targetAlias="chainCargo2")
    mutant(L, 1150, F3, "mutant7", 1000, 1250, -1)
    P.trigger(L, 1420, 1400, 1440, F3, targetAlias="mutant7")
    P.back_door(L, "BackDoor2_com", 1100, F3, "backDoor2", enemies=[("mutant", 1), ("skeletonBasic", 1)], delay=0.4)
    for k in range(4):
        P.spawn(L, 150, F3, "enemyRespawn%d" % (6 + k), "mutant" if k % 2 == 0 else "spiderMini", 1, facing=-1)
    P.timer(L, 1300, 1250, "taskAlarm", [("backDoor2", 0), ("enemyRespawn6", 3), ("enemyRespawn7", 6),
                                          ("enemyRespawn8", 9)])
    P.trigger(L, 1260, 1400, 1280, F3, targetAlias="taskAlarm")
    P.trigger(L, 1000, 1400, 1020, F3, targetAlias="enemyRespawn9", targetArea="creatorWave4")
    L.com("physics", "BarrelFuel_com", 1000, F3 - 15, 22, 30, alias="barrel4", damage=3)
    # the blast door before the tunnel, and the floor button that lifts it
    P.button(L, "Button_com", BLAST + 90, F3, "buttonBlast", "blastDoor", once=True)
    P.wall(L, BLAST - 12, C3, BLAST + 12, F3, "blastDoor", created=True, once=True)
    P.wall(L, BLAST + 140, F3 - 14, BLAST + 156, F3, "doorSill", created=True)
    checkpoint(L, 700, 760, F3, 7)
    mutant(L, 900, F3, "mutant8", 860, 1000, -1)
    P.trigger(L, 1060, 1400, 1080, F3, targetAlias="mutant8")
    # the last wave in the tunnel's mouth
    biobots(L, (300, 380, 460), F3, -1, "wave4")
    P.trigger(L, 660, 1400, 680, F3, targetAlias="wave4")
    mutant(L, 560, F3, "mutant9", 500, 600, -1)
    P.trigger(L, 620, 1400, 640, F3, targetAlias="mutant9")
    P.spawn(L, 2900, F3, "enemyRespawn10", "mutant", 1, facing=1)
    P.spawn(L, 150, F3, "enemyRespawn11", "mutant", 1, facing=-1)
    P.spawn(L, 150, F3, "enemyRespawn12", "skeletonBasic", 1, facing=-1)
    P.trigger(L, 600, 1400, 620, F3, targetAlias="enemyRespawn11")
    P.trigger(L, 500, 1400, 520, F3, targetAlias="enemyRespawn12")
    P.trigger(L, 1860, 1400, 1880, F3, targetAlias="enemyRespawn10", targetArea="liftPit3")
    P.music(L, 1500, 1300, 1540, F3, "music5", "normal_music4", "action_music1", transition="transition1")
    # the tunnel out towards the lab shelter
    L.area("physics", "Exit_com", 140, F3 - 128, 240, F3, alias="exit1", levelAlias="level16", respawnAlias="respawn1",
           useKeyObject=False, keyObjectAlias="null")
    for name, x, w, h in (("rock2", 600, 38, 39), ("rock3", 640, 38, 39), ("rock5", 1520, 30, 26),
                          ("rock6", 1560, 26, 22), ("rock7", 960, 24, 24), ("rock8", 240, 51, 35),
                          ("rock10", 2240, 33, 32), ("rock4", 1180, 41, 22)):
        L.body(name, x, F3 - h / 2 - (400 if x == 2240 else 0), w, h)
    for name, x in (("corpse4", 1350), ("corpse5", 760), ("corpse6", 420)):
        L.body(name, x, F3 - 15, 24, 30)
    # crates and planks lying about
    L.body("wood_weak1", 1720, F3 - 9, 84, 18)
    L.body("wood_weak2", 2000, F2 - 9, 80, 18)
    L.body("wood_weak4", 1500, F1 - 9, 62, 16)


def ways(L):
    """The way graph: the dad's walk to the gate's console, the base's corridors for the
    biobots' hunts."""
    for x in (2300, 2340, 2380, 2420):
        P.way(L, "WayPointSmall_com", x, F1, layer="points", to_left="none", to_right="none")
    P.way(L, "WayPoint_com", 2440, F1, alias="dadPoint1", action="chainGate", hold=0, layer="points",
          to_left="none", to_right="none")
    for x in range(2050, 149, -100):
        P.way(L, "WayPoint_com", x, F1, layer="points", to_left="none", to_right="none")
    for x in range(2600, 699, -100):
        P.way(L, "WayPoint_com", x, F3, layer="points", to_left="none", to_right="none")


# ------------------------------------------------------------------------ the art
def art():
    fg = []
    for y, skip in ((C1, [(GATE - 60, GATE + 60)]),
                    (C2, [(CELLS_DOOR - 60, CELLS_DOOR + 60), (HANGAR[0] - 30, HANGAR[1] + 30)]),
                    (C3, [(GALLERY[0] - 20, LIFT_C[1] + 20)])):
        a = 128
        for c0, c1 in sorted(skip):
            if c0 - a > 60:
                fg.append(A.cable_tray(a, c0, y + 4))
            a = c1
        if 2944 - a > 60:
            fg.append(A.cable_tray(a, 2944, y + 4))
    for shaft, top, bottom in ((LIFT_A, F1, F2), (LIFT_B, F2, F3), (LIFT_C, GALLERY[2], F3)):
        fg.append(A.lift_pit(shaft[0], shaft[1], bottom + 20, bottom + 20 + PIT))
        fg.append(A.chevrons(shaft[0] - 24, shaft[0], top + 4))
        fg.append(A.chevrons(shaft[1], shaft[1] + 24, top + 4))
    fg += [A.glass_front(HANGAR[0], HANGAR[1], C2 + 10, HANGAR[2]),
           A.stencil(2500, F1 - 210, "GARAGE"), A.stencil(1990, F1 - 210, "B1"), A.stencil(480, F2 - 210, "B2"),
           A.stencil(2540, F3 - 210, "B3"), A.stencil(2520, C3 + 44, "CONTROL", fill=A.SCREEN),
           A.stencil(1520, F2 - 210, "CELLS"), A.stencil(300, F3 - 210, "TUNNEL", fill=A.SIGNAL),
           A.door_frame(GATE, F1), A.door_frame(CELLS_DOOR, F2), A.blast_frame(BLAST, C3, F3)]
    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3)]
    bg = [A.shaft(LIFT_A[0], F1, LIFT_A[1], C2), A.shaft(LIFT_B[0], F2, LIFT_B[1], C3),
          A.shaft(LIFT_C[0], GALLERY[2], LIFT_C[1], F3)]
    # F1: the garage, the gate hall, the barracks
    bg += [A.shutter(2944 - 40, C1 + 30, F1), A.crane_beam(2300, 2944, C1 + 40), A.tyre_stack(2320, F1),
           A.tool_board(2690, C1 + 110), A.fuel_rack(2250, F1), A.oil_stain(2560, 2900, F1), A.lamp(2560, C1 + 20),
           A.lamp(2200, C1 + 20),
           A.gate_console(2440, F1), A.map_board(1600, F1 - 250), A.lamp(1500, C1 + 20),
           A.crate_pile(1340, F1), A.bunks(560, F1), A.bunks(800, F1), A.lockers_row(980, F1), A.lamp(700, C1 + 20),
           A.arrow(1250, F1 - 170, right=False), A.lamp(320, C1 + 20), A.duct(128, 1800, C1 + 60)]
    # F2: the gear room, the cell block, the hangar, the lift hall
    bg += [A.lamp(420, C2 + 20), A.fan_housing(812, C2 + 70), A.machine_block(600, F2),
           A.lamp(1080, C2 + 20),
           A.cells(1320, 1800, C2, F2), A.hangar(HANGAR[0], HANGAR[1], C2, HANGAR[2], PODS), A.lamp(2100, HANGAR[2] + 40),
           A.lamp(2560, C2 + 20), A.arrow(2500, F2 - 170), A.crate_pile(2860, F2), A.duct(1400, 2944, C2 + 60)]
    # F3: the lift's foot, the control centre, the operations room, the tunnel's mouth
    bg += [A.lamp(2640, C3 + 20), A.radio_desk(2580, F3), A.screens_wall(1790, 2350, GALLERY[2] + 26),
           A.map_table(2150, F3), A.lamp(2180, C3 + 20), A.lamp(1500, C3 + 20), A.map_board(1350, F3 - 250),
           A.sandbags(1180, F3), A.gun_rack(1700, F3), A.lamp(1000, C3 + 20), A.arrow(700, F3 - 170, right=False),
           A.tunnel_mouth(128, 620, C3, F3), A.duct(800, 1800, C3 + 60)]
    return fg, rooms, [], bg
