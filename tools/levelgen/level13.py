"""Level 13: the surface base where the capsule waits on the truck, the robot boss's invasion,
and the road away from the base to level 14. The design on paper is tools/levelgen/level13.md;
this module places it on the 72 x 7 grid (three sections of 24 columns at 0, 3072 and 6144).

The road runs at y 768 the whole way. Section a: the yard (the hero, the companion, the dad,
the truck with the capsule lashed to its bed, the loading gantry with the weapon chest), the gate,
the field where the robot boss comes in, the ditch and its drawbridge. Section b: the road
through the cutting (a plank barricade, the overhang's rocks, robots coming out of the hills).
Section c: the road through the woods, a hidden ledge over a gully, the depot gate and the exit.
"""
from layout import Layout
import placing as P
import roads as R

F = 768                      # the road's top
W, H = 72 * 128, 7 * 128
SECTION = 3072
TRUCK = (800, F - 90)        # the truck's centre (it settles about 88 px over the ground)
CAPSULE = (TRUCK[0] - 60, TRUCK[1] - 70)   # on the bed, behind the cab
GATE = 1240                  # the yard's gate (dynamicWall2)
DITCH = (2700, 2948)         # the ditch at the field's end, the drawbridge's two leaves over it
# the loading gantry: four steel steps (60 px each) up to its deck (290 px up), which reaches
# over the truck's bed; the capsule rides under it, and from the deck's end the hero drops onto
# the bed in front of the capsule and walks into the cab
STAIRS = ((260, 335, F - 60), (335, 410, F - 120), (410, 485, F - 180), (485, 560, F - 240))
TOWER = (560, TRUCK[0], F - 290)
COVER = (1650, 2250)         # the field's two pull-out plates: firing steps that rise 60 px
GULLY = (7300, 7396)         # the gully in the woods, narrow enough for the truck to roll over, a plank over it
DEPOT = 8640                 # the depot gate before the exit
SHELF = F - 290              # the top of the roadside shelves that hold the fuel barrels, over the truck
SHELVES = (3900, 5500, 5900, 6600, 8100)
LEDGE = (7620, 7780, F - 260)  # the ledge over the road past the gully: out of a jump from the road

# the Part's table, by section and layer
KINDS = {
    "a": {"BackDoor2_com": {"physics": 1}, "BarrelFuel_com": {"physics": 2}, "Button_com": {"physics": 1},
          "CameraAnchor_com": {"physics": 2}, "Chest_com": {"physics": 1}, "Creator_com": {"physics": 3},
          "DynamicWall_com": {"physics": 2, "points": 2}, "EnemyRespawn_com": {"physics": 1},
          "Fina_com": {"physics": 1}, "Music_com": {"physics": 1}, "NpcDad_com": {"physics": 1},
          "OpeningPlatformBig_com": {"physics": 2}, "Robobot_com": {"physics": 1}, "Rope_com": {"physics": 19},
          "Script_com": {"physics": 2}, "Supply_com": {"physics": 2}, "TaskManager_com": {"physics": 3},
          "TimeMachineCargo_com": {"physics": 1}, "Truck_com": {"physics": 1},
          "VPulloutPlatform_com": {"physics": 2}, "Respawn_com": {"respawns": 3},
          "WayPointSmall_com": {"points": 3}, "Trigger_com": {"triggers": 10}},
    "b": {"Action_com": {"physics": 3}, "BarrelFuel_com": {"physics": 3}, "Creator_com": {"physics": 3},
          "EnemyRespawn_com": {"physics": 1}, "Music_com": {"physics": 1}, "Supply_com": {"physics": 3},
          "Respawn_com": {"respawns": 3}, "Trigger_com": {"triggers": 8}},
    "c": {"Action_com": {"physics": 2}, "BarrelFuel_com": {"physics": 2}, "Chest_com": {"physics": 1},
          "Creator_com": {"physics": 4}, "DynamicWall_com": {"physics": 1}, "Exit_com": {"physics": 1},
          "Supply_com": {"physics": 3}, "Respawn_com": {"respawns": 3}, "Trigger_com": {"triggers": 5}},
}
NAMES = {
    "a": {"rock2", "rock3", "rock4", "rock5", "rock6", "rock7", "rock8", "rock10", "circle", "joint_strong"},
    "b": {"wood1", "wood2", "wood4", "wood5", "wood7", "wood8", "wood_weak1", "wood_weak2", "wood_weak3",
          "wood_weak5", "wood_weak7", "wood_weak8", "rock2", "rock3", "rock8", "rock9", "rock10", "circle",
          "connect_place", "circle_connect_place", "joint_basic", "joint_static", "joint_strong", "joint_weak"},
    "c": {"wood1", "wood2", "wood3", "wood4", "wood5", "wood8", "wood_weak2", "wood_weak3", "wood_weak5",
          "wood_weak7", "rock2", "rock3", "rock8", "rock9", "rock10", "rock11", "circle", "connect_place",
          "circle_connect_place", "joint_basic", "joint_static", "joint_strong"},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "scriptIntro": ["Script_com"], "cameraIntro1": ["CameraAnchor_com"],
    "cameraIntro2": ["CameraAnchor_com"], "fina1": ["Fina_com"], "finaPoint1": ["WayPointSmall_com"],
    "dad1": ["NpcDad_com"], "creator2": ["Creator_com"], "enemyRespawn1": ["EnemyRespawn_com"],
    "robobot1": ["Robobot_com"], "dynamicWall2": ["DynamicWall_com"],
}
SCENES = {"s13_intro": "scriptIntro", "s13_invasion": "scriptInvasion"}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "points", "triggers"]
SECTION_LAYERS = {"a": ["physics", "respawns", "points", "triggers"], "b": ["physics", "respawns", "triggers"],
                  "c": ["physics", "respawns", "triggers"]}

# on foot from the yard to the field's end and back to the truck; the drive is the truck's
ROUTE = [(225, F, "start"), (STAIRS[0][0] - 16, F, "walk")]
for _x0, _x1, _top in STAIRS + (TOWER,):
    ROUTE += [(_x0 + 10, _top, "step"), (_x1 - 16, _top, "walk")]
# off the deck's end onto the bed, through the cab and off the bonnet
ROUTE += [(TOWER[1] + 14, F - 120, "drop"), (TRUCK[0] + 180, F - 120, "walk"), (TRUCK[0] + 200, F - 60, "drop"),
          (TRUCK[0] + 240, F - 60, "walk"), (TRUCK[0] + 270, F, "drop"),
         (GATE + 200, F, "walk"), (DITCH[0] - 40, F, "walk"),
         (TRUCK[0] + 200, F, "walk"), (DITCH[0] - 40, F, "walk"), (DITCH[1] + 40, F, "walk"),
         (DEPOT - 100, F, "walk"), (8940, F, "walk")]
# creator1 is started by the timer at load; creator2 by the invasion, before the field
FIRED_AT_START = ("creator1", "creator2", "creatorDitch")
# the gully's plank deck carries him over it
DECKS = [(GULLY[0], F, GULLY[1], F + 18),
         # the truck's bed and bonnet, 120 px over the road (for the route from the gantry)
         (TRUCK[0] - 184, F - 120, TRUCK[0] + 185, F - 110)]


def build():
    L = Layout(72, 7)
    solids = []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    # the bank under the road, broken by the ditch and the gully; the ends closed by rock
    # the road's bank, with a slot under each of the field's pull-out plates
    solid(0, F, COVER[0] - 58, H)
    solid(COVER[0] + 58, F, COVER[1] - 58, H)
    solid(COVER[1] + 58, F, DITCH[0], H)
    for x in COVER:
        solid(x - 58, F + 24, x + 58, H)
    solid(DITCH[1], F, GULLY[0], H)
    solid(GULLY[1], F, W, H)
    solid(0, 200, 40, F)
    solid(W - 40, 200, W, F)
    for x0, x1, top in STAIRS:
        solid(x0, top, x1, F)
    solid(TOWER[0], TOWER[2], TOWER[1], TOWER[2] + 16)
    # the buffer behind the truck's tail: it does not roll back from under the deck's end
    solid(STAIRS[-1][1], F - 70, TRUCK[0] - 186, F)
    # the ledge over the gully where the woods' chest waits, up the boulders
    solid(LEDGE[0], LEDGE[2], LEDGE[1], LEDGE[2] + 16)
    for x in SHELVES:
        solid(x - 30, SHELF, x + 110, SHELF + 14)
    L.circle(6250, F + 12, 20)
    L.circle(60, F - 10, 24)
    yard(L)
    field(L)
    cutting(L)
    woods(L)
    return L, solids, [(DITCH[0], DITCH[1]), (GULLY[0], GULLY[1])]


def yard(L):
    """The base's yard: the start, the companion and the dad, the truck and its capsule, the
    loading gantry with the weapon chest, the gate to the field."""
    P.respawn(L, 225, F, "respawn1")
    # the truck, its capsule and their cells wait for creator1, which joins the lashings: the
    # trigger round the start fires it at once
    P.creator(L, 512, 384, 1152, F + 64, "creator1", lock=True)
    lashings(L)
    L.com("physics", "Truck_com", TRUCK[0], TRUCK[1], 370, 150, alias="truck1", canUse=True)
    L.com("physics", "TimeMachineCargo_com", CAPSULE[0], CAPSULE[1], 90, 80, alias="capsule1", initialDamage=0)
    L.com("physics", "Fina_com", 170, F - P.BOT_UP, 28, 68, alias="fina1", attackDir=-1, allowAttack=False,
          showHealthBar=False)
    L.com("physics", "NpcDad_com", 250, F - 40, 30, 80, alias="dad1")
    L.com("physics", "CameraAnchor_com", 380, 520, 24, 24, alias="cameraIntro1")
    L.com("physics", "CameraAnchor_com", 820, 560, 24, 24, alias="cameraIntro2")
    P.scene(L, 240, 420, "scriptIntro", "s13_intro")
    # the companion and the dad wait at the yard's west end, clear of the truck's way out
    for x, alias in ((150, "null"), (180, "null"), (205, "finaPoint1")):
        P.way(L, "WayPointSmall_com", x, F, alias=alias, layer="points", to_left="none", to_right="none")
    # the level's west end and the yard's stop by the gate: the points layer's walls
    P.wall(L, 40, 200, 56, F, "dynamicWall1", created=True).layer = "points"
    # the chest with the machine gun on the gantry's deck: the boss's match. A chest throws its
    # goods away from the one who opens it: opened from the west, as he comes up the steps, it
    # throws them along the deck, 160 px of it (opened from the east they flew off the deck's
    # west end, from the west with less deck ahead onto the truck)
    P.chest(L, TOWER[0] + 80, TOWER[2], "gold", "chest1", [("weaponMachineGun", 1), ("ammoMachineGun", 3), ("armor", 1), ("aidkit", 2)])
    P.supply(L, 960, F, "supply1").layer = "physics"
    # nothing lies on the road ahead of the truck (a rock is held where it lies until a shot
    # frees it, and a stone or a barrel there stops the truck): the yard's rubble lies at its
    # west end, the field's in the ditch
    for name, x, w, hh in (("rock2", 74, 38, 39), ("rock3", 110, 33, 30), ("rock4", 140, 41, 22)):
        L.body(name, x, F - hh / 2, w, hh)
    L.com("physics", "BarrelFuel_com", DITCH[0] + 40, H - 16 - 15, 22, 30, alias="barrel1", damage=3)
    # out through the gate: the invasion, and the gate shut behind him
    # the invasion's timer: the scene, the field's firing steps, the hill door a little later
    P.trigger(L, GATE + 40, F - 60, GATE + 80, F, targetAlias="taskInvasion")
    P.timer(L, GATE + 60, 360, "taskInvasion", [("scriptInvasion", 0), ("coverPlates", 1), ("backDoor1", 8)])
    P.scene(L, GATE + 60, 420, "scriptInvasion", "s13_invasion")
    P.wall(L, GATE - 8, 0, GATE + 8, F, "dynamicWall2", created=False)
    P.respawn(L, 1100, F, "respawn3")
    # the step in front of the bonnet: down to the road from the cab, and back up to it after the
    # fight; it goes when he drives (the truck's centre in the trigger over its place)
    P.wall(L, TRUCK[0] + 186, F - 60, TRUCK[0] + 250, F, "frontStep", created=True, once=True).layer = "points"
    P.trigger(L, TRUCK[0] - 24, F - 112, TRUCK[0] + 24, F - 66, targetAlias="frontStep")


def lashings(L, capsule=CAPSULE):
    """The capsule lashed to the truck's bed: on each side a hanging line of rope segments from
    the capsule's flank down to the bed, and short ties from the capsule's box to the line.
    Every joint point lies inside exactly two of the bodies: the line's own segments, a tie and
    the line, a tie and the capsule's box (90 px wide), the line's foot and the truck's bed."""
    cx, cy = capsule
    top = cy - 56
    for side, ties in ((-1, (-28, -10, 10, 28)), (1, (-28, -10, 10))):
        x = cx + side * 52
        for k in range(6):
            L.com("physics", "Rope_com", x, top + 11 + 18 * k, 6, 22, variety="rope", weight=1, targetAlias="null")
            if k:
                L.joint("joint_strong", x, top + 18 * k + 2)
        L.joint("joint_strong", x, cy + 50)
        for dy in ties:
            L.com("physics", "Rope_com", cx + side * 48, cy + dy, 24, 6, variety="rope", weight=1,
                  targetAlias="null")
            L.joint("joint_strong", cx + side * 40, cy + dy)
            L.joint("joint_strong", cx + side * 52, cy + dy)


def field(L):
    """The field between the gate and the ditch where the robot boss comes in: its robots from
    the hills' door and the spawn point, the drawbridge the button lowers after the fight."""
    P.checkpoint(L, GATE + 100, GATE + 160, F, "respawn2", "supply2", supply_dx=80)
    for it in L.of_kind("Supply_com")[-1:]:
        it.layer = "physics"
    # the boss is made facing right and walks on until the scene wakes it and turns it towards
    # the gate: it stands at the field's west half, well short of the ditch
    P.creator(L, 1792, 256, 2304, F + 64, "creator2", lock=True)
    L.com("physics", "Robobot_com", 1980, F - 120, 200, 240, alias="robobot1", attackDir=1,
          targetAlias="taskBossDead", enemyRespawn1="enemyRespawn1", enemyRespawn2="enemyRespawn1",
          showHealthBar=True)
    P.spawn(L, 2640, F, "enemyRespawn1", "robotPick", 1, facing=1)
    P.back_door(L, "BackDoor2_com", 2380, F, "backDoor1", enemies=[("robotPick", 1), ("robotGun", 1)])
    L.area("physics", "Music_com", GATE + 20, F - 200, GATE + 36, F, alias="musicBoss", forceSwitch=True,
           transition="transition1", actionCondition=1, actionTrack="boss_music1", normalTrack="boss_music1",
           fadeSpeed=0.1)
    # the boss's death opens the gate again; the button at the ditch lowers the leaves
    # (and arms the checkpoint by the ditch: while the boss lives a death must bring him back
    # outside the shut gate, never behind it)
    P.timer(L, 2300, 300, "taskBossDead", [("dynamicWall2", 2), ("creatorDitch", 0.5), ("coverPlates", 0.5),
                                           ("checkpointDitch", 0.5)])
    P.creator(L, 2560, 512, 3040, F + 64, "creatorDitch", lock=False)
    P.button(L, "Button_com", DITCH[0] - 60, F, "button1", "taskBridge", once=True)
    P.timer(L, 2500, 300, "taskBridge", [("openingPlatform1", 0), ("openingPlatform2", 0), ("bridgeDeck", 0.6)])
    for k, (x, mirror) in enumerate(((DITCH[0] + 62, False), (DITCH[1] - 62, True))):
        L.com("physics", "OpeningPlatformBig_com", x, F + 9, 124, 18, mirror=mirror,
              alias="openingPlatform%d" % (k + 1), targetAlias="null", delay=0.5, currentDir="up",
              lowerLimit=-90, upperLimit=0, autoAction=False, actionDelay=0)
    P.wall(L, DITCH[0] + 2, F + 18, DITCH[1] - 2, F + 26, "bridgeDeck", created=False)
    # (the ditch's lip: no kerb, the leaves and the deck are the whole bridge)
    # a fall into the ditch's stakes kills; the checkpoint before it
    P.trigger(L, DITCH[0] + 12, F + 60, DITCH[1] - 12, H - 8, once=False, deathly=True, reactionFor="everyone")
    P.trigger(L, 2200, F - 128, 2240, F, alias="checkpointDitch", active=False, targetRespawn="respawn3")
    # the field's pull-out plates rise as firing steps with the invasion, and go down again
    # flush with the road when the boss is dead, for the truck
    for x in COVER:
        L.com("physics", "VPulloutPlatform_com", x, F + 10, 112, 20, alias="coverPlates", targetAlias="null",
              currentDir="down", lowerLimit=F - 60 + 10, upperLimit=F + 10, autoAction=False, actionDelay=0)
    P.trigger(L, 2900, F - 128, 2940, F, targetArea="creatorRoad1")
    P.trigger(L, 2960, F - 128, 3000, F, targetRespawn="respawn4")
    P.trigger(L, 170, F - 128, 256, F, targetArea="creator1")
    # back in the yard after the fight, a death brings him back by the truck
    P.trigger(L, 800, F - 128, 840, F, targetRespawn="respawn3")
    # a supply chest as he comes into the field, should he run short
    P.trigger(L, 1440, F - 128, 1480, F, targetAlias="supply2")
    # the ditch's floor: the field's rubble and a fuel drum down there among the stakes
    L.ground(DITCH[0], H - 16, DITCH[1], H)
    for name, x, w, hh in (("rock5", 2740, 44, 40), ("rock6", 2790, 36, 30), ("rock7", 2840, 48, 44),
                           ("rock8", 2880, 51, 35), ("rock10", 2915, 33, 32)):
        L.body(name, x, H - 16 - hh / 2, w, hh)
    L.com("physics", "BarrelFuel_com", DITCH[0] + 70, H - 16 - 15, 22, 30, alias="barrel2", damage=3)


def cutting(L):
    """Section b: the road through the cutting: a plank barricade, the overhang whose rocks the
    truck shakes loose behind it, robots out of the hills, a checkpoint at each end."""
    P.respawn(L, 3200, F, "respawn4")
    P.supply(L, 3260, F, "supply3").layer = "physics"
    P.creator(L, 3072, 256, 4096, F + 64, "creatorRoad1", lock=True)
    # the barricade: weak planks (a vehicle smashes them) across two posts pinned to a concrete
    # block at the road's edge; a push lays the posts down flat
    bx = 3600
    L.body("connect_place", bx, F - 7, 200, 14)
    for name, dx in (("wood1", -36), ("wood2", 36)):
        L.body(name, bx + dx, F - 12 - 42, 84, 18, rotation=90)
        L.joint("joint_basic", bx + dx, F - 13)
    for k, name in enumerate(("wood_weak1", "wood_weak2", "wood_weak3")):
        y = F - 30 - 24 * k
        L.body(name, bx, y, 84 if k != 1 else 80, 18)
        L.joint("joint_weak", bx - 36, y)
        L.joint("joint_weak", bx + 36, y)
    P.trigger(L, 3500, F - 128, 3540, F, targetArea="creatorRoad1")
    # the overhang: rocks held on its lip drop when the truck has passed under them
    P.creator(L, 4096, 128, 5120, F + 64, "creatorRoad2", lock=True)
    P.trigger(L, 4000, F - 128, 4040, F, targetArea="creatorRoad2")
    for k, (name, x, w, hh) in enumerate((("rock2", 4300, 38, 39), ("rock3", 4350, 33, 30), ("rock8", 4400, 51, 35))):
        L.body(name, x, 300 - hh / 2, w, hh)
        L.com("physics", "Action_com", x, 300 - hh / 2, 8, 8, action="dropRock", alias="overhang1", delay=0.3 * k,
              effect="fallingDust", sound="none")
    L.body("circle_connect_place", 4480, 310, 20, 20, circle=True)
    L.body("rock9", 4480, 290, 36, 30)
    L.joint("joint_strong", 4480, 304)
    L.joint("joint_static", 4476, 303)
    L.circle(3140, F + 12, 20)
    P.trigger(L, 4700, F - 128, 4740, F, targetAlias="overhang1")
    # robots come out of the hills as the truck climbs on
    P.spawn(L, 5300, F, "enemyRespawn2", "robotPick", 2, facing=1)
    P.trigger(L, 4900, F - 128, 4940, F, targetAlias="enemyRespawn2")
    P.checkpoint(L, 4520, 4580, F, "respawn5", "supply4")
    for it in L.of_kind("Supply_com")[-1:]:
        it.layer = "physics"
    P.creator(L, 5120, 256, 6144, F + 64, "creatorRoad3", lock=True)
    P.trigger(L, 5000, F - 128, 5040, F, targetArea="creatorRoad3")
    L.area("physics", "Music_com", 3100, F - 200, 3116, F, alias="musicRoad", forceSwitch=True, transition="none",
           actionCondition=2, actionTrack="action_music2", normalTrack="normal_music2", fadeSpeed=0.075)
    for k, x in enumerate((3900, 5500, 5900)):
        L.com("physics", "BarrelFuel_com", x, SHELF - 15, 22, 30, alias="barrel%d" % (3 + k), damage=3)
    P.checkpoint(L, 5700, 5760, F, "respawn6", "supply5")
    P.trigger(L, 5960, F - 128, 6000, F, targetArea="creatorWoods1")
    for it in L.of_kind("Supply_com")[-1:]:
        it.layer = "physics"
    # planks and stones strewn along the cutting
    # rotten planks strewn on the road (the truck breaks weak planks); the sound ones lie
    # stacked on the shelves with the barrels, off the road (a plank under a wheel jams it)
    for name, x, w, hh in (("wood_weak5", 4800, 68, 16), ("wood_weak7", 5450, 62, 16), ("wood_weak8", 4200, 62, 16)):
        L.body(name, x, F - hh / 2, w, hh)
    for name, x, w, hh in (("wood4", 3900, 80, 18), ("wood5", 5500, 70, 17), ("wood7", 5900, 82, 18)):
        L.body(name, x + 60, SHELF - hh / 2, w, hh)
    L.body("wood8", 5900 + 60, SHELF - 18 - 8, 62, 16)
    L.body("rock10", 4530, 300 - 16, 33, 32)


def woods(L):
    """Section c: the road through the woods: the gully's plank bridge (the hidden ledge and
    its chest over the road, reached from the truck's cab), the depot gate and the exit."""
    P.respawn(L, 6300, F, "respawn7")
    P.supply(L, 6360, F, "supply6").layer = "physics"
    P.creator(L, 6144, 256, 7168, F + 64, "creatorWoods1", lock=True)
    P.creator(L, 7168, 256, 8192, F + 64, "creatorWoods2", lock=True)
    P.creator(L, 8192, 256, 9216 - 40, F + 64, "creatorWoods3", lock=True)
    P.creator(L, 7560, 448, 7800, F - 100, "creatorLedge", lock=False)
    # (the cutting's end has built the woods' first stretch: a creator acts once)
    P.trigger(L, 6200, F - 128, 6240, F, targetRespawn="respawn7")
    P.trigger(L, 7000, F - 128, 7040, F, targetArea="creatorWoods2")
    P.trigger(L, 8000, F - 128, 8040, F, targetArea="creatorWoods3", targetRespawn="respawn8")
    P.respawn(L, 8100, F, "respawn8")
    P.supply(L, 8160, F, "supply7").layer = "physics"
    # the gully: a deck of planks held at its lips by pins, a pinned boulder at its floor
    x0, x1 = GULLY
    deck = F + 9
    L.body("connect_place", x0, deck, 24, 18)
    L.body("connect_place", x1, deck, 24, 18)
    L.body("circle_connect_place", x0 + 30, H - 34, 20, 20, circle=True)
    L.body("rock11", x0 + 30, H - 44, 29, 23)
    L.joint("joint_basic", x0 + 30, H - 40)
    # one plain plank (a weak one would give under a vehicle) pinned at both lips
    L.body("wood1", (x0 + x1) / 2, deck, 84, 18)
    L.joint("joint_strong", x0 + 8, deck)
    L.joint("joint_static", x1 - 8, deck)
    L.ground(x0, H - 24, x1, H)
    for name, x, w in (("wood_weak2", x1 + 200, 80), ("wood_weak3", x1 + 420, 82)):
        L.body(name, x, F - 9, w, 18)
    # the sound planks stacked on the shelves, off the road
    for name, x, w, k in (("wood2", 6600, 80, 0), ("wood3", 8100, 82, 0), ("wood4", 8100, 80, 1)):
        L.body(name, x + 60, SHELF - 9 - 18 * k, w, 18)
    # the ledge over the road past the gully, out of a jump from the road but not from the
    # truck's cab: the woods' chest
    P.chest(L, 7700, LEDGE[2], "gold", "chest2", [("coin", 250), ("trophyLife", 1), ("aidkit", 1)])
    for k, (name, x, w, hh) in enumerate((("rock2", 8300, 38, 39), ("rock3", 8340, 33, 30))):
        L.body(name, x, 260, w, hh)
        L.com("physics", "Action_com", x, 260, 8, 8, action="dropRock", alias="depotStones", delay=0.4 * k,
              effect="fallingDust", sound="none")
    # the woods' rocks on the ledge over the road, beside the chest
    for name, x, y, w, hh in (("rock8", 7648, LEDGE[2] - 17, 51, 35), ("rock9", 7760, LEDGE[2] - 15, 36, 31),
                              ("rock10", 7752, LEDGE[2] - 46, 33, 32)):
        L.body(name, x, y, w, hh)
    for name, x, w, hh in (("wood_weak5", 6800, 68, 16), ("wood_weak7", 8450, 62, 16)):
        L.body(name, x, F - hh / 2, w, hh)
    L.body("wood5", 6600 + 60, SHELF - 18 - 9, 70, 17)
    L.body("wood8", 8100 + 60, SHELF - 36 - 8, 62, 16)
    P.trigger(L, 8560, F - 128, 8600, F, targetAlias="depotStones")
    for k, x in enumerate((6600, 8200)):
        L.com("physics", "BarrelFuel_com", x, SHELF - 15, 22, 30, alias="barrel%d" % (6 + k), damage=3)
    P.wall(L, DEPOT, F - 300, DEPOT + 16, F, "depotGate", created=True, once=True)
    # the gate opens while the truck's nose is still short of it (its centre 185 px behind)
    P.trigger(L, DEPOT - 320, F - 128, DEPOT - 280, F, targetAlias="depotGate")
    P.supply(L, 8740, F, "supply8").layer = "physics"
    P.respawn(L, 8780, F, "respawn9")
    # the exit: the truck's centre comes no farther east than 8990 (its nose against the level's
    # end), and the exit takes the truck's centre as the hero's
    L.area("physics", "Exit_com", 8860, F - 200, 8990, F, alias="exit1", levelAlias="level14",
           respawnAlias="respawn1", useKeyObject=True, keyObjectAlias="capsule1")


# ------------------------------------------------------------------------ the art
def road_spans():
    return [(80, DITCH[0]), (DITCH[1], GULLY[0]), (GULLY[1], W - 60)]


def art():
    """Foreground decor, and the background features, in level coordinates."""
    fg = [R.stair_block(x0, x1, top, F) for x0, x1, top in STAIRS] + [R.steel_deck(*TOWER)]
    fg += [R.buffer(STAIRS[-1][1], TRUCK[0] - 186, F - 70, F), R.stair_block(TRUCK[0] + 186, TRUCK[0] + 250, F - 60, F)]
    fg += [R.shelf(x - 30, x + 110, SHELF, F) for x in SHELVES]
    fg += [R.ditch(DITCH[0], DITCH[1], F, H), R.ditch(GULLY[0], GULLY[1], F, H), R.hazard_post(DITCH[0] - 14, F),
          R.hazard_post(DITCH[1] + 14, F), R.hazard_post(GULLY[0] - 14, F), R.hazard_post(GULLY[1] + 14, F)]
    bg = [R.bunker(60, 1180, F, 300, door=None), R.gantry(STAIRS, TOWER, F),
          R.gate_frame(GATE, F, 300), R.lamp(900, F), R.crates(1040, F, 2), R.fence(1300, 2650, F),
          R.bunker(2300, 2470, F, 200, door=2380), R.far_smoke(2400, F), R.wreck(1560, F),
          R.road_sign(2600, F, "BRIDGE"), R.cliff(3072, 4160, F, 420, lip=True),
          R.cliff(4080, 4900, F, 300, lip=True), R.scrub(3300, F), R.scrub(4100, F, 4),
          R.wreck(5000, F), R.road_sign(5600, F, "DEPOT 4 KM"), R.fence(5200, 6000, F)]
    bg += [R.pole(x + 24, F, F - SHELF + 20) for x in SHELVES]
    for x in range(1400, 9100, 640):
        bg.append(R.pole(x, F))
        if x + 640 < 9100:
            bg.append(R.wires(x, x + 640, F))
    for x in range(6200, 9000, 260):
        bg.append(R.tree(x + R.h(x, 3) % 80, F, 180 + R.h(x, 5) % 80))
    # the ledge over the road is the catwalk of a billboard standing behind it
    bg.append(R.billboard(LEDGE[0], LEDGE[1], LEDGE[2], F, "DEPOT"))
    bg += [R.bunker(DEPOT - 200, W - 40, F, 300, door=None), R.gate_frame(DEPOT + 8, F, F - 320),
           R.road_sign(DEPOT - 260, F, "DEPOT"), R.lamp(DEPOT - 120, F)]
    return fg, bg


def paint():
    L, solids, _ = build()
    fg_decor, bg_features = art()
    fg = R.foreground(solids, road_spans(), fg_decor)
    bg = R.background(W, lambda x: F, bg_features)
    return L, fg, bg
