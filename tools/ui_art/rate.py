"""The rate prompt's pieces: the stars (empty and chosen), the heart of the invitation, the
feedback field, the wide buttons and the close mark."""

import math

from make_ui import *

GOLD_HIGH = (255, 226, 92)
GOLD_LOW = (246, 160, 24)
STAR_EMPTY = (214, 206, 196)


def star_shape(cx, cy, outer, inner):
    """A five-pointed star with a point up: the inner pentagon and the five point triangles."""
    def at(r, k):
        a = -math.pi / 2 + k * math.pi / 5
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    inner_points = [at(inner, 2 * i + 1) for i in range(5)]
    points = [polygon([at(outer, 2 * i), inner_points[i - 1], inner_points[i]]) for i in range(5)]
    return union(polygon(inner_points), *points)


def rate_star():
    """A chosen star, 120 x 120: gold, lighter at the top, with a dark line and a shine."""
    w = h = 120
    star = star_shape(60, 64, 56, 24)
    return w, h, 4, [
        Layer(shift(star, 0, 4), (0, 0, 0, 60), feather=3.0),
        Layer(grow(star, 4), OUTLINE),
        Layer(star, vertical([(8, GOLD_HIGH), (116, GOLD_LOW)])),
        Layer(ellipse(48, 46, 10, 6), (255, 255, 255, 150)),
    ]


def rate_star_empty():
    """A star not chosen, 120 x 120: the same shape in pale grey with the dark line."""
    w = h = 120
    star = star_shape(60, 64, 56, 24)
    return w, h, 4, [
        Layer(grow(star, 4), OUTLINE),
        Layer(star, STAR_EMPTY),
        Layer(grow(star, -8), (232, 226, 218)),
    ]


def rate_heart():
    """The invitation's heart, 220 x 200: red, lighter at the top, a dark line and a shine."""
    w, h = 220, 200
    heart = smooth_union([circle(70, 74, 52), circle(150, 74, 52),
                          polygon([(24, 96), (196, 96), (110, 186)])], 6)
    return w, h, 4, [
        Layer(shift(heart, 0, 6), (0, 0, 0, 60), feather=4.0),
        Layer(grow(heart, 5), OUTLINE),
        Layer(heart, vertical([(20, (255, 120, 120)), (186, (214, 48, 64))])),
        Layer(ellipse(66, 58, 18, 10), (255, 255, 255, 150)),
    ]


def rate_field():
    """The feedback field's box, 760 x 260: white with a light rim and a dark line."""
    w, h = 760, 260
    body = box(6, 6, w - 6, h - 6, 28)
    return w, h, 4, [
        Layer(grow(body, 3), OUTLINE),
        Layer(body, (238, 222, 200)),
        Layer(grow(body, -6), WHITE),
    ]


def rate_button():
    """A wide button, 400 x 120: a green face darker at the bottom, a dark line and a shadow."""
    w, h = 400, 120
    body = box(8, 6, w - 8, h - 14, 46)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=3.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, vertical([(6, (150, 222, 96)), (106, (62, 160, 64))])),
        Layer(capsule(50, 26, w - 50, 26, 8), (255, 255, 255, 90)),
    ]


def rate_close():
    """A close mark, 96 x 96: a white cross with a dark line, for a round button."""
    w = h = 96
    cross = union(capsule(26, 26, 70, 70, 9), capsule(70, 26, 26, 70, 9))
    return w, h, 4, outlined(cross, WHITE, width=5.0)


PIECES = {
    "rate_star": rate_star,
    "rate_star_empty": rate_star_empty,
    "rate_heart": rate_heart,
    "rate_field": rate_field,
    "rate_button": rate_button,
    "rate_close": rate_close,
}
