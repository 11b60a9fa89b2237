#!/usr/bin/env python3
"""Builds the game's levels from their descriptions in content/levels/levelN.json.

    tools/levelgen/levelgen.py [--check]

Each description places a level's blocks, deadly surfaces, falling stairs, moving platforms, things
to climb, water, beams, trigger zones, enemy ninjas, coins, and a key with its door and the stone
guard it may wake, in metres from the level's origin. The tool writes one template per
level, content/resources/LevelN.json, the clips of its platforms, content/clips/levels/LevelN.json,
and keeps the level objects of content/scenes/GamePlay.json (the
environment packs, the level-six platform, the level manager and one copy of each level template)
in step with them; the scene's other objects are left as they are. A level without a description
is a placeholder: bare ground with a green gate that wins it.

A level's targets are its coins and its enemies, the woken guard among them: it is won once every
coin is picked up and every enemy is dead.

The environment packs, the scenery round the levels, are described in content/levels/packN.json
and become content/resources/PackN.json (see packs.py).

With --check nothing is written; the run fails when a generated file would change.
"""
import copy
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import packs  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
LEVELS = REPO / "content/levels"
RESOURCES = REPO / "content/resources"
SCENE = REPO / "content/scenes/GamePlay.json"
CLIPS = REPO / "content/clips/levels"

LEVEL_COUNT = 8
PACK_COUNT = packs.PACK_COUNT
COIN_VALUE = 200
COIN_SIZE = [0.9, 0.9, 0.9]  # m, the pickup volume
COIN_COLOR = [1.0, 0.82, 0.2]
GROUND_COLOR = [0.3, 0.32, 0.28]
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
# The clip each machine script plays, by script: a level has at most one machine of each.
MACHINE_CLIPS = {"stopAnimationMachine": "level 6 animation", "stopAnimation": "4th level 2nd animation"}
BALL_NAME = "Sphere"  # what a machine that a ball stops looks for
BALL_MASS = 20  # kg
STATUE, STATUE_FIGHTER = "Statue", "StatueFighter"
# A ninja's height in stone: pedestal, body, head and the sword held across it (centre, size; m).
STATUE_PARTS = [("Pedestal", [0, 0.1, 0], [1, 0.2, 1]), ("Body", [0, 0.95, 0], [0.55, 1.5, 0.35]),
                ("Head", [0, 1.88, 0], [0.3, 0.32, 0.3]), ("Blade", [0.35, 1.1, 0.25], [0.06, 0.06, 1.1])]
# Tags of the zones the hero sets something off in: "Hardles" ends level 4's rockfall waves, the
# others release the hidden ninjas the hero's PlayerHit holds.
ZONE_TAGS = ["Hardles", "activezombi", "activezombi1"]
# The hero's PlayerHit holds three hidden ninjas: "activezombi" releases entries 0 and 2,
# "activezombi1" entry 1. One set serves the whole game scene.
HIDING_PLACES = {"activezombi": [0, 2], "activezombi1": [1]}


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
    if "hiddenUntil" in entry and entry["hiddenUntil"] not in HIDING_PLACES:
        raise LevelError(f"{where}: 'hiddenUntil' must be one of {', '.join(HIDING_PLACES)}")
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


def released_by(description, where):
    """Every hidden enemy needs a zone of its tag in its own level, or the level could never be won."""
    tags = {entry.get("tag") for entry in description.get("zones", [])}
    for i, entry in enumerate(description.get("enemies", [])):
        if "hiddenUntil" in entry and entry["hiddenUntil"] not in tags:
            raise LevelError(f"{where} enemies[{i}]: no zone tagged '{entry['hiddenUntil']}' releases it")


def hiding_places(descriptions):
    """The hero's hidden enemies, paths by PlayerHit entry ("" where none), or None when no level hides one."""
    places = [""] * sum(len(entries) for entries in HIDING_PLACES.values())
    free = {tag: list(entries) for tag, entries in HIDING_PLACES.items()}
    for n, (description, where) in sorted(descriptions.items()):
        for i, entry in enumerate(description.get("enemies", [])):
            tag = entry.get("hiddenUntil")
            if tag is None:
                continue
            if not free[tag]:
                raise LevelError(f"{where} enemies[{i}]: the game hides only {len(HIDING_PLACES[tag])} "
                                 f"ninja(s) until '{tag}', in all levels together")
            places[free[tag].pop(0)] = f"Level{n}/{entry['name']}"
    return places if any(places) else None


def with_hidden_enemies(scene, places):
    """The scene with the hero's PlayerHit holding `places`; the scene as it is when no level hides any."""
    if places is None:
        return scene
    hero = next((obj for obj in scene["objects"] if obj.get("prefab") == "Ninja"), None)
    if hero is None:
        raise LevelError(f"{SCENE.relative_to(REPO)}: no hero (an instance of 'Ninja') to hold the hidden enemies")
    overrides = hero.setdefault("overrides", {}).setdefault("", {}).setdefault("components", {})
    overrides.setdefault("PlayerHit", {})["zombes"] = places
    return scene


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
        block("Ground", [0, -0.25, 14], [24, 0.5, 36],
              colour(palette, description.get("ground", GROUND_COLOR), where + " ground")),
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
    children += each(description, "pits", pit, palette, where)
    children += each(description, "machines", lambda entry, palette, here: machine(entry, root, palette, here),
                     palette, where)
    children += each(description, "balls", ball, palette, where)
    enemies = description.get("enemies", [])
    children += each(description, "enemies", enemy, palette, where)
    released_by(description, where)
    coins = description.get("coins", [])
    children.append({"name": "Coins", "children": [coin(i + 1, at) for i, at in enumerate(coins)]})
    key = description.get("key")
    if key:
        door = need(key, "door", where + " key")
        children.append(block("Door", need(door, "at", where + " door"), need(door, "size", where + " door"),
                              colour(palette, need(door, "color", where + " door"), where + " door")))
        children.append({"name": "Key", "transform": {"position": need(key, "at", where + " key")},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.8, 0.8, 0.8]},
                                        {"type": "keyPick", "obj": f"{root}/Key", "Door": f"{root}/Door",
                                         **statue_links(key, root)}],
                         "children": [{"name": "Shape", "transform": {"scale": [0.2, 0.5, 0.08]},
                                       "components": [{"type": "MeshRenderer", "mesh": "Box",
                                                       "material": colour(palette, "key", where + " key")}]}]})
        children += statue(key, palette, where + " key statue")
    children += followers(description, children, root, where)
    template = {"name": root, "transform": {"position": need(description, "origin", where)}, "children": children}
    targets = [f"{root}/Coins/Coin{i + 1}" for i in range(len(coins))]
    targets += [f"{root}/{entry['name']}" for entry in enemies]
    if statue_links(key, root):
        targets.append(f"{root}/{STATUE_FIGHTER}")  # off until the key is taken, yet it must fall too
    return template, targets


def statue(key, palette, where):
    """A stone guard that the key wakes: the stone goes and a fighter, off until then, stands in its place."""
    entry = key.get("statue")
    if entry is None:
        return []
    at, yaw = need(entry, "at", where), entry.get("yaw", 0)
    stone = colour(palette, need(entry, "color", where), where)
    look = {"name": STATUE, "transform": {"position": at, "rotation": [0, yaw, 0]},
            "children": [block(part, centre, size, stone) for part, centre, size in STATUE_PARTS]}
    fighter = enemy({"kind": entry.get("kind", "NewNinjaEnemy"), "name": STATUE_FIGHTER, "at": at, "yaw": yaw},
                    palette, where)
    fighter["overrides"][""]["active"] = False
    return [look, fighter]


def statue_links(key, root):
    if not (key and "statue" in key):
        return {}
    return {"Statiue": f"{root}/{STATUE}", "statiueFighter": f"{root}/{STATUE_FIGHTER}"}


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


def pit(entry, palette, where):
    """A drop that loses the level, without the ad a deadly surface brings."""
    return {"name": need(entry, "name", where),
            "transform": {"position": need(entry, "at", where), "scale": need(entry, "size", where)},
            "components": [{"type": "BoxCollider", "isTrigger": True}, {"type": "CallTrigger"}]}


def machine(entry, root, palette, where):
    """Parts moved by the clip its script plays. A ball stops a "stopAnimationMachine" only through the
    machine's own object, so its parts ride a kinematic body there and report their touches to it."""
    name, script = need(entry, "name", where), need(entry, "script", where)
    if script not in MACHINE_CLIPS:
        raise LevelError(f"{where}: 'script' must be one of {', '.join(MACHINE_CLIPS)}")
    components = [{"type": "ClipPlayer", "clipFile": f"clips/levels/{root}.json"}, {"type": script}]
    if script == "stopAnimationMachine":
        components.append({"type": "Rigidbody", "isKinematic": True, "useGravity": False})
    parts = []
    for i, part in enumerate(need(entry, "parts", where)):
        here = f"{where} parts[{i}]"
        parts.append(block(need(part, "name", here), need(part, "at", here), need(part, "size", here),
                           colour(palette, need(part, "color", here), here),
                           tag="gameover" if part.get("deadly") else None))
    return {"name": name, "transform": {"position": need(entry, "at", where)}, "components": components,
            "children": parts}


def machine_clips(description, where):
    clips, scripts = [], set()
    for i, entry in enumerate(description.get("machines", [])):
        here = f"{where} machines[{i}]"
        script = entry["script"]
        if script in scripts:
            raise LevelError(f"{here}: a level has one '{script}' machine; its clip is named for the script")
        scripts.add(script)
        period = need(entry, "period", here)
        if not (isinstance(period, (int, float)) and period > 0):
            raise LevelError(f"{here}: 'period' must be a number of seconds above 0")
        bones = {}
        for j, part in enumerate(entry["parts"]):
            path = need(part, "path", f"{here} parts[{j}]")
            bones[part["name"]] = {"position": [[key[0], *add(part["at"], key[1:])] for key in path]}
        clips.append({"name": MACHINE_CLIPS[script], "length": period, "wrapMode": "Loop", "bones": bones})
    return clips


def ball(entry, palette, where):
    radius = need(entry, "radius", where)
    return {"name": BALL_NAME, "transform": {"position": need(entry, "at", where), "scale": [2 * radius] * 3},
            "components": [{"type": "Rigidbody", "mass": BALL_MASS}, {"type": "SphereCollider"},
                           {"type": "MeshRenderer", "mesh": "Sphere",
                            "material": colour(palette, need(entry, "color", where), where)}]}


def followers(description, children, root, where):
    """A part that goes off a second after another one has (a machine's lamp after its door)."""
    names = {child.get("name") for child in children}
    made = []
    for i, entry in enumerate(description.get("followers", [])):
        here = f"{where} followers[{i}]"
        leader, follower = need(entry, "leader", here), need(entry, "follower", here)
        for name in (leader, follower):
            if name not in names:
                raise LevelError(f"{here}: the level has no '{name}'")
        made.append({"name": f"{follower}Follows", "components": [
            {"type": "disableMachin", "obj1": f"{root}/{leader}", "obj2": f"{root}/{follower}"}]})
    return made


def placeholder(n):
    """Bare ground and a gate 17 m ahead that wins the level; the gate is never destroyed, so its
    target keeps the end test from winning first."""
    gate = {"name": "Gate", "transform": {"position": [0, 1, 17], "scale": [3, 2, 1.5]},
            "components": [{"type": "BoxCollider", "isTrigger": True}, {"type": "LevelGoal"}],
            "children": [{"name": "Mark", "transform": {"position": [0, -0.49, 0], "scale": [1, 0.02, 1]},
                          "components": [{"type": "MeshRenderer", "mesh": "Box", "material": [0.2, 0.8, 0.3],
                                          "castShadows": False}]}]}
    start = {"name": "Start", "transform": {"position": [0, 0, 0]}}
    return {"name": f"Level{n}", "children": [start, gate]}, [f"Level{n}/Gate"]


def read_numbered(pattern, key, first, last):
    """The descriptions in content/levels whose names match `pattern`, by their number `key`."""
    found = {}
    for path in sorted(LEVELS.glob(pattern)):
        where = str(path.relative_to(REPO))
        try:
            description = json.loads(path.read_text())
        except json.JSONDecodeError as error:
            raise LevelError(f"{where}: not JSON ({error})")
        n = need(description, key, where)
        if not (isinstance(n, int) and not isinstance(n, bool) and first <= n <= last):
            raise LevelError(f"{where}: '{key}' must be a whole number from {first} to {last}")
        if n in found:
            raise LevelError(f"{where}: {key} {n} is described twice")
        found[n] = (description, where)
    return found


def read_descriptions():
    return read_numbered("level*.json", "level", 1, LEVEL_COUNT)


def scene_objects(targets, described_packs):
    environment = {"name": "EnvironmentPacks", "children": packs.scene_packs(described_packs)}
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
        "Swordtakeout": "TouchControls/Sword",  # the draw-sword button, hidden on level 1
        "levelStuffs": [targets[n] for n in range(1, LEVEL_COUNT + 1)],
    }]}
    levels = [{"prefab": f"Level{n}", "overrides": {"": {"active": False}}} for n in range(1, LEVEL_COUNT + 1)]
    return [environment, platform, counter, manager] + levels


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
            clips = platform_clips(*descriptions[n]) + machine_clips(*descriptions[n])
            if clips:
                files[CLIPS / f"Level{n}.json"] = text({"clips": clips})
        else:
            template, targets[n] = placeholder(n)
        files[RESOURCES / f"Level{n}.json"] = text({"objects": [template]})
    files[RESOURCES / "LevelHazard.json"] = text({"objects": [hazard_template()]})
    described_packs = pack_files(descriptions, files)
    scene = json.loads(SCENE.read_text())
    files[SCENE] = text(with_hidden_enemies(merged_scene(scene, scene_objects(targets, described_packs)),
                                            hiding_places(descriptions)))
    return files


def pack_files(descriptions, files):
    """Adds each described pack's template to `files`; returns the numbers of the packs described."""
    areas = {n: packs.level_area(description) for n, (description, _) in descriptions.items()}
    described = read_numbered("pack*.json", "pack", 0, PACK_COUNT - 1)
    for n, (description, where) in described.items():
        files[RESOURCES / f"Pack{n}.json"] = packs.pack_text(packs.pack_template(description, where, areas))
    return described


def main(argv):
    check = "--check" in argv[1:]
    try:
        files = outputs()
    except (LevelError, packs.PackError) as error:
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
