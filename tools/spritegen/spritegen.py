#!/usr/bin/env python3
"""Draws the game's user-interface sprites into content/sprites/NAME.png.

    tools/spritegen/spritegen.py [--check]

Every sprite is drawn from signed distance fields of simple shapes (circles, rounded boxes,
segments, triangles), with one pixel of anti-aliasing at each edge. Icons are white on clear so
a widget's colour tints them; the coin, heart and health bar carry their own colours.

With --check nothing is written; the run fails when a sprite's pixels would change or when the
folder holds a PNG that is not drawn here. The output is the same on every run.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
OUT = REPO / "content/sprites"

WHITE = (1.0, 1.0, 1.0)
DARK = (0.10, 0.11, 0.14)
RIM = (0.85, 0.87, 0.92)


# --- shapes: signed distance in pixels, negative inside ------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return sdf


def segment(ax, ay, bx, by, width):
    def sdf(x, y):
        px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - width / 2
    return sdf


def polygon(points):
    """A convex polygon, its points in either winding."""
    edges = list(zip(points, points[1:] + points[:1]))
    area = sum(ax * by - bx * ay for (ax, ay), (bx, by) in edges)
    sign = 1.0 if area > 0 else -1.0

    def sdf(x, y):
        worst = -math.inf
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            length = math.hypot(ex, ey)
            # Distance to the edge's line, positive on its outer side.
            worst = max(worst, sign * ((x - ax) * ey - (y - ay) * ex) / length)
        return worst
    return sdf


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def arc(cx, cy, r, width, start_deg, end_deg):
    """A ring cut to the angles start..end (degrees, clockwise from +x on screen)."""
    full = ring(cx, cy, r, width)
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def sdf(x, y):
        angle = math.atan2(y - cy, x - cx) % (2 * math.pi)
        if a0 <= angle <= a1:
            return full(x, y)
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return sdf


# --- drawing ---------------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, shape, color, alpha=1.0, shade=None):
        """Paints `shape` over what is there; `shade(x, y)` may scale the colour per pixel."""
        for y in range(self.height):
            for x in range(self.width):
                cover = max(0.0, min(1.0, 0.5 - shape(x + 0.5, y + 0.5))) * alpha
                if cover <= 0.0:
                    continue
                k = shade(x, y) if shade else 1.0
                p = self.pixels[y * self.width + x]
                out_a = cover + p[3] * (1 - cover)
                for i in range(3):
                    mixed = color[i] * k * cover + p[i] * p[3] * (1 - cover)
                    p[i] = mixed / out_a if out_a > 0 else 0.0
                p[3] = out_a

    def rgba(self):
        data = bytearray()
        for y in range(self.height):
            data.append(0)  # filter: none
            for p in self.pixels[y * self.width:(y + 1) * self.width]:
                data.extend(round(max(0.0, min(1.0, c)) * 255) for c in p)
        return bytes(data)


def png(width, height, raw):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def decoded(data):
    """The size and unfiltered rows of a PNG this tool wrote; None for any other file."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    at, size, idat = 8, None, b""
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    try:
        return size, zlib.decompress(idat)
    except zlib.error:
        return None


# --- the sprites -------------------------------------------------------------------------------

def button(fill, rim):
    c = Canvas(256, 96)
    c.fill(box(2, 2, 254, 94, 22), rim)
    c.fill(box(7, 7, 249, 89, 17), fill, shade=lambda x, y: 1.15 - 0.3 * y / 96)
    return c


def round_button():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 62), DARK, alpha=0.55)
    c.fill(ring(64, 64, 58, 5), RIM)
    return c


def round_button_pressed():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 62), (0.35, 0.38, 0.46), alpha=0.8)
    c.fill(ring(64, 64, 58, 6), WHITE)
    return c


def stick_base():
    c = Canvas(256, 256)
    c.fill(circle(128, 128, 126), DARK, alpha=0.35)
    c.fill(ring(128, 128, 122, 6), RIM)
    for angle in (0, 90, 180, 270):  # notches that show the four directions
        a = math.radians(angle)
        tip = (128 + 104 * math.cos(a), 128 + 104 * math.sin(a))
        side = [(128 + 88 * math.cos(a + d), 128 + 88 * math.sin(a + d)) for d in (-0.12, 0.12)]
        c.fill(polygon([tip, side[0], side[1]]), RIM, alpha=0.8)
    return c


def stick_knob():
    c = Canvas(128, 128)
    c.fill(circle(64, 64, 62), RIM, shade=lambda x, y: 1.05 - 0.35 * math.hypot(x - 48, y - 44) / 90)
    c.fill(ring(64, 64, 60, 3), WHITE)
    return c


def icon(shape):
    c = Canvas(128, 128)
    c.fill(shape, WHITE)
    return c


def sword():
    blade = polygon([(30, 98), (92, 24), (104, 20), (100, 32), (38, 106)])
    guard = segment(22, 84, 52, 112, 10)
    grip = segment(30, 100, 16, 114, 9)
    return icon(union(blade, guard, grip))


def stat_bar(level):
    """Five cells of which `level` are lit: how fast, strong or far-reaching a sword is."""
    c = Canvas(320, 48)
    for cell in range(5):
        x0 = 4 + cell * 63
        lit = cell < level
        c.fill(box(x0, 6, x0 + 56, 42, 8), (0.96, 0.74, 0.18) if lit else DARK, alpha=1.0 if lit else 0.6)
    return c


def coin():
    c = Canvas(128, 128)
    gold = (0.98, 0.78, 0.20)
    c.fill(circle(64, 64, 60), (0.72, 0.50, 0.08))
    c.fill(circle(64, 64, 52), gold, shade=lambda x, y: 1.08 - 0.25 * y / 128)
    c.fill(ring(64, 64, 40, 5), (0.80, 0.58, 0.10))
    c.fill(box(58, 42, 70, 86, 4), (0.80, 0.58, 0.10))
    return c


def heart_shape():
    lobes = union(circle(44, 48, 26), circle(84, 48, 26))
    point = polygon([(20, 58), (108, 58), (64, 110)])
    return union(lobes, point)


def heart():
    c = Canvas(128, 128)
    c.fill(heart_shape(), (0.86, 0.10, 0.16), shade=lambda x, y: 1.1 - 0.35 * y / 128)
    c.fill(circle(42, 42, 8), WHITE, alpha=0.45)
    return c


def padlock():
    body = box(26, 56, 102, 116, 10)
    shackle = subtract(box(38, 14, 90, 72, 26), box(50, 26, 78, 72, 14))
    keyhole = union(circle(64, 80, 8), box(60, 80, 68, 100, 2))
    return icon(subtract(union(body, shackle), keyhole))


def replay():
    loop = arc(64, 64, 38, 12, 0, 290)
    head = polygon([(86, 60), (118, 60), (102, 84)])
    return icon(union(loop, head))


def health_frame():
    c = Canvas(512, 64)
    c.fill(subtract(box(2, 2, 510, 62, 14), box(10, 10, 502, 54, 8)), RIM)
    c.fill(box(10, 10, 502, 54, 8), DARK, alpha=0.5)
    return c


def health_fill():
    c = Canvas(512, 64)
    c.fill(box(10, 10, 502, 54, 8), (0.85, 0.14, 0.14), shade=lambda x, y: 1.25 - 0.5 * y / 64)
    return c


SPRITES = {
    "button": lambda: button((0.22, 0.25, 0.32), RIM),
    "button_pressed": lambda: button((0.40, 0.45, 0.56), WHITE),
    "button_disabled": lambda: button((0.25, 0.25, 0.25), (0.5, 0.5, 0.5)),
    "button_round": round_button,
    "button_round_pressed": round_button_pressed,
    "stick_base": stick_base,
    "stick_knob": stick_knob,
    "icon_pause": lambda: icon(union(box(34, 24, 56, 104, 4), box(72, 24, 94, 104, 4))),
    "icon_play": lambda: icon(polygon([(38, 22), (38, 106), (106, 64)])),
    "icon_replay": replay,
    "icon_next": lambda: icon(union(polygon([(22, 26), (22, 102), (70, 64)]), polygon([(62, 26), (62, 102), (110, 64)]))),
    "icon_menu": lambda: icon(union(box(20, 26, 108, 42, 7), box(20, 56, 108, 72, 7), box(20, 86, 108, 102, 7))),
    "icon_sword": sword,
    "icon_jump": lambda: icon(union(polygon([(64, 18), (104, 62), (24, 62)]), box(50, 58, 78, 108, 4))),
    "button_selected": lambda: button((0.30, 0.27, 0.16), (0.98, 0.78, 0.20)),
    **{f"stat_{level}": (lambda level=level: stat_bar(level)) for level in range(1, 6)},
    "coin": coin,
    "heart": heart,
    "padlock": padlock,
    "healthbar_frame": health_frame,
    "healthbar_fill": health_fill,
}


# Rendered from the sword models by tools/cliptool/swords.py, so not drawn here.
RENDERED = {f"sword_{index}" for index in range(1, 5)}


def main(argv):
    check = "--check" in argv[1:]
    OUT.mkdir(parents=True, exist_ok=True)
    stale = []
    for name, draw in SPRITES.items():
        canvas = draw()
        raw = canvas.rgba()
        path = OUT / f"{name}.png"
        if check:
            current = decoded(path.read_bytes()) if path.exists() else None
            if current != ((canvas.width, canvas.height), raw):
                stale.append(path.name)
        else:
            path.write_bytes(png(canvas.width, canvas.height, raw))
    extra = sorted(p.name for p in OUT.glob("*.png") if p.stem not in SPRITES and p.stem not in RENDERED)
    if check and (stale or extra):
        for name in stale:
            print(f"content/sprites/{name} is not what tools/spritegen/spritegen.py draws")
        for name in extra:
            print(f"content/sprites/{name} is drawn by nothing in tools/spritegen/spritegen.py")
        print("run tools/spritegen/spritegen.py and commit content/sprites")
        return 1
    for name in extra:
        (OUT / name).unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
