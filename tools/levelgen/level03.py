"""Level 3: the mines under the laboratory, where the companion's people hide. The design on paper
is tools/levelgen/level03.md; this module places it on the 24 x 14 grid of 128-pixel cells.

Three galleries in a zigzag and a flooded gallery under the lowest: F1 (floor line y 512) to the
right from the hideout, where the companion and dad talk the stripped hero into his mission, past
the shop to the lift; F2 (1024) to the left past the bomb zombies, the yellow key and its gate,
the giant, to the hatch; F3 (1536) to the right past the spiders, the robot's hinged floor over
the acid and the spitting spider, to the exit towards level 4.
"""
from layout import Layout
import caves as A
import placing as P

PAINTERS = A
F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 24 * 128, 14 * 128
GALLERY = (1600, 1760)          # the flooded gallery under F3: its ceiling and floor lines
GX = (320, 1480)                # and its ends
PIT = (1800, 1924)              # the acid pit in F3's floor under the hinged floor
CRACK = (1904, 2024)            # the crack in F1's floor, bridged by planks
HATCH = (256, 380)              # the hatch down from F2

KINDS = {
    "NpcDad_com": {"waypoints": 1}, "NpcFina_com": {"waypoints": 1}, "WayPointSmall_com": {"waypoints": 7},
    "Action_com": {"physics": 4}, "BackDoor2_com": {"physics": 2}, "ButtonKey_com": {"physics": 1},
    "ButtonWall_com": {"physics": 2}, "Button_com": {"physics": 1}, "Chest_com": {"physics": 2},
    "ColorKey_com": {"physics": 1}, "Creator_com": {"physics": 12}, "DynamicWall_com": {"physics": 6},
    "EnemyRespawn_com": {"physics": 2}, "Exit_com": {"physics": 1}, "Gear_com": {"physics": 1},
    "Hulk_com": {"physics": 1}, "Insects_com": {"physics": 3}, "Locker_com": {"physics": 6},
    "Music_com": {"physics": 2}, "OpeningPlatformBig_com": {"physics": 2}, "RobotPick_com": {"physics": 1},
    "Script_com": {"physics": 3}, "ShopStorage_com": {"physics": 1}, "ShopTerminal_com": {"physics": 1},
    "SpiderShooter_com": {"physics": 1}, "Spider_com": {"physics": 4}, "StaticEffect_com": {"physics": 2},
    "VPulloutPlatform_com": {"physics": 3}, "VelevatorControl_com": {"physics": 2}, "Velevator_com": {"physics": 1},
    "ZombieArmor_com": {"physics": 2}, "ZombieBomb_com": {"physics": 3}, "Zombie_com": {"physics": 4},
    "Respawn_com": {"respawns": 5}, "Supply_com": {"respawns": 4}, "Teleport_com": {"triggers": 11},
    "Trigger_com": {"triggers": 28}, "Destructor_com": {"destroyers": 1}, "JumpArea_com": {"destroyers": 1},
}
ALIASES = {"respawn1": ["Respawn_com"], "fina": ["NpcFina_com"], "finaPoint2": ["WayPointSmall_com"],
           "dad": ["NpcDad_com"]}
SCENES = {"s3_hello": "scriptHello", "s3_whats_up": "scriptWhatsUp", "s3_mission": "scriptMission"}
NAMES = {"wood1", "wood2", "wood3", "wood5", "wood7", "wood8", "wood_weak1", "wood_weak2", "wood_weak5", "wood_weak8",
         "rock2", "rock3", "rock4", "rock8", "rock9", "rock10", "rock11", "rock12", "bridge1", "bridge2", "circle",
         "connect_place", "circle_connect_place", "joint_basic", "joint_static"}
LAYERS = ["ground", "bodies", "waypoints", "physics", "joints", "respawns", "triggers", "destroyers"]

ROUTE = [
    (250, F1, "start"), (1640, F1, "walk"), (1660, F1 - 40, "step"), (1820, F1 - 40, "walk"), (1830, F1, "drop"),
    (CRACK[0] - 10, F1, "walk"), (CRACK[1] + 10, F1, "walk"),
    (2824, F1, "walk"), (2824, F2, "ride"), (1020, F2, "walk"), (HATCH[0] + 62, F2, "walk"), (HATCH[0] + 62, 1320, "drop"),
    (500, 1320, "walk"), (520, F3, "drop"), (PIT[0] - 10, F3, "walk"), (2880, F3, "walk"),
]
FIRED_AT_START = ("creator0",)


def build():
    L = Layout(24, 14)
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
    solid(128, F1, CRACK[0], C2)
    solid(CRACK[0], F1 + 48, CRACK[1], C2)       # shallow: a broken bridge is no trap
    solid(CRACK[1], F1, 2768, C2)
    solid(2880, F1, 2944, C2)
    solid(128, F2, HATCH[0], C3)
    solid(HATCH[1], F2, 2768, C3)
    solid(2768, F2 + 20, 2880, C3)
    solid(2880, F2, 2944, C3)
    solid(128, F3, GX[1], GALLERY[0])
    solid(128, GALLERY[0], GX[0], H)
    solid(GX[0], GALLERY[1], GX[1], H)
    solid(GX[1], F3, PIT[0], H)
    solid(PIT[0], F3 + 150, PIT[1], H)
    solid(PIT[1], F3, 2944, H)
    # F1: a rock step in the mine, F2: the ledge of the key's hoist, F3: the landing ledge,
    # the spitter's shelf
    solid(1660, F1 - 40, 1820, F1)
    platform(1880, F2 - 220, 2120, F2 - 204)
    platform(128, 1320, 520, 1336)
    L.circle(520, 1328, 8)
    platform(2160, F3 - 150, 2320, F3 - 134)
    platform(1040, 300, 1180, 316)           # the niche over the hideout's door (a ladder leads up)

    # ---------------------------------------------------------------- F1: the hideout
    P.respawn(L, 250, F1, "respawn1")
    P.creator(L, 136, 136, 1190, F1 - 8, "creator0", lock=False)
    P.music(L, 140, 300, 260, F1, "music1", "quiet_music2", "quiet_music2", condition=2)
    L.com("waypoints", "NpcFina_com", 420, F1 - P.BOT_UP, 28, 68, alias="fina")
    L.com("waypoints", "NpcDad_com", 880, F1 - P.BOT_UP, 30, 70, alias="dad")
    for i in range(7):
        x = 420 + 60 * i
        P.way(L, "WayPointSmall_com", x, F1, alias="finaPoint2" if i == 6 else ("finaPoint1" if i == 0 else "null"),
              layer="waypoints")
    P.scene(L, 300, 250, "scriptHello", "s3_hello")
    P.scene(L, 700, 250, "scriptWhatsUp", "s3_whats_up")
    P.scene(L, 1100, 250, "scriptMission", "s3_mission")
    P.trigger(L, 200, 300, 320, F1, targetAlias="scriptHello")
    P.trigger(L, 700, 300, 760, F1, targetAlias="scriptWhatsUp", targetArea="creator1")
    # the hideout's door opens once they have told him what to do
    P.trigger(L, 1100, 300, 1160, F1, targetAlias="scriptMission", targetArea="hideoutDoor")
    P.wall(L, 1180, C1, 1196, F1, "hideoutDoor", created=True, once=True)
    P.chest(L, 560, F1, "silver", "chest1", [("weaponWaltherP99", 1), ("ammoWaltherP99", 3)])
    P.locker(L, 1000, F1, "locker2", [("aidkit", 1), ("ammoWaltherP99", 2)])
    P.effect(L, 640, C1 + 40, "stoveSmoke", "smokeGray", 0.8, (-6, 8), (6, 20))
    # the niche over the door: a ladder from the hideout's floor, a chest of coins
    P.locker(L, 1130, 300, "locker1", [("coin", 60), ("ammoWaltherP99", 2)])
    ladder(L, 1020, F1, 1100, 300)

    # ---------------------------------------------------------------- F1: the mine and the shop
    P.creator(L, 1196, 136, 2190, F1 + 120, "creator1", lock=True)
    P.creature(L, "Zombie_com", 1480, F1, "zombie1", 1300, 1640)
    P.creature(L, "Spider_com", 1760, F1 - 40, "spider1", 1680, 1880)
    L.area("destroyers", "JumpArea_com", 1620, F1 - 120, 1680, F1, alias="jumpArea1", delay=0)
    # the crack in the floor and its plank bridge: five planks pinned end to end
    y = F1 + 6
    L.body("connect_place", CRACK[0] - 6, y, 24, 12)
    L.body("connect_place", CRACK[1] + 6, y, 24, 12)
    step = (CRACK[1] - CRACK[0]) / 5
    for i in range(5):
        L.body("bridge1" if i % 2 == 0 else "bridge2", CRACK[0] + step * (i + 0.5), y, step + 4, 12)
    L.joint("joint_static", CRACK[0] + 2, y)
    L.joint("joint_static", CRACK[1] - 2, y)
    for i in range(1, 5):
        L.joint("joint_static", CRACK[0] + step * i, y)
    P.checkpoint(L, 2140, 2200, F1, "respawn2", "supply1", area="creator2")
    P.creator(L, 2250, 136, 2936, F2 + 60, "creator2", lock=True)
    P.shop(L, 2300, F1, 2420, 1, [("ammoWaltherP99", 4, 40), ("aidkit", 1, 90), ("weaponShotgun", 1, 300),
                                   ("ammoShotgun", 3, 60)])
    storage = L.of_kind("ShopStorage_com")[0]
    storage.y = C1 + 62                      # it hangs from the ceiling, clear of the gallery
    P.creature(L, "ZombieArmor_com", 2560, F1, "zombieArmor1", 2460, 2700)
    P.trigger(L, 2380, 300, 2420, F1, targetAlias="zombieArmor1")
    L.com("physics", "Velevator_com", 2824, F1 + 10, 100, 20, alias="elevator1", targetAlias="null",
          currentState="up", lowerLimit=F1 + 10, upperLimit=F2 + 10)
    P.button(L, "VelevatorControl_com", 2730, F1, "elevatorControl1", "elevator1")
    P.button(L, "VelevatorControl_com", 2730, F2, "elevatorControl2", "elevator1")
    # the high ledge over the shop: a hoist that the hero steps on, a locker
    L.com("physics", "VPulloutPlatform_com", 2560, F1 - 6, 96, 12, alias="vpullout3", targetAlias="null",
          currentDir="down", lowerLimit=F1 - 6, upperLimit=F1 - 206, autoAction=True, actionDelay=4)
    platform(2620, F1 - 210, 2760, F1 - 194)
    P.locker(L, 2700, F1 - 210, "locker3", [("ammoWaltherP99", 3), ("armor", 1)])
    P.trigger(L, 2536, F1 - 60, 2584, F1, targetAlias="vpullout3", once=False)

    # ---------------------------------------------------------------- F2: bombs, the key, the gate
    # the checkpoint takes in the lift's foot, the respawn point stands clear of the lift
    P.respawn(L, 2690, F2, "respawn3")
    P.supply(L, 2630, F2, "supply2")
    P.trigger(L, 2660, 896, 2880, F2, targetRespawn="respawn3", targetAlias="supply2", targetArea="creator3")
    P.creator(L, 1500, 648, 2760, F2 - 8, "creator3", lock=True)
    P.music(L, 2600, 700, 2660, F2, "music2", "normal_music3", "action_music3")
    L.com("physics", "BackDoor2_com", 2300, F2 - 70, 96, 140, alias="backDoor1", targetAlias="null", delay=0.3,
          exitRespawn="null", exitLevel="null", isOpen=False, canEnter=False, quickAnim=False, enemyKind1="zombie",
          enemyQuantity1=1, enemyKind2="none", enemyQuantity2=0, enemyKind3="none", enemyQuantity3=0)
    P.trigger(L, 2200, 800, 2250, F2, targetAlias="backDoor1")
    # the yellow key lies in the open; its lock opens the gate ahead
    L.com("physics", "ColorKey_com", 1960, F2 - 8, 20, 10, variety="yellow")
    L.com("physics", "ButtonKey_com", 1620, F2 - 50, 24, 40, variety="yellow", alias="keyLock", successAlias="keyGate",
          failureAlias="null")
    P.wall(L, 1560, C2, 1576, F2, "keyGate", created=True, once=True)
    # the key's hoist up to the ledge with a locker of shells
    L.com("physics", "VPulloutPlatform_com", 1840, F2 - 6, 96, 12, alias="vpullout1", targetAlias="null",
          currentDir="down", lowerLimit=F2 - 6, upperLimit=F2 - 216, autoAction=True, actionDelay=4)
    P.trigger(L, 1816, F2 - 60, 1864, F2, targetAlias="vpullout1", once=False)
    P.locker(L, 2060, F2 - 220, "locker4", [("weaponMossberg590", 1), ("ammoMossberg590", 2)])
    P.effect(L, 1760, C2 + 8, "dustF2", "dustSmall1", 0.9, (-4, -30), (4, -12))
    # past the gate: the giant in the machine room, a rusty gear turning in the wall
    P.creator(L, 136, 648, 1500, F2 + 120, "creator4", lock=True)
    P.trigger(L, 1640, 800, 1700, F2, targetArea="creator4")
    # the machine room's gate: its floor button opens it
    P.button(L, "Button_com", 1100, F2, "button1", "machineGate", once=True)
    P.wall(L, 1000, C2, 1016, F2, "machineGate", created=True, once=True)
    P.trigger(L, 1500, 800, 1540, F2, targetAlias="zombieArmor2")
    L.com("physics", "Gear_com", 1150, C2 + 60, 70, 70, variety="big", motorSpeed=24, weakJoint=False, rusty=True)
    P.creature(L, "ZombieArmor_com", 560, F2, "zombieArmor2", 420, 760)
    P.locker(L, 720, F2, "locker5", [("ammoMossberg590", 2), ("aidkit", 1)])
    # the hatch: a big plate on a stone wedge over the drop to F3; the switch drops the stone
    L.com("physics", "OpeningPlatformBig_com", HATCH[0] + 62, F2 + 9, 124, 18, alias="hatch1", targetAlias="null",
          delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    L.body("rock9", HATCH[1] - 8, F2 + 30, 20, 24)
    L.com("physics", "Action_com", HATCH[1] - 8, F2 + 30, 8, 8, action="dropRock", alias="hatch1", delay=0,
          effect="fallingDust", sound="none")
    P.wall(L, HATCH[0] + 2, F2 + 18, HATCH[1] - 18, F2 + 26, "hatch1", created=True)
    P.button(L, "ButtonWall_com", 460, F2, "buttonHatch", "hatch1", state="on")
    # a ladder back up from the hatch room to F1 (the gallery's first)
    ladder(L, 160, F2, 240, F1)
    ladder(L, 2160, F2, 2100, F2 - 220)          # up to the key's ledge, beside its hoist

    # ---------------------------------------------------------------- F3: spiders, the robot, the exit
    P.creator(L, 136, 1160, 1400, F3 - 8, "creator5", lock=True)
    P.trigger(L, 140, 1030, 500, 1320, targetArea="creator5")
    P.respawn(L, 600, F3, "respawn4")
    P.supply(L, 660, F3, "supply3")
    P.trigger(L, 520, 1340, 720, F3, targetRespawn="respawn4", targetAlias="supply3", targetArea="creator6")
    P.creature(L, "Spider_com", 900, F3, "spider2", 760, 1100)
    P.creature(L, "Spider_com", 1180, F3, "spider3", 1040, 1360)
    P.spawn(L, 1300, F3, "enemyRespawn2", "spider", 1, facing=1)
    P.trigger(L, 1020, 1340, 1060, F3, targetAlias="enemyRespawn2")
    P.insects(L, 980, F3 - 60, count=8)
    P.insects(L, 1600, F3 - 80, count=6)
    P.creature(L, "Zombie_com", 1500, F3, "zombie2", 1400, 1700)
    # a weak barricade of planks across the gallery
    bx = 1440
    L.body("wood_weak1", bx - 22, F3 - 42, 84, 18, rotation=90)
    L.body("wood_weak2", bx + 22, F3 - 42, 80, 18, rotation=90)
    L.body("wood_weak5", bx, F3 - 60, 70, 17)
    L.joint("joint_basic", bx - 22, F3 - 60)
    L.joint("joint_basic", bx + 22, F3 - 60)
    P.creator(L, 1400, 1160, 2200, F3 - 8, "creator6", lock=True)
    # the hinged floor over the acid: the robot's weight on it sets off its trigger (enemies
    # only) and the plate drops him in; the hero jumps the gap
    L.com("physics", "OpeningPlatformBig_com", PIT[0] + 62, F3 + 9, 124, 18, alias="trapFloor", targetAlias="null",
          delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    L.body("rock10", PIT[1] - 10, F3 + 28, 22, 24)
    L.com("physics", "Action_com", PIT[1] - 10, F3 + 28, 8, 8, action="dropRock", alias="trapFloor", delay=0,
          effect="fallingDust", sound="none")
    P.wall(L, PIT[0], F3 + 18, PIT[1] - 22, F3 + 26, "trapFloor", created=True)
    P.trigger(L, PIT[0] + 10, F3 - 100, PIT[1] - 10, F3, reactionFor="enemyOnly", targetAlias="trapFloor")
    P.trigger(L, PIT[0] + 4, F3 + 40, PIT[1] - 4, F3 + 100, once=False, deathly=True, reactionFor="everyone")
    L.area("destroyers", "Destructor_com", PIT[0] + 8, F3 + 104, PIT[1] - 8, F3 + 146, alias="acidPit")
    P.trigger(L, PIT[0] - 80, 1340, PIT[0] - 40, F3, targetArea="acidPit")
    L.com("physics", "RobotPick_com", 2080, F3 - 40, 34, 80, alias="robot1", attackDir=1, enableLimit=True,
          lowerLimit=PIT[0] + 30, upperLimit=2500, allowDropWeapon=True, targetAlias="null")
    P.trigger(L, 1660, 1340, 1700, F3, targetAlias="robot1")
    P.creator(L, 2200, 1160, 2936, F3 - 8, "creator7", lock=True)
    P.trigger(L, 2000, 1340, 2040, F3, targetArea="creator7")
    L.com("physics", "SpiderShooter_com", 2240, F3 - 150 - P.SPIDER_UP, 60, 40, alias="spiderShooter1",
          enableLimit=True, lowerLimit=2170, upperLimit=2310)
    P.trigger(L, 2100, 1340, 2140, F3, targetAlias="spiderShooter1")
    P.creature(L, "Spider_com", 2420, F3, "spider4", 2340, 2560)
    # the hoist up to the spitter's shelf, worked from its foot
    L.com("physics", "VPulloutPlatform_com", 2120, F3 - 6, 80, 12, alias="vpullout2", targetAlias="null",
          currentDir="down", lowerLimit=F3 - 6, upperLimit=F3 - 156, autoAction=True, actionDelay=4)
    P.button(L, "ButtonWall_com", 2060, F3, "buttonHoist", "vpullout2", state="on")
    P.creature(L, "Zombie_com", 2600, F3, "zombie3", 2500, 2760)
    P.creature(L, "ZombieBomb_com", 1600, F3, "zombieBomb2", 1500, 1760)
    P.creature(L, "Zombie_com", 2700, F3, "zombie4", 2600, 2840)
    P.spawn(L, 2860, F3, "enemyRespawn1", "zombieArmor", 1, facing=1)
    P.trigger(L, 2450, 1340, 2490, F3, targetAlias="enemyRespawn1")
    L.com("physics", "BackDoor2_com", 2540, F3 - 70, 96, 140, alias="backDoor2", targetAlias="null", delay=0.3,
          exitRespawn="null", exitLevel="null", isOpen=False, canEnter=False, quickAnim=False, enemyKind1="spider",
          enemyQuantity1=1, enemyKind2="none", enemyQuantity2=0, enemyKind3="none", enemyQuantity3=0)
    P.trigger(L, 2620, 1340, 2660, F3, targetAlias="backDoor2")
    ladder(L, 2360, F3, 2300, F3 - 150)          # up to the spitter's shelf
    # from the landing ledge, which he leaves to the right: its two ladders take one who jumps at
    # them walking left, back up to the hatch room or down a shaft to the flooded gallery
    ladder(L, 150, 1320, 600, F2, both=False, way="left")
    P.chest(L, 2800, F3, "silver", "chest2", [("coin", 80), ("aidkit", 1)])
    P.supply(L, 2700, F3, "supply4")
    P.trigger(L, 2340, 1340, 2380, F3, targetAlias="supply4")
    L.area("physics", "Exit_com", 2870, F3 - 128, 2940, F3, alias="exit1", levelAlias="level4", respawnAlias="respawn1",
           useKeyObject=False, keyObjectAlias="null")

    # ---------------------------------------------------------------- the flooded gallery (secret)
    # down a ladder from F3's first cave; along it to a locker and back up by the far ladder
    P.creator(L, GX[0], GALLERY[0], GX[1], GALLERY[1] - 8, "creator8", lock=False)
    P.respawn(L, GX[0] + 80, GALLERY[1], "respawn5")
    ladder(L, 214, 1320, GX[0] + 80, GALLERY[1], both=False, way="left")
    ladder(L, GX[1] - 60, GALLERY[1], 1560, F3, both=False)
    P.locker(L, 1200, GALLERY[1], "locker6", [("trophyLife", 1), ("coin", 100)])
    # two bomb zombies keep the flooded gallery: its trophy is not for free
    P.creature(L, "ZombieBomb_com", 700, GALLERY[1], "zombieBomb1", 520, 900)
    P.creature(L, "ZombieBomb_com", 1100, GALLERY[1], "zombieBomb3", 960, 1380)
    P.creature(L, "Hulk_com", 1300, GALLERY[1], "hulk1", 1000, 1440)
    L.body("rock8", 1000, GALLERY[1] - 17, 51, 35)
    L.body("rock2", 1040, GALLERY[1] - 19, 38, 39)
    P.insects(L, 1300, GALLERY[1] - 60, color="pink", count=5)
    P.trigger(L, GX[0] + 20, GALLERY[0] + 10, GX[0] + 160, GALLERY[1], targetRespawn="respawn5")

    # ---------------------------------------------------------------- more creator areas, rubble
    P.creator(L, 1880, F2 - 230, 2130, F2 - 150, "creator9", lock=True)
    P.trigger(L, 2000, 800, 2060, F2, targetArea="creator9")
    P.creator(L, 2560, F1 - 220, 2770, F1 - 120, "creator10", lock=False)
    P.creator(L, 1010, 256, 1190, 380, "creator11", lock=False)
    for name, x, y, w, hgt in (("rock3", 1700, F1 - 40 - 19, 38, 39), ("rock4", 1300, F1 - 11, 41, 22),
                               ("rock11", 2660, F3 - 11, 29, 23), ("rock12", 860, GALLERY[1] - 10, 19, 21)):
        L.body(name, x, y, w, hgt)
    L.body("wood1", 2620, F2 - 9, 84, 18)
    L.body("wood2", 2640, F2 - 27, 80, 18)
    L.body("wood3", 400, F3 - 9, 82, 18)
    L.body("wood5", 2330, F1 - 9, 70, 17)
    L.body("wood7", 600, GALLERY[1] - 9, 82, 18)   # nothing lies near a ladder: a hop over it would climb
    L.body("wood8", 1120, F3 - 8, 62, 16)
    L.body("wood_weak8", 2720, F3 - 8, 62, 16)
    # a loose slab over the giant's room: a trigger drops it as he passes
    L.body("circle_connect_place", 940, C2 + 10, 12, 12, circle=True)
    L.body("rock3", 980, C2 + 20, 38, 39)
    L.com("physics", "Action_com", 980, C2 + 20, 8, 8, action="dropRock", alias="rockFall1", delay=0,
          effect="fallingDust", sound="none")
    L.body("rock4", 2280, C3 + 12, 41, 22)
    L.com("physics", "Action_com", 2280, C3 + 12, 8, 8, action="dropRock", alias="rockFall2", delay=0,
          effect="fallingDust", sound="none")
    P.trigger(L, 940, 800, 980, F2, targetAlias="rockFall1")
    P.trigger(L, 2400, 1340, 2430, F3, targetAlias="rockFall2")
    P.trigger(L, 1480, 300, 1520, F1, targetAlias="spider1")
    # the stones that fall behind him on F3 seal the way back
    P.wall(L, 2260, C3, 2300, F3, "rockFall2", created=False)
    return L, solids, thin


def ladder(L, x0, floor0, x1, floor1, both=True, way="both"):
    """A ladder as a pair of teleports: he climbs it by jumping at it while walking into it (the
    area lies above the head of one who only walks past, so a walk along the floor never takes
    him up), and jumps at its top to climb down again (or one way only)."""
    for (xa, fa), (xb, fb) in (((x0, floor0), (x1, floor1)), ((x1, floor1), (x0, floor0)))[:2 if both else 1]:
        L.area("triggers", "Teleport_com", xa - 16, fa - 130, xa + 16, fa - 62, alias="null", activeDir=way,
               targetPoint="%d:%d" % (xb + 40, fb - 44), active=True, once=False, reactionFor="hero")


# ------------------------------------------------------------------------ the art
def art():
    """What the painters of caves.py draw for level 3."""
    fg = []
    for x, y0, y1 in ((1200, C1 + 10, F1), (1520, C2, F2), (2480, C3, F3), (140, C3, 1320)):
        fg.append(A.prop(x, y0, y1))
    fg += [A.lintel(1176, 1240, C1 + 4), A.lintel(1480, 1580, C2 + 4), A.lintel(2440, 2520, C3 + 4)]
    fg += [A.acid(PIT[0], PIT[1], F3 + 40, F3 + 150), A.water(GX[0], GX[1], GALLERY[1] - 10, GALLERY[1])]
    for x0, x1, y in ((CRACK[0] - 20, CRACK[0], F1), (CRACK[1], CRACK[1] + 20, F1), (2744, 2768, F1),
                      (2880, 2904, F1), (HATCH[1], HATCH[1] + 24, F2), (PIT[0] - 24, PIT[0], F3),
                      (PIT[1], PIT[1] + 24, F3)):
        fg.append(A.hazard_lip(x0, x1, y))
    fg += [A.sign(1260, 200, "MINE 3"), A.sign(2600, 560, "LIFT"), A.sign(1620, 700, "KEY", fill=A.HAZARD),
           A.sign(2760, 1220, "EXIT"), A.sign(2200, 200, "SHOP")]

    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3), (GX[0], GALLERY[0], GX[1], GALLERY[1])]
    bg = []
    # the lift shaft and the hatch hole through the rock
    bg.append(shaft(2768, F1, 2880, C2))
    bg.append(shaft(HATCH[0], F2, HATCH[1], C3))
    # F1: the hideout of planks, its lanterns and stores; the mine, the shop, the lift
    bg += [A.hut(136, 1180, F1, 230), A.lantern(300, C1 + 40), A.lantern(700, C1 + 40), A.lantern(1060, C1 + 40),
           A.crates(150, F1), A.crates(980, F1), A.frames(1200, 2760, C1, F1), A.lantern(1500, C1 + 30),
           A.crystals(1860, F1, 3), A.rails(1240, 2760, F1), A.machine(2560, F1, 120, 100), A.lantern(2350, C1 + 30),
           A.ladder(1004, 300, F1)]
    # F2: the bomb zombies' gallery, the key's ledge, the machine room and its gear, the hatch room
    bg += [A.frames(1580, 2760, C2, F2), A.lantern(2500, C2 + 30), A.lantern(1900, C2 + 30), A.ladder(2144, F2 - 220, F2),
           A.crates(2620, F2), A.machine(1100, F2, 200, 140), A.bones(1300, F2), A.lantern(700, C2 + 30),
           A.frames(400, 1000, C2, F2), A.ladder(144, F1, F2), A.crystals(900, F2, 4), A.tunnel(2300 - 48, F2, 96, 140)]
    # F3: the spiders' caves, the pit, the spitter's shelf, the exit tunnel; the flooded gallery
    bg += [A.frames(600, 2900, C3, F3, 360), A.bones(960, F3), A.bones(1640, F3), A.lantern(1200, C3 + 30),
           A.ladder(134, F2, 1320), A.ladder(2344, F3 - 150, F3), A.crystals(2000, F3, 3), A.lantern(2200, C3 + 30),
           A.tunnel(2850, F3, 90, 150), A.rails(1940, 2940, F3), A.cart(2620, F3), A.tunnel(2540 - 48, F3, 96, 140),
           A.ladder(198, 1320, GALLERY[1]), A.ladder(GX[1] - 76, F3, GALLERY[1]), A.crystals(1150, GALLERY[1], 5),
           A.lantern(600, GALLERY[0] + 20)]
    return fg, rooms, [], bg


def shaft(x0, y0, x1, y1):
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.VOID)
        p.rects([(x0 + 8, y0, 6, y1 - y0), (x1 - 14, y0, 6, y1 - y0)], A.TIMBER_SHADE)
        p.rects([(x0 + 8, y0, 2, y1 - y0), (x1 - 14, y0, 2, y1 - y0)], A.TIMBER)
    return draw
