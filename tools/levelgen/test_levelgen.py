"""The layout rules the generator enforces catch the faults a level author makes, and the
committed level keeps them."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levelgen as G  # noqa: E402
from layout import Layout  # noqa: E402


def small():
    """A tiny layout that keeps every rule of the table below."""
    L = Layout(4, 2)
    L.com("respawns", "Respawn_com", 60, 200, alias="respawn1")
    L.area("actions", "Creator_com", 8, 8, 500, 248, alias="creator0")
    L.com("physics", "Script_com", 100, 100, alias="scriptIntro", scriptName="s_intro")
    L.body("connect_place", 200, 100, 40, 40)
    L.body("wood3", 230, 110, 120, 20)
    L.joint("joint_basic", 215, 110)
    L.com("physics", "Action_com", 215, 110, 8, 8, action="destroyJoint", alias="act1")
    return L


KINDS = {"Respawn_com": {"respawns": 1}, "Creator_com": {"actions": 1}, "Script_com": {"physics": 1},
         "Action_com": {"physics": 1}}
ALIASES = {"respawn1": ["Respawn_com"], "scriptIntro": ["Script_com"]}
SCENES = {"s_intro": "scriptIntro"}
NAMES = {"connect_place", "wood3", "joint_basic"}


def errors(L):
    return G.check_layout(L, KINDS, ALIASES, SCENES, NAMES)


class Rules(unittest.TestCase):
    def test_a_sound_layout_passes(self):
        self.assertEqual(errors(small()), [])

    def test_counts_by_layer(self):
        L = small()
        L.items[0].layer = "physics"          # a respawn point on the wrong layer
        self.assertTrue(any("Respawn_com" in e for e in errors(L)))
        L = small()
        L.com("physics", "Zombie_com", 300, 200)   # a kind the table lacks
        self.assertTrue(any("Zombie_com" in e for e in errors(L)))

    def test_an_alias_on_the_wrong_kind_is_not_borne(self):
        L = small()
        L.items[2].params["alias"] = "other"
        L.com("physics", "Trigger_com", 10, 10, alias="scriptIntro")
        KINDS2 = dict(KINDS, Trigger_com={"physics": 1})
        e = G.check_layout(L, KINDS2, ALIASES, SCENES, NAMES)
        self.assertTrue(any('"scriptIntro"' in x for x in e))

    def test_a_timer_running_from_the_load_must_not_call_only_lights(self):
        # (timer enabled, bearers of its target, broken)
        cases = [(True, ["LightLamp1_com", "LightFog1_com"], True),
                 (True, ["LightLamp1_com", "Script_com"], False),
                 (False, ["LightLamp1_com", "LightFog1_com"], False)]
        for enable, bearers, broken in cases:
            L = small()
            kinds = dict(KINDS, TaskManager_com={"physics": 1})
            for k, kind in enumerate(bearers):
                L.com("physics", kind, 300 + 20 * k, 100, alias="lamp")
                kinds.setdefault(kind, {"physics": 0})["physics"] += 1
            L.com("physics", "TaskManager_com", 10, 10, alias="task", cycle=True, enable=enable,
                  targetAlias1="lamp", delay1=0, targetAlias2="null", delay2=0)
            e = G.check_layout(L, kinds, ALIASES, SCENES, NAMES)
            self.assertEqual(any("timer task" in x for x in e), broken, (enable, bearers, e))

    def test_a_joint_needs_two_bodies_under_a_creator(self):
        L = small()
        L.joint("joint_basic", 205, 85)       # inside the connect place only
        self.assertTrue(any("holds 1 bodies" in e for e in errors(L)))
        L = small()
        creator = L.of_kind("Creator_com")[0]
        creator.w = 100                       # the creator no longer reaches the bodies' cells
        creator.x = 58
        self.assertTrue(any("creator" in e for e in errors(L)))

    def test_actions_lie_on_their_targets(self):
        L = small()
        L.of_kind("Action_com")[0].x = 260    # 45 px from the joint
        self.assertTrue(any("finds no joint" in e for e in errors(L)))

    def test_checkpoints_and_back_doors_name_respawn_points(self):
        L = small()
        L.area("triggers", "Trigger_com", 0, 0, 10, 10, targetRespawn="respawn7")
        e = G.check_layout(L, dict(KINDS, Trigger_com={"triggers": 1}), ALIASES, SCENES, NAMES)
        self.assertTrue(any('"respawn7"' in x for x in e))

    def test_an_area_with_its_corners_the_wrong_way_round_is_refused(self):
        L = small()
        L.area("triggers", "Trigger_com", 300, 100, 200, 200, alias="t")
        self.assertTrue(any("negative size" in e for e in errors(L)))
        L = small()
        L.area("triggers", "Trigger_com", 200, 200, 300, 100, alias="t")
        self.assertTrue(any("negative size" in e for e in errors(L)))

    def test_everything_lies_inside_the_grid(self):
        L = small()
        L.com("physics", "Script_com", 520, 100, scriptName="other")
        e = G.check_layout(L, dict(KINDS, Script_com={"physics": 2}), ALIASES, SCENES, NAMES)
        self.assertTrue(any("outside the grid" in x for x in e))


class Destructors(unittest.TestCase):
    """A destructor kills every body whose box touches its area and every object whose centre lies
    in it: placed over the ground or a trigger, it takes them away with what it is meant for."""

    def pit(self):
        L = Layout(4, 2)
        L.ground(0, 200, 160, 256)             # the floor left of a pit
        L.ground(160, 240, 320, 256)           # the pit's bottom
        L.area("triggers", "Trigger_com", 162, 210, 318, 240, deathly=True)   # centre (240, 225)
        return L

    def test_cases(self):
        cases = [  # destructor area, the fault it must show (None: sound)
            ((170, 228, 310, 236), None),
            ((150, 228, 310, 236), "touches ground"),            # reaches into the floor
            ((170, 228, 310, 238), "touches ground"),            # within a shape's box of the bottom
            ((170, 218, 310, 236), "holds the centre of Trigger_com"),
        ]
        for box, fault in cases:
            L = self.pit()
            L.area("destroyers", "Destructor_com", *box, alias="d")
            errs = G.check_destructors(L)
            if fault is None:
                self.assertEqual(errs, [], box)
            else:
                self.assertTrue(any(fault in e for e in errs), (box, errs))


class Route(unittest.TestCase):
    """The route a player takes, against the layout."""

    def corridor(self):
        # a corridor 768 px long, floor at 200, ceiling at 40, a 60-px step up at x 300..420
        L = Layout(6, 2)
        L.ground(0, 0, 768, 40)
        L.ground(0, 200, 768, 256)
        L.ground(300, 140, 420, 200)
        return L

    ROUTE = [(40, 200, "start"), (280, 200, "walk"), (300, 140, "step"), (420, 140, "walk"),
             (440, 200, "drop"), (700, 200, "walk")]

    def test_a_sound_route_passes(self):
        self.assertEqual(G.check_route(self.corridor(), self.ROUTE), [])

    def test_faults(self):
        def higher_step(L, r):
            L.items[2].y -= 20; L.items[2].h += 40
            r[2] = (300, 100, "step"); r[3] = (420, 100, "walk")

        def hole(L, r):
            L.items[1].w = 200; L.items[1].x = 100               # the floor ends at x 200
            L.ground(560, 200, 768, 256)

        def low_ceiling(L, r):
            L.ground(600, 40, 700, 150)                          # 50 px left over the floor

        def cabinet(L, r):
            L.com("physics", "ShopStorage_com", 520, 138, 100, 124)

        def destroyed_floor(L, r):
            L.area("destroyers", "Destructor_com", 500, 210, 540, 230)

        cases = [(higher_step, "climbs 100 px"), (hole, "nothing to stand on at (208, 200)"),
                 (low_ceiling, "no room for the hero"), (cabinet, "stands across the way"),
                 (destroyed_floor, "nothing to stand on")]
        for change, fault in cases:
            L, r = self.corridor(), list(self.ROUTE)
            change(L, r)
            errs = G.check_route(L, r)
            self.assertTrue(any(fault in e for e in errs), (change.__name__, errs))

    def test_a_platform_or_lift_bridges_a_gap(self):
        L = self.corridor()
        L.items[1].w = 200; L.items[1].x = 100
        L.ground(280, 200, 768, 256)
        self.assertTrue(G.check_route(L, self.ROUTE))
        L.com("physics", "OpeningPlatformSmall_com", 240, 207, 80, 14)
        self.assertEqual(G.check_route(L, self.ROUTE), [])
        L.items[-1] = L.items[-1].__class__("physics", 240, 40, 80, 20, kind="Velevator_com",
                                             params={"lowerLimit": 40, "upperLimit": 210})
        self.assertEqual(G.check_route(L, self.ROUTE), [])   # anywhere along its travel

    def test_locked_cells_are_built_before_the_hero_comes_within_a_cell(self):
        L = self.corridor()
        L.area("actions", "Creator_com", 520, 72, 760, 192, alias="far", lockCells=True)
        errs = G.check_route(L, self.ROUTE)
        self.assertTrue(any("cells of far at (" in e for e in errs), errs)
        x = float(errs[0].split("(")[1].split(",")[0])
        self.assertLess(x, 384)                              # one cell before the area's first cell
        L.area("triggers", "Trigger_com", 100, 100, 140, 200, targetArea="far")
        self.assertEqual(G.check_route(L, self.ROUTE), [])
        self.assertEqual(G.check_route(self.corridor(), self.ROUTE, fired_at_start=("far",)), [])
        L = self.corridor()                                   # an area that is not locked waits for nobody
        L.area("actions", "Creator_com", 520, 72, 760, 192, alias="far", lockCells=False)
        self.assertEqual(G.check_route(L, self.ROUTE), [])


class Signs(unittest.TestCase):
    def test_a_sign_keeps_clear_of_other_decor(self):
        import lab as A
        cases = [((300, 100), True), ((180, 100), False),   # 9 px from the cabinet's side: too close
                 ((200, 100), True)]                      # 29 px: free
        for (x, y), free in cases:
            errs = G.check_signs([A.cabinet(100, 200), A.arrow(x, y), A.arrow(x + 200, y)])
            self.assertEqual(errs == [], free, ((x, y), errs))


class Boards(unittest.TestCase):
    """Tutorial boards are drawn in front of everything, 246 x 110 px, mostly right of their
    position (the explore and mouse boards about it)."""

    def test_cases(self):
        def board(L, x, y, alias, kind="actionKey"):
            L.com("physics", "GameTutorial_com", x, y, 64, 48, alias=alias, kind=kind)

        cases = [  # what stands beside a board at (100, 100), the fault (None: sound)
            (lambda L: board(L, 360, 100, "b"), None),
            (lambda L: board(L, 320, 100, "b"), "overlap"),                 # 220 px right: 26 px too near
            (lambda L: board(L, 440, 100, "b", "mouseControls"), "overlap"),  # its panel reaches 123 px left
            (lambda L: L.ground(300, 140, 400, 200), "covers the ground"),
            (lambda L: L.com("physics", "Chest_com", 200, 150, 32, 28), "covers the Chest_com"),
            (lambda L: L.com("physics", "Chest_com", 200, 200, 32, 28), None),  # under the board
        ]
        for add, fault in cases:
            L = Layout(8, 4)
            board(L, 100, 100, "a")
            add(L)
            errs = G.check_boards(L)
            if fault is None:
                self.assertEqual(errs, [])
            else:
                self.assertTrue(any(fault in e for e in errs), (fault, errs))

    def test_a_handover_pair_may_share_its_place(self):
        L = Layout(8, 4)
        for alias in ("a", "b"):
            L.com("physics", "GameTutorial_com", 100, 100, 64, 48, alias=alias, kind="reloadWeapon")
        self.assertTrue(G.check_boards(L))
        self.assertEqual(G.check_boards(L, {("b", "a")}), [])


class Level01(unittest.TestCase):
    def test_the_level_keeps_its_table(self):
        L, fg, bg = G.make_level01()
        self.assertEqual(G.check_layout(L, G.LEVEL01_KINDS, G.LEVEL01_ALIASES, G.LEVEL01_SCENES,
                                        G.LEVEL01_NAMES), [])
        self.assertEqual(sum(1 for i in L.items if i.kind), 198)
        self.assertEqual(G.check_destructors(L), [])
        self.assertEqual(G.check_route(L, G.level01.ROUTE, G.level01.FIRED_AT_START), [])
        self.assertEqual(G.check_signs(G.level01.art()[3]), [])
        self.assertEqual(G.check_boards(L, G.level01.BOARD_HANDOVERS), [])

    def test_tile_windows_cover_the_art_and_only_it(self):
        L, fg, bg = G.make_level01()
        fg_tiles = G.tiles_of(fg, L.cols, L.rows)
        bg_tiles = G.tiles_of(bg, L.cols, L.rows)
        self.assertEqual(len(bg_tiles), L.cols * L.rows)   # the back walls are opaque everywhere
        # the tall hall's middle holds no foreground art: a window there would be wasted
        self.assertNotIn((5, 8), fg_tiles)
        self.assertLess(len(fg_tiles), L.cols * L.rows)
        self.assertIn((0, 0), fg_tiles)


class WayGraph(unittest.TestCase):
    """A scene's way point must be reachable from the point nearest the bot it sends: large
    points link within 120 px, small ones within 60, each from its own side."""

    def floor(self, xs, kinds=None):
        L = Layout(12, 2)
        for i, x in enumerate(xs):
            kind = (kinds or {}).get(i, "WayPoint_com")
            L.com("points", kind, x, 200, 16, 16, alias="goal" if i == len(xs) - 1 else "null")
        L.com("physics", "NpcFina_com", xs[0] - 10, 200, 28, 68, alias="fina")
        return L

    def test_cases(self):
        cases = [
            ("a chain of large points 100 px apart", [100, 200, 300, 400], None, []),
            ("a gap wider than a large point's radius", [100, 200, 330, 430], None, ["cannot reach"]),
            ("small points 50 px apart", [100, 150, 200, 250], {1: "WayPointSmall_com", 2: "WayPointSmall_com",
                                                                 3: "WayPointSmall_com"}, []),
            # the large point reaches the small one at 100 px, but the walk starts at the small
            # point, which sees only 60 px
            ("a small point 100 px from the next", [100, 200, 300], {0: "WayPointSmall_com"}, ["cannot reach"]),
        ]
        for name, xs, kinds, expected in cases:
            with self.subTest(name):
                got = G.check_ways(self.floor(xs, kinds), [("fina", "goal")])
                self.assertEqual(len(got), len(expected), got)
                for e, g in zip(expected, got):
                    self.assertIn(e, g)

    def test_the_bot_and_the_point_must_be_borne(self):
        L = self.floor([100, 200])
        self.assertIn("no character", G.check_ways(L, [("dad", "goal")])[0])
        self.assertIn("no way point", G.check_ways(L, [("fina", "pointExit")])[0])

    def test_a_level_without_way_points_is_told_so(self):
        L = Layout(12, 2)
        L.com("physics", "NpcFina_com", 100, 200, 28, 68, alias="fina")
        self.assertEqual(G.check_ways(L, [("fina", "goal")]), ['no way point bears "goal"'])

    def test_a_target_borne_by_two_points_is_an_error(self):
        # which of the two the bot walks to would depend on the order the game registers them
        L = self.floor([100, 200, 300])
        L.com("points", "WayPoint_com", 900, 200, 16, 16, alias="goal")
        got = G.check_ways(L, [("fina", "goal")])
        self.assertEqual(len(got), 1, got)
        self.assertIn('2 way points bear "goal"', got[0])
        self.assertIn("(300, 200)", got[0])
        self.assertIn("(900, 200)", got[0])

    def test_the_walk_starts_at_the_nearest_point(self):
        # two separate stretches: the bot stands by the far one, away from the goal's
        L = self.floor([100, 200, 300])
        L.com("points", "WayPoint_com", 900, 200, 16, 16, alias="null")
        L.items[-2].x = 880            # the bot (placed last by floor()) now stands by x 900
        self.assertIn("cannot reach", G.check_ways(L, [("fina", "goal")])[0])


class LaterLevels(unittest.TestCase):
    """Every level module keeps its own table, and its background covers the whole level."""

    def test_each_level_keeps_its_table(self):
        for name, module in G.LEVEL_MODULES.items():
            with self.subTest(level=name):
                L, fg, bg = G.make_level(module)
                self.assertEqual(G.check_layout(L, module.KINDS, module.ALIASES, module.SCENES, module.NAMES), [])
                self.assertEqual(sum(1 for i in L.items if i.kind),
                                 sum(n for by in module.KINDS.values() for n in by.values()))
                self.assertEqual(len(G.tiles_of(bg, L.cols, L.rows)), L.cols * L.rows)
                self.assertEqual(G.check_ways(L, getattr(module, "WAY_TARGETS", ())), [])

    def test_each_component_stands_on_a_layer_the_module_writes(self):
        for name, module in G.LEVEL_MODULES.items():
            with self.subTest(level=name):
                L = module.build()[0]
                layers = {it.layer for it in L.items}
                self.assertLessEqual(layers, set(module.LAYERS))

    def test_every_music_sensor_names_tracks_that_exist(self):
        music = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "music")
        tracks = {os.path.splitext(f)[0] for f in os.listdir(music)}
        levels = [("Level01", G.make_level01()[0])] + [(n, m.build()[0]) for n, m in G.LEVEL_MODULES.items()]
        for name, L in levels:
            for it in L.of_kind("Music_com"):
                for key in ("actionTrack", "normalTrack", "transition"):
                    track = it.params.get(key, "none")
                    with self.subTest(level=name, sensor=it.params.get("alias"), key=key):
                        self.assertTrue(track == "none" or track in tracks, "%s names no track" % track)


class BossArena(unittest.TestCase):
    """Level 16's robot boss keeps to its arena: between the checkpoint where the hero comes back
    and the boss hangs a lintel low enough to stop the boss's hull (it stands some 127 px over
    its soles) and high enough for the hero to walk under."""
    BOSS_HULL_TOP = 120

    def test_the_boss_cannot_follow_him_to_the_checkpoint(self):
        import level16
        L = level16.build()[0]
        respawn = next(it for it in L.of_kind("Respawn_com") if it.params.get("alias") == "respawn7")
        boss = L.of_kind("Robobot_com")[0]
        floor = level16.F3
        lintels = []
        for it in L.items:
            if it.name != "ground":
                continue
            x0, y0, x1, y1 = it.bounds()
            if respawn.x < x0 and x1 < boss.x and y0 < floor - G.HERO_H and y1 < floor:
                lintels.append(floor - y1)
        self.assertTrue(lintels, "nothing between the checkpoint and the boss")
        self.assertTrue(any(G.HERO_H + 20 <= h < self.BOSS_HULL_TOP for h in lintels),
                        "no lintel between %d and %d px over the floor: %s" % (G.HERO_H + 20, self.BOSS_HULL_TOP,
                                                                               lintels))

    def test_the_route_walks_under_it(self):
        import level16
        L = level16.build()[0]
        self.assertEqual(G.check_route(L, level16.ROUTE, level16.FIRED_AT_START), [])


class Sections(unittest.TestCase):
    """Levels of three section clips: the cut at 3072 and 6144, and the seams."""

    def test_the_cut_moves_things_and_only_creatures_limits(self):
        import layout as LY
        L = Layout(72, 7)
        L.com("physics", "SkeletonBasic_com", 3272, 700, alias="s", enableLimit=True, lowerLimit=3272, upperLimit=3672)
        L.com("physics", "Velevator_com", 6300, 600, alias="lift", lowerLimit=400, upperLimit=700)
        L.com("physics", "Supply_com", 6143, 700, alias="lastOfB")
        L.com("physics", "Supply_com", 6144, 700, alias="firstOfC")
        L.com("physics", "Supply_com", 10, 700, alias="a")
        a, b, c = LY.split(L)
        self.assertEqual([it.params["alias"] for it in a.items], ["a"])
        self.assertEqual([(it.params["alias"], it.x) for it in b.items], [("s", 200), ("lastOfB", 6143 - 3072)])
        skel = b.items[0]
        self.assertEqual((skel.params["lowerLimit"], skel.params["upperLimit"]), (200, 600))
        lift = c.items[0]
        self.assertEqual((lift.x, lift.params["lowerLimit"], lift.params["upperLimit"]), (156, 400, 700))
        self.assertEqual(c.items[1].x, 0)
        self.assertEqual(L.items[0].x, 3272)            # the whole level is left as it was
        self.assertEqual(L.items[0].params["lowerLimit"], 3272)

    def test_each_level_keeps_its_tables(self):
        for name, module in G.SECTION_MODULES.items():
            with self.subTest(level=name):
                self.assertEqual(G.check_sections(module), [])
                for part, layers in zip(module.sections(), module.LAYERS):
                    self.assertLessEqual({it.layer for it in part.items}, set(layers))
                    self.assertTrue(all(0 <= it.x < part.width for it in part.items))

    def test_the_sections_join_without_a_seam(self):
        """Whatever is drawn within 32 px of a seam is drawn by both clips, at the same place in
        the level; the ground's top is the same on both sides."""
        import layout as LY
        for name, module in G.SECTION_MODULES.items():
            fgs, bgs = module.paint()
            parts = module.sections()
            for painters in (fgs, bgs):
                for k, seam in enumerate((3072, 6144)):
                    with self.subTest(level=name, seam=seam):
                        left, right = painters[k], painters[k + 1]

                        def near(p, offset):
                            return [(b[0] + offset, b[1], b[2] + offset, b[3]) for b in p.boxes
                                    if b[2] + offset > seam - 32 and b[0] + offset < seam + 32]
                        drawn = near(left, seam - 3072)
                        self.assertTrue(drawn)
                        self.assertEqual(drawn, near(right, seam))
            for k, seam in enumerate((3072, 6144)):
                def top(part, x):
                    tops = [it.bounds()[1] for it in part.items if it.name == "ground" and not it.rotation
                            and it.bounds()[0] <= x < it.bounds()[2]]
                    return min(tops) if tops else None
                with self.subTest(level=name, seam=seam):
                    self.assertIsNotNone(top(parts[k], LY.SECTION_COLS * LY.TILE - 1))
                    self.assertEqual(top(parts[k], LY.SECTION_COLS * LY.TILE - 1), top(parts[k + 1], 0))

    def test_the_sky_is_left_open_over_the_far_background(self):
        for name, module in G.SECTION_MODULES.items():
            fgs, bgs = module.paint()
            for letter, bg, part in zip("abc", bgs, module.sections()):
                with self.subTest(level=name, section=letter):
                    tiles = G.tiles_of(bg, part.cols, part.rows)
                    self.assertFalse([t for t in tiles if t[1] == 0])
                    self.assertEqual({t for t in tiles if t[1] == part.rows - 1},
                                     {(c, part.rows - 1) for c in range(part.cols)})

class RoadSections(unittest.TestCase):
    """Levels of three sections: the writer cuts one level into its a, b and c clips, each
    section's kinds and names are held to its own table, and the art runs on over the seams."""

    class Module:
        KINDS = {"a": {"Respawn_com": {"respawns": 1}}, "b": {"Supply_com": {"physics": 1}},
                 "c": {"Exit_com": {"physics": 1}}}
        NAMES = {"a": {"rock2"}, "b": set(), "c": {"wood1"}}

    def road(self):
        L = Layout(72, 7)
        L.com("respawns", "Respawn_com", 100, 700, alias="respawn1")
        L.com("physics", "Supply_com", 3072, 700, alias="supply1")      # the first pixel of section b
        L.area("physics", "Exit_com", 9100, 600, 9200, 768, alias="exit1")
        L.body("rock2", 3071, 700, 30, 30)                               # the last pixel of section a
        L.body("wood1", 6200, 760, 84, 18)
        return L

    def test_items_go_to_the_section_of_their_centre_shifted_by_its_offset(self):
        L = self.road()
        cases = [(0, [("Respawn_com", 100), ("rock2", 3071)]), (1, [("Supply_com", 0)]),
                 (2, [("Exit_com", 9150 - 6144), ("wood1", 56)])]
        for k, want in cases:
            with self.subTest(section=k):
                got = [(it.kind or it.name, it.x) for it in G.section_items(L, k)]
                self.assertEqual(got, want)
        self.assertEqual(L.items[1].x, 3072)          # the level's own items are left as they were

    def test_each_section_is_held_to_its_own_table(self):
        self.assertEqual(G.check_road_sections(self.road(), self.Module), [])
        L = self.road()
        L.items[1].x = 3000                            # the supply point slips into section a
        e = G.check_road_sections(L, self.Module)
        self.assertTrue(any(x.startswith("section a: Supply_com") for x in e), e)
        self.assertTrue(any(x.startswith("section b: Supply_com") for x in e), e)
        L = self.road()
        L.items[3].x = 3100                            # the rock into section b
        e = G.check_road_sections(L, self.Module)
        self.assertTrue(any("section a names: missing ['rock2']" in x for x in e), e)
        self.assertTrue(any("section b names" in x and "extra ['rock2']" in x for x in e), e)

    def test_a_creator_area_stays_inside_its_section(self):
        L = self.road()
        L.area("physics", "Creator_com", 3000, 100, 3200, 700, alias="creatorSeam")
        module = self.Module()
        module.KINDS = dict(self.Module.KINDS, b={"Supply_com": {"physics": 1}, "Creator_com": {"physics": 1}})
        e = G.check_road_sections(L, module)
        self.assertTrue(any("creatorSeam reaches over the section's edge" in x for x in e), e)

    def test_art_across_a_seam_goes_into_both_clips_moved_to_their_origin(self):
        p = G.roads.Surface()
        p.rect(3000, 700, 200, 68, "#6A4E35")           # across the seam at 3072
        p.rect(5000, 700, 100, 68, "#6A4E35")           # inside section b only
        a_els, a_cells = G.roads.section_art(p, 0)
        b_els, b_cells = G.roads.section_art(p, 1)
        c_els, c_cells = G.roads.section_art(p, 2)
        self.assertEqual(len(a_els), 1)
        self.assertEqual(b_els[0], '<g transform="translate(-3072 0)">')
        self.assertEqual(len(b_els), 4)
        self.assertEqual((c_els, c_cells), ([], set()))
        self.assertEqual(a_cells, {(23, 5)})
        # the seam's cell of b (3072..3200), and the cell under the second rectangle (1928..2028)
        self.assertEqual(b_cells, {(0, 5), (15, 5)})

    def test_the_truck_and_the_capsule_hold_joints_only_in_their_own_rectangles(self):
        L = Layout(8, 7)
        truck = L.com("physics", "Truck_com", 500, 676, 370, 150)
        capsule = L.com("physics", "TimeMachineCargo_com", 440, 606, 90, 80)
        cases = [(truck, (500, 659), True), (truck, (500, 651), True), (truck, (500, 667), True),
                 (truck, (500, 669), False), (truck, (500, 649), False), (truck, (684, 659), True), (truck, (686, 659), False),
                 (capsule, (484, 606), True), (capsule, (486, 606), False), (capsule, (440, 567), True),
                 (capsule, (440, 647), False)]
        for body, (x, y), inside in cases:
            with self.subTest(kind=body.kind, point=(x, y)):
                x0, y0, x1, y1 = G.joint_box(body)
                self.assertEqual(x0 < x < x1 and y0 < y < y1, inside)

    def test_a_joint_inside_three_bodies_is_refused_where_order_must_not_decide(self):
        L = small()
        L.body("wood4", 220, 112, 60, 20)              # a third body under the joint at (215, 110)
        NAMES3 = NAMES | {"wood4"}
        self.assertEqual(G.check_layout(L, KINDS, ALIASES, SCENES, NAMES3), [])
        e = G.check_layout(L, KINDS, ALIASES, SCENES, NAMES3, strict_joints=True)
        self.assertTrue(any("lies in 3 bodies" in x for x in e), e)

    def test_each_road_level_keeps_its_tables(self):
        for name, module in G.ROAD_MODULES.items():
            with self.subTest(level=name):
                L, fg, bg = module.paint()
                kinds, names = G.whole_tables(module)
                self.assertEqual(G.check_road_sections(L, module), [])
                self.assertEqual(G.check_layout(L, kinds, module.ALIASES, module.SCENES, names, strict_joints=True),
                                 [])
                self.assertLessEqual({it.layer for it in L.items}, set(module.LAYERS))
                # the road's bank is drawn over the seams: the cells at both sides of each seam
                for k in range(3):
                    cells = G.roads.section_art(fg, k, 24, L.rows)[1]
                    self.assertIn((0, 6), cells)
                    self.assertIn((23, 6), cells)


class SurfacePieces(unittest.TestCase):
    """The truck's dock and the planks laid over the road's gaps."""

    def test_a_plank_lies_flush_in_its_notch_and_a_short_one_is_refused(self):
        import surface as S
        L = Layout(72, 7)
        lip0, lip1 = S.plank_bridge(L, 1000, 1064, 768, "wood1")
        ledges = [it.bounds() for it in L.items if it.name == "ground"]
        plank = [it.bounds() for it in L.items if it.name == "wood1"][0]
        self.assertEqual((plank[0], plank[2]), (lip0, lip1))        # its ends are the road's ends
        self.assertEqual(plank[1], 768)                              # flush with the road
        for x0, y0, x1, y1 in ledges:                                # it rests on both ledges
            self.assertEqual(y0, plank[3])
            self.assertTrue(plank[0] <= x0 < x1 <= plank[2])
        self.assertEqual(len(ledges), 2)
        with self.assertRaises(AssertionError):
            S.plank_bridge(L, 2000, 2080, 768, "wood4")               # 68 px over an 80 px gap

    def test_the_dock_meets_the_trucks_tail_at_the_height_of_its_bed(self):
        import surface as S
        L = Layout(72, 7)
        sx, x0, x1 = S.truck_dock(L, 900, 768)
        truck = L.of_kind("Truck_com")[0]
        dock, step = [it.bounds() for it in L.items if it.name == "ground"]
        self.assertEqual(truck.y, 768 - S.TRUCK_UP)
        self.assertEqual(dock[1], 768 - S.BED_UP)
        self.assertTrue(0 <= truck.x - S.TRUCK_REAR - dock[2] <= 10)
        self.assertLessEqual(step[1] - dock[1], G.STEP_UP)           # he walks up it
        self.assertLessEqual(768 - step[1], G.STEP_UP)
        self.assertEqual((sx, x0, x1), (step[0], dock[0], dock[2]))


if __name__ == "__main__":
    unittest.main()


class TruckRoads(unittest.TestCase):
    """What the truck drives over and where the hero gets back into it, in the levels' layouts."""

    @staticmethod
    def drives():
        import level11
        import level14
        L11 = level11.build()
        L14 = level14.build()[0]
        # (name, layout, the drive's stretches of the truck's centre, the crossings' gaps it
        # rolls over)
        return [("level 11", L11, [(level11.TRUCK, level11.LEAVE)]),
                ("level 14", L14, [(level14.TRUCK[0], level14.STOP), (level14.STOP, 8940)])]

    def test_the_road_under_a_drive_has_no_gap_a_wheel_or_wreckage_drops_into(self):
        # Under the tyres and the nose (the centre -200 to +200) every x has static ground at
        # most a plank's thickness under the road's top: a gap spanned by a loose plank alone
        # is where the truck's front tyre sank and the wreckage it shoved along wedged.
        for name, L, stretches in self.drives():
            ground = [it.bounds() for it in L.items if it.name == "ground"]
            for c0, c1 in stretches:
                for x in range(int(c0) - 200, int(c1) + 200, 4):
                    tops = [g[1] for g in ground if g[0] <= x < g[2] and g[3] > 768]
                    with self.subTest(level=name, x=x):
                        self.assertTrue(any(768 - 60 <= t <= 768 + 20 for t in tops), "no road under x %d" % x)

    def test_no_fuel_barrel_stands_on_a_drive_unless_the_level_blows_it_first(self):
        # A fuel barrel is not crushed by the truck: it is shoved on ahead and jams the rest.
        # A charge that a trigger fires before the truck comes (the quarry's gate) may stand.
        for name, L, stretches in self.drives():
            fired = {t.params.get("targetAlias") for t in L.of_kind("Trigger_com")}
            for it in L.of_kind("BarrelFuel_com"):
                if it.params.get("alias") in fired:
                    continue
                x0, y0, x1, y1 = it.bounds()
                on_road = abs(y1 - 768) <= 4
                ahead = any(c0 - 200 <= it.x <= c1 + 200 for c0, c1 in stretches)
                with self.subTest(level=name, barrel=it.params.get("alias")):
                    self.assertFalse(on_road and ahead)

    def test_no_loose_plank_lies_on_a_drive(self):
        # A plank lying loose on the road, sound or rotten, is shoved on by the front tyre
        # until the planks heap up (a rotten one breaks only when hit faster than the truck
        # makes on the flat); a barricade's planks stand pinned across the road, and spare
        # planks lie off it on racks.
        for name, L, stretches in self.drives():
            joints = [(j.x, j.y) for j in L.items if (j.name or "").startswith("joint")]
            for it in L.items:
                if not (it.name or "").startswith("wood") or it.rotation:
                    continue
                x0, y0, x1, y1 = it.bounds()
                if any(x0 <= jx <= x1 and y0 <= jy <= y1 for jx, jy in joints):
                    continue
                with self.subTest(level=name, plank=(it.name, it.x)):
                    self.assertFalse(abs(y1 - 768) <= 4 and any(c0 <= it.x <= c1 + 200 for c0, c1 in stretches))

    def test_the_quarry_hatch_opens_over_the_free_bed_out_of_the_gunners_way(self):
        import level14 as M
        # walking west off the hatch's east lip he comes down on the bed of the truck at rest
        # against its chock, between the capsule's front lashing and the cab's roof
        front = M.CAPSULE[0] - M.TRUCK[0] + 52
        roof = 70
        fall = M.HATCH[1] - G.HERO_W / 2 - M.REST
        self.assertTrue(front + G.HERO_W / 2 <= fall <= roof - G.HERO_W / 2, fall)
        self.assertGreaterEqual(M.HATCH[1] - M.HATCH[0], G.HERO_W + 20)   # he falls through clear
        L0 = M.build()[0]
        chocks = [it.bounds() for it in L0.items if it.name == "ground" and it.bounds()[3] == 768 and
                  it.bounds()[0] == M.CHOCK[0]]
        self.assertEqual(len(chocks), 1)
        self.assertLess(768 - chocks[0][1], 20)                     # the truck climbs it to drive on
        self.assertLessEqual(768 - chocks[0][1], G.HOP)             # he walks over it
        L = M.build()[0]
        top = M.BENCH[2]
        bench = [it.bounds() for it in L.items if it.name == "ground" and it.bounds()[1] == top]
        self.assertFalse([b for b in bench if b[0] < M.HATCH[1] and b[2] > M.HATCH[0]])    # open
        # a rail where the east arm meets the lift's top (the gunner, shot down on the lift,
        # sank it with him on it): too high for the gunner to pass or to walk over backwards,
        # low enough to hop; and the hatch far enough west of it that backing away from the
        # gunner at the rail he keeps off the hatch, which he walks into, not hops into (from
        # a hop's height he fell through the truck's bed)
        rails = [it.bounds() for it in L.items if it.name == "ground" and it.bounds()[3] == top and
                 M.BENCH[0] - 1 < it.bounds()[0] <= M.BENCH[0] - 1 + G.HERO_W]
        self.assertEqual(len(rails), 1)
        self.assertTrue(G.HOP < top - rails[0][1] < 76 - 20)
        self.assertLess(M.HATCH[1] + G.HERO_W / 2 + 150, rails[0][0])
        self.assertFalse([it for it in L.items if it.name == "ground" and it.bounds()[3] == top and
                          it.bounds()[1] < top and M.HATCH[1] <= it.bounds()[0] < rails[0][0]])
