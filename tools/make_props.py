#!/usr/bin/env python3
"""Draws the prop icons of content/props (coin, hint, hourglass) as 128 x 128 PNGs.

Pure Python 3 (zlib and struct only), so regenerating needs nothing beyond the interpreter:

    python3 tools/make_props.py            # writes content/props/*.png
    python3 tools/make_props.py --out DIR  # writes them elsewhere

Shapes are signed distance functions, painted back to front and sampled 4 x 4 per pixel for smooth
edges. The output is byte-for-byte the same on every run.
"""

import argparse
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4


def write_png(path, width, height, rgba_rows):
    """Writes 8-bit RGBA rows (lists of bytes objects, top row first) as a PNG file."""
    raw = b"".join(b"\x00" + row for row in rgba_rows)  # filter type 0 on every row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- Shapes: each takes a point and gives its signed distance (negative inside). ---

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def polygon(points):
    """A convex polygon, points in clockwise order on screen."""
    edges = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        length = math.hypot(x1 - x0, y1 - y0)
        edges.append((x0, y0, (y1 - y0) / length, -(x1 - x0) / length))
    return lambda x, y: max((x - x0) * nx + (y - y0) * ny for x0, y0, nx, ny in edges)


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


# --- Painting ---

def render(layers):
    """layers: (shape, (r, g, b, a)) from back to front. Returns RGBA rows."""
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    r = g = b = a = 0.0
                    for shape, (cr, cg, cb, ca) in layers:
                        if shape(x, y) <= 0:
                            alpha = ca / 255.0
                            r = cr * alpha + r * (1 - alpha)
                            g = cg * alpha + g * (1 - alpha)
                            b = cb * alpha + b * (1 - alpha)
                            a = alpha + a * (1 - alpha)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(round(min(255.0, c / n / alpha)) for c in acc[:3]) + bytes([round(alpha * 255)])
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return rows


def coin():
    c = SIZE / 2
    return [
        (circle(c, c + 3, 58), (150, 95, 10, 255)),          # the rim's shadow
        (circle(c, c, 58), (214, 150, 22, 255)),             # the rim
        (circle(c, c, 47), (246, 196, 48, 255)),             # the face
        (ring(c, c, 40, 3), (214, 150, 22, 255)),            # the inner ring
        (box(c - 6, c - 22, c + 6, c + 22, 5), (214, 150, 22, 255)),  # the mark
        (ellipse(c - 20, c - 24, 13, 7), (255, 240, 190, 200)),       # the shine
    ]


def hint():
    lx, ly, r = 52, 52, 36
    return [
        (capsule(lx + 30, ly + 30, 112, 112, 10), (110, 66, 30, 255)),  # the handle
        (capsule(lx + 26, ly + 26, lx + 40, ly + 40, 11), (70, 70, 80, 255)),  # the collar
        (circle(lx, ly, r + 8), (90, 92, 104, 255)),                    # the frame
        (circle(lx, ly, r), (150, 210, 240, 255)),                      # the glass
        (ellipse(lx - 12, ly - 14, 12, 7), (240, 252, 255, 220)),       # the shine
    ]


def hourglass():
    glass_top = polygon([(34, 24), (94, 24), (68, 64), (60, 64)])
    glass_bottom = polygon([(60, 64), (68, 64), (94, 104), (34, 104)])
    sand_bottom = intersect(glass_bottom, box(0, 80, SIZE, SIZE))
    sand_top = intersect(glass_top, box(0, 44, SIZE, 64))
    return [
        (glass_top, (200, 228, 245, 255)),
        (glass_bottom, (200, 228, 245, 255)),
        (sand_top, (236, 180, 70, 255)),
        (sand_bottom, (236, 180, 70, 255)),
        (capsule(64, 60, 64, 98, 1.6), (236, 180, 70, 255)),  # the falling sand
        (box(26, 12, 102, 26, 5), (140, 84, 38, 255)),         # the top board
        (box(26, 102, 102, 116, 5), (140, 84, 38, 255)),       # the bottom board
        (box(30, 24, 37, 104, 3), (120, 70, 32, 255)),         # the posts
        (box(91, 24, 98, 104, 3), (120, 70, 32, 255)),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "props"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, layers in (("coin", coin()), ("hint", hint()), ("hourglass", hourglass())):
        path = os.path.join(args.out, name + ".png")
        write_png(path, SIZE, SIZE, render(layers))
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
