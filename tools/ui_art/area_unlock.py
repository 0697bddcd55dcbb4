"""The new-area popup of a find-it picture (content/resources/Views/NewAreaUnlockView.json): its
panel with the window for the area's picture, the ribbon behind the title, the wide go button and
the cross of its close button (on the shared round button).

The panel and the ribbon are drawn at half their canvas size and stretched by the template; their
edges are soft enough for that.
"""

from make_ui import *  # noqa: F401,F403  (shapes, layers, colours)
from make_ui import CREAM, OUTLINE, ORANGE, WHITE, Layer, box, capsule, grow, outlined, polygon, shift, union, vertical

# The area picture's window in the panel (half size): the thumbnails' area pictures are 210 x 348
# at native size on the canvas, and the window leaves a margin of 12 canvas pixels round them.
WINDOW_W, WINDOW_H = 117, 186


def area_unlock_panel():
    """The popup's panel, 440 x 560 (880 x 1120 on the canvas): cream inside an orange border and a
    dark line, with a soft shadow, and a sunken sky-blue window for the area's picture above the
    middle."""
    w, h = 440, 560
    body = box(10, 8, w - 10, h - 14, 40)
    cx, cy = w / 2, h / 2 - 20
    window = box(cx - WINDOW_W / 2, cy - WINDOW_H / 2, cx + WINDOW_W / 2, cy + WINDOW_H / 2, 10)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=5.0),
        Layer(grow(body, 3), OUTLINE),
        Layer(body, vertical([(8, (255, 190, 92)), (h - 14, (232, 138, 48))])),
        Layer(grow(body, -12), CREAM),
        Layer(grow(window, 4), OUTLINE),
        Layer(window, vertical([(cy - WINDOW_H / 2, (124, 196, 240)), (cy + WINDOW_H / 2, (76, 195, 208))])),
    ]


def area_unlock_ribbon():
    """The ribbon behind the title, 460 x 110 (920 x 220 on the canvas): a red band with folded
    tails at both ends and a light stripe along its top."""
    w, h = 460, 110
    band = box(52, 14, w - 52, 84, 10)
    tails = [polygon([(8, 34), (70, 34), (70, 100), (8, 100), (30, 67)]),
             polygon([(w - 8, 34), (w - 70, 34), (w - 70, 100), (w - 8, 100), (w - 30, 67)])]
    layers = []
    for tail in tails:
        layers += [Layer(grow(tail, 3), OUTLINE), Layer(tail, (168, 52, 44))]
    layers += [Layer(shift(band, 0, 6), (0, 0, 0, 60), feather=4.0),
               Layer(grow(band, 3), OUTLINE),
               Layer(band, vertical([(14, (236, 96, 72)), (84, (196, 58, 48))])),
               Layer(capsule(70, 24, w - 70, 24, 3), (255, 255, 255, 110))]
    return w, h, 4, layers


def button_go():
    """The wide go button, 400 x 160: a green face lighter at the top, a dark line, a shadow."""
    w, h = 400, 160
    body = box(12, 10, w - 12, h - 22, 60)
    return w, h, 4, [
        Layer(shift(body, 0, 10), (0, 0, 0, 70), feather=4.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, vertical([(10, (150, 222, 96)), (h - 22, (58, 160, 64))])),
        Layer(capsule(70, 34, w - 70, 34, 8), (255, 255, 255, 90)),
    ]


def icon_close():
    """A cross, 96 x 96: white with a dark line, for a round button."""
    w = h = 96
    cross = union(capsule(26, 26, 70, 70, 9), capsule(70, 26, 26, 70, 9))
    return w, h, 4, outlined(cross, WHITE, width=5.0)


PIECES = {
    "area_unlock_panel": area_unlock_panel,
    "area_unlock_ribbon": area_unlock_ribbon,
    "area_unlock_go": button_go,
    "area_unlock_close": icon_close,
}
