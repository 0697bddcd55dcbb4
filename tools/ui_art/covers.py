"""The covers over a find-it picture's closed areas (content/resources/Level/*Cover*.json): three
different wave sheets for the picture "ocean" and the cloud bank of every other picture, with the
mist that drifts over a cloud bank.

An area is 21 x 34.8 world units. The sheets are drawn at 12 pixels a unit and scaled up by the
templates (100 / 12), so a wave sheet is 252 x 418 pixels and fills its area exactly; the cloud
bank is one unit larger on every side (its fixed positions do not sit in the areas' centres) and
frays into puffs over that margin.
"""

import math

from make_ui import *  # noqa: F401,F403  (shapes, layers, Rand)
from make_ui import Layer, Rand, below, box, circle, ellipse, shift, smooth_union, subtract, union, vertical

COVER_PPU = 12
WAVE_W, WAVE_H = 252, 418      # 21 x 34.8 units
CLOUD_W, CLOUD_H = 300, 492    # 25 x 41 units
FOAM = (246, 252, 255)


def wave_sheet(deep, light, crest_gap, amplitude, wavelength, chop, seed, caps):
    """Rows of waves from the far top to the near bottom, each hiding the one behind: a body that
    darkens downwards, a foam crest along its top edge and spray flung above the crest. `chop`
    adds a second, shorter swell to the crest line; `caps` curls white caps onto the crests."""
    w, h = WAVE_W, WAVE_H
    rng = Rand(seed)
    layers = [Layer(box(-2, -2, w + 2, h + 2), vertical([(0, light), (h, deep)]))]
    top = -crest_gap / 2
    row = 0
    while top < h + crest_gap:
        phase = rng.uniform(0, 2 * math.pi)
        amp = amplitude * (0.7 + 0.6 * row / 12.0)
        wl = wavelength * rng.uniform(0.85, 1.15)

        def curve(x, top=top, phase=phase, amp=amp, wl=wl):
            y = top - amp * math.sin(2 * math.pi * x / wl + phase)
            if chop:
                y -= chop * math.sin(2 * math.pi * x / (wl * 0.37) + phase * 1.7)
            return y

        body = below(curve, -4, w + 4, h + 4)
        shade = tuple(min(255, int(c + (l - c) * 0.35)) for c, l in zip(deep, light))
        layers.append(Layer(body, vertical([(top - amp, light), (top + crest_gap * 1.4, shade)]), feather=1.5))
        crest = subtract(body, shift(body, 0, 4 + amp * 0.25))
        layers.append(Layer(crest, FOAM + (235,), feather=2.0))
        # Spray over the crest's high points.
        x = rng.uniform(0, wl / 2)
        while x < w:
            for _ in range(3):
                dx, dy = rng.uniform(-6, 6), rng.uniform(3, 10)
                layers.append(Layer(circle(x + dx, curve(x + dx) - dy, rng.uniform(0.9, 1.8)), FOAM + (210,), feather=1.2))
            if caps:
                cx = x + rng.uniform(-4, 4)
                cy = curve(cx)
                layers.append(Layer(subtract(circle(cx, cy + 2, 6.5), circle(cx + 2.5, cy + 4, 5)), FOAM + (230,), feather=1.5))
            x += wl * rng.uniform(0.8, 1.2)
        top += crest_gap
        row += 1
    return w, h, 4, layers


def wave_sheet_1():
    """Long, gentle swells in turquoise, the shallows of the picture's lower rows."""
    return wave_sheet(deep=(24, 120, 168), light=(92, 204, 214), crest_gap=34, amplitude=4.0, wavelength=120,
                      chop=0, seed=31, caps=False)


def wave_sheet_2():
    """Short, choppy waves in deep blue."""
    return wave_sheet(deep=(18, 64, 132), light=(64, 150, 206), crest_gap=26, amplitude=3.0, wavelength=70,
                      chop=1.6, seed=47, caps=False)


def wave_sheet_3():
    """Rolling blue-green breakers with curled white caps."""
    return wave_sheet(deep=(16, 96, 110), light=(70, 186, 170), crest_gap=40, amplitude=5.5, wavelength=96,
                      chop=0.8, seed=59, caps=True)


def cloud_bank():
    """A bank of cloud filling its area and the unit around it: bluish white puffs over a solid
    core, shaded lower down, with puffs fraying its edge over the outer unit."""
    w, h = CLOUD_W, CLOUD_H
    m = COVER_PPU  # the outer unit
    rng = Rand(83)
    rim = (184, 208, 236)
    paint = vertical([(0, (255, 255, 255)), (h, (214, 230, 248))])
    edge = []
    for x0, y0, x1, y1 in ((m, m, w - m, m), (m, h - m, w - m, h - m), (m, m, m, h - m), (w - m, m, w - m, h - m)):
        length = math.hypot(x1 - x0, y1 - y0)
        t = 0.0
        while t < length:
            f = t / length
            r = rng.uniform(9, 13)
            edge.append(circle(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, r))
            t += r * rng.uniform(1.1, 1.5)
    bank = smooth_union(edge + [box(m - 2, m - 2, w - m + 2, h - m + 2)], 6)
    layers = [Layer(shift(bank, 0, 3), rim, feather=3.0), Layer(bank, paint, feather=2.0)]
    # Billows inside the bank: rounded heaps, each with a soft shadow under it.
    for _ in range(22):
        cx, cy = rng.uniform(m + 20, w - m - 20), rng.uniform(m + 20, h - m - 20)
        heap = smooth_union([circle(cx - 18, cy + 4, rng.uniform(12, 16)), circle(cx, cy - 6, rng.uniform(16, 22)),
                             circle(cx + 20, cy + 3, rng.uniform(11, 15)), box(cx - 30, cy + 2, cx + 32, cy + 14, 7)], 8)
        layers += [Layer(shift(heap, 0, 5), (200, 218, 242, 150), feather=6.0),
                   Layer(heap, vertical([(cy - 28, (255, 255, 255)), (cy + 16, (228, 238, 251))]), feather=3.0)]
    return w, h, 4, layers


def cloud_mist():
    """A wisp of mist drifting over a cloud bank, 128 x 72: soft, mostly clear."""
    w, h = 128, 72
    wisp = union(ellipse(48, 40, 40, 18), ellipse(82, 34, 38, 16))
    return w, h, 4, [Layer(wisp, (255, 255, 255, 120), feather=18.0)]


PIECES = {
    "wave_sheet_1": wave_sheet_1,
    "wave_sheet_2": wave_sheet_2,
    "wave_sheet_3": wave_sheet_3,
    "cloud_bank": cloud_bank,
    "cloud_mist": cloud_mist,
}
