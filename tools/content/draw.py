"""Drawing helpers and the drawn shapes of the pictures: item kinds, decoys and carriers.

Every shape is drawn on a square RGBA canvas in unit coordinates (0..1, y down), at four times
the sprite's size, then scaled down, so edges come out smooth. Parts are filled and given a dark
outline; shapes made of several parts get one outline around their union (`Pen.union`).
"""

import math

from PIL import Image, ImageDraw, ImageFilter

SUPERSAMPLE = 4


def rgba(value, alpha=255):
    """'#rrggbb' or '#rrggbbaa' (or a list) as an RGBA tuple."""
    if isinstance(value, (list, tuple)):
        return tuple(value) if len(value) == 4 else tuple(value) + (alpha,)
    v = value.lstrip("#")
    r, g, b = int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16)
    a = int(v[6:8], 16) if len(v) == 8 else alpha
    return (r, g, b, a)


def shade(color, factor, alpha=None):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    r, g, b, a = rgba(color)
    if factor <= 1:
        out = (r * factor, g * factor, b * factor)
    else:
        t = factor - 1
        out = (r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t)
    return tuple(max(0, min(255, int(round(c)))) for c in out) + (a if alpha is None else alpha,)


def ellipse_points(cx, cy, rx, ry, angle=0.0, steps=48, start=0.0, end=360.0):
    """Points of an ellipse (or an arc of it) turned by `angle` degrees."""
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    pts = []
    for i in range(steps + 1):
        t = math.radians(start + (end - start) * i / steps)
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def smooth_blob(rng, cx, cy, r, bumps=7, wobble=0.22, steps=64):
    """A closed, gently irregular round outline."""
    phases = [rng.uniform(0, math.tau) for _ in range(3)]
    amps = [rng.uniform(0, wobble) for _ in range(3)]
    freqs = [2, 3, bumps]
    pts = []
    for i in range(steps):
        t = math.tau * i / steps
        k = 1 + sum(a * math.sin(f * t + p) for a, f, p in zip(amps, freqs, phases)) / 2
        pts.append((cx + r * k * math.cos(t), cy + r * k * math.sin(t)))
    return pts


class Pen:
    """Draws on a square canvas in unit coordinates; `line` is the outline colour."""

    def __init__(self, size_px, line="#2a1e1a", outline=0.03):
        self.S = size_px * SUPERSAMPLE
        self.img = Image.new("RGBA", (self.S, self.S), (0, 0, 0, 0))
        self.line = rgba(line)
        self.lw = max(2, int(round(outline * self.S)))

    # --- coordinates
    def p(self, pts):
        return [(x * self.S, y * self.S) for x, y in pts]

    def box(self, cx, cy, rx, ry):
        S = self.S
        return [(cx - rx) * S, (cy - ry) * S, (cx + rx) * S, (cy + ry) * S]

    # --- masks of parts, for unions and clipping
    def mask(self):
        return Image.new("L", (self.S, self.S), 0)

    def mpoly(self, m, pts):
        ImageDraw.Draw(m).polygon(self.p(pts), fill=255)
        return m

    def mellipse(self, m, cx, cy, rx, ry, angle=0.0):
        if angle:
            return self.mpoly(m, ellipse_points(cx, cy, rx, ry, angle))
        ImageDraw.Draw(m).ellipse(self.box(cx, cy, rx, ry), fill=255)
        return m

    def mline(self, m, pts, width, round_ends=True):
        d = ImageDraw.Draw(m)
        w = int(round(width * self.S))
        d.line(self.p(pts), fill=255, width=w, joint="curve")
        if round_ends:
            for x, y in (pts[0], pts[-1]):
                d.ellipse(self.box(x, y, width / 2, width / 2), fill=255)
        return m

    def mtube(self, m, pts, r0, r1):
        """A tube along a path whose radius goes from r0 to r1."""
        d = ImageDraw.Draw(m)
        dense = resample_path(pts, 160)
        n = len(dense)
        for i, (x, y) in enumerate(dense):
            r = r0 + (r1 - r0) * i / max(1, n - 1)
            d.ellipse(self.box(x, y, r, r), fill=255)
        return m

    # --- painting
    def fill_mask(self, m, color, outline=True):
        """Paints a mask in `color`, with the outline colour around it first."""
        if outline:
            grown = m.filter(ImageFilter.GaussianBlur(self.lw * 0.6)).point(lambda v: 255 if v > 6 else 0)
            self.img.paste(Image.new("RGBA", self.img.size, self.line), (0, 0), grown)
        layer = Image.new("RGBA", self.img.size, rgba(color))
        if rgba(color)[3] < 255:
            self.img.alpha_composite(Image.composite(layer, Image.new("RGBA", self.img.size, (0, 0, 0, 0)), m))
        else:
            self.img.paste(layer, (0, 0), m)

    def poly(self, pts, color, outline=True):
        self.fill_mask(self.mpoly(self.mask(), pts), color, outline)

    def ellipse(self, cx, cy, rx, ry, color, angle=0.0, outline=True):
        self.fill_mask(self.mellipse(self.mask(), cx, cy, rx, ry, angle), color, outline)

    def circle(self, cx, cy, r, color, outline=True):
        self.ellipse(cx, cy, r, r, color, outline=outline)

    def stroke(self, pts, width, color, outline=True):
        self.fill_mask(self.mline(self.mask(), pts, width), color, outline)

    def tube(self, pts, r0, r1, color, outline=True):
        self.fill_mask(self.mtube(self.mask(), pts, r0, r1), color, outline)

    def union(self, parts, color, outline=True):
        """Several parts filled as one shape with one outline; parts are callables taking a mask."""
        m = self.mask()
        for part in parts:
            part(m)
        self.fill_mask(m, color, outline)
        return m

    def clipped(self, clip_mask, paint):
        """Runs `paint(pen)` on a scratch pen and keeps only what falls inside `clip_mask`."""
        scratch = Pen.__new__(Pen)
        scratch.S, scratch.line, scratch.lw = self.S, self.line, self.lw
        scratch.img = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        paint(scratch)
        alpha = Image.composite(scratch.img.getchannel("A"), Image.new("L", self.img.size, 0), clip_mask)
        scratch.img.putalpha(alpha)
        self.img.alpha_composite(scratch.img)

    def detail_line(self, pts, width, color):
        """A thin line without outline (ribs, veins, stripes)."""
        d = ImageDraw.Draw(self.img)
        d.line(self.p(pts), fill=rgba(color), width=max(1, int(round(width * self.S))), joint="curve")

    def punch(self, cx, cy, r):
        """Cuts a round hole (fully transparent)."""
        ImageDraw.Draw(self.img).ellipse(self.box(cx, cy, r, r), fill=(0, 0, 0, 0))

    def ring_hole(self, cx, cy, r):
        """A hole with an outline around its rim."""
        d = ImageDraw.Draw(self.img)
        d.ellipse(self.box(cx, cy, r + self.lw / self.S, r + self.lw / self.S), fill=self.line)
        self.punch(cx, cy, r)

    def result(self, tilt=0.0):
        img = self.img
        if tilt:
            img = img.rotate(tilt, resample=Image.BICUBIC)
        return img.resize((self.S // SUPERSAMPLE, self.S // SUPERSAMPLE), Image.LANCZOS)


def resample_path(pts, n):
    """`n` points evenly spaced along a polyline."""
    seg = [math.dist(a, b) for a, b in zip(pts, pts[1:])]
    total = sum(seg) or 1.0
    out = []
    for i in range(n):
        t = total * i / (n - 1)
        k = 0
        while k < len(seg) - 1 and t > seg[k]:
            t -= seg[k]
            k += 1
        a, b = pts[k], pts[k + 1]
        f = 0 if seg[k] == 0 else min(1.0, t / seg[k])
        out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return out


def catmull(pts, per=8):
    """A smooth curve through the points."""
    out = []
    ext = [pts[0]] + list(pts) + [pts[-1]]
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for s in range(per):
            t = s / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    out.append(pts[-1])
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0, roundness=0.0, steps=200):
    pts = []
    for i in range(steps):
        t = math.tau * i / steps
        k = (1 + math.cos(n * (t - math.radians(rot)))) / 2
        if roundness:
            k = k ** (1 + roundness)
        r = r_in + (r_out - r_in) * k
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


# ---------------------------------------------------------------------------------------------
# Item kinds. Each takes a Pen and the kind's colours (body, accent, detail) and draws the object.

def item_shell(pen, c):
    cx, cy, R = 0.5, 0.78, 0.5
    m = pen.mask()
    for i in range(9):
        a = math.radians(205 + 130 * i / 8)
        pen.mellipse(m, cx + R * 0.93 * math.cos(a), cy + R * 0.93 * math.sin(a), 0.065, 0.065)
    ImageDraw.Draw(m).pieslice(pen.box(cx, cy, R * 0.95, R * 0.95), 205, 335, fill=255)
    pen.mpoly(m, [(0.36, 0.82), (0.64, 0.82), (0.58, 0.92), (0.42, 0.92)])
    pen.fill_mask(m, c["body"])
    for i in range(7):
        a = math.radians(215 + 110 * i / 6)
        pen.detail_line([(cx, cy), (cx + R * 0.9 * math.cos(a), cy + R * 0.9 * math.sin(a))], 0.022, c["accent"])
    pen.ellipse(0.5, 0.87, 0.13, 0.05, c["accent"])


def item_starfish(pen, c):
    pen.poly(star_points(0.5, 0.53, 0.46, 0.19, roundness=0.6), c["body"])
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        for k in (0.12, 0.22, 0.31):
            pen.circle(0.5 + k * math.cos(a), 0.53 + k * math.sin(a), 0.028 - k * 0.03, c["accent"], outline=False)
    pen.circle(0.5, 0.53, 0.05, c["accent"], outline=False)


def item_anchor(pen, c):
    parts = [
        lambda m: pen.mellipse(m, 0.5, 0.16, 0.1, 0.1),
        lambda m: pen.mpoly(m, [(0.455, 0.22), (0.545, 0.22), (0.545, 0.86), (0.455, 0.86)]),
        lambda m: pen.mpoly(m, [(0.28, 0.3), (0.72, 0.3), (0.72, 0.37), (0.28, 0.37)]),
        lambda m: pen.mline(m, ellipse_points(0.5, 0.55, 0.34, 0.3, 0, 40, 20, 160), 0.075),
        lambda m: pen.mpoly(m, [(0.09, 0.62), (0.23, 0.56), (0.2, 0.72)]),
        lambda m: pen.mpoly(m, [(0.91, 0.62), (0.77, 0.56), (0.8, 0.72)]),
        lambda m: pen.mpoly(m, [(0.42, 0.84), (0.58, 0.84), (0.5, 0.95)]),
    ]
    pen.union(parts, c["body"])
    pen.ring_hole(0.5, 0.16, 0.045)
    pen.detail_line([(0.48, 0.4), (0.48, 0.8)], 0.015, shade(c["body"], 1.5))


def item_key(pen, c):
    parts = [
        lambda m: pen.mellipse(m, 0.26, 0.5, 0.19, 0.19),
        lambda m: pen.mpoly(m, [(0.4, 0.455), (0.9, 0.455), (0.9, 0.545), (0.4, 0.545)]),
        lambda m: pen.mpoly(m, [(0.7, 0.53), (0.76, 0.53), (0.76, 0.68), (0.7, 0.68)]),
        lambda m: pen.mpoly(m, [(0.81, 0.53), (0.87, 0.53), (0.87, 0.72), (0.81, 0.72)]),
    ]
    pen.union(parts, c["body"])
    pen.ring_hole(0.26, 0.5, 0.08)
    pen.detail_line([(0.45, 0.475), (0.88, 0.475)], 0.012, shade(c["body"], 1.5))
    pen.circle(0.26, 0.34, 0.03, c["accent"], outline=False)


def item_bell(pen, c):
    body = [(0.5, 0.14), (0.64, 0.18), (0.7, 0.3), (0.72, 0.52), (0.8, 0.7), (0.88, 0.77),
            (0.12, 0.77), (0.2, 0.7), (0.28, 0.52), (0.3, 0.3), (0.36, 0.18)]
    parts = [
        lambda m: pen.mpoly(m, catmull(body + [body[0]], 6)),
        lambda m: pen.mellipse(m, 0.5, 0.79, 0.39, 0.06),
        lambda m: pen.mellipse(m, 0.5, 0.88, 0.07, 0.07),
        lambda m: pen.mellipse(m, 0.5, 0.1, 0.07, 0.07),
    ]
    pen.union(parts, c["body"])
    pen.ring_hole(0.5, 0.1, 0.03)
    pen.ellipse(0.5, 0.79, 0.39, 0.06, c["accent"])
    pen.detail_line([(0.38, 0.28), (0.36, 0.6)], 0.03, shade(c["body"], 1.5))


def item_fish(pen, c):
    body = pen.mellipse(pen.mask(), 0.44, 0.5, 0.3, 0.19)
    parts = [
        lambda m: m.paste(255, (0, 0), body),
        lambda m: pen.mpoly(m, [(0.7, 0.5), (0.94, 0.3), (0.88, 0.5), (0.94, 0.7)]),
        lambda m: pen.mpoly(m, [(0.3, 0.36), (0.5, 0.22), (0.6, 0.36)]),
        lambda m: pen.mpoly(m, [(0.4, 0.64), (0.52, 0.76), (0.56, 0.64)]),
    ]
    pen.union(parts, c["body"])

    def stripes(p):
        for x in (0.36, 0.5, 0.62):
            p.stroke([(x, 0.28), (x - 0.04, 0.5), (x, 0.72)], 0.045, c["accent"], outline=False)
    pen.clipped(body, stripes)
    pen.circle(0.24, 0.45, 0.05, "#ffffff")
    pen.circle(0.23, 0.45, 0.025, "#1b1b1b", outline=False)
    pen.detail_line([(0.14, 0.55), (0.2, 0.57)], 0.015, pen.line)


def item_seahorse(pen, c):
    spine = catmull([(0.5, 0.2), (0.6, 0.32), (0.6, 0.5), (0.5, 0.64), (0.46, 0.78), (0.56, 0.88), (0.64, 0.8), (0.56, 0.74)], 10)
    parts = [
        lambda m: pen.mtube(m, spine, 0.11, 0.025),
        lambda m: pen.mellipse(m, 0.45, 0.18, 0.12, 0.1),
        lambda m: pen.mpoly(m, [(0.36, 0.15), (0.14, 0.2), (0.14, 0.26), (0.38, 0.24)]),
        lambda m: pen.mpoly(m, [(0.5, 0.08), (0.56, 0.02), (0.58, 0.12)]),
    ]
    pen.union(parts, c["body"])
    pen.poly([(0.66, 0.36), (0.82, 0.32), (0.8, 0.5), (0.66, 0.52)], c["accent"])
    for i in range(6):
        y = 0.3 + i * 0.07
        pen.detail_line([(0.46 + 0.02 * (i % 2), y), (0.58, y + 0.02)], 0.015, shade(c["body"], 0.7))
    pen.circle(0.45, 0.17, 0.035, "#ffffff")
    pen.circle(0.44, 0.17, 0.017, "#1b1b1b", outline=False)


def item_bottle(pen, c):
    glass = rgba(c["body"], 215)
    outline = [(0.43, 0.16), (0.57, 0.16), (0.57, 0.34), (0.7, 0.44), (0.7, 0.9), (0.3, 0.9), (0.3, 0.44), (0.43, 0.34)]
    pen.poly(outline, glass)
    pen.poly([(0.4, 0.07), (0.6, 0.07), (0.58, 0.19), (0.42, 0.19)], c["accent"])
    pen.poly([(0.34, 0.55), (0.66, 0.55), (0.66, 0.72), (0.34, 0.72)], "#f3e7c6")
    pen.detail_line([(0.38, 0.6), (0.62, 0.6)], 0.012, "#8a6f4a")
    pen.detail_line([(0.38, 0.66), (0.56, 0.66)], 0.012, "#8a6f4a")
    pen.stroke([(0.37, 0.47), (0.37, 0.85)], 0.035, (255, 255, 255, 140), outline=False)


def item_crab(pen, c):
    for side in (-1, 1):
        for i in range(3):
            x0 = 0.5 + side * 0.18
            pen.stroke([(x0, 0.62 + i * 0.05), (x0 + side * 0.16, 0.66 + i * 0.07), (x0 + side * 0.22, 0.78 + i * 0.05)], 0.035, c["body"])
        pen.stroke([(0.5 + side * 0.15, 0.52), (0.5 + side * 0.3, 0.4), (0.5 + side * 0.3, 0.32)], 0.05, c["body"])
        claw = pen.mellipse(pen.mask(), 0.5 + side * 0.3, 0.24, 0.11, 0.1)
        ImageDraw.Draw(claw).pieslice(pen.box(0.5 + side * 0.3, 0.17, 0.06, 0.08), 200, 340, fill=0)
        pen.fill_mask(claw, c["body"])
        pen.stroke([(0.5 + side * 0.06, 0.48), (0.5 + side * 0.07, 0.38)], 0.025, c["body"])
        pen.circle(0.5 + side * 0.07, 0.36, 0.04, "#ffffff")
        pen.circle(0.5 + side * 0.07, 0.36, 0.02, "#1b1b1b", outline=False)
    pen.ellipse(0.5, 0.6, 0.25, 0.15, c["body"])
    pen.detail_line(ellipse_points(0.5, 0.62, 0.12, 0.05, 0, 20, 20, 160), 0.018, c["accent"])


def item_coin(pen, c):
    pen.circle(0.5, 0.5, 0.4, c["body"])
    pen.circle(0.5, 0.5, 0.31, c["accent"])
    pen.poly(star_points(0.5, 0.5, 0.2, 0.09, roundness=0.1), c["body"])
    pen.detail_line(ellipse_points(0.5, 0.5, 0.35, 0.35, 0, 20, 200, 260), 0.03, (255, 255, 255, 170))


def item_crown(pen, c):
    pts = [(0.1, 0.78), (0.1, 0.34), (0.3, 0.56), (0.5, 0.22), (0.7, 0.56), (0.9, 0.34), (0.9, 0.78)]
    pen.poly(pts, c["body"])
    for x, y in ((0.1, 0.3), (0.5, 0.18), (0.9, 0.3)):
        pen.circle(x, y, 0.055, c["body"])
    pen.poly([(0.1, 0.68), (0.9, 0.68), (0.9, 0.82), (0.1, 0.82)], c["body"])
    for i, x in enumerate((0.24, 0.5, 0.76)):
        pen.circle(x, 0.75, 0.045, c["accent"] if i != 1 else c.get("detail", c["accent"]))
    pen.detail_line([(0.18, 0.44), (0.22, 0.62)], 0.02, shade(c["body"], 1.5))


def item_ring(pen, c):
    pen.circle(0.5, 0.62, 0.29, c["body"])
    pen.ring_hole(0.5, 0.62, 0.2)
    pen.poly([(0.42, 0.36), (0.58, 0.36), (0.56, 0.42), (0.44, 0.42)], c["body"])
    gem = [(0.5, 0.1), (0.66, 0.24), (0.5, 0.4), (0.34, 0.24)]
    pen.poly(gem, c["accent"])
    pen.detail_line([(0.34, 0.24), (0.66, 0.24)], 0.012, shade(c["accent"], 1.6))
    pen.detail_line([(0.5, 0.1), (0.5, 0.4)], 0.012, shade(c["accent"], 1.4))
    pen.detail_line(ellipse_points(0.5, 0.62, 0.25, 0.25, 0, 20, 200, 250), 0.025, (255, 255, 255, 170))


def item_leaf(pen, c):
    a, b = (0.18, 0.86), (0.86, 0.14)
    pts_l, pts_r = [], []
    for i in range(41):
        t = i / 40
        x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        w = 0.24 * math.sin(math.pi * t) ** 0.8
        nx, ny = 0.707, 0.707
        pts_l.append((x - nx * w, y - ny * w))
        pts_r.append((x + nx * w, y + ny * w))
    pen.poly(pts_l + pts_r[::-1], c["body"])
    pen.stroke([(0.08, 0.96), a], 0.03, c["accent"])
    pen.detail_line([a, b], 0.018, c["accent"])
    for t in (0.25, 0.45, 0.65):
        x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        pen.detail_line([(x, y), (x - 0.02, y - 0.16)], 0.012, c["accent"])
        pen.detail_line([(x, y), (x + 0.16, y + 0.02)], 0.012, c["accent"])


def item_flower(pen, c):
    for i in range(6):
        a = 60 * i - 90
        cx, cy = 0.5 + 0.22 * math.cos(math.radians(a)), 0.5 + 0.22 * math.sin(math.radians(a))
        pen.ellipse(cx, cy, 0.17, 0.1, c["body"], angle=a)
    pen.circle(0.5, 0.5, 0.12, c["accent"])
    for i in range(5):
        a = math.tau * i / 5
        pen.circle(0.5 + 0.05 * math.cos(a), 0.5 + 0.05 * math.sin(a), 0.015, shade(c["accent"], 0.6), outline=False)


def item_mushroom(pen, c):
    pen.poly([(0.4, 0.5), (0.6, 0.5), (0.63, 0.88), (0.37, 0.88)], "#f4ecd8")
    cap = pen.mask()
    ImageDraw.Draw(cap).pieslice(pen.box(0.5, 0.52, 0.4, 0.38), 180, 360, fill=255)
    pen.fill_mask(cap, c["body"])

    def spots(p):
        for x, y, r in ((0.36, 0.34, 0.06), (0.56, 0.24, 0.05), (0.68, 0.42, 0.05), (0.48, 0.44, 0.04), (0.22, 0.46, 0.035)):
            p.circle(x, y, r, "#fffaf0", outline=False)
    pen.clipped(cap, spots)
    pen.detail_line([(0.12, 0.52), (0.88, 0.52)], 0.02, pen.line)


def item_apple(pen, c):
    parts = [
        lambda m: pen.mellipse(m, 0.39, 0.56, 0.27, 0.3),
        lambda m: pen.mellipse(m, 0.61, 0.56, 0.27, 0.3),
        lambda m: pen.mellipse(m, 0.5, 0.7, 0.24, 0.18),
    ]
    pen.union(parts, c["body"])
    pen.stroke([(0.5, 0.3), (0.53, 0.14)], 0.04, "#6b4423")
    pen.ellipse(0.66, 0.18, 0.13, 0.06, c["accent"], angle=-25)
    pen.ellipse(0.33, 0.46, 0.05, 0.1, (255, 255, 255, 150), angle=20, outline=False)


def item_butterfly(pen, c):
    for side in (-1, 1):
        pen.ellipse(0.5 + side * 0.2, 0.36, 0.2, 0.16, c["body"], angle=side * 25)
        pen.ellipse(0.5 + side * 0.16, 0.64, 0.14, 0.12, c["body"], angle=-side * 30)
        pen.circle(0.5 + side * 0.22, 0.34, 0.06, c["accent"])
        pen.circle(0.5 + side * 0.16, 0.65, 0.04, c["accent"])
        pen.stroke([(0.5 + side * 0.02, 0.28), (0.5 + side * 0.1, 0.1)], 0.015, pen.line, outline=False)
        pen.circle(0.5 + side * 0.1, 0.1, 0.025, pen.line, outline=False)
    pen.ellipse(0.5, 0.5, 0.045, 0.22, "#3a2a22")


def item_snail(pen, c):
    body = [(0.08, 0.82), (0.12, 0.72), (0.3, 0.74), (0.8, 0.74), (0.92, 0.8), (0.9, 0.86), (0.1, 0.88)]
    pen.poly(catmull(body + [body[0]], 5), c["accent"])
    pen.stroke([(0.18, 0.76), (0.14, 0.52)], 0.03, c["accent"])
    pen.stroke([(0.24, 0.76), (0.26, 0.5)], 0.03, c["accent"])
    pen.circle(0.14, 0.5, 0.03, "#1b1b1b", outline=False)
    pen.circle(0.26, 0.48, 0.03, "#1b1b1b", outline=False)
    pen.circle(0.56, 0.5, 0.27, c["body"])
    spiral = [(0.56 + 0.22 * (1 - t) * math.cos(t * 11), 0.5 + 0.22 * (1 - t) * math.sin(t * 11)) for t in [i / 60 for i in range(61)]]
    pen.detail_line(spiral, 0.025, shade(c["body"], 0.6))


def item_ladybug(pen, c):
    for side in (-1, 1):
        for i in range(3):
            pen.stroke([(0.5 + side * 0.25, 0.42 + i * 0.15), (0.5 + side * 0.38, 0.38 + i * 0.17)], 0.025, "#1b1b1b", outline=False)
    pen.circle(0.5, 0.25, 0.14, "#1f1f1f")
    body = pen.mellipse(pen.mask(), 0.5, 0.57, 0.3, 0.32)
    pen.fill_mask(body, c["body"])

    def spots(p):
        for x, y, r in ((0.36, 0.45, 0.06), (0.64, 0.45, 0.06), (0.34, 0.66, 0.07), (0.66, 0.66, 0.07), (0.5, 0.82, 0.05)):
            p.circle(x, y, r, "#1b1b1b", outline=False)
    pen.clipped(body, spots)
    pen.detail_line([(0.5, 0.26), (0.5, 0.88)], 0.02, "#1b1b1b")
    pen.circle(0.44, 0.2, 0.025, "#ffffff", outline=False)
    pen.circle(0.56, 0.2, 0.025, "#ffffff", outline=False)


def item_cup(pen, c):
    pen.ellipse(0.5, 0.84, 0.4, 0.08, c["accent"])
    pen.stroke(ellipse_points(0.78, 0.5, 0.11, 0.12, 0, 24, -90, 90), 0.05, c["body"])
    cup = pen.mask()
    ImageDraw.Draw(cup).pieslice(pen.box(0.5, 0.42, 0.32, 0.36), 0, 180, fill=255)
    pen.mpoly(cup, [(0.18, 0.3), (0.82, 0.3), (0.82, 0.44), (0.18, 0.44)])
    pen.fill_mask(cup, c["body"])
    pen.ellipse(0.5, 0.3, 0.32, 0.06, shade(c["body"], 0.7))
    pen.clipped(cup, lambda p: p.stroke([(0.1, 0.52), (0.9, 0.52)], 0.05, c["accent"], outline=False))


def item_bird(pen, c):
    pen.poly([(0.78, 0.52), (0.98, 0.42), (0.96, 0.62)], c["accent"])
    pen.ellipse(0.54, 0.56, 0.28, 0.2, c["body"])
    pen.circle(0.3, 0.4, 0.14, c["body"])
    pen.poly([(0.18, 0.38), (0.04, 0.44), (0.18, 0.46)], "#f2a03d")
    pen.ellipse(0.6, 0.52, 0.18, 0.09, c["accent"], angle=-20)
    pen.circle(0.28, 0.37, 0.035, "#ffffff")
    pen.circle(0.27, 0.37, 0.018, "#1b1b1b", outline=False)
    for x in (0.48, 0.58):
        pen.stroke([(x, 0.74), (x - 0.02, 0.88)], 0.02, "#f2a03d", outline=False)


def item_acorn(pen, c):
    pen.ellipse(0.5, 0.62, 0.24, 0.28, c["body"])
    cap = pen.mask()
    ImageDraw.Draw(cap).pieslice(pen.box(0.5, 0.44, 0.3, 0.24), 180, 360, fill=255)
    pen.mpoly(cap, [(0.2, 0.43), (0.8, 0.43), (0.78, 0.5), (0.22, 0.5)])
    pen.fill_mask(cap, c["accent"])

    def hatch(p):
        for i in range(-6, 8):
            x = 0.2 + i * 0.07
            p.detail_line([(x, 0.2), (x + 0.25, 0.52)], 0.012, shade(c["accent"], 0.6))
            p.detail_line([(x + 0.25, 0.2), (x, 0.52)], 0.012, shade(c["accent"], 0.6))
    pen.clipped(cap, hatch)
    pen.stroke([(0.5, 0.22), (0.54, 0.1)], 0.04, "#5a3b1e")
    pen.ellipse(0.42, 0.66, 0.04, 0.1, (255, 255, 255, 120), outline=False)


def item_carrot(pen, c):
    for a in (-30, 0, 30):
        pen.ellipse(0.5 + 0.12 * math.sin(math.radians(a)), 0.16, 0.06, 0.15, c["accent"], angle=a + 90)
    pts = catmull([(0.32, 0.3), (0.68, 0.3), (0.6, 0.6), (0.52, 0.9), (0.48, 0.9), (0.4, 0.6), (0.32, 0.3)], 6)
    pen.poly(pts, c["body"])
    for y in (0.42, 0.55, 0.68):
        pen.detail_line([(0.42, y), (0.5, y + 0.02)], 0.015, shade(c["body"], 0.7))


def item_candle(pen, c):
    pen.ellipse(0.5, 0.86, 0.34, 0.08, c["accent"])
    pen.poly([(0.36, 0.34), (0.64, 0.34), (0.64, 0.84), (0.36, 0.84)], c["body"])
    pen.ellipse(0.42, 0.4, 0.04, 0.09, c["body"])
    pen.stroke([(0.5, 0.34), (0.5, 0.27)], 0.015, "#222222", outline=False)
    flame = catmull([(0.5, 0.06), (0.58, 0.2), (0.55, 0.28), (0.45, 0.28), (0.42, 0.2), (0.5, 0.06)], 6)
    pen.poly(flame, "#ffcf3f")
    pen.ellipse(0.5, 0.23, 0.03, 0.05, "#ff8a1f", outline=False)


def item_shield(pen, c):
    outer = catmull([(0.14, 0.12), (0.86, 0.12), (0.84, 0.5), (0.5, 0.92), (0.16, 0.5), (0.14, 0.12)], 8)
    pen.poly(outer, c["accent"])
    inner = [(0.5 + (x - 0.5) * 0.8, 0.52 + (y - 0.52) * 0.8) for x, y in outer]
    pen.poly(inner, c["body"])
    pen.poly([(0.44, 0.2), (0.56, 0.2), (0.56, 0.8), (0.44, 0.8)], c["accent"], outline=False)
    pen.poly([(0.22, 0.36), (0.78, 0.36), (0.78, 0.46), (0.22, 0.46)], c["accent"], outline=False)


def item_sword(pen, c):
    pen.poly([(0.455, 0.2), (0.5, 0.04), (0.545, 0.2), (0.545, 0.64), (0.455, 0.64)], c["body"])
    pen.detail_line([(0.5, 0.1), (0.5, 0.62)], 0.012, shade(c["body"], 0.75))
    pen.poly([(0.28, 0.63), (0.72, 0.63), (0.72, 0.69), (0.28, 0.69)], c["accent"])
    pen.poly([(0.465, 0.69), (0.535, 0.69), (0.535, 0.88), (0.465, 0.88)], "#6b3f22")
    pen.circle(0.5, 0.91, 0.045, c["accent"])


def item_book(pen, c):
    pen.poly([(0.2, 0.2), (0.78, 0.16), (0.84, 0.82), (0.26, 0.86)], "#f6efdc")
    pen.poly([(0.16, 0.16), (0.74, 0.12), (0.8, 0.78), (0.22, 0.82)], c["body"])
    pen.poly([(0.16, 0.16), (0.26, 0.15), (0.32, 0.81), (0.22, 0.82)], shade(c["body"], 0.7))
    pen.poly([(0.4, 0.32), (0.66, 0.3), (0.68, 0.42), (0.42, 0.44)], c["accent"])
    pen.poly([(0.62, 0.8), (0.68, 0.8), (0.68, 0.94), (0.65, 0.9), (0.62, 0.94)], c.get("detail", "#c0392b"))


def item_feather(pen, c):
    spine = catmull([(0.22, 0.92), (0.4, 0.6), (0.6, 0.32), (0.8, 0.08)], 10)
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        t = i / (len(spine) - 1)
        w = 0.16 * math.sin(math.pi * min(1.0, t * 1.1)) ** 0.7 if t > 0.12 else 0
        left.append((x - 0.8 * w, y - 0.6 * w))
        right.append((x + 0.8 * w, y + 0.6 * w))
    vane = pen.mpoly(pen.mask(), left + right[::-1])
    for t, side in ((0.45, 1), (0.62, -1), (0.75, 1)):
        x, y = spine[int(t * (len(spine) - 1))]
        ImageDraw.Draw(vane).polygon(pen.p([(x, y), (x + side * 0.2, y + side * 0.06), (x + side * 0.2, y + side * 0.16)]), fill=0)
    pen.fill_mask(vane, c["body"])
    pen.detail_line(spine, 0.018, c["accent"])


ITEM_SHAPES = {
    "shell": item_shell, "starfish": item_starfish, "anchor": item_anchor, "key": item_key, "bell": item_bell,
    "fish": item_fish, "seahorse": item_seahorse, "bottle": item_bottle, "crab": item_crab, "coin": item_coin,
    "crown": item_crown, "ring": item_ring, "leaf": item_leaf, "flower": item_flower, "mushroom": item_mushroom,
    "apple": item_apple, "butterfly": item_butterfly, "snail": item_snail, "ladybug": item_ladybug, "cup": item_cup,
    "bird": item_bird, "acorn": item_acorn, "carrot": item_carrot, "candle": item_candle, "shield": item_shield,
    "sword": item_sword, "book": item_book, "feather": item_feather,
}


def draw_item(shape, size_px, colors, tilt=0.0):
    pen = Pen(size_px, line=colors.get("line") or shade(colors["body"], 0.35))
    ITEM_SHAPES[shape](pen, colors)
    return pen.result(tilt)


# ---------------------------------------------------------------------------------------------
# Decoys: plain shapes in the picture's colours, to hide the items among.

def decoy_pebble(pen, c, rng):
    pen.poly(smooth_blob(rng, 0.5, 0.55, 0.36, wobble=0.15), c["body"])
    pen.ellipse(0.4, 0.42, 0.12, 0.06, shade(c["body"], 1.35), angle=-20, outline=False)


def decoy_blob(pen, c, rng):
    pen.poly(smooth_blob(rng, 0.5, 0.5, 0.34, wobble=0.4), c["body"])
    for _ in range(3):
        pen.circle(rng.uniform(0.35, 0.65), rng.uniform(0.35, 0.65), rng.uniform(0.03, 0.06), c["accent"], outline=False)


def decoy_coral(pen, c, rng):
    def branch(m, x, y, ang, length, r, depth):
        x2, y2 = x + length * math.cos(ang), y + length * math.sin(ang)
        pen.mtube(m, [(x, y), ((x + x2) / 2 + rng.uniform(-0.03, 0.03), (y + y2) / 2), (x2, y2)], r, r * 0.75)
        if depth:
            for da in (-0.5, 0.45):
                branch(m, x2, y2, ang + da + rng.uniform(-0.2, 0.2), length * 0.72, r * 0.75, depth - 1)
    m = pen.mask()
    branch(m, 0.5, 0.95, -math.pi / 2, 0.3, 0.06, 3)
    pen.fill_mask(m, c["body"])


def decoy_weed(pen, c, rng):
    for i in range(3):
        x = 0.3 + 0.2 * i + rng.uniform(-0.05, 0.05)
        pts = [(x + 0.08 * math.sin(t * 5 + i), 0.98 - t * rng.uniform(0.65, 0.9)) for t in [k / 10 for k in range(11)]]
        pen.tube(pts, 0.055, 0.02, c["body"] if i != 1 else c["accent"])


def decoy_tuft(pen, c, rng):
    for i in range(7):
        x = 0.15 + 0.7 * i / 6
        top = (x + rng.uniform(-0.15, 0.15), rng.uniform(0.1, 0.45))
        pen.poly([(x - 0.06, 0.95), (x + 0.06, 0.95), top], c["body"] if i % 2 else c["accent"])


def decoy_bush(pen, c, rng):
    m = pen.mask()
    for _ in range(7):
        pen.mellipse(m, rng.uniform(0.3, 0.7), rng.uniform(0.4, 0.7), rng.uniform(0.16, 0.24), rng.uniform(0.14, 0.2))
    pen.fill_mask(m, c["body"])
    for _ in range(5):
        pen.circle(rng.uniform(0.3, 0.7), rng.uniform(0.35, 0.7), 0.03, c["accent"], outline=False)


def decoy_bubble(pen, c, rng):
    for _ in range(3):
        x, y, r = rng.uniform(0.3, 0.7), rng.uniform(0.3, 0.7), rng.uniform(0.1, 0.22)
        pen.circle(x, y, r, (255, 255, 255, 60))
        pen.detail_line(ellipse_points(x, y, r * 0.7, r * 0.7, 0, 10, 200, 250), 0.03, (255, 255, 255, 200))


def decoy_stone(pen, c, rng):
    w, h = rng.uniform(0.28, 0.42), rng.uniform(0.2, 0.3)
    pen.poly(catmull([(0.5 - w, 0.5 - h), (0.5 + w, 0.5 - h * 1.1), (0.5 + w * 1.05, 0.5 + h), (0.5 - w * 0.95, 0.5 + h), (0.5 - w, 0.5 - h)], 4), c["body"])
    pen.detail_line([(0.5 - w * 0.6, 0.5 - h * 0.5), (0.5 + w * 0.2, 0.5 - h * 0.6)], 0.02, shade(c["body"], 1.3))


def decoy_petals(pen, c, rng):
    n = rng.choice((4, 5))
    for i in range(n):
        a = 360 / n * i + rng.uniform(0, 30)
        pen.ellipse(0.5 + 0.18 * math.cos(math.radians(a)), 0.5 + 0.18 * math.sin(math.radians(a)), 0.16, 0.09, c["body"], angle=a)
    pen.circle(0.5, 0.5, 0.08, c["accent"])


def decoy_plank(pen, c, rng):
    pen.poly([(0.1, 0.4), (0.9, 0.36), (0.92, 0.6), (0.08, 0.64)], c["body"])
    pen.detail_line([(0.15, 0.5), (0.85, 0.47)], 0.015, shade(c["body"], 0.7))
    pen.circle(0.2, 0.5, 0.025, shade(c["body"], 0.5), outline=False)


def decoy_drop(pen, c, rng):
    pen.poly(catmull([(0.5, 0.1), (0.72, 0.5), (0.68, 0.8), (0.32, 0.8), (0.28, 0.5), (0.5, 0.1)], 6), c["body"])
    pen.ellipse(0.43, 0.6, 0.04, 0.1, (255, 255, 255, 130), outline=False)


DECOY_SHAPES = {
    "pebble": decoy_pebble, "blob": decoy_blob, "coral": decoy_coral, "weed": decoy_weed, "tuft": decoy_tuft,
    "bush": decoy_bush, "bubble": decoy_bubble, "stone": decoy_stone, "petals": decoy_petals, "plank": decoy_plank,
    "drop": decoy_drop,
}


def draw_decoy(shape, size_px, colors, rng):
    pen = Pen(size_px, line=colors.get("line") or shade(colors["body"], 0.4))
    DECOY_SHAPES[shape](pen, colors, rng)
    return pen.result()


# ---------------------------------------------------------------------------------------------
# Carriers: the animated objects that an item rides on.

def carrier_turtle(pen, c):
    for x, y, a in ((0.24, 0.36, -30), (0.76, 0.36, 30), (0.27, 0.74, 30), (0.73, 0.74, -30)):
        pen.ellipse(x, y, 0.13, 0.06, c["accent"], angle=a)
    pen.circle(0.5, 0.16, 0.09, c["accent"])
    pen.circle(0.46, 0.13, 0.018, "#1b1b1b", outline=False)
    pen.circle(0.54, 0.13, 0.018, "#1b1b1b", outline=False)
    shell = pen.mellipse(pen.mask(), 0.5, 0.55, 0.3, 0.34)
    pen.fill_mask(shell, c["body"])

    def plates(p):
        for cx, cy in ((0.5, 0.55), (0.5, 0.32), (0.5, 0.78), (0.3, 0.45), (0.7, 0.45), (0.3, 0.66), (0.7, 0.66)):
            p.poly([(cx + 0.1 * math.cos(a), cy + 0.1 * math.sin(a)) for a in [math.tau * k / 6 for k in range(6)]],
                   shade(c["body"], 1.15))
    pen.clipped(shell, plates)


def carrier_jellyfish(pen, c):
    for i in range(5):
        x = 0.3 + 0.1 * i
        pts = [(x + 0.04 * math.sin(t * 9 + i), 0.48 + t * 0.48) for t in [k / 12 for k in range(13)]]
        pen.tube(pts, 0.025, 0.01, rgba(c["accent"], 200))
    dome = pen.mask()
    ImageDraw.Draw(dome).pieslice(pen.box(0.5, 0.5, 0.36, 0.36), 180, 360, fill=255)
    for i in range(6):
        pen.mellipse(dome, 0.2 + 0.12 * i, 0.5, 0.065, 0.05)
    pen.fill_mask(dome, rgba(c["body"], 225))
    pen.ellipse(0.38, 0.3, 0.08, 0.05, (255, 255, 255, 130), angle=-25, outline=False)


def carrier_octopus(pen, c):
    for i in range(8):
        a = math.pi * (0.1 + 0.8 * i / 7)
        pts = [(0.5 + math.cos(a) * (0.1 + 0.36 * t), 0.5 + math.sin(a) * (0.1 + 0.36 * t) + 0.1 * math.sin(t * 6 + i) * t) for t in [k / 10 for k in range(11)]]
        pen.tube(pts, 0.05, 0.015, c["body"])
    pen.ellipse(0.5, 0.36, 0.24, 0.26, c["body"])
    for side in (-1, 1):
        pen.circle(0.5 + side * 0.09, 0.42, 0.05, "#ffffff")
        pen.circle(0.5 + side * 0.09, 0.43, 0.025, "#1b1b1b", outline=False)
    for i in range(4):
        pen.circle(0.4 + 0.06 * i, 0.24 + 0.03 * (i % 2), 0.02, c["accent"], outline=False)


def carrier_balloon(pen, c):
    for x in (0.4, 0.6):
        pen.detail_line([(x - 0.08 * (1 if x < 0.5 else -1), 0.64), (x, 0.8)], 0.012, "#4a3a2a")
    envelope = pen.mask()
    pen.mpoly(envelope, catmull([(0.5, 0.04), (0.8, 0.2), (0.78, 0.46), (0.58, 0.66), (0.42, 0.66), (0.22, 0.46), (0.2, 0.2), (0.5, 0.04)], 8))
    pen.fill_mask(envelope, c["body"])

    def stripes(p):
        for x in (0.3, 0.5, 0.7):
            p.stroke([(x, 0.0), (x + (x - 0.5) * 0.1, 0.4), (0.5 + (x - 0.5) * 0.4, 0.7)], 0.06, c["accent"], outline=False)
    pen.clipped(envelope, stripes)
    pen.poly([(0.38, 0.8), (0.62, 0.8), (0.6, 0.94), (0.4, 0.94)], "#a0703c")
    pen.detail_line([(0.39, 0.86), (0.61, 0.86)], 0.012, "#6b4423")


def carrier_cart(pen, c):
    pen.poly([(0.1, 0.42), (0.9, 0.42), (0.82, 0.72), (0.18, 0.72)], c["body"])
    for x in (0.3, 0.5, 0.7):
        pen.detail_line([(x, 0.46), (x, 0.68)], 0.015, shade(c["body"], 0.7))
    for x in (0.28, 0.72):
        pen.circle(x, 0.8, 0.11, c["accent"])
        pen.circle(x, 0.8, 0.03, shade(c["accent"], 0.6), outline=False)


CARRIER_SHAPES = {
    "turtle": carrier_turtle, "jellyfish": carrier_jellyfish, "octopus": carrier_octopus,
    "balloon": carrier_balloon, "cart": carrier_cart,
}


def draw_carrier(shape, size_px, colors):
    pen = Pen(size_px, line=colors.get("line") or shade(colors["body"], 0.35))
    CARRIER_SHAPES[shape](pen, colors)
    return pen.result()


def alpha_bounds(img):
    """The box (left, top, right, bottom) of the visible pixels, in pixels."""
    return img.getchannel("A").point(lambda v: 255 if v > 40 else 0).getbbox() or (0, 0, img.width, img.height)
