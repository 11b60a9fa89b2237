#!/usr/bin/env python3
"""Writes the hero's clip file from the clip table.

    tools/cliptool/cliptool.py [TABLE] [OUTPUT]

TABLE (default content/clips/hero/clip-table.json) lists every clip with its length in seconds
and the motion it shows; OUTPUT (default content/clips/hero/hero.json) is the clip file the game
loads. The motions are simple poses on the hero's bones, enough to tell the clips apart on
screen. Wrap modes are not written: the game gives every clip its wrap mode when the hero is
created. Run it again after editing the table; the output is the same on every run.
"""
import json
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
DEFAULT_TABLE = REPO / "content/clips/hero/clip-table.json"
DEFAULT_OUTPUT = REPO / "content/clips/hero/hero.json"


def swing(bone_a, bone_b, amplitude, extra=None):
    """Two bones swinging against each other about x over one cycle (first key = last key)."""
    keys = {
        bone_a: [(0.0, amplitude, 0, 0), (0.5, -amplitude, 0, 0), (1.0, amplitude, 0, 0)],
        bone_b: [(0.0, -amplitude, 0, 0), (0.5, amplitude, 0, 0), (1.0, -amplitude, 0, 0)],
    }
    keys.update(extra or {})
    return keys


def gait(legs, arms, spine_pitch=0.0, extra=None):
    keys = swing("leg_L", "leg_R", legs)
    keys.update(swing("arm_R", "arm_L", arms))
    if spine_pitch:
        keys["spine"] = [(0.0, spine_pitch, 0, 0)]
    keys.update(extra or {})
    return keys


def turn(side):
    """A shuffle on the spot towards `side` (-1 left, +1 right)."""
    return {
        "root": [(0.0, 0, 0, 0), (0.5, 0, 10 * side, 0), (1.0, 0, 0, 0)],
        "leg_L": [(0.0, 0, 0, 0), (0.5, -15, 0, 0), (1.0, 0, 0, 0)],
        "leg_R": [(0.0, 0, 0, 0), (0.5, 15, 0, 0), (1.0, 0, 0, 0)],
    }


def tumble(axis, degrees):
    """A whole turn of the root about one axis; the quarter keys keep the arc's direction."""
    def key(fraction):
        angles = [0.0, 0.0, 0.0]
        angles[axis] = degrees * fraction
        return (fraction, *angles)

    return {
        "root": [key(f) for f in (0.0, 0.25, 0.5, 0.75, 1.0)],
        "spine": [(0.0, 0, 0, 0), (0.5, 40, 0, 0), (1.0, 0, 0, 0)],
        "leg_L": [(0.0, 0, 0, 0), (0.5, -80, 0, 0), (1.0, 0, 0, 0)],
        "leg_R": [(0.0, 0, 0, 0), (0.5, -80, 0, 0), (1.0, 0, 0, 0)],
    }


ARMS_UP = {"arm_L": [(0.0, 0, 0, 170)], "arm_R": [(0.0, 0, 0, -170)]}
ARMS_OUT = {"arm_L": [(0.0, 0, 0, 80)], "arm_R": [(0.0, 0, 0, -80)]}
CROUCH = {
    "spine": [(0.0, 25, 0, 0)],
    "head": [(0.0, -15, 0, 0)],
    "leg_L": [(0.0, -40, 0, 0)],
    "leg_R": [(0.0, -40, 0, 0)],
}

# Keys per bone: (fraction of the clip's length, x, y, z) in degrees.
MOTIONS = {
    "stand": {"spine": [(0.0, 0, 0, 0), (0.5, 3, 0, 0), (1.0, 0, 0, 0)]},
    "guard": {"spine": [(0.0, 5, 0, 0)], "arm_R": [(0.0, -60, 0, 0)]},
    "crouch": CROUCH,
    "walk": gait(20, 15),
    "run": gait(45, 35, spine_pitch=10),
    "sneak": gait(15, 10, spine_pitch=25, extra={"head": [(0.0, -15, 0, 0)]}),
    "stop": {"spine": [(0.0, 0, 0, 0), (1.0, -15, 0, 0)], "leg_L": [(0.0, 0, 0, 0), (1.0, 25, 0, 0)]},
    "turn_left": turn(-1),
    "turn_right": turn(1),
    "balance": {**ARMS_OUT, "root": [(0.0, 0, 0, -4), (0.5, 0, 0, 4), (1.0, 0, 0, -4)]},
    "balance_walk": gait(15, 0, extra=ARMS_OUT),
    "balance_run": gait(30, 0, extra=ARMS_OUT),
    "balance_turn_left": {**turn(-1), **ARMS_OUT},
    "balance_turn_right": {**turn(1), **ARMS_OUT},
    "jump": {
        "leg_L": [(0.0, 0, 0, 0), (1.0, -60, 0, 0)],
        "leg_R": [(0.0, 0, 0, 0), (1.0, -60, 0, 0)],
        "arm_L": [(0.0, 0, 0, 0), (1.0, 0, 0, 120)],
        "arm_R": [(0.0, 0, 0, 0), (1.0, 0, 0, -120)],
    },
    "leap": {
        "root": [(0.0, 0, 0, 0), (1.0, 20, 0, 0)],
        "leg_L": [(0.0, 0, 0, 0), (0.5, -70, 0, 0), (1.0, -30, 0, 0)],
        "leg_R": [(0.0, 0, 0, 0), (0.5, 30, 0, 0), (1.0, -30, 0, 0)],
    },
    "fall": {**ARMS_UP, "leg_L": [(0.0, -10, 0, 0), (0.5, 10, 0, 0), (1.0, -10, 0, 0)]},
    "land": {
        "spine": [(0.0, 0, 0, 0), (0.3, 30, 0, 0), (1.0, 0, 0, 0)],
        "leg_L": [(0.0, 0, 0, 0), (0.3, -50, 0, 0), (1.0, 0, 0, 0)],
        "leg_R": [(0.0, 0, 0, 0), (0.3, -50, 0, 0), (1.0, 0, 0, 0)],
    },
    "roll_forward": tumble(0, 360),
    "roll_backward": tumble(0, -360),
    "roll_left": tumble(2, 360),
    "roll_right": tumble(2, -360),
    "stand_up_front": {"root": [(0.0, 90, 0, 0), (1.0, 0, 0, 0)], **CROUCH},
    "stand_up_back": {"root": [(0.0, -90, 0, 0), (1.0, 0, 0, 0)], **CROUCH},
    "tread_water": {"arm_L": [(0.0, 0, 0, 60), (0.5, 0, 0, 30), (1.0, 0, 0, 60)],
                    "arm_R": [(0.0, 0, 0, -60), (0.5, 0, 0, -30), (1.0, 0, 0, -60)]},
    "swim": {"root": [(0.0, 80, 0, 0)], **swing("arm_L", "arm_R", 150), "leg_L": [(0.0, 10, 0, 0)]},
    "hang": ARMS_UP,
    "hang_left": {**ARMS_UP, "root": [(0.0, 0, 0, 0), (0.5, 0, 0, 8), (1.0, 0, 0, 0)]},
    "hang_right": {**ARMS_UP, "root": [(0.0, 0, 0, 0), (0.5, 0, 0, -8), (1.0, 0, 0, 0)]},
    "shimmy": {"arm_L": [(0.0, 0, 0, 170), (0.5, 0, 0, 150), (1.0, 0, 0, 170)],
               "arm_R": [(0.0, 0, 0, -150), (0.5, 0, 0, -170), (1.0, 0, 0, -150)]},
    "catch": {"arm_L": [(0.0, 0, 0, 120), (1.0, 0, 0, 170)], "arm_R": [(0.0, 0, 0, -120), (1.0, 0, 0, -170)]},
    "wall_climb": {**swing("arm_L", "arm_R", 30), "leg_L": [(0.0, -30, 0, 0), (0.5, 0, 0, 0), (1.0, -30, 0, 0)]},
    "crouch_reach": {**CROUCH, "arm_L": [(0.0, 0, 0, 170), (1.0, 0, 0, 130)],
                     "arm_R": [(0.0, 0, 0, -170), (1.0, 0, 0, -130)]},
    "pull_up": {
        "root": [(0.0, 0, 0, 0), (0.5, 30, 0, 0), (1.0, 0, 0, 0)],
        "arm_L": [(0.0, 0, 0, 170), (1.0, 0, 0, 20)],
        "arm_R": [(0.0, 0, 0, -170), (1.0, 0, 0, -20)],
        "leg_L": [(0.0, 0, 0, 0), (0.5, -70, 0, 0), (1.0, 0, 0, 0)],
    },
    "draw": {"arm_R": [(0.0, 0, 0, 0), (0.4, -150, 0, 0), (1.0, -60, 0, 0)]},
    "slash": {
        "arm_R": [(0.0, -120, 0, 0), (0.4, 60, 0, 0), (1.0, -60, 0, 0)],
        "spine": [(0.0, 0, 30, 0), (0.4, 0, -30, 0), (1.0, 0, 0, 0)],
    },
    "punch": {"arm_R": [(0.0, 0, 0, 0), (0.4, -90, 0, 0), (1.0, 0, 0, 0)],
              "spine": [(0.0, 0, 0, 0), (0.4, 0, -20, 0), (1.0, 0, 0, 0)]},
    "kick": {"leg_R": [(0.0, 0, 0, 0), (0.4, -90, 0, 0), (1.0, 0, 0, 0)],
             "spine": [(0.0, 0, 0, 0), (0.4, -15, 0, 0), (1.0, 0, 0, 0)]},
    "throw": {"arm_R": [(0.0, 0, 0, 0), (0.3, -150, 0, 0), (0.6, 60, 0, 0), (1.0, 0, 0, 0)]},
}


# The late step turns these bones on top of the clip pose; a clip that left one out would let the
# turn pile up from frame to frame, so every clip keys them, at rest where its motion does not.
POSED_EVERY_FRAME = ("root", "spine", "spine2", "head")


def clip(entry):
    name, length, motion = entry["name"], entry["length"], entry["motion"]
    if motion not in MOTIONS:
        raise SystemExit(f"clip '{name}': unknown motion '{motion}'")
    if not length > 0:
        raise SystemExit(f"clip '{name}': length {length} is not above 0")
    motion_keys = {bone: [(0.0, 0, 0, 0)] for bone in POSED_EVERY_FRAME}
    motion_keys.update(MOTIONS[motion])
    bones = {
        bone: {"rotation": [[round(f * length, 4), x, y, z] for f, x, y, z in keys]}
        for bone, keys in sorted(motion_keys.items())
    }
    return {"name": name, "length": length, "bones": bones}


def main(argv):
    table = Path(argv[1]) if len(argv) > 1 else DEFAULT_TABLE
    output = Path(argv[2]) if len(argv) > 2 else DEFAULT_OUTPUT
    entries = json.loads(table.read_text())["clips"]
    names = [e["name"] for e in entries]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise SystemExit(f"{table}: clips listed twice: {', '.join(duplicates)}")
    clips = [json.dumps(clip(e), separators=(", ", ": ")) for e in entries]
    output.write_text('{\n  "clips": [\n    ' + ",\n    ".join(clips) + "\n  ]\n}\n")
    print(f"{output}: {len(clips)} clips")


if __name__ == "__main__":
    main(sys.argv)
