"""The home shell's pieces: the tab bar and its four icons (selected and not), the red dot, the
coin pill and its plus button, the settings gear, the sub-page toggles, and the coin-exchange
pieces shared with the stores: the row's plate, the green buy button, the "+1" marker and the
reward multiplier's bar and pointer."""

from make_ui import *

GREY = (178, 178, 178)
GREEN_TOP = (134, 214, 96)
GREEN_BOTTOM = (58, 160, 64)
RED = (232, 62, 54)


def home_tab_bar():
    """The tab bar along the bottom of the home screen, 1080 x 240: cream inside an orange band with
    a dark line and rounded upper corners; its bottom runs off the screen's edge."""
    w, h = 1080, 240
    body = box(8, 14, w - 8, h + 60, 48)
    return w, h, 4, [
        Layer(shift(body, 0, -8), (0, 0, 0, 60), feather=5.0),
        Layer(grow(body, 4), OUTLINE),
        Layer(body, ORANGE),
        Layer(grow(body, -12), CREAM),
    ]


def house(cx, cy):
    roof = polygon([(cx - 46, cy - 4), (cx, cy - 46), (cx + 46, cy - 4)])
    walls = box(cx - 34, cy - 8, cx + 34, cy + 40, 6)
    return union(roof, walls)


def trophy(cx, cy):
    cup = intersect(circle(cx, cy - 18, 34), box(cx - 40, cy - 30, cx + 40, cy + 20))
    rim = box(cx - 36, cy - 34, cx + 36, cy - 22, 4)
    stem = box(cx - 7, cy + 6, cx + 7, cy + 28)
    foot = box(cx - 26, cy + 26, cx + 26, cy + 40, 5)
    handles = union(subtract(circle(cx - 36, cy - 12, 14), circle(cx - 36, cy - 12, 7)),
                    subtract(circle(cx + 36, cy - 12, 14), circle(cx + 36, cy - 12, 7)))
    return union(cup, rim, stem, foot, handles)


def calendar(cx, cy):
    page = box(cx - 40, cy - 32, cx + 40, cy + 40, 10)
    rings = union(box(cx - 24, cy - 46, cx - 14, cy - 22, 4), box(cx + 14, cy - 46, cx + 24, cy - 22, 4))
    return union(page, rings)


def star(cx, cy, r_out, r_in):
    points = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = r_out if k % 2 == 0 else r_in
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    # A star is not convex: five convex triangles around a convex pentagon.
    inner = polygon([points[k] for k in range(1, 10, 2)])
    arms = [polygon([points[(2 * k + 9) % 10], points[2 * k], points[2 * k + 1]]) for k in range(5)]
    return union(inner, *arms)


def bag(cx, cy):
    body = box(cx - 38, cy - 20, cx + 38, cy + 40, 10)
    handle = subtract(circle(cx, cy - 20, 22), circle(cx, cy - 20, 13))
    return union(body, intersect(handle, box(cx - 30, cy - 50, cx + 30, cy - 20)))


def tab_icon(shape_of, fill, extra=None):
    w = h = 128
    shape = shape_of(64, 66)
    layers = outlined(shape, fill, width=5.0)
    if extra:
        layers += extra(64, 66)
    return w, h, 4, layers


def detail_house(cx, cy, colour):
    return [Layer(box(cx - 10, cy + 12, cx + 10, cy + 40, 3), colour)]


def detail_calendar(cx, cy, colour):
    return [Layer(box(cx - 40, cy - 32, cx + 40, cy - 14, 8), colour), Layer(star(cx, cy + 14, 18, 8), colour)]


def detail_bag(cx, cy, colour):
    return [Layer(circle(cx, cy + 12, 12), colour)]


def home_tab_main():
    return tab_icon(house, GREY, lambda cx, cy: detail_house(cx, cy, (128, 128, 128)))


def home_tab_main_on():
    return tab_icon(house, (255, 186, 92), lambda cx, cy: detail_house(cx, cy, (180, 96, 40)))


def home_tab_challenge():
    return tab_icon(trophy, GREY)


def home_tab_challenge_on():
    return tab_icon(trophy, (255, 208, 64))


def home_tab_events():
    return tab_icon(calendar, GREY, lambda cx, cy: detail_calendar(cx, cy, (128, 128, 128)))


def home_tab_events_on():
    return tab_icon(calendar, WHITE, lambda cx, cy: detail_calendar(cx, cy, RED))


def home_tab_store():
    return tab_icon(bag, GREY, lambda cx, cy: detail_bag(cx, cy, (128, 128, 128)))


def home_tab_store_on():
    return tab_icon(bag, (96, 176, 236), lambda cx, cy: detail_bag(cx, cy, (255, 213, 74)))


def red_dot():
    """The red dot of a tab with news, 48 x 48: red with a white rim and a dark line."""
    w = h = 48
    return w, h, 4, [Layer(circle(24, 24, 22), OUTLINE), Layer(circle(24, 24, 19), WHITE),
                     Layer(circle(24, 24, 15), RED), Layer(ellipse(20, 18, 6, 3), (255, 255, 255, 150))]


def coin_pill():
    """The coin counter's pill, 320 x 96: a dark translucent rounded bar; the coin icon sits over its
    left end and the plus button over its right end."""
    w, h = 320, 96
    body = box(4, 8, w - 4, h - 8, (h - 16) / 2)
    return w, h, 4, [Layer(grow(body, 3), (255, 255, 255, 200)), Layer(body, (58, 46, 44, 200))]


def coin_icon():
    """The coin of the coin counter, 96 x 96: a gold disc with a darker rim, a dark line and a
    raised star."""
    w = h = 96
    return w, h, 4, outlined(circle(48, 48, 42), (236, 168, 40), width=4.0) + [
        Layer(circle(48, 48, 33), vertical([(15, (255, 226, 110)), (81, (246, 186, 52))])),
        Layer(star(48, 49, 20, 9), (236, 160, 36)),
        Layer(ellipse(36, 30, 10, 5), (255, 255, 255, 140)),
    ]


def plus_button():
    """The coin counter's plus button, 80 x 80: a green disc with a dark line and a white plus."""
    w = h = 80
    plus = union(box(26, 36, 54, 44, 3), box(36, 26, 44, 54, 3))
    return w, h, 4, outlined(circle(40, 40, 34), vertical([(6, GREEN_TOP), (74, GREEN_BOTTOM)]), width=4.0) + [
        Layer(plus, WHITE)]


def gear():
    """The settings gear, 128 x 128: white teeth and ring around a hole, with a dark line, on a
    round orange button face."""
    w = h = 128
    teeth = [polygon([(64 + r * math.cos(a + d), 64 + r * math.sin(a + d))
                      for r, d in ((30, -0.22), (44, -0.16), (44, 0.16), (30, 0.22))])
             for a in (math.radians(45 * k) for k in range(8))]
    wheel = subtract(union(circle(64, 64, 32), *teeth), circle(64, 64, 12))
    return w, h, 4, [
        Layer(circle(64, 68, 58), (0, 0, 0, 70), feather=4.0),
        Layer(circle(64, 64, 60), OUTLINE),
        Layer(circle(64, 64, 56), vertical([(8, (255, 186, 92)), (120, (222, 118, 32))])),
    ] + outlined(wheel, WHITE, width=4.0)


def subtab(fill, line):
    w, h = 360, 104
    body = box(6, 6, w - 6, h - 10, (h - 16) / 2)
    return w, h, 4, [Layer(shift(body, 0, 4), (0, 0, 0, 60), feather=3.0), Layer(grow(body, 3), line),
                     Layer(body, fill)]


def home_subtab_on():
    """The selected sub-page toggle of the main tab, 360 x 104: an orange pill."""
    return subtab(vertical([(6, (255, 186, 92)), (94, (232, 138, 48))]), OUTLINE)


def home_subtab_off():
    """An unselected sub-page toggle, 360 x 104: a white pill with a grey line."""
    return subtab(WHITE, (190, 190, 190))


def exchange_row():
    """The plate of one coin-exchange row, 920 x 260: white inside a light orange rim and a dark
    line, with a soft shadow."""
    w, h = 920, 260
    body = box(8, 6, w - 8, h - 16, 40)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 60), feather=4.0),
        Layer(grow(body, 3), OUTLINE),
        Layer(body, (255, 214, 150)),
        Layer(grow(body, -8), WHITE),
        Layer(box(40, 40, 220, h - 50, 28), (255, 240, 214)),
    ]


def button_green():
    """The buy button of a row, 300 x 128: a green rounded face, darker at the bottom, a dark line
    and a shadow."""
    w, h = 300, 128
    body = box(8, 6, w - 8, h - 16, 36)
    return w, h, 4, [
        Layer(shift(body, 0, 8), (0, 0, 0, 70), feather=4.0),
        Layer(grow(body, 3), OUTLINE),
        Layer(body, vertical([(6, GREEN_TOP), (h - 16, GREEN_BOTTOM)])),
        Layer(capsule(50, 26, w - 50, 26, 6), (255, 255, 255, 90)),
    ]


def plus_one():
    """The "+1" marker that rises after an exchange, 128 x 96: green strokes with a white rim."""
    w, h = 128, 96
    plus = union(box(10, 42, 54, 56, 4), box(25, 27, 39, 71, 4))
    one = union(box(76, 14, 92, 82, 4), polygon([(62, 30), (80, 14), (88, 26), (68, 40)]), box(64, 70, 104, 84, 4))
    mark = union(plus, one)
    return w, h, 4, [Layer(grow(mark, 6), OUTLINE), Layer(grow(mark, 3), WHITE), Layer(mark, (64, 176, 64))]


def mul_bar():
    """The reward multiplier's bar, 700 x 80: three bands from the centre out (x5 gold, x3 orange,
    x2 blue), inside a dark line."""
    w, h = 700, 80
    outer = box(4, 6, w - 4, h - 6, 30)
    layers = [Layer(grow(outer, 3), OUTLINE), Layer(outer, (96, 170, 230))]
    layers.append(Layer(intersect(outer, box(w / 2 - 150, 0, w / 2 + 150, h)), (246, 150, 64)))
    layers.append(Layer(intersect(outer, box(w / 2 - 50, 0, w / 2 + 50, h)), (255, 213, 74)))
    layers.append(Layer(capsule(40, 20, w - 40, 20, 4), (255, 255, 255, 90)))
    return w, h, 4, layers


def mul_pointer():
    """The multiplier's pointer, 48 x 120: a white arrow pointing down with a dark line."""
    w, h = 48, 120
    arrow = union(polygon([(4, 70), (44, 70), (24, 112)]), box(14, 8, 34, 74, 6))
    return w, h, 4, outlined(arrow, WHITE, width=4.0)


PIECES = {
    "home_tab_bar": home_tab_bar,
    "home_tab_main": home_tab_main,
    "home_tab_main_on": home_tab_main_on,
    "home_tab_challenge": home_tab_challenge,
    "home_tab_challenge_on": home_tab_challenge_on,
    "home_tab_events": home_tab_events,
    "home_tab_events_on": home_tab_events_on,
    "home_tab_store": home_tab_store,
    "home_tab_store_on": home_tab_store_on,
    "red_dot": red_dot,
    "coin_pill": coin_pill,
    "coin_icon": coin_icon,
    "plus_button": plus_button,
    "gear": gear,
    "home_subtab_on": home_subtab_on,
    "home_subtab_off": home_subtab_off,
    "exchange_row": exchange_row,
    "button_green": button_green,
    "plus_one": plus_one,
    "mul_bar": mul_bar,
    "mul_pointer": mul_pointer,
}
