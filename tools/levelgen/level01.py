"""Level 1: the laboratory. The design on paper is tools/levelgen/level01.md; this module places
it. Coordinates are level pixels (x right, y down) on the 24 x 14 grid of 128-pixel cells.

Four floors, walked in a zigzag: F1 (floor line y 384) to the right, the lift down to F2 (768) to
the left, the hatch down to F3 (1280) to the right, the pull-out platform down to F4 (1664) to the
left, where the exit is.
"""
from layout import Layout

F1, F2, F3, F4 = 384, 768, 1280, 1664   # floor lines (top of the walkable ground)
C1, C2, C3, C4 = 128, 512, 896, 1408    # ceiling lines (bottom of the ceiling above)

# characters stand on their foot wheels: the component's centre is the body's centre
ZOMBIE_UP, HULK_UP, SKELETON_UP, HERO_UP = 31, 50, 31, 40

# the hero's reach, measured from his code (PlayerJump: impulse 120 on a 0.37 kg body under
# gravity 20 m/s2 lifts him about 84 px; air steering up to 150 px/s): every step up on the
# route is at most 64 px, every gap on the route at most 112 px and has a bridge or a way round
JUMP = 84

# The way a player goes from "respawn1" to the exit, as the hero's foot positions (x, y) and how
# he gets from one to the next: "walk" along a floor, "step" up onto something, "drop" down,
# "ride" a lift or platform. levelgen checks the layout against it: ground under every step, room
# for the hero, the cells of locked creator areas built before he comes near them.
ROUTE = [
    (240, F1, "start"), (880, F1, "walk"), (900, F1 - 56, "step"), (1280, F1 - 56, "walk"),
    (1300, F1, "drop"), (2824, F1, "walk"), (2824, F2, "ride"),
    (1360, F2, "walk"), (1340, F2 - 64, "step"), (1024, F2 - 64, "walk"), (1004, F2, "drop"),
    (192, F2, "walk"), (192, 1088, "drop"), (448, 1088, "walk"), (448, F3, "drop"),
    (2784, F3, "walk"), (2784, F4, "ride"), (200, F4, "walk"),
]
# shallow notches in the floors (the trap gate's slot, the recesses the lifts rest in, the acid
# trenches): the art cuts them clean into the slab's mass
NOTCHES = [(1150, F3, 1222, F3 + 16), (2768, F2, 2880, F2 + 24), (2720, F4, 2848, F4 + 32),
           (2288, F3, 2344, F3 + 96), (1408, F4, 1664, F4 + 96)]
# tutorial boards that stand where the one before stood: the first is hidden as the second shows
BOARD_HANDOVERS = {("tutorial2", "tutorial4"), ("tutorial4", "tutorial5")}
# what calls creator areas without a trigger: the intro scene builds the start's surroundings
FIRED_AT_START = ("creator0",)


def build():
    L = Layout(24, 14)
    solids = []   # (x0, y0, x1, y1): the ground the art draws as walls and floors
    thin = []     # thin platforms (catwalks, shelves): ground drawn as steel grating

    def solid(x0, y0, x1, y1):
        solids.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    def platform(x0, y0, x1, y1):
        thin.append((x0, y0, x1, y1))
        L.ground(x0, y0, x1, y1)

    # ---------------------------------------------------------------- the shell and the floors
    solid(0, 0, 3072, C1)                  # roof
    solid(0, 0, 128, 1792)                 # left wall
    solid(2944, 0, 3072, 1792)             # right wall
    # F1 floor, cut for the lift shaft (x 2768..2880)
    solid(128, F1, 2768, C2)
    solid(2880, F1, 2944, C2)
    # F2 floor: the hatch hole at the far left (x 128..256); a 20-px recess where the lift rests
    solid(256, F2, 2768, C3)
    solid(2768, F2 + 24, 2880, C3)
    solid(2880, F2, 2944, C3)
    # F3 floor: the gate slot at the trap room, the acid trench (x 2288..2344, 96 deep) and the
    # pull-out shaft (x 2720..2848)
    solid(128, F3, 1150, C4)
    solid(1150, F3 + 16, 1222, C4)         # the slot the trap's gate lies in, flush with the floor
    solid(1222, F3, 2288, C4)
    solid(2288, F3 + 96, 2344, C4)
    solid(2344, F3, 2720, C4)
    solid(2848, F3, 2944, C4)
    # the bottom: the acid pit (x 1408..1664, 96 deep) and the recess where the pull-out rests
    solid(128, F4, 1408, 1792)
    solid(1408, F4 + 96, 1664, 1792)
    solid(1664, F4, 2720, 1792)
    solid(2720, F4 + 32, 2848, 1792)
    solid(2848, F4, 2944, 1792)

    # ---------------------------------------------------------------- F1: the entrance wing
    solid(896, F1 - 56, 1280, F1)          # a raised plinth: the first jump (56 px)
    platform(1296, F1 - 122, 1488, F1 - 106)  # catwalk past the plinth: the first secret (66 px up from it)
    solid(2112, C1, 2240, C1 + 128)        # a low doorway (128 high) that the barricade fills
    # F2 details
    solid(1024, F2 - 64, 1344, F2)         # the raised floor where the giant zombie walks
    # F3 details
    platform(128, 1088, 448, 1120)         # landing ledge under the hatch (a 320-px drop)
    L.circle(448, 1104, 16)                # its rounded lip
    # the high ledge: 104 px up, out of the hero's reach (84 px) from the floor; from the top of
    # the cart (42 px high) pushed against the curb it is 62
    platform(680, F3 - 104, 850, F3 - 88)
    solid(200, F3 - 16, 248, F3)            # the kerb that keeps the cart off the wall (he stands on it to push)
    solid(664, F3 - 16, 680, F3)            # the curb the cart stops at, under the ledge's edge
    solid(1100, C3, 1220, F3 - 104)        # the trap room's doorway lintel (doorway 104 high)
    solid(1424, C3, 1680, 1104)            # the cage's lintel
    solid(1728, C3, 1792, 1088)            # the wall above the double door
    solid(2528, C3, 2560, 1152)            # the vault's left wall
    platform(2560, 1152, 2816, 1168)       # the vault's floor; its hatch (x 2816..2944) drops to F3
    # a low duct over the acid trench and on either side of it: under its 88 px of headroom the
    # hero (48 px of body) cannot jump the raised leaf (64 px), so the drawbridge's button
    # matters, and the giant (92 px) cannot come under it into the trench
    solid(2224, C3, 2392, F3 - 88)
    # F4 details: none but the pit and the bridge (below)

    # ---------------------------------------------------------------- start (F1)
    L.com("respawns", "Respawn_com", 240, F1 - HERO_UP, alias="respawn1", targetAlias="null",
          impulseX=0, impulseY=0)
    L.com("physics", "CameraAnchor_com", 480, 250, 24, 24, alias="cameraIntro1")
    L.com("physics", "CameraAnchor_com", 2180, 250, 24, 24, alias="cameraIntro2")
    L.area("physics", "Script_com", 176, 280, 304, F1, alias="scriptIntro", scriptName="s1_intro")
    # the intro scene calls it before its pan, which reaches the tanks: zombie1 is built and walks
    # there (the barricade's cells, from x 2048, wait for creator1 and are built in one go)
    L.area("physics", "Creator_com", 136, 136, 2040, F1 - 8, alias="creator0", lockCells=False)
    L.com("physics", "GameTutorial_com", 470, 236, 64, 48, alias="tutorial1", kind="heroControls",
          isVisible=False)
    music(L, 150, 230, 420, F1, "music1", "quiet_music1", "action_music1")
    L.body("corpse1", 700, F1 - 15, 24, 30)
    lamp(L, "LightLamp1_com", 620, C1 + 22, "lamp1", True, cone=(620, 272, 220, 230))
    L.com("backObjects", "WallFanBig_com", 184, 206, 64, 64, animationReverse=False, animationSpeed=1)
    trigger(L, 820, 250, 880, F1, targetAlias="tutorial1")                         # hide the controls board
    # on the plinth: the explore board, and the right wing's cells are built ahead of the hero
    trigger(L, 900, F1 - 160, 960, F1 - 56, targetAlias="tutorial3", targetArea="creator1")
    L.com("physics", "GameTutorial_com", 1040, 180, 64, 48, alias="tutorial3", kind="exploreWorld",
          isVisible=False)
    chest(L, 1392, F1 - 122, "bronze", "chest1", [("coin", 40)])
    trigger(L, 1150, 200, 1250, F1, targetAlias="tutorial2")
    L.com("physics", "GameTutorial_com", 1560, 190, 64, 48, alias="tutorial2", kind="mouseControls",
          isVisible=False)
    effect(L, 1452, C1 + 14, "steamF1", "smokeWhite", 0.35, (-8, -6), (8, 14))
    music(L, 1330, 200, 1390, F1, "music2", "normal_music1", "action_music1")
    # the first zombie walks alone past the tanks, out of sight of the catwalk's jump (a zombie
    # sees 400 px); the mouse board hangs before him, the reload board where he falls, the
    # switch board in front of the barricade
    zombie(L, "Zombie_com", 1820, F1, "zombie1", 1720, 1960)
    trigger(L, 1700, 200, 1760, F1, targetAlias="tutorial2")
    L.com("physics", "GameTutorial_com", 1700, 196, 64, 48, alias="tutorial4", kind="reloadWeapon",
          isVisible=False)
    trigger(L, 1740, 200, 1800, F1, targetAlias="supply1", targetArea="tutorial4")
    L.com("respawns", "Supply_com", 1770, F1 - 40, alias="supply1")
    L.com("backObjects", "LightWallLab1_com", 1760, 224, 52, 50, alias="null", targetAlias="null", light="on")
    trigger(L, 1960, 200, 2000, F1, targetAlias="tutorial4", targetArea="tutorial5")
    trigger(L, 1480, 200, 1540, F1, targetAlias="tutorial3")                      # hide the explore board
    L.com("physics", "GameTutorial_com", 1870, 196, 64, 48, alias="tutorial5", kind="switchWeapon",
          isVisible=False)
    barricade(L, 2176, F1)
    L.area("actions", "Creator_com", 1408, 136, 2936, F1 - 8, alias="creator1", lockCells=True)
    checkpoint(L, 2270, 2330, F1, 2, creator="creator11")
    zombie(L, "Zombie_com", 2400, F1, "zombie2", 2300, 2500)
    zombie(L, "Zombie_com", 2540, F1, "zombie3", 2460, 2620)
    lamp(L, "LightLamp1_com", 2440, C1 + 22, "null", True, cone=(2440, 272, 220, 230))
    trigger(L, 2640, 200, 2700, F1, targetAlias="tutorial6")
    L.com("physics", "GameTutorial_com", 2692, 196, 64, 48, alias="tutorial6", kind="actionElevator",
          isVisible=False)
    # the lift: platform 100 x 20 with its top flush with the floor it stands at
    L.com("physics", "Velevator_com", 2824, F1 + 10, 100, 20, alias="elevator1", targetAlias="null",
          currentState="up", lowerLimit=F1 + 10, upperLimit=F2 + 10)
    L.area("physics", "Creator_com", 2400, 520, 2936, F2 - 8, alias="creator11", lockCells=False)

    # ---------------------------------------------------------------- F2: the store rooms
    checkpoint(L, 2700, 2760, F2, 3, creator="creator2", supply_dx=-80)
    music(L, 2640, 600, 2700, F2, "music3", "normal_music2", "action_music2")
    L.com("physics", "ShopTerminal_com", 2600, F2 - 32, 48, 64, alias="terminal1", targetAlias="shopStorage1",
          terminalID=1, itemKind1="ammoAK47", itemPrice1=60, itemQuantity1=6, itemKind2="aidkit", itemPrice2=120,
          itemQuantity2=3, itemKind3="armor", itemPrice3=250, itemQuantity3=1, itemKind4="weaponShotgun",
          itemPrice4=400, itemQuantity4=1)
    # the delivery cabinet hangs from the ceiling over the corridor (its side walls are solid):
    # the hero walks under it, and what he buys drops out of its doors onto the floor
    L.com("physics", "ShopStorage_com", 2470, C2 + 62, 100, 124, alias="shopStorage1", targetAlias="null",
          delay=1)
    trigger(L, 2580, 600, 2640, F2, targetAlias="tutorial7")
    L.com("physics", "GameTutorial_com", 2560, 584, 64, 48, alias="tutorial7", kind="actionShop",
          isVisible=False)
    trigger(L, 2380, 600, 2440, F2, targetAlias="tutorial6")                       # hide the lift board
    chest(L, 2250, F2, "silver", "chest2", [("weaponShotgun", 1), ("ammoShotgun", 2)])
    trigger(L, 2280, 600, 2340, F2, targetAlias="tutorial8")
    L.com("physics", "GameTutorial_com", 2140, 584, 64, 48, alias="tutorial8", kind="actionWeapon",
          isVisible=False)
    L.com("physics", "BackDoor1_com", 1960, F2 - 70, 96, 140, alias="backDoor1", targetAlias="null", delay=0.3,
          exitRespawn="null", exitLevel="null", isOpen=False, canEnter=False, quickAnim=False,
          enemyKind1="zombie", enemyQuantity1=2, enemyKind2="none", enemyQuantity2=0, enemyKind3="none",
          enemyQuantity3=0)
    trigger(L, 1880, 600, 1940, F2, targetAlias="backDoor1")                       # it opens behind him
    effect(L, 2080, C2 + 12, "steamF2", "smokeWhite", 0.4, (-6, -4), (6, 12))
    L.body("wood2", 2040, F2 - 9, 80, 18)
    L.body("wood_weak3", 1830, F2 - 9, 82, 18)
    L.body("wood_weak4", 1836, F2 - 29, 68, 22)
    L.body("wood_weak6", 1828, F2 - 50, 76, 20)
    zombie(L, "Zombie_com", 1700, F2, "zombie4", 1560, 1780)
    zombie(L, "ZombieArmor_com", 1620, F2, "zombieArmor1", 1480, 1760)
    wire(L, 1700, C2)
    lamp(L, "LightLamp1_com", 1560, C2 + 22, "lampF2", True, cone=(1560, 652, 220, 230))
    checkpoint(L, 1510, 1570, F2, 4, creator="creator3")
    L.com("physics", "BarrelFuel_com", 1400, F2 - 15, 22, 30, alias="barrel1", damage=3)
    hulk(L, 1190, F2 - 64, "hulk1", 1050, 1320)
    L.com("backObjects", "WallFanBig_com", 1090, 584, 64, 64, animationReverse=True, animationSpeed=0.5)
    L.com("backObjects", "LightWallLab1_com", 900, 600, 52, 50, alias="null", targetAlias="null", light="on")
    zombie(L, "Zombie_com", 760, F2, "zombie5", 560, 960)
    L.com("backObjects", "LightBarrel_com", 620, F2 - 22, 44, 44, alias="null", targetAlias="null", light="on")
    L.body("corpse2", 500, F2 - 15, 24, 30)
    # the hatch: a hinged floor plate over the hole down to F3, opened by the button beside it
    L.com("physics", "OpeningPlatformBig_com", 192, F2 + 9, 124, 18, alias="openingPlatform1", targetAlias="null",
          delay=0, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False, actionDelay=0)
    # the hinged platforms' motor cannot hold the big plate level: a stone wedged under its free
    # end does, until the button drops the stone; the wall under it keeps the hero up till then
    L.body("rock19", 246, F2 + 28, 19, 20)
    L.com("physics", "Action_com", 246, F2 + 28, 8, 8, action="dropRock", alias="openingPlatform1", delay=0,
          effect="fallingDust", sound="none")
    wall(L, 130, F2 + 18, 236, F2 + 26, "openingPlatform1", created=True)
    L.com("physics", "Button_com", 330, F2 - 20, 28, 40, alias="button1", targetAlias="openingPlatform1",
          currentState="up", once=True)
    trigger(L, 420, 600, 500, F2, targetAlias="tutorial10", targetArea="creator4")
    L.com("physics", "GameTutorial_com", 360, 584, 64, 48, alias="tutorial10", kind="actionKey", isVisible=False)
    L.area("actions", "Creator_com", 1024, 520, 2392, F2 - 8, alias="creator2", lockCells=True)
    L.area("actions", "Creator_com", 136, 520, 1016, F2 + 100, alias="creator3", lockCells=False)

    # ---------------------------------------------------------------- F3: the halls and the trap
    L.com("respawns", "Respawn_com", 300, 1088 - HERO_UP, alias="respawn5", targetAlias="null", impulseX=0,
          impulseY=0)
    trigger(L, 140, 980, 440, 1088, targetRespawn="respawn5", targetAlias="taskLights", targetArea="creator5")
    # the cart under the landing ledge (its wheels rest on the floor: centre 27 px up); a kerb
    # keeps it off the wall, so that the hero can get behind it and push it to the curb under the
    # high ledge
    L.com("physics", "Cart_com", 360, F3 - 27, 98, 54)
    L.com("physics", "BackDoor1_com", 800, F3 - 104 - 70, 96, 140, alias="backDoor2", targetAlias="null",
          delay=0, exitRespawn="respawn9", exitLevel="null", isOpen=True, canEnter=True, quickAnim=True,
          enemyKind1="none", enemyQuantity1=0, enemyKind2="none", enemyQuantity2=0, enemyKind3="none",
          enemyQuantity3=0)
    chest(L, 720, F3 - 104, "gold", "chest4", [("trophyAccuracy", 1), ("coin", 60)])
    trigger(L, 690, F3 - 232, 770, F3 - 104, targetAlias="tutorial11", targetArea="creator7")
    L.com("physics", "GameTutorial_com", 600, 970, 64, 48, alias="tutorial11", kind="actionKey", isVisible=False)
    L.com("backObjects", "LightBox_com", 600, F3 - 22, 44, 44, alias="null", targetAlias="null", light="on")
    skeleton(L, 860, "skeleton1", 740, 950)
    zombie(L, "Zombie_com", 920, F3, "zombie6", 780, 960)
    L.body("wood5", 930, F3 - 9, 70, 17, rotation=0)
    chest(L, 1062, F3, "bronze", "chest3", [("aidkit", 2)])
    trigger(L, 990, 1150, 1030, F3, targetAlias="tutorial9")
    L.com("physics", "GameTutorial_com", 868, 1010, 64, 48, alias="tutorial9", kind="useAidkit", isVisible=False)
    L.com("backObjects", "LightBarrel_com", 1004, F3 - 22, 44, 44, alias="null", targetAlias="null", light="on")
    # after a death inside the sprung trap the hero comes back at respawn5, outside the sealed
    # doorway: the trap's trigger arms this one over the respawn point, which opens the trap
    # again ("s1_openTrap"; once played, the switch's later call of it only logs)
    trigger(L, 140, 980, 440, 1088, alias="trapReturn", active=False, targetAlias="scriptOpenTrap")
    trap_room(L)
    L.area("actions", "Creator_com", 136, 904, 1090, F3 - 8, alias="creator4", lockCells=False)
    L.area("actions", "Creator_com", 1096, 904, 1796, F3 - 8, alias="creator5", lockCells=True)

    # after the double door
    checkpoint(L, 1830, 1890, F3, 6, creator="creator6")
    music(L, 1900, 1150, 1960, F3, "music5", "normal_music3", "action_music3")
    L.com("backObjects", "LightBox_com", 1960, F3 - 22, 44, 44, alias="null", targetAlias="null", light="on")
    L.com("backObjects", "LightWallLab1_com", 2172, 990, 52, 50, alias="null", targetAlias="null", light="on")
    L.com("shadows", "LightFog1_com", 2172, 1120, 200, 260, alias="null", targetAlias="null", light="on")
    L.body("corpse4", 2130, F3 - 15, 24, 30)
    zombie(L, "Zombie_com", 2000, F3, "zombie7", 1940, 2120)
    zombie(L, "Zombie_com", 2120, F3, "zombie10", 2040, 2200)
    # the acid trench under the low duct and its drawbridge: a hinged leaf standing up until the
    # button before the duct lowers it (the motor lifts the small leaf; the big one it could not)
    L.com("physics", "Button_com", 2150, F3 - 20, 28, 40, alias="button2", targetAlias="drawbridge1",
          currentState="up", once=True)
    L.com("physics", "OpeningPlatformSmall_com", 2288 + 25, F3 + 7, 64, 14, alias="drawbridge1",
          targetAlias="null", delay=0, currentDir="up", lowerLimit=-90, upperLimit=0, autoAction=False,
          actionDelay=0)
    wall(L, 2288, F3 + 14, 2344, F3 + 22, "drawbridge1", created=False)   # props the lowered leaf
    trigger(L, 2290, F3 + 46, 2342, F3 + 96, once=False, deathly=True)
    hulk(L, 2500, F3, "hulk3", 2420, 2690)
    L.com("backObjects", "LightWallLab2_com", 2640, 1000, 28, 64, alias="null", targetAlias="null", light="on")
    trigger(L, 2600, 1180, 2660, F3, targetAlias="supply5", targetArea="creator8")
    L.com("respawns", "Supply_com", 2630, F3 - 40, alias="supply5")
    # the pull-out platform down to F4, worked by the button at the shaft's edge
    L.com("physics", "VPulloutPlatform_com", 2784, F3 + 10, 112, 20, alias="vpullout1", targetAlias="null",
          currentDir="up", lowerLimit=F3 + 10, upperLimit=F4 + 10, autoAction=True, actionDelay=4)
    L.com("physics", "Button_com", 2708, F3 - 20, 28, 40, alias="button3", targetAlias="vpullout1",
          currentState="up", once=False)
    L.area("actions", "Creator_com", 1800, 904, 2520, F3 - 8, alias="creator6", lockCells=False)
    # the vault above the shaft, reached only through the back door on the high block
    L.com("respawns", "Respawn_com", 2700, 1152 - HERO_UP, alias="respawn9", targetAlias="null", impulseX=0,
          impulseY=0)
    chest(L, 2620, 1152, "silver", "chest5", [("armor", 1), ("coin", 50)])
    # the fogs of war reach past their rooms by their soft rim (2.4 / 32 of their size), so that
    # the room itself lies under the opaque core: nothing shows through the rim
    L.area("physics", "FogOfWar_com", 2530, 874, 2974, 1174, alias="fogOfWar2", delay=0)
    trigger(L, 2580, 1040, 2800, 1152, targetAlias="fogOfWar2", targetArea="wallVault")
    # the vault's hatch, held shut by a prop until the hero is inside; then both give way
    # (mirrored: hinged at its right end, so that it hangs by the wall, clear of the pull-out shaft)
    L.com("physics", "OpeningPlatformBig_com", 2933 - 53, 1161, 124, 18, mirror=True, alias="wallVault",
          targetAlias="null", delay=0.5, currentDir="up", lowerLimit=0, upperLimit=90, autoAction=False,
          actionDelay=0)
    wall(L, 2818, 1170, 2944, 1178, "wallVault", created=True)
    L.area("actions", "Creator_com", 2528, 904, 2936, F3 - 8, alias="creator7", lockCells=False)

    # ---------------------------------------------------------------- F4: the cellars and the exit
    checkpoint(L, 2620, 2680, F4, 7, creator="creator9", alias="fogOfWar3")
    # (this one keeps its right edge at the shaft the hero comes down: its rim fades into the room)
    L.area("physics", "FogOfWar_com", 1800, 1386, 2720, 1686, alias="fogOfWar3", delay=0.2)
    music(L, 2560, 1540, 2620, F4, "music6", "quiet_music2", "action_music3")
    L.com("backObjects", "WallFanBig_com", 2560, 1480, 64, 64, animationReverse=False, animationSpeed=1)
    rope(L, 2400, C4)
    zombie(L, "Zombie_com", 2380, F4, "zombie8", 2200, 2500)
    zombie(L, "Zombie_com", 2150, F4, "zombie9", 2000, 2300)
    chest(L, 2260, F4, "bronze", "chest6", [("ammoAK47", 2), ("coin", 30)])
    L.body("corpse5", 2180, F4 - 15, 24, 30)
    L.com("backObjects", "LightBarrel_com", 2080, F4 - 22, 44, 44, alias="null", targetAlias="null", light="on")
    L.body("wood8", 2000, F4 - 8, 62, 16)
    cave_in(L)
    L.area("actions", "Creator_com", 1800, 1416, 2936, F4 - 8, alias="creator8", lockCells=True)
    bridge(L)
    # respawn8 lies before the bridge, past the cave-in, whose trigger names it: a hero who dies on
    # the bridge comes back on this side of the fallen stones
    checkpoint(L, 1280, 1340, F4, 8, creator="acidDestructor", respawn_x=1720)
    # clears what fell into the acid once the hero is over the bridge; it kills every body whose
    # box it touches, so it keeps clear of the pit's walls and floor, of the bridge and of the
    # centre of the acid's deadly trigger
    L.area("destroyers", "Destructor_com", 1420, F4 + 70, 1652, F4 + 86, alias="acidDestructor")
    skeleton(L, 1200, "skeleton2", 1080, 1380, floor=F4)
    lamp(L, "LightLamp1_com", 1100, C4 + 22, "null", True, cone=(1100, 1552, 220, 230))
    hulk(L, 960, F4, "hulk4", 800, 1150)
    L.area("actions", "Creator_com", 1096, 1416, 1796, 1780, alias="creator9", lockCells=True)
    effect(L, 640, C4 + 14, "smokeF4", "smokeGray", 0.6, (-10, -4), (10, 10))
    L.body("corpse6", 660, F4 - 15, 24, 30)
    final_fight(L)
    L.area("actions", "Creator_com", 136, 1416, 1090, F4 - 8, alias="creator10", lockCells=False)

    # ---------------------------------------------------------------- the trap room's timers and chains
    L.com("physics", "TaskManager_com", 1640, 1000, 32, 32, alias="taskOpenTrap", cycle=False, enable=False,
          targetAlias1="scriptOpenTrap", delay1=0, targetAlias2="doorDouble1", delay2=2.5,
          targetAlias3="null", delay3=0, targetAlias4="null", delay4=0)
    L.com("physics", "TaskManager_com", 1300, 1000, 32, 32, alias="taskLights", cycle=True, enable=False,
          targetAlias1="chainFlicker", delay1=2.2, targetAlias2="chainFlicker", delay2=0.12,
          targetAlias3="chainFlicker", delay3=1.1, targetAlias4="chainFlicker", delay4=0.1)
    L.com("physics", "ActionChain_com", 1300, C3 + 30, 16, 16, alias="chainFlicker", delay=0,
          targetAlias="lampFlicker", makeEffect="bgElectroShock")
    return L, solids, thin


# ------------------------------------------------------------------------ pieces
def trigger(L, x0, y0, x1, y1, **params):
    p = dict(alias="null", delay=0, targetAlias="null", targetArea="null", targetTrigger="null",
             targetRespawn="null", targetSpecialAbility="null", targetNPC="null", npcNextPoint="null",
             checkAchievement=False, active=True, once=True, reactionFor="hero", deathly=False,
             disableAttack=False)
    p.update(params)
    return L.area("triggers", "Trigger_com", x0, y0, x1, y1, **p)


def checkpoint(L, x0, x1, floor, n, creator="null", alias=None, supply_dx=60, respawn_x=None):
    """A respawn point with its checkpoint trigger and a supply point: the trigger names the respawn
    (where the hero returns after a death), calls the supply point (a chest of ammunition when he
    runs short) and fires a creator area ahead. The respawn point stands in the trigger unless
    respawn_x puts it elsewhere on the floor."""
    mid = (x0 + x1) / 2
    L.com("respawns", "Respawn_com", mid if respawn_x is None else respawn_x, floor - HERO_UP,
          alias="respawn%d" % n, targetAlias="null", impulseX=0, impulseY=0)
    supply = alias or "supply%d" % n
    if alias is None:
        L.com("respawns", "Supply_com", mid + supply_dx, floor - 40, alias=supply)
    trigger(L, x0, floor - 128, x1, floor, targetRespawn="respawn%d" % n, targetAlias=supply, targetArea=creator)


def music(L, x0, y0, x1, y1, alias, normal, action, force=True, transition="none"):
    L.area("physics", "Music_com", x0, y0, x1, y1, alias=alias, forceSwitch=force, transition=transition,
           actionCondition=2, actionTrack=action, normalTrack=normal, fadeSpeed=0.075)


def lamp(L, kind, x, y, alias, on, cone=None):
    L.com("backObjects", kind, x, y, 44, 46, alias=alias, targetAlias="null", light="on" if on else "off")
    if cone:
        cx, cy, w, h = cone
        L.com("shadows", "LightFog1_com", cx, cy, w, h, alias=alias, targetAlias="null", light="on" if on else "off")


def effect(L, x, y, alias, variety, interval, lower, upper):
    L.com("physics", "StaticEffect_com", x, y, 24, 16, alias=alias, enabled=True, variety=variety, interval=interval,
          cycle=True, lowerVelocityX=lower[0], lowerVelocityY=-upper[1], upperVelocityX=upper[0],
          upperVelocityY=-lower[1], dragX=0, dragY=0, lowerAngularVelocity=-20, upperAngularVelocity=20,
          angularDrag=0, sound="none")


def chest(L, x, floor, variety, alias, items):
    p = dict(variety=variety, alias=alias, targetAlias="null")
    for i in range(4):
        kind, qty = items[i] if i < len(items) else ("", 0)
        p["itemKind%d" % (i + 1)] = kind
        p["itemQuantity%d" % (i + 1)] = qty
    L.com("physics", "Chest_com", x, floor - 14, 32, 28, **p)


def zombie(L, kind, x, floor, alias, lo, hi):
    L.com("physics", kind, x, floor - ZOMBIE_UP, 28, 62, alias=alias, enableLimit=True, lowerLimit=lo,
          upperLimit=hi)


def hulk(L, x, floor, alias, lo, hi, attack=1):
    L.com("physics", "Hulk_com", x, floor - HULK_UP, 44, 96, alias=alias, enableLimit=True, lowerLimit=lo,
          upperLimit=hi, attackDir=attack)


def skeleton(L, x, alias, lo, hi, floor=F3):
    L.com("physics", "SkeletonBasic_com", x, floor - SKELETON_UP, 24, 62, alias=alias, enableLimit=True,
          lowerLimit=lo, upperLimit=hi, attackDir=1)


def wall(L, x0, y0, x1, y1, alias, created, target="null", once=False):
    L.area("physics", "DynamicWall_com", x0, y0, x1, y1, alias=alias, targetAlias=target, delay=0,
           created=created, once=once)


def barricade(L, x, floor):
    """Two weak planks standing on end, held rigid by two cross planks, fill the low doorway: the
    wrench (or a few rounds) breaks them. Built by creator1 with its joints."""
    top = floor - 84
    L.body("wood_weak1", x - 30, floor - 42, 84, 18, rotation=90)
    L.body("wood_weak1", x + 30, floor - 42, 84, 18, rotation=90)
    L.body("wood_weak2", x, top + 22, 80, 18)
    L.body("wood_weak2", x, top + 62, 80, 18)
    for jx in (x - 30, x + 30):
        for jy in (top + 22, top + 62):
            L.joint("joint_static", jx, jy)


def wire(L, x, ceiling):
    """A live cable from a ceiling outlet to a junction box: three wire segments between the two
    anchors. Shot through, it sparks and the lamp it feeds goes out."""
    L.com("physics", "WireOut_com", x, ceiling + 10, 12, 12, alias="wire1", targetAlias="chainWire")
    ys = [ceiling + 25, ceiling + 43, ceiling + 61]
    for y in ys:
        L.com("physics", "Rope_com", x, y, 6, 22, variety="wire")
    L.com("physics", "WireIn_com", x, ceiling + 76, 12, 12, alias="wire1in")
    for y in (ceiling + 15, ceiling + 34, ceiling + 52, ceiling + 71):
        L.joint("joint_strong", x, y)
    L.com("physics", "ActionChain_com", x, ceiling + 76, 16, 16, alias="chainWire", delay=0.3,
          targetAlias="lampF2", makeEffect="electroShock")


def rope(L, x, ceiling):
    """A crate-lid plank hangs on a rope from a hook in the ceiling over the zombies' walk: shoot
    the rope and it drops on them."""
    L.body("circle_connect_place", x, ceiling + 6, 12, 12, circle=True)
    ys = [ceiling + 20, ceiling + 38, ceiling + 56, ceiling + 74]
    for y in ys:
        L.com("physics", "Rope_com", x, y, 6, 22, variety="rope")
    L.body("wood4", x, ceiling + 93, 68, 22)
    L.joint("joint_strong", x, ceiling + 10)
    for y in (ceiling + 29, ceiling + 47, ceiling + 65):
        L.joint("joint_basic", x, y)
    L.com("physics", "Joint_com", x, ceiling + 83, 6, 6, variety="basic", effect="fallingDust", sound="jointDead")


def bridge(L):
    """A plank bridge over the acid pit of F4 (x 1408..1664): five planks held at both ends by
    connect places and to each other by joints that never break."""
    y = F4 + 6
    L.body("connect_place", 1402, y, 24, 12)
    L.body("connect_place", 1670, y, 24, 12)
    names = ["bridge1", "bridge2", "bridge1", "bridge2", "bridge1"]
    for i, name in enumerate(names):
        L.body(name, 1433 + 50 * i, y, 54, 12)
    L.joint("joint_strong", 1410, y)
    L.joint("joint_strong", 1659, y)
    for i in range(4):
        L.com("physics", "Joint_com", 1458 + 50 * i, y, 6, 6, variety="strong", effect="none", sound="none")
    trigger(L, 1410, F4 + 40, 1662, F4 + 96, once=False, deathly=True)


def cave_in(L):
    """Four stones hang in a cracked stretch of the F4 ceiling; past them a trigger wakes the marker,
    which drops them behind the hero and seals the way back."""
    for name, x, y, w, h in (("rock15", 1822, C4 + 16, 30, 32), ("rock10", 1852, C4 + 16, 33, 29),
                             ("rock11", 1878, C4 + 14, 29, 23)):
        L.body(name, x, y, w, h)
        L.com("physics", "Action_com", x, y, 8, 8, action="dropRock", alias="caveIn", delay=0,
              effect="fallingDust", sound="none")
    L.body("rock19", 1902, C4 + 12, 19, 22)   # loose too, but it waits for a shot
    # the fallen stones seal the tunnel for good
    wall(L, 1840, C4, 1880, F4, "caveIn", created=False)
    wall(L, 1880, F4 - 60, 1920, F4, "caveIn", created=False)
    L.com("physics", "ActionMarker_com", 1780, F4 - 90, 24, 24, alias="marker1", targetAlias="chainCaveIn",
          delay=0.6, display=False)
    L.com("physics", "ActionChain_com", 1860, C4 + 30, 16, 16, alias="chainCaveIn", delay=0, targetAlias="caveIn",
          makeEffect="none")
    trigger(L, 1760, 1540, 1800, F4, targetAlias="marker1", targetArea="creator10", targetRespawn="respawn8")
    # the rubble left of an earlier fall: stones to jump over, some standing behind the hero
    for name, x, y, w, h in (("rock21", 1935, F4 - 8, 19, 16), ("rock18", 1958, F4 - 13, 31, 27),
                             ("rock16", 1983, F4 - 14, 24, 28), ("rock17", 2008, F4 - 10, 24, 20),
                             ("rock20", 2034, F4 - 7, 29, 14)):
        L.body(name, x, y, w, h)


def trap_room(L):
    """The trap: through the low doorway (x 1100..1220) a room with a caged giant zombie; the
    double door ahead opens only from the switch inside the cage. Entering springs the trap."""
    # the gate: a small hinged plate lying in its slot in the doorway's floor (open); the scenes
    # stand it up across the doorway (the 100-px doorway leaves no gap over it) and lay it down
    L.com("physics", "OpeningPlatformSmall_com", 1160 + 25, F3 + 7, 64, 14, alias="openingPlatform3",
          targetAlias="null", delay=0, currentDir="down", lowerLimit=-90, upperLimit=0, autoAction=False,
          actionDelay=0)
    wall(L, 1136, F3 - 104, 1150, F3, "openingPlatform3", created=False)   # and seals it while shut
    L.com("physics", "CameraAnchor_com", 1190, F3 - 150, 24, 24, alias="camera1")
    L.com("physics", "CameraAnchor_com", 1540, F3 - 150, 24, 24, alias="camera2")
    L.com("physics", "Script_com", 1380, 1180, 40, 40, alias="scriptTrapped", scriptName="s1_trapped")
    L.com("physics", "Script_com", 1440, 1180, 40, 40, alias="scriptOpenTrap", scriptName="s1_openTrap")
    L.com("physics", "ActionChain_com", 1340, 1180, 16, 16, alias="chainTrap", delay=0.4, targetAlias="scriptTrapped",
          makeEffect="none")
    trigger(L, 1330, 1160, 1400, F3, targetAlias="chainTrap", targetArea="tutorial9",  # and hides the aid kit board
            targetTrigger="trapReturn")
    music_trap = dict(alias="musicTrap", forceSwitch=True, transition="transition1", actionCondition=1,
                      actionTrack="boss_music1", normalTrack="normal_music4", fadeSpeed=0.1)
    L.area("physics", "Music_com", 1410, 1160, 1430, F3, **music_trap)
    lamp(L, "LightLamp1_com", 1300, C3 + 22, "lampFlicker", True, cone=(1300, 1112, 240, 330))
    effect(L, 1300, C3 + 8, "dustTrap", "dustSmall1", 0.9, (-4, -30), (4, -12))
    L.body("corpse3", 1380, F3 - 15, 24, 30)
    L.body("rock3", 1262, C3 + 20, 33, 39)   # a loose stone over the doorway: it falls when trapped
    L.com("physics", "Action_com", 1262, C3 + 20, 8, 8, action="dropRock", alias="scriptAction3", delay=0,
          effect="fallingDust", sound="none")
    # the cage: behind fog, an invisible barrier and a gate of two planks hung from its lintel
    L.area("physics", "FogOfWar_com", 1407, 1088, 1713, F3 + 16, alias="fogOfWar1", delay=0.5)
    wall(L, 1452, 1104, 1466, F3, "dynamicWall3a", created=True, once=True)
    gx = 1440
    L.body("connect_place", gx, 1107, 40, 14)
    L.body("wood1", gx, 1154, 84, 18, rotation=90)
    L.body("wood1", gx, 1234, 84, 18, rotation=90)
    L.joint("joint_basic", gx, 1113)
    L.joint("joint_basic", gx, 1194)
    L.com("physics", "Action_com", gx, 1113, 8, 8, action="destroyJoint", alias="scriptAction1", delay=0,
          effect="fallingDust", sound="none")
    L.com("physics", "Action_com", gx, 1194, 8, 8, action="destroyJoint", alias="scriptAction2", delay=0,
          effect="fallingDust", sound="none")
    hulk(L, 1560, F3, "hulk2", 1300, 1690)
    L.com("physics", "ButtonWall_com", 1660, F3 - 44, 20, 20, alias="buttonTrap", targetAlias="taskOpenTrap",
          currentState="on")
    # the double door out, opened by the switch's timer; it calls its chain when it stands open
    L.com("physics", "DoorDouble_com", 1760, F3 - 53, 64, 284, alias="doorDouble1", targetAlias="chainDoor",
          isOpen=False, once=True)
    L.com("physics", "ActionChain_com", 1760, 1000, 16, 16, alias="chainDoor", delay=0, targetAlias="music5",
          makeEffect="none")


def final_fight(L):
    """The last hall: past the last giant the alarm goes, zombies pour from the spawn closet
    before the exit, and the exit's lock opens twelve seconds later."""
    hulk(L, 680, F4, "hulk5", 560, 820)
    trigger(L, 840, 1540, 900, F4, targetAlias="taskFinal")
    L.com("actions", "TaskManager_com", 870, 1480, 32, 32, alias="taskFinal", cycle=False, enable=False,
          targetAlias1="enemyRespawn1", delay1=0, targetAlias2="chainAlarm", delay2=0.5,
          targetAlias3="wallExit", delay3=12, targetAlias4="null", delay4=0)
    L.com("physics", "ActionChain_com", 330, 1440, 16, 16, alias="chainAlarm", delay=0, targetAlias="alarmLight",
          makeEffect="bgElectroShock")
    L.com("backObjects", "LightWallLab2_com", 330, 1456, 28, 64, alias="alarmLight", targetAlias="null", light="off")
    L.com("shadows", "LightFog1_com", 330, 1560, 260, 220, alias="alarmLight", targetAlias="null", light="off")
    L.com("physics", "EnemyRespawn_com", 470, F4 - 32, alias="enemyRespawn1", interval=1.5, kind="zombie",
          quantity=3, enableAlert=True, dir=-1)
    wall(L, 264, 1420, 280, F4, "wallExit", created=True)
    # the lamp over the exit lift lights when its lock opens (the same call takes the wall away)
    L.com("backObjects", "LightBox_com", 197, 1496, 44, 44, alias="wallExit", targetAlias="null", light="off")
    L.area("physics", "Exit_com", 140, F4 - 128, 256, F4, alias="exit1", levelAlias="level2", respawnAlias="respawn1",
           useKeyObject=False, keyObjectAlias="null")
    for name, x, w, h in (("rock1", 2860, 18, 25), ("rock2", 2886, 38, 39), ("rock4", 2922, 41, 22)):
        L.body(name, x, F4 - h / 2, w, h)

# ------------------------------------------------------------------------ the art's pieces
def art():
    """What the painters of lab.py draw for level 1: foreground decor, the rooms of the background
    clip, its windows (holes onto the far background) and its features."""
    import lab as A
    lamps = [(620, C1), (2440, C1), (1560, C2), (1300, C3), (1100, C4)]

    def runs(x0, x1, ceiling):
        """A ceiling pipe from x0 to x1, broken where a lamp hangs."""
        cuts = sorted(x for x, c in lamps if c == ceiling and x0 < x < x1)
        out, a = [], x0
        for x in cuts:
            if x - 40 - a > 60:
                out.append(A.pipe_run(a, x - 40, ceiling + 6))
            a = x + 40
        if x1 - a > 60:
            out.append(A.pipe_run(a, x1, ceiling + 6))
        return out

    fg = []
    fg += runs(128, 2112, C1) + runs(2240, 2944, C1)
    # the pipes stop short of the shafts the lifts ride through, and of the shop's cabinet
    fg += runs(128, 1640, C2) + runs(1760, 2412, C2) + runs(2528, 2760, C2)
    fg += runs(128, 1100, C3) + runs(1220, 1424, C3) + runs(1792, 2224, C3) + runs(2392, 2528, C3)
    fg += runs(128, 1790, C4) + runs(1940, 2360, C4) + runs(2440, 2712, C4) + runs(2856, 2944, C4)
    for x0, x1, y in ((2720, 2768, F1), (2880, 2928, F1), (256, 304, F2), (2240, 2288, F3), (2344, 2392, F3),
                      (2672, 2720, F3), (2848, 2896, F3), (1360, 1408, F4), (1664, 1712, F4), (680, 850, F3 - 104)):
        fg.append(A.hazard_band(x0, x1, y + 6))
    fg += [A.lintel_frame(2112, 2240, C1 + 128), A.lintel_frame(1100, 1220, F3 - 104), A.lintel_frame(1424, 1680, 1104),
           A.lintel_frame(2224, 2392, F3 - 88)]
    fg += [A.acid(2288, 2344, F3 + 40, F3 + 96), A.acid(1408, 1664, F4 + 40, F4 + 96)]
    for x, y in ((36, 230), (36, 620), (36, 1010), (36, 1500), (2980, 260), (2980, 640), (2980, 1040), (2980, 1520),
                 (2308, 1080), (900, 432), (1700, 432), (600, 820), (2100, 820), (1000, 1336), (1900, 1336), (2520, 1720)):
        fg.append(A.vent(x, y))
    # each floor's plate on the slab over its own room, where the player on that floor reads it
    fg += [A.sign(2560, 90, "B1"), A.sign(2560, 430, "B2"), A.sign(2560, 812, "B3"), A.sign(200, 1324, "B4"),
           A.sign(152, 1436, "EXIT", px=3), A.sign(1134, 1110, "LAB 7", fill=A.ALARM), outlet(A, 1700, C2),
           cracks(A, 1796, 1930, C4)]

    rooms = [(128, C1, 2944, F1), (128, C2, 2944, F2), (128, C3, 2944, F3), (128, C4, 2944, F4)]
    windows = [(250, 160, 570, 290), (180, 930, 420, 1050), (1880, 940, 2130, 1170)]
    bg = []
    # the lift shafts, from the floor the lift stands at down to the one it carries the hero to,
    # with a plate over each mouth; the hatch's hole is a plain hole
    bg += [shaft(A, 2768, F1, 2880, F2), shaft(A, 2720, F3, 2848, F4), hole(A, 128, F2, 256, C3),
           lift_plate(A, 2824, F1 - 96), lift_plate(A, 2784, F3 - 96)]
    # F1: the entrance wing: the observation window, desks, the specimen tanks that broke
    bg += [A.console(660, F1), A.cabinet(780, F1), A.arrow(892, 290), A.tank(1540, F1, 170), A.tank(1620, F1, 170),
           A.tank(1700, F1, 170), A.cables(900, 2100, C1 + 26), A.shelves(1960, F1), A.console(2320, F1),
           A.arrow(2270, 300), A.pipes_vertical(2660, C1, F1), A.stripes_sign(2700, 200, 40, 14)]
    # F2: the store rooms and the shop
    bg += [A.shelves(2140, F2), A.cabinet(2040, F2), A.arrow(2330, 680, right=False), A.pipes_vertical(1500, C2, F2, 3),
           A.console(1200, F2 - 64), A.cabinet(860, F2), A.cabinet(930, F2), A.shelves(600, F2), A.arrow(460, 680, False),
           A.cables(300, 1600, C2 + 26), A.tank(2700, F2, 140)]
    # F3: the halls, the cage and the vault
    bg += [A.cabinet(520, F3), A.console(920, F3), A.arrow(470, 1160), cage(A), A.console(1240, F3),
           A.pipes_vertical(1880, 1180, F3, 2), A.shelves(2580, 1152, 96, 120), A.cabinet(2800, 1152, 56, 110),
           A.arrow(2600, 1240), A.cabinet(2452, F3, 64, 130), A.cables(1800, 2520, C3 + 26)]
    # what holds the thin platforms up: rods from the ceiling for the catwalk, wall brackets under
    # the high ledge and the vault's floor
    bg += [hangers(A, (1320, 1464), C1, 262), bracket(A, 706, F3 - 88), bracket(A, 824, F3 - 88),
           bracket(A, 2584, 1168, 40), bracket(A, 2684, 1168, 40)]
    # F4: the cellars and the spawn closet behind the exit
    bg += [A.pipes_vertical(2500, C4, F4, 3), A.shelves(2200, F4), A.cabinet(1700, F4), A.console(1150, F4),
           A.cabinet(960, F4), A.doorway_dark(415, F4), exit_door(A), A.arrow(900, 1560, right=False),
           A.arrow(2380, 1560, False), junction_box(A, 1700, C2 + 70),
           A.cables(400, 1400, C4 + 26)]
    return fg, rooms, windows, bg


def exit_door(A):
    """The way out: a lit lift car behind an open frame; the lamp over it lights when it opens."""
    def draw(p):
        x0, x1, top = 136, 258, F4 - 136
        p.rect(x0 - 4, top - 10, x1 - x0 + 8, F4 - top + 10, A.SOLID_SHADE)
        p.rect(x0, top, x1 - x0, F4 - top, "#4A5C70")
        p.rect(x0 + 8, top + 8, x1 - x0 - 16, F4 - top - 8, "#5E7590")
        p.rects([(x0 + 16, top + 24, 4, F4 - top - 40), (x1 - 20, top + 24, 4, F4 - top - 40)], "#7F97B0")
        p.rect(x0 + 40, top + 30, x1 - x0 - 80, 6, A.OUTLINE)
        p.rect(x0 - 4, F4 - 8, x1 - x0 + 8, 8, A.SOLID_SHADE)
    return draw


def junction_box(A, x, y):
    """The wall box the live wire of F2 runs into."""
    def draw(p):
        p.rect(x - 14, y - 12, 28, 26, A.OUTLINE)
        p.rect(x - 12, y - 10, 24, 22, A.SOLID_SHADE)
        p.rect(x - 12, y - 10, 24, 3, A.LIP)
        p.rect(x + 4, y - 2, 4, 4, A.ALARM)
    return draw


def outlet(A, x, ceiling):
    """Where the live wire leaves the ceiling."""
    def draw(p):
        p.rect(x - 12, ceiling - 2, 24, 14, A.OUTLINE)
        p.rect(x - 10, ceiling, 20, 10, A.SOLID_SHADE)
        p.rect(x - 10, ceiling, 20, 2, A.LIP)
    return draw


def cracks(A, x0, x1, ceiling):
    """Hairline cracks running up from a stretch of ceiling that is about to come down."""
    def draw(p):
        for k, x in enumerate(range(x0, x1, 22)):
            d = 14 + (k * 7) % 16
            j = 4 if k % 2 else -4
            p.poly([(x, ceiling), (x + j, ceiling - d // 2), (x - j // 2, ceiling - d), (x - j // 2 + 2, ceiling - d),
                    (x + j + 2, ceiling - d // 2), (x + 3, ceiling)], A.OUTLINE)
        p.rect(x0, ceiling - 3, x1 - x0, 3, A.SOLID_SHADE)
    return draw


def shaft(A, x0, y0, x1, y1):
    """A lift shaft's back: a dark recess with two guide rails (lit on their rims), cross braces
    staggered up the wall and the hoist cable hanging down the middle."""
    def draw(p):
        w, h = x1 - x0, y1 - y0
        p.rect(x0, y0, w, h, A.BACK_DARK)
        p.rect(x0 + 14, y0, w - 28, h, A.VOID)
        braces = [(x0 + 14, by, w - 28, 4) for by in range(y0 + 40, y1 - 20, 96)]
        p.rects(braces, A.BACK)
        rails = [(x0 + 4, y0, 8, h), (x1 - 12, y0, 8, h)]
        p.rects([(rx - 1, y0, rw + 2, h) for rx, _, rw, _ in rails], A.OUTLINE)
        p.rects(rails, A.SOLID)
        p.rects([(rx, y0, 2, h) for rx, _, _, _ in rails], A.LIP)
        p.rects([(rx + 1, by, 6, 3) for rx, _, _, _ in rails for by in range(y0 + 16, y1, 64)], A.SOLID_SHADE)
        cx = (x0 + x1) // 2 + 18
        p.rect(cx - 1, y0, 3, h, A.OUTLINE)
        p.rect(cx, y0, 1, h, A.SOLID_SHADE)
    return draw


def hangers(A, xs, ceiling, deck):
    """Steel rods from a ceiling down to a catwalk's deck, with their clamps."""
    def draw(p):
        for x in xs:
            p.rect(x - 3, ceiling, 6, deck - ceiling, A.OUTLINE)
            p.rect(x - 2, ceiling, 4, deck - ceiling, A.SOLID_SHADE)
            p.rect(x - 2, ceiling, 1, deck - ceiling, A.LIP)
            p.rects([(x - 6, ceiling, 12, 6), (x - 6, deck - 8, 12, 8)], A.SOLID)
    return draw


def bracket(A, x, top, depth=56, reach=40):
    """A wall bracket under a platform: a plate on the wall and a diagonal strut up to the deck."""
    def draw(p):
        p.rect(x - 4, top, 8, depth, A.OUTLINE)
        p.rect(x - 3, top, 6, depth - 1, A.SOLID)
        p.poly([(x - 2, top + depth - 8), (x + 3, top + depth - 4), (x + reach, top + 4), (x + reach - 6, top)],
               A.OUTLINE)
        p.poly([(x - 1, top + depth - 9), (x + 2, top + depth - 6), (x + reach - 2, top + 3),
                (x + reach - 5, top + 1)], A.SOLID_SHADE)
        p.rect(x - 2, top + depth - 6, 3, 3, A.LIP)
    return draw


def hole(A, x0, y0, x1, y1):
    def draw(p):
        p.rect(x0, y0, x1 - x0, y1 - y0, A.BACK_DARK)
        p.rects([(x0 + 6, y0, 4, y1 - y0), (x1 - 10, y0, 4, y1 - y0)], A.BACK_LIGHT)
    return draw


def lift_plate(A, x, y):
    """A lit plate over a shaft's mouth: LIFT over a down chevron."""
    def draw(p):
        w = A.word_width("LIFT", 2)
        x0 = x - w // 2
        p.rect(x0 - 6, y - 5, w + 12, 36, A.OUTLINE)
        p.rect(x0 - 4, y - 3, w + 8, 32, A.BACK_DARK)
        A.word(p, "LIFT", x0, y, 2, A.SIGN_GREEN)
        p.poly([(x - 8, y + 18), (x + 8, y + 18), (x, y + 25)], A.HAZARD)
    return draw


def cage(A):
    """The cage's dark inside, with its bars' shadows and chains."""
    def draw(p):
        p.rect(1430, 1104, 250, F3 - 1104, A.VOID)
        p.rects([(bx, 1104, 4, F3 - 1104) for bx in range(1470, 1680, 26)], A.BACK_DARK)
        p.rects([(1500, 1104, 3, 60), (1610, 1104, 3, 44)], A.BACK_LIGHT)
    return draw
