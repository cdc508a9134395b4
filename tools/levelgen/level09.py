"""Level 9: the wolves' cave, where the companion works the old machinery while the hero holds
off the waves, and the two wolves wait in their arena beyond the chasm. The design on paper is
tools/levelgen/level09.md; this module places it on the 24 x 8 grid of 128-pixel cells.

One long cave (floor line y 896): the entry with its plank bridge, the work site with its nine
work markers, the chasm and its leaf, the arena with the first wolf, the den with the second
and the exit towards level 10.
"""
from layout import Layout
import caves as A
import placing as P

PAINTERS = A
F, C = 896, 128
W, H = 24 * 128, 8 * 128
CRACK = (2240, 2360)           # the crack in the arena's floor under the plank bridge
CHASM = (1400, 1524)           # the chasm the leaf spans
DEN = 2680                     # the den's wall
LEDGE = (240, 400, 716)        # the high ledge over the entry (x0, x1, top), behind the hero's start
STEPS = [(140, 190, 836), (190, 240, 776)]
ARENA_KIT = 1750               # the arena's kit, beyond the companion's last way point (1700)
BOSS_TRIGGER = 1790            # "s9_boss" starts here, past the kit
WOLF2_WAKE = 6                 # seconds from the den's opening to the second wolf's waking
# the nine work places, all well west of the east tunnel (x 1320..1400) that the waves come out
# of: the hero holds the ground between her last place and the tunnel
WORK_X = [650, 715, 780, 845, 910, 975, 1040, 1105, 1170]

KINDS = {
    "Action_com": {"physics": 19}, "BarrelFuel_com": {"physics": 4}, "CameraAnchor_com": {"physics": 3},
    "Chest_com": {"physics": 4}, "Creator_com": {"physics": 6}, "DynamicWall_com": {"physics": 8},
    "EnemyRespawn_com": {"physics": 16}, "Exit_com": {"physics": 1}, "Fina_com": {"physics": 1},
    "FireEffect_com": {"physics": 4}, "FogOfWar_com": {"physics": 1}, "Music_com": {"physics": 5},
    "Mutant_com": {"physics": 3}, "OpeningPlatformBig_com": {"physics": 1}, "Script_com": {"physics": 3},
    "StaticEffect_com": {"physics": 3}, "Supply_com": {"physics": 2}, "TaskManager_com": {"physics": 23},
    "WolfBoss_com": {"physics": 2}, "WorkMarker_com": {"physics": 9}, "Respawn_com": {"respawns": 3},
    "WayPointSmall_com": {"points": 2}, "WayPoint_com": {"points": 26}, "Trigger_com": {"triggers": 17},
    "JumpArea_com": {"destroyers": 1},
}
ALIASES = {
    "respawn1": ["Respawn_com"], "camera1": ["CameraAnchor_com"], "camera3": ["CameraAnchor_com"],
    "fina1": ["Fina_com"], "pointWorkPlace1": ["WayPoint_com", "WayPointSmall_com"],
    "finishPoint2": ["WayPoint_com", "WayPointSmall_com"], "dynamicWallIntro1": ["DynamicWall_com"],
    "music4": ["Music_com"], "dynamicWallBoss1": ["DynamicWall_com"], "creator8a": ["Creator_com"],
    "actionBoss1": ["Action_com"], "wolfBoss1": ["WolfBoss_com"], "fogOfWar1": ["FogOfWar_com"],
    "music5": ["Music_com"], "openingPlatform2": ["OpeningPlatformBig_com"],
    # "finaBody" may be any registered object: here a timer
    "finaBody": ["TaskManager_com"],
}
SCENES = {"s9_intro": "scriptIntro", "s9_boss": "scriptBoss", "s9_workIsFinished": "scriptWorkIsFinished"}
NAMES = {"rock1", "rock2", "rock3", "rock4", "rock8", "rock9", "rock10", "rock11", "rock12", "bridge1", "bridge2",
         "circle", "circle_connect_place", "joint_strong"}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "points", "triggers", "destroyers"]
WAY_TARGETS = [("fina1", "pointWorkPlace%d" % k) for k in range(1, 10)] + [("fina1", "finishPoint2")]

ROUTE = [(240, F, "start"), (CHASM[0] - 10, F, "walk"), (CHASM[1] + 10, F, "walk"), (CRACK[0] - 16, F, "walk"),
         (CRACK[1] + 16, F, "walk"), (2900, F, "walk")]
# creator0 fires at the start; creator8a is called by "s9_boss", which the trigger at BOSS_TRIGGER
# starts, before he comes within a cell of the wolf's
FIRED_AT_START = ("creator0", "creator8a")


def build():
    L = Layout(24, 8)
    solids, thin = [], []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    solid(0, 0, W, C)
    solid(0, 0, 128, H)
    solid(W - 128, 0, W, H)
    solid(128, F, CHASM[0], H)
    solid(CHASM[1], F, CRACK[0], H)
    solid(CRACK[0], F + 24, CRACK[1], H)          # the crack is shallow: he steps out
    solid(CRACK[1], F, W - 128, H)
    L.circle(CHASM[0] - 4, F + 4, 4)
    thin.append((LEDGE[0], LEDGE[2], LEDGE[1], LEDGE[2] + 16))
    L.ground(LEDGE[0], LEDGE[2], LEDGE[1], LEDGE[2] + 16)
    # the arena's rock outcrops the wolf leaps from
    solid(2000, C, 2160, 300)
    solid(2440, C, 2560, 260)

    entry(L)
    work(L)
    arena(L)
    ways(L)
    return L, solids, thin


def entry(L):
    P.respawn(L, 240, F, "respawn1")
    P.music(L, 140, 600, 260, F, "music1", "normal_music4", "action_music1")
    P.creator(L, 136, C + 8, 600, F + 60, "creator0", lock=False)
    P.trigger(L, 260, 600, 300, F, targetArea="creator0")
    L.com("physics", "Fina_com", 320, F - P.BOT_UP, 28, 68, alias="fina1", attackDir=1, allowAttack=True,
          showHealthBar=False)
    # the plank bridge over the crack, held at both lips by pins
    deck = F + 6
    L.body("circle_connect_place", CRACK[0] - 6, deck, 20, 20, circle=True)
    L.body("circle_connect_place", CRACK[1] + 6, deck, 20, 20, circle=True)
    n = 3
    step = (CRACK[1] - CRACK[0]) / n
    for i in range(n):
        L.body("bridge1" if i % 2 == 0 else "bridge2", CRACK[0] + step * (i + 0.5), deck, step + 8, 12)
    for i in range(n + 1):
        L.joint("joint_strong", CRACK[0] + step * i + (2 if i == 0 else -2 if i == n else 0), deck)
    L.com("physics", "CameraAnchor_com", 1000, 500, 24, 24, alias="camera1")
    L.com("physics", "CameraAnchor_com", 2300, 600, 24, 24, alias="camera3")
    L.com("physics", "CameraAnchor_com", CHASM[0] + 62, F - 120, 24, 24, alias="camera2")
    P.scene(L, 560, 500, "scriptIntro", "s9_intro")
    P.trigger(L, 560, 600, 600, F, targetAlias="scriptIntro")
    P.wall(L, 610, 500, 626, F, "dynamicWallIntro1", created=True, once=True, target="taskIntroWave")
    # "finaBody": the timer the intro calls, which lights the braziers of the work site
    P.timer(L, 340, 500, "finaBody", [("fire1", 0), ("fire2", 0.5), ("taskDrip1", 0.5), ("taskDrip2", 0.5)])
    L.com("physics", "FireEffect_com", 200, F - 20, 30, 30, alias="fire1", variety="fire", enabled=False, lifeTime=-1)
    L.com("physics", "FireEffect_com", 380, LEDGE[2] - 20, 30, 30, alias="fire2", variety="fire", enabled=False,
          lifeTime=-1)
    # nothing lies on the companion's way from here to the arena: a body in it stops her
    L.com("physics", "BarrelFuel_com", 2100, F - 15, 22, 30, alias="barrel1", damage=3)


def work(L):
    """The work site: nine work markers, each started by a trigger that only the companion
    meets; each done sends her on to the next place and starts the next wave; the last one
    finishes the work."""
    P.music(L, 640, 600, 700, F, "music2", "normal_music3", "action_music3")
    P.respawn(L, 680, F, "respawn2")
    P.supply(L, 740, F, "supply1").layer = "physics"
    P.trigger(L, 640, 600, 700, F, targetRespawn="respawn2", targetAlias="supply1", targetArea="creator1")
    P.creator(L, 600, C + 8, 1400, F + 60, "creator1", lock=False)
    # Only one marker is ever switched on: each place's trigger is armed by the marker before it
    # when its work is done. Two markers on at once fight over her (the one whose square she is
    # outside takes her out of working mode as fast as the other puts her in), and she stands
    # idle for good; she trips the next place's trigger whenever a fight carries her along.
    for k, x in enumerate(WORK_X):
        n = k + 1
        last = n == len(WORK_X)
        L.com("physics", "WorkMarker_com", x, F - 40, 32, 32, alias="workMarker%d" % n,
              targetAlias="scriptWorkIsFinished" if last else "taskWave%d" % n,
              targetTrigger="null" if last else "workTrigger%d" % (n + 1),
              totalProgress=3 + k % 2, targetNPC="null" if last else "fina1",
              targetWayPoint="null" if last else "pointWorkPlace%d" % (n + 1))
        P.trigger(L, x - 20, F - 100, x + 20, F, alias="workTrigger%d" % n, active=n == 1, reactionFor="npcOnly",
                  targetSpecialAbility="workMarker%d" % n)
    P.scene(L, 1340, 500, "scriptWorkIsFinished", "s9_workIsFinished")
    # the waves while she works: each timer lets out creatures at the site's tunnels
    # they come out of the east tunnel, where the hero holds the way; only the last ones come
    # round behind through the west tunnel
    spawns = [(1380, "zombie", 1), (1380, "zombie", 1), (1380, "zombie", 1), (1380, "zombie", 1),
              (1380, "zombie", 1), (1380, "spider", 1), (1380, "zombie", 1), (1380, "zombie", 1),
              (1380, "spider", 1), (1380, "zombie", 1), (150, "zombie", -1), (150, "zombieArmor", -1)]
    for k, (x, kind, facing) in enumerate(spawns):
        P.spawn(L, x, F, "enemyRespawn%d" % (k + 1), kind, 1, facing=facing)
    waves = [[("enemyRespawn1", 2)], [("enemyRespawn3", 2), ("stones1", 4)], [("enemyRespawn2", 3)],
             [("enemyRespawn4", 2), ("enemyRespawn5", 5)], [("enemyRespawn6", 2), ("stones2", 3)],
             [("enemyRespawn7", 2), ("enemyRespawn8", 6)], [("enemyRespawn9", 2), ("stones3", 5)],
             [("enemyRespawn10", 2), ("enemyRespawn11", 4), ("enemyRespawn12", 8)]]
    for k, steps in enumerate(waves):
        P.timer(L, 700 + 40 * k, 300, "taskWave%d" % (k + 1), [("null", 0)] + steps)
    # stones shaken down from the ceiling over the tunnels' mouths during the waves
    for alias, stones in (("stones1", (("rock1", 200, C + 16, 30, 30), ("rock2", 240, C + 14, 38, 28),
                                       ("rock3", 280, C + 16, 33, 30))),
                          ("stones2", (("rock4", 440, C + 16, 41, 22), ("rock8", 500, C + 18, 51, 35),
                                       ("rock9", 560, C + 16, 36, 31))),
                          ("stones3", (("rock10", 700, C + 16, 33, 32), ("rock11", 800, C + 14, 29, 23),
                                       ("rock12", 900, C + 16, 33, 30)))):
        for name, x, y, w, h in stones:
            L.body(name, x, y, w, h)
            L.com("physics", "Action_com", x, y, 8, 8, action="dropRock", alias=alias, delay=0, effect="fallingDust",
                  sound="none")
    for k, x in enumerate((760, 1180)):
        L.area("physics", "Creator_com", x - 20, C + 8, x + 20, C + 100, alias="creatorStones%d" % (k + 1),
               lockCells=False)
    L.com("physics", "BarrelFuel_com", 2200, F - 15, 22, 30, alias="barrel2", damage=3)
    # the high ledge over the entry and its two stone steps: the secret chest
    for k, (x0, x1, top) in enumerate(STEPS):
        P.wall(L, x0, top, x1, top + 16, "stepLedge%d" % (k + 1), created=True)
    P.chest(L, 330, LEDGE[2], "gold", "chest2", [("coin", 150), ("armor", 1)])
    for k, (x, y) in enumerate(((700, C + 10), (1050, C + 10), (1300, C + 10))):
        P.effect(L, x, y, "drip%d" % (k + 1), "dustSmall1", 1.2 + 0.3 * k, (-2, -20), (2, -8), enabled=False)
        # each drip runs for a while and stops again, its own rhythm
        P.timer(L, 400 + 40 * k, 250, "taskDrip%d" % (k + 1), [("drip%d" % (k + 1), 0), ("drip%d" % (k + 1), 3 + k)],
                cycle=True, enable=False)
    for k in range(2):
        P.timer(L, 520 + 40 * k, 250, "taskBrazier%d" % (k + 1), [("fire%d" % (k + 1), 0), ("fire%d" % (k + 1), 0.2)],
                cycle=False)
    P.timer(L, 620, 250, "taskIntroWave", [("null", 0), ("enemyRespawn1", 8), ("taskDrip3", 1)])
    P.timer(L, 660, 250, "taskLeaf", [("music3", 0)])
    # the chasm and its leaf: standing up at the near lip until the work is done
    P.trigger(L, CHASM[0] + 8, F + 60, CHASM[1] - 8, H - 8, once=False, deathly=True, reactionFor="everyone")
    L.com("physics", "OpeningPlatformBig_com", CHASM[0] + 62, F + 9, 124, 18, alias="openingPlatform2",
          targetAlias="taskLeaf", delay=0.5, currentDir="up", lowerLimit=-90, upperLimit=0, autoAction=False,
          actionDelay=0)
    P.wall(L, CHASM[0] + 2, F + 18, CHASM[1] - 2, F + 26, "openingPlatform2", created=False)
    L.area("destroyers", "JumpArea_com", CHASM[0] - 60, F - 120, CHASM[0] - 10, F, alias="jumpArea1", delay=0)
    P.music(L, CHASM[0] - 60, 600, CHASM[0] - 20, F, "music5", "normal_music3", "normal_music3")


def arena(L):
    """The arena beyond the chasm: the first wolf under the fog, the braziers; the den with the
    second wolf and its hoard; the exit."""
    P.respawn(L, 1620, F, "respawn3")
    P.supply(L, 1680, F, "supply2").layer = "physics"
    P.trigger(L, 1580, 600, 1640, F, targetRespawn="respawn3", targetAlias="supply2")
    # the arena's kit, past her last place, to meet the wolves with (a wolf takes some eighty
    # rounds, and one blow of it fells a hero without armour): a machine gun, its rounds, armour
    # and an aid kit; the fight starts a few steps on
    P.chest(L, ARENA_KIT, F, "silver", "chest1", [("weaponMachineGun", 1), ("ammoMachineGun", 2), ("armor", 1),
                                                  ("aidkit", 1)])
    P.scene(L, 1700, 500, "scriptBoss", "s9_boss")
    P.trigger(L, BOSS_TRIGGER, 600, BOSS_TRIGGER + 40, F, targetAlias="scriptBoss")
    P.wall(L, CHASM[1] + 6, C, CHASM[1] + 22, F, "dynamicWallBoss1", created=False, once=True)
    P.music(L, 1540, 600, 1560, F, "music3", "normal_music4", "action_music1")
    # past the scene's trigger, so that the scene's call reaches it before he walks into it
    L.area("physics", "Music_com", BOSS_TRIGGER + 50, 600, BOSS_TRIGGER + 70, F, alias="music4", forceSwitch=True,
           transition="transition1", actionCondition=1, actionTrack="boss_music1", normalTrack="boss_music1",
           fadeSpeed=0.1)
    # the boss's cells and the stone the scene drops wait for the scene's creator area; the fog
    # over the arena stands in a cell of its own, which the camera builds
    P.creator(L, 2184, C + 8, 2552, F + 60, "creator8a", lock=True)
    L.area("physics", "FogOfWar_com", 1560, C - 24, DEN + 24, F + 24, alias="fogOfWar1", delay=0.5)
    L.com("physics", "WolfBoss_com", 2300, F - 82, 200, 164, alias="wolfBoss1", attackDir=-1, targetAlias="taskWolf2",
          targetTrigger="null")
    # the stone the scene shakes down as the wolf wakes
    L.body("rock1", 2480, 260 + 16, 30, 30)
    L.com("physics", "Action_com", 2480, 260 + 16, 8, 8, action="dropRock", alias="actionBoss1", delay=0,
          effect="fallingDust", sound="none")
    for k, x in enumerate((1900, 2600)):
        L.com("physics", "FireEffect_com", x, F - 20, 30, 30, alias="brazier%d" % (k + 1), variety="fire",
              enabled=True, lifeTime=-1)
    # the first wolf's death opens the den and wakes the second; the second's opens the way out
    # the den opens on its store (armour, rounds, an aid kit); the second wolf wakes only after
    # he could reach it, and the supply point drops rounds if he is short
    P.timer(L, 2400, 400, "taskWolf2", [("creatorDen", 0), ("denWall", 2), ("supply2", 0), ("wolfBoss2", WOLF2_WAKE)])
    P.creator(L, DEN, C + 8, 2936, F + 60, "creatorDen", lock=False)
    P.wall(L, DEN, C, DEN + 16, F, "denWall", created=True, once=True)
    L.com("physics", "WolfBoss_com", 2830, F - 82, 200, 164, alias="wolfBoss2", attackDir=-1, targetAlias="taskExit",
          targetTrigger="null")
    P.timer(L, 2800, 400, "taskExit", [("exitWall", 1)])
    P.wall(L, 2880, C, 2896, F, "exitWall", created=True, once=True)
    P.chest(L, 2760, F, "gold", "chest3", [("coin", 200), ("trophyLife", 1)])
    P.wall(L, 2780, F - 70, 2850, F - 54, "denShelf", created=True)
    P.chest(L, DEN + 40, F, "silver", "chest4", [("armor", 1), ("ammoMachineGun", 2), ("aidkit", 1), ("coin", 100)])
    L.area("physics", "Exit_com", 2900, F - 128, 2936, F, alias="exit1", levelAlias="level10", respawnAlias="respawn1",
           useKeyObject=False, keyObjectAlias="null")
    # the mutants keep to the arena's far half, out of shot of the kit at its mouth
    P.creature(L, "Mutant_com", 2450, F, "mutant3", 2400, 2500, attack=-1)
    P.creature(L, "Mutant_com", 2140, F, "mutant1", 2090, 2175, attack=-1)
    P.creature(L, "Mutant_com", 2620, F, "mutant2", 2580, DEN - 20, attack=-1)
    L.com("physics", "BarrelFuel_com", 2000, F - 15, 22, 30, alias="barrel3", damage=3)
    L.com("physics", "BarrelFuel_com", 2500, F - 15, 22, 30, alias="barrel4", damage=3)
    # the wolf's quakes shake stones down: the timers the fight starts
    for k, x in enumerate((1900, 2100, 2250, 2400)):
        P.spawn(L, 1560 if k % 2 else DEN - 30, F, "enemyRespawn%d" % (13 + k), "spider" if k % 2 else "zombie", 1,
                facing=-1 if k % 2 else 1)
    fight = [("quake1", [("taskShake1", 10), ("enemyRespawn13", 8), ("enemyRespawn14", 10)]),
             ("quake2", [("taskShake2", 14), ("enemyRespawn15", 10), ("taskShake3", 12)])]
    for k, (alias, steps) in enumerate(fight):
        P.timer(L, 2000 + 60 * k, 400, alias, [("null", 0)] + steps)
    # the stones the quakes shake down over the arena, a group at a time
    for k, xs in enumerate(((1900, 1940, 1980), (2200, 2250, 2300), (2380, 2420, 2600))):
        alias = "quakeStones%d" % (k + 1)
        P.timer(L, 2000 + 60 * k, 460, "taskShake%d" % (k + 1), [(alias, 0)])
        for j, x in enumerate(xs):
            name, w, h = (("rock2", 38, 28), ("rock9", 36, 31), ("rock11", 29, 23))[j]
            y = (300 if 2000 <= x <= 2160 else 260 if 2440 <= x <= 2560 else C) + 16
            L.body(name, x, y, w, h)
            L.com("physics", "Action_com", x, y, 8, 8, action="dropRock", alias=alias, delay=0.2 * j,
                  effect="fallingDust", sound="none")
    P.trigger(L, BOSS_TRIGGER + 80, 600, BOSS_TRIGGER + 100, F, targetAlias="quake1")
    P.trigger(L, BOSS_TRIGGER + 120, 600, BOSS_TRIGGER + 140, F, targetAlias="quake2")


def ways(L):
    """26 way points along the floor from the entry to the chasm (one on the leaf's deck) and
    beyond, and 2 small ones in the arena's mouth: the companion's routes to her nine work places
    and to the arena."""
    names = {x: "pointWorkPlace%d" % (k + 1) for k, x in enumerate(WORK_X)}
    xs = sorted({200, 280, 360, 440, 520, 600, 680, 750, 810, 880, 1230, 1290, 1380, 1462, 1540, 1620, 1700}
                | set(WORK_X))
    for x in xs:
        # plain moves: a stretch marked "walk" is walked slowly, and her work would take minutes
        P.way(L, "WayPoint_com", x, F, alias="finishPoint2" if x == 1700 else names.get(x, "null"), layer="points",
              to_left="none", to_right="none")
    for x in (1740, 1790):
        P.way(L, "WayPointSmall_com", x, F, layer="points", to_left="none", to_right="none")


# ------------------------------------------------------------------------ the art
def art():
    """The wolves' cave in the mines' look, with its own marks: the machinery the companion
    works at, the chasm, the arena's gnawed bones and scorched rock, the den."""
    fg = [A.hazard_lip(CRACK[0] - 20, CRACK[0], F), A.hazard_lip(CRACK[1], CRACK[1] + 20, F),
          A.hazard_lip(CHASM[0] - 20, CHASM[0], F), A.hazard_lip(CHASM[1], CHASM[1] + 20, F),
          A.sign(1760, 220, "KEEP OUT", fill=A.HAZARD), A.sign(2880, 700, "EXIT")]
    rooms = [(128, C, W - 128, F)]
    bg = [chasm(), A.frames(200, 620, C, F, 300), A.lantern(300, C + 30), A.lantern(560, C + 30),
          A.tunnel(140, F, 80, 130), A.tunnel(1360 - 40, F, 80, 130), works(), A.rails(600, 1400, F),
          A.lantern(800, C + 30), A.lantern(1200, C + 30), A.cart(1250, F - 0), A.crates(540, F),
          scorch(1900, 2600), A.bones(1950, F), A.bones(2350, F), A.bones(2550, F), den(),
          A.tunnel(DEN - 40, F, 60, 120), A.tunnel(2900, F, 40, 128)]
    return fg, rooms, [], bg


def chasm():
    def draw(p):
        x0, x1 = CHASM
        p.rect(x0, F, x1 - x0, H - F, A.VOID)
        p.rects([(x0, F, 8, H - F), (x1 - 8, F, 8, H - F)], A.ROCK_SHADE)
        p.rects([(x0, F, 8, 3), (x1 - 8, F, 8, 3)], A.LIP_HL)
        for sx in range(x0 + 12, x1 - 12, 16):
            p.poly([(sx, H), (sx + 6, H - 40), (sx + 12, H)], A.RAIL)
        p.rect(CRACK[0], F, CRACK[1] - CRACK[0], 24, A.VOID)
    return draw


def works():
    """The old machinery along the work site, a machine of its own at each of the companion's
    work places (a boiler, a valve wheel, a lever bank, a piston, a gauge cluster, in turn),
    under the pipe run that joins them to the pump house; each has its unlit signal lamp."""
    IRON, IRON_HL, IRON_DARK, BRASS = "#5C5A58", "#86827C", "#34312E", "#A8843E"

    def boiler(p, x):
        p.rect(x - 22, F - 120, 44, 120, IRON)
        p.rect(x - 22, F - 120, 6, 120, IRON_HL)
        p.rects([(x - 22, F - 112 + 28 * i, 44, 3) for i in range(4)], IRON_DARK)
        p.circle(x, F - 130, 22, IRON)
        p.rect(x - 8, F - 44, 16, 16, A.OUTLINE)
        p.rect(x - 6, F - 42, 12, 12, A.LANTERN_DIM)

    def wheel(p, x):
        p.rect(x - 6, F - 150, 12, 150, IRON_DARK)
        p.circle(x, F - 96, 26, IRON)
        p.circle(x, F - 96, 20, A.OUTLINE)
        for dx, dy in ((-19, -2), (17, -2), (-2, -19), (-2, 17)):
            p.rect(x + dx, F - 96 + dy, 4, 4, IRON_HL)
        p.rects([(x - 20, F - 98, 40, 4), (x - 2, F - 116, 4, 40)], IRON)
        p.circle(x, F - 96, 5, BRASS)

    def levers(p, x):
        p.rect(x - 26, F - 60, 52, 60, IRON)
        p.rect(x - 26, F - 60, 52, 4, IRON_HL)
        for k, lean in enumerate((-10, 0, 10)):
            bx = x - 14 + 14 * k
            p.poly([(bx - 2, F - 60), (bx + 2, F - 60), (bx + 2 + lean, F - 110), (bx - 2 + lean, F - 110)], IRON_DARK)
            p.circle(bx + lean, F - 112, 5, "#9C3A2A")

    def piston(p, x):
        p.rect(x - 18, F - 170, 36, 70, IRON)
        p.rect(x - 18, F - 170, 5, 70, IRON_HL)
        p.rect(x - 5, F - 100, 10, 60, IRON_HL)
        p.rect(x - 24, F - 40, 48, 40, IRON_DARK)
        p.rect(x - 24, F - 40, 48, 4, IRON)

    def gauges(p, x):
        p.rect(x - 24, F - 150, 48, 80, IRON_DARK)
        p.rect(x - 24, F - 150, 48, 3, IRON_HL)
        for k, (dx, dy) in enumerate(((-11, -130), (11, -130), (0, -98))):
            p.circle(x + dx, F + dy, 9, A.RAIL_HL)
            p.circle(x + dx, F + dy, 7, A.OUTLINE)
            p.rect(x + dx - 1, F + dy - 6, 2, 6, A.LANTERN if k == 2 else A.CRYSTAL)
        p.rect(x - 6, F - 70, 12, 70, IRON)

    machines = (boiler, wheel, levers, piston, gauges)

    def draw(p):
        # the pipe run under the beam, dropping to each machine
        p.rect(600, F - 220, 640, 12, A.RAIL)
        p.rect(600, F - 220, 640, 2, A.RAIL_HL)
        for k, x in enumerate(WORK_X):
            p.rect(x - 3, F - 208, 6, 40, A.RAIL)
            machines[k % len(machines)](p, x)
            # the machine's signal lamp, unlit until she brings it back
            p.circle(x + 20, F - 190, 5, IRON_DARK)
            p.circle(x + 20, F - 190, 3, "#6A5A48")
        p.rect(1180, F - 300, 160, 90, "#5A4636")
        p.rects([(1190 + 24 * i, F - 290, 14, 40) for i in range(6)], A.ROCK_SHADE)
    return draw


def scorch(x0, x1):
    """The arena's back wall scorched by the wolf's fire: dark streaks and claw marks."""
    def draw(p):
        for k, x in enumerate(range(x0, x1, 90)):
            ht = 120 + A.h(x, 9) % 180
            p.poly([(x, F - 30), (x + 30, F - 30 - ht), (x + 60, F - 30)], A.ROCK_DEEP, opacity=0.7)
            if k % 2:
                p.rects([(x + 10 + 8 * i, F - 260 + 4 * i, 3, 60) for i in range(3)], A.BACK_LIGHT)
    return draw


def den():
    def draw(p):
        p.rect(DEN + 16, C, 2944 - DEN - 16, F - C, A.BACK_DARK)
        p.poly([(DEN + 40, F), (DEN + 90, F - 30), (DEN + 160, F - 20), (DEN + 200, F)], A.BONE)
        p.rect(2780, F - 54, 70, 54, A.TIMBER_SHADE)
    return draw
