#!/usr/bin/env python3
"""Checks of what levelgen makes of climbables, water and beams, and of its answers to bad entries.

    tools/levelgen/test_levelgen.py
"""
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import levelgen  # noqa: E402


def level(**parts):
    """The template and targets of a small level holding `parts`."""
    description = {"level": 3, "origin": [0, 0, 0], "start": {"at": [0, 0, 0]},
                   "palette": {"wood": [0.5, 0.3, 0.2]}, **parts}
    return levelgen.level_template(description, "level3.json")


def built(**parts):
    return level(**parts)[0]["children"]


def named(children, name):
    return [child for child in children if child["name"] == name]


class ClimbableTest(unittest.TestCase):
    # The hero reads the kind from the name and the grip from the collider: an edge is a thin bar on
    # the pivot, a wall panel hangs below it and a ledge is a rail he vaults.
    CASES = [("climbObject", [1, 0.1, 0.1], 0.0), ("climbObjectOh", [1, 0.1, 0.1], 0.0),
             ("climbObjectTop", [1, 0.1, 0.1], 0.0), ("climbObjectTopOh", [1, 0.1, 0.1], 0.0),
             ("climbWall", [1, 2.4, 0.3], -1.2), ("climbArea", [1, 2.4, 0.3], -1.2),
             ("climbLedge", [1, 1.2, 0.3], -0.6)]

    def test_each_kind_is_named_for_the_hero_on_the_climb_layer_with_its_grip(self):
        for kind, size, centre_y in self.CASES:
            with self.subTest(kind):
                children = built(climbables=[{"kind": kind, "at": [1, 2, 3], "width": 2.5, "yaw": -90}])
                [obj] = named(children, kind)
                self.assertEqual(obj["layer"], 9)
                self.assertEqual(obj["transform"], {"position": [1, 2, 3], "rotation": [0, -90, 0],
                                                    "scale": [2.5, 1, 1]})
                collider = obj["components"][0]
                self.assertEqual((collider["size"], collider["center"][1]), (size, centre_y))
                self.assertNotIn("isTrigger", collider)

    def test_bad_entries_are_named_with_their_place(self):
        cases = [({"kind": "climbRope", "at": [0, 1, 0], "width": 1}, "climbables[0]: 'kind' must be one of"),
                 ({"kind": "climbWall", "at": [0, 1, 0], "width": 0}, "climbables[0]: 'width' must be"),
                 ({"kind": "climbWall", "at": [0, 1, 0]}, "climbables[0]: 'width' is missing"),
                 ({"kind": "climbWall", "at": [0, 1, 0], "width": 1, "color": "gold"}, "no colour 'gold'")]
        for entry, message in cases:
            with self.subTest(message):
                with self.assertRaises(levelgen.LevelError) as caught:
                    built(climbables=[entry])
                self.assertIn(message, str(caught.exception))


class WaterAndBeamTest(unittest.TestCase):
    def test_the_water_surface_is_drawn_at_the_top_of_the_swimming_volume(self):
        [pool] = named(built(water=[{"name": "Pond", "at": [2, 1, 6], "size": [6, 2, 8]}]), "Pond")
        trigger, surface = pool["children"]
        self.assertEqual((trigger["name"], trigger["layer"]), ("WaterTrigger", 4))
        self.assertTrue(trigger["components"][0]["isTrigger"])
        top = trigger["transform"]["position"][1] + trigger["transform"]["scale"][1] / 2
        self.assertAlmostEqual(surface["transform"]["position"][1], top, delta=0.03)
        self.assertEqual(surface["transform"]["scale"][0::2], [6, 8])
        self.assertFalse(any(c["type"] == "BoxCollider" for c in surface["components"]), "the hero swims through it")

    def test_a_beam_is_a_solid_narrow_bar_on_the_balance_layer(self):
        [bar] = named(built(beams=[{"name": "Beam", "at": [0, 0.5, 4], "length": 6, "yaw": 30, "color": "wood"}]), "Beam")
        self.assertEqual(bar["layer"], 9)
        self.assertEqual(bar["transform"]["scale"], [0.3, 0.15, 6])
        self.assertEqual(bar["transform"]["rotation"], [0, 30, 0])
        self.assertEqual(bar["components"][0], {"type": "BoxCollider"})


class EnemyAndZoneTest(unittest.TestCase):
    def test_enemies_are_placed_prefabs_and_targets_after_the_coins(self):
        template, targets = level(coins=[[0, 1, 2]], enemies=[
            {"kind": "NinjaEnemy", "name": "Guard", "at": [1, 0, 5], "yaw": 180},
            {"kind": "NewNinjaEnemy", "name": "Hunter", "at": [2, 0, 9]}])
        guard = next(c for c in template["children"] if c.get("prefab") == "NinjaEnemy")
        self.assertEqual(guard["overrides"][""], {"name": "Guard", "transform": {"position": [1, 0, 5],
                                                                                "rotation": [0, 180, 0]}})
        self.assertEqual(targets, ["Level3/Coins/Coin1", "Level3/Guard", "Level3/Hunter"])

    def test_a_zone_is_a_tagged_trigger(self):
        [post] = named(built(zones=[{"name": "Post", "tag": "Hardles", "at": [0, 1, 4], "size": [6, 2, 1]}]), "Post")
        self.assertEqual(post["tag"], "Hardles")
        self.assertEqual(post["components"], [{"type": "BoxCollider", "isTrigger": True}])

    def test_unknown_kinds_and_tags_are_refused(self):
        cases = [({"enemies": [{"kind": "Samurai", "name": "X", "at": [0, 0, 0]}]}, "enemies[0]: 'kind' must be one of"),
                 ({"enemies": [{"kind": "NinjaEnemy", "at": [0, 0, 0]}]}, "enemies[0]: 'name' is missing"),
                 ({"zones": [{"name": "Z", "tag": "Player", "at": [0, 0, 0], "size": [1, 1, 1]}]},
                  "zones[0]: 'tag' must be one of")]
        for parts, message in cases:
            with self.subTest(message):
                with self.assertRaises(levelgen.LevelError) as caught:
                    level(**parts)
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
