#!/usr/bin/env python3
"""Draws the game's application icon into packaging/icons/SIZE/kurokumo.png.

    tools/icongen/icongen.py [--check]

A ninja's masked face under a black cloud on a night-blue tile, built from the same signed
distance shapes as the sprites (tools/spritegen). Every size is drawn from the same shapes,
not scaled from one picture. With --check nothing is written; the run fails when an icon's pixels
would change. The output is the same on every run.
"""
import importlib.util
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
OUT = REPO / "packaging/icons"
SIZES = (64, 256)

_spec = importlib.util.spec_from_file_location("spritegen", REPO / "tools/spritegen/spritegen.py")
sg = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sg)

NIGHT = (0.10, 0.13, 0.27)
MOON = (0.96, 0.90, 0.70)
CLOUD = (0.05, 0.05, 0.08)
MASK = (0.12, 0.12, 0.16)
SKIN = (0.93, 0.76, 0.62)
EYE = (0.08, 0.06, 0.06)
BAND = (0.80, 0.12, 0.14)


def draw(size):
    """The icon on a 128-unit grid, scaled to `size` pixels."""
    k = size / 128.0

    def s(shape):
        return lambda x, y: shape(x / k, y / k) * k

    canvas = sg.Canvas(size, size)
    canvas.fill(s(sg.box(4, 4, 124, 124, 24)), NIGHT)
    canvas.fill(s(sg.circle(92, 34, 18)), MOON)
    canvas.fill(s(sg.union(sg.circle(40, 34, 16), sg.circle(60, 26, 18), sg.circle(80, 36, 13),
                           sg.box(26, 34, 94, 49, 7))), CLOUD)
    canvas.fill(s(sg.circle(64, 84, 34)), MASK)
    canvas.fill(s(sg.segment(36, 70, 112, 60, 5)), BAND)
    canvas.fill(s(sg.polygon([(104, 60), (120, 52), (118, 66)])), BAND)
    canvas.fill(s(sg.box(38, 76, 90, 94, 8)), SKIN)
    canvas.fill(s(sg.box(46, 82, 58, 88, 3)), EYE)
    canvas.fill(s(sg.box(70, 82, 82, 88, 3)), EYE)
    return canvas


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for size in SIZES:
        canvas = draw(size)
        raw = canvas.rgba()
        path = OUT / f"{size}x{size}" / "kurokumo.png"
        if check:
            current = sg.decoded(path.read_bytes()) if path.exists() else None
            if current != ((size, size), raw):
                stale.append(path.relative_to(REPO))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(sg.png(size, size, raw))
    for path in stale:
        print(f"{path} is not what tools/icongen/icongen.py draws; run it and commit packaging/icons")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
