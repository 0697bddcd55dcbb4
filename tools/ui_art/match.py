"""The art of the match mode: the white backdrop behind a selected object, the page of the match
tutorial (two matching shells, a tapping hand, the dotted path between them) and the confetti
backdrop's glow. Each piece returns (width, height, channels, layers) like the pieces of
tools/make_ui.py."""

from make_ui import *

SHELL = (255, 176, 140)
SHELL_RIB = (226, 120, 96)
HAND = (255, 222, 190)
PAGE_BLUE = (206, 236, 248)


def match_backdrop():
    """The white backdrop behind a selected object, 160 x 160 (1.6 units at 100 pixels a unit): a
    soft white disc, brighter at its heart, whose edge fades into the picture."""
    w = h = 160
    return w, h, 4, [
        Layer(circle(80, 80, 74), (255, 255, 255, 150), feather=10.0),
        Layer(circle(80, 80, 58), (255, 255, 255, 235), feather=6.0),
    ]


def _shell(cx, cy, s):
    """A scallop shell centred at (cx, cy), s pixels wide: a fan with ribs and a hinge."""
    fan = intersect(circle(cx, cy + 0.18 * s, 0.52 * s), box(cx - 0.6 * s, cy - 0.4 * s, cx + 0.6 * s, cy + 0.2 * s))
    hinge = box(cx - 0.16 * s, cy + 0.16 * s, cx + 0.16 * s, cy + 0.34 * s, 0.05 * s)
    body = union(fan, hinge)
    ribs = union(*[capsule(cx, cy + 0.18 * s, cx + 0.45 * s * math.sin(a), cy + 0.18 * s - 0.45 * s * math.cos(a),
                           0.022 * s) for a in (-0.9, -0.45, 0.0, 0.45, 0.9)])
    return outlined(body, SHELL, width=4.0) + [Layer(intersect(ribs, grow(body, -4)), SHELL_RIB)]


def _hand(x, y, s):
    """A hand pointing up with its fingertip at (x, y), s pixels tall."""
    finger = capsule(x, y + 0.08 * s, x, y + 0.5 * s, 0.08 * s)
    palm = box(x - 0.14 * s, y + 0.42 * s, x + 0.26 * s, y + 0.9 * s, 0.12 * s)
    knuckles = union(*[capsule(x + dx * s, y + 0.45 * s, x + dx * s, y + 0.58 * s, 0.07 * s) for dx in (0.08, 0.2)])
    thumb = capsule(x - 0.13 * s, y + 0.6 * s, x - 0.26 * s, y + 0.48 * s, 0.065 * s)
    return outlined(union(finger, palm, knuckles, thumb), HAND, width=4.0)


def match_tutorial_page():
    """The match tutorial's page, 860 x 900: a cream panel with a light blue window in which two
    matching shells lie apart, a dotted path from one to the other and a hand tapping the second;
    the rule text and the start button lie below the window."""
    w, h = 860, 900
    body = box(14, 12, w - 14, h - 24, 64)
    window = box(70, 70, w - 70, 520, 40)
    dots = union(*[circle(250 + 360 * t, 300 - 120 * math.sin(math.pi * t), 9) for t in (0.15, 0.3, 0.45, 0.6, 0.75)])
    layers = [
        Layer(shift(body, 0, 12), (0, 0, 0, 70), feather=6.0),
        Layer(grow(body, 5), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -18), CREAM),
        Layer(grow(window, 3), (150, 196, 214)),
        Layer(window, PAGE_BLUE),
        Layer(dots, (255, 255, 255, 230)),
    ]
    layers += _shell(220, 330, 170) + _shell(640, 330, 170)
    layers += [Layer(circle(640, 360, 118), (255, 255, 255, 90), feather=8.0)]
    layers += _hand(655, 375, 190)
    return w, h, 4, layers


def confetti_glow():
    """The glow behind the level-end confetti, 512 x 512: soft warm light fading outwards."""
    w = h = 512
    return w, h, 4, [
        Layer(circle(256, 256, 240), (255, 236, 170, 70), feather=60.0),
        Layer(circle(256, 256, 150), (255, 246, 210, 90), feather=40.0),
    ]


PIECES = {
    "match_backdrop": match_backdrop,
    "match_tutorial_page": match_tutorial_page,
    "confetti_glow": confetti_glow,
}
