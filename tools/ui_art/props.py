"""The props' interface art: the prop buttons of the HUDs and popups, their badges, the reward
widgets' glow, and the magnifier circle shown over a hinted item in the picture.

The buttons are plates only: the prop's icon ("Props/hint", "Props/hourglass") is an image of its
own on top, loaded by the button at run time."""

from make_ui import *  # noqa: F401,F403 (the shapes, paints and colours)

BUTTON_SIZE = 160
BADGE_SIZE = 64
RED = (230, 72, 60)
BADGE_GREEN = (84, 190, 80)


def prop_button(face_top, face_bottom, rim):
    """A round prop button, 160 x 160: a light rim ring around a coloured face, a dark line, a
    shadow and a shine; the middle stays plain for the prop's icon."""
    s = BUTTON_SIZE
    c = s / 2
    return s, s, 4, [
        Layer(circle(c, c + 8, 72), (0, 0, 0, 70), feather=4.0),
        Layer(circle(c, c - 2, 74), OUTLINE),
        Layer(circle(c, c - 2, 70), rim),
        Layer(circle(c, c - 2, 60), vertical([(18, face_top), (142, face_bottom)])),
        Layer(ellipse(c, 40, 38, 14), (255, 255, 255, 80)),
    ]


def prop_magnifier_button():
    """The magnifier button's plate, 160 x 160: a sky-blue face in a white rim (the lens icon
    "Props/hint" sits on it)."""
    return prop_button((150, 214, 250), (54, 140, 214), (250, 250, 255))


def prop_hourglass_button():
    """The hourglass button's plate, 160 x 160: a violet face in a white rim (the icon
    "Props/hourglass" sits on it)."""
    return prop_button((206, 168, 250), (124, 84, 204), (250, 250, 255))


def prop_plus_badge():
    """The "get more" badge of a prop button with no stock, 64 x 64: a green disc with a dark
    line and a white plus."""
    s = BADGE_SIZE
    c = s / 2
    plus = union(capsule(c - 14, c, c + 14, c, 5), capsule(c, c - 14, c, c + 14, 5))
    return s, s, 4, outlined(circle(c, c, 27), BADGE_GREEN, width=3.0) + [Layer(plus, WHITE)]


def prop_count_badge():
    """The count badge of a prop button with stock, 64 x 64: a red disc with a dark line and a
    light shine; the count is a text on it."""
    s = BADGE_SIZE
    c = s / 2
    return s, s, 4, outlined(circle(c, c, 27), RED, width=3.0) + [
        Layer(ellipse(c, c - 13, 15, 6), (255, 255, 255, 90)),
    ]


def reward_glow():
    """The glow behind a reward's icon, 240 x 240: soft golden rays around a warm halo."""
    s = 240
    c = s / 2
    rays = []
    for k in range(8):
        a = k * math.pi / 4
        rays.append(polygon([(c, c), (c + 112 * math.cos(a - 0.16), c + 112 * math.sin(a - 0.16)),
                             (c + 112 * math.cos(a + 0.16), c + 112 * math.sin(a + 0.16))]))
    return s, s, 4, [
        Layer(union(*rays), (255, 228, 120, 80), feather=10.0),
        Layer(circle(c, c, 86), (255, 226, 110, 110), feather=24.0),
        Layer(circle(c, c, 52), (255, 246, 190, 170), feather=14.0),
    ]


def magnifier_circle():
    """The magnifier circle over a hinted item, 300 x 300 (3 units wide in the picture at 100
    pixels a unit): a bright ring with a dark line on both sides, a soft warm halo outside it and
    a faint light inside; the middle stays clear so the item shows through."""
    s = 300
    c = s / 2
    ring = subtract(circle(c, c, 122), circle(c, c, 104))
    return s, s, 4, [
        Layer(subtract(circle(c, c, 134), circle(c, c, 96)), (255, 236, 140, 150), feather=24.0),
        Layer(circle(c, c, 100), (255, 255, 255, 40), feather=10.0),
        Layer(grow(ring, 3), OUTLINE),
        Layer(ring, vertical([(28, (255, 250, 214)), (272, (255, 196, 72))])),
        Layer(intersect(subtract(circle(c, c, 118), circle(c, c, 110)), box(0, 0, c, c)), (255, 255, 255, 200)),
    ]


PIECES = {
    "prop_magnifier_button": prop_magnifier_button,
    "prop_hourglass_button": prop_hourglass_button,
    "prop_plus_badge": prop_plus_badge,
    "prop_count_badge": prop_count_badge,
    "reward_glow": reward_glow,
    "magnifier_circle": magnifier_circle,
}
