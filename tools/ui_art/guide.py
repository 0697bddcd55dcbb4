"""The first-level guide's art: the arrow that bobs over what to tap, the pointing hand of step 1,
the open and pinching hands of the zoom step, and the panel and button of the step texts."""

from make_ui import *  # noqa: F401,F403 (the shapes, paints and colours)

SKIN = (255, 222, 186)
SKIN_SHADE = (240, 192, 150)
YELLOW = (255, 212, 64)
GREEN_TOP = (132, 214, 96)
GREEN_BOTTOM = (62, 160, 70)


def guide_arrow():
    """The arrow pointing down at what to tap, 96 x 120: yellow with a dark line and a shine."""
    w, h = 96, 120
    arrow = union(box(30, 8, 66, 70, 8), polygon([(8, 62), (88, 62), (48, 112)]))
    return w, h, 4, [Layer(shift(arrow, 0, 5), (0, 0, 0, 60), feather=4.0)] + outlined(arrow, YELLOW, width=4.0) + [
        Layer(box(38, 16, 46, 60, 4), (255, 255, 255, 120)),
    ]


def folded_fingers(x0, x1, top):
    """Three folded fingers along the top of a palm, left to right."""
    step = (x1 - x0) / 3
    return [capsule(x0 + step * (i + 0.5), top, x0 + step * (i + 0.5), top + 18, step / 2 - 1) for i in range(3)]


def guide_hand():
    """The pointing hand of step 1, 160 x 200: the index finger up, the other fingers folded, the
    thumb at the side; skin with a dark line."""
    w, h = 160, 200
    palm = box(46, 96, 134, 184, 26)
    index = capsule(64, 22, 64, 110, 15)
    thumb = capsule(48, 150, 22, 112, 14)
    hand = union(palm, index, thumb, *folded_fingers(80, 134, 96))
    return w, h, 4, outlined(hand, SKIN, width=4.0) + [
        Layer(capsule(100, 100, 100, 112, 1.5), SKIN_SHADE),
        Layer(capsule(118, 100, 118, 112, 1.5), SKIN_SHADE),
        Layer(ellipse(64, 30, 7, 5), (255, 255, 255, 130)),
    ]


def pinch_hand(thumb_tip, index_tip):
    """A hand of the zoom step, 200 x 220: the palm low, thumb and index finger reaching up to
    their tips, the other fingers folded."""
    w, h = 200, 220
    palm = box(62, 118, 150, 206, 28)
    index = capsule(120, 124, index_tip[0], index_tip[1], 14)
    thumb = capsule(74, 150, thumb_tip[0], thumb_tip[1], 14)
    hand = union(palm, index, thumb, *folded_fingers(100, 150, 120))
    return w, h, 4, outlined(hand, SKIN, width=4.0) + [
        Layer(circle(index_tip[0], index_tip[1], 5), (255, 255, 255, 120)),
    ]


def guide_hand_open():
    """The zoom step's hand with thumb and index finger spread apart."""
    return pinch_hand((26, 70), (168, 30))


def guide_hand_pinch():
    """The zoom step's hand pinching: thumb and index finger tips together."""
    return pinch_hand((92, 58), (108, 50))


def guide_panel():
    """The panel behind a step's text, 900 x 300: cream inside an orange rim, a dark line and a
    soft shadow."""
    w, h = 900, 300
    body = box(10, 8, w - 10, h - 16, 40)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=5.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -10), CREAM),
    ]


def guide_button():
    """The button that goes on to the next step, 360 x 120: a green pill with a dark line, a shine
    and a shadow."""
    w, h = 360, 120
    body = box(8, 6, w - 8, h - 16, 48)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=4.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, vertical([(6, GREEN_TOP), (h - 16, GREEN_BOTTOM)])),
        Layer(capsule(52, 28, w - 52, 28, 10), (255, 255, 255, 80)),
    ]


PIECES = {
    "guide_arrow": guide_arrow,
    "guide_hand": guide_hand,
    "guide_hand_open": guide_hand_open,
    "guide_hand_pinch": guide_hand_pinch,
    "guide_panel": guide_panel,
    "guide_button": guide_button,
}
