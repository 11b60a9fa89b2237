#!/usr/bin/env python3
"""Builds the ninjas' clip files, their clip-length table and their body templates.

    tools/cliptool/cliptool.py [--check]

Reads
  content/rig/ninja.json                  bones, rest offsets, the primitives of the body, palettes, swords
  content/rig/poses.json                  named poses of the rig, shared by every clip set
  content/rig/ragdoll.json                the hero's bone bodies, colliders and joints
  content/clips/<set>/motions/*.json      the motions, written by hand (content/clips/README.md)
and writes
  content/clips/<set>/<set>.json          the clip file the game loads
  content/clips/<set>/clip-table.json     every clip's name, length and wrap mode, for code and tests
  content/resources/NinjaBody.json        the hero's visible skeleton
  content/resources/EnemyNinjaBody.json   the same rig in the enemies' colours

With --check nothing is written; the run fails when a written file would change. The output is
the same on every run.
"""
import json
import math
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
RIG = REPO / "content/rig/ninja.json"
POSES = REPO / "content/rig/poses.json"  # poses every clip set may key
RAGDOLL = REPO / "content/rig/ragdoll.json"  # the hero's ragdoll bodies
CLIP_SETS = {"hero": "hero", "enemy": "enemy"}  # folder under content/clips -> clip file stem
BODIES = {"NinjaBody": "hero", "EnemyNinjaBody": "enemy"}  # template name -> palette

# Hero code turns these bones on top of the clip pose every frame, and a bone no playing clip
# keys keeps whatever pose it had, so every clip keys every bone: at rest where it does not move.
WRAP_MODES = ("Once", "Loop", "PingPong", "ClampForever")


CLIP_FIELDS = {"name", "length", "wrapMode", "poses", "rotation", "hips", "gait", "like", "mirror"}
GAIT_FIELDS = {"groundSpeed", "playback", "duty", "stepHeight", "hipDrop", "bob", "armSwing", "elbow", "samples"}


class ContentError(Exception):
    pass


def shown(path):
    return path.relative_to(REPO) if path.is_relative_to(REPO) else path


def explain(error):
    """A Python error met while reading content, as a reader of the content file would put it."""
    if isinstance(error, KeyError):
        return f"missing field {error}"
    if isinstance(error, ContentError):
        return str(error)
    return f"malformed entry ({error})"


def read_json(path):
    try:
        return json.loads(path.read_text())
    except OSError as error:
        raise ContentError(f"{shown(path)}: cannot read: {error.strerror}") from None
    except json.JSONDecodeError as error:
        raise ContentError(f"{shown(path)}: not valid JSON: {error}") from None


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


# ---------------------------------------------------------------- rig


class Rig:
    def __init__(self, data):
        self.bones = data["bones"]
        self.names = [b["name"] for b in self.bones]
        self.offset = {b["name"]: b["offset"] for b in self.bones}
        self.palettes = data["palettes"]
        self.swords = data["swords"]
        parents = {b["name"]: b["parent"] for b in self.bones}
        for name, parent in parents.items():
            if parent is not None and parent not in parents:
                raise ContentError(f"bone '{name}': parent '{parent}' is not a bone")
        self.root = next(b["name"] for b in self.bones if b["parent"] is None)


# ---------------------------------------------------------------- gait


def leg_angles(hip_y, ankle_z, ankle_y, thigh, shin):
    """Hip and knee pitch (degrees, + swings back) that put the ankle at (ankle_z, ankle_y) in the
    hips' frame. A target out of reach is an error: the foot would slide or float."""
    dz, dy = ankle_z, ankle_y - hip_y
    if math.hypot(dz, dy) > thigh + shin + 1e-3:
        raise ContentError(f"an ankle {math.hypot(dz, dy):.3f} from its hip is out of the leg's reach {thigh + shin:.3f}")
    reach = min(math.hypot(dz, dy), thigh + shin - 1e-4)
    towards = math.atan2(-dz, -dy)  # from straight down, + behind
    at_hip = math.acos((thigh * thigh + reach * reach - shin * shin) / (2 * thigh * reach))
    at_knee = math.acos((thigh * thigh + shin * shin - reach * reach) / (2 * thigh * shin))
    hip = towards - at_hip
    knee = math.pi - at_knee
    return math.degrees(hip), math.degrees(knee)


def leg_chain(rig, side):
    """Hip joint offset from the hips, thigh and shin lengths, and the ankle's rest height."""
    hip = rig.offset[f"upperLeg_{side}"]
    thigh = abs(rig.offset[f"lowerLeg_{side}"][1])
    shin = abs(rig.offset[f"foot_{side}"][1])
    return hip, thigh, shin, rig.offset[rig.root][1] + hip[1] - thigh - shin


def planted_legs(rig, pose):
    """A pose's "feet" ({side: [forward, up]} of each ankle from its rest place) turned into leg
    angles for the pose's hip height, with the feet flat. Assumes upright hips."""
    pose = dict(pose)
    feet = pose.pop("feet", None)
    if feet is None:
        return pose
    rest_y = rig.offset[rig.root][1] + pose.get("hips", [0, 0, 0])[1]
    for side, (forward, up) in feet.items():
        hip_offset, thigh, shin, ankle_rest = leg_chain(rig, side)
        hip, knee = leg_angles(rest_y + hip_offset[1], forward, ankle_rest + up, thigh, shin)
        pose[f"upperLeg_{side}"] = [round(hip, 2), 0, 0]
        pose[f"lowerLeg_{side}"] = [round(knee, 2), 0, 0]
        pose.setdefault(f"foot_{side}", [round(-(hip + knee), 2), 0, 0])
    return pose


def gait_keys(rig, gait, length):
    """Leg, arm and hip keys of a cycle whose planted feet slide back at the ground speed, so they
    stay put on the ground while the body moves forward at that speed. The left foot lands at the
    start of the cycle, the right one half a cycle later."""
    playback = gait.get("playback", 1.0)
    duty = gait.get("duty", 0.5)  # share of the cycle a foot is planted
    samples = gait.get("samples", 32)
    if not is_number(playback) or playback <= 0:
        raise ContentError(f"gait playback {playback} is not above 0")
    if not is_number(duty) or not 0 < duty < 1:
        raise ContentError(f"gait duty {duty} is not between 0 and 1")
    if not isinstance(samples, int) or isinstance(samples, bool) or samples < 2:
        raise ContentError(f"gait samples {samples} is not a whole number of at least 2")
    speed = gait["groundSpeed"] / playback  # units per second of clip time
    lift = gait.get("stepHeight", 0.12)  # units
    drop = gait.get("hipDrop", 0.08)  # units the hips sit below their rest height on average
    bob = gait.get("bob", 0.02)  # units up at mid-stance; negative for a run's sink
    swing = gait.get("armSwing", 0.0)  # degrees each arm swings forward and back
    elbow = gait.get("elbow", -20.0)  # degrees of elbow bend while the arms swing
    reach = speed * duty * length / 2  # a planted foot goes from +reach to -reach
    # Evenly spaced, plus each foot's touch-down and lift-off: a key interval across one of them
    # would blend stance into swing and the foot would slow down while still on the ground.
    phases = sorted({i / samples for i in range(samples + 1)} | {duty, 0.5, (0.5 + duty) % 1.0})
    times = [round(u * length, 4) for u in phases]

    def hips_at(u):
        return -drop + bob * math.cos(4 * math.pi * (u - duty / 2))

    keys = {}
    for side, phase in (("L", 0.0), ("R", 0.5)):
        hip_offset, thigh, shin, ankle_rest = leg_chain(rig, side)
        upper, lower, foot = [], [], []
        for u, t in zip(phases, times):
            f = (u + 1 - phase) % 1.0
            if f < duty:
                z, y = reach - 2 * reach * f / duty, ankle_rest
            else:
                s = (f - duty) / (1 - duty)
                z = -reach + reach * (1 - math.cos(math.pi * s))
                y = ankle_rest + lift * math.sin(math.pi * s)
            hips = rig.offset[rig.root][1] + hips_at(u)
            hip, knee = leg_angles(hips + hip_offset[1], z, y, thigh, shin)
            upper.append([t, round(hip, 2), 0, 0])
            lower.append([t, round(knee, 2), 0, 0])
            foot.append([t, round(-(hip + knee), 2), 0, 0])
        keys[f"upperLeg_{side}"], keys[f"lowerLeg_{side}"], keys[f"foot_{side}"] = upper, lower, foot
        if swing:
            # An arm swings with the opposite leg: forward while that leg is forward.
            sign = 1 if side == "L" else -1
            out = -7 if side == "L" else 7
            keys[f"upperArm_{side}"] = [[t, round(sign * swing * math.cos(2 * math.pi * u), 2), 0, out]
                                        for u, t in zip(phases, times)]
            keys[f"lowerArm_{side}"] = [[0.0, elbow, 0, 0]]
    return keys, [[t, 0, round(hips_at(u), 4), 0] for u, t in zip(phases, times)]


# ---------------------------------------------------------------- arms


def quat(degrees):
    """The rotation of Euler degrees [x, y, z], applied z first, then x, then y (world axes)."""
    def about(axis, angle):
        half = math.radians(angle) / 2
        return (math.cos(half), *(math.sin(half) * a for a in axis))
    x, y, z = degrees
    return quat_mul(about((0, 1, 0), y), quat_mul(about((1, 0, 0), x), about((0, 0, 1), z)))


def quat_mul(a, b):
    w1, x1, y1, z1 = a
    w2, x2, y2, z2 = b
    return (w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2, w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
            w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2, w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2)


def turned(q, v):
    w, x, y, z = q
    return quat_mul(quat_mul(q, (0, *v)), (w, -x, -y, -z))[1:]


def unturned(q, v):
    w, x, y, z = q
    return turned((w, -x, -y, -z), v)


def added(a, b):
    return tuple(p + q for p, q in zip(a, b))


def grip(rig, side):
    """Where the hand holds on: the middle of the hand's first part, in the hand's frame."""
    bone = next(b for b in rig.bones if b["name"] == f"hand_{side}")
    return tuple(bone["parts"][0]["center"])


def shoulder_frame(rig, pose, side):
    """The shoulder's place and the upper body's rotation (of the arm's parent), in the hero's frame."""
    chain = []
    bone = f"upperArm_{side}"
    parents = {b["name"]: b["parent"] for b in rig.bones}
    while parents[bone] is not None:
        bone = parents[bone]
        chain.insert(0, bone)
    place, rotation = (0.0, 0.0, 0.0), (1.0, 0.0, 0.0, 0.0)
    for name in chain:
        offset = rig.offset[name]
        if name == rig.root:
            offset = added(offset, pose.get("hips", [0, 0, 0]))
        place = added(place, turned(rotation, offset))
        rotation = quat_mul(rotation, quat(pose.get(name, [0, 0, 0])))
    return added(place, turned(rotation, rig.offset[f"upperArm_{side}"])), rotation


def arm_angles(rig, pose, side, target):
    """Upper arm [x, 0, z] and elbow [x, 0, 0] degrees that put the hand's grip at `target` (in the
    hero's frame), the hand turned as the pose has it. Out of reach is an error: the hand would
    float off its hold."""
    shoulder, parent = shoulder_frame(rig, pose, side)
    wanted = unturned(parent, tuple(t - s for t, s in zip(target, shoulder)))
    distance = math.sqrt(sum(v * v for v in wanted))
    upper = rig.offset[f"lowerArm_{side}"]
    lower = added(rig.offset[f"hand_{side}"], turned(quat(pose.get(f"hand_{side}", [0, 0, 0])), grip(rig, side)))

    def reach(elbow):
        return added(upper, turned(quat([elbow, 0, 0]), lower))

    def length(v):
        return math.sqrt(sum(c * c for c in v))

    if distance > length(reach(0.0)) + 1e-3:
        raise ContentError(f"hand_{side} {distance:.3f} from its shoulder is out of the arm's reach {length(reach(0.0)):.3f}")
    straight, bent = 0.0, -170.0  # the elbow bends the forearm forward
    for _ in range(60):
        middle = (straight + bent) / 2
        straight, bent = (middle, bent) if length(reach(middle)) > distance else (straight, middle)
    elbow = (straight + bent) / 2
    px, py, pz = reach(elbow)
    # Turned about z to the target's side (the smaller of the two turns), then about x up to it.
    # The arm does not twist, so a hold far to the side of a bent arm is out of its turn.
    if abs(wanted[0]) > math.hypot(px, py) + 1e-6:
        raise ContentError(f"hand_{side} at {list(target)} lies too far to the side for its bent arm")
    side_turn = math.acos(max(-1.0, min(1.0, wanted[0] / math.hypot(px, py))))
    z = min(((turn - math.atan2(py, px) + math.pi) % (2 * math.pi) - math.pi for turn in (side_turn, -side_turn)), key=abs)
    swung = (px * math.cos(z) - py * math.sin(z), px * math.sin(z) + py * math.cos(z), pz)
    x = math.atan2(wanted[2], wanted[1]) - math.atan2(swung[2], swung[1])
    x = (x + math.pi) % (2 * math.pi) - math.pi
    return [round(math.degrees(x), 2), 0, round(math.degrees(z), 2)], [round(elbow, 2), 0, 0]


def reaching_arms(rig, pose):
    """A pose's "hands" ({side: [x, y, z]} of each hand's grip in the hero's frame) turned into arm
    angles for the pose's upper body."""
    pose = dict(pose)
    hands = pose.pop("hands", None)
    for side, target in (hands or {}).items():
        pose[f"upperArm_{side}"], pose[f"lowerArm_{side}"] = arm_angles(rig, pose, side, tuple(target))
    return pose


# ---------------------------------------------------------------- motions


def mirrored_bone(name):
    if name.endswith("_L"):
        return name[:-2] + "_R"
    if name.endswith("_R"):
        return name[:-2] + "_L"
    return name


def mirror(rotations, moves):
    """The other side's motion: left and right bones swap, turns about y and z change sign."""
    rot = {mirrored_bone(b): [[t, x, -y, -z] for t, x, y, z in keys] for b, keys in rotations.items()}
    mov = [[t, -x, y, z] for t, x, y, z in moves]
    return rot, mov


def rescale(rotations, moves, factor):
    rot = {b: [[round(t * factor, 4), *v] for t, *v in keys] for b, keys in rotations.items()}
    return rot, [[round(t * factor, 4), *v] for t, *v in moves]


class MotionSet:
    """The hand-written motions of one clip set: named poses and clips keyed by poses or per bone."""

    def __init__(self, rig, folder):
        self.rig = rig
        self.poses = {}
        self.entries = []
        self.sources = {}
        for path in [POSES, *sorted((folder / "motions").glob("*.json"))]:
            data = read_json(path)
            try:
                self.read(path, data)
            except (ContentError, KeyError, TypeError, ValueError, AttributeError) as error:
                raise ContentError(f"{shown(path)}: {explain(error)}") from None
        self.by_name = {e["name"]: e for e in self.entries}
        self.built = {}

    def read(self, path, data):
        for name, pose in data.get("poses", {}).items():
            self.poses[name] = pose
        for index, entry in enumerate(data.get("clips", [])):
            name = entry["name"]
            unknown = sorted(set(entry) - CLIP_FIELDS - {"comment"})
            unknown += sorted(f"gait.{k}" for k in set(entry.get("gait", {})) - GAIT_FIELDS)
            if unknown:
                raise ContentError(f"clip '{name}': unknown field {', '.join(unknown)}")
            if name in self.sources:
                raise ContentError(f"clip '{name}' is also in {shown(self.sources[name])}")
            self.sources[name] = path
            self.entries.append(entry)

    def where(self, name):
        return f"{shown(self.sources[name])}: clip '{name}'"

    def pose(self, name, trail=()):
        if name not in self.poses:
            raise ContentError(f"unknown pose '{name}'")
        if name in trail:
            raise ContentError(f"pose '{name}' extends itself")
        pose = dict(self.poses[name])
        base = pose.pop("extends", None)
        if base:
            merged = self.pose(base, trail + (name,))
            merged.update(pose)
            return merged
        return pose

    def motion(self, name):
        """Rotation keys per bone and hip-move keys of the named clip, times in its seconds."""
        if name not in self.built:
            try:
                self.built[name] = self.build(self.by_name[name])
            except (ContentError, KeyError, TypeError, ValueError, IndexError) as error:
                message = explain(error)
                raise ContentError(message if message.startswith(self.where(name)) else f"{self.where(name)}: {message}") from None
        return self.built[name]

    def build(self, entry):
        name = entry["name"]
        length = entry["length"]
        if "mirror" in entry or "like" in entry:
            source = entry.get("mirror") or entry.get("like")
            if source not in self.by_name:
                raise ContentError(f"{self.where(name)}: copies unknown clip '{source}'")
            rot, mov = self.motion(source)
            rot, mov = rescale(rot, mov, length / self.by_name[source]["length"])
            rot, mov = mirror(rot, mov) if "mirror" in entry else (rot, mov)
            return {**rot, **entry.get("rotation", {})}, entry.get("hips", mov)
        rotations, moves = {}, []
        keyed = [(t, reaching_arms(self.rig, planted_legs(self.rig, self.pose(pose_name))))
                 for t, pose_name in entry.get("poses", [])]
        # A bone one pose of the clip leaves out is at rest in that pose, not held from the last.
        bones = sorted({bone for _, pose in keyed for bone in pose})
        for t, pose in keyed:
            for bone in bones:
                value = pose.get(bone, [0, 0, 0])
                if bone == "hips":
                    moves.append([t, *value])
                else:
                    rotations.setdefault(bone, []).append([t, *value])
        if "gait" in entry:
            legs, hips = gait_keys(self.rig, entry["gait"], length)
            rotations.update(legs)
            moves = hips
        rotations.update(entry.get("rotation", {}))
        if "hips" in entry:
            moves = entry["hips"]
        return rotations, moves

    def clip(self, entry):
        name, length = entry["name"], entry["length"]
        where = self.where(name)
        if not is_number(length) or not length > 0:
            raise ContentError(f"{where}: length {length} is not above 0")
        wrap = entry.get("wrapMode", "Once")
        if wrap not in WRAP_MODES:
            raise ContentError(f"{where}: unknown wrap mode '{wrap}'")
        rotations, moves = self.motion(name)
        for bone in rotations:
            if bone not in self.rig.offset:
                raise ContentError(f"{where}: bone '{bone}' is not in the rig")
        bones = {}
        for bone in self.rig.names:
            keys = clean(rotations.get(bone, [[0.0, 0, 0, 0]]), length, f"{where}, bone '{bone}'")
            track = {"rotation": keys}
            if bone == self.rig.root:
                rest = self.rig.offset[bone]
                offsets = clean(moves or [[0.0, 0, 0, 0]], length, f"{where}, hips")
                track["position"] = [[t, *(round(r + d, 4) for r, d in zip(rest, v))] for t, *v in offsets]
            bones[bone] = track
        return {"name": name, "length": length, "wrapMode": wrap, "bones": bones}


def clean(keys, length, where):
    """Keys sorted by time, one per time, inside the clip."""
    by_time = {}
    for key in keys:
        if len(key) != 4:
            raise ContentError(f"{where}: key {key} is not [time, x, y, z]")
        t = round(float(key[0]), 4)
        if not 0 <= t <= length + 1e-6:
            raise ContentError(f"{where}: time {t} is outside the clip's 0..{length}")
        by_time[min(t, length)] = [round(float(v), 3) for v in key[1:]]
    return [[t, *by_time[t]] for t in sorted(by_time)]


# ---------------------------------------------------------------- bodies


def part_scale(shape, size):
    """Primitive meshes are 1 unit across; capsules and cylinders are 2 units tall."""
    if shape in ("Capsule", "Cylinder"):
        return [size[0], size[1] / 2, size[2]]
    return list(size)


def shape_object(name, shape, position, size, colour, rotation=(0, 0, 0)):
    transform = {"position": [round(v, 4) for v in position], "scale": [round(v, 4) for v in part_scale(shape, size)]}
    if any(rotation):
        transform["rotation"] = list(rotation)
    return {"name": name, "transform": transform,
            "components": [{"type": "MeshRenderer", "mesh": shape, "material": colour}]}


def sword(kind, model):
    """A sword along its +y: the blade (bare in the hand, sheathed on the back) above the guard,
    the grip below it."""
    blade, grip, width = model["blade"], model["grip"], model["width"]
    guard = model["guard"]
    if kind == "hand":
        blade_part = shape_object("Blade", "Box", [0, blade / 2, 0], [width, blade, 0.016], model["bladeColour"])
    else:
        blade_part = shape_object("Sheath", "Box", [0, blade / 2, 0], [width + 0.02, blade + 0.02, 0.03], model["sheath"])
    return [
        blade_part,
        shape_object("Guard", guard["shape"], [0, 0, 0], guard["size"], guard["colour"]),
        shape_object("Grip", "Cylinder", [0, -grip / 2, 0], [0.032, grip, 0.032], model["gripColour"]),
    ]


def bone_chain(parents, bone):
    """The bone names from the rig's root down to `bone`: an object path inside the body."""
    chain = []
    while bone is not None:
        chain.insert(0, bone)
        bone = parents[bone]
    return chain


# The ribbon behind the blade in a swing: pale, half-lit, gone in 0.3 s; sections 2 cm apart.
TRAIL = {"time": 0.3, "minDistance": 0.02, "startColor": [0.85, 0.92, 1, 0.85], "endColor": [0.85, 0.92, 1, 0]}


def sword_effects(kind, model, path):
    """Every sword model trails a ribbon in a swing; the one in the hand also cuts: its blade is a
    trigger that deals damage to the enemy ninjas."""
    effects = [{"type": "DynamicMesh"}, dict({"type": "TrailFX", "endPoint": f"{path}/Tip"}, **TRAIL)]
    if kind == "hand":
        effects += [{"type": "BoxCollider", "isTrigger": True, "center": [0, model["blade"] / 2, 0],
                     "size": [model["width"] + 0.02, model["blade"], 0.04]},
                    {"type": "SwordCollision", "damage": 10, "tag": "NinjaAI"}]
    return effects


def ragdoll_bones(nodes, parents, ragdoll):
    """Every ragdoll bone gets a body and a collider, kinematic triggers until a ragdoll starts,
    and a joint to the nearest bone above it that has a body."""
    with_body = {entry["bone"] for entry in ragdoll["bones"]}
    for entry in ragdoll["bones"]:
        name = entry["bone"]
        if name not in nodes:
            raise ContentError(f"{shown(RAGDOLL)}: no bone '{name}' in the rig")
        node = nodes[name]
        node["tag"] = ragdoll["tag"]
        node["layer"] = ragdoll["layer"]
        components = [{"type": "Rigidbody", "mass": entry["mass"], "isKinematic": True},
                      dict(entry["collider"], isTrigger=True)]
        if "joint" in entry:
            above = parents[name]
            while above is not None and above not in with_body:
                above = parents[above]
            if above is None:
                raise ContentError(f"{shown(RAGDOLL)}: bone '{name}' has a joint but no bone with a body above it")
            components.append(dict(entry["joint"], connectedBody="/".join(bone_chain(parents, above))))
        node["components"] = components


def body(rig, palette_name):
    palette = rig.palettes[palette_name]
    nodes = {}
    for bone in rig.bones:
        parts = []
        for i, part in enumerate(bone["parts"]):
            if part["colour"] not in palette:
                raise ContentError(f"{shown(RIG)}: bone '{bone['name']}': no colour '{part['colour']}' in palette '{palette_name}'")
            parts.append(shape_object(f"{bone['name']}_shape{i + 1}", part["shape"], part["center"], part["size"],
                                      palette[part["colour"]], part.get("rotation", (0, 0, 0))))
        nodes[bone["name"]] = {"name": bone["name"], "transform": {"position": bone["offset"]}, "children": parts}
        if bone["parent"] is not None:
            nodes[bone["parent"]]["children"].append(nodes[bone["name"]])
    if palette_name == "hero":
        parents = {b["name"]: b["parent"] for b in rig.bones}
        try:
            ragdoll_bones(nodes, parents, read_json(RAGDOLL))
        except (KeyError, TypeError) as error:
            raise ContentError(f"{shown(RAGDOLL)}: {explain(error)}") from None
        # Hidden until the hero's animation shows the hand and holster models of his sword.
        for kind in ("hand", "holster"):
            mount = rig.swords[kind]
            for i, model in enumerate(rig.swords["models"]):
                name = f"{mount['name']}{i + 1}"
                path = "/".join(bone_chain(parents, mount["bone"]) + [name])
                nodes[mount["bone"]]["children"].append({
                    "name": name, "active": False,
                    "transform": {"position": mount["position"], "rotation": mount["rotation"]},
                    "components": sword_effects(kind, model, path),
                    "children": sword(kind, model) + [{"name": "Tip", "transform": {"position": [0, model["blade"], 0]}}]})
    else:
        model = rig.swords["models"][1]
        mount = rig.swords["hand"]
        # The blade cuts the hero only where a prefab switches it on: a bare body is scenery.
        nodes[mount["bone"]]["children"].append({
            "name": "Sword", "transform": {"position": mount["position"], "rotation": mount["rotation"]},
            "components": [{"type": "BoxCollider", "enabled": False, "isTrigger": True,
                            "center": [0, model["blade"] / 2, 0], "size": [model["width"] + 0.02, model["blade"], 0.04]},
                           {"type": "SwordCollision", "enabled": False, "damage": 10, "tag": "Player"}],
            "children": sword("hand", model)})
    return {"objects": [nodes[rig.root]]}


# ---------------------------------------------------------------- output


def one_line_each(data):
    """A list file with one line per entry, so a diff shows which clips changed."""
    (key, entries), = data.items()
    lines = ",\n    ".join(json.dumps(e, separators=(", ", ": ")) for e in entries)
    return f'{{\n  "{key}": [\n    {lines}\n  ]\n}}\n'


def indented(data):
    """Indented JSON with each list of numbers on one line."""
    text = json.dumps(data, indent=1)
    return re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]", lambda m: "[" + " ".join(m.group(1).split()) + "]", text) + "\n"


def outputs(rig):
    files = {}
    for folder, stem in CLIP_SETS.items():
        motions = MotionSet(rig, REPO / "content/clips" / folder)
        clips = []
        for entry in motions.entries:
            try:
                clips.append(motions.clip(entry))
            except (KeyError, TypeError, ValueError, IndexError) as error:
                raise ContentError(f"{motions.where(entry['name'])}: {explain(error)}") from None
        files[REPO / "content/clips" / folder / f"{stem}.json"] = one_line_each({"clips": clips})
        files[REPO / "content/clips" / folder / "clip-table.json"] = one_line_each(
            {"clips": [{"name": c["name"], "length": c["length"], "wrapMode": c["wrapMode"]} for c in clips]})
    for template, palette in BODIES.items():
        files[REPO / "content/resources" / f"{template}.json"] = indented(body(rig, palette))
    return files


def main(argv):
    check = "--check" in argv[1:]
    try:
        try:
            rig = Rig(read_json(RIG))
        except (KeyError, TypeError, ValueError, StopIteration) as error:
            raise ContentError(f"{shown(RIG)}: {explain(error)}") from None
        files = outputs(rig)
    except ContentError as error:
        print(f"cliptool: {error}", file=sys.stderr)
        return 1
    stale = []
    for path, text in files.items():
        if path.exists() and path.read_text() == text:
            continue
        stale.append(path.relative_to(REPO))
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if check and stale:
        print("cliptool: out of date: " + ", ".join(map(str, stale)), file=sys.stderr)
        return 1
    for path in stale:
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
