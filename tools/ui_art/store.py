"""The store popups' pieces: the row behind a way to get a prop, the play mark of the watch-ad
button and the coin button's face."""

from make_ui import *


def store_row():
    """The row behind one way to get a prop, 800 x 200: white with a light orange rim and a dark
    line; the prop's icon sits at its left, the button at its right."""
    w, h = 800, 200
    body = box(6, 6, w - 6, h - 6, 36)
    return w, h, 4, [
        Layer(grow(body, 3), OUTLINE),
        Layer(body, (255, 214, 150)),
        Layer(grow(body, -8), WHITE),
    ]


def store_play():
    """The play mark of the watch-ad button, 96 x 96: a white disc with a dark line and a green
    triangle pointing right."""
    w = h = 96
    return w, h, 4, outlined(circle(48, 48, 42), WHITE, width=4.0) + [
        Layer(polygon([(38, 28), (38, 68), (70, 48)]), (62, 160, 64)),
    ]


def store_coin_button():
    """The coin button, 320 x 120: an orange face darker at the bottom, a dark line and a shadow;
    the coin and the price sit on it."""
    w, h = 320, 120
    body = box(8, 6, w - 8, h - 14, 46)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=3.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, vertical([(6, (255, 196, 96)), (106, (226, 126, 36))])),
        Layer(capsule(46, 26, w - 46, 26, 8), (255, 255, 255, 90)),
    ]


def store_coin():
    """A small coin for counters and prices, 72 x 72: gold with a dark line, a lighter inner ring
    and a shine."""
    w = h = 72
    return w, h, 4, outlined(circle(36, 36, 31), (246, 176, 36), width=4.0) + [
        Layer(circle(36, 36, 22), (255, 214, 92)),
        Layer(box(32, 22, 40, 50, 3), (232, 150, 28)),
        Layer(ellipse(26, 22, 8, 5), (255, 255, 255, 150)),
    ]


PIECES = {
    "store_coin": store_coin,
    "store_row": store_row,
    "store_play": store_play,
    "store_coin_button": store_coin_button,
}
