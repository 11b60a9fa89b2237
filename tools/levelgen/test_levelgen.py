#!/usr/bin/env python3
"""Checks of what levelgen makes of climbables, water, beams, hidden enemies, machines and environment
packs, and of its answers to bad entries.

    tools/levelgen/test_levelgen.py
"""
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import levelgen  # noqa: E402
import packs  # noqa: E402


def level(**parts):
    """The template and targets of a small level holding `parts`."""
    description = {"level": 3, "origin": [0, 0, 0], "start": {"at": [0, 0, 0]},
                   "palette": {"wood": [0.5, 0.3, 0.2]}, **parts}
    return levelgen.level_template(description, "level3.json")


def built(**parts):
    return level(**parts)[0]["children"]


def assert_refused(test, cases):
    """Each (parts, message): a level holding `parts` is refused with an error naming `message`."""
    for parts, message in cases:
        with test.subTest(message):
            with test.assertRaises(levelgen.LevelError) as caught:
                level(**parts)
            test.assertIn(message, str(caught.exception))


def named(children, name):
    return [child for child in children if child.get("name") == name]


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


class GroundTest(unittest.TestCase):
    def test_the_ground_takes_the_levels_colour_or_stays_grey(self):
        for parts, look in [({}, levelgen.GROUND_COLOR), ({"ground": "wood"}, [0.5, 0.3, 0.2]),
                            ({"ground": [0.1, 0.4, 0.1]}, [0.1, 0.4, 0.1])]:
            with self.subTest(look=look):
                [ground] = named(built(**parts), "Ground")
                self.assertEqual(ground["components"][1]["material"], look)
        assert_refused(self, [({"ground": "moss"}, "level3.json ground: no colour 'moss'")])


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
        assert_refused(self, cases)



class HiddenEnemyTest(unittest.TestCase):
    @staticmethod
    def hidden(name, tag):
        return {"kind": "NinjaEnemy", "name": name, "at": [0, 0, 0], "hiddenUntil": tag}

    @staticmethod
    def described(n, *enemies, tags=("activezombi", "activezombi1")):
        zones = [{"name": f"Z{i}", "tag": tag, "at": [0, 1, 0], "size": [1, 1, 1]} for i, tag in enumerate(tags)]
        return {"level": n, "enemies": list(enemies), "zones": zones}, f"level{n}.json"

    def test_the_zone_tags_fill_the_heros_entries_as_they_release_them(self):
        # "activezombi" switches entries 0 and 2 on, "activezombi1" entry 1.
        places = levelgen.hiding_places({7: self.described(7, self.hidden("A", "activezombi1"),
                                                           self.hidden("B", "activezombi"),
                                                           self.hidden("C", "activezombi"))})
        self.assertEqual(places, ["Level7/B", "Level7/A", "Level7/C"])
        self.assertEqual(levelgen.hiding_places({7: self.described(7, self.hidden("B", "activezombi"))}),
                         ["Level7/B", "", ""])

    def test_without_hidden_enemies_the_hero_is_left_as_he_is(self):
        scene = {"objects": [{"prefab": "Ninja", "overrides": {"": {"name": "_Ninja"}}}]}
        self.assertIsNone(levelgen.hiding_places({1: self.described(1)}))
        self.assertEqual(levelgen.with_hidden_enemies(scene, None), scene)
        held = levelgen.with_hidden_enemies(scene, ["Level7/B", "", ""])
        self.assertEqual(held["objects"][0]["overrides"][""]["components"]["PlayerHit"]["zombes"], ["Level7/B", "", ""])

    def test_more_hidden_than_the_hero_holds_is_refused_across_levels(self):
        with self.assertRaises(levelgen.LevelError) as caught:
            levelgen.hiding_places({6: self.described(6, self.hidden("A", "activezombi1")),
                                    7: self.described(7, self.hidden("B", "activezombi1"))})
        self.assertIn("level7.json enemies[0]: the game hides only 1", str(caught.exception))

    def test_a_hidden_enemy_needs_a_known_tag_and_a_zone_of_it_in_its_level(self):
        cases = [({"enemies": [self.hidden("A", "Hardles")]}, "enemies[0]: 'hiddenUntil' must be one of"),
                 ({"enemies": [self.hidden("A", "activezombi1")],
                   "zones": [{"name": "Z", "tag": "activezombi", "at": [0, 1, 0], "size": [1, 1, 1]}]},
                  "enemies[0]: no zone tagged 'activezombi1' releases it")]
        assert_refused(self, cases)



RAM = {"name": "Ram", "at": [1, 0, 0], "size": [2, 2, 1], "color": "wood", "deadly": True,
       "path": [[0, 0, 0, 0], [1, -3, 0, 0], [2, 0, 0, 0]]}


def machine(script="stopAnimationMachine", **fields):
    return {"name": "Mill", "script": script, "at": [0, 1, 5], "period": 2, "parts": [RAM], **fields}


def clips(*machines):
    description = {"level": 3, "origin": [0, 0, 0], "start": {"at": [0, 0, 0]}, "machines": list(machines)}
    levelgen.level_template(dict(description, palette={"wood": [0.5, 0.3, 0.2]}), "level3.json")
    return levelgen.machine_clips(description, "level3.json")


class MachineTest(unittest.TestCase):
    def test_a_ball_stopped_machine_hears_its_parts_touches_and_plays_the_scripts_clip(self):
        [mill] = named(built(machines=[machine()]), "Mill")
        types = [c["type"] for c in mill["components"]]
        self.assertEqual(types[:2], ["ClipPlayer", "stopAnimationMachine"])
        self.assertIn({"type": "Rigidbody", "isKinematic": True, "useGravity": False}, mill["components"])
        self.assertEqual(mill["components"][0]["clipFile"], "clips/levels/Level3.json")
        [ram] = mill["children"]
        self.assertEqual(ram["tag"], "gameover")
        [clip] = clips(machine())
        self.assertEqual((clip["name"], clip["length"], clip["wrapMode"]), ("level 6 animation", 2, "Loop"))
        self.assertEqual(clip["bones"]["Ram"]["position"], [[0, 1, 0, 0], [1, -2, 0, 0], [2, 1, 0, 0]])

    def test_a_machine_that_never_stops_needs_no_body_and_plays_its_own_clip(self):
        [mill] = named(built(machines=[machine("stopAnimation")]), "Mill")
        self.assertEqual([c["type"] for c in mill["components"]], ["ClipPlayer", "stopAnimation"])
        self.assertEqual([c["name"] for c in clips(machine("stopAnimation"))], ["4th level 2nd animation"])

    def test_bad_machines_are_refused(self):
        cases = [(lambda: built(machines=[machine("crusher")]), "machines[0]: 'script' must be one of"),
                 (lambda: clips(machine(), machine()), "machines[1]: a level has one 'stopAnimationMachine'"),
                 (lambda: clips(machine(period=0)), "machines[0]: 'period' must be"),
                 (lambda: built(machines=[machine(parts=[{"name": "Ram", "at": [0, 0, 0]}])]),
                  "machines[0] parts[0]: 'size' is missing")]
        for make, message in cases:
            with self.subTest(message):
                with self.assertRaises(levelgen.LevelError) as caught:
                    make()
                self.assertIn(message, str(caught.exception))


class BallPitAndFollowerTest(unittest.TestCase):
    def test_the_ball_is_the_sphere_a_machine_waits_for(self):
        [ball] = named(built(balls=[{"at": [0, 3, 0], "radius": 0.4, "color": "wood"}]), "Sphere")
        self.assertEqual(ball["transform"]["scale"], [0.8, 0.8, 0.8])
        self.assertEqual([c["type"] for c in ball["components"]], ["Rigidbody", "SphereCollider", "MeshRenderer"])

    def test_a_pit_is_a_trigger_that_calls_the_game_over(self):
        [pit] = named(built(pits=[{"name": "Pit", "at": [0, 0.5, 8], "size": [6, 1, 3]}]), "Pit")
        self.assertEqual(pit["components"], [{"type": "BoxCollider", "isTrigger": True}, {"type": "CallTrigger"}])

    def test_a_follower_goes_off_after_its_leader(self):
        lamp = {"name": "Lamp", "at": [0, 3, 0], "size": [1, 1, 1], "color": "wood"}
        door = {"at": [2, 1, 0], "size": [1, 2, 0.2], "color": "wood"}
        children = built(blocks=[lamp], key={"at": [0, 1, 2], "door": door},
                         followers=[{"leader": "Door", "follower": "Lamp"}],
                         palette={"wood": [0.5, 0.3, 0.2], "key": [1, 0.8, 0.2]})
        [link] = named(children, "LampFollows")
        self.assertEqual(link["components"], [{"type": "disableMachin", "obj1": "Level3/Door", "obj2": "Level3/Lamp"}])
        with self.assertRaises(levelgen.LevelError) as caught:
            built(blocks=[lamp], followers=[{"leader": "Gate", "follower": "Lamp"}])
        self.assertIn("followers[0]: the level has no 'Gate'", str(caught.exception))


class KeyStatueTest(unittest.TestCase):
    PALETTE = {"key": [1, 0.8, 0.2], "stone": [0.5, 0.5, 0.5], "door": [0.4, 0.1, 0.1]}
    DOOR = {"at": [0, 1, 8], "size": [2, 2, 0.3], "color": "door"}

    def keyed(self, **key):
        return level(palette=self.PALETTE, coins=[[0, 1, 2]], key={"at": [0, 1, 4], "door": self.DOOR, **key})

    def test_the_key_wakes_the_statue_into_a_fighter_who_is_a_target(self):
        template, targets = self.keyed(statue={"at": [3, 0, 9], "yaw": 180, "color": "stone"})
        [key] = named(template["children"], "Key")
        pick = key["components"][1]
        self.assertEqual((pick["Statiue"], pick["statiueFighter"]), ("Level3/Statue", "Level3/StatueFighter"))
        [stone] = named(template["children"], "Statue")
        self.assertTrue(all(part["components"][0] == {"type": "BoxCollider"} for part in stone["children"]))
        fighter = next(c for c in template["children"] if c.get("prefab"))
        self.assertEqual(fighter["prefab"], "NewNinjaEnemy")
        self.assertEqual(fighter["overrides"][""], {"name": "StatueFighter", "active": False, "transform": {
            "position": [3, 0, 9], "rotation": [0, 180, 0]}})
        self.assertEqual(targets, ["Level3/Coins/Coin1", "Level3/StatueFighter"])

    def test_a_key_without_a_statue_only_opens_its_door(self):
        template, targets = self.keyed()
        [key] = named(template["children"], "Key")
        self.assertEqual(set(key["components"][1]), {"type", "obj", "Door"})
        self.assertEqual(named(template["children"], "Statue"), [])
        self.assertEqual(targets, ["Level3/Coins/Coin1"])

    def test_a_bad_statue_is_named_with_its_place(self):
        cases = [({"at": [0, 0, 0]}, "key statue: 'color' is missing"),
                 ({"color": "stone"}, "key statue: 'at' is missing"),
                 ({"at": [0, 0, 0], "color": "stone", "kind": "Oni"}, "key statue: 'kind' must be one of")]
        for statue, message in cases:
            with self.subTest(message):
                with self.assertRaises(levelgen.LevelError) as caught:
                    self.keyed(statue=statue)
                self.assertIn(message, str(caught.exception))


def pack(groups, levels=(1,), areas=None, **shapes):
    """The template of a small pack of `groups`; its one shape, a post, is solid."""
    description = {"pack": 2, "levels": list(levels), "palette": {"stone": [0.5, 0.5, 0.5]},
                   "shapes": shapes or {"post": [{"at": [0, 1, 0], "size": [1, 2, 1], "color": "stone", "solid": True}]},
                   "groups": groups}
    return packs.pack_template(description, "pack2.json", areas or {})


def positions(template):
    return [child["transform"]["position"] for child in template["children"]]


class PackTest(unittest.TestCase):
    # A level standing at (100, 0, 100), its ground x 88..112, z 96..132.
    AREA = {1: packs.level_area({"origin": [100, 0, 100]})}

    def test_each_way_of_placing_puts_its_pieces_where_it_says(self):
        # The post's centre stands 1 m up.
        cases = [({"at": [[1, 2], [3, 4]]}, [[1, 1, 2], [3, 1, 4]]),
                 ({"row": {"from": [0, 0], "to": [10, 0], "count": 3}}, [[0, 1, 0], [5, 1, 0], [10, 1, 0]]),
                 ({"ring": {"centre": [0, 0], "radius": 10, "count": 4}}, [[0, 1, 10], [10, 1, 0], [0, 1, -10], [-10, 1, 0]]),
                 ({"at": [[1, 2]], "origin": [20, 0, 30]}, [[21, 1, 32]]),
                 ({"at": [[1, 2]], "scale": 2}, [[1, 2, 2]])]
        for way, expected in cases:
            with self.subTest(next(iter(way))):
                got = positions(pack([{"shape": "post", **way}]))
                self.assertEqual(len(got), len(expected))
                for point, want in zip(got, expected):
                    for a, b in zip(point, want):
                        self.assertAlmostEqual(a, b, places=2)

    def test_a_scatter_stays_in_its_area_and_comes_out_the_same_every_run(self):
        group = {"shape": "post", "scatter": {"min": [-5, 10], "max": [5, 20], "count": 30}, "yaw": "any",
                 "scale": [0.5, 2], "shade": 0.2}
        first, again = pack([group]), pack([dict(group)])
        self.assertEqual(first, again, "a pack must not change between runs, or --check would never pass")
        after_another = pack([{"shape": "post", "at": [[50, 50]]}, group])
        self.assertEqual(positions(after_another)[1:], positions(first), "a new group moves no other")
        for x, _, z in positions(first):
            self.assertTrue(-5 <= x <= 5 and 10 <= z <= 20, (x, z))
        self.assertGreater(len({tuple(p) for p in positions(first)}), 25, "scattered, not stacked")

    def test_solid_parts_are_solid_only_where_the_hero_can_walk_up_to_them(self):
        near, far = pack([{"shape": "post", "at": [[40, -40], [60, 0]]}])["children"]
        self.assertIn({"type": "BoxCollider"}, near["components"])
        self.assertNotIn({"type": "BoxCollider"}, far["components"])

    def test_a_piece_turns_and_sizes_its_parts_about_its_own_foot(self):
        [arm] = pack([{"shape": "arm", "at": [[10, 20]], "yaw": 90, "scale": 2}],
                     arm=[{"at": [1, 0.5, 0], "size": [2, 1, 1], "rotation": [0, 30, 10], "color": "stone"}])["children"]
        self.assertEqual(arm["transform"], {"position": [10, 1, 18], "scale": [4, 2, 2], "rotation": [0, 120, 10]})

    def test_a_spun_part_draws_its_box_turned_inside_the_stretched_frame(self):
        [frame] = pack([{"shape": "peak", "at": [[0, 0]]}],
                       peak=[{"size": [40, 30, 40], "spin": [-35.264, 0, 45], "color": [0.4, 0.4, 0.5]}])["children"]
        self.assertEqual(frame["transform"]["scale"], [40, 30, 40])
        self.assertEqual(frame["components"], [])
        self.assertEqual(frame["children"][0]["transform"], {"rotation": [-35.264, 0, 45]})
        self.assertEqual(frame["children"][0]["components"][0]["mesh"], "Box")

    def test_nothing_stands_in_the_ground_of_a_level_the_pack_is_on_for(self):
        cases = [("beside the ground", [[80, 110]], (1,), None),
                 ("in the margin round it", [[87, 110]], (1,), "stands in the ground of level 1"),
                 ("on it", [[100, 110]], (1,), "stands in the ground of level 1"),
                 ("on a level the pack is off for", [[100, 110]], (2,), None)]
        for name, at, levels, message in cases:
            with self.subTest(name):
                groups = [{"shape": "post", "at": at}]
                if message is None:
                    pack(groups, levels, self.AREA)
                    continue
                with self.assertRaises(packs.PackError) as caught:
                    pack(groups, levels, self.AREA)
                self.assertIn(f"groups[0]: a 'post' at [{at[0][0]}, 0, {at[0][1]}] {message}", str(caught.exception))

    def test_a_floor_under_the_levels_grounds_is_not_in_them(self):
        floor = {"floor": [{"at": [0, -0.1, 0], "size": [500, 0.1, 500], "color": "stone"}]}
        pack([{"shape": "floor", "at": [[0, 0]]}], (1,), self.AREA, **floor)

    def test_the_far_ground_frames_the_scenes_own_and_never_lies_under_it(self):
        description = {"pack": 0, "levels": [1], "ground": {"color": [0.3, 0.4, 0.3], "top": -0.05},
                       "shapes": {}, "groups": []}
        slabs = packs.pack_template(description, "pack0.json", {})["children"]
        self.assertEqual(len(slabs), 4)
        for slab in slabs:
            (x, y, z), (sx, sy, sz) = slab["transform"]["position"], slab["transform"]["scale"]
            self.assertAlmostEqual(y + sy / 2, -0.05)
            apart_in_x, apart_in_z = abs(x) - sx / 2 >= 40, abs(z) - sz / 2 >= 40
            self.assertTrue(apart_in_x or apart_in_z, slab["name"])
        self.assertAlmostEqual(sum(sx * sz for sx, _, sz in (s["transform"]["scale"] for s in slabs)), 600 ** 2 - 80 ** 2)
        description["ground"]["top"] = 0
        with self.assertRaises(packs.PackError) as caught:
            packs.pack_template(description, "pack0.json", {})
        self.assertIn("pack0.json ground: 'top' must be below 0", str(caught.exception))

    def test_a_level_reaches_as_far_as_its_own_blocks(self):
        area = packs.level_area({"origin": [0, 0, 0], "blocks": [{"at": [0, 3, 60], "size": [10, 6, 2]}]})
        self.assertEqual(area, [-14, 14, -6, 63])

    def test_bad_entries_are_named_with_their_place(self):
        post = [{"size": [1, 1, 1], "color": "stone"}]
        cases = [([{"shape": "tree", "at": [[0, 0]]}], {}, "groups[0]: no shape 'tree'"),
                 ([{"shape": "post", "at": [[0, 0]], "row": {}}], {}, "groups[0]: a group is placed by one of"),
                 ([{"shape": "post", "ring": {"centre": [0, 0], "radius": 5, "count": 0}}], {}, "'count' must be a whole"),
                 ([{"shape": "post", "scatter": {"min": [0, 0], "count": 3}}], {}, "groups[0]: 'max' is missing"),
                 ([{"shape": "post", "at": [[0, 0]], "scale": [2, 1]}], {}, "'scale' runs from its low end"),
                 ([], {"post": [{"mesh": "Cone", "size": [1, 1, 1], "color": "stone"}]}, "shapes.post[0]: 'mesh' must be"),
                 ([], {"post": [{"size": [1, 0, 1], "color": "stone"}]}, "'size' must be above 0"),
                 ([], {"post": [{"size": [1, 1, 1], "color": "gold"}]}, "no colour 'gold'"),
                 ([], {"post": []}, "shapes.post: a shape is a list of parts"),
                 ([], {"post": ["stone"]}, "shapes.post[0]: a part is an object"),
                 (["post"], {}, "groups[0]: a group is an object"),
                 ([{"shape": "post", "at": [0, 0]}], {}, "groups[0]: 'at' must be 2 numbers"),
                 ([{"shape": "post", "row": [0, 0]}], {}, "groups[0]: 'row' is an object")]
        for groups, shapes, message in cases:
            with self.subTest(message):
                with self.assertRaises(packs.PackError) as caught:
                    pack(groups, **(shapes or {"post": post}))
                self.assertIn(message, str(caught.exception))

    def test_pack_files_with_a_bad_number_or_none_are_refused_by_name(self):
        cases = [({"pack0.json": '{"pack": 7}'}, "pack0.json: 'pack' must be a whole number from 0 to 6"),
                 ({"pack1.json": '{"pack": 1}', "pack1b.json": '{"pack": 1}'}, "pack1b.json: pack 1 is described twice"),
                 ({"pack2.json": '{"pack": 2,'}, "pack2.json: not JSON")]
        for files, message in cases:
            with self.subTest(message), tempfile.TemporaryDirectory() as folder:
                for name, content in files.items():
                    (Path(folder) / name).write_text(content)
                with mock.patch.object(levelgen, "LEVELS", Path(folder)), mock.patch.object(levelgen, "REPO", Path(folder)):
                    with self.assertRaises(levelgen.LevelError) as caught:
                        levelgen.read_numbered("pack*.json", "pack", 0, 6)
                self.assertIn(message, str(caught.exception))

    def test_the_scene_holds_every_pack_switched_off(self):
        scene = packs.scene_packs({0: None, 3: None})
        self.assertEqual(len(scene), 7)
        self.assertEqual(scene[3], {"prefab": "Pack3", "overrides": {"": {"active": False}}})
        self.assertEqual(scene[1], {"name": "Pack1", "active": False})


if __name__ == "__main__":
    unittest.main()
