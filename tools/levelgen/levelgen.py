#!/usr/bin/env python3
"""Builds the game's levels from their descriptions in content/levels/levelN.json.

    tools/levelgen/levelgen.py [--check]

Each description places a level's blocks, deadly surfaces, falling stairs, moving platforms, things
to climb, water, beams, trigger zones, enemy ninjas, coins, and a key with its door, in metres from
the level's origin. The tool writes one template per
level, content/resources/LevelN.json, the clips of its platforms, content/clips/levels/LevelN.json,
and keeps the level objects of content/scenes/GamePlay.json (the
environment packs, the level-six platform, the level manager and one copy of each level template)
in step with them; the scene's other objects are left as they are. A level without a description
is a placeholder on the practice ground that its green gate wins.

A level's targets are its coins and its enemies: it is won once every coin is picked up and every
enemy is dead.

With --check nothing is written; the run fails when a generated file would change.
"""
import copy
import json
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
LEVELS = REPO / "content/levels"
RESOURCES = REPO / "content/resources"
SCENE = REPO / "content/scenes/GamePlay.json"
CLIPS = REPO / "content/clips/levels"

LEVEL_COUNT = 8
PACK_COUNT = 7
COIN_VALUE = 200
COIN_SIZE = [0.9, 0.9, 0.9]  # m, the pickup volume
COIN_COLOR = [1.0, 0.82, 0.2]
GROUND_COLOR = [0.3, 0.32, 0.28]
PLACEHOLDER_TARGET = "Goal"  # the practice ground's gate; never destroyed, so only the gate wins
# Objects of the scene this tool owns, by name; each is replaced where it stands, else appended.
OWNED = ["EnvironmentPacks", "LevelSixPlatform", "CoinCounter", "LevelManager"] + [
    f"Level{n}" for n in range(1, LEVEL_COUNT + 1)]


CLIMB_LAYER = 9  # climbables, and beams: the hero balances on what he stands on in this layer
WATER_LAYER = 4
WATER_SURFACE_COLOR = [0.16, 0.4, 0.6, 0.65]
BEAM_SECTION = [0.3, 0.15]  # m, width and height
# Each kind of climbable by its name, which the hero reads: its collider (size, centre) and the
# look drawn on it. An edge is a thin bar on the edge line; a wall panel hangs down from its edge,
# behind the pivot; a ledge is a low rail the hero vaults.
EDGE = ([1, 0.1, 0.1], [0, 0, 0], [0, -0.05, -0.04], [1, 0.1, 0.1])
PANEL = ([1, 2.4, 0.3], [0, -1.2, 0.05], [0, -1.2, -0.09], [1, 2.4, 0.02])
CLIMB_KINDS = {"climbObject": EDGE, "climbObjectOh": EDGE, "climbObjectTop": EDGE, "climbObjectTopOh": EDGE,
               "climbWall": PANEL, "climbArea": PANEL,
               "climbLedge": ([1, 1.2, 0.3], [0, -0.6, 0.15], [0, -0.6, 0.15], [1, 1.2, 0.3])}
CLIMB_COLOR = [0.3, 0.22, 0.14]
ENEMY_KINDS = ["NinjaEnemy", "NewNinjaEnemy"]
# Tags of the zones the hero sets something off in: "Hardles" ends level 4's rockfall waves, the
# others release the hidden ninjas the hero's PlayerHit holds.
ZONE_TAGS = ["Hardles", "activezombi", "activezombi1"]


class LevelError(Exception):
    pass


def add(a, b):
    return [round(x + y, 4) for x, y in zip(a, b)]


def block(name, at, size, color, components=(), tag=None, rotation=None):
    obj = {"name": name}
    if tag:
        obj["tag"] = tag
    obj["transform"] = {"position": at, "scale": size}
    if rotation:
        obj["transform"]["rotation"] = rotation
    obj["components"] = [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "Box", "material": color},
                         *components]
    return obj


def colour(palette, value, where):
    if isinstance(value, str):
        if value not in palette:
            raise LevelError(f"{where}: no colour '{value}' in the palette")
        return palette[value]
    if not (isinstance(value, list) and len(value) == 3):
        raise LevelError(f"{where}: a colour is a palette name or three numbers")
    return value


def need(description, key, where):
    if key not in description:
        raise LevelError(f"{where}: '{key}' is missing")
    return description[key]


def blocks_of(description, key, palette, where, **extra):
    made = []
    for i, entry in enumerate(description.get(key, [])):
        here = f"{where} {key}[{i}]"
        made.append(block(need(entry, "name", here), need(entry, "at", here), need(entry, "size", here),
                          colour(palette, need(entry, "color", here), here), rotation=entry.get("rotation"),
                          **extra))
    return made


def climbable(entry, palette, where):
    kind = need(entry, "kind", where)
    if kind not in CLIMB_KINDS:
        raise LevelError(f"{where}: 'kind' must be one of {', '.join(CLIMB_KINDS)}")
    width = need(entry, "width", where)
    if not (isinstance(width, (int, float)) and width > 0):
        raise LevelError(f"{where}: 'width' must be a number of metres above 0")
    size, centre, look_at, look_size = CLIMB_KINDS[kind]
    look = colour(palette, entry["color"], where) if "color" in entry else CLIMB_COLOR
    return {"name": kind, "layer": CLIMB_LAYER,
            "transform": {"position": need(entry, "at", where), "rotation": [0, entry.get("yaw", 0), 0],
                          "scale": [width, 1, 1]},
            "components": [{"type": "BoxCollider", "size": size, "center": centre}],
            "children": [{"name": "Look", "transform": {"position": look_at, "scale": look_size},
                          "components": [{"type": "MeshRenderer", "mesh": "Box", "material": look}]}]}


def water(entry, palette, where):
    """A volume the hero swims in, the top of its bounds the surface, drawn as a sheet there."""
    at, size = need(entry, "at", where), need(entry, "size", where)
    surface = add(at, [0, size[1] / 2 - 0.02, 0])
    look = colour(palette, entry["color"], where) if "color" in entry else WATER_SURFACE_COLOR
    return {"name": need(entry, "name", where), "children": [
        {"name": "WaterTrigger", "layer": WATER_LAYER, "transform": {"position": at, "scale": size},
         "components": [{"type": "BoxCollider", "isTrigger": True}]},
        {"name": "WaterSurface", "transform": {"position": surface, "scale": [size[0], 0.04, size[2]]},
         "components": [{"type": "MeshRenderer", "mesh": "Box", "material": look, "castShadows": False}]}]}


def beam(entry, palette, where):
    length = need(entry, "length", where)
    return {"name": need(entry, "name", where), "layer": CLIMB_LAYER,
            "transform": {"position": need(entry, "at", where), "rotation": [0, entry.get("yaw", 0), 0],
                          "scale": [BEAM_SECTION[0], BEAM_SECTION[1], length]},
            "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "Box",
                                                      "material": colour(palette, need(entry, "color", where), where)}]}


def enemy(entry, palette, where):
    kind = need(entry, "kind", where)
    if kind not in ENEMY_KINDS:
        raise LevelError(f"{where}: 'kind' must be one of {', '.join(ENEMY_KINDS)}")
    return {"prefab": kind, "overrides": {"": {
        "name": need(entry, "name", where),
        "transform": {"position": need(entry, "at", where), "rotation": [0, entry.get("yaw", 0), 0]}}}}


def zone(entry, palette, where):
    tag = need(entry, "tag", where)
    if tag not in ZONE_TAGS:
        raise LevelError(f"{where}: 'tag' must be one of {', '.join(ZONE_TAGS)}")
    return {"name": need(entry, "name", where), "tag": tag,
            "transform": {"position": need(entry, "at", where), "scale": need(entry, "size", where)},
            "components": [{"type": "BoxCollider", "isTrigger": True}]}


def each(description, key, make, palette, where):
    return [make(entry, palette, f"{where} {key}[{i}]") for i, entry in enumerate(description.get(key, []))]


def coin(index, at):
    return {"name": f"Coin{index}", "transform": {"position": at},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": COIN_SIZE},
                           {"type": "GetCoin", "coins": COIN_VALUE}],
            "children": [{"name": "Face", "transform": {"rotation": [90, 0, 0], "scale": [0.6, 0.1, 0.6]},
                          "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": COIN_COLOR,
                                          "castShadows": False}]}]}


def level_template(description, where):
    n = description["level"]
    palette = description.get("palette", {})
    root = f"Level{n}"
    start = need(description, "start", where)
    children = [
        {"name": "Start", "transform": {"position": need(start, "at", where + " start"),
                                        "rotation": [0, start.get("yaw", 0), 0]}},
        block("Ground", [0, -0.25, 14], [24, 0.5, 36], GROUND_COLOR),
    ]
    children += blocks_of(description, "blocks", palette, where)
    children += blocks_of(description, "gameover", palette, where, tag="gameover")
    children += blocks_of(description, "stairs", palette, where, components=[{"type": "stairFall"}])
    for i, entry in enumerate(description.get("platforms", [])):
        children.append(platform(entry, root, palette, f"{where} platforms[{i}]"))
    children += each(description, "climbables", climbable, palette, where)
    children += each(description, "water", water, palette, where)
    children += each(description, "beams", beam, palette, where)
    children += each(description, "zones", zone, palette, where)
    enemies = description.get("enemies", [])
    children += each(description, "enemies", enemy, palette, where)
    coins = description.get("coins", [])
    children.append({"name": "Coins", "children": [coin(i + 1, at) for i, at in enumerate(coins)]})
    key = description.get("key")
    if key:
        door = need(key, "door", where + " key")
        children.append(block("Door", need(door, "at", where + " door"), need(door, "size", where + " door"),
                              colour(palette, need(door, "color", where + " door"), where + " door")))
        children.append({"name": "Key", "transform": {"position": need(key, "at", where + " key")},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.8, 0.8, 0.8]},
                                        {"type": "keyPick", "obj": f"{root}/Key", "Door": f"{root}/Door"}],
                         "children": [{"name": "Shape", "transform": {"scale": [0.2, 0.5, 0.08]},
                                       "components": [{"type": "MeshRenderer", "mesh": "Box",
                                                       "material": colour(palette, "key", where + " key")}]}]})
    template = {"name": root, "transform": {"position": need(description, "origin", where)}, "children": children}
    targets = [f"{root}/Coins/Coin{i + 1}" for i in range(len(coins))]
    targets += [f"{root}/{entry['name']}" for entry in enemies]
    return template, targets


def platform(entry, root, palette, where):
    """A deck carried to and fro by its clip; a volume on it carries the hero along."""
    name = need(entry, "name", where)
    size = need(entry, "size", where)
    deck = block("Deck", [0, 0, 0], size, colour(palette, need(entry, "color", where), where))
    deck["children"] = [{"name": "Carrier", "transform": {"position": [0, 0.5 + 0.5 / size[1], 0],
                                                          "scale": [1, 1 / size[1], 1]},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1, 0.9]},
                                        {"type": "PlayerTrans"}]}]
    return {"name": name, "transform": {"position": need(entry, "at", where)},
            "components": [{"type": "ClipPlayer", "clipFile": f"clips/levels/{root}.json", "defaultClip": name}],
            "children": [deck]}


def platform_clips(description, where):
    clips = []
    for i, entry in enumerate(description.get("platforms", [])):
        here = f"{where} platforms[{i}]"
        period = need(entry, "period", here)
        if not (isinstance(period, (int, float)) and period > 0):
            raise LevelError(f"{here}: 'period' must be a number of seconds above 0")
        travel = need(entry, "travel", here)
        clips.append({"name": need(entry, "name", here), "length": period, "wrapMode": "Loop",
                      "bones": {"Deck": {"position": [[0, 0, 0, 0], [period / 2, *travel], [period, 0, 0, 0]]}}})
    return clips


def placeholder(n):
    return {"name": f"Level{n}", "children": [{"name": "Start", "transform": {"position": [0, 0, 0]}}]}, [
        PLACEHOLDER_TARGET]


def read_descriptions():
    found = {}
    for path in sorted(LEVELS.glob("level*.json")):
        where = str(path.relative_to(REPO))
        try:
            description = json.loads(path.read_text())
        except json.JSONDecodeError as error:
            raise LevelError(f"{where}: not JSON ({error})")
        n = need(description, "level", where)
        if not (isinstance(n, int) and 1 <= n <= LEVEL_COUNT):
            raise LevelError(f"{where}: 'level' must be a whole number from 1 to {LEVEL_COUNT}")
        if n in found:
            raise LevelError(f"{where}: level {n} is described twice")
        found[n] = (description, where)
    return found


def scene_objects(targets):
    packs = {"name": "EnvironmentPacks",
             "children": [{"name": f"Pack{i}"} for i in range(PACK_COUNT)]}
    platform = {"name": "LevelSixPlatform", "transform": {"position": [-12, 0.25, -4], "scale": [3, 0.5, 3]},
                "components": [{"type": "BoxCollider"},
                               {"type": "MeshRenderer", "mesh": "Box", "material": [0.5, 0.45, 0.4]}]}
    counter = {"name": "CoinCounter",
               "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortOrder": 19}],
               "children": [{"name": "Coins", "components": [
                   {"type": "Text", "text": "", "fontSize": 40, "alignment": "MiddleRight", "anchorMin": [1, 1],
                    "anchorMax": [1, 1], "pivot": [1, 1], "position": [-40, -40], "size": [400, 60]}]}]}
    manager = {"name": "LevelManager", "components": [{
        "type": "LevelManager",
        "LevelEnviromentPack": [f"EnvironmentPacks/Pack{i}" for i in range(PACK_COUNT)],
        "player": "_Ninja",
        "manager": "GameManager",
        "levels": [f"Level{n}" for n in range(1, LEVEL_COUNT + 1)],
        "spawningPoint": [f"Level{n}/Start" for n in range(1, LEVEL_COUNT + 1)],
        "changecamerclor": "Main Camera",
        "hazard": "LevelHazard",
        "spawnvalue": [-20, 8, 0],
        "hazardcount": 4,
        "spawnwait": 0.8,
        "startwait": 2,
        "wavewait": 5,
        "gamescore": "CoinCounter/Coins",
        "LevelSixPlatform": "LevelSixPlatform",
        "levelStuffs": [targets[n] for n in range(1, LEVEL_COUNT + 1)],
    }]}
    levels = [{"prefab": f"Level{n}", "overrides": {"": {"active": False}}} for n in range(1, LEVEL_COUNT + 1)]
    return [packs, platform, counter, manager] + levels


def name_of(obj):
    if "prefab" in obj:
        return obj.get("overrides", {}).get("", {}).get("name", obj["prefab"])
    return obj.get("name")


def merged_scene(scene, owned):
    by_name = {name_of(obj): obj for obj in owned}
    objects = []
    for obj in scene["objects"]:
        name = name_of(obj)
        if name in OWNED:
            if name in by_name:
                objects.append(by_name.pop(name))
        else:
            objects.append(obj)
    objects += [obj for obj in owned if name_of(obj) in by_name]
    merged = copy.deepcopy(scene)
    merged["objects"] = objects
    return merged


def hazard_template():
    return {"name": "LevelHazard", "tag": "gameover", "transform": {"scale": [1.2, 1.2, 1.2]},
            "components": [{"type": "Rigidbody", "mass": 40}, {"type": "BoxCollider"},
                           {"type": "MeshRenderer", "mesh": "Box", "material": [0.35, 0.3, 0.28]},
                           {"type": "TimeKiller", "lifeTime": 8}]}


def text(document):
    return json.dumps(document, indent=2) + "\n"


def outputs():
    descriptions = read_descriptions()
    files = {}
    targets = {}
    for n in range(1, LEVEL_COUNT + 1):
        if n in descriptions:
            template, targets[n] = level_template(*descriptions[n])
            clips = platform_clips(*descriptions[n])
            if clips:
                files[CLIPS / f"Level{n}.json"] = text({"clips": clips})
        else:
            template, targets[n] = placeholder(n)
        files[RESOURCES / f"Level{n}.json"] = text({"objects": [template]})
    files[RESOURCES / "LevelHazard.json"] = text({"objects": [hazard_template()]})
    scene = json.loads(SCENE.read_text())
    files[SCENE] = text(merged_scene(scene, scene_objects(targets)))
    return files


def main(argv):
    check = "--check" in argv[1:]
    try:
        files = outputs()
    except LevelError as error:
        print(f"levelgen: {error}", file=sys.stderr)
        return 2
    stale = [path for path, content in files.items() if not path.exists() or path.read_text() != content]
    if check:
        for path in stale:
            print(f"levelgen: {path.relative_to(REPO)} is stale; run tools/levelgen/levelgen.py", file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(files[path])
        print(f"wrote {path.relative_to(REPO)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
