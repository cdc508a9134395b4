#!/usr/bin/env python3
"""levelgen: writes the level layouts of assets/layouts/ from the level modules of this folder.

    python3 tools/levelgen/levelgen.py build            # write the clips (after checking them)
    python3 tools/levelgen/levelgen.py check            # regenerate in memory and compare
    python3 tools/levelgen/levelgen.py preview --out D [--level Level02]  # art-only pictures for clipview
    python3 tools/levelgen/levelgen.py shots --out D    # and mock 800 x 600 screens (shots.py)

Python 3 standard library only; the output is deterministic. The game never runs it: its output
is committed, and the test `layouts_regenerate` fails when the committed files differ from what
the generator makes. Before writing, `build` checks each layout against its level's table (kinds
with their counts by layer, the aliases other code calls, joints inside two bodies, everything
inside the grid) and refuses to write a layout that breaks one.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import lab  # noqa: E402
import layout as LY  # noqa: E402
import level01  # noqa: E402
import level02  # noqa: E402
import level03  # noqa: E402
import level04  # noqa: E402
import level05  # noqa: E402
import level07  # noqa: E402
import level06  # noqa: E402
import level08  # noqa: E402
import level09  # noqa: E402
import level10  # noqa: E402
import level16  # noqa: E402
import level11  # noqa: E402
import level12  # noqa: E402
import level15  # noqa: E402
import level13  # noqa: E402
import level14  # noqa: E402
import roads  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "layouts")

# Level 1: component kinds with their instances by layer, and the aliases other code calls with
# the kinds that must bear them
LEVEL01_KINDS = {
    "LightBarrel_com": {"backObjects": 3}, "LightBox_com": {"backObjects": 3}, "LightLamp1_com": {"backObjects": 5},
    "LightWallLab1_com": {"backObjects": 3}, "LightWallLab2_com": {"backObjects": 2},
    "WallFanBig_com": {"backObjects": 3}, "LightFog1_com": {"shadows": 7}, "ActionChain_com": {"physics": 6},
    "ActionMarker_com": {"physics": 1}, "Action_com": {"physics": 7}, "BackDoor1_com": {"physics": 2},
    "BarrelFuel_com": {"physics": 1}, "ButtonWall_com": {"physics": 1}, "Button_com": {"physics": 3},
    "CameraAnchor_com": {"physics": 4}, "Cart_com": {"physics": 1}, "Chest_com": {"physics": 6},
    "Creator_com": {"physics": 2, "actions": 10}, "DoorDouble_com": {"physics": 1},
    "DynamicWall_com": {"physics": 8}, "EnemyRespawn_com": {"physics": 1}, "Exit_com": {"physics": 1},
    "FogOfWar_com": {"physics": 3}, "GameTutorial_com": {"physics": 11}, "Hulk_com": {"physics": 5},
    "Joint_com": {"physics": 5}, "Music_com": {"physics": 6}, "OpeningPlatformBig_com": {"physics": 2},
    "OpeningPlatformSmall_com": {"physics": 2}, "Rope_com": {"physics": 7}, "Script_com": {"physics": 3},
    "ShopStorage_com": {"physics": 1}, "ShopTerminal_com": {"physics": 1}, "SkeletonBasic_com": {"physics": 2},
    "StaticEffect_com": {"physics": 4}, "TaskManager_com": {"physics": 2, "actions": 1},
    "VPulloutPlatform_com": {"physics": 1}, "Velevator_com": {"physics": 1}, "WireIn_com": {"physics": 1},
    "WireOut_com": {"physics": 1}, "ZombieArmor_com": {"physics": 1}, "Zombie_com": {"physics": 10},
    "Respawn_com": {"respawns": 9}, "Supply_com": {"respawns": 7}, "Trigger_com": {"triggers": 30},
    "Destructor_com": {"destroyers": 1},
}
LEVEL01_ALIASES = {
    "respawn1": ["Respawn_com"], "cameraIntro1": ["CameraAnchor_com"], "scriptIntro": ["Script_com"],
    "creator0": ["Creator_com"], "cameraIntro2": ["CameraAnchor_com"], "tutorial1": ["GameTutorial_com"],
    "camera1": ["CameraAnchor_com"], "camera2": ["CameraAnchor_com"],
    "openingPlatform3": ["OpeningPlatformBig_com", "OpeningPlatformSmall_com"], "hulk2": ["Hulk_com"],
    "fogOfWar1": ["FogOfWar_com"], "dynamicWall3a": ["DynamicWall_com"], "scriptAction1": ["Action_com"],
    "scriptAction2": ["Action_com"], "scriptAction3": ["Action_com"],
}
LEVEL01_SCENES = {"s1_intro": "scriptIntro", "s1_trapped": None, "s1_openTrap": None}
LEVEL01_NAMES = {"wood1", "wood2", "wood4", "wood5", "wood8", "wood_weak1", "wood_weak2", "wood_weak3",
                 "wood_weak4", "wood_weak6", "rock1", "rock2", "rock3", "rock4", "rock10", "rock11", "rock15",
                 "rock16", "rock17", "rock18", "rock19", "rock20", "rock21", "bridge1", "bridge2", "corpse1",
                 "corpse2", "corpse3", "corpse4", "corpse5", "corpse6", "circle", "connect_place",
                 "circle_connect_place", "joint_basic", "joint_static", "joint_strong"}

# kinds whose instance is a body that pending joints can hold (its rectangle is its joint rectangle)
JOINT_HOLDERS = {"Rope_com", "WireOut_com", "WireIn_com", "BarrelFuel_com", "Truck_com", "TimeMachineCargo_com"}


def joint_box(it):
    """The rectangle in which a pending joint takes hold of the body: its placed box, but for the
    truck (an 18 px band 17 px above its centre, the placed width) and the capsule (90 px wide,
    the placed height)."""
    if it.kind == "Truck_com":
        return (it.x - it.w / 2, it.y - 17 - 9, it.x + it.w / 2, it.y - 17 + 9)
    if it.kind == "TimeMachineCargo_com":
        return (it.x - 45, it.y - it.h / 2, it.x + 45, it.y + it.h / 2)
    return it.bounds()
JOINT_BODY_NAMES = ("wood_weak", "wood", "rock", "bridge", "corpse", "connect_place", "circle_connect_place")


def check_layout(L, kinds, aliases, scenes, names, strict_joints=False):
    """The rules a layout must keep; returns the broken ones as sentences."""
    errors = []
    counts = {}
    for it in L.items:
        if it.kind:
            counts.setdefault(it.kind, {}).setdefault(it.layer, 0)
            counts[it.kind][it.layer] += 1
    for kind, by_layer in kinds.items():
        if counts.get(kind, {}) != by_layer:
            errors.append("%s: %s instead of %s" % (kind, counts.get(kind, {}), by_layer))
    for kind in counts:
        if kind not in kinds:
            errors.append("%s is not in the level's table" % kind)
    for alias, allowed in aliases.items():
        if not any(it.kind in allowed and it.params.get("alias") == alias for it in L.items):
            errors.append('alias "%s" is borne by no %s' % (alias, " or ".join(allowed)))
    for scene, alias in scenes.items():
        starters = [it for it in L.of_kind("Script_com") if it.params.get("scriptName") == scene]
        if len(starters) != 1:
            errors.append('%d scene starters play "%s"' % (len(starters), scene))
        elif alias and starters[0].params.get("alias") != alias:
            errors.append('the starter of "%s" is not "%s"' % (scene, alias))
    used = {it.name for it in L.items if it.name and it.name != "ground"}
    if used != names:
        errors.append("names: missing %s, extra %s" % (sorted(names - used), sorted(used - names)))
    # every respawn point a trigger names is a Respawn_com of the layout
    respawns = {it.params.get("alias") for it in L.of_kind("Respawn_com")}
    for it in L.of_kind("Trigger_com"):
        r = it.params.get("targetRespawn", "null")
        if r != "null" and r not in respawns:
            errors.append('a checkpoint names "%s", which no respawn point bears' % r)
    for it in L.of_kind("BackDoor1_com") + L.of_kind("BackDoor2_com"):
        r = it.params.get("exitRespawn", "null")
        if r != "null" and it.params.get("exitLevel", "null") == "null" and r not in respawns:
            errors.append('a back door leads to "%s", which no respawn point bears' % r)
    # an area or marker with a negative size (its corners given the wrong way round) is refused
    # by the game's reader
    for it in L.items:
        if it.w < 0 or it.h < 0:
            errors.append("%s at (%s, %s) has a negative size" % (it.kind or it.name, it.x, it.y))
    # inside the grid
    for it in L.items:
        if not (0 <= it.x < L.width and 0 <= it.y < L.height):
            errors.append("%s at (%s, %s) lies outside the grid" % (it.kind or it.name, it.x, it.y))
        if it.kind == "Creator_com":
            x0, y0, x1, y1 = it.bounds()
            if x0 < 0 or y0 < 0 or x1 > L.width or y1 > L.height:
                errors.append("creator %s leaves the grid" % it.params.get("alias"))
    # every joint (marker or Joint_com) inside the rectangles of two bodies that a creator builds
    holders = [it for it in L.items if it.kind in JOINT_HOLDERS or
               (it.name and it.name.startswith(JOINT_BODY_NAMES))]
    creators = L.of_kind("Creator_com")

    def inside(pt, box):
        return box[0] < pt[0] < box[2] and box[1] < pt[1] < box[3]

    def cell_box(it):
        c, r = int(it.x // LY.TILE), int(it.y // LY.TILE)
        return c, r

    def built_by_creator(it):
        c, r = cell_box(it)
        for cr in creators:
            x0, y0, x1, y1 = cr.bounds()
            if int(x0 // LY.TILE) <= c <= int(x1 // LY.TILE) and int(y0 // LY.TILE) <= r <= int(y1 // LY.TILE):
                return True
        return False

    for j in L.items:
        if not (j.name and j.name.startswith("joint_")) and j.kind != "Joint_com":
            continue
        under = [h for h in holders if inside((j.x, j.y), joint_box(h))]
        if len(under) < 2:
            errors.append("joint at (%s, %s) holds %d bodies" % (j.x, j.y, len(under)))
        elif len(under) > 2 and strict_joints:
            errors.append("joint at (%s, %s) lies in %d bodies: which two it joins depends on the order "
                          "they are built" % (j.x, j.y, len(under)))
        elif not all(built_by_creator(h) for h in under[:2]) or not built_by_creator(j):
            errors.append("joint at (%s, %s): its bodies are not all under a creator area" % (j.x, j.y))
    # a timer that runs from the load calls its targets long before the camera has built the
    # cells of lights and fogs (they exist only once their cell is built): every call until then
    # logs that it finds nobody. Such a timer must be started by a trigger near its lights.
    for t in L.of_kind("TaskManager_com"):
        if not t.params.get("enable"):
            continue
        targets = {t.params.get("targetAlias%d" % i, "null") for i in range(1, 5)} - {"null"}
        for alias in sorted(targets):
            bearers = [it for it in L.items if it.params.get("alias") == alias]
            if bearers and all(it.kind and it.kind.startswith("Light") for it in bearers):
                errors.append('timer %s runs from the load but "%s" is only a light or fog, built with '
                              'its cell' % (t.params.get("alias"), alias))
    # pending actions lie on what they act on
    for a in L.of_kind("Action_com"):
        if a.params.get("action") == "destroyJoint":
            if not any(abs(j.x - a.x) < 5 and abs(j.y - a.y) < 5 for j in L.items
                       if (j.name or "").startswith("joint_") or j.kind == "Joint_com"):
                errors.append("action %s finds no joint" % a.params.get("alias"))
        elif not any(inside((a.x, a.y), h.bounds()) for h in holders):
            errors.append("action %s lies on no body" % a.params.get("alias"))
    return errors


# areas that are no bodies: a destructor finds them by their centre only
SENSOR_AREAS = {"Trigger_com", "Creator_com", "Destructor_com", "Music_com", "Exit_com", "Script_com"}
# the physics world's boxes of shapes are a little larger than the shapes (px)
FAT = 4


def overlaps(a, b, margin=0):
    return a[0] - margin < b[2] and b[0] < a[2] + margin and a[1] - margin < b[3] and b[1] < a[3] + margin


def check_destructors(L):
    """A destructor area kills every body whose box touches it, and every object whose centre lies
    inside it, the ground and triggers too: it must touch nothing the level keeps."""
    errors = []
    for d in L.of_kind("Destructor_com"):
        box = d.bounds()
        for it in L.items:
            if it is d:
                continue
            what = it.kind or it.name
            x0, y0, x1, y1 = box
            if x0 < it.x < x1 and y0 < it.y < y1:
                errors.append("destructor %s holds the centre of %s at (%s, %s)" % (
                    d.params.get("alias"), what, it.x, it.y))
            elif it.kind not in SENSOR_AREAS and overlaps(it.bounds(), box, FAT):
                errors.append("destructor %s touches %s at (%s, %s)" % (d.params.get("alias"), what, it.x, it.y))
    return errors


# the hero as the route check sees him: his box over his feet, and his reach
HERO_W, HERO_H = 28, 80
STEP_UP, DROP_DOWN, HOP = 66, 320, 16
# kinds the hero stands on besides the ground (their whole travel for lifts), and kinds that are
# solid walls he cannot pass
SUPPORTS = {"Velevator_com", "VPulloutPlatform_com", "OpeningPlatformBig_com", "OpeningPlatformSmall_com",
            "DynamicWall_com"}
MOVERS = {"Velevator_com", "VPulloutPlatform_com"}
BLOCKERS = {"ShopStorage_com"}


def route_samples(route, step=8):
    """(x, foot y, how) every few pixels along the route's legs, in order."""
    out = [(route[0][0], route[0][1], "start")]
    for (ax, ay, _), (bx, by, how) in zip(route, route[1:]):
        n = max(1, int(max(abs(bx - ax), abs(by - ay)) // step))
        for k in range(1, n + 1):
            out.append((ax + (bx - ax) * k / n, ay + (by - ay) * k / n, how))
    return out


def check_route(L, route, fired_at_start=(), decks=()):
    """The route a player takes through the level, against the layout: every leg within the
    hero's reach, ground (or a platform) under every walked step, room for him above it, no solid
    object across it, and every cell a locked creator area holds built before he comes within a
    cell of it (a cell waits for its area; the camera does not build it)."""
    errors = []
    for (ax, ay, _), (bx, by, how) in zip(route, route[1:]):
        if how == "step" and not (0 < ay - by <= STEP_UP and abs(bx - ax) <= 40):
            errors.append("the step at x %s climbs %s px" % (bx, ay - by))
        if how == "drop" and not (0 < by - ay <= DROP_DOWN and abs(bx - ax) <= 40):
            errors.append("the drop at x %s falls %s px" % (bx, by - ay))
        if how == "walk" and ay != by:
            errors.append("the walk to x %s is not level" % bx)
    destroyed = set()
    for d in L.of_kind("Destructor_com"):
        destroyed |= {id(it) for it in L.items if it.name == "ground" and overlaps(it.bounds(), d.bounds(), FAT)}
    ground = [it.bounds() for it in L.items if it.name in ("ground", "circle", "connect_place") and id(it) not in destroyed]
    supports = ground + [it.bounds() for it in L.items if it.kind in SUPPORTS or (it.name or "").startswith("bridge")]
    supports += list(decks)
    movers = []
    for it in L.items:
        if it.kind in MOVERS:
            x0, _, x1, _ = it.bounds()
            lo, hi = sorted((float(it.params["lowerLimit"]), float(it.params["upperLimit"])))
            movers.append((x0, lo - 20, x1, hi + 20))
    blockers = [it for it in L.items if it.kind in BLOCKERS]
    creators = {c.params.get("alias"): c for c in L.of_kind("Creator_com")}

    def cells(box):
        x0, y0, x1, y1 = box
        return {(c, r) for c in range(int(max(0, x0) // LY.TILE), int(min(L.width - 1, x1) // LY.TILE) + 1)
                for r in range(int(max(0, y0) // LY.TILE), int(min(L.height - 1, y1) // LY.TILE) + 1)}

    locked = {}
    for c in creators.values():
        if c.params.get("lockCells") is True:
            for cell in cells(c.bounds()):
                locked.setdefault(cell, set()).add(c.params.get("alias"))
    fired = set(fired_at_start)
    triggers = L.of_kind("Trigger_com")
    late = {}
    for x, foot, how in route_samples(route):
        hero = (x - HERO_W / 2, foot - HERO_H, x + HERO_W / 2, foot)
        for t in triggers:
            if overlaps(hero, t.bounds()):
                for key in ("targetArea", "targetAlias"):
                    if t.params.get(key) in creators:
                        fired.add(t.params.get(key))
        for cell in cells((hero[0] - LY.TILE, hero[1], hero[2] + LY.TILE, hero[3])):
            if cell in locked and not (locked[cell] & fired):
                late.setdefault(tuple(sorted(locked[cell])), (x, foot))
        if how != "walk":
            continue
        if not any(b[0] <= x <= b[2] and foot - 4 <= b[1] <= foot + 24 for b in supports) and \
                not any(m[0] <= x <= m[2] and m[1] <= foot <= m[3] for m in movers):
            errors.append("nothing to stand on at (%d, %d)" % (x, foot))
        body = (hero[0], hero[1], hero[2], hero[3] - HOP)   # a kerb lower than a hop is jumped
        for g in ground:
            if overlaps(body, g):
                errors.append("no room for the hero at (%d, %d)" % (x, foot))
                break
        for b in blockers:
            if overlaps(body, b.bounds()):
                errors.append("%s %s stands across the way at (%d, %d)" % (b.kind, b.params.get("alias"), x, foot))
    for areas, (x, foot) in late.items():
        errors.append("the hero comes near the cells of %s at (%d, %d) before they are built" % (
            " or ".join(areas), x, foot))
    # one message per fault and place: a long stretch of the same fault reads as one
    seen, out = set(), []
    for e in errors:
        key = e.split(" at (")[0]
        if key not in seen:
            seen.add(key)
            out.append(e)
    return out


# the link radius of a way point by kind: a point links to every other within it
WAY_RADIUS = {"WayPoint_com": 120, "WayPointSmall_com": 60}


def check_ways(L, targets):
    """Each (bot alias, way point alias) of `targets`: the way point is reachable over the way
    graph from the point nearest the bot. A bot starts its route at the nearest way point, and
    from a point it steps only to the points within that point's own radius."""
    errors = []
    points = [it for it in L.items if it.kind in WAY_RADIUS]
    bots = {it.params.get("alias"): it for it in L.items
            if it.kind and it.kind not in WAY_RADIUS and it.params.get("alias")}

    def links(a):
        r = WAY_RADIUS[a.kind]
        return [b for b in points if b is not a and (b.x - a.x) ** 2 + (b.y - a.y) ** 2 < r * r]

    for bot, target in targets:
        goal = [p for p in points if p.params.get("alias") == target]
        if bot not in bots:
            errors.append('no character bears "%s"' % bot)
            continue
        if not goal:
            errors.append('no way point bears "%s"' % target)
            continue
        if len(goal) > 1:
            # the game sends the bot to the first point it registered with the alias
            errors.append('%d way points bear "%s": at %s' % (
                len(goal), target, ", ".join("(%d, %d)" % (p.x, p.y) for p in goal)))
            continue
        b = bots[bot]
        start = min(points, key=lambda p: (p.x - b.x) ** 2 + (p.y - b.y) ** 2)
        seen, todo = {id(start)}, [start]
        while todo:
            for n in links(todo.pop()):
                if id(n) not in seen:
                    seen.add(id(n))
                    todo.append(n)
        if id(goal[0]) not in seen:
            errors.append('"%s" cannot reach "%s" from the way point at (%d, %d)' % (bot, target, start.x, start.y))
    return errors


# what a tutorial board covers about its position, by kind (the boards' art: a 246 x 110 panel)
BOARD_SPANS = {"exploreWorld": (-123, -43), "mouseControls": (-123, -43), "heroControls": (-47, -49),
               "carControls": (-47, -49)}
BOARD_SPAN = (-19, -49)
BOARD_W, BOARD_H = 246, 110


def board_box(it):
    dx, dy = BOARD_SPANS.get(it.params.get("kind"), BOARD_SPAN)
    return (it.x + dx, it.y + dy, it.x + dx + BOARD_W, it.y + dy + BOARD_H)


# the things a player looks for, which no board may hide
LOOKED_FOR = {"BackDoor1_com", "BackDoor2_com", "ShopStorage_com", "ShopTerminal_com", "Chest_com", "Button_com",
              "ButtonWall_com", "DoorDouble_com", "Exit_com"}


def check_boards(L, handovers=()):
    """Tutorial boards are drawn in front of everything: none covers another (except a pair in
    `handovers`, shown one after the other), the ground's art (walls, floors, lintels,
    platforms) or a thing the player looks for."""
    errors = []
    boards = L.of_kind("GameTutorial_com")
    for i, a in enumerate(boards):
        box = board_box(a)
        for b in boards[i + 1:]:
            pair = (a.params.get("alias"), b.params.get("alias"))
            if overlaps(box, board_box(b)) and pair not in handovers and pair[::-1] not in handovers:
                errors.append("the boards %s and %s overlap" % pair)
        for g in L.items:
            if (g.name in ("ground", "circle") or g.kind in LOOKED_FOR) and overlaps(box, g.bounds()):
                errors.append("the board %s covers the %s at (%s, %s)" % (a.params.get("alias"), g.kind or g.name,
                                                                         g.x, g.y))
                break
    return errors


# the free margin a route sign keeps around it (px)
SIGN_MARGIN = 16


def check_signs(features):
    """Route signs stand on free wall: no other decor of the background within SIGN_MARGIN of
    their plates, so that the arrow reads at a glance."""
    errors = []
    drawn = []
    for f in features:
        p = lab.Painter()
        f(p)
        drawn.append((f, p.boxes))
    for f, _ in drawn:
        box = getattr(f, "sign_box", None)
        if not box:
            continue
        for g, boxes in drawn:
            if g is f:
                continue
            if any(overlaps(box, b, SIGN_MARGIN) for b in boxes):
                errors.append("the sign at (%d, %d) stands on other decor" % ((box[0] + box[2]) / 2,
                                                                               (box[1] + box[3]) / 2))
                break
    return errors


def make_level01():
    L, solids, thin = level01.build()
    fg_decor, rooms, windows, bg_features = level01.art()
    fg = lab.foreground(L.width, L.height, solids, thin, fg_decor, level01.NOTCHES)
    bg = lab.background(L.width, L.height, rooms, windows, bg_features)
    return L, fg, bg


# the levels after the first: each module gives its tables (KINDS, ALIASES, SCENES, NAMES, LAYERS),
# build() and art(), and is written to LevelNN_mc.svg and LevelNNBG_mc.svg
LEVEL_MODULES = {"Level02": level02, "Level03": level03, "Level04": level04, "Level05": level05,
                 "Level06": level06, "Level08": level08,
                 "Level09": level09, "Level10": level10}

LEVEL_MODULES["Level07"] = level07
LEVEL_MODULES["Level16"] = level16
LEVEL_MODULES["Level15"] = level15


def make_level(module):
    L, solids, thin = module.build()
    fg_decor, rooms, windows, bg_features = module.art()
    painters = getattr(module, "PAINTERS", lab)
    fg = painters.foreground(L.width, L.height, solids, thin, fg_decor)
    bg = painters.background(L.width, L.height, rooms, windows, bg_features)
    return L, fg, bg


# the levels of three section clips (72 x 7, at 0, 3072 and 6144): each module gives its tables
# per section (KINDS, NAMES, LAYERS: lists of three), the level's ALIASES and SCENES, build() of the
# whole level, sections() cutting it, paint() giving the sections' painters; written to LevelNNa_mc.svg
# .. LevelNNc_mc.svg and LevelNNaBG_mc.svg ..
SECTION_MODULES = {"Level11": level11, "Level12": level12}
SECTION_LETTERS = "abc"


def merged(tables):
    """Per-section kind tables as one: the instances of each kind by layer, summed."""
    out = {}
    for t in tables:
        for kind, by_layer in t.items():
            for layer, n in by_layer.items():
                out.setdefault(kind, {}).setdefault(layer, 0)
                out[kind][layer] += n
    return out


def check_sections(module):
    """The rules of a three-section level: each section keeps its own table of kinds and names,
    the whole level its aliases, scenes, joints, grid, destructors and route."""
    L = module.build()
    errors = []
    for letter, part, kinds, names in zip(SECTION_LETTERS, module.sections(), module.KINDS, module.NAMES):
        errors += ["section %s: %s" % (letter, e) for e in check_layout(part, kinds, {}, {}, names)]
    names = set().union(*module.NAMES)
    errors += check_layout(L, merged(module.KINDS), module.ALIASES, module.SCENES, names)
    errors += check_destructors(L) + check_route(L, module.ROUTE, module.FIRED_AT_START)
    errors += check_ways(L, getattr(module, "WAY_TARGETS", ()))
    return errors


# the road levels of three sections (24 columns each at 0, 3072 and 6144): each module gives its
# tables by section (KINDS, NAMES, SECTION_LAYERS) and the whole level's (ALIASES, SCENES, ROUTE),
# and paint() the level with its art in level coordinates, which is cut into the section clips
ROAD_MODULES = {"Level13": level13, "Level14": level14}


def section_items(L, k):
    import copy
    out = []
    for it in L.items:
        if k * roads.SECTION <= it.x < (k + 1) * roads.SECTION:
            c = copy.copy(it)
            c.x -= k * roads.SECTION
            out.append(c)
    return out


def check_road_sections(L, module):
    """Each section's kinds with their counts by layer and its names, as its table gives them."""
    errors = []
    for k, letter in enumerate("abc"):
        sub = LY.Layout(24, L.rows)
        sub.items = section_items(L, k)
        counts = {}
        for it in sub.items:
            if it.kind:
                counts.setdefault(it.kind, {}).setdefault(it.layer, 0)
                counts[it.kind][it.layer] += 1
        want = module.KINDS[letter]
        for kind in sorted(set(want) | set(counts)):
            if counts.get(kind, {}) != want.get(kind, {}):
                errors.append("section %s: %s %s instead of %s" % (letter, kind, counts.get(kind, {}), want.get(kind, {})))
        used = {it.name for it in sub.items if it.name and it.name != "ground"}
        if used != module.NAMES[letter]:
            errors.append("section %s names: missing %s, extra %s" % (
                letter, sorted(module.NAMES[letter] - used), sorted(used - module.NAMES[letter])))
        for it in sub.items:
            if it.kind == "Creator_com":
                x0, _, x1, _ = it.bounds()
                if x0 < 0 or x1 > roads.SECTION:
                    errors.append("section %s: creator %s reaches over the section's edge" % (
                        letter, it.params.get("alias")))
    return errors


def whole_tables(module):
    kinds, names = {}, set()
    for letter in "abc":
        for kind, by_layer in module.KINDS[letter].items():
            for layer_name, n in by_layer.items():
                kinds.setdefault(kind, {}).setdefault(layer_name, 0)
                kinds[kind][layer_name] += n
        names |= module.NAMES[letter]
    return kinds, names


def render_road(name, module):
    """The six clips of a road level: its three sections and their backgrounds."""
    L, fg, bg = module.paint()
    kinds, names = whole_tables(module)
    errors = check_road_sections(L, module)
    errors += check_layout(L, kinds, module.ALIASES, module.SCENES, names, strict_joints=True)
    errors += check_destructors(L)
    errors += check_route(L, module.ROUTE, module.FIRED_AT_START, getattr(module, "DECKS", ()))
    errors += check_ways(L, getattr(module, "WAY_TARGETS", ()))
    if errors:
        raise SystemExit("levelgen: %s breaks its rules:\n  " % name + "\n  ".join(errors))
    files = {}
    source = module.__name__ + ".py"
    for k, letter in enumerate("abc"):
        fg_els, fg_cells = roads.section_art(fg, k, 24, L.rows)
        bg_els, bg_cells = roads.section_art(bg, k, 24, L.rows)
        files["%s%s_mc.svg" % (name, letter)] = LY.write_clip(
            source, roads.SECTION, L.height, fg_els, items=section_items(L, k), tiles=fg_cells,
            layer_order=module.LAYERS)
        files["%s%sBG_mc.svg" % (name, letter)] = LY.write_clip(source, roads.SECTION, L.height, bg_els,
                                                               tiles=bg_cells)
    return files


def tiles_of(painter, cols, rows):
    cells = set()
    for box in painter.boxes:
        cells |= LY.cells_of_box(box, cols, rows)
    return cells


def render_all():
    """The text of every layout file, by file name."""
    L, fg, bg = make_level01()
    errors = check_layout(L, LEVEL01_KINDS, LEVEL01_ALIASES, LEVEL01_SCENES, LEVEL01_NAMES)
    errors += check_destructors(L) + check_route(L, level01.ROUTE, level01.FIRED_AT_START)
    errors += check_signs(level01.art()[3]) + check_boards(L, level01.BOARD_HANDOVERS)
    if errors:
        raise SystemExit("levelgen: Level01_mc breaks its rules:\n  " + "\n  ".join(errors))
    files = {}
    files["Level01_mc.svg"] = LY.write_clip("level01.py", L.width, L.height, fg.els, items=L.items,
                                            tiles=tiles_of(fg, L.cols, L.rows))
    files["Level01BG_mc.svg"] = LY.write_clip("level01.py", L.width, L.height, bg.els,
                                              tiles=tiles_of(bg, L.cols, L.rows))
    for name, module in LEVEL_MODULES.items():
        L, fg, bg = make_level(module)
        errors = check_layout(L, module.KINDS, module.ALIASES, module.SCENES, module.NAMES)
        errors += check_destructors(L) + check_route(L, module.ROUTE, module.FIRED_AT_START)
        errors += check_ways(L, getattr(module, "WAY_TARGETS", ()))
        if errors:
            raise SystemExit("levelgen: %s_mc breaks its rules:\n  " % name + "\n  ".join(errors))
        source = module.__name__ + ".py"
        files[name + "_mc.svg"] = LY.write_clip(source, L.width, L.height, fg.els, items=L.items,
                                               tiles=tiles_of(fg, L.cols, L.rows), layer_order=module.LAYERS)
        files[name + "BG_mc.svg"] = LY.write_clip(source, L.width, L.height, bg.els, tiles=tiles_of(bg, L.cols, L.rows))
    for name, module in SECTION_MODULES.items():
        errors = check_sections(module)
        if errors:
            raise SystemExit("levelgen: %s breaks its rules:\n  " % name + "\n  ".join(errors))
        source = module.__name__ + ".py"
        fgs, bgs = module.paint()
        for letter, part, fg, bg, layers in zip(SECTION_LETTERS, module.sections(), fgs, bgs, module.LAYERS):
            clip = name + letter
            files[clip + "_mc.svg"] = LY.write_clip(source, part.width, part.height, fg.els, items=part.items,
                                                    tiles=tiles_of(fg, part.cols, part.rows), layer_order=layers)
            files[clip + "BG_mc.svg"] = LY.write_clip(source, part.width, part.height, bg.els,
                                                      tiles=tiles_of(bg, part.cols, part.rows))
    for name, module in ROAD_MODULES.items():
        files.update(render_road(name, module))
    far, defs = lab.far_background(13 * LY.TILE, 8 * LY.TILE)
    files["Background_mc.svg"] = LY.write_clip("lab.py", 13 * LY.TILE, 8 * LY.TILE, far.els, defs=defs,
                                               tiles={(c, r) for c in range(13) for r in range(8)})
    return files


def preview(out, level="Level01"):
    """Art-only clips for clipview (--assets OUT --folder art/): the foreground, the background
    and both over the far background as the game stacks them at scroll 0."""
    L, fg, bg = make_level01() if level == "Level01" else make_level(LEVEL_MODULES[level])
    far, defs = lab.far_background(13 * LY.TILE, 8 * LY.TILE)
    os.makedirs(os.path.join(out, "art"), exist_ok=True)
    marks = []
    for it in L.items:
        if it.kind and it.layer in ("physics", "respawns") or (it.name and it.name != "ground"):
            x0, y0, x1, y1 = it.bounds()
            marks.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#ff00ff" fill-opacity="0.35"/>'
                         % (x0, y0, max(1, x1 - x0), max(1, y1 - y0)))
    parts = {"Fg_mc": fg.els, "Bg_mc": bg.els, "Far_mc": far.els,
             "Whole_mc": far.els + bg.els + marks + fg.els, "Plain_mc": far.els + bg.els + fg.els}
    for name, els in parts.items():
        bounds = '<rect data-name="e_bounds" x="0" y="0" width="%d" height="%d" fill="none" stroke="none"/>' % (
            L.width, L.height)
        text = LY.write_clip("preview", L.width, L.height, els + [bounds], defs=defs)
        with open(os.path.join(out, "art", name + ".svg"), "w") as f:
            f.write(text)
    print("levelgen: previews in %s/art (%d fg, %d bg elements)" % (out, len(fg.els), len(bg.els)))


def main(argv):
    cmd = argv[1] if len(argv) > 1 else "build"
    if cmd == "build":
        os.makedirs(OUT, exist_ok=True)
        for name, text in sorted(render_all().items()):
            with open(os.path.join(OUT, name), "w") as f:
                f.write(text)
        print("levelgen: wrote %s" % ", ".join(sorted(render_all().keys())))
    elif cmd == "check":
        stale = []
        for name, text in sorted(render_all().items()):
            path = os.path.join(OUT, name)
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(name)
        if stale:
            print("levelgen: out of date: %s (run tools/levelgen/levelgen.py build)" % ", ".join(stale))
            return 1
        print("levelgen: layouts are up to date")
    elif cmd in ("preview", "shots"):
        out = argv[argv.index("--out") + 1] if "--out" in argv else "/tmp/levelgen-preview"
        preview(out, argv[argv.index("--level") + 1] if "--level" in argv else "Level01")
        if cmd == "shots":
            import shots
            L, _, _ = make_level01()
            names = shots.write(out, L, os.path.join(ROOT, "assets", "art"))
            print("levelgen: scenes %s in %s" % (", ".join(names), out))
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
