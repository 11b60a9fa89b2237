#!/usr/bin/env python3
"""Renders the sword selection's pictures from the hero's own sword models.

    tools/cliptool/swords.py [BUILD_DIR]    (default build/default; needs xvfb-run)

Each sword model (SwordHand1..4 in content/resources/NinjaBody.json) is lifted out of the body
with its meshes only, laid across a dark backdrop and photographed with kurokumo-clipshot; the
middle of the frame is cut square and halved into content/sprites/sword_N.png (256 x 256).
"""
import importlib.util
import json
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
_spec = importlib.util.spec_from_file_location("spritegen", REPO / "tools/spritegen/spritegen.py")
sg = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sg)

SWORDS = 4
SIZE = 256  # pixels of the finished picture
WIDTH, HEIGHT = 1280, 720  # the clip shot's window


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def meshes_only(node):
    """The model without its behaviour: trails, blades' cutting edges and their paths stay behind."""
    kept = {key: value for key, value in node.items() if key not in ("components", "children", "active")}
    kept["components"] = [c for c in node.get("components", []) if c["type"] == "MeshRenderer"]
    kept["children"] = [meshes_only(child) for child in node.get("children", [])]
    return kept


def scene(index):
    body = json.loads((REPO / "content/resources/NinjaBody.json").read_text())["objects"][0]
    sword = meshes_only(find(body, f"SwordHand{index}"))
    # Hilt bottom left, tip top right, as the sword panel shows it.
    sword["transform"] = {"position": [0.3, 0.7, 0.0], "rotation": [0.0, 0.0, 45.0], "scale": [1.0, 1.0, 1.0]}
    sword["name"] = "Sword"
    viewer = {"name": "Ninja", "transform": {"position": [100.0, 0.0, 0.0]},
              "components": [{"type": "ClipPlayer", "clipFile": "clips/hero/hero.json"},
                             {"type": "ClipViewer", "textHeight": 0}],
              "children": [{"prefab": "NinjaBody"}]}
    return {"objects": [
        {"name": "Backdrop", "transform": {"position": [0, 1, -1.5], "scale": [10, 6, 0.1]},
         "components": [{"type": "MeshRenderer", "mesh": "Box", "material": [0.12, 0.13, 0.17]}]},
        {"name": "Sun", "transform": {"rotation": [55, 215, 0]}, "components": [{"type": "Light", "intensity": 1.0}]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0.0, 1.05, 1.7], "rotation": [0, 180, 0]},
         "components": [{"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.1}]},
        sword, viewer]}


def read_png(data):
    """Width, height, channels and the unfiltered rows of an 8-bit RGB or RGBA PNG."""
    import struct
    import zlib
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 6):
                raise ValueError("only 8-bit RGB and RGBA pictures are read")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if color == 2 else 4
    stride = width * channels
    packed = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = packed[y * (stride + 1)], bytearray(packed[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def square_half(width, height, channels, rows):
    """The middle HEIGHT x HEIGHT square of the shot, averaged down to SIZE x SIZE, as PNG rows."""
    left = (width - height) // 2
    step = height / SIZE
    out = bytearray()
    for y in range(SIZE):
        out.append(0)
        for x in range(SIZE):
            sums = [0, 0, 0, 0]
            samples = 0
            for sy in range(int(y * step), int((y + 1) * step)):
                for sx in range(int(x * step), int((x + 1) * step)):
                    at = (left + sx) * channels
                    for channel in range(3):
                        sums[channel] += rows[sy][at + channel]
                    samples += 1
            out.extend(round(s / samples) for s in sums[:3])
            out.append(255)  # the window's alpha is not the picture's
    return bytes(out)


def main(argv):
    build = Path(argv[1]) if len(argv) > 1 else REPO / "build/default"
    shot = build / "src/viewer/kurokumo-clipshot"
    with tempfile.TemporaryDirectory() as work:
        for index in range(1, SWORDS + 1):
            scene_file = Path(work) / f"sword{index}.json"
            scene_file.write_text(json.dumps(scene(index)))
            png = Path(work) / f"sword{index}.png"
            subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {WIDTH}x{HEIGHT}x24", str(shot), str(scene_file),
                            "idle", "0", str(png)], check=True)
            picture = square_half(*read_png(png.read_bytes()))
            (REPO / f"content/sprites/sword_{index}.png").write_bytes(sg.png(SIZE, SIZE, picture))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
