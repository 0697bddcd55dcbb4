"""The new-picture popup's pieces: the gold frame around the announced picture's thumbnail (the
thumbnails' portrait shape) and the burst badge that marks the picture as new."""

import math

from make_ui import *  # noqa: F401,F403 (the shapes, paints and colours)

GOLD_HIGH = (255, 226, 92)
GOLD_LOW = (246, 160, 24)
BURST_HIGH = (255, 132, 104)
BURST_LOW = (226, 62, 72)


def new_map_frame():
    """The thumbnail frame, 450 x 550 (the thumbnails' size): a gold rim with a dark line around a
    clear window the thumbnail shows through, a light line along the rim's top."""
    w, h = 450, 550
    outer = box(6, 6, 444, 544, 30)
    window = box(28, 28, 422, 522, 16)
    rim = subtract(outer, window)
    return w, h, 4, [
        Layer(subtract(grow(outer, 3), window), OUTLINE),
        Layer(rim, vertical([(6, GOLD_HIGH), (544, GOLD_LOW)])),
        Layer(intersect(rim, box(6, 6, 444, 18, 8)), (255, 255, 255, 110)),
        Layer(subtract(grow(window, 3), window), OUTLINE),
    ]


def rotated_square(cx, cy, half, angle):
    """A square of side 2 * half centred on (cx, cy), turned by `angle` radians."""
    points = []
    for i in range(4):
        a = angle + math.pi / 4 + i * math.pi / 2
        points.append((cx + half * math.sqrt(2) * math.cos(a), cy + half * math.sqrt(2) * math.sin(a)))
    return polygon(points)


def new_map_badge():
    """The "new" badge, 160 x 160: a red twelve-pointed burst (three turned squares) with a dark
    line, a gold disc in its middle and a white four-pointed sparkle on the disc."""
    w = h = 160
    burst = union(*(rotated_square(80, 80, 52, i * math.pi / 6) for i in range(3)))
    disc = circle(80, 80, 34)
    sparkle = union(ellipse(80, 80, 22, 5), ellipse(80, 80, 5, 22))
    return w, h, 4, [
        Layer(shift(burst, 0, 5), (0, 0, 0, 60), feather=4.0),
        Layer(grow(burst, 4), OUTLINE),
        Layer(burst, vertical([(8, BURST_HIGH), (152, BURST_LOW)])),
        Layer(grow(disc, 3), OUTLINE),
        Layer(disc, vertical([(46, GOLD_HIGH), (114, GOLD_LOW)])),
        Layer(sparkle, (255, 255, 255)),
    ]


PIECES = {"new_map_frame": new_map_frame, "new_map_badge": new_map_badge}
