"""Level 2: the lower laboratory and its prison block. The design on paper is
tools/levelgen/level02.md; this module places it on the 24 x 13 grid of 128-pixel cells.

Three floors in a zigzag: F1 (floor line y 512) to the right over the acid bridge to the lift,
F2 (1024) to the left through the double door, the low-ceilinged drawbridge and the rubble to the
hatch, F3 (1536) to the right past the runaway trolley and the barricade into the prison block,
where the cell shuts on the hero and the story takes over.
"""
from layout import Layout
import placing as P

F1, F2, F3 = 512, 1024, 1536        # floor lines (top of the walkable ground)
C1, C2, C3 = 128, 640, 1152         # ceiling lines
W, H = 24 * 128, 13 * 128

KINDS = {
    "LightBarrel_com": {"backObjects": 5}, "LightBox_com": {"backObjects": 3}, "LightWallLab1_com": {"backObjects": 2},
    "LightWallLab2_com": {"backObjects": 1}, "WallFanBig_com": {"backObjects": 2}, "LightFog1_com": {"shadows": 5},
    "Gear_com": {"foreground": 3}, "WayPoint_com": {"wayPoints": 20}, "ActionChain_com": {"physics": 2},
    "Action_com": {"physics": 2}, "BarrelFuel_com": {"physics": 3}, "BiobotAdvanced_com": {"physics": 5},
    "ButtonWall_com": {"physics": 2}, "Button_com": {"physics": 1}, "CameraAnchor_com": {"physics": 2},
    "Chest_com": {"physics": 3}, "Creator_com": {"physics": 9}, "DoorDouble_com": {"physics": 1},
    "DynamicWall_com": {"physics": 9}, "EnemyRespawn_com": {"physics": 10}, "Exit_com": {"physics": 1},
    "Fina_com": {"physics": 1}, "HelevatorControl_com": {"physics": 2}, "Helevator_com": {"physics": 1},
    "Hulk_com": {"physics": 2}, "Joint_com": {"physics": 5}, "LightLamp1_com": {"physics": 3},
    "Music_com": {"physics": 3}, "OpeningPlatformBig_com": {"physics": 2}, "OpeningPlatformSmall_com": {"physics": 2},
    "Script_com": {"physics": 4}, "SkeletonBasic_com": {"physics": 2}, "SkeletonSheild_com": {"physics": 1},
    "Spider_com": {"physics": 1}, "StaticEffect_com": {"physics": 4}, "TaskManager_com": {"physics": 4},
    "Trolley_com": {"physics": 2}, "VelevatorControl_com": {"physics": 2}, "Velevator_com": {"physics": 1},
    "ZombieArmor_com": {"physics": 1}, "ZombieBomb_com": {"physics": 1}, "Zombie_com": {"physics": 2},
    "Respawn_com": {"respawns": 3}, "Supply_com": {"respawns": 3}, "Trigger_com": {"triggers": 25},
    "JumpArea_com": {"destroyers": 2},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "camera2": ["CameraAnchor_com"], "dynamicWall3": ["DynamicWall_com"],
    "biobot1": ["BiobotAdvanced_com"], "buttonPoint": ["WayPoint_com"],
    "openingPlatform2": ["OpeningPlatformBig_com", "OpeningPlatformSmall_com"], "camera1": ["CameraAnchor_com"],
    "staticEffect1": ["StaticEffect_com"], "playerRagdoll": ["ActionChain_com"], "biobot4": ["BiobotAdvanced_com"],
    "initPoint": ["WayPoint_com"], "biobot2": ["BiobotAdvanced_com"], "biobot3": ["BiobotAdvanced_com"],
    "endPoint": ["WayPoint_com"], "fina1": ["Fina_com"], "trolley2": ["Trolley_com"],
}
SCENES = {"s2_prisoner1": "scriptPrisoner1", "s2_prisoner2": "scriptPrisoner2",
          "s2_cameraFocus": "scriptCameraFocus", "s2_prisoner3": "scriptPrisoner3"}
NAMES = {"wood1", "wood4", "wood5", "wood8", "wood_weak1", "wood_weak2", "wood_weak8", "rock2", "rock3", "rock4",
         "rock8", "rock10", "rock12", "rock15", "rock16", "rock17", "rock18", "rock19", "rock21", "bridge1",
         "bridge2", "corpse1", "corpse2", "corpse3", "corpse4", "circle", "connect_place", "circle_connect_place",
         "joint_basic", "joint_strong", "joint_weak"}
LAYERS = ["ground", "bodies", "backObjects", "shadows", "foreground", "wayPoints", "physics", "joints", "respawns",
          "triggers", "destroyers"]

# the prison chain: the scenes keep the world in scene mode, so each link has two ways to fire.
# The characters fire it as they arrive (buttonPoint, the endPoint trigger, trolleyPoint); the
# timer the cell's trigger starts fires the same starters later whatever the characters do. A
# starter plays only on its first call, so the second way of each link does nothing.
CHAIN_DELAYS = (20, 18, 10)   # after the cell shuts: s2_prisoner2, then s2_cameraFocus, then s2_prisoner3

# the acid, the cell and its chute
F1_ACID = (1968, 2256)         # the acid pit of F1, bridged by planks
F2_TRENCH = (1600, 1728)       # the trench under the low lintel, closed by the two leaves
CELL = (2000, 2376)            # the cell: its door at the left end, the control room's glass at the right
HATCH = (2128, 2252)           # the cell's floor hatch over the chute
CONTROL = (2396, 2944)
SECRET = (1200, 1340)          # the alcove over F3, 112 px up: reached from the crates beside it
GANTRY = (1640, 1900)          # the rail of the hanging cabin under F1's ceiling         # the control room where the biobots wait


# the way a player takes, for the generator's route check: (x, foot y, how he gets there)
ROUTE = [
    (220, F1, "start"), (940, F1, "walk"), (960, F1 - 48, "step"), (1296, F1 - 48, "walk"), (1316, F1, "drop"),
    (2824, F1, "walk"), (2824, F2, "ride"), (F2_TRENCH[1] + 60, F2, "walk"), (F2_TRENCH[0] - 60, F2, "walk"),
    (192, F2, "walk"), (192, 1296, "drop"), (440, 1296, "walk"), (456, F3, "drop"), (1140, F3, "walk"),
    (1146, F3 - 24, "step"), (1162, F3 - 24, "walk"), (1170, F3, "drop"), (HATCH[0] + 62, F3, "walk"),
]
FIRED_AT_START = ("creator0",)

def build():
    L = Layout(24, 13)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    def platform(x0, y0, x1, y1):
        thin.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    # ---------------------------------------------------------------- the shell and the floors
    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(2944, 0, W, H)
    # F1: the acid pit (96 deep) and the lift shaft (x 2768..2880)
    solid(128, F1, F1_ACID[0], C2)
    solid(F1_ACID[0], F1 + 96, F1_ACID[1], C2)
    solid(F1_ACID[1], F1, 2768, C2)
    solid(2880, F1, 2944, C2)
    # F2: the lift's recess, the trench, the hatch hole (x 128..256)
    solid(256, F2, F2_TRENCH[0], C3)
    solid(F2_TRENCH[0], F2 + 110, F2_TRENCH[1], C3)
    solid(F2_TRENCH[1], F2, 2768, C3)
    solid(2768, F2 + 20, 2880, C3)
    solid(2880, F2, 2944, C3)
    # F3: the chute under the cell's hatch
    solid(128, F3, HATCH[0], H)
    solid(HATCH[0], F3 + 112, HATCH[1], H)
    solid(HATCH[1], F3, 2944, H)

    # F1 details: the entrance step and the plinth of the machine hall
    solid(960, F1 - 48, 1296, F1)
    # F2 details: the double door's wall, the low lintel over the trench
    solid(2120, C2, 2184, F2 - 196)
    solid(F2_TRENCH[0] - 40, C2, F2_TRENCH[1] + 40, F2 - 104)
    # F3 details: the landing ledge under the hatch, the cell's walls
    platform(128, 1296, 448, 1312)
    L.circle(448, 1304, 8)
    solid(CELL[0] - 16, C3, CELL[0], F3 - 120)          # lintel over the cell's door
    solid(CELL[1], C3, CONTROL[0], F3)                  # the glass wall between the cell and the control room
    solid(CELL[0], C3, CELL[1], C3 + 40)                # the cell's low ceiling

    # ---------------------------------------------------------------- F1: arrival and the machine hall
    P.respawn(L, 220, F1, "respawn1")
    P.creator(L, 136, 136, 1400, F1 - 8, "creator0", lock=False)
    P.music(L, 150, 300, 330, F1, "music1", "quiet_music1", "action_music1")
    P.light(L, "backObjects", "LightWallLab1_com", 470, 300, w=52, h=50)
    P.light(L, "physics", "LightLamp1_com", 660, C1 + 22)
    P.fog(L, 660, 300, 220, 300)
    L.body("corpse1", 560, F1 - 15, 24, 30)
    P.creature(L, "Zombie_com", 780, F1, "zombie1", 600, 940)
    P.chest(L, 1250, F1 - 48, "bronze", "chest1", [("coin", 40), ("ammoAK47", 1)])
    # the machine hall: a gear train turning under the ceiling, out of reach
    P.creator(L, 1296, 136, 2690, F1 + 100, "creator1", lock=True)
    P.trigger(L, 1000, 300, 1060, F1 - 48, targetArea="creator1")
    L.com("foreground", "Gear_com", 1460, 232, 70, 70, variety="big", motorSpeed=40, weakJoint=False, rusty=False)
    L.com("foreground", "Gear_com", 1523, 268, 50, 50, variety="middle", motorSpeed=-56, weakJoint=False,
          rusty=False)
    L.com("foreground", "Gear_com", 1566, 226, 30, 30, variety="small", motorSpeed=93, weakJoint=False, rusty=True)
    # a hanging cabin on a rail under the ceiling: the hall's gantry, worked from either end
    rail = C1 + 40
    platform(GANTRY[0], rail, GANTRY[1], rail + 6)
    L.com("physics", "Helevator_com", GANTRY[0] + 60, rail - 10 + 52, 104, 92, alias="helevator1",
          targetAlias="null", currentState="left", lowerLimit=GANTRY[0] + 60, upperLimit=GANTRY[1] - 60)
    P.wall(L, GANTRY[1] - 6, rail - 24, GANTRY[1], rail, "gantryStop", created=True)
    P.button(L, "HelevatorControl_com", GANTRY[0] + 10, F1, "helevatorControl1", "helevator1", state="left")
    P.button(L, "HelevatorControl_com", GANTRY[1] + 30, F1, "helevatorControl2", "helevator1", state="left")
    P.creature(L, "SkeletonSheild_com", 1620, F1, "skeletonSheild1", 1400, 1880)
    L.com("physics", "BarrelFuel_com", 1700, F1 - 15, 22, 30, alias="barrel1", damage=3)
    P.trigger(L, 1300, 300, 1350, F1, targetAlias="skeletonSheild1")
    L.com("backObjects", "WallFanBig_com", 1760, 250, 64, 64, animationReverse=False, animationSpeed=1)
    P.light(L, "backObjects", "LightBox_com", 1880, F1 - 22)
    # the acid pit and its plank bridge
    joints = P.bridge(L, F1_ACID[0], F1_ACID[1], F1 + 6)
    assert joints == 5
    P.trigger(L, F1_ACID[0] + 4, F1 + 40, F1_ACID[1] - 4, F1 + 96, once=False, deathly=True)
    P.light(L, "backObjects", "LightBarrel_com", 2250, F1 - 22)
    P.supply(L, 2370, F1, "supply3")
    P.trigger(L, 2280, 300, 2340, F1, targetAlias="supply3")
    P.creature(L, "ZombieBomb_com", 2520, F1, "zombieBomb1", 2420, 2700)
    P.spawn(L, 2700, F1, "enemyRespawn1", "zombie", 2, facing=1)
    P.trigger(L, 2380, 300, 2440, F1, targetAlias="enemyRespawn1", targetArea="creator8")
    P.creator(L, 2700, F1 - 100, 2936, F2 + 60, "creator8", lock=True)
    # the lift down to F2, with its panel on each floor
    L.com("physics", "Velevator_com", 2824, F1 + 10, 100, 20, alias="elevator1", targetAlias="null",
          currentState="up", lowerLimit=F1 + 10, upperLimit=F2 + 10)
    P.button(L, "VelevatorControl_com", 2730, F1, "elevatorControl1", "elevator1")
    P.button(L, "VelevatorControl_com", 2730, F2, "elevatorControl2", "elevator1")
    P.music(L, 2700, 700, 2760, F2, "music2", "normal_music2", "action_music2")

    # ---------------------------------------------------------------- F2: the store, the door, the trench
    P.creator(L, 2200, 648, 2936, F2 - 8, "creator2", lock=True)
    # the store is dark until he comes down; the giant turns to him as the lights come on
    P.light(L, "backObjects", "LightBox_com", 2640, F2 - 22, alias="lightStore", on=False)
    P.trigger(L, 2780, 800, 2840, F2, targetAlias="lightStore", targetArea="hulk1")
    P.creature(L, "Hulk_com", 2380, F2, "hulk1", 2240, 2560)
    L.com("physics", "BarrelFuel_com", 2330, F2 - 15, 22, 30, alias="barrel2", damage=3)
    L.com("physics", "BarrelFuel_com", 2560, F2 - 15, 22, 30, alias="barrel3", damage=3)
    P.chest(L, 2690, F2, "silver", "chest2", [("weaponShotgun", 1), ("ammoShotgun", 2)])
    P.light(L, "backObjects", "LightBarrel_com", 2240, F2 - 22)
    # the double door and its button, on the near side
    L.com("physics", "DoorDouble_com", 2152, F2 - 53, 64, 284, alias="doorDouble1", targetAlias="taskAmbush",
          isOpen=False, once=True)
    P.button(L, "Button_com", 2232, F2, "button1", "doorDouble1", once=True)
    # behind the door: the ambush the door's opening starts
    P.creator(L, 1040, 648, 2112, F2 + 100, "creator3", lock=True)
    P.trigger(L, 2300, 800, 2360, F2, targetArea="creator3")
    P.spawn(L, 1860, F2, "enemyRespawn2", "zombie", 1, facing=-1)
    P.spawn(L, 1960, F2, "enemyRespawn3", "skeletonBasic", 1, facing=-1)
    P.spawn(L, 1300, F2, "enemyRespawn4", "zombieArmor", 1, facing=-1)
    P.timer(L, 2060, 760, "taskAmbush", [("enemyRespawn2", 0), ("enemyRespawn3", 2.5), ("enemyRespawn4", 5)])
    P.creature(L, "Spider_com", 1900, F2, "spider1", 1760, 2080)
    P.trigger(L, 2060, 800, 2110, F2, targetAlias="spider1")
    L.area("destroyers", "JumpArea_com", 1740, F2 - 120, 1800, F2, alias="jumpArea1", delay=0)
    L.area("destroyers", "JumpArea_com", 1520, F2 - 120, 1580, F2, alias="jumpArea2", delay=0)
    L.com("backObjects", "WallFanBig_com", 1980, 720, 64, 64, animationReverse=True, animationSpeed=0.5)
    # the trench under the low lintel: a running jump cannot clear the lintel; the switch lowers
    # two leaves that stand up at its lips, and an invisible deck props them
    P.button(L, "ButtonWall_com", 1788, F2, "buttonWall1", "drawbridge1", state="on")
    L.com("physics", "OpeningPlatformSmall_com", F2_TRENCH[0] + 25, F2 + 7, 64, 14, alias="drawbridge1",
          targetAlias="null", delay=0, currentDir="up", lowerLimit=-90, upperLimit=0, autoAction=False,
          actionDelay=0)
    L.com("physics", "OpeningPlatformSmall_com", F2_TRENCH[1] - 25, F2 + 7, 64, 14, mirror=True,
          alias="drawbridge1", targetAlias="null", delay=0, currentDir="up", lowerLimit=-90, upperLimit=0,
          autoAction=False, actionDelay=0)
    P.wall(L, F2_TRENCH[0], F2 + 14, F2_TRENCH[1], F2 + 22, "drawbridge1", created=False)
    P.trigger(L, F2_TRENCH[0] + 4, F2 + 50, F2_TRENCH[1] - 4, F2 + 110, once=False, deathly=True)
    P.effect(L, 1664, F2 + 60, "acidSteam", "smokeWhite", 0.5, (-4, 6), (4, 18))
    # the rubble of a cave-in; a stone hangs loose in the broken ceiling over it
    for name, x, w, h in (("rock8", 1460, 51, 35), ("rock2", 1412, 38, 39), ("rock16", 1378, 24, 28),
                          ("rock21", 1352, 19, 16), ("rock17", 1500, 24, 20), ("rock18", 1330, 31, 27)):
        L.body(name, x, F2 - h / 2, w, h)
    L.body("rock3", 1250, C2 + 22, 38, 39)
    L.com("physics", "Action_com", 1250, C2 + 22, 8, 8, action="dropRock", alias="rockFall1", delay=0,
          effect="fallingDust", sound="none")
    P.trigger(L, 1180, 800, 1230, F2, targetAlias="rockFall1", targetArea="enemyRespawn10")
    P.creature(L, "SkeletonBasic_com", 1180, F2, "skeleton1", 1040, 1300)
    P.creature(L, "ZombieArmor_com", 900, F2, "zombieArmor1", 700, 1040)
    L.body("corpse2", 800, F2 - 15, 24, 30)
    P.light(L, "physics", "LightLamp1_com", 820, C2 + 22, alias="lampFlicker")
    P.fog(L, 820, 820, 220, 300, alias="lampFlicker")
    P.timer(L, 760, 700, "taskFlicker", [("lampFlicker", 0), ("lampFlicker", 0.15), ("lampFlicker", 2.4),
                                         ("lampFlicker", 0.1)], cycle=True, enable=False)
    P.creature(L, "Zombie_com", 560, F2, "zombie2", 300, 700)
    P.trigger(L, 700, 800, 740, F2, targetAlias="zombie2")
    P.light(L, "backObjects", "LightWallLab2_com", 420, 760, w=28, h=64)
    # a sign plank hangs by one weak pin from a hook: a shot or a blow brings it down
    L.body("circle_connect_place", 640, C2 + 32, 16, 16, circle=True)
    L.body("wood4", 640, C2 + 48, 68, 22)
    L.joint("joint_weak", 640, C2 + 38)
    # the hatch down to F3: a big plate on a stone wedge, the switch drops the stone
    L.com("physics", "OpeningPlatformBig_com", 192, F2 + 9, 124, 18, alias="openingPlatform1", targetAlias="null",
          delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    L.body("rock19", 246, F2 + 28, 19, 22)
    L.com("physics", "Action_com", 246, F2 + 28, 8, 8, action="dropRock", alias="openingPlatform1", delay=0,
          effect="fallingDust", sound="none")
    P.wall(L, 130, F2 + 18, 236, F2 + 26, "openingPlatform1", created=True)
    P.button(L, "ButtonWall_com", 330, F2, "buttonWall2", "openingPlatform1", state="on")
    P.creator(L, 136, 648, 1030, F2 + 100, "creator4", lock=True)
    # the lamp and its fog are in creator4's locked cells: the flicker starts as they are built
    P.trigger(L, 1290, 800, 1340, F2, targetArea="creator4", targetAlias="taskFlicker")

    # ---------------------------------------------------------------- F3: the trolley, the barricade
    P.creator(L, 136, 1160, 1400, F3 - 8, "creator5", lock=True)
    P.trigger(L, 140, 1130, 440, 1296, targetArea="creator5")
    # the checkpoint under the ledge reaches up to the ledge: he crosses it in the air
    P.respawn(L, 540, F3, "respawn3")
    P.supply(L, 600, F3, "supply2")
    P.trigger(L, 456, 1320, 660, F3, targetRespawn="respawn3", targetAlias="supply2", targetArea="creator6")
    P.music(L, 540, 1300, 600, F3, "music3", "normal_music3", "action_music3")
    P.light(L, "backObjects", "LightBarrel_com", 300, F3 - 22)
    # the runaway trolley: it starts as he walks along the landing ledge and runs back under it
    # into its stop, past the place where he comes down
    L.com("physics", "Trolley_com", 900, F3 - 36, 150, 80, alias="trolley1", maxSpeed=-12, maxTorque=400)
    P.wall(L, 190, F3 - 60, 200, F3, "trolleyStopLeft", created=True)
    P.trigger(L, 240, 1130, 300, 1296, targetAlias="trolley1")
    P.wall(L, 1146, F3 - 24, 1162, F3, "trolleyStop", created=True)   # a buffer stop he hops over
    L.body("wood8", 860, F3 - 8, 62, 16)
    # the barricade: two weak planks on end, pinned to two cross planks
    bx = 1040
    L.body("wood_weak1", bx - 30, F3 - 42, 84, 18, rotation=90)
    L.body("wood_weak1", bx + 30, F3 - 42, 84, 18, rotation=90)
    L.body("wood_weak2", bx, F3 - 62, 80, 18)
    L.body("wood_weak8", bx, F3 - 22, 62, 16)
    for jx in (bx - 30, bx + 30):
        L.joint("joint_basic", jx, F3 - 62)
    L.joint("joint_basic", bx - 26, F3 - 22)
    L.joint("joint_basic", bx + 26, F3 - 22)
    # the secret: an alcove 112 px over the floor; two crates beside it make the climb
    platform(SECRET[0], F3 - 112, SECRET[1], F3 - 96)
    L.body("wood1", SECRET[1] + 56, F3 - 9, 84, 18)
    L.body("wood4", SECRET[1] + 56, F3 - 29, 68, 22)
    P.chest(L, SECRET[0] + 40, F3 - 112, "gold", "chest3", [("trophyLife", 1), ("coin", 80)])
    # the prison corridor
    P.creator(L, 1200, 1160, 1990, F3 - 8, "creator6", lock=True)
    P.creator(L, 1990, 1160, 2936, F3 + 120, "creator7", lock=True)
    P.trigger(L, 1680, 1300, 1740, F3, targetArea="creator7")
    P.creature(L, "Hulk_com", 1500, F3, "hulk2", 1320, 1760)
    P.trigger(L, 1120, 1300, 1170, F3, targetAlias="hulk2")
    P.light(L, "backObjects", "LightBarrel_com", 1300, F3 - 22)
    L.body("wood1", 1620, F3 - 9, 84, 18)
    L.body("wood5", 1640, F3 - 26, 70, 17)
    L.body("corpse3", 1700, F3 - 15, 24, 30)
    P.creature(L, "SkeletonBasic_com", 1850, F3, "skeleton2", 1780, 1960)
    P.trigger(L, 1760, 1300, 1790, F3, targetAlias="skeleton2")
    P.spawn(L, 1880, F3, "enemyRespawn5", "zombie", 2, facing=1)
    P.spawn(L, 1250, F3, "enemyRespawn6", "zombie", 1, facing=-1)
    P.spawn(L, 1940, F3, "enemyRespawn7", "skeletonBasic", 1, facing=1)
    P.spawn(L, 1320, F3, "enemyRespawn8", "zombieArmor", 1, facing=-1)
    P.timer(L, 1600, 1250, "taskAlarm", [("enemyRespawn5", 0), ("enemyRespawn6", 1.5), ("enemyRespawn7", 4),
                                         ("enemyRespawn8", 3)])
    P.trigger(L, 1540, 1300, 1600, F3, targetAlias="taskAlarm")
    P.fog(L, 1600, 1400, 300, 260)
    P.effect(L, 1420, C3 + 10, "steamF3", "smokeWhite", 0.4, (-6, -4), (6, 12))
    P.effect(L, 1780, C3 + 10, "dustF3", "dustSmall1", 0.9, (-4, -30), (4, -12))
    P.spawn(L, 800, F2, "enemyRespawn9", "zombie", 1, facing=-1)
    P.spawn(L, 1420, F2, "enemyRespawn10", "skeletonBasic", 1, facing=1)
    P.trigger(L, 860, 800, 920, F2, targetAlias="enemyRespawn9")
    P.trigger(L, 2460, 300, 2520, F1, targetArea="creator2")

    # ---------------------------------------------------------------- F3: the cell and the control room
    cx = (HATCH[0] + HATCH[1]) / 2
    L.com("physics", "CameraAnchor_com", cx, F3 - 160, 24, 24, alias="camera2")
    L.com("physics", "CameraAnchor_com", 2600, F3 - 160, 24, 24, alias="camera1")
    # the door of the cell shuts behind him (the first scene calls it)
    P.wall(L, CELL[0] - 16, F3 - 120, CELL[0], F3, "dynamicWall3", created=False, once=True)
    # the floor hatch, held level by a wall until the second scene swings it
    L.com("physics", "OpeningPlatformBig_com", HATCH[0] + 62, F3 + 9, 124, 18, alias="openingPlatform2",
          targetAlias="null", delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False,
          actionDelay=0)
    P.wall(L, HATCH[0], F3 + 18, HATCH[1], F3 + 26, "openingPlatform2", created=True)
    P.effect(L, cx, F3 + 100, "staticEffect1", "tinyFire", 0.08, (-40, 20), (40, 90), enabled=False)
    P.light(L, "backObjects", "LightBarrel_com", 2320, F3 - 22, alias="lampCell", on=False)
    P.trigger(L, 1800, 1300, 1860, F3, targetAlias="lampCell", targetNPC="biobot5", npcNextPoint="patrolPoint")
    L.body("corpse4", 2300, F3 - 15, 24, 30)
    # the cell's trigger: the first scene, and the timer that keeps the chain going
    P.trigger(L, HATCH[0] + 14, F3 - 128, HATCH[1] - 14, F3, alias="triggerCell", targetAlias="scriptPrisoner1",
              targetArea="taskPrisonChain")
    d2, d3, d4 = CHAIN_DELAYS
    P.timer(L, 2200, 1230, "taskPrisonChain", [("null", 0), ("scriptPrisoner2", d2), ("scriptCameraFocus", d3),
                                               ("scriptPrisoner3", d4)])
    P.scene(L, 2040, 1230, "scriptPrisoner1", "s2_prisoner1")
    P.scene(L, 2100, 1230, "scriptPrisoner2", "s2_prisoner2")
    P.scene(L, 2280, 1230, "scriptCameraFocus", "s2_cameraFocus")
    P.scene(L, 2340, 1230, "scriptPrisoner3", "s2_prisoner3")
    # the control room: five biobots, the companion and the trolley she takes
    L.com("physics", "ActionChain_com", 2470, F3 - 12, 16, 16, alias="playerRagdoll", delay=0, targetAlias="null",
          makeEffect="playerRagdoll")
    P.chain(L, 2420, F3 - 80, "chainPrisoner2", "scriptPrisoner2", delay=0.8)
    for alias, x in (("biobot1", 2540), ("biobot4", 2580), ("biobot2", 2620), ("biobot3", 2650), ("biobot5", 2680)):
        L.com("physics", "BiobotAdvanced_com", x, F3 - P.BOT_UP, 30, 68, alias=alias, attackDit=1)
    L.com("physics", "Trolley_com", 2800, F3 - 36, 150, 80, alias="trolley2", maxSpeed=8, maxTorque=300)
    L.com("physics", "Fina_com", 2922, F3 - P.BOT_UP, 28, 68, alias="fina1", attackDir=1, showHealthBar=False)
    P.light(L, "backObjects", "LightWallLab1_com", 2520, 1300, w=52, h=50)
    P.light(L, "backObjects", "LightBox_com", 2700, F3 - 22)
    P.light(L, "physics", "LightLamp1_com", 2700, C3 + 22)
    P.fog(L, 2700, 1330, 260, 320)
    P.fog(L, 2440, 1360, 120, 200)
    # the way points of the control room: the bots route over those left of the trolley, the
    # companion over the three in the tunnel right of it
    left = [2410 + 18 * i for i in range(17)]
    names = {0: ("buttonPoint", "chainPrisoner2"), 3: ("initPoint", "null"), 9: ("patrolPoint", "null"),
             16: ("endPoint", "null")}
    for i, x in enumerate(left):
        alias, action = names.get(i, ("null", "null"))
        P.way(L, "WayPoint_com", x, F3, alias=alias, action=action)
    for x, alias, action in ((2882, "trolleyPoint", "scriptPrisoner3"), (2905, "null", "null"), (2928, "null", "null")):
        P.way(L, "WayPoint_com", x, F3, alias=alias, action=action)
    # the first bot to reach the end sends the companion to the trolley and turns the camera to her
    P.trigger(L, left[16] - 20, F3 - 100, left[16] + 20, F3, reactionFor="npcOnly", targetAlias="scriptCameraFocus",
              targetNPC="fina1", npcNextPoint="trolleyPoint")
    P.wall(L, 2930, F3 - 100, 2944, F3, "trolleyEnd", created=True)
    P.wall(L, CONTROL[0], F3 - 60, CONTROL[0] + 8, F3, "trolleyEndLeft", created=True)
    L.area("physics", "Exit_com", 2900, F3 - 128, 2940, F3, alias="exit1", levelAlias="level3",
           respawnAlias="respawn1", useKeyObject=False, keyObjectAlias="null")
    # the checkpoint takes in the lift's foot, the respawn point stands clear of the lift
    P.respawn(L, 2690, F2, "respawn2")
    P.supply(L, 2630, F2, "supply1")
    P.trigger(L, 2660, 896, 2880, F2, targetRespawn="respawn2", targetAlias="supply1", targetArea="creator2")
    # the rocks of the broken wall by the chute
    for name, x, w, h in (("rock4", 2080, 41, 22), ("rock10", 2110, 33, 32), ("rock12", 2356, 19, 21),
                          ("rock15", 1980 - 60, 30, 32)):
        L.body(name, x, F3 - h / 2, w, h)
    return L, solids, thin


# ------------------------------------------------------------------------ the art
def art():
    """What the painters of lab.py draw for level 2: the foreground decor, the rooms of the
    background clip, its one window and its features."""
    import lab as A
    lamps = [(660, C1), (820, C2), (2700, C3)]

    def runs(x0, x1, ceiling, skip=()):
        """A ceiling pipe from x0 to x1, broken at the lamps and at the spans in skip."""
        cuts = sorted([(x - 40, x + 40) for x, c in lamps if c == ceiling and x0 < x < x1] + list(skip))
        out, a = [], x0
        for c0, c1 in cuts:
            if c0 - a > 60:
                out.append(A.pipe_run(a, c0, ceiling + 6))
            a = max(a, c1)
        if x1 - a > 60:
            out.append(A.pipe_run(a, x1, ceiling + 6))
        return out

    fg = []
    fg += runs(128, 2944, C1, skip=[(1400, 1620), (2740, 2910)])
    fg += runs(128, 2944, C2, skip=[(1200, 1300), (1560, 1768), (2120, 2184), (2740, 2910)])
    fg += runs(128, CELL[0] - 16, C3, skip=[(1380, 1460), (1740, 1820)]) + runs(CONTROL[0], 2944, C3)
    for x0, x1, y in ((F1_ACID[0] - 24, F1_ACID[0], F1), (F1_ACID[1], F1_ACID[1] + 24, F1), (2744, 2768, F1),
                      (2880, 2904, F1), (256, 280, F2), (F2_TRENCH[0] - 24, F2_TRENCH[0], F2),
                      (F2_TRENCH[1], F2_TRENCH[1] + 24, F2), (HATCH[0] - 20, HATCH[0], F3), (HATCH[1], HATCH[1] + 20, F3),
                      (SECRET[0], SECRET[1], F3 - 112)):
        fg.append(A.hazard_band(x0, x1, y + 6))
    fg += [A.lintel_frame(F2_TRENCH[0] - 40, F2_TRENCH[1] + 40, F2 - 104), A.lintel_frame(2120, 2184, F2 - 196),
           A.lintel_frame(CELL[0] - 16, CELL[0] + 8, F3 - 120)]
    fg += [A.acid(F1_ACID[0], F1_ACID[1], F1 + 40, F1 + 96), A.acid(F2_TRENCH[0], F2_TRENCH[1], F2 + 50, F2 + 110)]
    for x, y in ((36, 260), (36, 800), (36, 1300), (2980, 300), (2980, 820), (2980, 1320), (700, 560), (1600, 560),
                 (2400, 560), (560, 1080), (1400, 1080), (2300, 1080), (800, 1590), (1700, 1590), (2600, 1590)):
        fg.append(A.vent(x, y))
    fg += [A.sign(2560, 560, "B5"), A.sign(2560, 1072, "B6"), A.sign(200, 1584, "B7"),
           A.sign(CELL[0] + 60, C3 + 14, "CELLS", fill=A.ALARM), A.sign(1580, F2 - 140, "ACID", fill=A.HAZARD),
           glass(A, CELL[1], C3, CONTROL[0], F3), gear_housing(A), rail_hangers(A)]

    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3)]
    windows = [(240, 180, 560, 300)]
    bg = []
    for x0, y0, x1, y1 in ((2768, F1, 2880, C2), (128, F2, 256, C3), (HATCH[0], F3, HATCH[1], F3 + 112)):
        bg.append(shaft(A, x0, y0, x1, y1))
    # F1: the arrival lift, desks, the machine hall and its gear train, the acid pit's gantry
    bg += [arrival_lift(A), A.console(620, F1), A.cabinet(860, F1), A.arrow(980, 400), A.shelves(1120, F1 - 48),
           A.pipes_vertical(1340, C1, F1 - 48, 3), machine(A, 1400, F1), A.cables(1300, 1940, C1 + 26),
           A.tank(2380, F1, 160), A.tank(2460, F1, 160), A.console(2560, F1, 96), A.arrow(2660, 420),
           A.stripes_sign(2700, 220, 40, 14)]
    # F2: the store, the double door, the spider room, the rubble, the west lab and the hatch
    bg += [A.shelves(2440, F2), A.shelves(2580, F2, 96), A.cabinet(2300, F2), A.arrow(2340, 900, right=False),
           A.pipes_vertical(2020, C2, F2, 2), A.cabinet(1860, F2, 48, 100), A.console(1400, F2, 96),
           A.arrow(1300, 880, right=False), breach(A, 1280, 1520), A.shelves(960, F2), A.console(680, F2),
           A.tank(460, F2, 150), A.tank(530, F2, 150), A.arrow(380, 900, right=False), A.cables(300, 1540, C2 + 26)]
    # F3: the tracks, the secret alcove, the prison corridor, the cell and the control room
    bg += [track(A, 128, CELL[0] - 16), track(A, CONTROL[0], 2944), A.cabinet(620, F3), A.console(1260, F3, 96),
           A.arrow(760, 1380), A.shelves(SECRET[0] + 20, F3 - 112, 96, 110), A.pipes_vertical(1440, C3, F3, 2),
           A.cabinet(1560, F3, 48, 100), A.arrow(1820, 1380), A.cables(600, 1980, C3 + 26), cell_back(A),
           control_room(A), tunnel(A)]
    return fg, rooms, windows, bg


def shaft(A, x0, y0, x1, y1):
    """A shaft through a slab: a dark back wall with two lit guide rails and a hanging cable."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.VOID)
        p.rect(x0 + 8, y0, x1 - x0 - 16, y1 - y0, A.BACK_DARK)
        p.rects([(x0 + 10, y0, 4, y1 - y0), (x1 - 14, y0, 4, y1 - y0)], "#56657A")
        p.rects([(x0 + 10, y0, 1, y1 - y0), (x1 - 14, y0, 1, y1 - y0)], A.LIP)
        p.rect((x0 + x1) // 2 - 1, y0, 2, y1 - y0, A.OUTLINE)
    return draw


def arrival_lift(A):
    """The lift car the hero comes down in from level 1, drawn as level 1's shaft is: a dark steel
    frame, the two leaves of its door slid open with their seams, a lit car inside, the floor
    indicator over the door and the call panel beside it."""
    def draw(p):
        x0, x1, top = 136, 300, F1 - 150
        p.rect(x0 - 6, top - 12, x1 - x0 + 12, F1 - top + 12, A.OUTLINE)
        p.rect(x0 - 4, top - 10, x1 - x0 + 8, F1 - top + 10, A.SOLID_SHADE)
        # the car: its back wall, a light strip, a hand rail
        p.rect(x0 + 24, top + 6, x1 - x0 - 48, F1 - top - 6, A.BACK)
        p.rect(x0 + 24, top + 6, x1 - x0 - 48, 4, A.LIP)
        p.rect(x0 + 40, top + 70, x1 - x0 - 80, 3, A.LIP)
        p.rects([(x, top + 20, 2, F1 - top - 30) for x in range(x0 + 50, x1 - 40, 32)], A.BACK_LIGHT)
        # the two leaves, slid to the sides, each with its seam and a lit edge
        for lx in (x0 + 2, x1 - 24):
            p.rect(lx, top + 2, 22, F1 - top - 2, A.SOLID)
            p.rect(lx + 10, top + 2, 2, F1 - top - 2, A.OUTLINE)
            p.rect(lx, top + 2, 22, 3, A.LIP_HL)
        # the floor indicator and the call panel
        p.rect(x0 + 62, top - 34, 40, 18, A.OUTLINE)
        p.rect(x0 + 66, top - 30, 32, 10, A.SCREEN_DIM)
        p.poly([(x0 + 82, top - 29), (x0 + 77, top - 22), (x0 + 87, top - 22)], A.SIGN_GREEN)
        p.rect(x1 + 12, F1 - 84, 16, 30, A.OUTLINE)
        p.rect(x1 + 14, F1 - 82, 12, 26, A.SOLID_SHADE)
        p.rect(x1 + 17, F1 - 76, 6, 6, A.SIGN_GREEN)
        p.rect(x0 - 4, F1 - 8, x1 - x0 + 8, 8, A.SOLID_SHADE)
        A.word(p, "LIFT", x0 + 110, top - 30, 2, A.SIGN_GREEN)
    return draw


def machine(A, x, floor):
    """The machine hall's drive: a motor housing with a shaft up to the gear train."""
    def draw(p):
        p.rect(x - 10, floor - 110, 140, 110, A.BACK_DARK)
        p.rect(x - 10, floor - 110, 140, 4, A.BACK_LIGHT)
        p.rects([(x + 6, fy, 108, 4) for fy in range(floor - 96, floor - 10, 12)], A.SOLID_SHADE)
        p.rect(x + 54, 270, 12, floor - 110 - 270, A.PIPE_SHADE)
        p.rect(x + 56, 270, 4, floor - 110 - 270, A.PIPE)
        p.rect(x + 100, floor - 90, 10, 8, A.ALARM)
    return draw


def gear_housing(A):
    """A bracket plate behind the gear train and its hub bolts."""
    def draw(p):
        p.rect(1412, C1, 8, 120, A.SOLID_SHADE)
        p.rect(1412, C1, 8, 120 - 4, A.SOLID)
        p.rect(1596, C1, 8, 120, A.SOLID_SHADE)
    return draw


def rail_hangers(A):
    """Hangers from the ceiling that hold the gantry's rail, and brackets under the alcove."""
    def draw(p):
        for hx in range(GANTRY[0] + 20, GANTRY[1], 120):
            p.rect(hx - 3, C1, 6, 40, A.SOLID_SHADE)
            p.rect(hx - 3, C1, 2, 40, A.LIP)
        for bx in (SECRET[0] + 16, SECRET[1] - 24):
            p.poly([(bx, F3 - 96), (bx + 8, F3 - 96), (bx + 8, F3 - 40), (bx, F3 - 48)], A.SOLID_SHADE)
    return draw


def glass(A, x0, y0, x1, y1):
    """The armoured glass between the cell and the control room."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.SOLID_SHADE)
        p.rect(x0 + 4, y0 + 50, x1 - x0 - 8, y1 - y0 - 100, "#6FE0EE", opacity=0.35)
        p.rects([(x0 + 6, yy, 3, 40) for yy in range(y0 + 70, y1 - 90, 90)], A.LIP_HL)
    return draw


def breach(A, x0, x1):
    """Where the mountain broke into the lab: a ragged hole in the back wall showing rock."""
    def draw(p):
        top = C2 + 20
        pts = [(x0, F2), (x0 + 20, top + 90), (x0 + 70, top + 30), (x0 + 130, top + 60), (x0 + 170, top + 10),
               (x1 - 40, top + 50), (x1, F2)]
        p.poly(pts, "#3E3128")
        inner = [(x0 + 30, F2), (x0 + 48, top + 110), (x0 + 90, top + 70), (x0 + 150, top + 90),
                 (x1 - 60, top + 80), (x1 - 30, F2)]
        p.poly(inner, "#241C17")
        p.rects([(x0 + 60, top + 140, 18, 10), (x0 + 120, top + 180, 24, 12), (x0 + 180, top + 150, 14, 9)], "#5E4B3C")
        # the torn lab wall: broken slab pieces in the lab's grey with lit tops, bent rebar and a
        # fallen pipe, heaped at the foot of the hole
        chunks = [(x0 + 10, 34, 22, -8), (x0 + 40, 48, 30, 6), (x0 + 84, 40, 18, -4), (x0 + 118, 56, 26, 10),
                  (x0 + 170, 38, 20, -6), (x1 - 70, 44, 28, 4), (x1 - 36, 30, 18, -10), (x0 + 66, 26, 14, 12),
                  (x0 + 140, 30, 16, -8)]
        for cx, w, hgt, tilt in chunks:
            pts = [(cx, F2), (cx + 4, F2 - hgt - tilt // 2), (cx + w - 6, F2 - hgt + tilt // 2), (cx + w, F2)]
            p.poly(pts, A.SOLID_SHADE)
            p.poly([(cx + 4, F2 - hgt - tilt // 2), (cx + w - 6, F2 - hgt + tilt // 2),
                    (cx + w - 6, F2 - hgt + tilt // 2 + 3), (cx + 4, F2 - hgt - tilt // 2 + 3)], A.LIP)
        for rx, ry in ((x0 + 52, top + 96), (x0 + 150, top + 120), (x1 - 60, top + 88)):
            p.poly([(rx, ry), (rx + 3, ry), (rx + 14, ry + 40), (rx + 11, ry + 40)], A.LIP_HL)
        p.poly([(x0 + 90, F2 - 44), (x0 + 200, F2 - 70), (x0 + 204, F2 - 58), (x0 + 94, F2 - 32)], A.PIPE)
        p.poly([(x0 + 90, F2 - 44), (x0 + 200, F2 - 70), (x0 + 201, F2 - 66), (x0 + 91, F2 - 40)], A.PIPE_HL)
    return draw


def track(A, x0, x1):
    """Trolley rails along a floor: sleepers and two lit rails."""
    def draw(p):
        p.rects([(sx, F3 - 6, 20, 6) for sx in range(x0 + 8, x1 - 20, 48)], "#4A3A2E")
        p.rect(x0, F3 - 10, x1 - x0, 4, A.SOLID_SHADE)
        p.rect(x0, F3 - 10, x1 - x0, 1, A.LIP)
    return draw


def cell_back(A):
    """The cell: a bare dark wall with bars, a cot and the number plate."""
    def draw(p):
        x0, x1 = CELL
        p.rect(x0, C3 + 40, x1 - x0, F3 - C3 - 40, A.BACK_DARK)
        p.rects([(bx, C3 + 40, 3, F3 - C3 - 40) for bx in range(x0 + 30, x1, 40)], A.VOID)
        p.rect(x0 + 250, F3 - 40, 100, 10, A.SOLID_SHADE)
        p.rects([(x0 + 256, F3 - 30, 6, 30), (x0 + 338, F3 - 30, 6, 30)], A.SOLID_SHADE)
        p.rect(HATCH[0] - 4, F3 - 4, HATCH[1] - HATCH[0] + 8, 4, A.HAZARD)
    return draw


def control_room(A):
    """The control room behind the glass: consoles facing the cell, the chute's grate."""
    def draw(p):
        p.rect(CONTROL[0], C3, 2944 - CONTROL[0], F3 - C3, "#24303C")
        A.console(2420, F3, 96)(p)
        A.cabinet(2560, F3, 48, 110)(p)
        A.console(2620, F3, 112)(p)
        p.rect(2450, F3 - 8, 60, 8, A.OUTLINE)
        p.rects([(gx, F3 - 7, 3, 6) for gx in range(2454, 2506, 8)], A.SOLID_SHADE)
        A.word(p, "CONTROL", 2560, C3 + 40, 2, A.SCREEN)
    return draw


def tunnel(A):
    """The mouth of the mine tunnel the trolley line leaves by."""
    def draw(p):
        p.rect(2860, F3 - 170, 84, 170, A.VOID)
        p.rect(2852, F3 - 178, 92, 10, "#6E4A2B")
        p.rects([(2852, F3 - 170, 10, 170)], "#6E4A2B")
        p.rect(2852, F3 - 178, 92, 2, "#9A6A3C")
    return draw
