#!/usr/bin/env python3
"""Checks of cliptool's gait cycles, its reaching arms, and of its answers to bad settings.

    tools/cliptool/test_cliptool.py
"""
import json
import math
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import cliptool  # noqa: E402

RIG = cliptool.Rig(cliptool.read_json(cliptool.RIG))


def motion_set(clips):
    """A clip set read from one motions file holding `clips`."""
    with tempfile.TemporaryDirectory() as name:  # the set reads its files when made
        folder = Path(name)
        (folder / "motions").mkdir()
        (folder / "motions" / "gaits.json").write_text(json.dumps({"clips": clips}))
        return cliptool.MotionSet(RIG, folder)


def ankle(side, hips_up, hip, knee):
    """The ankle's (forward, up) above the ground for the leg's pitch angles in degrees."""
    hip_offset, thigh, shin, _ = cliptool.leg_chain(RIG, side)
    h, k = math.radians(hip), math.radians(hip + knee)
    top = RIG.offset[RIG.root][1] + hips_up + hip_offset[1]
    return -thigh * math.sin(h) - shin * math.sin(k), top - thigh * math.cos(h) - shin * math.cos(k)


class GaitCycleTest(unittest.TestCase):
    # Coarse keys and a duty that falls between them: a planted foot would slow down in the key
    # interval across its lift-off unless touch-down and lift-off are keys themselves.
    LENGTH, SPEED, DUTY = 1.0, 1.2, 0.3

    def test_a_planted_foot_moves_back_at_the_ground_speed_for_its_whole_stance(self):
        clip = {"name": "walk", "length": self.LENGTH, "wrapMode": "Loop",
                "gait": {"groundSpeed": self.SPEED, "duty": self.DUTY, "samples": 8}}
        rotations, moves = motion_set([clip]).motion("walk")
        hips = {t: up for t, _, up, _ in moves}
        for side in ("L", "R"):
            ground = cliptool.leg_chain(RIG, side)[3]
            path = [(t, *ankle(side, hips[t], hip, knee))
                    for (t, hip, _, _), (_, knee, _, _) in zip(rotations[f"upperLeg_{side}"], rotations[f"lowerLeg_{side}"])]
            planted_time = 0.0
            for (t0, z0, y0), (t1, z1, y1) in zip(path, path[1:]):
                if abs(y0 - ground) < 1e-3 and abs(y1 - ground) < 1e-3:
                    self.assertAlmostEqual((z0 - z1) / (t1 - t0), self.SPEED, delta=0.01 * self.SPEED, msg=f"{side} at {t0}")
                    planted_time += t1 - t0
            self.assertAlmostEqual(planted_time, self.DUTY * self.LENGTH, delta=1e-3, msg=side)


class BadGaitTest(unittest.TestCase):
    CASES = [
        ({"duty": 0}, "gait duty 0 is not between 0 and 1"),
        ({"duty": 1}, "gait duty 1 is not between 0 and 1"),
        ({"duty": "half"}, "gait duty half is not between 0 and 1"),
        ({"playback": 0}, "gait playback 0 is not above 0"),
        ({"playback": -1.05}, "gait playback -1.05 is not above 0"),
        ({"samples": 0}, "gait samples 0 is not a whole number of at least 2"),
        ({"samples": 2.5}, "gait samples 2.5 is not a whole number of at least 2"),
        ({"samples": True}, "gait samples True is not a whole number of at least 2"),
        ({"groundSpeed": 40}, "out of the leg's reach"),
    ]

    def test_each_is_one_error_naming_the_file_the_clip_and_the_setting(self):
        for change, message in self.CASES:
            with self.subTest(change=change):
                gait = {"groundSpeed": 2.0, **change}
                motions = motion_set([{"name": "walk", "length": 0.6, "wrapMode": "Loop", "gait": gait}])
                with self.assertRaises(cliptool.ContentError) as raised:
                    motions.clip(motions.by_name["walk"])
                text = str(raised.exception)
                self.assertIn("gaits.json: clip 'walk': ", text)
                self.assertIn(message, text)


def grip_place(pose, side):
    """Where the pose puts the hand's grip, turning each bone of the arm in turn."""
    shoulder, rotation = cliptool.shoulder_frame(RIG, pose, side)
    place = shoulder
    for bone, child in ((f"upperArm_{side}", f"lowerArm_{side}"), (f"lowerArm_{side}", f"hand_{side}")):
        rotation = cliptool.quat_mul(rotation, cliptool.quat(pose.get(bone, [0, 0, 0])))
        place = cliptool.added(place, cliptool.turned(rotation, RIG.offset[child]))
    rotation = cliptool.quat_mul(rotation, cliptool.quat(pose.get(f"hand_{side}", [0, 0, 0])))
    return cliptool.added(place, cliptool.turned(rotation, cliptool.grip(RIG, side)))


class ReachingArmsTest(unittest.TestCase):
    # Upright, hanging from an edge, bent over a ledge and twisted: the grips land where asked.
    CASES = [
        ({}, {"L": (-0.3, 1.1, 0.3), "R": (0.3, 1.7, 0.3)}),
        ({"hips": [0, 0.19, 0.14], "spine": [5, 0, 0], "spine2": [3, 0, 0], "hand_L": [-40, 0, 0], "hand_R": [-40, 0, 0]},
         {"L": (-0.22, 2.12, 0.4), "R": (0.3, 2.1, 0.38)}),
        ({"hips": [0, -0.4, 0.05], "spine": [33, 0, 0], "spine2": [12, 0, 0], "hand_L": [-60, 0, 0]},
         {"L": (-0.2, 0.5, 0.55), "R": (0.25, 0.8, 0.6)}),
        ({"hips": [0.1, 0.2, 0], "root": [0, 0, 12], "spine": [5, 20, -6]}, {"L": (-0.2, 1.9, 0.2), "R": (0.3, 1.4, 0.3)}),
    ]

    def test_each_grip_reaches_its_target(self):
        for body, targets in self.CASES:
            pose = cliptool.reaching_arms(RIG, {**body, "hands": {side: list(t) for side, t in targets.items()}})
            self.assertNotIn("hands", pose)
            for side, target in targets.items():
                with self.subTest(body=body, side=side):
                    for got, wanted in zip(grip_place(pose, side), target):
                        self.assertAlmostEqual(got, wanted, delta=1e-3)

    def test_a_hold_the_arm_cannot_reach_is_one_error_naming_the_clip_and_the_hand(self):
        for hold, message in (([0.2, 2.6, 0.4], "out of the arm's reach"),
                              ([0.35, 1.6, 0.2], "lies too far to the side for its bent arm")):
            with self.subTest(hold=hold):
                motions = motion_set([{"name": "grab", "length": 1.0, "poses": [[0, "far"]]}])
                motions.poses["far"] = {"hands": {"R": hold}}
                with self.assertRaises(cliptool.ContentError) as raised:
                    motions.clip(motions.by_name["grab"])
                self.assertIn("gaits.json: clip 'grab': hand_R", str(raised.exception))
                self.assertIn(message, str(raised.exception))

if __name__ == "__main__":
    unittest.main()
