"""The level-complete popup and the lives: the popups' panel, the title ribbon, the wide main button, the close
button's cross, the gold life star, the empty star of the out-of-lives popup and the play icon of
its watch button."""

import math

from make_ui import *

GOLD_LIGHT = (255, 224, 92)
GOLD_DARK = (236, 150, 28)
RIBBON_LIGHT = (236, 86, 86)
RIBBON_DARK = (186, 44, 52)
GREEN_LIGHT = (140, 214, 92)
GREEN_DARK = (58, 160, 64)


def star_points(cx, cy, outer, inner, turn=-math.pi / 2):
    """The ten corners of a five-pointed star around (cx, cy), the first point straight up."""
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star_shape(cx, cy, outer, inner):
    """A five-pointed star as the union of its centre and its five point triangles (each convex)."""
    p = star_points(cx, cy, outer, inner)
    inner_ring = [p[i] for i in range(1, 10, 2)]
    shapes = [polygon(inner_ring)]
    for i in range(0, 10, 2):
        shapes.append(polygon([p[i - 1], p[i], p[(i + 1) % 10]]))
    return union(*shapes)


def popup_panel():
    """The body of the level-complete and out-of-lives popups, 880 x 1040 (their size on the
    canvas): cream inside an orange border and a dark line, a soft shadow below."""
    w, h = 880, 1040
    body = box(12, 10, w - 12, h - 24, 56)
    return w, h, 4, [
        Layer(shift(body, 0, 12), (0, 0, 0, 70), feather=6.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -16), CREAM),
    ]


def ribbon():
    """The title ribbon of the level-complete popup, 900 x 200: a red band with folded ends, a
    dark line and a light stripe along its top."""
    w, h = 900, 200
    band = box(90, 30, 810, 150, 18)
    # The ends, each a box with a notch cut into its outer side.
    left = subtract(box(10, 70, 130, 180), polygon([(4, 64), (4, 186), (54, 125)]))
    right = subtract(box(770, 70, 890, 180), polygon([(896, 64), (896, 186), (846, 125)]))
    return w, h, 4, [
        Layer(shift(union(band, left, right), 0, 10), (0, 0, 0, 60), feather=5.0),
        Layer(grow(left, 4), OUTLINE),
        Layer(left, RIBBON_DARK),
        Layer(grow(right, 4), OUTLINE),
        Layer(right, RIBBON_DARK),
        Layer(grow(band, 4), OUTLINE),
        Layer(band, vertical([(30, RIBBON_LIGHT), (150, RIBBON_DARK)])),
        Layer(capsule(120, 48, 780, 48, 5), (255, 255, 255, 110)),
    ]


def button_wide():
    """The popup's main button, 520 x 160: a green face darker at the bottom, a dark line, a
    shadow and a light stripe."""
    w, h = 520, 160
    body = box(10, 8, w - 10, 142, 60)
    return w, h, 4, [
        Layer(shift(body, 0, 10), (0, 0, 0, 70), feather=4.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, vertical([(8, GREEN_LIGHT), (142, GREEN_DARK)])),
        Layer(capsule(70, 36, w - 70, 36, 8), (255, 255, 255, 100)),
    ]


def icon_close():
    """A cross, 96 x 96: white with a dark line, for a round close button."""
    w = h = 96
    cross = union(capsule(24, 24, 72, 72, 9), capsule(72, 24, 24, 72, 9))
    return w, h, 4, outlined(cross, WHITE, width=5.0)


def star():
    """A gold life star, 128 x 128: lighter at the top, a dark line and a shine."""
    w = h = 128
    body = star_shape(64, 68, 58, 25)
    return w, h, 4, [
        Layer(grow(body, 4), OUTLINE),
        Layer(body, vertical([(10, GOLD_LIGHT), (120, GOLD_DARK)])),
        Layer(ellipse(52, 50, 10, 6), (255, 255, 255, 150)),
    ]


def star_empty():
    """The empty star of the out-of-lives popup, 320 x 320: a grey hollow star with a dark line."""
    w = h = 320
    body = star_shape(160, 170, 146, 62)
    hole = star_shape(160, 172, 96, 41)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 50), feather=6.0),
        Layer(grow(body, 5), OUTLINE),
        Layer(body, vertical([(20, (206, 206, 214)), (300, (150, 150, 164))])),
        Layer(grow(hole, 4), OUTLINE),
        Layer(hole, (236, 232, 224)),
    ]


def icon_play():
    """A play triangle, 96 x 96: white with a dark line, for the watch-ad button."""
    w = h = 96
    return w, h, 4, outlined(polygon([(28, 18), (28, 78), (80, 48)]), WHITE, width=5.0)


PIECES = {
    "popup_panel": popup_panel,
    "ribbon": ribbon,
    "button_wide": button_wide,
    "icon_close": icon_close,
    "star": star,
    "star_empty": star_empty,
    "icon_play": icon_play,
}
