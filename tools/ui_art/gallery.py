"""The pieces of the level galleries and their popups: the popups' panel and wide button, the
download popup's loading ring, the no-network icon, and the card's lock, spinner and retry mark."""

from make_ui import *

RED = (226, 56, 48)
GREY = (150, 150, 160)


def gallery_panel():
    """The panel of the download and no-network popups, 760 x 720 (its size on the canvas): cream
    inside an orange border with a dark line and a soft shadow below."""
    w, h = 760, 720
    body = box(10, 8, w - 10, h - 22, 56)
    return w, h, 4, [
        Layer(shift(body, 0, 10), (0, 0, 0, 70), feather=6.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -14), CREAM),
    ]


def wide_button():
    """A wide button, 300 x 120: a green pill darker at the bottom, a dark line and a highlight."""
    w, h = 300, 120
    body = box(6, 6, w - 6, h - 14, (h - 20) / 2)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=4.0),
        Layer(grow(body, 3), OUTLINE),
        Layer(body, vertical([(6, (132, 214, 100)), (h - 14, (60, 160, 66))])),
        Layer(capsule(50, 28, w - 50, 28, 9), (255, 255, 255, 100)),
    ]


def loading_ring():
    """The download popup's loading mark, 240 x 240: a thick orange ring with a dark line, for a
    radially filled image (a dim copy of it is the track)."""
    w = h = 240
    ring = subtract(circle(120, 120, 108), circle(120, 120, 76))
    return w, h, 4, outlined(ring, ORANGE, width=4.0)


def no_signal():
    """The no-network icon, 260 x 220: three grey signal arcs over a dot, struck through by a red
    bar, all with a dark line."""
    w, h = 260, 220
    cx, cy = 130, 186
    wedge = polygon([(cx, cy + 4), (cx - 220, cy - 220), (cx + 220, cy - 220)])
    arcs = [intersect(subtract(circle(cx, cy, r), circle(cx, cy, r - 22)), wedge) for r in (70, 120, 170)]
    signal = union(circle(cx, cy - 6, 18), *arcs)
    slash = capsule(54, 30, 206, 196, 12)
    return w, h, 4, outlined(signal, GREY, width=4.0) + outlined(slash, RED, width=4.0)


def card_lock():
    """The padlock of a locked level card, 160 x 200: a white shackle and a gold body with a
    keyhole, a dark line around both."""
    w, h = 160, 200
    shackle = subtract(union(circle(80, 70, 50), box(30, 70, 130, 110)), union(circle(80, 70, 30), box(50, 70, 110, 120)))
    body = box(18, 96, 142, 192, 20)
    keyhole = union(circle(80, 132, 14), box(73, 132, 87, 168, 4))
    return w, h, 4, (outlined(shackle, WHITE, width=4.0) + outlined(body, (255, 196, 64), width=4.0) +
                     [Layer(keyhole, OUTLINE)])


def card_spinner():
    """The spinner of a card whose thumbnail is on its way, 120 x 120: a white ring with a gap
    and a dark line, turned by its RotateSelf."""
    w = h = 120
    ring = subtract(circle(60, 60, 50), circle(60, 60, 34))
    gap = polygon([(60, 60), (130, 20), (130, 100)])
    return w, h, 4, outlined(subtract(ring, gap), WHITE, width=3.0)


def retry_mark():
    """The retry mark of a card whose thumbnail failed, 120 x 120: a white circular arrow with a
    dark line."""
    w = h = 120
    arc = subtract(subtract(circle(60, 62, 44), circle(60, 62, 28)), polygon([(60, 62), (120, 0), (120, 40)]))
    head = polygon([(86, 6), (114, 40), (74, 46)])
    return w, h, 4, outlined(union(arc, head), WHITE, width=4.0)


PIECES = {
    "gallery_panel": gallery_panel,
    "wide_button": wide_button,
    "loading_ring": loading_ring,
    "no_signal": no_signal,
    "card_lock": card_lock,
    "card_spinner": card_spinner,
    "retry_mark": retry_mark,
}
