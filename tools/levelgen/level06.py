"""Level 6: the upper laboratory, where the biobots break in and the companion and her father
wait in their base. The design on paper is tools/levelgen/level06.md; this module places it on
the 24 x 13 grid of 128-pixel cells.

Three floors in a zigzag: F1 (floor line y 512) to the right from the mines' tunnel to the breach,
where the biobots blow the wall open, and on to the lift; F2 (1024) to the left under the hung
crate, past the guard post and over the plinth to the hatch; F3 (1536) to the right past the
trolley, the live wire and the ambush to the base wing, where she meets him, and the base, whose
door is the exit to level 7.
"""
from layout import Layout
import lab as A
import placing as P

F1, F2, F3 = 512, 1024, 1536        # floor lines (top of the walkable ground)
C1, C2, C3 = 128, 640, 1152         # ceiling lines
W, H = 24 * 128, 13 * 128

SHAFT = (2768, 2880)                # the lift from F1 to F2
HATCH = (256, 380)                  # the hatch from F2 down to F3
BREACH = (2000, 2032)               # the wall the biobots blow open
PLINTH = (900, 1150)                # F2's raised floor, 48 px up
LEDGE = (128, 440, 1320)            # the landing ledge under the hatch (x0, x1, top)
STORE = (128, 400)                  # the locked store under the ledge
BASE = (2480, 2944)                 # the companion's base at F3's east end
WING = 1776                         # the door of the base wing, sealed behind the hero
GALLERY = (2120, 2768, 292)         # the pods' gallery over F1's east corridor (x0, x1, its floor)

KINDS = {
    "LightBox_com": {"backObjects": 2}, "LightLamp1_com": {"backObjects": 1}, "LightWallLab1_com": {"backObjects": 1},
    "LightFog1_com": {"shadows": 3}, "ActionMarker_com": {"physics": 1}, "Action_com": {"physics": 9},
    "BarrelFuel_com": {"physics": 3}, "Biobot_com": {"physics": 10}, "ButtonKey_com": {"physics": 1},
    "ButtonWall_com": {"physics": 1}, "Button_com": {"physics": 1}, "CameraAnchor_com": {"physics": 2},
    "Chest_com": {"physics": 2}, "Creator_com": {"physics": 9}, "DynamicWall_com": {"physics": 5},
    "EnemyRespawn_com": {"physics": 6}, "Exit_com": {"physics": 1}, "FogOfWar_com": {"physics": 1},
    "Gear_com": {"physics": 1}, "Locker_com": {"physics": 6}, "Music_com": {"physics": 4},
    "Mutant_com": {"physics": 5}, "NpcDad_com": {"physics": 1}, "NpcFina_com": {"physics": 1},
    "OpeningPlatformBig_com": {"physics": 1}, "Rope_com": {"physics": 7}, "Script_com": {"physics": 3},
    "ShopStorage_com": {"physics": 1}, "ShopTerminal_com": {"physics": 1}, "SpiderShooter_com": {"physics": 1},
    "Spider_com": {"physics": 3}, "TaskManager_com": {"physics": 2}, "Trolley_com": {"physics": 1},
    "VPulloutPlatform_com": {"physics": 3}, "VelevatorControl_com": {"physics": 1}, "Velevator_com": {"physics": 1},
    "WireIn_com": {"physics": 1}, "WireOut_com": {"physics": 1}, "Zombie_com": {"physics": 1},
    "Respawn_com": {"respawns": 6}, "Supply_com": {"respawns": 5}, "WayPointSmall_com": {"points": 4},
    "WayPoint_com": {"points": 14}, "Trigger_com": {"triggers": 23}, "Destructor_com": {"destroyers": 1},
    "JumpArea_com": {"destroyers": 1},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "camera1": ["CameraAnchor_com"], "bomb1": ["BarrelFuel_com", "Action_com"],
    "bomb2": ["BarrelFuel_com", "Action_com"], "creator3": ["Creator_com"], "biobot1": ["Biobot_com"],
    "biobot2": ["Biobot_com"], "enemyRespawn1": ["EnemyRespawn_com"], "camera2": ["CameraAnchor_com"],
    "fina": ["NpcFina_com"], "dad": ["NpcDad_com"], "biobotPoint3": ["WayPoint_com", "WayPointSmall_com"],
    "pointFirst": ["WayPoint_com", "WayPointSmall_com"], "pointSecond": ["WayPoint_com", "WayPointSmall_com"],
    "pointDad": ["WayPoint_com", "WayPointSmall_com"], "pointExit": ["WayPoint_com", "WayPointSmall_com"],
}
SCENES = {"s6_goBiobots": "scriptGoBiobots", "s6_returnToBase": "scriptReturnToBase",
          "s6_prepareToJourney": "scriptPrepareToJourney"}
NAMES = {"wood1", "wood2", "wood3", "wood4", "wood5", "wood8", "wood_weak1", "wood_weak3", "wood_weak4",
         "rock1", "rock2", "rock3", "rock4", "rock5", "rock6", "rock7", "rock8", "rock9", "rock10", "rock11",
         "circle", "connect_place", "circle_connect_place", "joint_basic", "joint_static"}
LAYERS = ["ground", "bodies", "backObjects", "shadows", "physics", "joints", "respawns", "points", "triggers",
          "destroyers"]

# the bots the scenes send, with the way points they are sent to (each reachable over the way
# graph from the point nearest the bot)
WAY_TARGETS = [("biobot1", "biobotPoint3"), ("biobot2", "biobotPoint3"), ("fina", "pointFirst"),
               ("fina", "pointSecond"), ("fina", "pointExit"), ("dad", "pointDad")]

# the way a player takes, for the generator's route check: (x, foot y, how he gets there)
ROUTE = [
    (240, F1, "start"), (2824, F1, "walk"), (2824, F2, "ride"), (PLINTH[1] + 16, F2, "walk"),
    (PLINTH[1] - 4, F2 - 48, "step"), (PLINTH[0] + 4, F2 - 48, "walk"), (PLINTH[0] - 16, F2, "drop"),
    ((HATCH[0] + HATCH[1]) / 2, F2, "walk"), ((HATCH[0] + HATCH[1]) / 2, LEDGE[2], "drop"),
    (LEDGE[1] - 10, LEDGE[2], "walk"), (LEDGE[1] + 16, F3, "drop"), (2860, F3, "walk"),
]
# creator0 fires at the start; creator3 when the biobots' scene plays, before he can pass the
# breach; the wing's area when its switch opens the door (the route check sees triggers only)
FIRED_AT_START = ("creator0", "creator3", "sealWing")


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
    solid(128, F1, SHAFT[0], C2)
    solid(SHAFT[1], F1, 2944, C2)
    solid(128, F2, HATCH[0], C3)
    solid(HATCH[1], F2, SHAFT[0], C3)
    solid(SHAFT[0], F2 + 20, SHAFT[1], C3)            # the lift's recess at its foot
    solid(SHAFT[1], F2, 2944, C3)
    solid(128, F3, 2944, H)
    solid(PLINTH[0], F2 - 48, PLINTH[1], F2)           # F2's raised floor
    L.circle(HATCH[1] + 4, F2 + 4, 4)                   # the hatch's far lip, rounded
    platform(LEDGE[0], LEDGE[2], LEDGE[1], LEDGE[2] + 16)

    # ---------------------------------------------------------------- F1: the mines' tunnel to the breach
    P.respawn(L, 240, F1, "respawn1")
    P.creator(L, 136, 136, 1400, F1 - 8, "creator0", lock=False)
    P.music(L, 150, 300, 330, F1, "music1", "normal_music2", "action_music2")
    P.light(L, "backObjects", "LightWallLab1_com", 520, 300, w=52, h=50)
    P.fog(L, 520, 330, 240, 280)
    # the mutants stand aiming and hold their fire until he comes within their trigger: the
    # player sees the rifle turn to him and has the first shot
    mutant(L, 760, F1, "mutant1", 660, 900)
    P.trigger(L, 440, 300, 480, F1, targetAlias="mutant1", targetArea="creator0")
    P.chest(L, 1000, F1, "gold", "chest1", [("ammoAK47", 3), ("aidkit", 1), ("ammoShotgun", 2)])
    # the hoist up to the high shelf and its locker (the blue key for the store below: a chest
    # never gives a key)
    L.com("physics", "VPulloutPlatform_com", 1150, F1 - 6, 96, 12, alias="vpullout1", targetAlias="null",
          currentDir="down", lowerLimit=F1 - 6, upperLimit=F1 - 206, autoAction=True, actionDelay=4)
    P.trigger(L, 1126, F1 - 60, 1174, F1, targetAlias="vpullout1", once=False)
    platform(1210, F1 - 210, 1360, F1 - 194)
    P.locker(L, 1300, F1 - 210, "locker1", [("coin", 120), ("keyBlue", 1)])
    P.creator(L, 1400, 136, 1900, F1 - 8, "creator1", lock=False)
    P.creature(L, "Spider_com", 1450, F1, "spider1", 1380, 1620)
    P.trigger(L, 1300, 300, 1350, F1, targetAlias="spider1", targetArea="creator2")
    L.com("physics", "BarrelFuel_com", 1700, F1 - 15, 22, 30, alias="barrel1", damage=3)
    P.checkpoint(L, 1540, 1600, F1, "respawn2", "supply1", area="creator1")
    # the breach: the biobots have mined the wall from their side; the scene sets it off
    P.creator(L, 1904, 136, 2040, F1 - 8, "creator2", lock=False)
    P.wall(L, BREACH[0], C1, BREACH[1], F1, "bomb2", created=True, once=True)
    L.com("physics", "BarrelFuel_com", 1972, F1 - 15, 22, 30, alias="bomb1", damage=3)
    L.body("wood8", 1940, F1 - 8, 62, 16)
    L.com("physics", "Action_com", 1940, F1 - 8, 8, 8, action="destroyBody", alias="bomb2", delay=0,
          effect="fallingDust", sound="none")
    L.body("wood_weak1", 1990, F1 - 50, 84, 18, rotation=90)
    L.com("physics", "Action_com", 1990, F1 - 50, 8, 8, action="destroyBody", alias="bomb2", delay=0,
          effect="fallingDust", sound="none")
    for name, x, w, h in (("rock5", 1918, 30, 26), ("rock6", 1896, 24, 20)):
        L.body(name, x, F1 - h / 2, w, h)
    L.com("physics", "CameraAnchor_com", 2080, F1 - 160, 24, 24, alias="camera1")
    P.scene(L, 1760, 260, "scriptGoBiobots", "s6_goBiobots")
    P.trigger(L, 1740, 300, 1800, F1, targetAlias="scriptGoBiobots")
    # behind the wall: the biobots' room, locked until the scene builds it
    P.creator(L, 2048, 136, 2936, F1 - 8, "creator3", lock=True)
    for alias, x in (("biobot1", 2240), ("biobot2", 2300)):
        L.com("physics", "Biobot_com", x, F1 - P.BOT_UP, 30, 68, alias=alias, attackDir=1)
    # over the corridor, behind armoured glass, the gallery of pods where the rest of them
    # stand ready: the player sees the army he is up against, and it cannot reach him
    solid(GALLERY[0], GALLERY[2], GALLERY[1], GALLERY[2] + 16)
    solid(GALLERY[0] - 16, C1, GALLERY[0], GALLERY[2])
    solid(GALLERY[1], C1, GALLERY[1] + 16, GALLERY[2] + 16)
    for k in range(8):
        L.com("physics", "Biobot_com", GALLERY[0] + 60 + 76 * k, GALLERY[2] - P.BOT_UP, 30, 68,
              alias="biobot%d" % (k + 3), attackDir=1)
    P.spawn(L, 2420, F1, "enemyRespawn1", "mutant", 1, facing=1)
    for k, x in enumerate(range(1616, 2300, 100)):
        P.way(L, "WayPoint_com", x, F1, alias="biobotPoint3" if x == 1716 else "null", layer="points")
    P.trigger(L, 2510, 300, 2570, F1, targetArea="creator4")
    P.light(L, "backObjects", "LightBox_com", 2680, F1 - 22)
    # the lift down to F2: he rides it from its platform; the panel calls it back up
    L.com("physics", "Velevator_com", 2824, F1 + 10, 100, 20, alias="elevator1", targetAlias="null",
          currentState="up", lowerLimit=F1 + 10, upperLimit=F2 + 10)
    P.button(L, "VelevatorControl_com", 2730, F1, "elevatorControl1", "elevator1")

    # ---------------------------------------------------------------- F2: the crate, the guard post, the hatch
    P.creator(L, 1700, 648, 2936, F2 - 8, "creator4", lock=True)
    P.music(L, 2700, 700, 2760, F2, "music2", "normal_music3", "action_music3")
    mutant(L, 2300, F2, "mutant2", 2220, 2400)
    # the checkpoint takes in the lift's foot; the respawn point stands clear of the lift
    P.respawn(L, 2690, F2, "respawn3")
    P.supply(L, 2630, F2, "supply2")
    P.trigger(L, 2660, 896, 2880, F2, targetRespawn="respawn3", targetAlias="supply2")
    # a crate hung from a hook over the zombie's walk; passing under the hook drops it on him
    hung_crate(L, 1960, C2)
    P.creature(L, "Zombie_com", 1860, F2, "zombie1", 1760, 2060)
    P.trigger(L, 2460, 800, 2500, F2, targetAlias="dropCrate", targetArea="mutant2")
    P.spawn(L, 2600, F2, "enemyRespawn2", "spider", 1, facing=-1)
    P.spawn(L, 720, F3, "enemyRespawn6", "zombie", 1, facing=-1)
    P.trigger(L, 900, 1300, 940, F3, targetAlias="enemyRespawn6")
    P.trigger(L, 1720, 800, 1770, F2, targetAlias="enemyRespawn2")
    P.creature(L, "Spider_com", 1560, F2, "spider2", 1440, 1680)
    P.locker(L, 1620, F2, "locker2", [("ammoAK47", 3), ("ammoDefault", 1)])
    P.creator(L, 136, 648, 1700, F2 - 8, "creator5", lock=False)
    L.area("destroyers", "JumpArea_com", PLINTH[1] + 4, F2 - 120, PLINTH[1] + 60, F2, alias="jumpArea1", delay=0)
    L.com("physics", "BarrelFuel_com", 1240, F2 - 15, 22, 30, alias="barrel2", damage=3)
    # the broken ceiling over the post: passing the checkpoint, he brings two stones down on it
    for x, name, w, h in ((1000, "rock8", 51, 35), (1064, "rock2", 38, 39)):
        L.body(name, x, C2 + 22, w, h)
        L.com("physics", "Action_com", x, C2 + 22, 8, 8, action="dropRock", alias="rockFall1", delay=0,
              effect="fallingDust", sound="none")
    P.trigger(L, 1236, 800, 1276, F2, targetAlias="rockFall1")
    P.checkpoint(L, 1300, 1360, F2, "respawn4", "supply3", area="creator5", supply_dx=-70)
    # the hoist to the shelf over the west lab: a locker of shells
    L.com("physics", "VPulloutPlatform_com", 760, F2 - 6, 96, 12, alias="vpullout2", targetAlias="null",
          currentDir="down", lowerLimit=F2 - 6, upperLimit=F2 - 206, autoAction=True, actionDelay=4)
    P.trigger(L, 736, F2 - 60, 784, F2, targetAlias="vpullout2", once=False)
    platform(560, F2 - 210, 700, F2 - 194)
    P.locker(L, 610, F2 - 210, "locker5", [("ammoDefault", 3), ("armor", 1)])
    mutant(L, 640, F2, "mutant3", 540, 760)
    P.trigger(L, 880, 800, 920, F2, targetAlias="mutant3")
    # the hatch: a big plate on a stone wedge over the drop to F3; the floor button drops the stone
    L.com("physics", "OpeningPlatformBig_com", HATCH[0] + 62, F2 + 9, 124, 18, alias="hatch1", targetAlias="null",
          delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    L.body("rock7", HATCH[1] - 8, F2 + 30, 20, 24)
    L.com("physics", "Action_com", HATCH[1] - 8, F2 + 30, 8, 8, action="dropRock", alias="hatch1", delay=0,
          effect="fallingDust", sound="none")
    P.wall(L, HATCH[0] + 2, F2 + 18, HATCH[1] - 18, F2 + 26, "hatch1", created=True)
    P.button(L, "Button_com", 440, F2, "button1", "hatch1", once=True)
    P.trigger(L, 470, 800, 520, F2, targetArea="creator6", targetAlias="enemyRespawn3")
    P.spawn(L, 200, F2, "enemyRespawn3", "zombie", 2, facing=-1)
    # the ledge under the hatch takes him in on the way down; the destructor clears the hatch
    # hole of the wedge and anything that fell after him
    L.area("destroyers", "Destructor_com", HATCH[0] + 40, F2 + 50, HATCH[1] - 40, F2 + 100, alias="clearHatch")

    # ---------------------------------------------------------------- F3: the trolley, the wire, the ambush
    P.creator(L, 416, 1160, WING - 16, F3 - 8, "creator6", lock=True)
    P.music(L, 460, 1300, 520, F3, "music3", "normal_music2", "action_music2")
    P.respawn(L, 540, F3, "respawn5")
    P.supply(L, 600, F3, "supply4")
    P.trigger(L, HATCH[0], F2 + 110, 570, F3, targetRespawn="respawn5", targetAlias="supply4")
    # the locked store under the ledge: the blue key opens its door and lifts its fog
    P.wall(L, STORE[1], LEDGE[2] + 16, STORE[1] + 16, F3, "keyDoor", created=True, once=True)
    L.com("physics", "ButtonKey_com", STORE[1] + 40, F3 - 50, 24, 40, variety="blue", alias="keyLock",
          successAlias="keyDoor", failureAlias="null")
    L.area("physics", "FogOfWar_com", STORE[0] - 8, LEDGE[2] + 8, STORE[1] + 20, F3 + 16, alias="keyDoor", delay=0)
    P.creator(L, 136, LEDGE[2] + 24, STORE[1] - 8, F3 - 8, "creator8", lock=False)
    # in the store: a trolley loaded for the road against its buffer, a chest and a locker
    L.com("physics", "Trolley_com", 218, F3 - 36, 150, 80, alias="trolley1", maxSpeed=10, maxTorque=300)
    P.wall(L, 296, F3 - 48, 302, F3, "trolleyStop1", created=True)
    P.chest(L, 318, F3, "silver", "chest2", [("coin", 150), ("armor", 1), ("aidkit", 1)])
    P.locker(L, 362, F3, "locker3", [("weaponMP5", 1), ("ammoAK47", 2)])
    mutant(L, 1300, F3, "mutant4", 1220, 1380)
    P.trigger(L, 1060, 1300, 1100, F3, targetAlias="mutant4", targetArea="clearHatch")
    # a warning plate hung on two ropes from the ceiling bar; the ambush shakes one loose
    hung_sign(L, 1300, C3)
    wire(L, 1500, C3)
    L.com("physics", "Gear_com", 1420, C3 + 64, 70, 70, variety="big", motorSpeed=24, weakJoint=False, rusty=True)
    # the hoist up to the ledge over the machine room, worked by its wall switch
    L.com("physics", "VPulloutPlatform_com", 1640, F3 - 6, 96, 12, alias="vpullout3", targetAlias="null",
          currentDir="down", lowerLimit=F3 - 6, upperLimit=F3 - 206, autoAction=True, actionDelay=4)
    P.trigger(L, 1616, F3 - 60, 1664, F3, targetAlias="vpullout3", once=False)
    platform(1480, F3 - 210, 1592, F3 - 194)
    P.locker(L, 1530, F3 - 210, "locker4", [("aidkit", 2), ("ammoAK47", 2)])
    P.creature(L, "Spider_com", 1000, F3, "spider3", 760, 1100)
    L.com("physics", "SpiderShooter_com", 1560, F3 - P.SPIDER_UP, 60, 40, alias="spiderShooter1", enableLimit=True,
          lowerLimit=1480, upperLimit=1700)
    P.creature(L, "Mutant_com", 1680, F3, "mutant5", 1600, 1740)
    # the ambush: as he nears the wing's door the two closets open and the plate comes down
    L.com("physics", "ActionMarker_com", 1620, F3 - 90, 24, 24, alias="markerAmbush", targetAlias="taskAmbush",
          delay=0.4, display=False)
    P.trigger(L, 1400, 1300, 1440, F3, targetAlias="markerAmbush")
    P.spawn(L, 1200, F3, "enemyRespawn4", "mutant", 1, facing=-1)
    P.spawn(L, 1740, F3, "enemyRespawn5", "spider", 1, facing=1)
    P.timer(L, 1640, 1240, "taskAmbush", [("enemyRespawn4", 0), ("signFall", 0.6), ("rockFall2", 0.8),
                                          ("enemyRespawn5", 1.5)])
    for x, name, w, h in ((1496, "rock3", 38, 39), (1570, "rock10", 33, 32)):   # onto the hoist's ledge
        L.body(name, x, C3 + 22, w, h)
        L.com("physics", "Action_com", x, C3 + 22, 8, 8, action="dropRock", alias="rockFall2", delay=0,
              effect="fallingDust", sound="none")

    # ---------------------------------------------------------------- F3 east: the base wing and the base
    # the wing is shut: its switch opens the door and builds the wing (the creator bears the
    # door's alias), the checkpoint inside shuts it behind him, so nothing that roams outside
    # gets a sight of the two in there
    P.creator(L, WING + 24, 1160, 2936, F3 - 8, "sealWing", lock=True)
    P.button(L, "ButtonWall_com", WING - 40, F3, "buttonWing", "sealWing", state="on")
    P.music(L, WING + 40, 1300, WING + 90, F3, "music4", "quiet_music1", "action_music2")
    # the wing's door shuts behind him as she comes to meet him
    P.wall(L, WING - 10, C3, WING + 6, F3, "sealWing", created=True)
    # past the door: the wing's checkpoint (a death in the sealed wing brings him back inside
    # it), which builds the whole wing so that she and her father stand ready for the scenes
    P.respawn(L, WING + 60, F3, "respawn6")
    P.supply(L, WING + 100, F3, "supply5")
    P.trigger(L, WING + 30, F3 - 128, WING + 90, F3, targetRespawn="respawn6", targetAlias="sealWing")
    P.scene(L, 1960, 1240, "scriptReturnToBase", "s6_returnToBase")
    P.trigger(L, 1940, 1300, 2000, F3, targetAlias="scriptReturnToBase", targetArea="supply5")
    L.com("physics", "NpcFina_com", 2200, F3 - P.BOT_UP, 28, 68, alias="fina")
    L.com("physics", "NpcDad_com", 2720, F3 - P.BOT_UP, 30, 72, alias="dad")
    L.com("physics", "CameraAnchor_com", 2660, F3 - 170, 24, 24, alias="camera2")
    for x in range(2000, 2700, 100):
        P.way(L, "WayPoint_com", x, F3, alias={2100: "pointFirst", 2600: "pointSecond"}.get(x, "null"),
              layer="points")
    for x in (2650, 2700, 2750, 2800):
        P.way(L, "WayPointSmall_com", x, F3, alias={2700: "pointDad", 2800: "pointExit"}.get(x, "null"),
              layer="points")
    P.scene(L, 2510, 1240, "scriptPrepareToJourney", "s6_prepareToJourney")
    P.trigger(L, 2490, 1300, 2540, F3, targetAlias="scriptPrepareToJourney")
    P.trigger(L, 2200, 1300, 2240, F3, targetAlias="taskFlicker")
    P.shop(L, 2570, F3, 2620, 1, [("ammoAK47", 6, 60), ("aidkit", 3, 110), ("ammoShotgun", 4, 70),
                                   ("armor", 1, 260)])
    L.of_kind("ShopStorage_com")[0].y = C3 + 62          # it hangs from the base's ceiling
    P.locker(L, 2840, F3, "locker6", [("aidkit", 1), ("ammoAK47", 2)])
    P.light(L, "backObjects", "LightLamp1_com", 2700, C3 + 22, alias="lampBase")
    P.fog(L, 2700, 1340, 300, 320, alias="lampBase")
    P.timer(L, 2760, 1240, "taskFlicker", [("lampBase", 0), ("lampBase", 0.12), ("lampBase", 3.2),
                                           ("lampBase", 0.1)], cycle=True, enable=False)
    P.light(L, "backObjects", "LightBox_com", 2230, F3 - 22)
    P.fog(L, 2230, 1400, 220, 220)
    L.area("physics", "Exit_com", 2896, F3 - 100, 2940, F3, alias="exit1", levelAlias="level7",
           respawnAlias="respawn1", useKeyObject=False, keyObjectAlias="null")

    # ---------------------------------------------------------------- loose stones, planks and crates
    for name, x, floor, w, hgt in (("rock1", 660, F1, 18, 25), ("rock2", 2150, F1, 38, 39), ("rock3", 2360, F2, 38, 39),
                                   ("rock4", 1450, F2, 41, 22), ("rock8", 2100, F1, 51, 35), ("rock9", 720, F3, 36, 31),
                                   ("rock10", 1900, F3, 33, 32), ("rock11", 2180, F1, 29, 23)):
        L.body(name, x, floor - hgt / 2, w, hgt)
    for name, x, floor, w, hgt in (("wood3", 1860, F1, 82, 18), ("wood4", 2500, F2, 68, 18), ("wood5", 1050, F3, 70, 17),
                                   ("wood_weak3", 2220, F1, 70, 18), ("wood_weak4", 400, F2, 68, 22)):
        L.body(name, x, floor - hgt / 2, w, hgt)
    return L, solids, thin


def mutant(L, x, floor, alias, lo, hi):
    """A mutant that aims but holds its fire until its alias is called."""
    it = P.creature(L, "Mutant_com", x, floor, alias, lo, hi)
    it.params["allowAttack"] = False
    return it


def rope(L, x, top, n):
    """n rope segments hanging from y `top` down, each overlapping the next by 4 px, a basic joint
    in each overlap. The y of the last segment's bottom."""
    for k in range(n):
        L.com("physics", "Rope_com", x, top + 11 + 18 * k, 6, 22, variety="rope")
        if k:
            L.joint("joint_basic", x, top + 18 * k + 2)
    return top + 18 * (n - 1) + 22


def hung_crate(L, x, ceiling):
    """A crate on a rope of three segments from a ceiling hook; the action "dropCrate" breaks the
    rope's lowest joint."""
    L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    L.joint("joint_static", x, ceiling + 9)
    bottom = rope(L, x, ceiling, 3)
    L.body("wood2", x, bottom + 5, 80, 18)
    L.joint("joint_basic", x, bottom - 3)
    L.com("physics", "Action_com", x, bottom - 3, 8, 8, action="destroyJoint", alias="dropCrate", delay=0,
          effect="fallingDust", sound="none")


def hung_sign(L, x, ceiling):
    """A warning plate on two short ropes from a bar under the ceiling; "signFall" breaks the
    left rope's top joint and the plate swings down on the other."""
    L.body("connect_place", x, ceiling + 6, 96, 12)
    for hx in (x - 36, x + 36):
        L.joint("joint_static", hx, ceiling + 9)
        L.com("physics", "Rope_com", hx, ceiling + 11, 6, 22, variety="rope")
        L.joint("joint_basic", hx, ceiling + 19)
    L.body("wood1", x, ceiling + 27, 84, 18)
    L.com("physics", "Action_com", x - 36, ceiling + 9, 8, 8, action="destroyJoint", alias="signFall", delay=0,
          effect="fallingDust", sound="none")


def wire(L, x, ceiling):
    """A live cable from a ceiling outlet down to a junction box: two wire segments."""
    L.com("physics", "WireOut_com", x, ceiling + 10, 12, 12, alias="wire1", targetAlias="null")
    L.joint("joint_static", x, ceiling + 15)
    L.com("physics", "Rope_com", x, ceiling + 25, 6, 22, variety="wire")
    L.com("physics", "Rope_com", x, ceiling + 43, 6, 22, variety="wire")
    L.joint("joint_basic", x, ceiling + 34)
    L.com("physics", "WireIn_com", x, ceiling + 58, 12, 12, alias="wireIn1")
    L.joint("joint_static", x, ceiling + 53)


# ------------------------------------------------------------------------ the art
def art():
    """What the painters of lab.py draw for level 6: the foreground decor, the rooms of the
    background clip and its features."""
    lamps = [(2700, C3)]

    def runs(x0, x1, ceiling, skip=()):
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
    fg += runs(128, 2944, C1, skip=[(BREACH[0] - 40, BREACH[1] + 40), (2740, 2910)])
    fg += runs(128, 2944, C2, skip=[(1920, 2000), (2740, 2910)])
    fg += runs(STORE[1] + 20, 2944, C3, skip=[(1240, 1560), (WING - 30, WING + 30)])
    for x0, x1, y in ((SHAFT[0] - 24, SHAFT[0], F1), (SHAFT[1], SHAFT[1] + 24, F1), (HATCH[0] - 20, HATCH[0], F2),
                      (HATCH[1], HATCH[1] + 20, F2), (SHAFT[0] - 24, SHAFT[0], F2), (SHAFT[1], SHAFT[1] + 24, F2)):
        fg.append(A.hazard_band(x0, x1, y + 6))
    fg += [A.lintel_frame(WING - 24, WING + 20, C3 + 14), hangers(), breach_scorch(), gallery_glass()]
    for x, y in ((36, 260), (36, 800), (36, 1300), (2980, 300), (2980, 820), (2980, 1320), (700, 560), (1600, 560),
                 (2400, 560), (560, 1080), (1400, 1080), (2300, 1080), (800, 1590), (1700, 1590), (2500, 1590)):
        fg.append(A.vent(x, y))

    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (STORE[1], C3, 2944, F3), (STORE[0], LEDGE[2] + 16, STORE[1], F3),
             (STORE[0], C3, STORE[1], LEDGE[2])]
    bg = []
    bg += [shaft(SHAFT[0], F1, SHAFT[1], C2), shaft(HATCH[0], F2, HATCH[1], C3)]
    # F1: the tunnel from the mines, the east lab, the hoist's shelf, the breach and the biobots' room
    bg += [mine_mouth(), A.sign(300, F1 - 210, "L6", fill=A.SIGN_GREEN), A.console(620, F1), A.cabinet(860, F1),
           A.arrow(960, 380), A.shelves(1220, F1 - 210, 120, 120), A.pipes_vertical(1380, C1, F1, 2),
           light_cone(520, C1 + 60, 120, 300), A.cabinet(1780, F1, 48, 100), A.arrow(1640, 360),
           breach_hole(), pods(GALLERY[0], GALLERY[1]), A.sign(2300, GALLERY[2] + 40, "BIOBOTS", fill=A.ALARM),
           A.stripes_sign(2560, GALLERY[2] + 40, 40, 14), A.sign(2690, F1 - 150, "LIFT", fill=A.SIGN_GREEN),
           A.cables(1300, 1900, C1 + 26)]
    # F2: the lift's foot, the crate's store, the guard post on the plinth, the west lab, the hatch
    bg += [A.sign(2620, F2 - 210, "L6 B", fill=A.SIGN_GREEN), A.arrow(2500, 880, right=False),
           A.shelves(2060, F2, 112, 140), A.shelves(2200, F2, 96, 120), A.cabinet(1760, F2, 48, 110),
           guard_post(), A.console(1210, F2, 96), A.arrow(1400, 860, right=False), A.cabinet(480, F2),
           A.shelves(580, F2 - 210, 96, 110), A.pipes_vertical(820, C2, F2 - 30, 2), A.arrow(600, 880, right=False),
           A.cables(300, 1600, C2 + 26), A.stripes_sign(HATCH[0] + 40, F2 - 120, 44, 14)]
    # F3: the store under the ledge, the trolley's rails, the machine room, the wing and the base
    bg += [store_back(), track(STORE[0], STORE[1] - 4), A.arrow(620, 1380), machine_room(), A.cabinet(1100, F3, 48, 100),
           A.shelves(1500, F3 - 210, 96, 110), A.arrow(1860, 1380), wing_door(), A.console(2040, F3, 96),
           nook(), base(), A.sign(2700, C3 + 60, "BASE", fill=A.HAZARD), exit_door(),
           light_cone(2700, C3 + 40, 150, 330), light_cone(2230, F3 - 60, 60, 60)]
    return fg, rooms, [], bg


def light_cone(x, y, top_w, h):
    """A soft cone of light under a lamp: three widening steps of falling strength."""
    def draw(p):
        for k, op in enumerate((0.10, 0.07, 0.04)):
            hw0 = top_w / 2 * (0.4 + 0.3 * k)
            hw1 = top_w / 2 * (1.0 + 0.5 * k)
            p.poly([(x - hw0, y), (x + hw0, y), (x + hw1, y + h), (x - hw1, y + h)], "#F2E6B8", opacity=op)
    return draw


def shaft(x0, y0, x1, y1):
    """A shaft through a slab: a dark back wall with two lit guide rails and a hanging cable."""
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.VOID)
        p.rect(x0 + 8, y0, x1 - x0 - 16, y1 - y0, A.BACK_DARK)
        p.rects([(x0 + 10, y0, 4, y1 - y0), (x1 - 14, y0, 4, y1 - y0)], A.SOLID)
        p.rects([(x0 + 10, y0, 1, y1 - y0), (x1 - 14, y0, 1, y1 - y0)], A.LIP)
        p.rects([(x0 + 16, by, x1 - x0 - 32, 3) for by in range(y0 + 20, y1 - 10, 36)], A.SOLID_SHADE)
    return draw


def hangers():
    """Rods from the ceilings that hold the shelves and catwalks, and the struts under them."""
    def draw(p):
        for x0, x1, top, ceiling in ((1210, 1360, F1 - 210, C1), (560, 700, F2 - 210, C2), (1480, 1592, F3 - 210, C3)):
            for hx in (x0 + 14, x1 - 18):
                p.rect(hx - 2, ceiling, 4, top - ceiling, A.SOLID_SHADE)
                p.rect(hx - 2, ceiling, 1, top - ceiling, A.LIP)
        # the ledge under the hatch: brackets into the west wall
        p.poly([(128, LEDGE[2] + 16), (176, LEDGE[2] + 16), (128, LEDGE[2] + 64)], A.SOLID_SHADE)
    return draw


def mine_mouth():
    """Where the tunnel from the mines comes into the lab: rough rock round a timber frame."""
    def draw(p):
        x0, x1, top = 136, 300, F1 - 170
        p.poly([(x0 - 8, F1), (x0 - 8, top - 20), (x0 + 60, top - 34), (x1 - 20, top - 26), (x1 + 16, top),
                (x1 + 16, F1)], "#3E3128")
        p.rect(x0 + 10, top, x1 - x0 - 20, F1 - top, "#0E0B09")
        p.rects([(x0 + 6, top, 12, F1 - top), (x1 - 18, top, 12, F1 - top)], "#6E4A2B")
        p.rect(x0, top - 12, x1 - x0, 14, "#6E4A2B")
        p.rect(x0, top - 12, x1 - x0, 3, "#9A6A3C")
        p.rects([(x0 + 30, F1 - 6, 24, 6), (x0 + 80, F1 - 6, 24, 6), (x0 + 130, F1 - 6, 24, 6)], "#4A3A2E")
        p.rect(x0 + 10, F1 - 10, x1 - x0 - 20, 3, "#6B6B70")
    return draw


def breach_hole():
    """The blown wall: a ragged hole in the back wall with the room's dark behind it, torn
    panel edges lit round its rim, soot, bent rebar and broken slabs heaped at its foot."""
    def draw(p):
        cx = (BREACH[0] + BREACH[1]) / 2
        rim = [(cx - 96, F1), (cx - 104, F1 - 118), (cx - 64, F1 - 204), (cx - 12, F1 - 256), (cx + 52, F1 - 226),
               (cx + 100, F1 - 164), (cx + 112, F1)]
        p.poly(rim, A.OUTLINE, opacity=0.55)                       # soot round the hole
        hole = [(cx - 80, F1), (cx - 88, F1 - 112), (cx - 52, F1 - 190), (cx - 8, F1 - 236), (cx + 44, F1 - 208),
                (cx + 86, F1 - 152), (cx + 96, F1)]
        p.poly(hole, A.BACK_LIGHT)                                  # the torn edge of the panels
        inner = [(cx - 72, F1), (cx - 80, F1 - 108), (cx - 46, F1 - 182), (cx - 6, F1 - 226), (cx + 40, F1 - 200),
                 (cx + 78, F1 - 146), (cx + 88, F1)]
        p.poly(inner, "#1A1E24")
        deep = [(cx - 50, F1), (cx - 56, F1 - 96), (cx - 26, F1 - 160), (cx + 20, F1 - 176), (cx + 56, F1 - 120),
                (cx + 64, F1)]
        p.poly(deep, A.VOID)
        # rebar
        p.rects([(cx - 84, F1 - 150, 30, 3), (cx + 60, F1 - 190, 26, 3), (cx - 40, F1 - 232, 3, 28),
                 (cx + 70, F1 - 100, 24, 3), (cx - 92, F1 - 60, 22, 3)], "#8A6A50")
        # broken slabs at its foot, each with a lit top
        for k, (bx, bw, bh) in enumerate(((cx - 120, 40, 22), (cx - 84, 28, 14), (cx - 30, 36, 12), (cx + 20, 30, 18),
                                          (cx + 66, 46, 16), (cx + 104, 26, 10))):
            p.poly([(bx, F1), (bx + 4, F1 - bh), (bx + bw - 6, F1 - bh - 4), (bx + bw, F1)], A.SOLID_SHADE)
            p.rect(bx + 4, F1 - bh - 2, bw - 10, 2, A.LIP)
    return draw


def breach_scorch():
    """Soot on the slab over the blown wall (in front: the lip of the hole)."""
    def draw(p):
        p.rect(BREACH[0] - 70, C1, BREACH[1] - BREACH[0] + 140, 10, A.OUTLINE, opacity=0.6)
    return draw


def pods(x0, x1):
    """The biobots' room: their charging pods, tall capsules of dim glass on a rail."""
    def draw(p):
        floor = GALLERY[2]
        p.rect(x0, C1, x1 - x0, floor - C1, "#24303C")
        for k, x in enumerate(range(x0 + 30, x1 - 60, 76)):
            top = floor - 150
            p.rect(x - 4, top - 12, 64, 12, A.SOLID_SHADE)
            p.rect(x + 26, C1, 4, top - 12 - C1, A.PIPE_SHADE)
            p.rect(x - 4, top - 12, 64, 2, A.LIP)
            p.rect(x, top, 56, 150, A.OUTLINE)
            p.rect(x + 4, top + 4, 48, 142, A.SCREEN_DIM, opacity=0.45)
            p.rect(x + 10, top + 10, 5, 120, A.SCREEN, opacity=0.35)
            p.rect(x - 4, floor - 14, 64, 14, A.SOLID_SHADE)
            p.rect(x + 20, floor - 10, 16, 4, A.ALARM if k % 2 else A.SCREEN)
    return draw


def gallery_glass():
    """The armoured glass in front of the pods' gallery, in its frame."""
    def draw(p):
        x0, x1, floor = GALLERY
        p.rect(x0, C1 + 4, x1 - x0, floor - C1 - 8, A.SCREEN, opacity=0.12)
        p.rects([(gx, C1 + 12, 3, floor - C1 - 40) for gx in range(x0 + 40, x1 - 20, 152)], A.LIP_HL)
        p.rects([(mx, C1, 8, floor - C1) for mx in range(x0 + 150, x1 - 40, 152)], A.SOLID_SHADE)
    return draw


def guard_post():
    """The biobots' guard post on the plinth: a desk under a screen wall, a barrier post."""
    def draw(p):
        top = F2 - 48
        p.rect(PLINTH[0] + 20, C2 + 60, 200, 90, A.OUTLINE)
        p.rect(PLINTH[0] + 24, C2 + 64, 192, 82, A.SCREEN_DIM)
        p.rects([(PLINTH[0] + 32, ly, 80 + (ly * 7) % 90, 3) for ly in range(C2 + 74, C2 + 140, 9)], A.SCREEN)
        p.rect(PLINTH[0] + 40, top - 40, 150, 40, A.BACK_DARK)
        p.rect(PLINTH[0] + 40, top - 40, 150, 3, A.BACK_LIGHT)
        A.hazard_post(PLINTH[1] - 20, top - 110, top, 8)(p)
    return draw


def store_back():
    """The store under the ledge: bare racks, crates, a caged lamp."""
    def draw(p):
        x0, x1 = STORE
        p.rect(x0, LEDGE[2] + 16, x1 - x0, F3 - LEDGE[2] - 16, A.BACK_DARK)
        A.shelves(x0 + 10, F3, 110, 130)(p)
        A.word(p, "STORE", x1 - 100, LEDGE[2] + 40, 2, A.HAZARD)
    return draw


def track(x0, x1):
    """Trolley rails along F3: sleepers and two lit rails."""
    def draw(p):
        p.rects([(sx, F3 - 6, 20, 6) for sx in range(x0 + 8, x1 - 20, 48)], "#4A3A2E")
        p.rect(x0, F3 - 10, x1 - x0, 4, A.SOLID_SHADE)
        p.rect(x0, F3 - 10, x1 - x0, 1, A.LIP)
    return draw


def machine_room():
    """The machine room: a drive housing under the gear, belts, a gauge board."""
    def draw(p):
        p.rect(1360, C3 + 100, 120, F3 - C3 - 100, A.BACK_DARK)
        p.rect(1360, C3 + 100, 120, 4, A.BACK_LIGHT)
        p.rects([(1372, fy, 96, 4) for fy in range(C3 + 120, F3 - 20, 14)], A.SOLID_SHADE)
        p.rect(1416, C3 + 64, 8, 40, A.PIPE_SHADE)
        for k in range(3):
            p.circle(1390 + 30 * k, C3 + 160, 8, A.OUTLINE)
            p.circle(1390 + 30 * k, C3 + 160, 5, A.SCREEN_DIM)
    return draw


def wing_door():
    """The base wing's heavy door frame, its shutter drawn up into the lintel."""
    def draw(p):
        p.rect(WING - 30, C3, 60, F3 - C3, A.SOLID_SHADE)
        p.rect(WING - 20, C3 + 30, 40, F3 - C3 - 30, A.VOID)
        A.hazard_post(WING - 30, C3 + 30, F3, 8)(p)
        A.hazard_post(WING + 22, C3 + 30, F3, 8)(p)
    return draw


def nook():
    """Where she hid: a torn curtain over a side room, a crate to sit on."""
    def draw(p):
        p.rect(2180, F3 - 150, 140, 150, "#24303C")
        p.rects([(cx, F3 - 150, 10, 150 - (cx * 13) % 40) for cx in range(2180, 2320, 14)], "#5A3A44")
        p.rect(2170, F3 - 160, 160, 10, A.SOLID_SHADE)
    return draw


def base():
    """Their base: warm light, a workbench with tools, two bunks, a map on the wall."""
    def draw(p):
        x0, x1 = BASE
        p.rect(x0, C3 + 22, x1 - x0, F3 - C3 - 22, "#3A3430")
        p.rect(x0, F3 - 46, x1 - x0, 46, "#2A2420")
        # the workbench and the tool wall
        p.rect(2760, F3 - 60, 120, 10, "#6E4A2B")
        p.rects([(2766, F3 - 50, 8, 50), (2866, F3 - 50, 8, 50)], "#4A311C")
        p.rect(2760, F3 - 200, 120, 100, "#2A2420")
        p.rects([(tx, F3 - 190, 4, 30 + (tx * 7) % 30) for tx in range(2770, 2870, 14)], A.LIP)
        # bunks
        p.rects([(2500, F3 - 70, 110, 10), (2500, F3 - 150, 110, 10)], "#6E4A2B")
        p.rects([(2500, F3 - 150, 6, 150), (2604, F3 - 150, 6, 150)], "#4A311C")
        p.rects([(2508, F3 - 80, 90, 10), (2508, F3 - 160, 90, 10)], "#7A8A6A")
        # a map with pins
        p.rect(2640, C3 + 90, 110, 70, "#CFC6AE")
        p.rects([(2650, C3 + 100, 90, 2), (2690, C3 + 100, 2, 50), (2650, C3 + 130, 60, 2)], "#6B6B70")
        p.rects([(2660, C3 + 110, 4, 4), (2720, C3 + 140, 4, 4)], A.ALARM)
    return draw


def exit_door():
    """The base's back door, the way to the catacombs: lit green over it."""
    def draw(p):
        p.rect(2884, F3 - 130, 60, 130, A.SOLID_SHADE)
        p.rect(2892, F3 - 120, 52, 120, A.VOID)
        p.rect(2886, F3 - 146, 56, 14, A.OUTLINE)
        A.word(p, "EXIT", 2890, F3 - 143, 2, A.SIGN_GREEN)
    return draw
