"""The environment packs: the scenery around the levels, from content/levels/packN.json.

A pack names a few shapes (a bamboo clump, a stone lantern, a mountain), each a handful of
primitive parts, and places them in groups: at listed points, along a row, round a ring or
scattered over an area, with a little random offset, turn, size and shade so that many repeats of
one shape do not look stamped. Repeats of one mesh draw as one batch, so a pack stays cheap.

Each pack becomes a template, content/resources/PackN.json, and an inactive instance under the game
scene's EnvironmentPacks: only the level manager's set-up switches a pack on. No piece of a pack
may stand in the ground of a level it is on for, with a margin round it.
"""
import json
import math
import random
import zlib

PACK_COUNT = 7
MESHES = ["Box", "Cylinder", "Sphere", "Capsule"]
# m, round a level's 24 x 36 m ground (x -12..12, z -4..32 from its origin)
KEEP_OUT_X = (-14, 14)
KEEP_OUT_Z = (-6, 34)
KEEP_OUT_MARGIN = 2  # m, round a level's own blocks where they reach past its ground
# m from the scene's middle: its 80 x 80 m base ground and a stride past the edge. The hero can walk
# up to what stands there, and only there does a solid part get its collider.
REACH = 41
BASE_GROUND_HALF = 40  # m, the scene's own ground: x and z -40..40
FAR_GROUND_HALF = 300  # m, out past the mountains


class PackError(Exception):
    pass


def _need(entry, key, where):
    if key not in entry:
        raise PackError(f"{where}: '{key}' is missing")
    return entry[key]


def _number(value, where, key):
    if not isinstance(value, (int, float)) or isinstance(value, bool):
        raise PackError(f"{where}: '{key}' must be a number")
    return value


def _vector(value, length, where, key):
    if not (isinstance(value, list) and len(value) == length
            and all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in value)):
        raise PackError(f"{where}: '{key}' must be {length} numbers")
    return value


def _range(value, where, key):
    """A number, or [low, high] to draw from."""
    if isinstance(value, list):
        low, high = _vector(value, 2, where, key)
        if low > high:
            raise PackError(f"{where}: '{key}' runs from its low end to its high end")
        return low, high
    value = _number(value, where, key)
    return value, value


def _colour(palette, value, where):
    if isinstance(value, str):
        if value not in palette:
            raise PackError(f"{where}: no colour '{value}' in the palette")
        return _vector(palette[value], 3, f"{where} (palette '{value}')", "color")
    return _vector(value, 3, where, "color")


def _object(value, where, what):
    if not isinstance(value, dict):
        raise PackError(f"{where}: {what}")
    return value


def _rotation(degrees):
    """The engine's order: about z, then x, then y."""
    x, y, z = (math.radians(a) for a in degrees)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    return _product(_product(ry, rx), rz)


def _product(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def _round(values):
    return [int(v) if float(v).is_integer() else v for v in (round(v, 3) for v in values)]


def _part(entry, palette, where):
    entry = _object(entry, where, "a part is an object")
    mesh = entry.get("mesh", "Box")
    if mesh not in MESHES:
        raise PackError(f"{where}: 'mesh' must be one of {', '.join(MESHES)}")
    size = _vector(_need(entry, "size", where), 3, where, "size")
    if min(size) <= 0:
        raise PackError(f"{where}: 'size' must be above 0 on every axis")
    return {"name": entry.get("name", mesh), "mesh": mesh, "size": size,
            "at": _vector(entry.get("at", [0, 0, 0]), 3, where, "at"),
            "rotation": _vector(entry.get("rotation", [0, 0, 0]), 3, where, "rotation"),
            "spin": _vector(entry.get("spin", [0, 0, 0]), 3, where, "spin"),
            "color": _colour(palette, _need(entry, "color", where), where),
            "solid": bool(entry.get("solid", False)), "shadow": bool(entry.get("shadow", True))}


def _shapes(description, palette, where):
    shapes = {}
    for name, parts in _object(_need(description, "shapes", where), where, "'shapes' names lists of parts").items():
        here = f"{where} shapes.{name}"
        if not (isinstance(parts, list) and parts):
            raise PackError(f"{here}: a shape is a list of parts")
        shapes[name] = [_part(part, palette, f"{here}[{i}]") for i, part in enumerate(parts)]
    return shapes


def _points(group, rng, where):
    """Where a group's pieces stand, as [x, z] before the group's origin and jitter."""
    ways = [way for way in ("at", "row", "ring", "scatter") if way in group]
    if len(ways) != 1:
        raise PackError(f"{where}: a group is placed by one of 'at', 'row', 'ring' or 'scatter'")
    way = group[ways[0]]
    if ways[0] == "at":
        if not isinstance(way, list):
            raise PackError(f"{where}: 'at' is a list of [x, z]")
        return [_vector(point, 2, where, "at") for point in way]
    way = _object(way, where, f"'{ways[0]}' is an object")
    count = _number(_need(way, "count", where), where, "count")
    if not (isinstance(count, int) and count > 0):
        raise PackError(f"{where}: 'count' must be a whole number above 0")
    if ways[0] == "row":
        start, end = _vector(_need(way, "from", where), 2, where, "from"), _vector(_need(way, "to", where), 2, where, "to")
        steps = max(count - 1, 1)
        return [[start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps]
                for i in range(count)]
    if ways[0] == "ring":
        centre = _vector(_need(way, "centre", where), 2, where, "centre")
        radius = _range(_need(way, "radius", where), where, "radius")
        first, last = _vector(way.get("arc", [0, 360]), 2, where, "arc")
        closed = (last - first) % 360 == 0
        steps = count if closed else max(count - 1, 1)
        points = []
        for i in range(count):
            angle = math.radians(first + (last - first) * i / steps)
            r = radius[0] + (radius[1] - radius[0]) * rng.random()
            points.append([centre[0] + r * math.sin(angle), centre[1] + r * math.cos(angle)])
        return points
    low, high = _vector(_need(way, "min", where), 2, where, "min"), _vector(_need(way, "max", where), 2, where, "max")
    return [[low[0] + (high[0] - low[0]) * rng.random(), low[1] + (high[1] - low[1]) * rng.random()]
            for _ in range(count)]


def _draw(rng, span):
    return span[0] + (span[1] - span[0]) * rng.random()


def _pieces(group, shapes, rng, where):
    """Each piece of a group: its shape's parts, position, yaw and uniform scale, and its shade."""
    shape = _need(group, "shape", where)
    if shape not in shapes:
        raise PackError(f"{where}: no shape '{shape}'")
    origin = _vector(group.get("origin", [0, 0, 0]), 3, where, "origin")
    jitter = _number(group.get("jitter", 0), where, "jitter")
    scale = _range(group.get("scale", 1), where, "scale")
    yaw = group.get("yaw", 0)
    yaws = (0, 360) if yaw == "any" else _range(yaw, where, "yaw")
    shade = _number(group.get("shade", 0), where, "shade")
    pieces = []
    for x, z in _points(group, rng, where):
        at = [origin[0] + x + jitter * (2 * rng.random() - 1), origin[1],
              origin[2] + z + jitter * (2 * rng.random() - 1)]
        pieces.append((shape, at, _draw(rng, yaws), _draw(rng, scale), 1 + shade * (2 * rng.random() - 1)))
    return pieces


def _corners(part, yaw, scale, at):
    """The world corners of a part's box (of its spun box where it is spun)."""
    frame = _rotation([0, yaw, 0])
    turn = _rotation(part["rotation"])
    spin = _rotation(part["spin"])
    corners = []
    for sx in (-0.5, 0.5):
        for sy in (-0.5, 0.5):
            for sz in (-0.5, 0.5):
                local = [c * s for c, s in zip(_apply(spin, [sx, sy, sz]), part["size"])]
                point = [a + b for a, b in zip(part["at"], _apply(turn, local))]
                corners.append([a + scale * b for a, b in zip(at, _apply(frame, point))])
    return corners


def level_area(description):
    """Where a level stands, [x0, x1, z0, z1] in the scene: its ground and any blocks reaching past it."""
    ox, _, oz = description["origin"]
    x0, x1, z0, z1 = ox + KEEP_OUT_X[0], ox + KEEP_OUT_X[1], oz + KEEP_OUT_Z[0], oz + KEEP_OUT_Z[1]
    for entry in description.get("blocks", []):
        (x, _, z), (sx, _, sz) = entry["at"], entry["size"]
        if any(entry.get("rotation", [0, 0, 0])):
            sx = sz = math.hypot(sx, sz)
        rx, rz = sx / 2 + KEEP_OUT_MARGIN, sz / 2 + KEEP_OUT_MARGIN
        x0, x1, z0, z1 = min(x0, ox + x - rx), max(x1, ox + x + rx), min(z0, oz + z - rz), max(z1, oz + z + rz)
    return [x0, x1, z0, z1]


def _stands_in(corners, area):
    """A part lying wholly below the ground's top is under the level, not in it."""
    if max(c[1] for c in corners) <= 0:
        return False
    xs, zs = [c[0] for c in corners], [c[2] for c in corners]
    return min(xs) < area[1] and max(xs) > area[0] and min(zs) < area[3] and max(zs) > area[2]


def _part_objects(name, parts, at, yaw, scale, shade):
    """A piece's parts, each placed in the pack itself: scenery stands still, and every level of
    nesting would cost each of its parts a matrix product a frame."""
    reachable = abs(at[0]) <= REACH and abs(at[2]) <= REACH
    frame = _rotation([0, yaw, 0])
    objects = []
    for part in parts:
        colour = _round([min(1.0, c * shade) for c in part["color"]])
        renderer = {"type": "MeshRenderer", "mesh": part["mesh"], "material": colour}
        if not part["shadow"]:
            renderer["castShadows"] = False
        position = [a + scale * b for a, b in zip(at, _apply(frame, part["at"]))]
        # Turning about y comes last in the engine's order, so the piece's yaw adds to the part's.
        turn = [part["rotation"][0], (part["rotation"][1] + yaw) % 360, part["rotation"][2]]
        transform = {"position": _round(position), "scale": _round([scale * s for s in part["size"]])}
        if any(round(angle, 2) for angle in turn):
            transform["rotation"] = [round(angle, 2) for angle in turn]
        components = [{"type": "BoxCollider"}] if part["solid"] and reachable else []
        obj = {"name": f"{name}{part['name']}", "transform": transform}
        if any(part["spin"]):
            # A box spun inside a stretched frame: a peak, a roof ridge, a slanted rock.
            obj["components"] = components
            obj["children"] = [{"name": "Look", "transform": {"rotation": part["spin"]}, "components": [renderer]}]
        else:
            obj["components"] = components + [renderer]
        objects.append(obj)
    return objects


def _far_ground(entry, palette, where):
    """The pack's ground beyond the scene's own: four slabs framing it, for the llvmpipe-class
    renderers a phone has shade every pixel a floor covers, hidden or not."""
    entry = _object(entry, where, "'ground' is an object")
    colour = _colour(palette, _need(entry, "color", where), where)
    top = _number(entry.get("top", -0.05), where, "top")
    if top >= 0:
        raise PackError(f"{where}: 'top' must be below 0, under the levels' grounds")
    band, middle = FAR_GROUND_HALF - BASE_GROUND_HALF, (FAR_GROUND_HALF + BASE_GROUND_HALF) / 2
    slabs = [([0, middle], [2 * FAR_GROUND_HALF, band]), ([0, -middle], [2 * FAR_GROUND_HALF, band]),
             ([middle, 0], [band, 2 * BASE_GROUND_HALF]), ([-middle, 0], [band, 2 * BASE_GROUND_HALF])]
    return [{"name": f"Ground{i + 1}", "transform": {"position": [x, round(top - 0.05, 3), z], "scale": [sx, 0.1, sz]},
             "components": [{"type": "MeshRenderer", "mesh": "Box", "material": colour, "castShadows": False}]}
            for i, ((x, z), (sx, sz)) in enumerate(slabs)]


def pack_template(description, where, areas):
    """The pack's template; `areas` are where the levels stand (level_area), by level number."""
    palette = description.get("palette", {})
    shapes = _shapes(description, palette, where)
    levels = _need(description, "levels", where)
    if not (isinstance(levels, list) and all(isinstance(level, int) and 1 <= level <= 8 for level in levels)):
        raise PackError(f"{where}: 'levels' lists the numbers (1 to 8) of the levels the pack is on for")
    groups = _need(description, "groups", where)
    if not isinstance(groups, list):
        raise PackError(f"{where}: 'groups' is a list")
    n = description["pack"]
    counts = {}
    parts = _far_ground(description["ground"], palette, where + " ground") if "ground" in description else []
    for i, group in enumerate(groups):
        here = f"{where} groups[{i}]"
        group = _object(group, here, "a group is an object")
        # Seeded by its own text, so editing one group leaves the others where they stand.
        own = zlib.crc32(json.dumps(group, sort_keys=True).encode())
        rng = random.Random(_number(group.get("seed", own), here, "seed"))
        for shape, at, yaw, scale, shade in _pieces(group, shapes, rng, here):
            for part in shapes[shape]:
                corners = _corners(part, yaw, scale, at)
                for level in levels:
                    if level in areas and _stands_in(corners, areas[level]):
                        raise PackError(f"{here}: a '{shape}' at {_round(at)} stands in the ground of level {level}")
            counts[shape] = counts.get(shape, 0) + 1
            name = f"{shape[0].upper()}{shape[1:]}{counts[shape]}"
            parts += _part_objects(name, shapes[shape], at, yaw, scale, shade)
    return {"name": f"Pack{n}", "children": parts}


def pack_text(template):
    """A template written one part a line: thousands of parts stay a file a person can scroll."""
    parts = ",\n".join("    " + json.dumps(part, separators=(", ", ": ")) for part in template["children"])
    return f'{{"objects": [{{"name": {json.dumps(template["name"])}, "children": [\n{parts}\n]}}]}}\n'


def scene_packs(described):
    """The scene's packs, all off; a pack not described yet is an empty group."""
    return [{"prefab": f"Pack{n}", "overrides": {"": {"active": False}}} if n in described
            else {"name": f"Pack{n}", "active": False} for n in range(PACK_COUNT)]
