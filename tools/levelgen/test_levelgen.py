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


def built(**parts):
    """The children of a small level holding `parts`."""
    description = {"level": 3, "origin": [0, 0, 0], "start": {"at": [0, 0, 0]},
                   "palette": {"wood": [0.5, 0.3, 0.2]}, **parts}
    template, _ = levelgen.level_template(description, "level3.json")
    return template["children"]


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


if __name__ == "__main__":
    unittest.main()
