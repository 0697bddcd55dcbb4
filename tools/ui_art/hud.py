"""The find-it HUD's interface art: the icons of its store and settings buttons (drawn on
"UI/button_round"), the plate of the level progress under the top bar and the next-area hint.
The rest of the HUD reuses the level pieces of make_ui.py (top_bar, item_bar, item_cell,
count_badge, tick, progress_frame, progress_fill, arrow_up, arrow_down, button_round, ...) and the
props' button art."""

import math

from make_ui import *  # noqa: F401,F403 (the shapes, paints and colours)

GOLD = (250, 196, 64)
SKY = (92, 170, 235)


def icon_settings():
    """A gear, 96 x 96: white with a dark line, for a round button; eight teeth and a hole."""
    w = h = 96
    c = 48
    teeth = [capsule(c + 20 * math.cos(a), c + 20 * math.sin(a), c + 34 * math.cos(a), c + 34 * math.sin(a), 8)
             for a in [i * math.pi / 4 for i in range(8)]]
    gear = subtract(union(circle(c, c, 27), *teeth), circle(c, c, 11))
    return w, h, 4, outlined(gear, WHITE, width=5.0)


def icon_store():
    """A shopping bag, 96 x 96: white with a dark line and a gold coin on its front, for a round
    button."""
    w = h = 96
    bag = box(18, 34, 78, 86, 8)
    handle = subtract(circle(48, 34, 19), circle(48, 34, 12))
    handle = intersect(handle, box(0, 0, 96, 34))
    return w, h, 4, outlined(union(bag, handle), WHITE, width=5.0) + outlined(circle(48, 60, 13), GOLD, width=3.0)


def progress_plate():
    """The plate of the level progress under the top bar, 520 x 96: cream with an orange rim, a
    dark line and a soft shadow; the fill bar and the "found/target" text lie on it."""
    w, h = 520, 96
    return w, h, 4, [
        Layer(box(8, 14, w - 8, h - 2, 40), (0, 0, 0, 60), feather=4.0),
        Layer(box(6, 6, w - 6, h - 10, 40), OUTLINE),
        Layer(box(10, 10, w - 10, h - 14, 36), (246, 158, 60)),
        Layer(box(16, 16, w - 16, h - 20, 30), (255, 246, 226)),
    ]


def next_area_hint():
    """The next-area hint, 120 x 120: a sky-blue disc with a dark line and a white padlock,
    telling that more of the picture opens with more finds."""
    w = h = 120
    c = 60
    shackle = intersect(subtract(circle(c, 50, 20), circle(c, 50, 12)), box(0, 0, w, 52))
    body = box(34, 50, 86, 88, 8)
    return w, h, 4, outlined(circle(c, c, 54), SKY, width=4.0) + outlined(union(shackle, body), WHITE, width=4.0)


PIECES = {
    "icon_settings": icon_settings,
    "icon_store": icon_store,
    "progress_plate": progress_plate,
    "next_area_hint": next_area_hint,
}
