#!/usr/bin/env python3
"""Draws the interface art of content/resources/UI: backgrounds, panels, bars, buttons, frames.

Pure Python 3 (zlib and struct only), like make_props.py, so regenerating needs nothing beyond the
interpreter:

    python3 tools/make_ui.py                 # writes every piece to content/resources/UI/
    python3 tools/make_ui.py --out DIR       # writes them elsewhere
    python3 tools/make_ui.py --check         # draws every piece and compares it with the files in
                                             # --out; exits 1 naming each file that differs
    python3 tools/make_ui.py panel bar_fill  # only these pieces

The shapes and the pieces of the level screens live here; each further area of the game draws its
pieces in its own module of tools/ui_art/ (a PIECES dict, shapes from `from make_ui import *`).

Shapes are signed distance functions in pixel coordinates (origin top-left, y down), painted back
to front. A pixel near the edge of a hard shape is sampled 4 x 4; every other pixel is decided at
its centre, which gives the same result, since no shape's distance changes faster than the point
moves. The same holds for whole tiles of the picture (see render), so plain areas cost little.
Soft shapes fade over a band of pixels and are read at the pixel centre. The output is
byte-for-byte the same on every run.
"""

import argparse
import math
import os
import struct
import sys
import zlib

SAMPLES = 4
# A hard shape farther than this from the pixel centre covers none or all of the pixel's samples
# (the farthest sample is 0.53 pixels from the centre).
EDGE_MARGIN = 0.75

# Colours shared with the pictures (tools/content/pictures/ocean.json) and the game's outlines.
SKY_HIGH = (124, 196, 240)
SKY_LOW = (253, 231, 192)
SUN = (255, 213, 74)
WATER_TOP = (76, 195, 208)
WATER_DEEP = (38, 130, 176)
SAND = (232, 207, 149)
ISLAND = (233, 207, 143)
OUTLINE = (74, 58, 54)
CREAM = (255, 247, 232)
ORANGE = (240, 160, 64)
WHITE = (255, 255, 255)


# --- Output ---

def png_bytes(width, height, pixels, channels):
    """PNG bytes of 8-bit rows (bytes objects, top row first), RGB (3) or RGBA (4). Each row takes
    the filter (none, sub or up) whose bytes sum smallest, the usual choice for good compression."""

    def sub(row):
        out = bytearray(row)
        for i in range(len(row) - 1, channels - 1, -1):
            out[i] = (row[i] - row[i - channels]) & 0xFF
        return bytes(out)

    def up(row, prev):
        return bytes((a - b) & 0xFF for a, b in zip(row, prev))

    def cost(data):
        return sum(b if b < 128 else 256 - b for b in data)

    raw = bytearray()
    prev = bytes(width * channels)
    for row in pixels:
        options = [(cost(row), 0, row)]
        if any(row):
            s = sub(row)
            options.append((cost(s), 1, s))
            u = up(row, prev)
            options.append((cost(u), 2, u))
        _, kind, data = min(options, key=lambda o: (o[0], o[1]))
        raw.append(kind)
        raw += data
        prev = row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    color_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


# --- Shapes: a distance function (negative inside) and a bounding box (x0, y0, x1, y1). ---

class Shape:
    __slots__ = ("d", "box")

    def __init__(self, d, box):
        self.d = d
        self.box = box


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return Shape(d, (x0, y0, x1, y1))


def capsule(ax, ay, bx, by, r):
    vx, vy = bx - ax, by - ay
    vv = vx * vx + vy * vy or 1.0

    def d(x, y):
        px, py = x - ax, y - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / vv))
        return math.hypot(px - vx * t, py - vy * t) - r
    return Shape(d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(points):
    """A convex polygon, its points in either order; the exact distance, so a grown polygon has
    round corners."""
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    if area < 0:
        points = points[::-1]
    edges = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        length = math.hypot(x1 - x0, y1 - y0)
        edges.append((x0, y0, x1 - x0, y1 - y0, (y1 - y0) / length, -(x1 - x0) / length))

    def d(x, y):
        inside = max((x - x0) * nx + (y - y0) * ny for x0, y0, _, _, nx, ny in edges)
        if inside <= 0:
            return inside
        best = 1e18
        for x0, y0, vx, vy, _, _ in edges:
            px, py = x - x0, y - y0
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
        return best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def below(curve, x0=-1e9, x1=1e9, bottom=1e9):
    """Everything below (greater y than) y = curve(x). The vertical gap is divided by the slope
    factor, so the value stays within the distance to the curve for gentle curves."""

    def d(x, y):
        h = curve(x)
        slope = (curve(x + 0.5) - curve(x - 0.5))
        return (h - y) / math.sqrt(1.0 + slope * slope)
    top = min(curve(x0 + (x1 - x0) * i / 64) for i in range(65)) if x1 - x0 < 1e8 else -1e9
    return Shape(d, (x0, top - 1, x1, bottom))


def union(*shapes):
    ds = [s.d for s in shapes]
    return Shape(lambda x, y: min(d(x, y) for d in ds), merge_boxes(s.box for s in shapes))


def smooth_union(shapes, k):
    """Blends the shapes' outlines into each other over about k pixels (the polynomial smooth
    minimum), for puffy clouds."""
    ds = [s.d for s in shapes]

    def d(x, y):
        values = sorted(f(x, y) for f in ds)
        a = values[0]
        for b in values[1:4]:
            h = max(k - abs(a - b), 0.0) / k
            a = min(a, b) - h * h * k * 0.25
        return a
    return Shape(d, merge_boxes(s.box for s in shapes))


def intersect(a, b):
    ab, bb = a.box, b.box
    return Shape(lambda x, y: max(a.d(x, y), b.d(x, y)),
                 (max(ab[0], bb[0]), max(ab[1], bb[1]), min(ab[2], bb[2]), min(ab[3], bb[3])))


def subtract(a, b):
    return Shape(lambda x, y: max(a.d(x, y), -b.d(x, y)), a.box)


def grow(shape, w):
    """The shape with its edge moved outwards by w pixels (inwards for negative w)."""
    b = shape.box
    return Shape(lambda x, y: shape.d(x, y) - w, (b[0] - w, b[1] - w, b[2] + w, b[3] + w))


def shift(shape, dx, dy):
    b = shape.box
    return Shape(lambda x, y: shape.d(x - dx, y - dy), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))


def merge_boxes(boxes):
    boxes = list(boxes)
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


# --- Paints: a colour (r, g, b[, a]) or a vertical gradient. ---

def rgba(colour, alpha=255):
    return tuple(colour[:3]) + ((colour[3],) if len(colour) > 3 else (alpha,))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Vertical:
    """A vertical gradient through (y, colour) stops, held at the ends; read once per pixel row."""

    def __init__(self, stops):
        self.stops = [(y, rgba(c)) for y, c in stops]
        self.opaque = all(c[3] >= 255 for _, c in self.stops)
        self.rows = {}

    def at(self, row):
        colour = self.rows.get(row)
        if colour is None:
            colour = self.rows[row] = self._compute(row + 0.5)
        return colour

    def _compute(self, y):
        stops = self.stops
        if y <= stops[0][0]:
            return stops[0][1]
        for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
            if y <= y1:
                return mix(c0, c1, (y - y0) / (y1 - y0))
        return stops[-1][1]


def vertical(stops):
    return Vertical(stops)


# --- Painting ---

class Layer:
    __slots__ = ("d", "paint", "solid", "opaque", "feather", "reach", "box")

    def __init__(self, shape, paint, feather=0.0):
        self.d = shape.d
        self.solid = not isinstance(paint, Vertical)
        self.paint = rgba(paint) if self.solid else paint
        self.opaque = (self.paint[3] >= 255) if self.solid else paint.opaque
        self.feather = feather
        # How far outside (or inside) its edge the layer still shows partly.
        self.reach = feather / 2 if feather else EDGE_MARGIN
        pad = feather + 1
        self.box = (shape.box[0] - pad, shape.box[1] - pad, shape.box[2] + pad, shape.box[3] + pad)

    def colour(self, row):
        return self.paint if self.solid else self.paint.at(row)


# Slack on a tile's reach: the curve shapes' distances are close to, not exactly, the true ones.
TILE_SLACK = 1.25


def composite(layers, covers, row):
    """Premultiplied colour and alpha of layers with their covers (0..1) at a sample of a row."""
    r = g = b = a = 0.0
    for layer, amount in zip(layers, covers):
        if amount <= 0:
            continue
        colour = layer.colour(row)
        alpha = colour[3] / 255.0 * amount
        keep = 1 - alpha
        r = colour[0] * alpha + r * keep
        g = colour[1] * alpha + g * keep
        b = colour[2] * alpha + b * keep
        a = alpha + a * keep
    return r, g, b, a


def cover(layer, d):
    """How much of a sample a layer covers at distance d from its edge."""
    if layer.feather:
        c = 0.5 - d / layer.feather
        return 0.0 if c <= 0 else (1.0 if c >= 1 else c)
    return 1.0 if d <= 0 else 0.0


def render(width, height, layers, channels=4):
    """Paints the layers (back to front) into rows of RGBA or RGB bytes, top row first.

    The picture is cut in tiles, halved until each layer either misses a tile, covers it whole
    or is drawn pixel by pixel: a layer's distance at a tile's centre tells, since no point of the
    tile is farther from it than the tile's half diagonal. A layer covering a tile whole and
    opaquely hides the layers below it there."""
    offsets = [((sx + 0.5) / SAMPLES - 0.5, (sy + 0.5) / SAMPLES - 0.5)
               for sy in range(SAMPLES) for sx in range(SAMPLES)]
    n = len(offsets)
    pixels = [bytearray(width * channels) for _ in range(height)]

    def encode(r, g, b, a):
        if channels == 3:
            return bytes((round(min(255.0, r)), round(min(255.0, g)), round(min(255.0, b))))
        if a > 1e-9:
            return bytes((round(min(255.0, r / a)), round(min(255.0, g / a)), round(min(255.0, b / a)),
                          round(a * 255)))
        return bytes(4)

    def put(px, py, r, g, b, a):
        pixels[py][px * channels:(px + 1) * channels] = encode(r, g, b, a)

    def pixel(px, py, here):
        cx, cy = px + 0.5, py + 0.5
        values = [None if inside else layer.d(cx, cy) for layer, inside in here]
        plain = [layer for layer, _ in here]
        edge = any(v is not None and not layer.feather and -EDGE_MARGIN < v < EDGE_MARGIN
                   for (layer, _), v in zip(here, values))
        if not edge:
            covers = [1.0 if v is None else cover(layer, v) for (layer, _), v in zip(here, values)]
            put(px, py, *composite(plain, covers, py))
            return
        r = g = b = a = 0.0
        for ox, oy in offsets:
            covers = []
            for (layer, _), v in zip(here, values):
                if v is None:
                    covers.append(1.0)
                elif layer.feather:
                    covers.append(cover(layer, v))
                else:
                    covers.append(1.0 if layer.d(cx + ox, cy + oy) <= 0 else 0.0)
            sr, sg, sb, sa = composite(plain, covers, py)
            r += sr
            g += sg
            b += sb
            a += sa
        put(px, py, r / n, g / n, b / n, a / n)

    def tile(x0, y0, x1, y1, candidates):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        half = math.hypot(x1 - x0, y1 - y0) / 2 * TILE_SLACK
        here = []  # (layer, covers the tile whole), back to front
        undecided = False
        for layer, inside in candidates:
            bx0, by0, bx1, by1 = layer.box
            if bx1 < x0 or bx0 > x1 or by1 < y0 or by0 > y1:
                continue
            if not inside:
                d = layer.d(cx, cy)
                if d > half + layer.reach:
                    continue
                inside = d < -half - layer.reach
            if inside and layer.opaque:
                here = []
            here.append((layer, inside))
            undecided = undecided or not inside
        if not here:
            return
        if not undecided:
            plain = [layer for layer, _ in here]
            ones = [1.0] * len(here)
            for py in range(y0, y1):
                pixels[py][x0 * channels:x1 * channels] = encode(*composite(plain, ones, py)) * (x1 - x0)
            return
        if x1 - x0 == 1 and y1 - y0 == 1:
            pixel(x0, y0, here)
            return
        if x1 - x0 >= y1 - y0:
            mid = (x0 + x1) // 2
            tile(x0, y0, mid, y1, here)
            tile(mid, y0, x1, y1, here)
        else:
            mid = (y0 + y1) // 2
            tile(x0, y0, x1, mid, here)
            tile(x0, mid, x1, y1, here)

    tile(0, 0, width, height, [(layer, False) for layer in layers])
    return [bytes(row) for row in pixels]


def outlined(shape, fill, line=OUTLINE, width=3.0):
    """The shape in its fill with a line of `width` pixels around it, as two layers."""
    return [Layer(grow(shape, width), line), Layer(shape, fill)]


class Rand:
    """A small linear congruential generator: the same numbers on every Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def uniform(self, lo, hi):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return lo + (hi - lo) * (self.state / 4294967296.0)


# --- The pieces ---

CLOUD_PIXELS_PER_UNIT = 25
CLOUD_WIDTH_UNITS = 42.0     # the picture's width
CLOUD_HEIGHT_UNITS = 7.6
CLOUD_OVERLAP_UNITS = 1.6    # how far the band rises above the picture's bottom edge at most


def bottom_cloud():
    """The cloud band under the picture: 42 x 7.6 units at 25 pixels a unit. The picture's bottom
    edge lies 1.6 units (40 pixels) below the band's top; the first row of puffs rises over it, and
    everything below it (the six units of space under the picture) is cloud: rows of puffs, each
    white at its top and bluish lower down, with a soft blue rim where it overlaps the row behind."""
    ppu = CLOUD_PIXELS_PER_UNIT
    w, h = int(CLOUD_WIDTH_UNITS * ppu), int(round(CLOUD_HEIGHT_UNITS * ppu))
    edge = CLOUD_OVERLAP_UNITS * ppu  # the picture's bottom edge, in pixels from the top
    rng = Rand(7)
    rim = (186, 212, 240)
    layers = []
    for centre, r_min, r_max, tint in ((edge + 2, 22, 32, (206, 226, 248)), (edge + 34, 22, 32, (212, 231, 250)),
                                       (edge + 70, 22, 32, (216, 234, 251)), (edge + 106, 20, 30, (220, 237, 252))):
        puffs = []
        x = rng.uniform(-30, 0)
        while x < w + 40:
            r = rng.uniform(r_min, r_max)
            puffs.append(circle(x, centre + rng.uniform(-5, 5), r))
            x += r * rng.uniform(1.3, 1.7)
        row = smooth_union(puffs + [box(-40, centre, w + 40, h + 40)], 10)
        paint = vertical([(centre - r_max, WHITE), (centre + 36, tint)])
        layers += [Layer(grow(row, 2.5), rim, feather=4.0), Layer(row, paint, feather=2.5)]
    return w, h, 4, layers


def flat_cloud(cx, cy, scale):
    """A flat-bottomed cloud of four puffs, for the painted skies."""
    s = scale
    return union(circle(cx - 30 * s, cy - 8 * s, 22 * s), circle(cx, cy - 20 * s, 30 * s),
                 circle(cx + 32 * s, cy - 10 * s, 22 * s), box(cx - 52 * s, cy - 12 * s, cx + 54 * s, cy + 10 * s, 10 * s))


def home_background():
    """The home screen's painting, 540 x 960 for the 1080 x 1920 canvas: a bright sky with room for
    the title, the sea with an island and its lighthouse, a boat, and a beach in front."""
    w, h = 540, 960
    horizon = 560
    beach = 820
    layers = [Layer(box(-10, -10, w + 10, horizon + 2), vertical([(0, SKY_HIGH), (horizon, SKY_LOW)]))]
    # The sun low on the right, with a halo.
    layers += [Layer(circle(430, 400, 70), SUN + (60,), feather=14.0), Layer(circle(430, 400, 44), SUN)]
    for cx, cy, s in ((96, 330, 1.0), (300, 450, 0.8), (470, 70, 0.9), (80, 40, 0.7)):
        layers += [Layer(shift(flat_cloud(cx, cy, s), 0, 5), (222, 238, 250)), Layer(flat_cloud(cx, cy, s), WHITE)]
    # Far hills on the horizon.
    layers.append(Layer(below(lambda x: horizon + 4 - 44 * max(0.0, math.cos((x - 90) / 130)) ** 1.5,
                              -10, 300, horizon + 4), (143, 196, 176)))
    # The island with its lighthouse, drawn before the sea, which hides its lower half.
    island = ellipse(424, horizon + 10, 118, 34)
    layers += outlined(island, ISLAND, width=2.0)
    tower = polygon([(404, horizon - 110), (424, horizon - 110), (432, horizon - 20), (396, horizon - 20)])
    layers += outlined(tower, (244, 241, 234), width=2.0)
    for k in range(3):
        y = horizon - 96 + k * 26
        layers.append(Layer(intersect(tower, box(380, y, 450, y + 11)), (216, 72, 59)))
    layers += outlined(box(401, horizon - 128, 427, horizon - 110, 2), (255, 226, 122), width=2.0)
    layers += outlined(polygon([(398, horizon - 128), (414, horizon - 146), (430, horizon - 128)]), (216, 72, 59), width=2.0)
    # The sea, deeper towards the beach, with light strokes.
    layers.append(Layer(box(-10, horizon, w + 10, h + 10), vertical([(horizon, WATER_TOP), (beach, WATER_DEEP)])))
    layers.append(Layer(box(-10, horizon, w + 10, horizon + 3), (255, 255, 255, 140)))
    rng = Rand(3)
    for i in range(9):
        y = horizon + 24 + i * 26 + rng.uniform(-6, 6)
        x = rng.uniform(20, w - 80)
        length = rng.uniform(30, 70) * (1 + i * 0.12)
        layers.append(Layer(capsule(x, y, x + length, y, 1.6 + i * 0.15), (255, 255, 255, 110)))
    # A sailing boat on the left.
    hull = polygon([(110, 628), (214, 628), (198, 652), (124, 652)])
    layers += outlined(hull, (181, 84, 58), width=2.0)
    layers += outlined(box(158, 560, 162, 630), (90, 59, 34), width=1.5)
    layers += outlined(polygon([(166, 564), (212, 620), (166, 620)]), (255, 250, 240), width=2.0)
    layers += outlined(polygon([(154, 574), (154, 620), (118, 620)]), (255, 236, 200), width=2.0)
    # The beach: foam, then sand with a few shells and a starfish.
    shore = lambda x: beach + 10 * math.sin(x / 70.0) + 6 * math.sin(x / 23.0 + 1.3)
    layers.append(Layer(below(lambda x: shore(x) - 9, -10, w + 10, h + 10), (236, 250, 252)))
    layers.append(Layer(below(shore, -10, w + 10, h + 10), vertical([(beach, SAND), (h, (222, 190, 126))])))
    layers.append(Layer(below(lambda x: shore(x) + 5, -10, w + 10, h + 10), (222, 196, 138, 120)))
    star_arms = [capsule(120, 890, 120 + 26 * math.cos(a), 890 + 26 * math.sin(a), 7)
                 for a in (math.radians(-90 + 72 * k) for k in range(5))]
    layers += outlined(smooth_union(star_arms + [circle(120, 890, 12)], 6), (240, 122, 138), width=2.0)
    for cx, cy, r in ((420, 905, 16), (470, 872, 10), (300, 925, 8)):
        layers += outlined(intersect(circle(cx, cy, r), box(cx - r, cy - r, cx + r, cy + r * 0.45)), (246, 176, 138),
                           width=2.0)
        layers.append(Layer(capsule(cx - r * 0.5, cy - r * 0.1, cx + r * 0.5, cy - r * 0.1, 1.2), (208, 103, 74)))
    return w, h, 3, layers


def splash_background():
    """The splash screen's painting, 540 x 960: dawn over rolling hills, the sun rising between
    them, and a dark green foreground under the loading bar."""
    w, h = 540, 960
    sky = vertical([(0, (86, 84, 170)), (330, (214, 128, 170)), (620, (255, 196, 140))])
    layers = [Layer(box(-10, -10, w + 10, h + 10), sky)]
    rng = Rand(11)
    for _ in range(24):
        x, y, r = rng.uniform(0, w), rng.uniform(0, 260), rng.uniform(1.0, 2.2)
        layers.append(Layer(circle(x, y, r), (255, 250, 230, 200)))
    layers += [Layer(circle(270, 640, 190), (255, 230, 160, 50), feather=30.0),
               Layer(circle(270, 640, 120), (255, 214, 120))]
    for cx, cy, s in ((110, 420, 0.9), (430, 360, 1.1)):
        layers.append(Layer(flat_cloud(cx, cy, s), (255, 214, 214, 170)))
    hills = [
        (lambda x: 640 - 60 * math.cos(x / 95.0) - 25 * math.sin(x / 41.0), (150, 128, 196)),
        (lambda x: 720 - 50 * math.sin(x / 80.0 + 2.0) - 20 * math.cos(x / 33.0), (104, 170, 140)),
        (lambda x: 800 - 45 * math.cos(x / 110.0 + 0.6) - 12 * math.sin(x / 29.0), (63, 138, 85)),
    ]
    for curve, colour in hills:
        layers += outlined(below(curve, -10, w + 10, h + 10), colour, width=2.0)
    layers.append(Layer(box(-10, 860, w + 10, h + 10), vertical([(860, (50, 112, 70, 0)), (h, (40, 92, 58))])))
    for x, y, s in ((170, 300, 1.0), (205, 280, 0.8), (380, 250, 0.7)):
        layers.append(Layer(union(capsule(x - 12 * s, y - 6 * s, x, y, 1.6), capsule(x, y, x + 12 * s, y - 6 * s, 1.6)),
                            (70, 58, 90)))
    return w, h, 3, layers


def panel():
    """A rounded panel, 192 x 192: cream inside an orange border and a dark line, a soft shadow
    below. Its corners lie within 64 pixels of each side, so it can be cut in nine for any size."""
    w = h = 192
    body = box(8, 6, 184, 178, 40)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=4.0),
        Layer(grow(body, 3), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -10), CREAM),
    ]


def title_panel():
    """The plaque behind the home screen's title, 860 x 300 (its size on the canvas)."""
    w, h = 860, 300
    body = box(14, 12, 846, 276, 64)
    return w, h, 4, [
        Layer(shift(body, 0, 12), (0, 0, 0, 70), feather=6.0),
        Layer(grow(body, 5), OUTLINE),
        Layer(body, vertical([(12, (255, 190, 92)), (276, (232, 138, 48))])),
        Layer(grow(body, -18), CREAM),
        Layer(capsule(110, 21, 750, 21, 3), (255, 255, 255, 120)),
    ]


def top_bar():
    """The level HUD's bar along the top of the screen, 1080 x 200 (its size on the canvas): cream
    inside an orange band, with a dark line and rounded corners along its lower edge and a soft
    shadow below; its top runs off the screen's edge."""
    w, h = 1080, 200
    body = box(14, -60, w - 14, 176, 44)
    return w, h, 4, [
        Layer(shift(body, 0, 10), (0, 0, 0, 70), feather=5.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -12), CREAM),
    ]


BAR_WIDTH, BAR_HEIGHT, BAR_INSET = 640, 64, 8


def bar_frame():
    """The loading bar's frame, 640 x 64: a dark line, a white rim and a dim track. The fill
    (bar_fill) is the track's size, 624 x 48, placed 8 pixels in from each side."""
    w, h = BAR_WIDTH, BAR_HEIGHT
    outer = box(3, 3, w - 3, h - 3, (h - 6) / 2)
    track = box(BAR_INSET, BAR_INSET, w - BAR_INSET, h - BAR_INSET, (h - 2 * BAR_INSET) / 2)
    return w, h, 4, [
        Layer(grow(outer, 3), OUTLINE),
        Layer(outer, WHITE),
        Layer(track, (38, 56, 84, 170)),
    ]


def bar_fill():
    """The loading bar's fill, 624 x 48, for a horizontally filled image over the frame's track."""
    w, h = BAR_WIDTH - 2 * BAR_INSET, BAR_HEIGHT - 2 * BAR_INSET
    body = box(0, 0, w, h, h / 2)
    return w, h, 4, [
        Layer(body, vertical([(0, (166, 232, 108)), (h, (64, 168, 72))])),
        Layer(capsule(h / 2, h * 0.3, w - h / 2, h * 0.3, h * 0.12), (255, 255, 255, 110)),
    ]


def button_round():
    """A round button, 160 x 160: an orange face darker at the bottom, a dark line, a shadow."""
    w = h = 160
    return w, h, 4, [
        Layer(circle(80, 86, 72), (0, 0, 0, 70), feather=4.0),
        Layer(circle(80, 78, 74), OUTLINE),
        Layer(circle(80, 78, 70), vertical([(10, (255, 186, 92)), (148, (222, 118, 32))])),
        Layer(ellipse(80, 42, 40, 18), (255, 255, 255, 90)),
    ]


def icon_back():
    """A back arrow pointing left, 96 x 96: white with a dark line, for a round button."""
    w = h = 96
    arrow = union(polygon([(12, 48), (46, 16), (46, 80)]), box(40, 38, 84, 58, 6))
    return w, h, 4, outlined(arrow, WHITE, width=5.0)


def card_frame():
    """The frame of a level card, 450 x 550 (the thumbnails' size): a white frame with a dark
    outer line and an orange inner line; the inside is clear for the thumbnail below it."""
    w, h = 450, 550
    outer = box(4, 4, w - 4, h - 4, 36)
    hole = box(22, 22, w - 22, h - 22, 20)
    return w, h, 4, [
        Layer(subtract(grow(outer, 3), hole), OUTLINE),
        Layer(subtract(outer, grow(hole, 3)), WHITE),
        Layer(subtract(grow(hole, 3), hole), ORANGE),
    ]


def miss_marker():
    """The mark of a tap that found nothing, 120 x 120: a red ring with a red cross inside it,
    both with a dark line, on a clear ground."""
    w = h = 120
    ring = subtract(circle(60, 60, 52), circle(60, 60, 40))
    cross = union(capsule(40, 40, 80, 80, 7), capsule(80, 40, 40, 80, 7))
    red = (226, 56, 48)
    return w, h, 4, outlined(union(ring, cross), red, width=4.0)


GREEN = (76, 186, 72)


def item_bar():
    """The item bar's background along the bottom of the screen, 1080 x 220: cream inside an orange
    band with a dark line and rounded upper corners; its bottom runs off the screen's edge."""
    w, h = 1080, 220
    body = box(10, 16, w - 10, h + 60, 44)
    return w, h, 4, [
        Layer(shift(body, 0, -8), (0, 0, 0, 60), feather=5.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -12), CREAM),
    ]


def item_cell():
    """One cell of the item bar, 160 x 160: a white rounded square with a light orange rim and a
    dark line; the item's icon sits inside it."""
    w = h = 160
    body = box(8, 8, w - 8, h - 8, 28)
    return w, h, 4, [
        Layer(grow(body, 3), OUTLINE),
        Layer(body, (255, 214, 150)),
        Layer(grow(body, -8), WHITE),
    ]


def count_badge():
    """The badge behind a cell's found-of-total counter, 112 x 48: a dark rounded pill."""
    w, h = 112, 48
    body = box(2, 2, w - 2, h - 2, (h - 4) / 2)
    return w, h, 4, [Layer(body, (58, 46, 44, 220))]


def tick():
    """The green tick of a completed item, 96 x 96: a green disc with a dark line and a white tick."""
    w = h = 96
    mark = union(capsule(28, 50, 42, 64, 7), capsule(42, 64, 70, 32, 7))
    return w, h, 4, outlined(circle(48, 48, 42), GREEN, width=4.0) + [Layer(mark, WHITE)]


def label_plate():
    """The plate of the find label, 360 x 96: cream with an orange rim, a dark line and a shadow."""
    w, h = 360, 96
    body = box(6, 6, w - 6, h - 12, 34)
    return w, h, 4, [
        Layer(shift(body, 0, 6), (0, 0, 0, 70), feather=3.0),
        Layer(grow(body, 3), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -6), CREAM),
    ]


def tip_bubble():
    """The name tip's bubble, 240 x 88: a dark rounded box with a point at the bottom centre; it
    is stretched to the name's width."""
    w, h = 240, 88
    body = union(box(4, 4, w - 4, h - 22, 24), polygon([(w / 2 - 16, h - 24), (w / 2 + 16, h - 24), (w / 2, h - 4)]))
    return w, h, 4, [Layer(body, (58, 46, 44, 230))]


def complete_glow():
    """The glow behind a completed item's flying icon, 200 x 200: soft yellow rings."""
    w = h = 200
    return w, h, 4, [
        Layer(circle(100, 100, 90), (255, 226, 110, 90), feather=14.0),
        Layer(circle(100, 100, 62), (255, 240, 170, 150), feather=8.0),
    ]


def trail_dot():
    """One dot of a flying icon's trail, 32 x 32: a soft white dot."""
    w = h = 32
    return w, h, 4, [Layer(circle(16, 16, 12), (255, 255, 255, 220), feather=3.0)]


PROGRESS_WIDTH, PROGRESS_HEIGHT, PROGRESS_INSET = 400, 44, 6


def progress_frame():
    """The compact level progress's frame, 400 x 44: a dark line, a white rim and a dim track.
    The fill (progress_fill) is the track's size, 388 x 32, 6 pixels in from each side."""
    w, h, i = PROGRESS_WIDTH, PROGRESS_HEIGHT, PROGRESS_INSET
    outer = box(2, 2, w - 2, h - 2, (h - 4) / 2)
    return w, h, 4, [
        Layer(grow(outer, 2), OUTLINE),
        Layer(outer, WHITE),
        Layer(box(i, i, w - i, h - i, (h - 2 * i) / 2), (38, 56, 84, 170)),
    ]


def progress_fill():
    """The compact level progress's fill, 388 x 32, for a horizontally filled image."""
    w, h = PROGRESS_WIDTH - 2 * PROGRESS_INSET, PROGRESS_HEIGHT - 2 * PROGRESS_INSET
    return w, h, 4, [
        Layer(box(0, 0, w, h, h / 2), vertical([(0, (255, 204, 96)), (h, (236, 132, 40))])),
    ]


def arrow_down():
    """The item bar's slide-down arrow, 72 x 72: white with a dark line."""
    w = h = 72
    return w, h, 4, outlined(polygon([(12, 24), (60, 24), (36, 54)]), WHITE, width=4.0)


def arrow_up():
    """The item bar's slide-up arrow, 72 x 72: white with a dark line."""
    w = h = 72
    return w, h, 4, outlined(polygon([(12, 48), (60, 48), (36, 18)]), WHITE, width=4.0)


def cloud_puff():
    """A cloud puff of the level effect, 256 x 160: soft white puffs that drift over the picture."""
    w, h = 256, 160
    puffs = smooth_union([circle(80, 96, 48), circle(132, 72, 58), circle(186, 98, 44), box(52, 96, 214, 140, 22)], 12)
    return w, h, 4, [Layer(puffs, (255, 255, 255, 200), feather=6.0)]


PIECES = {
    "bottom_cloud": bottom_cloud,
    "home_background": home_background,
    "splash_background": splash_background,
    "panel": panel,
    "title_panel": title_panel,
    "top_bar": top_bar,
    "bar_frame": bar_frame,
    "bar_fill": bar_fill,
    "button_round": button_round,
    "icon_back": icon_back,
    "card_frame": card_frame,
    "miss_marker": miss_marker,
    "item_bar": item_bar,
    "item_cell": item_cell,
    "count_badge": count_badge,
    "tick": tick,
    "label_plate": label_plate,
    "tip_bubble": tip_bubble,
    "complete_glow": complete_glow,
    "trail_dot": trail_dot,
    "progress_frame": progress_frame,
    "progress_fill": progress_fill,
    "arrow_up": arrow_up,
    "arrow_down": arrow_down,
    "cloud_puff": cloud_puff,
}


def load_area_pieces(folder):
    """Adds the pieces of every module in tools/ui_art/ (each defines its own PIECES dict and draws
    with this file's shapes through `from make_ui import *`); a name drawn twice is an error."""
    import importlib
    tools = os.path.dirname(folder)
    if tools not in sys.path:
        sys.path.insert(0, tools)
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".py") or file.startswith("_"):
            continue
        module = importlib.import_module("ui_art." + file[:-3])
        for name, piece in module.PIECES.items():
            if name in PIECES:
                raise SystemExit("piece drawn twice: %s (tools/ui_art/%s)" % (name, file))
            PIECES[name] = piece


def draw(name):
    width, height, channels, layers = PIECES[name]()
    return png_bytes(width, height, render(width, height, layers, channels), channels)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    load_area_pieces(os.path.join(here, "ui_art"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "resources", "UI"))
    parser.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    parser.add_argument("pieces", nargs="*", metavar="piece",
                        help="pieces to draw (all when none): " + ", ".join(sorted(PIECES)))
    args = parser.parse_args()
    unknown = [name for name in args.pieces if name not in PIECES]
    if unknown:
        parser.error("unknown piece: " + ", ".join(unknown))
    names = args.pieces or list(PIECES)
    differing = []
    if not args.check:
        os.makedirs(args.out, exist_ok=True)
    # Pieces are drawn side by side (each is pure); the results are taken in order.
    from concurrent.futures import ProcessPoolExecutor
    with ProcessPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        drawn = list(pool.map(draw, names))
    for name, data in zip(names, drawn):
        path = os.path.normpath(os.path.join(args.out, name + ".png"))
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                differing.append(path)
            print(("same" if same else "DIFFERS"), path)
        else:
            with open(path, "wb") as f:
                f.write(data)
            print("wrote", path, len(data), "bytes")
    if differing:
        print("not what the tool draws:", ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
