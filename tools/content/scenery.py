"""The painted background of a picture, in world units (y up), and its three themes.

A theme fills a `Scenery` with drawing operations over the whole picture; `Scenery.render` paints
any rectangle of it at any resolution (a map tile, a thumbnail), drawing at twice the size and
scaling down for smooth edges. The same description and seed always give the same pixels.
"""

import math

from PIL import Image, ImageDraw

from draw import catmull, ellipse_points, rgba, shade, smooth_blob

RENDER_SUPERSAMPLE = 2


class Scenery:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.ops = []

    # Each operation keeps its world bounding box, so a tile skips what it cannot see.
    def vgrad(self, y0, y1, c0, c1, x0=None, x1=None):
        """A vertical gradient from c0 at y0 (bottom) to c1 at y1, across [x0, x1]."""
        x0 = 0 if x0 is None else x0
        x1 = self.width if x1 is None else x1
        self.ops.append(("vgrad", (x0, y0, x1, y1), (rgba(c0), rgba(c1))))

    def poly(self, pts, fill, outline=None, lw=0.08):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.ops.append(("poly", (min(xs) - lw, min(ys) - lw, max(xs) + lw, max(ys) + lw),
                         (pts, rgba(fill) if fill else None, rgba(outline) if outline else None, lw)))

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, lw=0.08, angle=0.0):
        self.poly(ellipse_points(cx, cy, rx, ry, angle, 40), fill, outline, lw)

    def rect(self, x0, y0, x1, y1, fill, outline=None, lw=0.08):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline, lw)

    def line(self, pts, color, width):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.ops.append(("line", (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width),
                         (pts, rgba(color), width)))

    def render(self, region, ppu):
        """The rectangle (x0, y0, x1, y1) in world units as an RGB image at `ppu` pixels a unit."""
        x0, y0, x1, y1 = region
        w, h = int(round((x1 - x0) * ppu)), int(round((y1 - y0) * ppu))
        k = ppu * RENDER_SUPERSAMPLE
        img = Image.new("RGB", (w * RENDER_SUPERSAMPLE, h * RENDER_SUPERSAMPLE), (0, 0, 0))
        d = ImageDraw.Draw(img, "RGBA")

        def tx(pts):
            return [((x - x0) * k, (y1 - y) * k) for x, y in pts]

        for kind, (bx0, by0, bx1, by1), args in self.ops:
            if bx1 < x0 or bx0 > x1 or by1 < y0 or by0 > y1:
                continue
            if kind == "vgrad":
                c0, c1 = args
                top = max(0, int((y1 - by1) * k))
                bottom = min(img.height, int(math.ceil((y1 - by0) * k)))
                left, right = (bx0 - x0) * k, (bx1 - x0) * k
                for row in range(top, bottom):
                    y = y1 - (row + 0.5) / k
                    t = min(1.0, max(0.0, (y - by0) / max(1e-6, by1 - by0)))
                    col = tuple(int(round(c0[i] + (c1[i] - c0[i]) * t)) for i in range(4))
                    d.line([(left, row), (right, row)], fill=col)
            elif kind == "poly":
                pts, fill, outline, lw = args
                p = tx(pts)
                if fill:
                    d.polygon(p, fill=fill)
                if outline:
                    d.line(p + [p[0]], fill=outline, width=max(1, int(round(lw * k))), joint="curve")
            elif kind == "line":
                pts, color, width = args
                d.line(tx(pts), fill=color, width=max(1, int(round(width * k))), joint="curve")
        return img.resize((w, h), Image.LANCZOS)


def wavy(x0, x1, y, amp, waves, phase=0.0, steps=120):
    return [(x0 + (x1 - x0) * i / steps, y + amp * math.sin(phase + waves * math.tau * i / steps)) for i in range(steps + 1)]


# ---------------------------------------------------------------------------------------------

def paint_ocean(sc, rng, pal):
    W, H = sc.width, sc.height
    surface = pal["surface_y"]
    floor = pal["floor_y"]
    # Sky, sun and clouds.
    sc.vgrad(surface - 1, H, pal["sky_low"], pal["sky_high"])
    sc.ellipse(W * 0.78, H - 4.2, 3.4, 3.4, shade(pal["sun"], 1.0, 70))
    sc.ellipse(W * 0.78, H - 4.2, 2.4, 2.4, pal["sun"], shade(pal["sun"], 0.8), 0.12)
    for cx, cy in ((W * 0.2, H - 3.0), (W * 0.55, H - 5.5), (W * 0.92, H - 7.5)):
        for _ in range(6):
            sc.ellipse(cx + rng.uniform(-2.6, 2.6), cy + rng.uniform(-0.5, 0.7), rng.uniform(1.2, 2.2), rng.uniform(0.7, 1.1), "#ffffff")
    # An island with a lighthouse on the left, a boat on the right.
    sc.poly(catmull([(1, surface), (4, surface + 2.2), (9, surface + 3.0), (14, surface + 1.8), (17, surface)], 8), pal["island"], shade(pal["island"], 0.6), 0.12)
    sc.poly([(6.5, surface + 2.6), (8.5, surface + 2.6), (8.1, surface + 8.6), (6.9, surface + 8.6)], "#f4f1ea", "#4a3a36", 0.1)
    for i in range(3):
        y = surface + 3.4 + i * 1.8
        sc.poly([(6.55 + i * 0.13, y), (8.45 - i * 0.13, y), (8.4 - i * 0.13, y + 0.8), (6.6 + i * 0.13, y + 0.8)], "#d8483b")
    sc.rect(6.6, surface + 8.6, 8.4, surface + 9.6, "#ffe27a", "#4a3a36", 0.1)
    sc.poly([(6.3, surface + 9.6), (8.7, surface + 9.6), (7.5, surface + 10.8)], "#d8483b", "#4a3a36", 0.1)
    sc.line([(13, surface + 1.8), (13.6, surface + 5.6)], "#7a5230", 0.35)
    for a in (-150, -110, -60, -20, 20):
        r = math.radians(a)
        sc.poly([(13.6, surface + 5.6), (13.6 + 2.6 * math.cos(r), surface + 5.6 + 1.3 * math.sin(r) + 0.4), (13.6 + 2.2 * math.cos(r + 0.25), surface + 5.6 + 1.1 * math.sin(r + 0.25))], "#3f9b4a", "#245c2b", 0.08)
    bx = W * 0.66
    sc.poly([(bx - 4.5, surface + 1.6), (bx + 4.5, surface + 1.6), (bx + 3.2, surface - 0.4), (bx - 3.4, surface - 0.4)], pal["boat"], shade(pal["boat"], 0.5), 0.12)
    sc.rect(bx - 4.3, surface + 1.0, bx + 4.3, surface + 1.35, "#f4f1ea")
    sc.rect(bx - 1.6, surface + 1.6, bx + 0.6, surface + 3.0, "#f4f1ea", "#4a3a36", 0.1)
    sc.line([(bx + 1.2, surface + 1.6), (bx + 1.2, surface + 8.2)], "#5a3b22", 0.22)
    sc.poly([(bx + 1.4, surface + 8.0), (bx + 4.6, surface + 2.4), (bx + 1.4, surface + 2.4)], "#fffaf0", "#4a3a36", 0.1)
    # Water, deeper downwards, with light rays and far shapes.
    sc.vgrad(0, surface, pal["water_deep"], pal["water_top"])
    sc.poly(wavy(0, W, surface, 0.25, 9) + [(W, surface - 0.6), (0, surface - 0.6)], shade(pal["water_top"], 1.25))
    sc.line(wavy(0, W, surface, 0.25, 9), "#ffffff", 0.14)
    for i in range(7):
        x = rng.uniform(0, W)
        sc.poly([(x - 0.6, surface), (x + 0.8, surface), (x + 5.5, surface - 30), (x + 2.0, surface - 30)], (255, 255, 255, 22))
    for i in range(9):
        cx, cy = rng.uniform(0, W), rng.uniform(floor + 8, surface - 10)
        sc.ellipse(cx, cy, rng.uniform(1.2, 2.0), rng.uniform(0.4, 0.6), shade(pal["water_deep"], 0.85, 90))
    # Reef ledges in the upper water, rocks and arches lower down.
    for cx, cy, w in ((4.5, 42, 5.5), (18, 47, 4.5), (31, 40, 6.5), (38.5, 50, 4.0), (10, 52, 4.0), (26, 54, 4.5)):
        sc.poly(smooth_blob(rng, cx, cy, w, wobble=0.25), pal["rock"], shade(pal["rock"], 0.6), 0.12)
        sc.poly(smooth_blob(rng, cx - w * 0.2, cy + w * 0.25, w * 0.5, wobble=0.2), shade(pal["rock"], 1.15))
        for _ in range(4):
            px = cx + rng.uniform(-w * 0.8, w * 0.8)
            _coral(sc, rng, px, cy + rng.uniform(0.2, 1.0), rng.choice(pal["corals"]), rng.uniform(1.2, 2.2))
    for cx, cy, w in ((6, 20, 5), (36, 24, 4.5), (20, 30, 3.5)):
        sc.poly(smooth_blob(rng, cx, cy, w, wobble=0.2), pal["rock"], shade(pal["rock"], 0.6), 0.12)
    # Kelp.
    for i in range(16):
        x = rng.uniform(0.5, W - 0.5)
        top = rng.uniform(floor + 8, floor + 26)
        pts = [(x + 0.7 * math.sin(t * 4 + i), floor - 1 + (top - floor) * t) for t in [k / 16 for k in range(17)]]
        sc.line(pts, pal["kelp"], rng.uniform(0.3, 0.5))
        for k in range(3, 16, 3):
            px, py = pts[k]
            sc.ellipse(px + 0.5, py, 0.6, 0.25, shade(pal["kelp"], 1.2), angle=30)
    # A shipwreck on the floor.
    wx, wy = W * 0.64, floor + 1.5
    sc.poly([(wx - 7, wy + 5), (wx + 6, wy + 7.2), (wx + 7.5, wy + 2.5), (wx + 4, wy - 1.5), (wx - 5, wy - 1.5)], pal["wreck"], shade(pal["wreck"], 0.5), 0.15)
    for k in range(5):
        sc.line([(wx - 6.5 + k * 0.3, wy + 4 - k * 1.1), (wx + 6.8 - k * 0.5, wy + 6.1 - k * 1.1)], shade(pal["wreck"], 0.7), 0.08)
    for k in range(3):
        sc.ellipse(wx - 3 + k * 3, wy + 3.6 + k * 0.4, 0.5, 0.5, shade(pal["water_deep"], 0.8), "#3a2a1a", 0.1)
    sc.line([(wx - 1, wy + 5.5), (wx - 3.5, wy + 13)], shade(pal["wreck"], 0.8), 0.45)
    # The sea floor.
    sand_top = wavy(0, W, floor, 0.9, 3, 1.3)
    sc.poly(sand_top + [(W, 0), (0, 0)], pal["sand"])
    sc.vgrad(0, floor - 1.2, shade(pal["sand"], 0.85), pal["sand"])
    sc.line(sand_top, shade(pal["sand"], 0.7), 0.12)
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0.5, floor - 1.5)
        sc.line(ellipse_points(x, y, rng.uniform(0.8, 1.6), 0.3, 0, 12, 200, 340), shade(pal["sand"], 0.85), 0.07)
    for _ in range(18):
        sc.poly(smooth_blob(rng, rng.uniform(0, W), rng.uniform(0.5, floor - 1), rng.uniform(0.5, 1.4)), pal["rock"], shade(pal["rock"], 0.6), 0.1)
    for _ in range(14):
        _coral(sc, rng, rng.uniform(0.5, W - 0.5), rng.uniform(floor - 2.5, floor + 0.5), rng.choice(pal["corals"]), rng.uniform(1.5, 3.0))
    # A chest and an amphora half in the sand.
    sc.rect(4, 3.4, 8, 6.0, "#9a6433", "#3a2412", 0.12)
    sc.poly(ellipse_points(6, 6.0, 2.0, 0.9, 0, 20, 180, 360), "#ad7440", "#3a2412", 0.12)
    sc.rect(5.7, 4.8, 6.3, 5.6, "#e8c24a", "#3a2412", 0.08)
    sc.poly(catmull([(18, 2.2), (17.2, 4.2), (17.8, 6.2), (18.2, 7), (19.8, 7), (20.2, 6.2), (20.8, 4.2), (20, 2.2)], 5), "#c7743e", "#4a2a14", 0.12)
    for _ in range(60):
        r = rng.uniform(0.1, 0.35)
        sc.ellipse(rng.uniform(0, W), rng.uniform(floor, surface - 1), r, r, None, (255, 255, 255, 120), 0.05)


def _coral(sc, rng, x, y, color, size):
    def branch(x0, y0, ang, length, width, depth):
        x1, y1 = x0 + length * math.cos(ang), y0 + length * math.sin(ang)
        sc.line([(x0, y0), (x1, y1)], color, width)
        sc.ellipse(x1, y1, width / 2, width / 2, color)
        if depth:
            for da in (-0.45, 0.5):
                branch(x1, y1, ang + da + rng.uniform(-0.2, 0.2), length * 0.7, width * 0.75, depth - 1)
    branch(x, y, math.pi / 2 + rng.uniform(-0.2, 0.2), size * 0.45, size * 0.16, 3)


def paint_garden(sc, rng, pal):
    W, H = sc.width, sc.height
    horizon = pal["horizon_y"]
    sc.vgrad(horizon - 2, H, pal["sky_low"], pal["sky_high"])
    sc.ellipse(W * 0.18, H - 4.5, 2.6, 2.6, pal["sun"], shade(pal["sun"], 0.8), 0.12)
    for cx, cy in ((W * 0.5, H - 3.5), (W * 0.85, H - 6.0), (W * 0.3, H - 8.5)):
        for _ in range(6):
            sc.ellipse(cx + rng.uniform(-2.6, 2.6), cy + rng.uniform(-0.5, 0.7), rng.uniform(1.2, 2.2), rng.uniform(0.7, 1.1), "#ffffff")
    for k, col in enumerate(pal["hills"]):
        base = horizon + 4 - k * 2.2
        sc.poly(wavy(0, W, base, 1.6 - k * 0.3, 1.5 + k * 0.6, k * 1.7) + [(W, horizon - 8), (0, horizon - 8)], col, shade(col, 0.75), 0.1)
    sc.vgrad(0, horizon - 3, pal["lawn_low"], pal["lawn_high"])
    # The house.
    hx, hy = W * 0.7, horizon - 4
    sc.rect(hx - 6, hy, hx + 6, hy + 8, pal["wall"], "#4a3a36", 0.14)
    sc.poly([(hx - 7.2, hy + 8), (hx + 7.2, hy + 8), (hx, hy + 13.5)], pal["roof"], "#4a2a24", 0.14)
    sc.rect(hx + 3, hy + 9.5, hx + 4.4, hy + 12.5, "#9a5a44", "#4a2a24", 0.12)
    sc.rect(hx - 1.2, hy, hx + 1.2, hy + 4.4, "#8a5a3a", "#3a2412", 0.12)
    sc.ellipse(hx + 0.7, hy + 2.2, 0.18, 0.18, "#e8c24a")
    for wx in (hx - 4, hx + 3.2):
        sc.rect(wx - 1.2, hy + 3.6, wx + 1.2, hy + 6.2, "#bfe3f2", "#4a3a36", 0.12)
        sc.line([(wx, hy + 3.6), (wx, hy + 6.2)], "#4a3a36", 0.1)
        sc.line([(wx - 1.2, hy + 4.9), (wx + 1.2, hy + 4.9)], "#4a3a36", 0.1)
    # Trees.
    for tx, ty, s in ((4, horizon - 6, 1.2), (16, horizon - 3, 1.0), (38.5, horizon - 10, 1.1), (8, 30, 1.3), (33, 27, 1.2)):
        sc.poly([(tx - 0.5 * s, ty), (tx + 0.5 * s, ty), (tx + 0.35 * s, ty + 5 * s), (tx - 0.35 * s, ty + 5 * s)], "#7a5230", "#3a2412", 0.1)
        for _ in range(8):
            sc.ellipse(tx + rng.uniform(-2.4, 2.4) * s, ty + 6 * s + rng.uniform(-1.6, 1.8) * s, rng.uniform(1.4, 2.2) * s, rng.uniform(1.2, 1.8) * s, rng.choice(pal["leaves"]), "#2f5a2a", 0.08)
        for _ in range(4):
            sc.ellipse(tx + rng.uniform(-2.2, 2.2) * s, ty + 6 * s + rng.uniform(-1.4, 1.4) * s, 0.25, 0.25, pal["fruit"], "#5a1a1a", 0.05)
    # A fence across the garden.
    fy = horizon - 9
    sc.rect(0, fy + 1.0, W, fy + 1.4, "#f0e2c4", "#6a5236", 0.06)
    sc.rect(0, fy + 2.6, W, fy + 3.0, "#f0e2c4", "#6a5236", 0.06)
    x = 0.3
    while x < W:
        sc.poly([(x, fy), (x + 0.8, fy), (x + 0.8, fy + 3.6), (x + 0.4, fy + 4.1), (x, fy + 3.6)], "#f7ecd4", "#6a5236", 0.07)
        x += 1.4
    # A winding path of stepping stones.
    path = catmull([(W * 0.55, 0), (W * 0.42, 10), (W * 0.6, 20), (W * 0.5, 30), (W * 0.7, horizon - 4)], 10)
    for i, (px, py) in enumerate(path[::3]):
        sc.ellipse(px + rng.uniform(-0.5, 0.5), py, rng.uniform(1.2, 1.6), rng.uniform(0.6, 0.8), pal["stone"], shade(pal["stone"], 0.6), 0.08)
    # A pond, flower beds, a vegetable patch, bushes and grass.
    sc.ellipse(9, 11, 7, 3.6, pal["pond"], shade(pal["pond"], 0.6), 0.15)
    sc.ellipse(8.4, 11.6, 5.5, 2.4, shade(pal["pond"], 1.2))
    for _ in range(6):
        sc.ellipse(rng.uniform(4, 14), rng.uniform(9.5, 12.5), 0.8, 0.45, "#5aa04a", "#2f5a2a", 0.06)
    for bx, by in ((W * 0.2, 38), (W * 0.82, 40), (W * 0.15, 22), (W * 0.85, 14)):
        sc.ellipse(bx, by, 5, 1.8, pal["soil"], shade(pal["soil"], 0.7), 0.12)
        for _ in range(14):
            fx, fy2 = bx + rng.uniform(-4.2, 4.2), by + rng.uniform(-1.0, 1.4)
            sc.line([(fx, fy2 - 0.6), (fx, fy2)], "#3f7a35", 0.1)
            sc.ellipse(fx, fy2, 0.35, 0.35, rng.choice(pal["blooms"]), "#4a2a24", 0.05)
    for row in range(4):
        y = 4 + row * 2.2
        sc.rect(26, y, 40, y + 1.0, pal["soil"], shade(pal["soil"], 0.7), 0.08)
        for k in range(9):
            sc.ellipse(27 + k * 1.5, y + 1.1, 0.45, 0.3, "#5aa04a", "#2f5a2a", 0.05)
    for _ in range(10):
        cx, cy = rng.uniform(1, W - 1), rng.uniform(2, horizon - 10)
        for _ in range(4):
            sc.ellipse(cx + rng.uniform(-1.2, 1.2), cy + rng.uniform(-0.4, 0.6), rng.uniform(0.9, 1.4), rng.uniform(0.7, 1.0), rng.choice(pal["leaves"]), "#2f5a2a", 0.07)
    for _ in range(140):
        x, y = rng.uniform(0, W), rng.uniform(0.5, horizon - 4)
        sc.line([(x, y), (x + rng.uniform(-0.3, 0.3), y + rng.uniform(0.5, 0.9))], shade(pal["lawn_high"], 0.8), 0.07)


def paint_castle(sc, rng, pal):
    W, H = sc.width, sc.height
    floor_y = pal["floor_y"]
    # Stone wall.
    sc.rect(0, floor_y, W, H, pal["mortar"])
    bh, bw = 1.3, 2.6
    row = 0
    y = floor_y
    while y < H:
        x = -bw / 2 if row % 2 else 0
        while x < W:
            col = shade(pal["stone"], rng.uniform(0.88, 1.1))
            sc.rect(x + 0.07, y + 0.07, x + bw - 0.07, y + bh - 0.07, col)
            x += bw
        y += bh
        row += 1
    # Arched windows with the night outside.
    for cx in (8, 21, 34):
        top = H - 6
        arch = [(cx - 3, top - 12)] + ellipse_points(cx, top - 3, 3, 3, 0, 20, 180, 360) + [(cx + 3, top - 12)]
        sc.poly(arch, pal["night"], "#2a2220", 0.3)
        sc.vgrad(top - 12, top, pal["night"], shade(pal["night"], 1.25), cx - 2.8, cx + 2.8)
        for _ in range(8):
            sc.ellipse(cx + rng.uniform(-2.5, 2.5), rng.uniform(top - 11, top - 1), 0.07, 0.07, "#fff8d0")
        sc.line([(cx, top - 12), (cx, top)], "#2a2220", 0.2)
        sc.line([(cx - 3, top - 6), (cx + 3, top - 6)], "#2a2220", 0.2)
    sc.ellipse(34.8, H - 8, 1.1, 1.1, "#fff3c0")
    # Banners.
    for cx, col in ((14.5, pal["banner_a"]), (27.5, pal["banner_b"])):
        sc.line([(cx - 2.4, H - 8), (cx + 2.4, H - 8)], "#5a3b22", 0.25)
        sc.poly([(cx - 2, H - 8), (cx + 2, H - 8), (cx + 2, H - 20), (cx, H - 18.5), (cx - 2, H - 20)], col, shade(col, 0.5), 0.12)
        sc.ellipse(cx, H - 12, 1.0, 1.0, "#e8c24a", "#5a3b22", 0.08)
    # Torches.
    for cx in (2.5, 39.5, 14.5, 27.5):
        ty = H - 30
        sc.rect(cx - 0.25, ty, cx + 0.25, ty + 2, "#5a3b22", "#2a1a10", 0.08)
        sc.poly(catmull([(cx, ty + 4), (cx + 0.6, ty + 2.8), (cx, ty + 2), (cx - 0.6, ty + 2.8), (cx, ty + 4)], 5), "#ffb03a")
        sc.ellipse(cx, ty + 2.9, 2.4, 2.4, (255, 200, 100, 35))
    # Shelves with books and jars.
    for sx, sy in ((2, 36), (27, 40), (3, 50), (30, 52)):
        for k in range(2):
            yy = sy + k * 3.2
            sc.rect(sx, yy, sx + 11, yy + 0.35, "#7a5230", "#3a2412", 0.08)
            x = sx + 0.3
            while x < sx + 10.4:
                w = rng.uniform(0.35, 0.6)
                hgt = rng.uniform(1.6, 2.5)
                if rng.random() < 0.2:
                    sc.ellipse(x + 0.5, yy + 0.9, 0.55, 0.55, (170, 210, 200, 200), "#3a3a3a", 0.06)
                    x += 1.2
                    continue
                sc.rect(x, yy + 0.35, x + w, yy + 0.35 + hgt, rng.choice(pal["books"]), "#2a1a10", 0.05)
                x += w + 0.05
    # A fireplace.
    fx = W / 2
    sc.rect(fx - 6, floor_y, fx + 6, floor_y + 9, "#8a7a6a", "#3a302a", 0.15)
    sc.rect(fx - 7, floor_y + 9, fx + 7, floor_y + 10, "#6a5a4a", "#3a302a", 0.12)
    sc.poly([(fx - 4, floor_y), (fx + 4, floor_y)] + ellipse_points(fx, floor_y + 4.5, 4, 2.5, 0, 16, 0, -180)[::-1], "#1e1412")
    for k in range(5):
        sc.poly(catmull([(fx - 2.5 + k * 1.2, floor_y + 0.5), (fx - 2 + k * 1.2, floor_y + 2.5 + (k % 2)), (fx - 1.4 + k * 1.2, floor_y + 0.5)], 5), "#ff8a2a")
    # Floor tiles, a rug, a table, barrels and chests.
    sc.rect(0, 0, W, floor_y, pal["floor_a"])
    ts = 2.1
    for i in range(int(W / ts) + 1):
        for j in range(int(floor_y / ts) + 1):
            if (i + j) % 2:
                sc.rect(i * ts, j * ts, min(W, (i + 1) * ts), min(floor_y, (j + 1) * ts), pal["floor_b"])
    sc.rect(0, floor_y - 0.3, W, floor_y + 0.2, "#4a3a30")
    sc.ellipse(W / 2, floor_y * 0.45, 12, 4.5, pal["rug"], shade(pal["rug"], 0.5), 0.2)
    sc.ellipse(W / 2, floor_y * 0.45, 9.5, 3.2, None, "#e8c24a", 0.2)
    sc.rect(4, 9, 14, 10, "#8a5a34", "#3a2412", 0.12)
    for lx in (4.6, 13.0):
        sc.rect(lx, 4, lx + 0.5, 9, "#7a4a28", "#3a2412", 0.08)
    for bx in (34, 37.5):
        sc.rect(bx - 1.6, 3, bx + 1.6, 7.5, "#9a6433", "#3a2412", 0.12)
        for by in (3.8, 6.6):
            sc.rect(bx - 1.65, by, bx + 1.65, by + 0.3, "#4a4a4a")
    sc.rect(24, 14, 30, 17.5, "#8a4a2a", "#3a2412", 0.12)
    sc.poly(ellipse_points(27, 17.5, 3, 1.2, 0, 16, 180, 360), "#9a5a34", "#3a2412", 0.12)
    # Stairs on the left.
    for k in range(8):
        sc.rect(0, floor_y + k * 1.6, 7.5 - k * 0.7, floor_y + (k + 1) * 1.6, shade(pal["stone"], 0.9 - 0.02 * k), "#3a302a", 0.08)


THEMES = {"ocean": paint_ocean, "garden": paint_garden, "castle": paint_castle}
