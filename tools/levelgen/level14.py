"""Level 14: the road on to the base, with the capsule on the truck's bed and no scene: the road
tells it. The design on paper is tools/levelgen/level14.md; this module places it on the 72 x 7
grid (three sections of 24 columns at 0, 3072 and 6144).

The road runs at y 768 the whole way. Section a: the lay-by where the hero left the truck, the
stones off the bluff, a roadblock of rotten planks the truck smashes. Section b: the quarry: its
gate of planks across the road, the lift up to the bench where the robot gunner stands guard,
the winch on the bench that lets the gate down, a second roadblock. Section c: the creek's plank
bridge, the last stretch and the base's gate, the exit to level 15.
"""
from layout import Layout
import placing as P
import roads as R
import level13

F = 768
W, H = 72 * 128, 7 * 128
TRUCK = (750, F - 90)
CAPSULE = (TRUCK[0] - 60, TRUCK[1] - 70)
# the lay-by's loading gantry: four steel steps up to its deck, which reaches over the truck's
# bed (the hero drops from its end onto the bed in front of the capsule)
STAIRS = ((300, 360, F - 60), (360, 420, F - 120), (420, 480, F - 180), (480, 540, F - 240))
DECK = (540, TRUCK[0], F - 290)
# the quarry: the truck stops under the bench's west arm, where a hatch in the boards lies over
# its bed in front of the capsule; the lift beyond its bonnet takes him up to the bench, whose
# east arm holds the gunner and the winch over the gate
STOP = 3100                          # where the route drives the truck to wait for the gate
PARK = STOP - 20                     # where it comes to rest (it brakes short of the mark)
# a wheel chock a little before its front tyre there, lower than a hop and than what the truck
# climbs: left standing, the truck crept on by up to 75 px, and the hatch no longer opened over
# its bed (he came down on the capsule). It creeps up against the chock and rests there, its
# soft front tyre giving about 10 px.
CHOCK = (PARK + 124 + 50 + 14, PARK + 124 + 50 + 40, 14)
REST = CHOCK[0] - 124 - 50 + 10
BENCH = (3447, 4000, F - 320)        # the bench's east arm (x0, x1, top)
BENCH_W = (2944, 3347)               # its west arm, over the waiting truck
# the hatch in the west arm: walking west off its east lip he comes down on the bed of the truck
# at rest, between the capsule's front lashing (8 px before the truck's centre) and the cab's
# roof (70 px past it); wide enough for him to fall through clear
HATCH = (PARK - 2, PARK + 56)
# a guard rail at the east arm's west end, by the lift's top: the gunner cannot follow him off
# the arm (the lift sank under its wreck, with him on it, when it was shot down there), so
# backing away from it he stays well east of the hatch (falling onto the bed before the gate
# is open, he could not get back to the winch: the lift stays up). A rail at the hatch itself
# had him hop it, and from a hop's height he fell through the truck's bed.
RAIL_E = (BENCH[0], BENCH[0] + 6, 28)
LIFT = 3397                          # the lift's centre, between the two arms
GATE = 3960                          # the quarry gate across the road, under the east arm's end
CREEK = (7000, 7096)                 # the creek (narrow enough for the truck to roll over) and its plank
BEAM = 16                            # the thickness of the beam under the creek's plank
BASE = 8700                          # the base's gate, the exit beyond it
SHELF = F - 290                      # the roadside shelves that hold fuel barrels, over the truck
SHELVES = (6000, 8300)
# the timber racks of the last stretch, over the truck's roof like the shelves: strewn on the
# road, the planks were shoved on into a heap the truck could not climb
RACKS = (6650, 7350, 7950, 8550)
RACKS_B = (4620,)                    # and the quarry road's

KINDS = {
    "a": {"Action_com": {"physics": 2}, "BarrelFuel_com": {"physics": 3}, "Chest_com": {"physics": 1},
          "Creator_com": {"physics": 3}, "Music_com": {"physics": 2}, "Respawn_com": {"physics": 4},
          "Rope_com": {"physics": 19}, "Supply_com": {"physics": 3}, "TimeMachineCargo_com": {"physics": 1},
          "Truck_com": {"physics": 1}, "Trigger_com": {"triggers": 8}},
    "b": {"Action_com": {"physics": 15}, "BarrelFuel_com": {"physics": 4}, "Creator_com": {"physics": 4},
          "Music_com": {"physics": 1}, "RobotGun_com": {"physics": 1}, "Supply_com": {"physics": 4},
          "Velevator_com": {"physics": 1}, "Respawn_com": {"respawns": 4}, "Trigger_com": {"triggers": 10}},
    "c": {"BarrelFuel_com": {"physics": 1}, "Creator_com": {"physics": 3}, "Exit_com": {"physics": 1},
          "Supply_com": {"physics": 3}, "Respawn_com": {"respawns": 3}, "Trigger_com": {"triggers": 5}},
}
NAMES = {
    "a": {"wood_weak1", "wood_weak2", "wood_weak3", "wood_weak4", "wood_weak5", "wood_weak8", "rock2", "rock3",
          "rock4", "circle", "connect_place", "circle_connect_place", "joint_basic", "joint_static", "joint_strong"},
    "b": {"wood1", "wood2", "wood3", "wood4", "wood7", "wood_weak1", "wood_weak2", "wood_weak3", "wood_weak4",
          "wood_weak7", "wood_weak8", "rock2", "rock3", "rock4", "rock8", "rock9", "rock10", "rock11", "rock12",
          "circle", "connect_place", "circle_connect_place", "joint_basic", "joint_static", "joint_strong"},
    "c": {"wood1", "wood2", "wood3", "wood4", "wood5", "wood6", "wood7", "wood_weak1", "wood_weak2", "wood_weak3",
          "wood_weak4", "wood_weak5", "wood_weak6", "circle", "connect_place", "circle_connect_place",
          "joint_static"},
}
ALIASES = {"respawn1": ["Respawn_com"]}
SCENES = {}
LAYERS = ["ground", "bodies", "physics", "joints", "respawns", "triggers"]

# on foot: from the lay-by to the lift, up it, over the bench to the winch, down to the road and
# on to the exit (the drive is the truck's)
ROUTE = [(200, F, "start"), (STAIRS[0][0] - 16, F, "walk")]
for _x0, _x1, _top in STAIRS + (DECK,):
    ROUTE += [(_x0 + 10, _top, "step"), (_x1 - 16, _top, "walk")]
# off the deck's end onto the bed, through the cab and off the bonnet, up to the quarry's lift
ROUTE += [(DECK[1] + 14, F - 120, "drop"), (TRUCK[0] + 180, F - 120, "walk"), (TRUCK[0] + 200, F, "drop"),
          (LIFT - 80, F, "walk"), (LIFT, F, "walk"), (LIFT, BENCH[2], "lift"), (BENCH[0] - 16, BENCH[2], "walk"),
          (RAIL_E[1] + 16, BENCH[2], "over"), (BENCH[1] - 30, BENCH[2], "walk"), (RAIL_E[1] + 16, BENCH[2], "walk"),
          (BENCH[0] - 16, BENCH[2], "over"), (HATCH[1] + 4, BENCH[2], "walk"),
          ((HATCH[0] + HATCH[1]) / 2, F, "drop"), (CREEK[0] - 40, F, "walk"),
          (CREEK[1] + 40, F, "walk"), (BASE - 100, F, "walk"), (8940, F, "walk")]
FIRED_AT_START = ("creator1",)
DECKS = [(CREEK[0], F, CREEK[1], F + 18), (TRUCK[0] - 184, F - 120, TRUCK[0] + 185, F - 110)]


def build():
    L = Layout(72, 7)
    solids = []

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    solid(0, F, CREEK[0], H)
    solid(CREEK[1], F, W, H)
    solid(0, 200, 40, F)
    solid(W - 40, 200, W, F)
    solid(BENCH[0], BENCH[2], BENCH[1], BENCH[2] + 16)
    for x in SHELVES:
        solid(x - 30, SHELF, x + 30, SHELF + 14)
    for x in RACKS + RACKS_B:
        solid(x - 45, SHELF, x + 45, SHELF + 14)
    # the bench's rails at its ends: he does not walk off them
    solid(BENCH[1] - 6, BENCH[2] - 90, BENCH[1], BENCH[2])
    solid(BENCH_W[0], BENCH[2] - 90, BENCH_W[0] + 6, BENCH[2])
    solid(BENCH_W[0], BENCH[2], 3072, BENCH[2] + 16)
    solid(3072, BENCH[2], HATCH[0], BENCH[2] + 16)
    solid(HATCH[1], BENCH[2], BENCH_W[1], BENCH[2] + 16)
    solid(RAIL_E[0], BENCH[2] - RAIL_E[2], RAIL_E[1], BENCH[2])
    solid(CHOCK[0], F - CHOCK[2], CHOCK[1], F)
    for x0, x1, top in STAIRS:
        solid(x0, top, x1, F)
    solid(DECK[0], DECK[2], DECK[1], DECK[2] + 16)
    # the buffer behind the truck's tail: it does not roll back from under the deck's end
    solid(STAIRS[-1][1], F - 70, TRUCK[0] - 186, F)
    L.ground(CREEK[0], H - 24, CREEK[1], H)
    layby(L)
    quarry(L)
    creek(L)
    return L, solids


def layby(L):
    """Section a: the truck where he left it, the bluff's stones, the rotten roadblock."""
    P.respawn(L, 200, F, "respawn1").layer = "physics"
    P.creator(L, 512, 384, 1024, F + 64, "creator1", lock=True)
    P.trigger(L, 100, F - 128, 300, F, targetArea="creator1")
    P.trigger(L, 340, F - 128, 380, F, targetArea="creator1")
    level13.lashings(L, CAPSULE)
    L.com("physics", "Truck_com", TRUCK[0], TRUCK[1], 370, 150, alias="truck1", canUse=True)
    L.com("physics", "TimeMachineCargo_com", CAPSULE[0], CAPSULE[1], 90, 80, alias="capsule1", initialDamage=0)
    # on his way to the gantry, not behind him: he may come from level 13 with his rounds spent
    P.chest(L, 250, F, "silver", "chest1", [("ammoAK47", 3), ("aidkit", 1), ("coin", 60)])
    P.music(L, 60, F - 200, 80, F, "music1", "normal_music2", "action_music2")
    L.circle(900, F + 12, 20)
    L.body("rock4", 1100, F - 11, 41, 22)
    # the checkpoints along the road, each with its supply point and the next stretch's cells
    for k, (x, area) in enumerate(((860, "creator2"), (1880, "creator3"), (2780, "creatorQuarry"))):
        P.respawn(L, x + 60, F, "respawn%d" % (k + 2)).layer = "physics"
        P.supply(L, x + 120, F, "supply%d" % (k + 1)).layer = "physics"
        P.trigger(L, x, F - 128, x + 40, F, targetRespawn="respawn%d" % (k + 2), targetAlias="supply%d" % (k + 1),
                  targetArea=area)
    P.creator(L, 1024, 256, 2048, F + 64, "creator2", lock=True)
    P.creator(L, 2048, 256, 3072, F + 64, "creator3", lock=True)
    # the bluff's stones come down behind the truck
    for k, (name, x, w, hh) in enumerate((("rock2", 1500, 38, 39), ("rock3", 1640, 33, 30))):
        L.body(name, x, 300, w, hh)
        L.com("physics", "Action_com", x, 300, 8, 8, action="dropRock", alias="bluff%d" % (k + 1), delay=0,
              effect="fallingDust", sound="none")
    P.trigger(L, 1960, F - 128, 2000, F, targetAlias="bluff1")
    P.trigger(L, 2100, F - 128, 2140, F, targetAlias="bluff2")
    P.music(L, 2160, F - 200, 2180, F, "music2", "normal_music3", "action_music1")
    # the roadblock: rotten planks on two posts pinned to a kerb (the truck breaks weak planks)
    bx = 2400
    L.body("connect_place", bx, F - 7, 200, 14)
    for name, dx in (("wood_weak1", -36), ("wood_weak4", 36)):
        L.body(name, bx + dx, F - 12 - 42, 84, 18, rotation=90)
        L.joint("joint_static", bx + dx, F - 13)
    for k, name in enumerate(("wood_weak2", "wood_weak3")):
        y = F - 40 - 30 * k
        L.body(name, bx, y, 80 if k == 0 else 82, 18)
        L.joint("joint_basic", bx - 36, y)
        L.joint("joint_basic", bx + 36, y)
    L.body("circle_connect_place", bx + 120, F - 6, 12, 12, circle=True)
    L.body("wood_weak8", bx + 120 + 28, F - 8, 62, 16)
    L.joint("joint_static", bx + 122, F - 6)
    # a rotten board by the west wall, behind the truck (lying on the road ahead, boards were
    # shoved on by its front tyre)
    L.body("wood_weak5", 150, F - 8, 68, 16)
    # the barrels stand off the road (the truck jams on one): by the west wall, on the buffer
    for k, (x, y) in enumerate(((55, F), (80, F), ((STAIRS[-1][1] + TRUCK[0] - 186) / 2, F - 70))):
        L.com("physics", "BarrelFuel_com", x, y - 15, 22, 30, alias="barrel%d" % (k + 1), damage=3)
    P.trigger(L, 2600, F - 128, 2640, F, targetAlias="supply3")


def quarry(L):
    """Section b: the quarry. Its gate of planks stops the truck under the bench's west arm; he
    goes out over the bonnet to the lift, up to the bench's east arm, where the robot gunner
    patrols, to the winch at its end, which lets the gate's joints go (and shakes the face's
    stones down onto the bench); back along the bench and down through the hatch onto the
    truck's bed; then a rotten roadblock."""
    x0, x1, top = BENCH
    P.respawn(L, 3300, F, "respawn5")
    P.supply(L, 3250, F, "supply4").layer = "physics"
    P.creator(L, 3072, 256, 4096, F + 64, "creatorQuarry", lock=True)
    P.trigger(L, 3290, F - 128, 3330, F, targetRespawn="respawn5", targetAlias="supply4")
    # the lift: its platform flush with the road; stepping on it sends it up to the bench (the
    # trigger sits low: the truck's centre misses it)
    L.com("physics", "Velevator_com", LIFT, F + 10, 100, 20, alias="lift1", targetAlias="null",
          currentState="down", lowerLimit=top + 10, upperLimit=F + 10)
    P.trigger(L, LIFT - 30, F - 60, LIFT + 30, F, targetAlias="lift1")
    L.area("physics", "Music_com", 3240, F - 200, 3256, F, alias="musicQuarry", forceSwitch=True,
           transition="none", actionCondition=1, actionTrack="action_music3", normalTrack="normal_music3",
           fadeSpeed=0.075)
    # the bench's checkpoint: named as the lift brings him up (a death on the lift's top, short
    # of the east arm, put him back on the road under a lift that stays up), its point on the
    # west arm, out of the gunner's reach past the east arm's rail
    P.respawn(L, BENCH_W[1] - 90, top, "respawn6")
    P.trigger(L, LIFT - 40, top - 128, LIFT + 40, top, targetRespawn="respawn6", targetArea="creatorBench")
    P.supply(L, x0 + 100, top, "supply5").layer = "physics"
    P.trigger(L, 3600, top - 128, 3640, top, targetAlias="supply5")
    P.creator(L, 3520, 128, 3900, 300, "creatorBench", lock=False)
    # the robot gunner: patrol limits 400 and 800 of the section, 3472 to 3872 in the level
    L.com("physics", "RobotGun_com", 3672, top - 40, 34, 80, alias="robotGun1", attackDir=1,
          enableLimit=True, lowerLimit=400 + 3072, upperLimit=800 + 3072)
    L.com("physics", "BarrelFuel_com", 3760, top - 15, 22, 30, alias="barrel4", damage=3)
    # the gate: two posts pinned to a kerb, three planks across them; the winch's actions let all
    # eight joints go, a step apart
    joints = []
    L.body("connect_place", GATE, F - 7, 200, 14)
    for name, dx in (("wood1", -30), ("wood2", 30)):
        L.body(name, GATE + dx, F - 12 - 42, 84, 18, rotation=90)
        L.joint("joint_static", GATE + dx, F - 13)
        joints.append((GATE + dx, F - 13))
    for k, name in enumerate(("wood3", "wood4", "wood7")):
        y = F - 30 - 24 * k
        L.body(name, GATE, y, (82, 68, 82)[k], 18)
        for dx in (-30, 30):
            L.joint("joint_basic", GATE + dx, y)
            joints.append((GATE + dx, y))
    for k, (x, y) in enumerate(sorted(joints, key=lambda j: j[1])):
        L.com("physics", "Action_com", x, y, 8, 8, action="destroyJoint", alias="quarryGate", delay=0.2 * k,
              effect="fallingDust", sound="none")
    # the quarry's blasting charges at the gate's feet, one either side, fired with the winch:
    # they splinter its planks (let down whole, a plank wedged under the truck's front tyre)
    for dx in (-52, 52):
        L.com("physics", "BarrelFuel_com", GATE + dx, F - 14 - 15, 22, 30, alias="quarryGate", damage=3)
    # the winch at the east arm's end; the face's stones held over the bench come down with it
    P.trigger(L, x1 - 60, top - 128, x1 - 20, top, targetAlias="quarryGate")
    for k, (name, x, w, hh) in enumerate((("rock2", 3560, 38, 39), ("rock3", 3610, 33, 30), ("rock8", 3660, 51, 35),
                                          ("rock9", 3720, 36, 31), ("rock10", 3770, 33, 32), ("rock11", 3820, 29, 23),
                                          ("rock12", 3870, 33, 30))):
        L.body(name, x, 200, w, hh)
        L.com("physics", "Action_com", x, 200, 8, 8, action="dropRock", alias="quarryGate", delay=0.8 + 0.3 * k,
              effect="fallingDust", sound="none")
    P.creator(L, 4096, 128, 5120, F + 64, "creatorQuarry2", lock=True)
    P.trigger(L, 4000, F - 128, 4040, F, targetArea="creatorQuarry2")
    L.body("rock4", 4700, F - 11, 41, 22)
    L.circle(4900, F + 12, 20)
    P.respawn(L, 4500, F, "respawn7")
    P.supply(L, 4560, F, "supply6").layer = "physics"
    P.trigger(L, 4440, F - 128, 4480, F, targetRespawn="respawn7", targetAlias="supply6", targetArea="creatorQuarry3")
    P.creator(L, 5120, 256, 6144, F + 64, "creatorQuarry3", lock=True)
    # the second roadblock: rotten planks the truck smashes, one end pinned to a stake
    bx = 5400
    L.body("connect_place", bx, F - 7, 200, 14)
    for name, dx in (("wood_weak1", -36), ("wood_weak4", 36)):
        L.body(name, bx + dx, F - 12 - 42, 84, 18, rotation=90)
        L.joint("joint_static", bx + dx, F - 13)
    for k, name in enumerate(("wood_weak2", "wood_weak3")):
        y = F - 40 - 30 * k
        L.body(name, bx, y, 80 if k == 0 else 82, 18)
        L.joint("joint_basic", bx - 36, y)
        L.joint("joint_basic", bx + 36, y)
    L.body("circle_connect_place", bx + 130, F - 6, 12, 12, circle=True)
    L.body("wood_weak8", bx + 158, F - 8, 62, 16)
    L.joint("joint_strong", bx + 132, F - 6)
    L.body("wood_weak7", RACKS_B[0], SHELF - 8, 62, 16)
    P.respawn(L, 5640, F, "respawn8")
    P.supply(L, 5700, F, "supply7").layer = "physics"
    P.trigger(L, 5580, F - 128, 5620, F, targetRespawn="respawn8", targetAlias="supply7", targetArea="creatorCreek1")
    L.com("physics", "BarrelFuel_com", SHELVES[0], SHELF - 15, 22, 30, alias="barrel7", damage=3)
    # the truck through the gate: a checkpoint for a driver too
    P.trigger(L, GATE + 140, F - 200, GATE + 180, F, targetRespawn="respawn7")
    P.trigger(L, 5300, F - 128, 5340, F, targetAlias="supply7")


def creek(L):
    """Section c: the creek's plank bridge, the last stretch under the pylons, the base's wall
    and the exit."""
    P.creator(L, 6144, 256, 7168, F + 64, "creatorCreek1", lock=True)
    P.creator(L, 7168, 256, 8192, F + 64, "creatorCreek2", lock=True)
    P.creator(L, 8192, 256, 9176, F + 64, "creatorCreek3", lock=True)
    P.respawn(L, 6400, F, "respawn9")
    P.supply(L, 6460, F, "supply8").layer = "physics"
    # just past the respawn point: a load there builds the stretch beyond the creek too (a
    # creator acts once, so this is its one caller)
    P.trigger(L, 6440, F - 128, 6480, F, targetRespawn="respawn9", targetAlias="supply8", targetArea="creatorCreek2")
    x0, x1 = CREEK
    deck = F + 9
    L.body("connect_place", x0, deck, 24, 18)
    L.body("connect_place", x1, deck, 24, 18)
    L.body("wood1", (x0 + x1) / 2, deck, 84, 18)
    L.joint("joint_static", x0 + 8, deck)
    L.joint("joint_static", x1 - 8, deck)
    # the timber beam the plank rests on, from bank to bank: if the welds give (a load at a
    # later checkpoint, the truck's weight) the plank still lies level with the road
    L.ground(x0, F + 18, x1, F + 18 + BEAM)
    L.body("circle_connect_place", (x0 + x1) / 2, H - 34, 20, 20, circle=True)
    # a fall between the planks onto the creek's stakes kills: there is no way up out of it
    P.trigger(L, x0 + 12, F + 60, x1 - 12, H - 8, once=False, deathly=True, reactionFor="everyone")
    P.respawn(L, 7600, F, "respawn10")
    P.supply(L, 7660, F, "supply9").layer = "physics"
    P.trigger(L, 7540, F - 128, 7580, F, targetRespawn="respawn10", targetAlias="supply9",
              targetArea="creatorCreek3")
    # planks stacked three high on the timber racks of the last stretch
    stacks = ((("wood2", 80, 18), ("wood_weak1", 84, 18), ("wood5", 70, 17)),
              (("wood3", 82, 18), ("wood_weak2", 80, 18), ("wood4", 68, 22)),
              (("wood_weak3", 82, 18), ("wood6", 76, 20), ("wood_weak4", 68, 22)),
              (("wood7", 82, 18), ("wood_weak5", 70, 17), ("wood_weak6", 76, 20)))
    for x, stack in zip(RACKS, stacks):
        y = SHELF
        for name, w, t in stack:
            L.body(name, x, y - t / 2, w, t)
            y -= t
    L.circle(8000, F + 12, 20)
    L.com("physics", "BarrelFuel_com", SHELVES[1], SHELF - 15, 22, 30, alias="barrel8", damage=3)
    P.respawn(L, 8600, F, "respawn11")
    P.supply(L, 8660, F, "supply10").layer = "physics"
    P.trigger(L, 8540, F - 128, 8580, F, targetRespawn="respawn11", targetAlias="supply10")
    P.trigger(L, 8780, F - 128, 8820, F, targetAlias="supply10")
    # the exit: the truck's centre comes no farther east than 8990 (its nose against the level's
    # end), and the exit takes the truck's centre as the hero's
    L.area("physics", "Exit_com", 8860, F - 200, 8990, F, alias="exit1", levelAlias="level15",
           respawnAlias="respawn1", useKeyObject=True, keyObjectAlias="capsule1")


# ------------------------------------------------------------------------ the art
def art():
    fg = [R.stair_block(x0, x1, top, F) for x0, x1, top in STAIRS] + [R.steel_deck(*DECK)]
    fg += [R.buffer(STAIRS[-1][1], TRUCK[0] - 186, F - 70, F)]
    fg += [R.shelf(x - 30, x + 30, SHELF, F) for x in SHELVES]
    fg += [R.shelf(x - 45, x + 45, SHELF, F) for x in RACKS + RACKS_B]
    fg += [R.ditch(CREEK[0], CREEK[1], F, H), creek_water(), R.hazard_post(CREEK[0] - 14, F), R.hazard_post(CREEK[1] + 14, F),
          R.planks_deck(BENCH[0], BENCH[1], BENCH[2]), R.planks_deck(BENCH_W[0], HATCH[0], BENCH[2]),
          R.planks_deck(HATCH[1], BENCH_W[1], BENCH[2]), R.hazard_post((RAIL_E[0] + RAIL_E[1]) / 2, BENCH[2], RAIL_E[2]),
          chock()]
    bg = [R.gantry(STAIRS, DECK, F), R.crates(60, F, 2), R.road_sign(1240, F, "BASE 12 KM"), R.cliff(1300, 2100, F, 180), R.scrub(1000, F),
          R.wreck(2600, F), R.fence(2800, 3200, F), R.cliff(3072, 4600, F, 120),
          R.tower(BENCH[0], BENCH[1], BENCH[2], F), R.tower(BENCH_W[0], BENCH_W[1], BENCH[2], F), R.road_sign(2600, F, "QUARRY"), R.lamp(LIFT + 200, F),
          R.crates(4700, F, 3), R.scrub(5000, F, 4), R.road_sign(6200, F, "BASE 2 KM"), R.far_smoke(6800, F),
          R.fence(7400, 8600, F), R.bunker(BASE - 60, W - 40, F, 320), R.gate_frame(BASE - 80, F, F - 330),
          R.lamp(BASE - 200, F)]
    bg += [R.pole(x + 24, F, F - SHELF + 20) for x in SHELVES + RACKS + RACKS_B]
    for x in range(700, 9000, 640):
        bg.append(R.pole(x, F))
        if x + 640 < 9000:
            bg.append(R.wires(x, x + 640, F))
    for x in range(5400, 6900, 300):
        bg.append(R.tree(x + R.h(x, 3) % 80, F, 180 + R.h(x, 5) % 80))
    return fg, bg


def chock():
    """The wheel stop the truck waits against in the quarry: a steel block, hazard-striped."""
    def draw(p):
        x0, x1, ht = CHOCK
        p.rect(x0 - 1, F - ht - 1, x1 - x0 + 2, ht + 1, R.OUTLINE)
        p.rect(x0, F - ht, x1 - x0, ht, R.SIGNAL)
        p.rects([(x, F - ht, 4, ht) for x in range(int(x0) + 3, int(x1) - 2, 8)], R.OUTLINE)
        p.rect(x0, F - ht, x1 - x0, 2, R.STEEL_HL)
    return draw


def creek_water():
    """The creek under its plank: the beam on two posts standing in dark water, the water's lit
    ripples, and the stakes' tips showing through."""
    def draw(p):
        x0, x1 = CREEK
        top = F + 18 + BEAM
        p.rect(x0 + 10, top + 30, x1 - x0 - 20, H - top - 30, "#26404C")
        p.rect(x0 + 10, top + 30, x1 - x0 - 20, 3, "#5C8797")
        p.rects([(x, top + 44 + 9 * (k % 3), 14, 2) for k, x in enumerate(range(int(x0) + 16, int(x1) - 24, 20))],
                "#3E6573")
        for px in (x0 + 14, x1 - 24):
            p.rect(px, top, 10, H - top, R.TIMBER_SHADE)
            p.rect(px, top, 2, H - top, R.TIMBER)
        p.rect(x0 - 2, F + 16, x1 - x0 + 4, BEAM + 4, R.OUTLINE)
        p.rect(x0, F + 18, x1 - x0, BEAM, R.TIMBER)
        p.rect(x0, F + 18, x1 - x0, 2, "#9A6A3C")
    return draw


def paint():
    L, solids = build()
    fg_decor, bg_features = art()
    fg = R.foreground(solids, [(60, CREEK[0]), (CREEK[1], W - 60)], fg_decor)
    bg = R.background(W, lambda x: F, bg_features)
    return L, fg, bg
