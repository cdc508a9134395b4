"""Level 11: the road out of the laboratory, under the open sky. The design on paper is
tools/levelgen/level11.md; this module lays the level out whole on its 72 x 7 grid of 128-pixel
cells and `layout.split` cuts it into the three section clips at 3072 and 6144.

The road (its top at y 768) runs from the blockhouse the hero comes out of, past the parked
truck, over a hill, through a plank barricade and under a broken overpass that sheds its
concrete (section a); past the checkpoint's boom gate, through the dead village with its
skeletons, over the plank bridge of a ditch and past the giant at the wrecked bus (b); to the
ravine where the road has fallen in, which the truck cannot cross, and on foot through the fuel
depot and its mutants to the exit towards level 12 (c).
"""
from layout import Layout
import layout as LY
import placing as P
import surface as S

F = 768
W, H = 72 * 128, 7 * 128
OFFSETS = (0, 3072, 6144)
HILL = [(1300, F), (1560, F - 60), (1840, F - 60), (2100, F)]       # the hill's ramps and top
OVERPASS = (2520, 2960, 470)        # the broken overpass's deck (x0, x1, its underside)
# the plank barricade's posts, at the foot of the hill: the truck comes down onto it fast enough
# to smash its rotten planks (slower, it shoved them on ahead of it and jammed in the village)
BARRICADE = (2170, 2226)
GATE = 3380                         # the checkpoint's boom gate ("dynamicWall1")
DITCH = (4400, 4496, F + 56)        # the ditch under the village's bridge (x0, x1, its floor)
BARRICADE2 = (5716, 5772)           # the village's back barricade
RAVINE = (6400, 6620, F + 112)      # where the road has fallen in (x0, x1, its floor)
STEP = F + 56                        # the rubble step up out of the ravine
BRIDGE_T = 16                       # the bridge deck's thickness
DEPOT = (7200, 8300)                # the fuel depot
TRUCK = 760
DOCK = (TRUCK - S.TRUCK_REAR - 4 - 136 - 60, TRUCK - S.TRUCK_REAR - 4 - 136, TRUCK - S.TRUCK_REAR - 4)
LEAVE = 5050                        # where he leaves the truck, short of the giant
UPPER_FLOOR = (5000, F - 300, 5160, F - 284)   # the ruin's upper floor, over the truck's roof
CRANE = 7700                        # the depot's crane

PROFILE = ([(0, F)] + HILL + [(DITCH[0], F), (DITCH[0] + 8, DITCH[2]), (DITCH[1] - 8, DITCH[2]), (DITCH[1], F),
                              (RAVINE[0], F), (RAVINE[0] + 10, RAVINE[2]), (RAVINE[1] - 70, RAVINE[2]),
                              (RAVINE[1] - 66, STEP), (RAVINE[1] - 4, STEP), (RAVINE[1], F), (W, F)])
ROADS = [(0, RAVINE[0]), (RAVINE[1], W)]

# kinds with their instances by layer, per section
KINDS = [
    {"Action_com": {"physics": 7}, "BackDoor1_com": {"physics": 1}, "BarrelFuel_com": {"physics": 1},
     "CameraAnchor_com": {"physics": 4}, "Chest_com": {"physics": 1}, "Creator_com": {"physics": 3},
     "EnemyRespawn_com": {"physics": 1}, "GameTutorial_com": {"physics": 1}, "Music_com": {"physics": 2},
     "Respawn_com": {"physics": 3}, "Script_com": {"physics": 1}, "Supply_com": {"physics": 2},
     "Truck_com": {"physics": 1}, "Trigger_com": {"triggers": 7}},
    {"BarrelFuel_com": {"physics": 1}, "Chest_com": {"physics": 1}, "Creator_com": {"physics": 3},
     "DynamicWall_com": {"physics": 1}, "Hulk_com": {"physics": 1}, "SkeletonBasic_com": {"physics": 2},
     "Supply_com": {"physics": 3}, "Respawn_com": {"respawns": 3}, "Trigger_com": {"triggers": 6}},
    {"BarrelFuel_com": {"physics": 3}, "Creator_com": {"physics": 2}, "Exit_com": {"physics": 1},
     "Mutant_com": {"physics": 3}, "Respawn_com": {"physics": 3}, "Supply_com": {"physics": 3},
     "TaskManager_com": {"physics": 1}, "Trigger_com": {"triggers": 5}},
]
NAMES = [
    {"wood1", "wood8", "wood_weak1", "wood_weak2", "wood_weak3", "wood_weak4", "wood_weak7", "wood_weak8", "rock1",
     "rock2", "rock3", "rock4", "rock8", "rock9", "rock10", "rock11", "circle", "connect_place",
     "circle_connect_place", "joint_basic", "joint_static"},
    {"wood1", "wood2", "wood4", "wood7", "wood8", "wood_weak1", "wood_weak2", "wood_weak3", "wood_weak5",
     "wood_weak6", "wood_weak7", "wood_weak8", "circle", "connect_place", "circle_connect_place", "joint_basic",
     "joint_static", "joint_strong"},
    {"wood_weak1", "wood_weak2", "wood_weak3", "wood_weak7", "wood_weak8", "wood_weak9", "rock2", "rock3", "rock8",
     "rock9", "rock10", "rock11", "circle", "connect_place", "joint_basic", "joint_static"},
]
LAYERS = [["ground", "bodies", "physics", "joints", "triggers"],
          ["ground", "bodies", "physics", "joints", "respawns", "triggers"],
          ["ground", "bodies", "physics", "joints", "triggers"]]
ALIASES = {"respawn1": ["Respawn_com"], "camera1": ["CameraAnchor_com"], "scriptIntro": ["Script_com"],
           "camera2": ["CameraAnchor_com"], "camera3": ["CameraAnchor_com"], "camera4": ["CameraAnchor_com"],
           "dynamicWall1": ["DynamicWall_com"]}
SCENES = {"s11_intro": "scriptIntro"}

# up the dock onto the truck, the drive (a leg "over", which the route check does not follow),
# and on foot from short of the giant, who stands in the truck's way, over the ravine's
# footbridge to the exit
ROUTE = [(330, F, "start"), (DOCK[0] - 20, F, "walk"), (DOCK[0] + 16, F - 60, "step"), (DOCK[1] - 20, F - 60, "walk"),
         (DOCK[1] + 16, F - 120, "step"), (DOCK[2] - 10, F - 120, "walk"), (LEAVE, F, "over"),
         (RAVINE[0] - 2, F, "walk"), (RAVINE[1] + 2, F, "over"), (9080, F, "walk")]
FIRED_AT_START = ("creator0",)


def build():
    """The whole level (72 x 7): its ground, things and the painted art's inputs."""
    L = Layout(72, 7)
    ground(L)
    section_a(L)
    section_b(L)
    section_c(L)
    return L


def ground(L):
    # the road's bed, cut at the sections' edges, the ditch and the ravine
    cuts = [(0, DITCH[0]), (DITCH[1], RAVINE[0]), (RAVINE[1], W)]
    for x0, x1 in cuts:
        edges = [x for x in OFFSETS[1:] if x0 < x < x1]
        xs = [x0] + edges + [x1]
        for a, b in zip(xs, xs[1:]):
            L.ground(a, F, b, H)
    L.ground(DITCH[0], DITCH[2], DITCH[1], H)
    # the village's bridge over the ditch: a deck flush with the road, end to end with it. A
    # loose plank there was a step the truck's front tyre sank into, and the wreckage it pushes
    # along the road wedged in the gap; the old plank lies in the ditch under the deck
    L.ground(DITCH[0], F, DITCH[1], F + BRIDGE_T)
    L.body("wood1", (DITCH[0] + DITCH[1]) / 2, DITCH[2] - 9, 84, 18)
    L.ground(RAVINE[0], RAVINE[2], RAVINE[1], H)
    L.ground(RAVINE[1] - 66, STEP, RAVINE[1], RAVINE[2])
    # the hill: its top and the slabs under its ramps
    L.ground(HILL[1][0], F - 60, HILL[2][0], F)
    S.ramps(L, HILL)
    # the bank behind the blockhouse: the level's left end
    L.ground(0, 360, 120, F)
    L.ground(9176, 360, W, F)
    L.circle(140, F - 2, 10)                      # a buried pipe's end at the bank's foot
    # the overpass's deck
    L.ground(OVERPASS[0], OVERPASS[2] - 30, OVERPASS[1], OVERPASS[2])


def section_a(L):
    """The blockhouse, the truck, the hill, the barricade and the overpass."""
    P.respawn(L, 330, F, "respawn1").layer = "physics"
    P.back_door(L, "BackDoor1_com", 250, F, "backDoor1", enemies=[("zombie", 2)])
    P.creator(L, 130, 200, 1400, F + 60, "creator0", lock=False)
    P.trigger(L, 300, F - 128, 360, F, targetArea="creator0")
    P.scene(L, 420, 300, "scriptIntro", "s11_intro")
    for alias, x, y in (("camera1", 480, 560), ("camera2", 1700, 540), ("camera3", 2740, 560),
                        ("camera4", 3060, 600)):
        L.com("physics", "CameraAnchor_com", x, y, 24, 24, alias=alias)
    P.music(L, 360, 300, 420, F, "music1", "normal_music2", "action_music2")
    S.truck_dock(L, TRUCK, F)
    P.tutorial(L, TRUCK + 40, 420, "tutorial1", "carControls")
    # the zombies left in the laboratory come out of the door behind him
    P.trigger(L, 600, F - 128, 640, F, targetAlias="backDoor1")
    # on the dock by the truck's tail: a rifle for the road
    P.chest(L, DOCK[1] + 40, F - S.BED_UP, "wood", "chest1", [("weaponAK47", 1), ("ammoAK47", 3), ("aidkit", 1),
                                                              ("coin", 40)])
    # by the blockhouse: an old crate's boards
    L.body("wood8", 165, F - 8, 62, 16)
    L.body("wood1", 165, F - 26, 84, 18)
    # the checkpoint before the hill, whose trigger builds the barricade and the overpass
    P.checkpoint(L, 1380, 1440, F, "respawn2", "supply1", area="creator1")
    P.creator(L, 2140, 300, 3000, F + 60, "creator1", lock=True)
    barricade(L, BARRICADE, ("wood_weak1", "wood_weak2", "wood_weak3", "wood_weak4", "wood_weak7", "wood_weak8"),
              ("joint_basic", "joint_static"))
    # the overpass: concrete hanging under its broken deck, shed on the road as he comes under it
    drops = [("rock1", 2600, 30, 30), ("rock2", 2660, 38, 28), ("rock8", 2720, 51, 35), ("rock3", 2780, 33, 30),
             ("rock9", 2840, 36, 31), ("rock4", 2880, 41, 22), ("rock10", 2920, 33, 32)]
    for k, (name, x, w, h) in enumerate(drops):
        y = OVERPASS[2] + h / 2 - 2
        L.body(name, x, y, w, h)
        L.com("physics", "Action_com", x, y, 8, 8, action="dropRock", alias="overpass1", delay=0.25 * k,
              effect="fallingDust", sound="none")
    L.body("rock11", 2560, OVERPASS[2] + 10, 29, 23)
    # the pin on the deck's edge where a sign hung
    L.body("circle_connect_place", OVERPASS[0] + 20, OVERPASS[2] + 6, 14, 14, circle=True)
    P.checkpoint(L, 2400, 2440, F, "respawn3", "supply2", area="creator2")
    P.creator(L, 2480, 300, 3000, F + 60, "creator2", lock=False)
    for it in L.items:
        if it.kind in ("Respawn_com", "Supply_com"):
            it.layer = "physics"
    P.trigger(L, 2560, F - 128, 2600, F, targetAlias="overpass1")
    P.spawn(L, 3000, F, "enemyRespawn1", "zombie", 3, interval=1.2)
    P.trigger(L, 2700, F - 128, 2740, F, targetAlias="enemyRespawn1")
    P.music(L, 2500, 300, 2540, F, "music2", "normal_music2", "action_music1")
    # a fuel barrel left on the broken deck, over the zombies' road (on the road the truck
    # shoved it on ahead with the barricade's planks, and they jammed it)
    L.com("physics", "BarrelFuel_com", OVERPASS[1] - 60, OVERPASS[2] - 30 - 15, 22, 30, alias="barrel1", damage=3)
    # the hint on driving shows as he comes up to the truck
    P.trigger(L, DOCK[0] - 40, F - 128, DOCK[0] - 10, F, targetAlias="tutorial1")


def barricade(L, posts, planks, joints):
    """A plank fence across the road: two uprights welded at their feet to a beam sunk in the
    road (a connect place whose top stands 4 px proud), and rails pinned across them. It stops
    the truck until it is shot or rammed apart; a man on foot jumps it or shoots a way through."""
    x0, x1 = posts
    L.body("connect_place", (x0 + x1) / 2, F + 4, x1 - x0 + 40, 16)
    sizes = {"wood_weak1": 84, "wood_weak2": 80, "wood_weak3": 82, "wood_weak4": 68, "wood_weak5": 70,
             "wood_weak6": 76, "wood_weak7": 82, "wood_weak8": 62}
    up, rails = planks[:2], planks[2:]
    for x, name in zip(posts, up):
        n = sizes[name]
        L.body(name, x, F + 4 - n / 2, n, 18, rotation=90)
        L.joint("joint_static", x, F + 1)
    for k, name in enumerate(rails):
        y = F - 14 - 14 * k
        L.body(name, (x0 + x1) / 2, y, sizes[name], 12)
        for x in posts:
            if abs(x - (x0 + x1) / 2) < sizes[name] / 2 - 2:
                L.joint(joints[k % len(joints)], x, y)


def section_b(L):
    """The checkpoint's boom gate, the dead village and its skeletons, the ditch's bridge, the
    giant at the wrecked bus, the village's back barricade."""
    P.creator(L, 3100, 300, 3900, F + 60, "creatorB1", lock=False)
    P.trigger(L, 3090, F - 128, 3130, F, targetArea="creatorB1")
    # the boom gate the intro lifts: low enough for a man to hop, not for the truck
    P.wall(L, GATE - 8, F - 56, GATE + 8, F, "dynamicWall1", created=True)
    P.checkpoint(L, 3660, 3720, F, "respawn4", "supply3")
    P.trigger(L, 4040, F - 128, 4080, F, targetArea="creatorB2")
    P.creator(L, 4260, 300, 4700, F + 100, "creatorB2", lock=True)
    P.creature(L, "SkeletonBasic_com", 4100, F, "skeleton1", 3950, 4300, attack=-1)
    P.creature(L, "SkeletonBasic_com", 4860, F, "skeleton2", 4700, 5000, attack=-1)
    # the baker's sign by the first ruin: two boards hung one under the other
    L.body("circle_connect_place", 3860, F - 300, 14, 14, circle=True)
    L.body("wood2", 3860, F - 258, 80, 18, rotation=90)
    L.joint("joint_basic", 3860, F - 297)
    L.body("wood4", 3860, F - 188, 68, 22, rotation=90)
    L.joint("joint_static", 3860, F - 220)
    P.checkpoint(L, 4590, 4630, F, "respawn5", "supply4")
    P.trigger(L, 4660, F - 128, 4700, F, targetArea="creatorB3")
    # the secret: the ruin's upper floor, high over the road (from the truck's roof)
    L.ground(*UPPER_FLOOR)
    P.chest(L, 5100, F - 300, "silver", "chest2", [("coin", 120), ("armor", 1)])
    # the hanging sign of the village's inn
    L.body("circle_connect_place", 4980, F - 250, 14, 14, circle=True)
    L.body("wood7", 4980, F - 210, 82, 18, rotation=90)
    L.joint("joint_strong", 4980, F - 248)
    L.body("wood8", 5300, F - 8, 62, 16)
    P.creator(L, 4900, 300, 5900, F + 60, "creatorB3", lock=True)
    P.creature(L, "Hulk_com", 5480, F, "hulk1", 5300, 5640, attack=-1)
    L.com("physics", "BarrelFuel_com", 5380, F - 15, 22, 30, alias="barrel2", damage=3)
    barricade(L, BARRICADE2, ("wood_weak1", "wood_weak2", "wood_weak3", "wood_weak5", "wood_weak6", "wood_weak7",
                              "wood_weak8"), ("joint_basic", "joint_static"))
    P.checkpoint(L, 5900, 5960, F, "respawn6", "supply5", area="creatorC1")
    L.circle(6000, F - 4, 8)
    for it in L.items:
        if 3072 <= it.x < 6144 and it.kind == "Supply_com":
            it.layer = "physics"


def section_c(L):
    """The fallen-in road, the ravine the truck stops at, the fuel depot and its mutants, the
    exit."""
    P.creator(L, 6200, 300, 7800, H - 8, "creatorC1", lock=True)
    # a footbridge of weak planks over the ravine: no truck crosses it
    y = F + 8
    L.body("connect_place", RAVINE[0] - 6, y, 24, 16)
    L.body("connect_place", RAVINE[1] + 6, y, 24, 16)
    names = ("wood_weak1", "wood_weak2", "wood_weak3")
    step = (RAVINE[1] - RAVINE[0]) / 3
    for k, name in enumerate(names):
        L.body(name, RAVINE[0] + step * (k + 0.5), y, step + 8, 14)
    for k in range(4):
        L.joint("joint_basic" if k % 3 == 0 else "joint_static",
                RAVINE[0] + step * k + (3 if k == 0 else -3 if k == 3 else 0), y)
    # rubble in the ravine, and the broken road's slabs
    for name, x, yy, w, h in (("rock2", 6460, RAVINE[2] - 14, 38, 28), ("rock9", 6500, RAVINE[2] - 15, 36, 31),
                              ("rock3", 6700, F - 15, 33, 30)):
        L.body(name, x, yy, w, h)
    P.respawn(L, 6720, F, "respawn7").layer = "physics"
    P.supply(L, 6780, F, "supply6").layer = "physics"
    P.trigger(L, 6680, F - 128, 6740, F, targetRespawn="respawn7", targetAlias="supply6")
    # the depot
    P.respawn(L, 7240, F, "respawn8").layer = "physics"
    P.supply(L, 7300, F, "supply7").layer = "physics"
    P.trigger(L, 7200, F - 128, 7260, F, targetRespawn="respawn8", targetAlias="supply7")
    P.creature(L, "Mutant_com", 7600, F, "mutant1", 7450, 7800, attack=-1)
    P.creature(L, "Mutant_com", 8000, F, "mutant2", 7850, 8200, attack=-1)
    for k, x in enumerate((7520, 7900, 8120)):
        L.com("physics", "BarrelFuel_com", x, F - 15, 22, 30, alias="barrel%d" % (k + 3), damage=3)
    # the depot's crane: its beam high over the road, two planks hung from it as a sign
    L.body("connect_place", 7700, F - 330, 120, 16)
    L.body("wood_weak7", 7700, F - 285, 82, 18, rotation=90)
    L.body("wood_weak8", 7700, F - 217, 62, 16, rotation=90)
    L.joint("joint_basic", 7700, F - 324)
    L.joint("joint_static", 7700, F - 246)
    L.body("wood_weak9", 7760, F - 6, 10, 10)
    for name, x, w, h in (("rock8", 8260, 51, 35), ("rock10", 8300, 33, 32), ("rock11", 8340, 29, 23)):
        L.body(name, x, F - h / 2, w, h)
    # a leaking barrel at the depot's far end goes up a while after he comes in
    P.timer(L, 7300, 400, "taskDepot", [("null", 0), ("barrel5", 5)])
    P.trigger(L, 7320, F - 128, 7360, F, targetAlias="taskDepot")
    P.creator(L, 8400, 300, 9160, F + 60, "creatorC2", lock=True)
    P.trigger(L, 8000, F - 128, 8040, F, targetArea="creatorC2")
    P.respawn(L, 8480, F, "respawn9").layer = "physics"
    P.supply(L, 8540, F, "supply8").layer = "physics"
    P.trigger(L, 8440, F - 128, 8500, F, targetRespawn="respawn9", targetAlias="supply8")
    P.creature(L, "Mutant_com", 8800, F, "mutant3", 8650, 9000, attack=-1)
    L.circle(9160, F - 4, 8)
    L.area("physics", "Exit_com", 9100, F - 128, 9160, F, alias="exit1", levelAlias="level12", respawnAlias="respawn1",
           useKeyObject=False, keyObjectAlias="null")


# ------------------------------------------------------------------------ the art
def art():
    """Foreground decor, and the background features, in level pixels."""
    blocks = [(0, 360, 120, F), (9176, 360, W, F)]
    fg = [S.dock(*DOCK, F), overpass_deck(), bridge(), floor_beams(*UPPER_FLOOR), S.crater(RAVINE[0] - 60, RAVINE[0], F), S.crater(RAVINE[1], RAVINE[1] + 60, F),
          ravine_slabs()]
    bg = [S.bunker(40, 430, F), S.poles(600, 3000, F, every=480), S.fence(1900, 2500, F),
          S.dead_tree(1180, F, 220), S.road_sign(1240, F, "ROAD 7"), S.rubble(2100, F), overpass_piers(),
          S.hut(3140, F), S.barrier(GATE - 60, F), S.ruin(3880, F, 300, 240, 1), S.wreck(4160, F, 2),
          S.ruin(4700, F, 200, 200, 3), S.ruin(4960, F, 260, 330, 4), S.dead_tree(4620, F, 200, 2),
          S.wreck(5300, F, 5), bus(5560), S.fence(5800, 6300, F), S.poles(3100, 6300, F, every=520),
          S.rubble(6300, F, 90, 2), S.road_sign(6330, F, "ROAD CLOSED"), S.tank(7380, F), S.tank(7960, F), crane(),
          S.fence(7150, 8400, F, every=110), S.dead_tree(8600, F, 260, 3), S.wreck(8650, F, 7),
          S.road_sign(9000, F, "BASE 10 KM")]
    return fg, bg


def overpass_deck():
    def draw(p):
        x0, x1, y = OVERPASS
        p.rect(x0, y - 34, x1 - x0, 34, S.OUTLINE)
        p.rect(x0 + 2, y - 32, x1 - x0 - 4, 30, S.CONCRETE)
        p.rect(x0 + 2, y - 32, x1 - x0 - 4, 3, S.CONCRETE_HL)
        p.rect(x0 + 2, y - 10, x1 - x0 - 4, 8, S.CONCRETE_SHADE)
        # the broken ends: torn slabs and bent bars
        for x, d in ((x0, -1), (x1, 1)):
            p.poly([(x, y - 34), (x + d * 18, y - 26), (x + d * 8, y - 16), (x + d * 20, y - 4), (x, y)],
                   S.CONCRETE_SHADE)
            p.rects([(x + (d * 10 if d > 0 else -22), y - 22 + 6 * i, 12, 2) for i in range(3)], S.RUST)
        p.rect(x0 + 2, y - 40, x1 - x0 - 4, 6, S.STEEL)
        p.rects([(x, y - 52, 4, 12) for x in range(x0 + 10, x1 - 10, 40)], S.STEEL)
        p.rect(x0 + 2, y - 54, x1 - x0 - 4, 3, S.STEEL_HL)
    return draw


def bridge():
    """The village's bridge over the ditch: a timber deck on two beams, its boards' joints, the
    bolts, and the ditch's dark gap under it."""
    def draw(p):
        x0, x1, _ = DITCH
        p.rect(x0 - 8, F - 2, x1 - x0 + 16, BRIDGE_T + 4, S.OUTLINE)
        p.rect(x0 - 6, F, x1 - x0 + 12, BRIDGE_T, S.WOOD)
        p.rect(x0 - 6, F, x1 - x0 + 12, 3, S.WOOD_HL)
        p.rects([(x, F + 3, 2, BRIDGE_T - 3) for x in range(x0 + 10, x1, 22)], S.WOOD_SHADE)
        for x in (x0 + 4, x1 - 14):
            p.rect(x, F + BRIDGE_T, 10, 22, S.WOOD_SHADE)
            p.rect(x, F + BRIDGE_T, 10, 2, S.OUTLINE)
        p.rects([(x, F + 6, 3, 3) for x in (x0 - 2, x0 + 8, x1 - 11, x1 - 1)], S.STEEL)
    return draw


def overpass_piers():
    def draw(p):
        x0, x1, y = OVERPASS
        for x in (x0 + 60, x1 - 100):
            p.rect(x, y, 40, F - y, S.CONCRETE_SHADE)
            p.rect(x, y, 6, F - y, S.CONCRETE)
    return draw


def ravine_slabs():
    def draw(p):
        x0, x1, bottom = RAVINE
        p.poly([(x0 + 10, bottom), (x0 + 60, bottom - 40), (x0 + 120, bottom - 30), (x0 + 130, bottom)], S.ROAD)
        p.poly([(x0 + 60, bottom - 40), (x0 + 120, bottom - 30), (x0 + 120, bottom - 27), (x0 + 60, bottom - 37)],
               S.ROAD_HL)
    return draw


def floor_beams(x0, y0, x1, y1):
    """A broken upper floor of a ruin: its boards on a beam, a lit top edge, the splintered end."""
    def draw(p):
        p.rect(x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4, S.OUTLINE)
        p.rect(x0, y0, x1 - x0, y1 - y0, S.WOOD)
        p.rect(x0, y0, x1 - x0, 3, S.WOOD_HL)
        p.rects([(x, y0 + 3, 2, y1 - y0 - 3) for x in range(x0 + 20, x1 - 4, 22)], S.WOOD_SHADE)
        p.poly([(x0, y1), (x0 - 14, y1 + 4), (x0 - 6, y1 - 6), (x0 - 16, y0 + 2), (x0, y0)], S.WOOD_SHADE)
        p.rect(x0 + 10, y1, x1 - x0 - 20, 8, S.BRICK_SHADE)
    return draw


def crane():
    """The depot's gantry crane: two lattice legs and the beam its planks hang from."""
    def draw(p):
        x, top = CRANE, F - 338
        for lx in (x - 170, x + 150):
            p.rect(lx, top, 20, F - top, S.RUST_SHADE)
            p.rect(lx, top, 4, F - top, S.RUST)
            p.rects([(lx + 4, y, 12, 3) for y in range(int(top) + 20, F - 10, 30)], S.RUST_HL)
        p.rect(x - 180, top - 6, 360, 22, S.OUTLINE)
        p.rect(x - 178, top - 4, 356, 18, S.RUST)
        p.rect(x - 178, top - 4, 356, 3, S.RUST_HL)
        p.rects([(bx, top + 2, 4, 10) for bx in range(x - 170, x + 170, 24)], S.RUST_SHADE)
    return draw


def bus(x):
    """The wrecked bus the giant lurks by."""
    def draw(p):
        p.rect(x - 2, F - 152, 304, 132, S.OUTLINE)
        p.rect(x, F - 150, 300, 128, "#7A6A3A")
        p.rect(x, F - 150, 300, 6, "#9A8A5A")
        p.rect(x, F - 60, 300, 38, S.RUST_SHADE)
        p.rects([(x + 16 + 44 * i, F - 130, 34, 40) for i in range(6)], "#1F2230")
        for wx in (x + 50, x + 240):
            p.circle(wx, F - 18, 20, S.OUTLINE)
            p.circle(wx, F - 18, 10, S.STEEL)
    return draw


def paint():
    """The foreground and background painters of the three sections."""
    fg_decor, bg_features = art()
    fgs, fg = S.sections(W)
    blocks = [(0, 360, 120, F), (9176, 360, W, F)]
    S.foreground(fg, W, H, PROFILE, ROADS, blocks, fg_decor)
    bgs, bg = S.sections(W)
    S.background(bg, W, H, 560, bg_features)
    return fgs, bgs


def sections():
    """The three section layouts."""
    return LY.split(build(), OFFSETS)
