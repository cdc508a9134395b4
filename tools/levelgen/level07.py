"""Level 7: the old catacombs under the laboratory, where the companion leads the hero with her
rifle, a locked door waits for a key and the guards of the key wait in their cages. The design
on paper is tools/levelgen/level07.md; this module places it on the 24 x 13 grid of 128-pixel
cells.

Three galleries joined by rubble stairs: F1 (floor line y 512) to the right over the flooded
crypt's plank bridge and down the east stairs; F2 (1024) to the left past the giant and the lift
to the locked double door, where she waits while he rides down to the guard room under F2 for
the key; then through the door and down the west stairs to F3 (1536), to the right past the crypt
of the hung cage to the exit gate towards level 8.
"""
import math

from layout import Layout
import caves as A
import placing as P

PAINTERS = A
F1, F2, F3 = 512, 1024, 1536
C1, C2, C3 = 128, 640, 1152
W, H = 24 * 128, 13 * 128

# the east stairs (F1 down to F2, going right) and the west stairs (F2 down to F3, going left):
# thin rubble ledges, each 102 px under the last, open underneath
STAIRS1 = [(2360, 2520, 614), (2520, 2680, 716), (2680, 2840, 818), (2840, 2944, 920)]
STAIRS2 = [(500, 640, 1126), (360, 500, 1228), (220, 360, 1330), (128, 220, 1432)]
LEDGE = 12                      # a ledge's thickness
STEP = 119.5                    # the most between two of her way points on the flat (they link within 120)
POOL = (900, 1100)              # the flooded crypt under F1's plank bridge
SHAFT = (1850, 1962)            # the lift from F2 down to the guard room
DOOR = 1000                     # the locked double door on F2
GATE = 1250                     # the exit gate on F3
GUARD = 1432                    # the guard room's west wall (F3 east of it)
PIT3 = (1040, 1120)             # a shallow crack in F3's floor, before the gate
VAULT = (2300, 2424)            # the hidden pit under the guard room's trapdoor
CAGES = [2600, 2670, 2740, 2810, 2880]   # the cage doors of the guard room (x of each door)

KINDS = {
    "ActionChain_com": {"physics": 4}, "ActionMarker_com": {"physics": 1}, "Action_com": {"physics": 28},
    "BackDoor1_com": {"physics": 3}, "BackDoor2_com": {"physics": 1}, "BarrelFuel_com": {"physics": 3},
    "ButtonKey_com": {"physics": 1}, "ButtonWall_com": {"physics": 1}, "Button_com": {"physics": 2},
    "CameraAnchor_com": {"physics": 1}, "Chest_com": {"physics": 1}, "Creator_com": {"physics": 12},
    "DoorDouble_com": {"physics": 2}, "DynamicWall_com": {"physics": 11}, "EnemyRespawn_com": {"physics": 8},
    "Fina_com": {"physics": 1}, "GameTutorial_com": {"physics": 1}, "Gear_com": {"physics": 1},
    "Hulk_com": {"physics": 3}, "Joint_com": {"physics": 6}, "Locker_com": {"physics": 2},
    "Music_com": {"physics": 3}, "Mutant_com": {"physics": 11}, "OpeningPlatformBig_com": {"physics": 1},
    "Rope_com": {"physics": 8}, "Script_com": {"physics": 4}, "ShopStorage_com": {"physics": 2},
    "ShopTerminal_com": {"physics": 2}, "Spider_com": {"physics": 11}, "TaskManager_com": {"physics": 1},
    "Velevator_com": {"physics": 1}, "WireIn_com": {"physics": 1}, "WireOut_com": {"physics": 1},
    "ZombieArmor_com": {"physics": 5}, "ZombieBomb_com": {"physics": 2}, "Zombie_com": {"physics": 5},
    "Exit_com": {"respawns": 1}, "Respawn_com": {"respawns": 10}, "Supply_com": {"respawns": 9},
    "WayPoint_com": {"way": 56}, "Trigger_com": {"triggers": 39}, "Destructor_com": {"destroyers": 4},
    "JumpArea_com": {"destroyers": 4},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "cameraIntro1": ["CameraAnchor_com"], "scriptIntro": ["Script_com"],
    "fina1": ["Fina_com"], "doorDouble2": ["DoorDouble_com"],
    # any kind that registers with an alias: here the trigger that sends her off
    "toHelpTheFriend": ["Trigger_com"],
}
SCENES = {"s7_intro": "scriptIntro", "s7_needKey": "scriptNeedKey", "s7_successKey": "scriptSuccessKey",
          "s7_failureKey": "scriptFailureKey"}
NAMES = {"wood1", "wood2", "wood3", "wood5", "wood7", "wood8", "wood_weak1", "wood_weak2", "wood_weak5",
         "wood_weak8", "rock1", "rock2", "rock3", "rock4", "rock8", "rock9", "rock10", "rock11", "bridge1",
         "bridge2", "corpse1", "corpse2", "corpse3", "corpse5", "circle", "connect_place", "circle_connect_place",
         "joint_basic", "joint_static", "joint_strong", "joint_weak"}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "way", "triggers", "destroyers"]

# the way points the companion is sent to, each reachable from where she stands at the start
# (she walks them in this order)
STAGES = ["wpF1Mid", "wpF1End", "wpF2Land", "wpDoor", "wpF3", "wpExit"]
WAY_TARGETS = [("fina1", s) for s in STAGES]

ROUTE = [(240, F1, "start"), (POOL[0] - 20, F1, "walk"), (POOL[1] + 20, F1, "walk"),
         (STAIRS1[0][0] - 16, F1, "walk")]
for (x0, x1, top), prev in zip(STAIRS1, [(0, 0, F1)] + STAIRS1):
    ROUTE += [(x0 + 16, top, "drop"), (x1 - 16 if x1 < 2944 else x0 + 20, top, "walk")]
ROUTE += [(STAIRS1[-1][0] - 16, F2, "drop"), ((SHAFT[0] + SHAFT[1]) / 2, F2, "walk"),
          ((SHAFT[0] + SHAFT[1]) / 2, F3, "ride"), (2560, F3, "walk"), ((SHAFT[0] + SHAFT[1]) / 2, F3, "walk"),
          ((SHAFT[0] + SHAFT[1]) / 2, F2, "ride"), (STAIRS2[0][1] + 16, F2, "walk")]
for x0, x1, top in STAIRS2:
    ROUTE += [(x1 - 16, top, "drop"), (x0 + 16 if x0 > 128 else x1 - 20, top, "walk")]
ROUTE += [(STAIRS2[-1][1] + 16, F3, "drop"), (PIT3[0] - 16, F3, "walk"), (PIT3[0] + 16, F3 + 56, "drop"),
          (PIT3[1] - 16, F3 + 56, "walk"), (PIT3[1] + 16, F3, "step"), (1340, F3, "walk")]
# creator0 fires at the start (the intro's trigger); the route check sees triggers only
FIRED_AT_START = ("creator0",)


def build():
    L = Layout(24, 13)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    def ledge(x0, x1, top):
        thin.append((x0, top, x1, top + LEDGE))
        L.ground(x0, top, x1, top + LEDGE)

    # ---------------------------------------------------------------- the rock and the galleries
    solid(0, 0, W, C1)
    solid(0, 0, 128, H)
    solid(2944, 0, W, H)
    solid(128, F1, POOL[0], C2)
    solid(POOL[0], F1 + 100, POOL[1], C2)
    solid(POOL[1], F1, STAIRS1[0][0], C2)
    for x0, x1, top in STAIRS1:
        ledge(x0, x1, top)
    solid(STAIRS2[0][1], F2, SHAFT[0], C3)
    solid(SHAFT[1], F2, 2944, C3)
    solid(DOOR - 32, C2, DOOR + 32, F2 - 196)          # the wall over the double door
    for x0, x1, top in STAIRS2:
        ledge(x0, x1, top)
    solid(128, F3, PIT3[0], H)
    solid(PIT3[0], F3 + 56, PIT3[1], H)
    solid(PIT3[1], F3, SHAFT[0], H)
    solid(SHAFT[0], F3 + 20, SHAFT[1], H)              # the lift's recess at its foot
    solid(SHAFT[1], F3, VAULT[0], H)
    solid(VAULT[0], F3 + 96, VAULT[1], H)
    solid(VAULT[1] - 44, F3 + 52, VAULT[1], F3 + 96)   # the step out of the vault
    solid(VAULT[1], F3, 2944, H)
    solid(GATE - 32, C3, GATE + 32, F3 - 196)          # the wall over the exit gate
    solid(1400, C3, GUARD, F3)                          # the rock between F3 and the guard room
    L.circle(POOL[1] + 4, F1 + 4, 4)                    # the crypt's far lip, rounded

    # ---------------------------------------------------------------- F1: the intro, the flooded crypt
    P.respawn(L, 240, F1, "respawn1")
    # the masons' locker where the first fight ends: a rifle for the catacombs
    P.locker(L, 880, F1, "locker1", [("weaponAK47", 1), ("ammoAK47", 4), ("aidkit", 1)])
    L.com("physics", "CameraAnchor_com", 540, F1 - 150, 24, 24, alias="cameraIntro1")
    P.scene(L, 520, 260, "scriptIntro", "s7_intro")
    L.com("physics", "Fina_com", 660, F1 - P.BOT_UP, 28, 68, alias="fina1", attackDir=1, showHealthBar=False)
    P.creator(L, 136, 136, 860, F1 - 8, "creator0", lock=False)
    # the intro's last call arms this trigger, and the hero standing in it sends her off
    P.trigger(L, 136, 300, 700, F1, alias="toHelpTheFriend", active=False, targetNPC="fina1",
              npcNextPoint="wpF1Mid", targetArea="creator0")
    P.tutorial(L, 600, 300, "tutorial1", "helpFriend")
    P.trigger(L, 560, 300, 600, F1, targetAlias="tutorial1", targetArea="creator1")
    P.music(L, 200, 300, 280, F1, "music1", "normal_music4", "action_music1")
    mutant(L, 780, F1, "mutant1", 720, 860)
    P.trigger(L, 620, 300, 660, F1, targetAlias="mutant1")
    P.creature(L, "Spider_com", 820, F1, "spider1", 720, 880)
    # the flooded crypt and its plank bridge (its cells wait for creator1)
    P.creator(L, 860, 136, 1300, F1 + 100, "creator1", lock=True)
    assert P.bridge(L, POOL[0], POOL[1], F1 + 6) == 3
    P.trigger(L, POOL[0] + 4, F1 + 40, POOL[1] - 4, F1 + 96, once=False, deathly=True)
    # what falls into the water sinks out of the world: two destructors on its bottom
    L.area("destroyers", "Destructor_com", POOL[0] + 10, F1 + 74, (POOL[0] + POOL[1]) / 2 - 4, F1 + 94, alias="flood1")
    L.area("destroyers", "Destructor_com", (POOL[0] + POOL[1]) / 2 + 4, F1 + 74, POOL[1] - 10, F1 + 94, alias="flood1")
    L.area("destroyers", "JumpArea_com", POOL[1] + 20, F1 - 120, POOL[1] + 70, F1, alias="jumpArea1", delay=0)
    P.creature(L, "Zombie_com", 1220, F1, "zombie1", 1140, 1320)
    P.creature(L, "Spider_com", 1350, F1, "spider2", 1260, 1460)
    checkpoint(L, 1400, 1460, F1, "respawn2", "supply1", area="creator2")
    # the hero's way on sends her ahead to the stairs
    P.trigger(L, 1500, 300, 1540, F1, targetNPC="fina1", npcNextPoint="wpF1End", targetArea="flood1")
    P.creator(L, 1640, 136, 2000, F1 - 8, "creator2", lock=True)
    wire(L, 1640, C1)
    mutant(L, 1760, F1, "mutant2", 1680, 1860)
    P.trigger(L, 1580, 300, 1620, F1, targetAlias="mutant2")
    P.creature(L, "ZombieBomb_com", 1900, F1, "zombieBomb1", 1820, 1980)
    P.back_door(L, "BackDoor1_com", 1980, F1, "backDoor1", enemies=[("zombie", 1), ("spider", 1)])
    P.trigger(L, 1860, 300, 1900, F1, targetAlias="backDoor1")
    P.shop(L, 2100, F1, 2180, 1, [("ammoAK47", 5, 50), ("aidkit", 3, 100), ("ammoShotgun", 4, 60),
                                   ("armor", 1, 240)])
    L.of_kind("ShopStorage_com")[0].y = C1 + 62
    P.creator(L, 2000, 136, 2936, F2 - 8, "creator3", lock=False)
    mutant(L, 2260, F1, "mutant3", 2200, 2330)
    P.creature(L, "Spider_com", 2280, F1, "spider3", 2220, 2340)
    checkpoint(L, 2000, 2060, F1, "respawn3", "supply2", area="mutant3", supply_dx=-70)
    P.trigger(L, 2300, 300, 2340, F1, targetNPC="fina1", npcNextPoint="wpF2Land", targetArea="creator4")
    # the east stairs: a cave-in over their head seals F1 behind him once both are on the way down
    cave_in(L, 1, 2270, C1, 7, STAIRS1[0][0] - 20)
    P.trigger(L, 2690, 818 - 120, 2730, 818, targetAlias="chainCaveIn1", targetArea="enemyRespawn2")
    P.creature(L, "Spider_com", 2600, 716, "spider4", 2540, 2660)
    L.area("destroyers", "JumpArea_com", 2530, 716 - 120, 2570, 716, alias="jumpArea2", delay=0)

    # ---------------------------------------------------------------- F2: the giant, the lift, the door
    P.music(L, 2700, 800, 2760, F2, "music2", "normal_music3", "action_music3")
    checkpoint(L, 2720, 2800, F2, "respawn4", "supply3", area="creator4", supply_dx=-90)
    P.trigger(L, 2480, 800, 2520, F2, targetNPC="fina1", npcNextPoint="wpDoor", targetAlias="mutant4")
    P.creator(L, 1300, 648, 2600, F2 - 8, "creator4", lock=True)
    mutant(L, 2380, F2, "mutant4", 2320, 2440)
    P.creature(L, "ZombieArmor_com", 2420, F2, "zombieArmor1", 2300, 2480)
    hung_crate(L, 2100, C2)
    P.creature(L, "Zombie_com", 2060, F2, "zombie2", 1980, 2160)
    P.trigger(L, 2330, 800, 2370, F2, targetAlias="dropCrate")
    L.area("destroyers", "JumpArea_com", STAIRS2[0][0] + 20, 1126 - 120, STAIRS2[0][0] + 60, 1126, alias="jumpArea3",
           delay=0)
    P.creature(L, "Hulk_com", 1700, F2, "hulk1", 1560, 1800)
    L.com("physics", "BarrelFuel_com", 1620, F2 - 15, 22, 30, alias="barrel1", damage=3)
    mutant(L, 1480, F2, "mutant5", 1400, 1560)
    P.trigger(L, 1780, 800, 1820, F2, targetAlias="mutant5")
    P.creature(L, "ZombieArmor_com", 1360, F2, "zombieArmor2", 1300, 1460)
    P.trigger(L, 1560, 800, 1600, F2, targetAlias="zombieArmor2")
    # the checkpoint over the lift's top: it names its point again each time he comes up
    P.respawn(L, 2050, F2, "respawn5")
    P.supply(L, 2110, F2, "supply4")
    P.trigger(L, SHAFT[0], F2 - 128, SHAFT[1], F2, targetRespawn="respawn5", targetAlias="supply4",
              targetArea="hulk1", once=False)
    L.com("physics", "Gear_com", 1760, C2 + 70, 70, 70, variety="big", motorSpeed=18, weakJoint=False, rusty=True)
    # the lift down to the guard room: he rides it from its platform both ways
    L.com("physics", "Velevator_com", (SHAFT[0] + SHAFT[1]) / 2, F2 + 10, 100, 20, alias="elevator1",
          targetAlias="null", currentState="up", lowerLimit=F2 + 10, upperLimit=F3 + 10)
    P.creator(L, 640, 648, 1300, F2 - 8, "creator5", lock=False)
    mutant(L, 1180, F2, "mutant6", 1120, 1260)
    P.creature(L, "Spider_com", 1240, F2, "spider5", 1140, 1290)
    P.trigger(L, 1400, 800, 1440, F2, targetAlias="mutant6")
    P.back_door(L, "BackDoor1_com", 1300, F2, "backDoor2", enemies=[("zombieArmor", 1)])
    P.trigger(L, 1220, 800, 1260, F2, targetAlias="backDoor2")
    # he passes this one twice, on his way to the guard room and back with the key: it names
    # its point again on the way back
    checkpoint(L, 1120, 1180, F2, "respawn6", "supply5", area="creator5", supply_dx=80).params["once"] = False
    # the locked double door: her lines, the key's lock, and the wait
    L.com("physics", "DoorDouble_com", DOOR, F2 - 53, 64, 284, alias="doorDouble2", targetAlias="taskKeyWait",
          isOpen=False, once=True)
    L.com("physics", "ButtonKey_com", DOOR + 56, F2 - 50, 24, 40, variety="yellow", alias="keyLock",
          successAlias="scriptSuccessKey", failureAlias="null")
    P.scene(L, DOOR + 80, 760, "scriptNeedKey", "s7_needKey")
    P.scene(L, DOOR + 130, 760, "scriptSuccessKey", "s7_successKey")
    P.scene(L, DOOR + 180, 760, "scriptFailureKey", "s7_failureKey")
    P.trigger(L, DOOR + 40, 800, DOOR + 80, F2, targetAlias="scriptNeedKey", targetArea="taskKeyWait")
    # if he is long about it she opens the lock herself: the timer arms a trigger round her
    # waiting place. The door's opening stops the timer (its target), so only one of the two
    # scenes plays after the other has opened it
    P.timer(L, DOOR + 230, 760, "taskKeyWait", [("null", 0), ("failureGate", 150)])
    P.trigger(L, DOOR + 60, 900, DOOR + 160, F2, alias="failureGate", active=False, reactionFor="npcOnly",
              targetAlias="scriptFailureKey")
    # through the door he sends her on, down the west stairs
    P.trigger(L, DOOR - 80, 800, DOOR - 40, F2, targetNPC="fina1", npcNextPoint="wpF3", targetArea="creator6",
              targetAlias="enemyRespawn4")
    P.creator(L, 136, 648, DOOR - 40, F3 - 8, "creator6", lock=False)
    mutant(L, 800, F2, "mutant7", 700, 900)
    P.creature(L, "Spider_com", 720, F2, "spider6", 660, 860)
    P.trigger(L, 900, 800, 930, F2, targetAlias="mutant7")
    P.creature(L, "Spider_com", 300, 1228, "spider7", 240, 480)

    # ---------------------------------------------------------------- the guard room (F3 east)
    P.music(L, SHAFT[0], 1300, SHAFT[1], F3, "music3", "normal_music4", "action_music2")
    P.creator(L, GUARD + 8, 1160, 2490, F3 - 8, "creator7", lock=False)
    P.creator(L, 2500, 1160, 2936, F3 - 8, "creator10", lock=False)
    P.respawn(L, 1780, F3, "respawn7")
    P.supply(L, 1720, F3, "supply6")
    P.trigger(L, 1850, 1300, 1962, F3, targetRespawn="respawn7", targetAlias="supply6", targetArea="creator7",
              once=False)
    mutant(L, 1600, F3, "mutant8", 1500, 1700)
    P.creature(L, "Spider_com", 1540, F3, "spider8", 1460, 1640)
    mutant(L, 2200, F3, "mutant9", 2100, 2260)
    P.trigger(L, 2000, 1300, 2040, F3, targetAlias="mutant9", targetArea="mutant8")
    L.com("physics", "BarrelFuel_com", 2000, F3 - 15, 22, 30, alias="barrel2", damage=3)
    # the hidden vault: its trapdoor lies on a stone wedge; the button drops the stone
    L.com("physics", "OpeningPlatformBig_com", VAULT[0] + 62, F3 + 9, 124, 18, alias="openingPlatform1",
          targetAlias="null", delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False,
          actionDelay=0)
    P.wall(L, VAULT[0] + 2, F3 + 18, VAULT[1] - 2, F3 + 26, "openingPlatform1", created=True)
    P.button(L, "Button_com", 2190, F3, "button1", "openingPlatform1", once=True)
    L.area("destroyers", "Destructor_com", VAULT[0] + 6, F3 + 40, VAULT[0] + 24, F3 + 90, alias="clearVault")
    P.chest(L, VAULT[0] + 50, F3 + 96, "gold", "chest1", [("coin", 200), ("armor", 1), ("aidkit", 1)])
    # the key in its alcove and the button that opens it: the same call sounds the alarm, and
    # a moment later the cages of the guards open (the marker bears the alcove's alias)
    P.wall(L, 2500, C3, 2516, F3, "wallGuard", created=True, once=True)
    P.button(L, "Button_com", 2470, F3, "button2", "wallGuard", once=True)
    P.locker(L, 2560, F3, "locker2", [("keyYellow", 1), ("aidkit", 1), ("ammoAK47", 2)])
    L.com("physics", "ActionMarker_com", 2530, F3 - 90, 24, 24, alias="wallGuard", targetAlias="alarm",
          delay=2.5, display=False)
    for x in CAGES:
        P.wall(L, x, C3 + 150, x + 10, F3, "alarm", created=True, once=True)
    for (kind, alias), x0, x1 in zip((("Hulk_com", "hulk2"), ("ZombieArmor_com", "zombieArmor3"),
                                      ("Hulk_com", "hulk3"), ("ZombieArmor_com", "zombieArmor4"),
                                      ("ZombieBomb_com", "zombieBomb2")), CAGES, CAGES[1:] + [2944]):
        P.creature(L, kind, (x0 + x1) / 2 + 5, F3, alias, x0 + 14, x1 - 6)
    L.com("physics", "BackDoor2_com", 2060, F3 - 70, 96, 140, alias="alarm", targetAlias="null", delay=0.3,
          exitRespawn="null", exitLevel="null", isOpen=False, canEnter=False, quickAnim=False,
          enemyKind1="spider", enemyQuantity1=2, enemyKind2="none", enemyQuantity2=0, enemyKind3="none",
          enemyQuantity3=0)
    P.respawn(L, 2120, F3, "respawn8")
    P.supply(L, 2170, F3, "supply7")
    P.trigger(L, 2090, 1300, 2150, F3, targetRespawn="respawn8", targetAlias="supply7", targetArea="clearVault")
    L.area("destroyers", "JumpArea_com", VAULT[0] - 46, F3 - 120, VAULT[0] - 8, F3, alias="jumpArea4", delay=0)

    # ---------------------------------------------------------------- F3 west: the cage crypt, the exit
    checkpoint(L, 280, 340, F3, "respawn9", "supply8", area="creator8", supply_dx=70)
    P.creator(L, 136, 1160, 800, F3 - 8, "creator8", lock=False)
    P.trigger(L, 400, 1300, 440, F3, targetNPC="fina1", npcNextPoint="wpExit", targetArea="creator9")
    P.creator(L, 800, 1160, 1190, F3 - 8, "creator9", lock=True)
    P.creator(L, 1200, 1160, 1392, F3 - 8, "creator11", lock=False)
    mutant(L, 560, F3, "mutant10", 480, 640)
    P.creature(L, "Spider_com", 620, F3, "spider9", 520, 680)
    P.trigger(L, 360, 1300, 380, F3, targetAlias="mutant10")
    L.area("destroyers", "Destructor_com", PIT3[0] + 10, F3 + 10, PIT3[1] - 10, F3 + 48, alias="crack3")
    hung_cage(L, 960, C3)
    P.creature(L, "Zombie_com", 960, F3, "zombie3", 880, 1060)
    P.trigger(L, 840, 1300, 880, F3, targetAlias="dropCage", targetArea="crack3")
    mutant(L, 1100, F3, "mutant11", 1040, 1160)
    P.creature(L, "Spider_com", 1060, F3, "spider10", 1000, 1140)
    P.creature(L, "Spider_com", 1160, F3, "spider11", 1100, 1200)
    P.trigger(L, 900, 1300, 930, F3, targetAlias="mutant11")
    P.back_door(L, "BackDoor1_com", 1120, F3, "backDoor3", enemies=[("zombie", 1), ("mutant", 1)])
    checkpoint(L, 820, 860, F3, "respawn10", "supply9", area="backDoor3", supply_dx=-50)
    L.com("physics", "BarrelFuel_com", 1020, F3 - 15, 22, 30, alias="barrel3", damage=3)
    P.creature(L, "Zombie_com", 640, F3, "zombie4", 540, 690)
    P.creature(L, "ZombieArmor_com", 1180, F3, "zombieArmor5", 1130, 1200)
    P.creature(L, "Zombie_com", 480, 1330, "zombie5", 380, 560)
    # the gate and its switch; past it the exit
    L.com("physics", "DoorDouble_com", GATE, F3 - 53, 64, 284, alias="doorDouble1", targetAlias="enemyRespawn8",
          isOpen=False, once=True)
    P.button(L, "ButtonWall_com", GATE - 60, F3, "buttonGate", "doorDouble1", once=True)
    P.shop(L, 1180, F3 - 0, 1080, 2, [("ammoAK47", 5, 50), ("aidkit", 2, 100), ("ammoShotgun", 3, 60),
                                      ("weaponShotgun", 1, 300)])
    L.of_kind("ShopStorage_com")[1].y = C3 + 62
    L.area("respawns", "Exit_com", 1330, F3 - 110, 1396, F3, alias="exit1", levelAlias="level8",
           respawnAlias="respawn1", useKeyObject=False, keyObjectAlias="null")

    # ---------------------------------------------------------------- the spawn closets along the way
    # (facing 1 sends them left, -1 right)
    P.spawn(L, 1300, F1, "enemyRespawn1", "spider", 2, facing=-1)
    P.trigger(L, 1560, 300, 1600, F1, targetAlias="enemyRespawn1")
    P.spawn(L, 2900, 920, "enemyRespawn2", "zombie", 1, facing=1)           # the stairs' trigger
    P.spawn(L, 2900, F2, "enemyRespawn3", "mutant", 1, facing=1)
    P.trigger(L, 2180, 800, 2200, F2, targetAlias="enemyRespawn3")
    P.spawn(L, 660, F2, "enemyRespawn4", "spider", 2, facing=1)             # the door's trigger
    P.spawn(L, GUARD + 20, F3, "alarm", "zombie", 2, facing=-1)
    P.spawn(L, 2930, F3, "alarm", "spider", 1, facing=1)
    P.spawn(L, 170, F3, "enemyRespawn7", "zombie", 2, facing=-1)
    P.trigger(L, 1180, 1300, 1200, F3, targetAlias="enemyRespawn7")
    P.spawn(L, 1390, F3, "enemyRespawn8", "spider", 1, facing=1)            # the gate's opening

    # ---------------------------------------------------------------- cave-ins that seal the way back
    cave_in(L, 2, 2500, C2, 7, 2560)    # over F2's east end once he is past the giant
    cave_in(L, 3, 1560, C3, 6, 1640)    # over the guard room's mouth (it falls on the spiders)
    cave_in(L, 4, 760, C2, 6, 660)      # over the top of the west stairs, once he is down them
    for n, at in ((2, (1580, 800, 1620, F2)), (3, (2060, 1300, 2100, F3)), (4, (240, 1300, 270, F3))):
        P.trigger(L, *at, targetAlias="chainCaveIn%d" % n)

    # ---------------------------------------------------------------- the way points
    ways(L)

    # ---------------------------------------------------------------- bones, planks and stones
    for name, x, floor in (("corpse1", 1150, F1), ("corpse2", 2450, F2), ("corpse3", 1650, F3),
                           ("corpse5", 600, F3)):
        L.body(name, x, floor - 15, 24, 30)
    for name, x, floor, w, hgt in (("wood1", 1200, F1, 84, 18), ("wood3", 2000, F2, 82, 18), ("wood5", 1100, F2, 70, 17),
                                   ("wood7", 1700, F3, 82, 18), ("wood_weak1", 680, F1, 84, 18),
                                   ("wood_weak2", 2300, F2 - 0, 80, 18), ("wood_weak5", 1600, F3, 64, 18),
                                   ("wood_weak8", 500, F3, 62, 16)):
        L.body(name, x, floor - hgt / 2, w, hgt)
    return L, solids, thin


def mutant(L, x, floor, alias, lo, hi):
    """A mutant that aims but holds its fire until its alias is called."""
    it = P.creature(L, "Mutant_com", x, floor, alias, lo, hi)
    it.params["allowAttack"] = False
    return it


def checkpoint(L, x0, x1, floor, respawn, supply, area="null", supply_dx=60):
    return P.checkpoint(L, x0, x1, floor, respawn, supply, area=area, supply_dx=supply_dx)


ROCKS = [("rock1", 18, 25), ("rock2", 38, 39), ("rock3", 38, 39), ("rock4", 41, 22), ("rock8", 51, 35),
         ("rock9", 36, 31), ("rock10", 33, 32), ("rock11", 29, 23)]


def cave_in(L, n, x, ceiling, count, wall_x):
    """Loose stones under a cracked ceiling: "caveInN" drops them all and raises the rubble's
    wall across the way (the chain "chainCaveInN" shakes dust down first)."""
    for k in range(count):
        name, w, h = ROCKS[(n * 3 + k) % len(ROCKS)]
        rx = x - 60 + k * 20
        ry = ceiling + 20 + (k % 2) * 8
        L.body(name, rx, ry, w, h)
        L.com("physics", "Action_com", rx, ry, 8, 8, action="dropRock", alias="caveIn%d" % n, delay=0.1 * k,
              effect="fallingDust", sound="none")
    floor = {C1: F1, C2: F2, C3: F3}[ceiling]
    P.wall(L, wall_x, ceiling, wall_x + 16, floor, "caveIn%d" % n, created=False, once=True)
    P.chain(L, x, ceiling + 60, "chainCaveIn%d" % n, "caveIn%d" % n, delay=0.8, effect="fallingDust")


def rope(L, x, top, n, joint="joint_basic"):
    for k in range(n):
        L.com("physics", "Rope_com", x, top + 11 + 18 * k, 6, 22, variety="rope")
        if k:
            if joint == "component":
                L.com("physics", "Joint_com", x, top + 18 * k + 2, 6, 6, variety="basic", effect="fallingDust",
                      sound="jointDead")
            else:
                L.joint(joint, x, top + 18 * k + 2)
    return top + 18 * (n - 1) + 22


def hung_crate(L, x, ceiling):
    """A crate of the old masons on a rope of three segments; "dropCrate" breaks its last joint."""
    L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    L.joint("joint_weak", x, ceiling + 9)
    bottom = rope(L, x, ceiling, 3, joint="component")
    L.body("wood2", x, bottom + 5, 80, 18)
    L.com("physics", "Joint_com", x, bottom - 3, 6, 6, variety="basic", effect="fallingDust", sound="jointDead")
    L.com("physics", "Action_com", x, bottom - 3, 8, 8, action="destroyJoint", alias="dropCrate", delay=0,
          effect="fallingDust", sound="none")


def hung_cage(L, x, ceiling):
    """A bone cage on a rope of three segments over the crypt's floor; "dropCage" lets it fall."""
    L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    L.joint("joint_static", x, ceiling + 9)
    bottom = rope(L, x, ceiling, 3)
    L.body("wood8", x, bottom + 4, 62, 16)
    L.joint("joint_basic", x, bottom - 3)
    L.com("physics", "Action_com", x, bottom - 3, 8, 8, action="destroyJoint", alias="dropCage", delay=0,
          effect="fallingDust", sound="none")


def wire(L, x, ceiling):
    """A live cable the miners left from the ceiling down to a junction box."""
    L.com("physics", "WireOut_com", x, ceiling + 10, 12, 12, alias="wire1", targetAlias="null")
    L.joint("joint_strong", x, ceiling + 15)
    L.com("physics", "Rope_com", x, ceiling + 25, 6, 22, variety="wire")
    L.com("physics", "Rope_com", x, ceiling + 43, 6, 22, variety="wire")
    L.joint("joint_strong", x, ceiling + 34)
    L.com("physics", "WireIn_com", x, ceiling + 58, 12, 12, alias="wireIn1")
    L.joint("joint_strong", x, ceiling + 53)


def ways(L):
    """Her way: F1 from her place to the stairs, down the east ledges, F2 to the door and past
    it, down the west ledges, F3 to the gate. Points on the flat stand at most 110 px apart; on
    the stairs one near each end of a ledge, so that each drop links the ledge's end to the
    next one's start (under 120 px)."""
    pts = []

    def flat(x0, x1, floor, step):
        n = max(1, math.ceil(abs(x1 - x0) / step))
        for k in range(n + 1):
            pts.append((x0 + (x1 - x0) * k / n, floor))

    flat(660, 2330, F1, STEP)
    for x0, x1, top in STAIRS1:
        if x1 < 2944:
            pts += [(x0 + 24, top), (x1 - 24, top)]
        else:
            pts += [(x0 + 24, top)]
    flat(STAIRS1[-1][0] - 24, STAIRS2[0][1] + 24, F2, STEP)
    for x0, x1, top in STAIRS2:
        if x0 > 128:
            pts += [(x1 - 24, top), (x0 + 24, top)]
        else:
            pts += [(x1 - 24, top)]
    flat(STAIRS2[-1][1] + 24, 960, F3, STEP)
    named = {"wpF1Mid": (1360, F1), "wpF1End": (2230, F1), "wpF2Land": (2560, F2), "wpDoor": (DOOR + 110, F2),
             "wpF3": (560, F3), "wpExit": (960, F3)}
    out = []
    for x, floor in pts:
        if any(abs(x - ox) < 1 and floor == of for ox, of in out):
            continue
        out.append((x, floor))
    for x, floor in out:
        alias = "null"
        for a, (nx, nf) in named.items():
            if nf == floor and abs(nx - x) < 56:
                alias, named[a] = a, (-9999, nf)
                break
        hold = 0
        P.way(L, "WayPoint_com", x, floor, alias=alias, hold=hold, layer="way")
    return out


# ------------------------------------------------------------------------ the art
def art():
    fg = []
    for x0, x1, top in STAIRS1 + STAIRS2:
        fg.append(rubble_ledge(x0, x1, top))
    fg += [A.water(POOL[0], POOL[1], F1 + 40, F1 + 100), A.hazard_lip(POOL[0] - 20, POOL[0], F1),
           A.hazard_lip(POOL[1], POOL[1] + 20, F1)]
    for x0, x1, floor in ((PIT3[0], PIT3[1], F3),):
        fg += [A.hazard_lip(x0 - 16, x0, floor), A.hazard_lip(x1, x1 + 16, floor)]
    fg += [A.lintel(DOOR - 40, DOOR + 40, F2 - 208), A.lintel(GATE - 40, GATE + 40, F3 - 208),
           A.sign(2100, C1 + 150, "SHOP"), A.sign(1140, C3 + 150, "SHOP"), A.sign(1330, F3 - 150, "EXIT"),
           A.sign(2540, C3 + 40, "GUARD")]
    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 1400, F3), (GUARD, C3, 2944, F3),
             (2360, F1, 2944, F2), (128, F2, 640, F3)]
    bg = [niches(200, 860, C1, F1), niches(1120, 1560, C1, F1), A.frames(1600, 2300, C1, F1, 512),
          glow(520, C1 + 60), A.lantern(520, C1 + 48), glow(1400, C1 + 60), A.lantern(1400, C1 + 48),
          glow(2180, C1 + 60), A.lantern(2180, C1 + 48), arch(DOOR - 120, F1, 200), ossuary(1700, F1),
          candles(300, F1), candles(1250, F1), A.tunnel(1980 - 48, F1, 96, 140), A.bones(1180, F1),
          stair_well(2360, F1, 2944, F2),
          niches(700, 960, C2, F2), niches(1300, 1800, C2, F2), winch(1760, C2), glow(2400, C2 + 60),
          A.lantern(2400, C2 + 48), glow(1200, C2 + 60), A.lantern(1200, C2 + 48), door_frame(DOOR, F2),
          A.tunnel(1300 - 48, F2, 96, 140), A.bones(2450, F2), candles(1150, F2), shaft(SHAFT[0], F2, SHAFT[1], F3),
          stair_well(128, F2, 640, F3),
          niches(200, 660, C3, F3), niches(800, 1200, C3, F3), glow(700, C3 + 60), A.lantern(700, C3 + 48),
          A.tunnel(1120 - 48, F3, 96, 140), door_frame(GATE, F3), exit_mouth(), A.bones(600, F3),
          guard_room(), glow(1700, C3 + 60), A.lantern(1700, C3 + 48), glow(2300, C3 + 60),
          A.lantern(2300, C3 + 48), A.tunnel(2060 - 48, F3, 96, 140), vault_back()]
    return fg, rooms, [], bg


def glow(x, y, r=90):
    """Lantern light: three soft rings of falling strength, no hard disc."""
    def draw(p):
        for k, (rr, op) in enumerate(((r, 0.05), (r * 0.66, 0.07), (r * 0.36, 0.09))):
            pts = [(x + rr * c, y + rr * 0.8 * s) for c, s in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0),
                                                              (-0.7, -0.7), (0, -1), (0.7, -0.7))]
            p.poly(pts, A.LANTERN, opacity=op)
    return draw


def niches(x0, x1, ceiling, floor):
    """Burial niches cut in rows into the catacomb's wall, some with a skull looking out."""
    def draw(p):
        rows = [(floor - 230), (floor - 150)] if floor - ceiling > 300 else [floor - 150]
        for r, y in enumerate(rows):
            for k, x in enumerate(range(x0 + 10, x1 - 70, 86)):
                p.rect(x - 3, y - 3, 70, 42, A.BACK_LIGHT)
                p.rect(x, y, 64, 36, A.VOID)
                p.rect(x, y + 30, 64, 6, A.BACK_DARK)
                if A.h(x, y) % 3 == 0:
                    p.circle(x + 20 + A.h(x) % 24, y + 22, 7, A.BONE)
                    p.rects([(x + 16 + A.h(x) % 24, y + 22, 3, 3), (x + 22 + A.h(x) % 24, y + 22, 3, 3)], A.OUTLINE)
                elif A.h(x, y, 1) % 3 == 0:
                    p.rects([(x + 8, y + 26, 40, 4), (x + 14, y + 22, 28, 4)], A.BONE)
    return draw


def arch(x, floor, w):
    """A stone arch over the gallery, block by block."""
    def draw(p):
        top = floor - 280
        for bx in (x, x + w - 30):
            p.rects([(bx, by, 30, 34) for by in range(top + 40, floor, 38)], A.BACK_LIGHT)
            p.rects([(bx, by + 34, 30, 4) for by in range(top + 40, floor, 38)], A.BACK_DARK)
        p.poly([(x, top + 40), (x + w / 2, top), (x + w, top + 40), (x + w - 30, top + 52), (x + w / 2, top + 22),
                (x + 30, top + 52)], A.BACK_LIGHT)
    return draw


def ossuary(x, floor):
    """A wall of stacked bones and skulls."""
    def draw(p):
        for r in range(5):
            y = floor - 40 - r * 16
            p.rects([(bx, y, 22, 5) for bx in range(x + (r % 2) * 10, x + 180, 26)], A.BONE)
            p.rects([(bx + 6, y + 6, 10, 8) for bx in range(x + 12 + (r % 2) * 10, x + 170, 52)], "#A89F88")
    return draw


def candles(x, floor):
    def draw(p):
        for k in range(4):
            cx, ht = x + k * 12, 12 + (k * 7) % 10
            p.rect(cx, floor - ht, 4, ht, A.BONE)
            p.rect(cx + 1, floor - ht - 5, 2, 4, A.LANTERN)
        p.poly([(x - 20, floor), (x + 24, floor - 40), (x + 68, floor)], A.LANTERN, opacity=0.06)
    return draw


def rubble_ledge(x0, x1, top):
    """A stair ledge of fallen blocks: stones on top of a timber sill, stones hanging under it."""
    def draw(p):
        p.rect(x0, top, x1 - x0, LEDGE, A.ROCK)
        p.rect(x0, top, x1 - x0, 2, A.LIP_HL)
        p.rect(x0, top + LEDGE - 3, x1 - x0, 3, A.ROCK_SHADE)
        p.rects([(sx, top + LEDGE, 14 + A.h(sx) % 12, 6 + A.h(sx, 1) % 8) for sx in range(x0 + 6, x1 - 20, 30)],
                A.ROCK_SHADE)
    return draw


def stair_well(x0, y0, x1, y1):
    """The open well the stairs go down: rough rock with timber props."""
    def draw(p):
        A.rock_wall(p, x0, y0, x1, y1)
        for px in range(x0 + 60, x1 - 20, 180):
            p.rect(px, y0, 10, y1 - y0, A.TIMBER_SHADE)
            p.rect(px, y0, 3, y1 - y0, A.TIMBER)
    return draw


def winch(x, ceiling):
    """The masons' winch: a drum on its frame under the gear."""
    def draw(p):
        p.rect(x - 60, ceiling + 20, 12, 160, A.TIMBER)
        p.rect(x + 48, ceiling + 20, 12, 160, A.TIMBER)
        p.rect(x - 60, ceiling + 20, 120, 10, A.TIMBER_HL)
        p.circle(x, ceiling + 120, 30, A.TIMBER_SHADE)
        p.circle(x, ceiling + 120, 22, A.TIMBER)
        p.rects([(x - 2, ceiling + 150, 4, 200)], A.RAIL)
    return draw


def door_frame(x, floor):
    """The stone frame of a double door, its lintel carved."""
    def draw(p):
        p.rect(x - 44, floor - 220, 88, 220, A.BACK_DARK)
        p.rects([(x - 44, floor - 220, 12, 220), (x + 32, floor - 220, 12, 220)], A.BACK_LIGHT)
        p.rect(x - 50, floor - 232, 100, 14, A.BACK_LIGHT)
        p.rects([(x - 30 + k * 16, floor - 228, 8, 6) for k in range(4)], A.BACK_DARK)
    return draw


def shaft(x0, y0, x1, y1):
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.VOID)
        p.rects([(x0 + 8, y0, 8, y1 - y0), (x1 - 16, y0, 8, y1 - y0)], A.TIMBER)
        p.rects([(x0 + 16, yy, x1 - x0 - 32, 6) for yy in range(y0 + 20, y1, 48)], A.TIMBER_SHADE)
        p.rect((x0 + x1) // 2 - 1, y0, 2, y1 - y0, A.RAIL)
    return draw


def guard_room():
    """The guards' hall: masonry walls, cage bars over the doors, a weapon rack."""
    def draw(p):
        p.rect(CAGES[0], C3 + 150, 2944 - CAGES[0], F3 - C3 - 150, A.BACK_DARK)
        p.rects([(bx, C3 + 150, 4, F3 - C3 - 150) for bx in range(CAGES[0] + 20, 2944, 24)], A.RAIL)
        p.rect(CAGES[0], C3 + 140, 2944 - CAGES[0], 12, A.RAIL_HL)
        p.rect(2530, F3 - 90, 60, 6, A.TIMBER)
        p.rects([(2536 + k * 12, F3 - 130, 3, 40) for k in range(4)], A.RAIL_HL)
    return draw


def vault_back():
    def draw(p):
        p.rect(VAULT[0], F3, VAULT[1] - VAULT[0], 96, A.BACK_DARK)
    return draw


def exit_mouth():
    """The way on to the prototype's wing: a tunnel mouth behind the gate, lit."""
    def draw(p):
        p.rect(1300, F3 - 170, 100, 170, A.VOID)
        p.rect(1290, F3 - 180, 110, 12, A.TIMBER)
        p.rects([(1290, F3 - 170, 10, 170)], A.TIMBER)
        p.poly([(1300, F3), (1350, F3 - 120), (1400, F3)], A.LANTERN, opacity=0.08)
    return draw
