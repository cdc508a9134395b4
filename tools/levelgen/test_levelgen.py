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

    def test_everything_lies_inside_the_grid(self):
        L = small()
        L.com("physics", "Script_com", 520, 100, scriptName="other")
        e = G.check_layout(L, dict(KINDS, Script_com={"physics": 2}), ALIASES, SCENES, NAMES)
        self.assertTrue(any("outside the grid" in x for x in e))


class Level01(unittest.TestCase):
    def test_the_level_keeps_its_table(self):
        L, fg, bg = G.make_level01()
        self.assertEqual(G.check_layout(L, G.LEVEL01_KINDS, G.LEVEL01_ALIASES, G.LEVEL01_SCENES,
                                        G.LEVEL01_NAMES), [])
        self.assertEqual(sum(1 for i in L.items if i.kind), 198)

    def test_tile_windows_cover_the_art_and_only_it(self):
        L, fg, bg = G.make_level01()
        fg_tiles = G.tiles_of(fg, L.cols, L.rows)
        bg_tiles = G.tiles_of(bg, L.cols, L.rows)
        self.assertEqual(len(bg_tiles), L.cols * L.rows)   # the back walls are opaque everywhere
        # the tall hall's middle holds no foreground art: a window there would be wasted
        self.assertNotIn((5, 8), fg_tiles)
        self.assertLess(len(fg_tiles), L.cols * L.rows)
        self.assertIn((0, 0), fg_tiles)


if __name__ == "__main__":
    unittest.main()
