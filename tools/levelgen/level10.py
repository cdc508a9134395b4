"""Level 10: the deep laboratory with the time machine, where the robots break in. The design on
paper is tools/levelgen/level10.md; this module places it on the 24 x 17 grid of 128-pixel cells.

Four floors: F1 (floor line y 512) to the left, from the arrival to the time machine's hall, where
the companion and her dad talk the hero through the machine and the robots come out of the back
door; F2 (1024) to the right through the workshops, the double door and the gear room; F3 (1536)
to the left past the drilling rig, whose scene sends the biobots at him; F4 (2048) to the right
to the driver's body, whose scene opens the back door out towards level 11.
"""
from layout import Layout
import lab as A
import placing as P

PAINTERS = A
F1, F2, F3, F4 = 512, 1024, 1536, 2048
C1, C2, C3, C4 = 128, 640, 1152, 1664
W, H = 24 * 128, 17 * 128
HATCH = (192, 256)             # F1's floor hatch (the small opening platform) down to F2
SHAFT2 = (2816, 2900)          # the open shaft from F2 down to F3
SHAFT3 = (1200, 1300)          # the open shaft from F3 down to F4
LEDGES = [(128, 380, 800), (2660, 2944, 1300), (1150, 1420, 1820)]   # landing ledges under the three
MACHINE = 600                  # the time machine's x on F1
RIG = 560                      # the drilling rig's x on F3

KINDS = {
    "LightLamp1_com": {"backObjects": 4}, "LightWallLab1_com": {"backObjects": 3},
    "LightWallLab2_com": {"backObjects": 1}, "LightFog1_com": {"shadows": 14},
    "Gear_com": {"ground": 2, "physics": 1}, "EnemyRespawn_com": {"foreground": 3, "physics": 8},
    "ActionChain_com": {"physics": 14}, "ActionMarker_com": {"physics": 1}, "Action_com": {"physics": 32},
    "BackDoor1_com": {"physics": 5}, "BarrelFuel_com": {"physics": 5}, "ButtonWall_com": {"physics": 1},
    "CameraAnchor_com": {"physics": 3}, "Chest_com": {"physics": 3}, "Creator_com": {"physics": 22},
    "DoorDouble_com": {"physics": 1}, "DrillingRig_com": {"physics": 1}, "DynamicWall_com": {"physics": 10},
    "FireEffect_com": {"physics": 2}, "Flasher_com": {"physics": 2}, "FogOfWar_com": {"physics": 1},
    "Locker_com": {"physics": 4}, "Music_com": {"physics": 5}, "Mutant_com": {"physics": 1},
    "NpcDad_com": {"physics": 1}, "NpcFina_com": {"physics": 1}, "OpeningPlatformSmall_com": {"physics": 1},
    "RobotGun_com": {"physics": 6}, "RobotPick_com": {"physics": 5}, "RobotSpade_com": {"physics": 3},
    "Rope_com": {"physics": 9}, "Script_com": {"physics": 3}, "ShopStorage_com": {"physics": 2},
    "ShopTerminal_com": {"physics": 2}, "SpiderShooter_com": {"physics": 1}, "Supply_com": {"physics": 8},
    "TaskManager_com": {"physics": 7}, "TimeMachine_com": {"physics": 1}, "WireIn_com": {"physics": 1},
    "WireOut_com": {"physics": 1}, "ZombieBomb_com": {"physics": 1}, "Respawn_com": {"respawns": 9},
    "Biobot_com": {"points": 2}, "WayPointSmall_com": {"points": 3}, "WayPoint_com": {"points": 11},
    "Teleport_com": {"triggers": 6}, "Trigger_com": {"triggers": 45}, "Destructor_com": {"destroyers": 3},
}
LIGHTS = ["LightLamp1_com", "LightWallLab1_com", "LightWallLab2_com", "LightFog1_com"]
ALIASES = {
    "respawn1": ["Respawn_com"], "fina1": ["NpcFina_com"], "dad1": ["NpcDad_com"], "flasher1": ["Flasher_com"],
    "chain1": ["ActionChain_com"], "someLight1": LIGHTS, "taskLamp1": ["TaskManager_com"],
    "taskLamp2": ["TaskManager_com"], "taskLamp3": ["TaskManager_com"], "taskLamp4": ["TaskManager_com"],
    "camera1": ["CameraAnchor_com"], "timeMachine1": ["TimeMachine_com"],
    "taskChain1": ["TaskManager_com", "ActionChain_com"], "camera2": ["CameraAnchor_com"],
    "backDoor1": ["BackDoor1_com"], "trigCreator2": ["Trigger_com", "Creator_com"], "biobot1": ["Biobot_com"],
    "biobot2": ["Biobot_com"], "biobotPoint1": ["WayPoint_com", "WayPointSmall_com"],
    "biobotPoint2": ["WayPoint_com", "WayPointSmall_com"], "drillingRig1": ["DrillingRig_com"],
    "camera3": ["CameraAnchor_com"], "backDoor5": ["BackDoor1_com"],
}
SCENES = {"s10_timeMachine": "scriptTimeMachine", "s10_drillingRig": "scriptDrillingRig",
          "s10_driverIsDead": "scriptDriverIsDead"}
NAMES = {"wood%d" % k for k in range(1, 9)} | {"wood_weak1", "wood_weak2", "wood_weak5", "wood_weak8"} | {
    "rock%d" % k for k in (1, 2, 3, 4, 8, 9, 10, 11, 12, 13)} | {
    "corpse1", "corpse2", "corpse3", "circle", "connect_place", "circle_connect_place", "joint_basic",
    "joint_static"}
LAYERS = ["bodies", "backObjects", "shadows", "ground", "foreground", "physics", "joints", "respawns", "points",
          "triggers", "destroyers"]
WAY_TARGETS = [("biobot1", "biobotPoint1"), ("biobot2", "biobotPoint2")]

ROUTE = [
    (2800, F1, "start"), (HATCH[1] + 40, F1, "walk"), (HATCH[0] + 32, F1, "walk"), (HATCH[0] + 32, LEDGES[0][2], "drop"),
    (LEDGES[0][1] - 20, LEDGES[0][2], "walk"), (LEDGES[0][1] + 16, F2, "drop"), (SHAFT2[0] - 10, F2, "walk"),
    (SHAFT2[0] + 20, LEDGES[1][2], "drop"), (LEDGES[1][0] + 20, LEDGES[1][2], "walk"),
    (LEDGES[1][0] - 16, F3, "drop"), (SHAFT3[1] + 10, F3, "walk"),
    (SHAFT3[1] - 20, LEDGES[2][2], "drop"), (LEDGES[2][1] - 20, LEDGES[2][2], "walk"), (LEDGES[2][1] + 16, F4, "drop"),
    (2800, F4, "walk"),
]
# the start's trigger fires creator0 and creator1; the scene's last call fires trigCreator2
FIRED_AT_START = ("creator0", "creator1", "trigCreator2")


def build():
    L = Layout(24, 17)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(W - 128, 0, W, H)
    solid(128, F1, HATCH[0], C2)
    solid(HATCH[1], F1, W - 128, C2)
    solid(128, F2, SHAFT2[0], C3)
    solid(SHAFT2[1], F2, W - 128, C3)
    solid(128, F3, SHAFT3[0], C4)
    solid(SHAFT3[1], F3, W - 128, C4)
    solid(128, F4, W - 128, H)
    L.circle(HATCH[1] + 4, F1 + 4, 4)
    for x0, x1, y in LEDGES:
        thin.append((x0, y, x1, y + 16))
        L.ground(x0, y, x1, y + 16)

    creators(L)
    lights(L)
    f1(L)
    f2(L)
    f3(L)
    f4(L)
    bodies(L)
    return L, solids, thin


def creators(L):
    spans = [(136, 700, C1, F1), (700, 1300, C1, F1), (1300, 1900, C1, F1), (1900, 2500, C1, F1),
             (2500, 2936, C1, F1),
             (136, 600, C2, F2), (600, 1100, C2, F2), (1100, 1600, C2, F2), (1600, 2100, C2, F2), (2100, 2500, C2, F2),
             (2500, 2936, C2, F2),
             (136, 500, C3, F3), (500, 900, C3, F3), (900, 1300, C3, F3), (1300, 1800, C3, F3),
             (1800, 2300, C3, F3), (2300, 2936, C3, F3),
             (136, 700, C4, F4), (700, 1300, C4, F4), (1300, 1900, C4, F4), (1900, 2500, C4, F4), (2500, 2936, C4, F4)]
    names = {5: "trigCreator2"}
    # the areas whose things hang on joints lock their cells and are fired ahead of him
    locked = {6, 15, 20}
    for i, (x0, x1, y0, y1) in enumerate(spans):
        P.creator(L, x0, y0 + 8, x1, y1 - 8, names.get(i, "creator%d" % i), lock=i in locked)


def lights(L):
    """The hall's four lamps that the lamp timers flicker, the machine's console light, the wall
    lights, and the dark pools of the fog lights."""
    for k, x in enumerate((360, 600, 840, 1080)):
        P.light(L, "backObjects", "LightLamp1_com", x, C1 + 22, alias="lamp%d" % (k + 1))
    P.light(L, "backObjects", "LightWallLab2_com", MACHINE + 150, F1 - 150, alias="someLight1", w=52, h=50)
    for x, y in ((2400, F1 - 170), (1500, F2 - 170), (2200, F4 - 170)):
        P.light(L, "backObjects", "LightWallLab1_com", x, y, w=52, h=50)
    for x, y, w, h in ((1500, 380, 300, 260), (2300, 380, 260, 260), (300, 900, 220, 240), (1000, 900, 300, 260),
                       (1900, 900, 260, 260), (2600, 900, 260, 260), (300, 1400, 260, 260), (900, 1400, 300, 260),
                       (1800, 1400, 300, 260), (2500, 1400, 260, 260), (400, 1920, 300, 260), (1000, 1920, 260, 260),
                       (1700, 1920, 300, 260), (2400, 1920, 300, 260)):
        P.fog(L, x, y, w, h)


def ladder(L, x0, floor0, x1, floor1):
    """A service ladder between two floors, in a corner off the way: a pair of teleports above
    the head of one who only walks past (he climbs by jumping at it), each landing him beside
    the other's foot."""
    for (xa, fa), (xb, fb) in (((x0, floor0), (x1, floor1)), ((x1, floor1), (x0, floor0))):
        L.area("triggers", "Teleport_com", xa - 16, fa - 130, xa + 16, fa - 62, alias="null", activeDir="both",
               targetPoint="%d:%d" % (xb, fb - 44), active=True, once=False, reactionFor="hero")


def drop_stones(L, alias, stones):
    for name, x, y, w, h in stones:
        L.body(name, x, y, w, h)
        L.com("physics", "Action_com", x, y, 8, 8, action="dropRock", alias=alias, delay=0, effect="fallingDust",
              sound="none")


def f1(L):
    """F1, to the left: the arrival, the first robots, the shop, the time machine's hall."""
    P.music(L, 2820, 300, 2936, F1, "music1", "normal_music2", "action_music2")
    P.respawn(L, 2800, F1, "respawn1")
    P.trigger(L, 2700, 300, 2760, F1, targetAlias="creator0", targetArea="creator1")
    P.robot(L, "RobotPick_com", 2300, F1, "robotPick1", 2150, 2450, attack=1)
    P.trigger(L, 2560, 300, 2580, F1, targetAlias="robotPick1")
    P.shop(L, 1950, F1, 1860, 1, [("ammoAK47", 4, 50), ("aidkit", 2, 100), ("ammoShotgun", 3, 60),
                                   ("weaponAK47", 1, 300)])
    L.of_kind("ShopStorage_com")[-1].y = C1 + 62
    P.checkpoint(L, 1700, 1760, F1, "respawn2", "supply1", area="creator2")
    L.of_kind("Supply_com")[-1].layer = "physics"
    P.robot(L, "RobotGun_com", 1500, F1, "robotGun1", 1400, 1620, attack=1)
    P.trigger(L, 1660, 300, 1680, F1, targetAlias="robotGun1")
    P.locker(L, 2650, F1, "locker1", [("weaponAK47", 1), ("ammoAK47", 3)])
    L.com("physics", "BarrelFuel_com", 1320, F1 - 15, 22, 30, alias="barrel1", damage=3)
    # the hall: the machine, the companion and her dad; the scene begins as he comes in
    L.com("physics", "TimeMachine_com", MACHINE, F1 - 110, 220, 220, alias="timeMachine1", activated=False,
          canEnter=False, levelAlias="null", respawnAlias="null")
    L.com("physics", "NpcFina_com", MACHINE + 200, F1 - P.BOT_UP, 28, 68, alias="fina1")
    L.com("physics", "NpcDad_com", MACHINE + 260, F1 - P.BOT_UP, 30, 70, alias="dad1")
    P.checkpoint(L, 1180, 1240, F1, "respawn3", "supply2", area="creator0")
    L.of_kind("Supply_com")[-1].layer = "physics"
    P.scene(L, 1000, 260, "scriptTimeMachine", "s10_timeMachine")
    P.trigger(L, 1060, 300, 1100, F1, targetAlias="scriptTimeMachine", targetArea="sealHall")
    P.wall(L, 1290, C1, 1306, F1, "sealHall", created=False, once=True)
    L.com("physics", "CameraAnchor_com", MACHINE, F1 - 160, 24, 24, alias="camera1")
    L.com("physics", "CameraAnchor_com", 380, F1 - 120, 24, 24, alias="camera2")
    L.com("physics", "Flasher_com", MACHINE - 60, C1 + 40, 32, 16, alias="flasher1", delay=0.2, activated=False)
    L.com("physics", "Flasher_com", 400, C1 + 40, 32, 16, alias="flasher2", delay=0, activated=False)
    P.chain(L, MACHINE, F1 - 60, "chain1", "flasher2", delay=0.5, effect="electroShock")
    for k in range(4):
        P.timer(L, 300 + 40 * k, 200, "taskLamp%d" % (k + 1), [("lamp%d" % (k + 1), 0), ("lamp%d" % (k + 1), 0.3 + 0.1 * k)],
                cycle=True)
    # the machine shakes the hall: sparks, stones from the ceiling, and the floor hatch opens
    P.timer(L, 460, 200, "taskChain1", [("chainSpark", 0), ("hallStones", 1.5), ("openingPlatform1", 3)])
    P.chain(L, MACHINE + 80, C1 + 30, "chainSpark", "fire1", delay=0, effect="bgElectroShock")
    L.com("physics", "FireEffect_com", MACHINE + 90, F1 - 20, 30, 30, alias="fire1", variety="fire", enabled=False,
          lifeTime=6)
    drop_stones(L, "hallStones", (("rock1", 700, C1 + 16, 30, 30), ("rock2", 760, C1 + 14, 38, 28),
                                  ("rock3", 1000, C1 + 16, 33, 30), ("rock4", 1060, C1 + 16, 41, 22)))
    # the back door the robots come out of at the end of the scene
    P.back_door(L, "BackDoor1_com", 380, F1, "backDoor1", enemies=[("robotPick", 1), ("robotGun", 1)], delay=0.5)
    P.spawn(L, 150, F1, "enemyRespawn1", "robotSpade", 1, facing=-1).layer = "foreground"
    P.trigger(L, 500, 300, 520, F1, targetAlias="enemyRespawn1")
    L.com("physics", "OpeningPlatformSmall_com", HATCH[0] + 32, F1 + 7, 64, 14, alias="openingPlatform1",
          targetAlias="null", delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    P.wall(L, HATCH[0] + 2, F1 + 14, HATCH[1] - 2, F1 + 22, "openingPlatform1", created=True)
    P.chest(L, 160, F1, "silver", "chest1", [("coin", 100), ("ammoAK47", 3)])
    P.music(L, 1300, 300, 1340, F1, "music2", "normal_music3", "boss_music1", transition="transition1")


def hung_crate(L, x, ceiling, segments, alias, wood):
    """A crate on a chain of rope segments from a ceiling pin; the chain's joints are pending
    actions under `alias`, so that a relay drops the crate."""
    L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    L.joint("joint_static", x, ceiling + 9)
    L.com("physics", "Action_com", x, ceiling + 9, 8, 8, action="destroyJoint", alias=alias, delay=0,
          effect="fallingDust", sound="none")
    for k in range(segments):
        L.com("physics", "Rope_com", x, ceiling + 11 + 18 * k, 6, 22, variety="rope")
        if k:
            L.joint("joint_basic", x, ceiling + 18 * k + 2)
            L.com("physics", "Action_com", x, ceiling + 18 * k + 2, 8, 8, action="destroyJoint", alias=alias,
                  delay=0, effect="none", sound="none")
    bottom = ceiling + 18 * (segments - 1) + 22
    L.body(wood, x, bottom + 14, 40, 40)
    L.joint("joint_basic", x, bottom - 3)
    L.com("physics", "Action_com", x, bottom - 3, 8, 8, action="destroyJoint", alias=alias, delay=0,
          effect="none", sound="none")


def f2(L):
    """F2, to the right: the landing, the workshops, the crates hung over the robots, the double
    door and its switch, the gear room with the live wire, the second shop, the shaft down."""
    P.music(L, 136, 700, 240, F2, "music3", "normal_music2", "action_music2")
    P.respawn(L, 420, F2, "respawn4")
    P.supply(L, 480, F2, "supply3").layer = "physics"
    P.trigger(L, HATCH[0], F1 + 100, 450, F2, targetRespawn="respawn4", targetAlias="supply3", targetArea="creator6")
    P.robot(L, "RobotSpade_com", 760, F2, "robotSpade1", 640, 900, attack=-1)
    P.trigger(L, 560, 800, 580, F2, targetAlias="robotSpade1")
    hung_crate(L, 900, C2, 4, "cargoDrop1", "wood1")
    P.chain(L, 900, C2 + 120, "chainCargo1", "cargoDrop1", delay=0.2)
    P.trigger(L, 800, 800, 820, F2, targetAlias="chainCargo1")
    P.robot(L, "RobotPick_com", 1050, F2, "robotPick2", 950, 1200, attack=-1)
    P.locker(L, 1150, F2, "locker2", [("ammoAK47", 2), ("aidkit", 1)])
    P.back_door(L, "BackDoor1_com", 1250, F2, "backDoor2", enemies=[("robotPick", 1)], delay=0.3)
    P.chain(L, 1250, F2 - 180, "chainDoor2", "backDoor2", delay=0.6)
    P.trigger(L, 1100, 800, 1120, F2, targetAlias="chainDoor2")
    P.checkpoint(L, 1380, 1440, F2, "respawn5", "supply4", area="creator8")
    L.of_kind("Supply_com")[-1].layer = "physics"
    # the barricade of crates in front of the double door: the switch's relay bursts it
    for k, (name, x, y) in enumerate((("wood2", 1640, F2 - 20), ("wood3", 1640, F2 - 60), ("wood4", 1680, F2 - 20),
                                      ("wood5", 1680, F2 - 60))):
        L.body(name, x, y, 40, 40)
        L.com("physics", "Action_com", x, y, 8, 8, action="destroyBody", alias="barricade1", delay=0.1 * k,
              effect="none", sound="none")
    L.com("physics", "DoorDouble_com", 1760, F2 - 53, 64, 284, alias="doorDouble1", targetAlias="chainBarricade",
          isOpen=False, once=True)
    P.button(L, "ButtonWall_com", 1560, F2, "buttonWall1", "doorDouble1", state="on")
    P.chain(L, 1640, F2 - 120, "chainBarricade", "barricade1", delay=0.3, effect="bgElectroShock")
    P.robot(L, "RobotGun_com", 1950, F2, "robotGun2", 1850, 2100, attack=-1)
    P.trigger(L, 1820, 800, 1840, F2, targetAlias="robotGun2")
    P.trigger(L, 1000, 800, 1020, F2, targetAlias="shaftSweep1")
    P.creature(L, "ZombieBomb_com", 2050, F2, "zombieBomb1", 1950, 2150)
    # the gear room: the train in the wall, the live wire from the ceiling
    L.com("ground", "Gear_com", 2260, C2 + 100, 70, 70, variety="big", motorSpeed=30, weakJoint=False, rusty=False)
    L.com("ground", "Gear_com", 2323, C2 + 136, 50, 50, variety="middle", motorSpeed=-42, weakJoint=False,
          rusty=False)
    L.com("physics", "Gear_com", 2366, C2 + 100, 30, 30, variety="small", motorSpeed=70, weakJoint=False, rusty=True)
    x = 2460
    L.com("physics", "WireOut_com", x, C2 + 10, 12, 12, alias="wire1", targetAlias="chainShock")
    L.joint("joint_static", x, C2 + 15)
    L.com("physics", "Rope_com", x, C2 + 25, 6, 22, variety="wire")
    L.com("physics", "Rope_com", x, C2 + 43, 6, 22, variety="wire")
    L.joint("joint_basic", x, C2 + 34)
    L.com("physics", "WireIn_com", x, C2 + 58, 12, 12, alias="wireIn1")
    L.joint("joint_basic", x, C2 + 53)
    P.chain(L, x, C2 + 80, "chainShock", "null", delay=0.3, effect="electroShock")
    P.robot(L, "RobotPick_com", 2550, F2, "robotPick3", 2450, 2700, attack=-1)
    P.trigger(L, 2380, 800, 2400, F2, targetAlias="robotPick3")
    P.shop(L, 2650, F2, 2740, 2, [("ammoAK47", 4, 50), ("aidkit", 2, 100), ("armor", 1, 250),
                                   ("ammoShotgun", 3, 60)])
    L.of_kind("ShopStorage_com")[-1].y = C2 + 62
    P.spawn(L, 2900, F2, "enemyRespawn2", "robotGun", 1, facing=1)
    P.trigger(L, 2500, 800, 2520, F2, targetAlias="enemyRespawn2", targetArea="creator10")
    P.spawn(L, 150, F2, "enemyRespawn3", "robotPick", 1, facing=-1)
    P.trigger(L, 1500, 800, 1520, F2, targetAlias="enemyRespawn3")
    ladder(L, 150, F2, 150, F1)
    P.chest(L, 2720, LEDGES[1][2], "gold", "chest2", [("coin", 150), ("armor", 1)])


def f3(L):
    """F3, to the left: the landing, the robots, the drilling rig and its scene, which sends the
    biobots at him, the spitter, the shaft down."""
    P.music(L, 2800, 1200, 2936, F3, "music4", "normal_music3", "action_music3")
    P.respawn(L, 2560, F3, "respawn7")
    P.supply(L, 2500, F3, "supply6").layer = "physics"
    P.trigger(L, 2540, F2 + 100, SHAFT2[1], F3, targetRespawn="respawn7", targetAlias="supply6",
              targetArea="creator16")
    P.robot(L, "RobotGun_com", 2300, F3, "robotGun3", 2150, 2420, attack=1)
    P.trigger(L, 2460, 1400, 2480, F3, targetAlias="robotGun3")
    P.back_door(L, "BackDoor1_com", 2000, F3, "backDoor3", enemies=[("robotSpade", 1)], target="chainDebris")
    P.chain(L, 2100, F3 - 170, "chainDoor3", "backDoor3", delay=0.4)
    P.trigger(L, 2200, 1400, 2220, F3, targetAlias="chainDoor3")
    # the planks that burst when the door opens
    for k, (name, x) in enumerate((("wood_weak1", 1880), ("wood_weak2", 1930), ("wood_weak5", 2070),
                                   ("wood_weak8", 2120))):
        L.body(name, x, F3 - 9, 40, 18)
        L.com("physics", "Action_com", x, F3 - 9, 8, 8, action="destroyBody", alias="debris1", delay=0.1 * k,
              effect="none", sound="none")
    P.chain(L, 2000, F3 - 200, "chainDebris", "debris1", delay=0.2)
    # a beam hung from the ceiling on two pins, with loose stones on it: its relay drops it all
    for cx in (2100, 2140):
        L.body("connect_place", cx, C3 + 8, 24, 16)
        L.joint("joint_basic", cx, C3 + 13)
        L.com("physics", "Action_com", cx, C3 + 13, 8, 8, action="destroyJoint", alias="beamDrop", delay=0,
              effect="fallingDust", sound="none")
    L.body("wood8", 2120, C3 + 20, 80, 18)
    drop_stones(L, "beamDrop", (("rock3", 2090, C3 + 44, 24, 24), ("rock4", 2150, C3 + 44, 26, 20)))
    P.chain(L, 2120, C3 + 80, "chainBeam", "beamDrop", delay=0.3)
    P.trigger(L, 2240, 1400, 2260, F3, targetAlias="chainBeam")
    P.trigger(L, 2600, 1400, 2620, F3, targetArea="creator15")
    P.robot(L, "RobotPick_com", 1700, F3, "robotPick4", 1600, 1850, attack=1)
    P.trigger(L, 1900, 1400, 1920, F3, targetAlias="robotPick4")
    P.trigger(L, 1700, 1400, 1720, F3, targetAlias="shaftSweep2")
    P.checkpoint(L, 1760, 1820, F3, "respawn8", "supply7", area="creator14")
    L.of_kind("Supply_com")[-1].layer = "physics"
    L.com("physics", "SpiderShooter_com", 1480, F3 - P.SPIDER_UP, 60, 40, alias="spiderShooter1", enableLimit=True,
          lowerLimit=1400, upperLimit=1560)
    # the rig's scene: the camera on the rig, the biobots sent out at him
    P.scene(L, 1500, 1260, "scriptDrillingRig", "s10_drillingRig")
    P.trigger(L, 1560, 1400, 1600, F3, targetAlias="scriptDrillingRig", targetArea="creator12")
    P.wall(L, 236, F3 - 40, 246, F3, "rigStop", created=True)
    P.wall(L, 290, F3 - 20, 300, F3, "stoneCurb", created=True)
    L.com("physics", "DrillingRig_com", RIG, F3 - 40, 160, 80, alias="drillingRig1", enableLimit=True,
          lowerLimit=260, upperLimit=700)
    # the stones the rig drills through to the store room at the end
    for k, (name, x, y, w, h) in enumerate((("rock8", 330, F3 - 18, 51, 35), ("rock9", 380, F3 - 16, 36, 31),
                                            ("rock10", 340, F3 - 50, 33, 32), ("rock11", 390, F3 - 44, 29, 23))):
        L.body(name, x, y, w, h)
    P.chest(L, 190, F3, "gold", "chest3", [("coin", 200), ("aidkit", 1)])
    L.com("physics", "BarrelFuel_com", 880, F3 - 15, 22, 30, alias="barrel2", damage=3)
    L.com("physics", "BarrelFuel_com", 1620, F3 - 15, 22, 30, alias="barrel3", damage=3)
    for alias, x in (("biobot1", 820), ("biobot2", 900)):
        L.com("points", "Biobot_com", x, F3 - P.BOT_UP, 30, 68, alias=alias, allowAttack=True, attackDir=1)
    names = {1400: "biobotPoint1", 1500: "biobotPoint2"}
    for x in range(500, 1600, 100):
        P.way(L, "WayPoint_com", x, F3, alias=names.get(x, "null"), layer="points", to_left="none", to_right="none")
    P.robot(L, "RobotSpade_com", 1100, F3, "robotSpade2", 950, 1180, attack=1)
    P.trigger(L, 1350, 1400, 1370, F3, targetAlias="robotSpade2")
    P.spawn(L, 150, F3, "enemyRespawn4", "robotGun", 1, facing=-1)
    P.trigger(L, 1320, 1400, 1340, F3, targetAlias="enemyRespawn4", targetArea="creator13")
    P.spawn(L, 2900, F3, "enemyRespawn5", "robotPick", 1, facing=1)
    P.trigger(L, 2400, 1400, 2420, F3, targetAlias="enemyRespawn5")


def f4(L):
    """F4, to the right: the landing, the cold store under its fog, the last robots, the
    driver's body and his scene, the back door out."""
    P.music(L, 1300, 1700, 1420, F4, "music5", "normal_music4", "action_music1")
    P.respawn(L, 1500, F4, "respawn9")
    P.supply(L, 1560, F4, "supply8").layer = "physics"
    P.trigger(L, SHAFT3[0], F3 + 100, 1540, F4, targetRespawn="respawn9", targetAlias="supply8", targetArea="creator20")
    ladder(L, 160, F4, 160, F3)
    ladder(L, 2916, F4, 2916, LEDGES[1][2])
    P.wall(L, LEDGES[2][0], LEDGES[2][2] - 40, LEDGES[2][0] + 10, LEDGES[2][2], "ledgeRail3", created=True)
    P.trigger(L, 1700, 1900, 1720, F4, targetAlias="shaftSweep3")
    L.area("physics", "FogOfWar_com", 136, C4, 1120, F4 + 24, alias="fogOfWar1", delay=0.3)
    P.trigger(L, 1080, 1900, 1100, F4, targetAlias="fogOfWar1", once=True)
    # the store's shelves up the west wall: steps to the locker on the top one
    for k, (x0, x1, top) in enumerate(((200, 260, F4 - 60), (270, 330, F4 - 120), (200, 260, F4 - 180))):
        P.wall(L, x0, top, x1, top + 16, "shelf%d" % (k + 1), created=True)
    P.locker(L, 230, F4 - 180, "locker4", [("ammoAK47", 3), ("aidkit", 1), ("trophyLife", 1)])
    P.robot(L, "RobotGun_com", 600, F4, "robotGun4", 450, 800, attack=-1)
    P.trigger(L, 1000, 1900, 1020, F4, targetAlias="robotGun4")
    P.creature(L, "Mutant_com", 900, F4, "mutant1", 800, 1000, attack=-1)
    # on the way to the driver's store, where the last robots come from both ends: rounds and
    # an aid kit
    P.locker(L, 1660, F4, "locker3", [("ammoAK47", 4), ("aidkit", 1)])
    P.robot(L, "RobotGun_com", 1800, F4, "robotGun5", 1700, 1950, attack=-1)
    P.trigger(L, 1620, 1900, 1640, F4, targetAlias="robotGun5")
    hung_crate(L, 2000, C4, 3, "cargoDrop2", "wood6")
    P.chain(L, 2000, C4 + 110, "chainCargo2", "cargoDrop2", delay=0.1)
    P.trigger(L, 1880, 1900, 1900, F4, targetAlias="chainCargo2")
    P.robot(L, "RobotPick_com", 2100, F4, "robotPick5", 2000, 2250, attack=-1)
    P.back_door(L, "BackDoor1_com", 2250, F4, "backDoor4", enemies=[("robotGun", 1)])
    L.com("physics", "ActionMarker_com", 2150, F4 - 90, 24, 24, alias="markerDoor4", targetAlias="backDoor4",
          delay=0.4, display=False)
    P.trigger(L, 2120, 1900, 2140, F4, targetAlias="markerDoor4", targetArea="creator21")
    P.robot(L, "RobotGun_com", 2450, F4, "robotGun6", 2350, 2550, attack=-1)
    P.robot(L, "RobotSpade_com", 2350, F4, "robotSpade3", 2300, 2500, attack=-1)
    # the last two come out of the store's far end while he is still on his way to it
    for k, x in enumerate((1760, 1960)):
        P.spawn(L, 2930, F4, "enemyRespawn%d" % (6 + k), "robotPick" if k else "robotGun", 1, facing=1)
        P.trigger(L, x - 10, 1900, x + 10, F4, targetAlias="enemyRespawn%d" % (6 + k))
    P.spawn(L, 2930, F1, "enemyRespawn8", "robotPick", 1, facing=1)
    P.trigger(L, 2400, 300, 2420, F1, targetAlias="enemyRespawn8")
    for k, x in enumerate((800, 1600)):
        P.spawn(L, x, F2, "enemyRespawn%d" % (9 + k), "mutant" if k else "robotSpade", 1, facing=-1).layer = (
            "foreground" if k == 0 else "physics")
        P.trigger(L, x - 160, 800, x - 140, F2, targetAlias="enemyRespawn%d" % (9 + k))
    P.spawn(L, 2930, F3, "enemyRespawn11", "robotSpade", 1, facing=1).layer = "foreground"
    P.trigger(L, 2300, 1400, 2320, F3, targetAlias="enemyRespawn11")
    # the driver's body in the store, his scene, and the back door out towards level 11
    L.body("corpse1", 2600, F4 - 15, 24, 30)
    L.com("physics", "CameraAnchor_com", 2650, F4 - 120, 24, 24, alias="camera3")
    P.scene(L, 2500, 1780, "scriptDriverIsDead", "s10_driverIsDead")
    P.trigger(L, 2560, 1900, 2600, F4, targetAlias="scriptDriverIsDead", targetArea="sealStore")
    P.wall(L, 2290, C4, 2306, F4, "sealStore", created=False, once=True)
    # the checkpoint inside the store, so that a death in it brings him back on the right side
    P.checkpoint(L, 2420, 2480, F4, "respawn6", "supply5")
    L.of_kind("Supply_com")[-1].layer = "physics"
    P.back_door(L, "BackDoor1_com", 2840, F4, "backDoor5", exit_respawn="respawn1", exit_level="level11",
                can_enter=True, delay=0.5, target="storeShutter")
    # the shutter in front of it goes up as the door opens
    P.wall(L, 2740, C4, 2756, F4, "storeShutter", created=True, once=True)


def bodies(L):
    """Crates, planks and bodies lying about; the stones of the store's caved-in ceiling."""
    for name, x, floor, w, hgt in (("wood7", 2500, F1, 40, 40), ("wood8", 1200, F2, 40, 40), ("wood3", 2600, F3, 40, 40),
                                   ("wood4", 700, F4, 40, 40)):
        L.body(name, x, floor - hgt / 2, w, hgt)
    L.body("corpse2", 1250, F1 - 15, 24, 30)
    L.body("corpse3", 1900, F4 - 15, 24, 30)
    # stones that come down behind him in the store (the seal's relay drops them)
    drop_stones(L, "storeStones", (("rock12", 2260, C4 + 16, 33, 30), ("rock13", 2300, C4 + 14, 29, 23),
                                   ("rock12", 2340, C4 + 16, 33, 30), ("rock13", 2200, C4 + 16, 29, 23),
                                   ("rock12", 2380, C4 + 16, 33, 30), ("rock13", 2420, C4 + 14, 29, 23),
                                   ("rock12", 1950, C3 + 16, 33, 30)))
    P.chain(L, 2330, C4 + 60, "chainStore", "storeStones", delay=0.5)
    for k, (x, y, alias) in enumerate(((2000, 1760, "chainFire"), (2500, 260, "chainAlarm"))):
        P.chain(L, x, y, alias, "fire2" if k == 0 else "flasher2", delay=0.2)
    L.com("physics", "FireEffect_com", 2000, F4 - 20, 30, 30, alias="fire2", variety="fire", enabled=False, lifeTime=8)
    P.chain(L, 1000, 200, "chainLamp", "someLight1", delay=0)
    P.timer(L, 2360, 1780, "taskStore", [("chainStore", 0), ("chainFire", 1)])
    P.timer(L, 2600, 200, "taskAlarm", [("chainAlarm", 0)])
    P.trigger(L, 2000, 300, 2020, F1, targetAlias="taskAlarm")
    for x in (540, 580, 620):
        P.way(L, "WayPointSmall_com", MACHINE + x - 340, F1, layer="points")
    L.com("physics", "BarrelFuel_com", 2700, F2 - 15, 22, 30, alias="barrel4", damage=3)
    L.com("physics", "BarrelFuel_com", 2380, F4 - 15, 22, 30, alias="barrel5", damage=3)
    for k, (x0, y0, x1, y1) in enumerate(((SHAFT2[0] + 12, C3 - 40, SHAFT2[1] - 12, C3 - 28),
                                          (SHAFT3[0] + 12, C4 - 40, SHAFT3[1] - 12, C4 - 28),
                                          (HATCH[0] + 8, C2 - 40, HATCH[1] - 8, C2 - 28))):
        L.area("destroyers", "Destructor_com", x0, y0, x1, y1, alias="shaftSweep%d" % (k + 1))


# ------------------------------------------------------------------------ the art
def shaft(x0, y0, x1, y1):
    """A shaft through a slab: a dark back wall with two lit guide rails."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.VOID)
        p.rect(x0 + 6, y0, x1 - x0 - 12, y1 - y0, A.BACK_DARK)
        p.rects([(x0 + 8, y0, 4, y1 - y0), (x1 - 12, y0, 4, y1 - y0)], A.SOLID)
        p.rects([(x0 + 8, y0, 1, y1 - y0), (x1 - 12, y0, 1, y1 - y0)], A.LIP)
    return draw


def machine_bay():
    """The time machine's bay: a raised plinth with hazard edges, cable trunks running into the
    walls and the coil frames either side."""
    def draw(p):
        x0, x1 = MACHINE - 170, MACHINE + 170
        p.rect(x0, F1 - 26, x1 - x0, 26, A.SOLID_SHADE)
        p.rect(x0, F1 - 26, x1 - x0, 3, A.LIP)
        for cx in (x0 + 10, x1 - 40):
            p.rect(cx, C1 + 40, 30, F1 - C1 - 66, A.BACK_LIGHT)
            p.rects([(cx + 4, y, 22, 6) for y in range(C1 + 56, F1 - 40, 22)], "#B87333")
            p.rect(cx, C1 + 40, 30, 3, A.LIP)
        p.rects([(x0 - 200, C1 + 60, 200, 10), (x1, C1 + 60, 300, 10)], A.PIPE_SHADE)
        p.rects([(x0 - 200, C1 + 60, 200, 2), (x1, C1 + 60, 300, 2)], A.PIPE_HL)
        p.rect(MACHINE - 60, C1 + 24, 120, 8, A.SCREEN_DIM)
    return draw


def rig_bay():
    """The drilling rig's bay: its rails, a hazard-striped buffer and the bore in the rock it
    has been cutting."""
    def draw(p):
        p.rect(160, F3 - 6, 620, 3, A.LIP)
        p.rects([(sx, F3 - 4, 18, 4) for sx in range(170, 770, 40)], A.SOLID_SHADE)
        p.poly([(140, F3), (140, F3 - 150), (220, F3 - 170), (300, F3 - 140), (310, F3)], "#3A3028")
        p.poly([(160, F3), (170, F3 - 120), (230, F3 - 140), (280, F3 - 115), (290, F3)], "#241C17")
    return draw


def store_racks():
    """The cold store at F4's east end: racks of crates and a frost band along the floor."""
    def draw(p):
        for x in (2340, 2480, 2620):
            p.rect(x, F4 - 180, 100, 180, A.SOLID_SHADE)
            p.rects([(x, F4 - 180 + 56 * k, 100, 4) for k in range(4)], A.LIP)
            p.rects([(x + 8, F4 - 170 + 56 * k, 36, 44) for k in range(3)], "#4E5E44")
        p.rect(2300, F4 - 6, 600, 6, "#A8C8D8", opacity=0.4)
    return draw


def art():
    fg = []
    for y, skip in ((C1, [(HATCH[0] - 40, HATCH[1] + 40), (MACHINE - 200, MACHINE + 200)]),
                    (C2, [(2200, 2500)]), (C3, [(SHAFT3[0] - 60, SHAFT3[1] + 60)]), (C4, [(1950, 2050)])):
        a = 128
        for c0, c1 in sorted(skip):
            if c0 - a > 60:
                fg.append(A.pipe_run(a, c0, y + 6))
            a = c1
        if 2944 - a > 60:
            fg.append(A.pipe_run(a, 2944, y + 6))
    for x0, x1, y in ((HATCH[0] - 20, HATCH[0], F1), (HATCH[1], HATCH[1] + 20, F1), (SHAFT2[0] - 20, SHAFT2[0], F2),
                      (SHAFT2[1], SHAFT2[1] + 20, F2), (SHAFT3[0] - 20, SHAFT3[0], F3),
                      (SHAFT3[1], SHAFT3[1] + 20, F3)):
        fg.append(A.hazard_band(x0, x1, y + 6))
    for x, y in ((2600, 560), (1600, 560), (700, 560), (500, 1080), (1400, 1080), (2300, 1080), (800, 1590),
                 (1700, 1590), (2500, 1590), (600, 2100), (1500, 2100), (2500, 2100)):
        fg.append(A.vent(x, y))
    fg += [A.sign(2640, F1 - 200, "C1"), A.sign(300, F2 - 200, "C2"), A.sign(2560, F3 - 200, "C3"),
           A.sign(1500, F4 - 200, "C4"), A.sign(MACHINE - 40, C1 + 8, "CHRONO", fill=A.SCREEN),
           A.sign(2560, F4 - 230, "STORE", fill=A.HAZARD), A.lintel_frame(1730, 1790, F2 - 196)]
    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3), (128, C4, 2944, F4)]
    bg = [shaft(HATCH[0], F1, HATCH[1], C2), shaft(SHAFT2[0], F2, SHAFT2[1], C3), shaft(SHAFT3[0], F3, SHAFT3[1], C4)]
    # F1: the arrival, the shop, the hall with the machine
    bg += [A.console(2600, F1), A.cabinet(2420, F1), A.arrow(2200, 400, right=False), A.shelves(1500, F1),
           A.tank(1300, F1, 150), A.console(900, F1, 96), machine_bay(), A.cables(200, 1200, C1 + 26),
           A.doorway_dark(330, F1)]
    # F2: workshops, the double door, the gear room, the second shop
    bg += [A.shelves(500, F2), A.console(1000, F2), A.arrow(1300, 900), A.cabinet(1480, F2), A.tank(1900, F2, 140),
           A.pipes_vertical(2200, C2, F2, 3), A.arrow(2560, 900), A.cables(600, 2100, C2 + 26), A.doorway_dark(1200, F2)]
    # F3: the robots' corridor, the rig's bay
    bg += [A.console(2300, F3), A.cabinet(2150, F3), A.doorway_dark(1950, F3), A.arrow(1700, 1400, right=False),
           A.shelves(1000, F3), rig_bay(), A.pipes_vertical(1400, C3, F3, 2), A.cables(300, 1400, C3 + 26)]
    # F4: the cold store's approach and the store
    bg += [A.cabinet(400, F4), A.tank(700, F4, 150, liquid="#6FA0C8"), A.console(1700, F4), A.doorway_dark(2200, F4),
           store_racks(), A.doorway_dark(2770, F4), A.arrow(2000, 1900)]
    return fg, rooms, [], bg
