"""Level 12: the road back to the base, where the companion waits. The design on paper is
tools/levelgen/level12.md; this module lays the level out whole on its 72 x 7 grid of 128-pixel
cells and `layout.split` cuts it into the three section clips at 3072 and 6144.

The road (its top at y 768) leaves the ravine's far side with the truck, climbs the ridge where
the last fight was lost (the dead lie on it, the zombies come out of the ditches, two signal
gantries hang their lattices over it), and comes down to the road gate (section a); it runs
through the quarry, under the conveyor's gantry whose scaffold boards come down, over the plank
in the flooded pit, under the overhang that sheds its rocks, past the mutants and their fuel, to
the quarry's gate that opens on the zombies behind it (b); past the rubble that blocks the road
and the sign gantry to the companion's camp at the base's fence, where "s12_returnToBase" takes
them on to level 13 (c).
"""
from layout import Layout
import layout as LY
import placing as P
import surface as S

F = 768
W, H = 72 * 128, 7 * 128
OFFSETS = (0, 3072, 6144)
RIDGE = [(1000, F), (1400, F - 80), (2160, F - 80), (2560, F)]    # the ridge's ramps and top
R = F - 80                           # the ridge's top
FENCES = [(1700, 1756), (2040, 2096)]   # the signal gantries' hung lattices (their uprights)
LATTICE = F - 80 - 330                 # their beams, high over the truck's roof
GATE_A = 2800                        # the road gate at the foot of the ridge
GANTRY = (3700, 4100, F - 330)       # the conveyor's gantry beam (x0, x1, its top)
PIT = (4260, 4324, F + 56)           # the flooded pit (x0, x1, its floor)
OVERHANG = (4700, 5000, 420)         # the quarry's overhang (x0, x1, its underside)
GATE_B = 5760                        # the quarry's gate
RUBBLE = 6900                        # the rubble across the road
SIGNS = 7500                         # the sign gantry
CAMP = 8600                          # the companion's camp
TRUCK = 600
DOCK = (TRUCK - S.TRUCK_REAR - 4 - 136 - 60, TRUCK - S.TRUCK_REAR - 4 - 136, TRUCK - S.TRUCK_REAR - 4)
LEAVE = 4600                        # where he leaves the truck, over the pit, short of the mutants

PROFILE = [(0, F)] + RIDGE + [(PIT[0], F), (PIT[0] + 8, PIT[2]), (PIT[1] - 8, PIT[2]), (PIT[1], F), (W, F)]
ROADS = [(0, W)]

KINDS = [
    {"Chest_com": {"physics": 1}, "Creator_com": {"physics": 2}, "DynamicWall_com": {"physics": 1},
     "EnemyRespawn_com": {"physics": 3}, "Joint_com": {"physics": 9}, "Music_com": {"physics": 1},
     "Supply_com": {"physics": 3}, "Truck_com": {"physics": 1}, "Respawn_com": {"respawns": 4},
     "Trigger_com": {"triggers": 9}},
    {"Action_com": {"physics": 8}, "BarrelFuel_com": {"physics": 4}, "Chest_com": {"physics": 1},
     "Creator_com": {"physics": 5}, "DynamicWall_com": {"physics": 1}, "EnemyRespawn_com": {"physics": 1},
     "Music_com": {"physics": 1}, "Mutant_com": {"physics": 2}, "Respawn_com": {"physics": 1, "respawns": 1},
     "Supply_com": {"physics": 2}, "Trigger_com": {"triggers": 9}},
    {"BarrelFuel_com": {"physics": 4}, "Creator_com": {"physics": 2}, "Fina_com": {"physics": 1},
     "Joint_com": {"physics": 5}, "Music_com": {"physics": 1}, "Script_com": {"physics": 1},
     "Supply_com": {"physics": 2}, "TaskManager_com": {"physics": 1}, "Respawn_com": {"respawns": 2},
     "Trigger_com": {"triggers": 5}},
]
NAMES = [
    {"wood_weak1", "wood_weak2", "wood_weak3", "wood_weak4", "wood_weak7"} | {"corpse%d" % k for k in range(1, 7)} |
    {"circle", "connect_place", "circle_connect_place", "joint_basic", "joint_static"},
    {"wood%d" % k for k in range(1, 6)} | {"wood_weak%d" % k for k in (1, 2, 3, 5, 6, 7, 8, 9)} |
    {"rock3", "rock4", "rock8", "rock11", "circle", "connect_place", "circle_connect_place", "connnect_place",
     "joint_basic", "joint_static"},
    {"wood_weak%d" % k for k in (1, 2, 3, 4, 5, 7, 8)} | {"rock%d" % k for k in range(2, 11)} |
    {"corpse%d" % k for k in range(1, 6)} | {"circle", "connect_place", "circle_connect_place", "joint_basic",
                                             "joint_static"},
]
LAYERS = [["ground", "bodies", "physics", "joints", "respawns", "triggers"],
          ["ground", "bodies", "physics", "joints", "respawns", "triggers"],
          ["ground", "bodies", "physics", "joints", "respawns", "triggers"]]
ALIASES = {"respawn1": ["Respawn_com"], "fina1": ["Fina_com"]}
SCENES = {"s12_returnToBase": "scriptReturnToBase"}

# up the dock onto the truck, the drive (a leg "over", which the route check does not follow) to
# the quarry's mutants, and on foot through them, the gate and the rubble to the camp
ROUTE = [(150, F, "start"), (DOCK[0] - 20, F, "walk"), (DOCK[0] + 16, F - 60, "step"), (DOCK[1] - 20, F - 60, "walk"),
         (DOCK[1] + 16, F - 120, "step"), (DOCK[2] - 10, F - 120, "walk"), (LEAVE, F, "over"), (CAMP - 100, F, "walk")]
FIRED_AT_START = ("creatorA0",)


def build():
    L = Layout(72, 7)
    ground(L)
    section_a(L)
    section_b(L)
    section_c(L)
    return L


def ground(L):
    lip0, lip1 = S.plank_bridge(L, PIT[0], PIT[1], F, "wood1")
    xs = [0, 3072, lip0, lip1, 6144, W]
    for a, b in zip(xs, xs[1:]):
        if (a, b) != (lip0, lip1):
            L.ground(a, F, b, H)
    L.ground(PIT[0], PIT[2], PIT[1], H)
    L.ground(RIDGE[1][0], R, RIDGE[2][0], F)
    S.ramps(L, RIDGE)
    # the ravine's far side behind the start, the base's fence at the end
    L.ground(0, 400, 60, F)
    L.ground(9160, 300, W, F)
    L.circle(100, F - 2, 10)
    # the quarry's overhang: plain ground named by a slip of the pen
    L.ground(OVERHANG[0], OVERHANG[2] - 60, OVERHANG[1], OVERHANG[2], name="connnect_place")
    L.circle(5900, F - 4, 8)
    L.circle(8900, F - 4, 8)


def fence(L, posts, joints):
    """A signal gantry's hung lattice high over the ridge's road (over the truck's roof): two weak
    uprights welded at their tops to the gantry's beam (a connect place) and two rails pinned
    across them by joint components (`joints`: their varieties)."""
    x0, x1 = posts
    beam = LATTICE
    L.body("connect_place", (x0 + x1) / 2, beam + 4, x1 - x0 + 40, 16)
    for x, name, n in ((x0, "wood_weak1", 84), (x1, "wood_weak2", 80)):
        L.body(name, x, beam - 4 + n / 2, n, 18, rotation=90)
        L.joint("joint_static", x, beam + 1)
    for k, (name, n) in enumerate((("wood_weak3", 82), ("wood_weak4", 68))):
        y = beam + 22 + 24 * k
        L.body(name, (x0 + x1) / 2, y, n, 12)
        for x in posts:
            L.com("physics", "Joint_com", x, y, 6, 6, variety=joints[k], effect="none", sound="none")


def floor_at(x):
    return round(S.top_at(PROFILE, x))


def section_a(L):
    """The ravine's far side, the truck, the ridge of the dead and its two gantries, the gate."""
    P.respawn(L, 150, F, "respawn1")
    S.truck_dock(L, TRUCK, F)
    P.creator(L, 70, 300, 1300, F + 60, "creatorA0", lock=False)
    P.trigger(L, 120, F - 128, 180, F, targetArea="creatorA0")
    P.music(L, 190, 300, 210, F, "music1", "normal_music1", "action_music3")
    P.chest(L, DOCK[1] + 40, F - S.BED_UP, "wood", "chest1", [("weaponAK47", 1), ("ammoAK47", 3), ("aidkit", 1),
                                                              ("coin", 30)])
    P.checkpoint(L, 860, 920, F, "respawn2", "supply1", area="creatorA1")
    P.creator(L, 1400, 300, 2300, F + 60, "creatorA1", lock=True)
    # the ridge: the dead of the lost fight, the signal gantries' lattices, the zombies out of the ditches
    for k, (x, rot) in enumerate(((1480, 0), (1620, 90), (1820, 0), (1900, 90), (2000, 0), (2140, 90))):
        name = "corpse%d" % (k + 1)
        w, h = {1: (16, 16), 2: (16, 24), 3: (6, 24), 4: (6, 20), 5: (6, 16), 6: (6, 16)}[k + 1]
        if rot:
            w, h = h, w
        L.body(name, x, R - h / 2, w, h)
    fence(L, FENCES[0], ("basic", "static"))
    fence(L, FENCES[1], ("static", "basic"))
    # the signal pole's two boards, hung from pins on its arm
    for k, (x, jc) in enumerate(((1300, False), (2300, True))):
        y = floor_at(x) - 250
        L.body("circle_connect_place", x, y, 14, 14, circle=True)
        L.body("wood_weak7", x, y + 36, 82, 18, rotation=90)
        if jc:
            L.com("physics", "Joint_com", x, y + 2, 6, 6, variety="basic", effect="none", sound="none")
        else:
            L.joint("joint_basic", x, y + 2)
    P.spawn(L, 1860, R, "enemyRespawn1", "zombie", 2, interval=1.5)
    P.spawn(L, 2150, R, "enemyRespawn2", "zombieArmor", 1, interval=1.5)
    P.trigger(L, 1640, R - 128, 1680, R, targetAlias="enemyRespawn1")
    P.trigger(L, 2060, R - 128, 2100, R, targetAlias="enemyRespawn2")
    P.checkpoint(L, 2600, 2660, F, "respawn3", "supply2")
    # the road gate: it slides open as he comes up to it, and the dogs of the gatehouse come
    P.wall(L, GATE_A - 8, F - 150, GATE_A + 8, F, "gateA", created=True, once=True, delay=0.5)
    # far enough ahead for the truck: its nose is 200 px ahead of the driver
    # (on the ridge's slope: tall enough for the driven truck's centre, 90 px over the road)
    P.trigger(L, GATE_A - 440, F - 240, GATE_A - 400, F, targetAlias="gateA")
    P.spawn(L, 3040, F, "enemyRespawn3", "zombie", 3, interval=1.2)
    P.trigger(L, GATE_A + 20, F - 128, GATE_A + 60, F, targetAlias="enemyRespawn3")
    P.checkpoint(L, 2900, 2960, F, "respawn4", "supply3")
    # the second wave out of the ditch behind him
    P.trigger(L, 2230, R - 128, 2270, R, targetAlias="enemyRespawn1")
    for it in L.items:
        if it.kind == "Supply_com":
            it.layer = "physics"


def section_b(L):
    """The quarry: the gantry's boards, the pit's bridge, the overhang, the mutants, the gate."""
    P.creator(L, 3600, 300, 4560, F + 100, "creatorB1", lock=True)
    P.trigger(L, 3300, F - 128, 3340, F, targetArea="creatorB1")
    P.music(L, 3200, 300, 3260, F, "music2", "normal_music3", "action_music1")
    # the conveyor's gantry: its beam high over the road, scaffold boards hung from it
    gx0, gx1, top = GANTRY
    L.body("connect_place", (gx0 + gx1) / 2, top + 8, gx1 - gx0, 16)
    L.body("circle_connect_place", gx0 + 20, top + 24, 16, 16, circle=True)
    boards = ["wood_weak1", "wood_weak2", "wood_weak3", "wood_weak5", "wood_weak6", "wood_weak7", "wood_weak8"]
    lengths = {"wood_weak1": 84, "wood_weak2": 80, "wood_weak3": 82, "wood_weak5": 70, "wood_weak6": 76,
               "wood_weak7": 82, "wood_weak8": 62}
    for k, name in enumerate(boards):
        x = gx0 + 50 + 50 * k
        n = lengths[name]
        L.body(name, x, top + 10 + n / 2, n, 18, rotation=90)
        L.joint("joint_basic" if k % 2 else "joint_static", x, top + 12)
        if k % 2 == 0:
            # four of them come down on the road as he passes under
            L.com("physics", "Action_com", x, top + 12, 8, 8, action="destroyJoint", alias="boardsDown",
                  delay=0.3 * k, effect="none", sound="none")
    L.body("wood_weak9", gx1 - 10, top + 18, 10, 10)
    L.joint("joint_basic", gx1 - 10, top + 14)
    P.trigger(L, gx0 + 40, F - 128, gx0 + 80, F, targetAlias="boardsDown", targetArea="creatorB2")
    # the gantry's last boards, of sound timber, stay up
    for k, name in enumerate(("wood2", "wood3", "wood4", "wood5")):
        x = gx0 + 75 + 100 * k
        n, t = S.WOOD_SIZES[int(name[-1])]
        L.body(name, x, top + 10 + n / 2, n, t, rotation=90)
        L.joint("joint_static", x, top + 12)
    P.respawn(L, 4600, F, "respawn5")
    P.supply(L, 4660, F, "supply4").layer = "physics"
    P.trigger(L, 4560, F - 128, 4620, F, targetRespawn="respawn5", targetAlias="supply4")
    # the overhang sheds four rocks on the road
    P.creator(L, OVERHANG[0] - 20, 300, OVERHANG[1] + 20, F + 60, "creatorB2", lock=True)
    for k, (name, x, w, h) in enumerate((("rock3", 4760, 33, 30), ("rock8", 4830, 51, 35), ("rock4", 4900, 41, 22),
                                         ("rock11", 4960, 29, 23))):
        yy = OVERHANG[2] + h / 2 - 2
        L.body(name, x, yy, w, h)
        L.com("physics", "Action_com", x, yy, 8, 8, action="dropRock", alias="overhangRocks", delay=0.35 * k,
              effect="fallingDust", sound="none")
    P.trigger(L, OVERHANG[0] - 60, F - 128, OVERHANG[0] - 20, F, targetAlias="overhangRocks")
    # the mutants among their fuel
    P.creator(L, 5000, 300, 5700, F + 60, "creatorB3", lock=True)
    P.trigger(L, 4860, F - 128, 4900, F, targetArea="creatorB3")
    P.creature(L, "Mutant_com", 5200, F, "mutant1", 5080, 5380, attack=-1)
    P.creature(L, "Mutant_com", 5560, F, "mutant2", 5420, 5680, attack=-1)
    for k, x in enumerate((5140, 5300, 5480, 5640)):
        L.com("physics", "BarrelFuel_com", x, F - 15, 22, 30, alias="barrel%d" % (k + 1), damage=3)
    P.chest(L, 5020, F, "silver", "chest2", [("coin", 90), ("ammoDefault", 3), ("aidkit", 1)])
    P.respawn(L, 5700, F, "respawn6").layer = "physics"
    P.supply(L, 5740, F, "supply5").layer = "physics"
    P.trigger(L, 5660, F - 128, 5700, F, targetRespawn="respawn6", targetAlias="supply5")
    # the quarry's gate: it opens on the zombies waiting behind it
    P.creator(L, 5720, 300, 6100, F + 60, "creatorB4", lock=False)
    P.wall(L, GATE_B - 8, F - 150, GATE_B + 8, F, "gateB", created=True, once=True, delay=1.5,
           target="enemyRespawnB")
    P.spawn(L, 6000, F, "enemyRespawnB", "zombie", 3, interval=1.0)
    P.trigger(L, GATE_B - 560, F - 128, GATE_B - 520, F, targetArea="creatorB4")
    P.trigger(L, GATE_B - 500, F - 128, GATE_B - 460, F, targetAlias="gateB")
    P.creator(L, 6000, 300, 6140, F + 60, "creatorB5", lock=False)
    P.trigger(L, 5900, F - 128, 5940, F, targetArea="creatorB5")


def section_c(L):
    """The rubble across the road, the sign gantry, the companion's camp at the base's fence."""
    P.creator(L, 6600, 300, 7800, F + 60, "creatorC1", lock=True)
    P.trigger(L, 6200, F - 128, 6240, F, targetArea="creatorC1")
    P.respawn(L, 6400, F, "respawn7")
    P.supply(L, 6460, F, "supply6").layer = "physics"
    P.trigger(L, 6360, F - 128, 6420, F, targetRespawn="respawn7", targetAlias="supply6")
    P.music(L, 6500, 300, 6560, F, "music3", "quiet_music2", "action_music2")
    # the rubble the road is blocked with: shoot the stones loose, or climb over
    stones = [("rock2", 0, 38, 28), ("rock3", 36, 33, 30), ("rock4", 72, 41, 22), ("rock5", 104, 40, 30),
              ("rock6", 18, 36, 30), ("rock7", 56, 34, 28), ("rock8", 140, 51, 35), ("rock9", 92, 36, 31)]
    for name, dx, w, h in stones:
        up = name in ("rock6", "rock7", "rock9")
        L.body(name, RUBBLE + dx, F - h / 2 - (26 if up else 0), w, h)
    L.body("rock10", RUBBLE + 200, F - 16, 33, 32)
    # the sign gantry over the road: its boards welded into one board, hung from the beam
    top = F - 330
    L.body("connect_place", SIGNS, top + 8, 260, 16)
    L.body("circle_connect_place", SIGNS + 120, top + 26, 14, 14, circle=True)
    boards = [("wood_weak1", 84), ("wood_weak2", 80), ("wood_weak3", 82), ("wood_weak4", 68), ("wood_weak5", 70)]
    for k, (name, n) in enumerate(boards):
        y = top + 22 + 14 * k
        L.body(name, SIGNS, y, n, 16)
    L.joint("joint_basic", SIGNS - 20, top + 15)
    L.joint("joint_static", SIGNS + 20, top + 15)
    for k in range(4):
        L.com("physics", "Joint_com", SIGNS + (-10 if k % 2 else 10), top + 29 + 14 * k, 6, 6,
              variety="static", effect="none", sound="none")
    L.body("wood_weak7", SIGNS + 120, top + 44 + 12, 82, 18, rotation=90)
    L.com("physics", "Joint_com", SIGNS + 120, top + 28, 6, 6, variety="basic", effect="none", sound="none")
    L.body("wood_weak8", SIGNS - 120, F - 8, 62, 16)
    P.respawn(L, 7900, F, "respawn8")
    P.supply(L, 7960, F, "supply7").layer = "physics"
    P.trigger(L, 7860, F - 128, 7920, F, targetRespawn="respawn8", targetAlias="supply7")
    # the camp: the companion by her fire among the dead she held the fence against
    P.creator(L, 8100, 300, 9150, F + 60, "creatorC2", lock=True)
    L.com("physics", "Fina_com", CAMP, F - P.BOT_UP, 28, 68, alias="fina1", attackDir=-1, allowAttack=True,
          showHealthBar=True)
    for k, (x, w, h) in enumerate(((8300, 16, 16), (8380, 16, 24), (8460, 24, 6), (8720, 20, 6), (8820, 16, 6))):
        L.body("corpse%d" % (k + 1), x, F - h / 2, w, h)
    for k, x in enumerate((8520, 8550, 8760, 8980)):
        L.com("physics", "BarrelFuel_com", x, F - 15, 22, 30, alias="barrelC%d" % (k + 1), damage=3)
    # he comes up to her: a moment later the scene
    P.scene(L, CAMP - 100, 400, "scriptReturnToBase", "s12_returnToBase")
    P.timer(L, CAMP - 160, 400, "taskMeet", [("null", 0), ("scriptReturnToBase", 1)])
    # (and no shots at the camp: the companion stands in his line of fire)
    P.trigger(L, CAMP - 180, F - 128, CAMP - 140, F, targetAlias="taskMeet", disableAttack=True)
    # the camp's cells are built early, as he comes under the sign gantry
    P.trigger(L, SIGNS - 20, F - 128, SIGNS + 20, F, targetArea="creatorC2")


# ------------------------------------------------------------------------ the art
def art():
    fg = [S.dock(*DOCK, F), gantry_beam(), overhang_rock(), sign_beam()]
    bg = [S.poles(200, 3000, F, every=500), S.dead_tree(900, F, 230, 5), S.road_sign(1060, F, "BASE 9 KM"),
          S.wreck(1500, R, 9), S.rubble(1760, R, 100, 4), S.crater(1850, 1950, R), S.wreck(1800, R, 11),
          S.fence(2500, 2780, F), gatehouse(GATE_A), lattice_gantries(), quarry_wall(), conveyor(),
          S.hut(3300, F, 160, 140),
          S.road_sign(3250, F, "QUARRY"), pit_water(), S.tank(5300, F), S.fence(5000, 5700, F, every=100),
          gatehouse(GATE_B), S.poles(6200, 9100, F, every=520), S.dead_tree(7200, F, 260, 6),
          gantry_posts(), S.ruin(8000, F, 220, 180, 9), camp(), base_fence()]
    return fg, bg


def lattice_gantries():
    """The ridge's two signal gantries: steel posts and the beam their lattices hang from."""
    def draw(p):
        for x0, x1 in FENCES:
            for x in (x0 - 34, x1 + 20):
                p.rect(x, LATTICE - 8, 14, R - LATTICE + 8, S.STEEL)
                p.rect(x, LATTICE - 8, 4, R - LATTICE + 8, S.STEEL_HL)
            p.rect(x0 - 40, LATTICE - 6, x1 - x0 + 80, 20, S.OUTLINE)
            p.rect(x0 - 38, LATTICE - 4, x1 - x0 + 76, 16, S.STEEL)
            p.rect(x0 - 38, LATTICE - 4, x1 - x0 + 76, 3, S.STEEL_HL)
    return draw


def gantry_beam():
    def draw(p):
        x0, x1, top = GANTRY
        p.rect(x0 - 2, top - 2, x1 - x0 + 4, 20, S.OUTLINE)
        p.rect(x0, top, x1 - x0, 16, S.RUST)
        p.rect(x0, top, x1 - x0, 3, S.RUST_HL)
        p.rects([(x, top + 4, 3, 10) for x in range(x0 + 12, x1 - 8, 30)], S.RUST_SHADE)
    return draw


def conveyor():
    """The conveyor's legs and its belt climbing to the gantry, the hopper at its top."""
    def draw(p):
        x0, x1, top = GANTRY
        for x in (x0 + 10, x1 - 30):
            p.rect(x, top + 16, 20, F - top - 16, S.RUST_SHADE)
            p.rect(x, top + 16, 4, F - top - 16, S.RUST)
            p.rects([(x + 4, y, 12, 3) for y in range(top + 40, F - 10, 32)], S.RUST_HL)
        p.poly([(x1 - 20, top + 16), (x1 + 260, F - 40), (x1 + 260, F - 26), (x1 - 20, top + 30)], S.STEEL)
        p.poly([(x1 - 60, top - 40), (x1 + 20, top - 40), (x1, top), (x1 - 40, top)], S.RUST)
    return draw


QUARRY_DARK, QUARRY, QUARRY_LIGHT, QUARRY_HL = "#4A433B", "#5C544A", "#6B6257", "#8E8474"


def quarry_wall():
    """The quarry's cut faces behind the road: stepped benches of pale rock, the top one
    rising to the overhang's lip."""
    def draw(p):
        p.rect(OVERHANG[0] - 120, OVERHANG[2] - 60, OVERHANG[1] - OVERHANG[0] + 240, 120, QUARRY)
        p.rect(OVERHANG[0] - 120, OVERHANG[2] - 60, OVERHANG[1] - OVERHANG[0] + 240, 4, QUARRY_HL)
        for k, (x0, x1, y) in enumerate(((3500, 5800, 470), (3700, 5500, 560), (3900, 5300, 640))):
            p.rect(x0, y, x1 - x0, F - y, QUARRY_LIGHT if k % 2 else QUARRY)
            p.rect(x0, y, x1 - x0, 4, QUARRY_HL)
            for x in range(x0 + 20, x1 - 20, 90):
                m = S.h(x, y)
                p.poly([(x, y + 8), (x + 10, y + 40 + m % 40), (x + 14, y + 40 + m % 40), (x + 6, y + 8)], "#4A433B")
    return draw


def overhang_rock():
    """The lip of the quarry's top bench jutting over the road: pale cut rock with its drill
    marks, a ragged underside, rubble on its top."""
    def draw(p):
        x0, x1, y = OVERHANG
        top = y - 60
        p.rect(x0, top, x1 - x0, 60, QUARRY_LIGHT)
        p.rect(x0, top, x1 - x0, 4, QUARRY_HL)
        p.rect(x0, y - 16, x1 - x0, 16, QUARRY_DARK)
        p.rects([(x, top + 10, 3, 30) for x in range(x0 + 16, x1 - 10, 34)], QUARRY_DARK)
        for x in range(x0 + 6, x1 - 10, 20):
            k = S.h(x, 77)
            p.poly([(x, y), (x + 12, y), (x + 6, y + 6 + k % 10)], QUARRY_DARK)
        p.poly([(x0, top), (x0 - 16, top + 20), (x0 - 8, y - 10), (x0, y)], QUARRY_DARK)
        p.rect(x0 - 2, top - 1, x1 - x0 + 2, 2, S.OUTLINE)
        S.rubble(x0 + 40, top, 160, 5)(p)
    return draw


def pit_water():
    def draw(p):
        x0, x1, bottom = PIT
        p.rect(x0 + 8, bottom - 30, x1 - x0 - 16, 30, "#2F5F6A")
        p.rect(x0 + 8, bottom - 30, x1 - x0 - 16, 3, "#7FC8C0")
    return draw


def gatehouse(x):
    """A road gate's posts and its sliding grille (the dynamic wall is the grille)."""
    def draw(p):
        p.rect(x - 40, F - 190, 24, 190, S.CONCRETE_SHADE)
        p.rect(x + 16, F - 190, 24, 190, S.CONCRETE_SHADE)
        p.rect(x - 44, F - 200, 88, 14, S.CONCRETE)
        p.rects([(x - 36 + 12 * i, F - 200, 6, 3) for i in range(7)], "#E3B23C")
        p.rect(x - 10, F - 150, 20, 150, S.STEEL)
        p.rects([(x - 10, y, 20, 3) for y in range(F - 146, F, 16)], S.STEEL_HL)
    return draw


def sign_beam():
    def draw(p):
        top = F - 330
        p.rect(SIGNS - 132, top - 2, 264, 20, S.OUTLINE)
        p.rect(SIGNS - 130, top, 260, 16, S.STEEL)
        p.rect(SIGNS - 130, top, 260, 3, S.STEEL_HL)
    return draw


def gantry_posts():
    def draw(p):
        top = F - 330
        for x in (SIGNS - 140, SIGNS + 124):
            p.rect(x, top, 16, F - top, S.STEEL)
            p.rect(x, top, 4, F - top, S.STEEL_HL)
    return draw


def camp():
    """The companion's camp: a tarpaulin on poles, crates, her fire's stones."""
    def draw(p):
        x = CAMP
        p.poly([(x - 160, F - 120), (x + 40, F - 140), (x + 60, F - 128), (x - 150, F - 108)], "#5A6B44")
        p.rects([(x - 156, F - 120, 6, 120), (x + 44, F - 136, 6, 136)], S.WOOD_SHADE)
        for bx, by, s in ((x + 80, F - 40, 40), (x + 122, F - 32, 32), (x + 90, F - 72, 32)):
            p.rect(bx, by, s, s, S.WOOD_SHADE)
            p.rect(bx + 3, by + 3, s - 6, s - 6, S.WOOD)
        p.rects([(x - 60 + 12 * i, F - 8, 10, 8) for i in range(5)], S.CONCRETE_SHADE)
        p.poly([(x - 44, F - 8), (x - 34, F - 34), (x - 24, F - 8)], S.GLOW)
    return draw


def base_fence():
    """The base's outer fence: a concrete wall with its wire and a watchtower's foot."""
    def draw(p):
        p.rect(9060, F - 260, 156, 260, S.CONCRETE)
        p.rect(9060, F - 260, 156, 4, S.CONCRETE_HL)
        p.rects([(9060, y, 156, 3) for y in range(F - 220, F, 48)], S.CONCRETE_SHADE)
        for x in range(9064, 9210, 16):
            p.poly([(x, F - 260), (x + 8, F - 276), (x + 16, F - 260)], S.STEEL)
        word(p, "BASE", 9100, F - 180)
    return draw


def word(p, text, x, y):
    from lab import word as w
    w(p, text, x, y, 3, "#E3B23C")


def paint():
    fg_decor, bg_features = art()
    fgs, fg = S.sections(W)
    blocks = [(0, 400, 60, F), (9160, 300, W, F)]
    S.foreground(fg, W, H, PROFILE, ROADS, blocks, fg_decor)
    bgs, bg = S.sections(W)
    S.background(bg, W, H, 560, bg_features)
    return fgs, bgs


def sections():
    return LY.split(build(), OFFSETS)
