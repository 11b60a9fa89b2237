"""The pictures shown before level 1, drawn with spritegen's shapes: the clan's scroll in its hall,
the thief who takes it by moonlight, the master pointing the way, and the ninja setting out.

Each is 640 x 360 and opaque; the story screen shows it at 1920 x 1080.
"""
import math

from spritegen import Canvas, box, circle, polygon, segment, union

W, H = 640, 360

NIGHT_TOP, NIGHT_LOW = (0.04, 0.05, 0.14), (0.16, 0.18, 0.36)
MOON = (0.96, 0.94, 0.82)
NINJA = (0.07, 0.07, 0.09)
RED = (0.82, 0.12, 0.12)
PAPER = (0.95, 0.90, 0.74)
WOOD = (0.36, 0.20, 0.11)
ROOF = (0.20, 0.09, 0.08)
GOLD = (0.98, 0.78, 0.30)


def gradient(c, stops):
    """An opaque vertical blend through (fraction of the height, colour) stops, top first."""
    for y in range(c.height):
        f = y / (c.height - 1)
        for (f0, c0), (f1, c1) in zip(stops, stops[1:]):
            if f0 <= f <= f1:
                t = (f - f0) / (f1 - f0)
                row = [c0[i] + (c1[i] - c0[i]) * t for i in range(3)] + [1.0]
                break
        for x in range(c.width):
            c.pixels[y * c.width + x] = list(row)


def disc(c, x, y, r, color, alpha=1.0):
    c.fill(circle(x, y, r), color, alpha, bounds=(x - r, y - r, x + r, y + r))


def rect(c, x0, y0, x1, y1, color, radius=0.0, alpha=1.0, shade=None):
    c.fill(box(x0, y0, x1, y1, radius), color, alpha, shade, bounds=(x0, y0, x1, y1))


def poly(c, points, color, alpha=1.0):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    c.fill(polygon(points), color, alpha, bounds=(min(xs), min(ys), max(xs), max(ys)))


def line(c, ax, ay, bx, by, width, color, alpha=1.0):
    r = width / 2
    c.fill(segment(ax, ay, bx, by, width), color, alpha,
           bounds=(min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def stars(c, seed, count, below):
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = state % c.width
        state = (state * 1103515245 + 12345) % 2 ** 31
        y = state % below
        disc(c, x, y, 1.1, (0.9, 0.9, 1.0), 0.7)


def scroll(c, x, y, length, height):
    """A rolled-out scroll lying across, centred on (x, y), with its red seal."""
    rect(c, x - length / 2, y - height / 2, x + length / 2, y + height / 2, PAPER, 3)
    for end in (-1, 1):
        rect(c, x + end * length / 2 - 5, y - height / 2 - 6, x + end * length / 2 + 5, y + height / 2 + 6, WOOD, 4)
    disc(c, x, y, height * 0.22, RED)
    for row in (-0.3, 0.3):
        line(c, x - length * 0.38, y + row * height, x - length * 0.12, y + row * height, 2, NINJA, 0.6)
        line(c, x + length * 0.12, y + row * height, x + length * 0.38, y + row * height, 2, NINJA, 0.6)


def ninja(c, x, y, s, body=NINJA, band=RED, stride=0.0, arm=0.0):
    """A standing ninja seen from behind, feet at (x, y), `s` pixels a metre; `stride` spreads the
    legs and `arm` (radians) lifts the right arm."""
    hip, shoulder, head = y - 0.95 * s, y - 1.45 * s, y - 1.68 * s
    for side in (-1, 1):
        line(c, x + side * 0.1 * s, hip, x + side * (0.14 + stride) * s, y - 0.04 * s, 0.15 * s, body)
    rect(c, x - 0.22 * s, shoulder, x + 0.22 * s, hip + 0.06 * s, body, 0.08 * s)
    rect(c, x - 0.23 * s, hip - 0.12 * s, x + 0.23 * s, hip - 0.04 * s, band)
    line(c, x - 0.2 * s, shoulder + 0.05 * s, x - 0.3 * s, hip + 0.05 * s, 0.11 * s, body)
    hand = (x + 0.2 * s + 0.55 * s * math.sin(arm), shoulder + 0.05 * s + 0.55 * s * math.cos(arm))
    line(c, x + 0.2 * s, shoulder + 0.05 * s, hand[0], hand[1], 0.11 * s, body)
    disc(c, x, head, 0.16 * s, body)
    line(c, x - 0.16 * s, head - 0.03 * s, x + 0.16 * s, head - 0.03 * s, 0.06 * s, band)
    line(c, x + 0.12 * s, head - 0.02 * s, x + 0.36 * s, head + 0.1 * s, 0.04 * s, band)
    line(c, x + 0.12 * s, head - 0.02 * s, x + 0.32 * s, head + 0.2 * s, 0.04 * s, band)


def hall(c, glow):
    """The clan's hall at night, its door open on a lit room."""
    rect(c, 0, 300, W, H, (0.08, 0.08, 0.12))
    rect(c, 150, 150, 490, 300, (0.30, 0.17, 0.10))
    rect(c, 230, 180, 410, 300, glow)
    poly(c, [(110, 160), (530, 160), (470, 100), (170, 100)], ROOF)
    poly(c, [(90, 168), (550, 168), (530, 152), (110, 152)], ROOF)
    for post in (150, 230, 402, 482):
        rect(c, post, 160, post + 8, 300, WOOD)
    rect(c, 280, 255, 360, 300, WOOD)  # the scroll's stand


def the_scroll():
    c = Canvas(W, H)
    gradient(c, [(0, NIGHT_TOP), (0.8, NIGHT_LOW), (1, NIGHT_LOW)])
    stars(c, 7, 60, 150)
    disc(c, 540, 70, 34, MOON)
    hall(c, (0.95, 0.70, 0.35))
    scroll(c, 320, 238, 110, 30)
    disc(c, 320, 238, 70, GOLD, 0.12)
    return c


def the_thief():
    c = Canvas(W, H)
    gradient(c, [(0, NIGHT_TOP), (1, (0.22, 0.20, 0.40))])
    stars(c, 11, 80, 200)
    disc(c, 380, 150, 110, MOON)
    for x0, top in ((0, 250), (180, 275), (430, 240)):
        poly(c, [(x0 - 20, top + 14), (x0 + 230, top + 14), (x0 + 200, top - 16), (x0 + 10, top - 16)], ROOF)
        rect(c, x0, top + 14, x0 + 210, H, (0.05, 0.05, 0.08))
    # The thief, leaping across the moon with the scroll under his arm.
    body = (0.05, 0.04, 0.07)
    line(c, 350, 160, 300, 195, 22, body)
    line(c, 300, 195, 262, 182, 14, body)
    line(c, 262, 182, 245, 200, 12, body)
    line(c, 350, 165, 400, 190, 14, body)
    line(c, 400, 190, 428, 215, 12, body)
    line(c, 340, 150, 380, 120, 12, body)
    line(c, 380, 120, 410, 96, 10, body)
    disc(c, 362, 138, 16, body)
    line(c, 350, 134, 376, 140, 5, (0.55, 0.12, 0.60))
    scroll(c, 330, 178, 50, 14)
    return c


def the_master():
    c = Canvas(W, H)
    gradient(c, [(0, (0.30, 0.18, 0.10)), (1, (0.14, 0.08, 0.05))])
    # The open door and the far mountains the thief ran to.
    rect(c, 380, 60, 600, 300, (0.55, 0.60, 0.80))
    poly(c, [(380, 240), (460, 150), (540, 240)], (0.32, 0.34, 0.50))
    poly(c, [(470, 240), (540, 120), (600, 200), (600, 240)], (0.26, 0.28, 0.42))
    poly(c, [(520, 148), (540, 120), (556, 143)], (0.95, 0.95, 1.0))
    rect(c, 380, 240, 600, 300, (0.30, 0.42, 0.25))
    for post in (372, 600):
        rect(c, post, 50, post + 12, 300, WOOD)
    rect(c, 0, 300, W, H, (0.22, 0.13, 0.07))
    # The empty stand, its cord cut.
    rect(c, 80, 230, 170, 300, WOOD)
    line(c, 100, 230, 92, 212, 3, RED)
    line(c, 150, 230, 160, 214, 3, RED)
    # The old master pointing the way.
    robe = (0.50, 0.50, 0.54)
    poly(c, [(230, 300), (320, 300), (300, 170), (250, 170)], robe)
    disc(c, 275, 150, 24, (0.88, 0.72, 0.56))
    poly(c, [(258, 158), (292, 158), (275, 205)], (0.96, 0.96, 0.96))
    rect(c, 252, 126, 298, 140, (0.85, 0.85, 0.85), 6)
    line(c, 295, 185, 360, 150, 14, robe)
    disc(c, 364, 148, 8, (0.88, 0.72, 0.56))
    return c


def setting_out():
    c = Canvas(W, H)
    gradient(c, [(0, (0.30, 0.45, 0.75)), (0.45, (0.95, 0.60, 0.45)), (0.62, (1.0, 0.82, 0.50)), (1, (1.0, 0.82, 0.50))])
    disc(c, 320, 222, 40, (1.0, 0.93, 0.70))
    poly(c, [(0, 225), (140, 150), (260, 225)], (0.35, 0.30, 0.45))
    poly(c, [(380, 225), (520, 140), (640, 200), (640, 225)], (0.32, 0.27, 0.42))
    rect(c, 0, 222, W, H, (0.32, 0.52, 0.26), shade=lambda x, y: 0.8 + 0.4 * (y - 222) / 138)
    poly(c, [(300, 224), (340, 224), (470, 360), (170, 360)], (0.80, 0.74, 0.62))
    for i, x in enumerate((30, 70, 110, 540, 580, 615)):
        top = 20 + 25 * (i % 3)
        line(c, x, top, x + 4, H, 10, (0.25, 0.50, 0.22))
        for knot in range(top + 40, H, 60):
            rect(c, x - 6, knot, x + 10, knot + 4, (0.18, 0.38, 0.16))
    ninja(c, 320, 340, 110, stride=0.06, arm=0.4)
    line(c, 280, 200, 360, 270, 8, (0.15, 0.12, 0.10))  # the sword on his back
    return c


PICTURES = {
    "story_1": the_scroll,
    "story_2": the_thief,
    "story_3": the_master,
    "story_4": setting_out,
}
