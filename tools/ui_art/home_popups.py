"""The home popups' pieces: the new-events popup's calendar badge and the new-picture popup's
thumbnail frame."""

from make_ui import *

CAL_RED_HIGH = (255, 120, 110)
CAL_RED_LOW = (220, 64, 70)


def popup_calendar():
    """The new-events calendar badge, 200 x 200: a white page with a red header, two rings on
    top and a grid of day marks, one of them gold."""
    w = h = 200
    page = box(16, 30, 184, 186, 22)
    header = intersect(page, box(16, 30, 184, 78))
    rings = union(capsule(64, 18, 64, 50, 9), capsule(136, 18, 136, 50, 9))
    days = []
    for row in range(3):
        for col in range(4):
            x, y = 40 + col * 40, 100 + row * 28
            days.append(box(x - 12, y - 9, x + 12, y + 9, 5))
    return w, h, 4, [
        Layer(shift(page, 0, 6), (0, 0, 0, 60), feather=4.0),
        Layer(grow(page, 4), OUTLINE),
        Layer(page, (255, 252, 246)),
        Layer(header, vertical([(30, CAL_RED_HIGH), (78, CAL_RED_LOW)])),
        Layer(union(*days), (222, 214, 204)),
        Layer(box(108, 147, 132, 165, 5), (246, 176, 40)),
        Layer(grow(rings, 3), OUTLINE),
        Layer(rings, (200, 200, 208)),
    ]


def popup_thumb_frame():
    """The new-picture thumbnail frame, 560 x 400: a gold rim with a dark line around a clear
    window the thumbnail shows through."""
    w, h = 560, 400
    outer = box(8, 8, 552, 392, 28)
    window = box(30, 30, 530, 370, 14)
    return w, h, 4, [
        Layer(grow(outer, 3), OUTLINE),
        Layer(subtract(outer, window), vertical([(8, (255, 226, 92)), (392, (246, 160, 24))])),
        Layer(subtract(grow(window, 3), window), OUTLINE),
    ]


PIECES = {"popup_calendar": popup_calendar, "popup_thumb_frame": popup_thumb_frame}
