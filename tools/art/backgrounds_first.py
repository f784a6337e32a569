#!/usr/bin/python3
"""The single background of each first-game volume (and of the opening
puzzle, volume 1000): calm pastel scenes and patterns of the volume's theme,
vol{v}/bg.png."""
import math
import random
import sys

import landmarks as lm
import scenery as sc
from draw import canvas, fill, heart_path, polygon, rgb, rounded_rect, save, star_path

SCENES = {}


def scene(volume):
    def register(draw):
        SCENES[volume] = draw
        return draw
    return register


def scatter(ctx, seed, count, motif, colours, size=(30, 70)):
    """Motifs on a jittered grid, so they spread evenly without lining up."""
    rng = random.Random(seed)
    side = int(math.sqrt(count))
    step = sc.SIZE / side
    for i in range(side):
        for j in range(side):
            x = (i + 0.5 + rng.uniform(-0.35, 0.35)) * step
            y = (j + 0.5 + rng.uniform(-0.35, 0.35)) * step
            motif(ctx, x, y, rng.uniform(*size), rng.choice(colours), rng)


def dot(ctx, x, y, s, colour, rng):
    ctx.arc(x, y, s / 2, 0, 2 * math.pi)
    fill(ctx, colour)


def star_motif(ctx, x, y, s, colour, rng):
    star_path(ctx, x, y, s / 2, s / 4.5, turn=rng.uniform(0, math.pi))
    fill(ctx, colour)


def heart_motif(ctx, x, y, s, colour, rng):
    heart_path(ctx, x, y, s)
    fill(ctx, colour)


def note_motif(ctx, x, y, s, colour, rng):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.35)
    ctx.scale(1.3, 1)
    ctx.arc(0, 0, s * 0.22, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, colour)
    ctx.rectangle(x + s * 0.2, y - s * 0.9, s * 0.07, s * 0.9)
    fill(ctx, colour)
    ctx.move_to(x + s * 0.27, y - s * 0.9)
    ctx.curve_to(x + s * 0.5, y - s * 0.7, x + s * 0.6, y - s * 0.55, x + s * 0.45, y - s * 0.35)
    ctx.set_line_width(s * 0.07)
    ctx.set_source_rgba(*rgb(colour))
    ctx.stroke()


def confetti_motif(ctx, x, y, s, colour, rng):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(rng.uniform(0, math.pi))
    shape = rng.randrange(3)
    if shape == 0:
        rounded_rect(ctx, -s / 2, -s / 6, s, s / 3, s / 8)
    elif shape == 1:
        ctx.arc(0, 0, s / 3, 0, 2 * math.pi)
    else:
        ctx.move_to(0, -s / 2.5)
        ctx.line_to(s / 2.5, s / 3)
        ctx.line_to(-s / 2.5, s / 3)
        ctx.close_path()
    ctx.restore()
    fill(ctx, colour)


def bubble_motif(ctx, x, y, s, colour, rng):
    ctx.arc(x, y, s / 2, 0, 2 * math.pi)
    ctx.set_line_width(4)
    ctx.set_source_rgba(*rgb(colour, 0.7))
    ctx.stroke()
    ctx.arc(x - s * 0.18, y - s * 0.18, s * 0.08, 0, 2 * math.pi)
    fill(ctx, colour, 0.7)


def leaf_motif(ctx, x, y, s, colour, rng):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(rng.uniform(0, 2 * math.pi))
    ctx.move_to(0, -s / 2)
    ctx.curve_to(s * 0.4, -s * 0.2, s * 0.3, s * 0.3, 0, s / 2)
    ctx.curve_to(-s * 0.3, s * 0.3, -s * 0.4, -s * 0.2, 0, -s / 2)
    ctx.restore()
    fill(ctx, colour)


def snowflake_motif(ctx, x, y, s, colour, rng):
    ctx.set_line_width(max(3, s * 0.08))
    ctx.set_source_rgba(*rgb(colour))
    for k in range(3):
        a = k * math.pi / 3 + rng.uniform(0, 0.2)
        ctx.move_to(x - math.cos(a) * s / 2, y - math.sin(a) * s / 2)
        ctx.line_to(x + math.cos(a) * s / 2, y + math.sin(a) * s / 2)
    ctx.stroke()


@scene(5)
def spring_garden(ctx):
    sc.sky(ctx, "#bfe3f5", "#f4fbef", 1000)
    sc.clouds(ctx, 1, 5, 200, 650)
    sc.hills(ctx, 950, 60, "#bfe0a6", 11)
    sc.hills(ctx, 1080, 50, "#a6d48f", 12)
    sc.flowers(ctx, 1, 1100, 1600, ["#f7a8b8", "#ffe08a", "#ffffff", "#c9b3f0"], 260, 12)


@scene(6)
def under_the_sea(ctx):
    sc.sky(ctx, "#bde9f0", "#8fcfe0")
    scatter(ctx, 2, 64, bubble_motif, ["#ffffff"], (20, 60))
    sc.hills(ctx, 1300, 40, "#f2dfb4", 21)


@scene(7)
def starry_space(ctx):
    sc.sky(ctx, "#c6c4ec", "#f6e6f0")
    sc.stars(ctx, 5, 160, 1600, "#ffffff")
    scatter(ctx, 5, 36, star_motif, ["#fff3c4", "#ffffff"], (30, 70))
    ringed_planet(ctx, 1120, 480, 110, "#f4c9a8", "#d9b3e6")
    ringed_planet(ctx, 420, 1150, 60, "#b9d8f2", "#f6e2b0")
    ctx.arc(560, 560, 34, 0, 2 * math.pi)
    fill(ctx, "#fff3d6")


@scene(1)
def farm_fields(ctx):
    sc.sky(ctx, "#bfe2f6", "#fbf5e0", 950)
    sc.clouds(ctx, 6, 5, 200, 600)
    sc.hills(ctx, 920, 40, "#cfe3a0", 61)
    lm.cottage(ctx, 1000, 960, 200, "#f3e3cf", "#e08d74", "#a0826d")
    sc.round_tree(ctx, 700, 980, 220, "#9cc97f", "#8a6a50")
    sc.ground(ctx, 990, "#f1dc99")
    sc.rows_to_horizon(ctx, 800, 990, 1800, "#e6c97a", 12, 0.3)


@scene(107)
def sprinkles(ctx):
    sc.sky(ctx, "#fff4dc", "#fdeaf0")
    scatter(ctx, 8, 121, confetti_motif, ["#f7b2a8", "#a8d8f0", "#bfe3a6", "#fde08a", "#d5c0f2"], (30, 60))


@scene(103)
def quiet_pond(ctx):
    sc.sky(ctx, "#d6efe4", "#f4fbf2", 800)
    sc.hills(ctx, 700, 40, "#b9dcb0", 1031)
    sc.water(ctx, 800, "#b7e0e3", "#9fd1d8", "#ffffff", 103)
    rng = random.Random(103)
    for _ in range(14):
        x, y, r = rng.uniform(0, 1600), rng.uniform(900, 1600), rng.uniform(40, 80)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1, 0.55)
        ctx.move_to(0, 0)
        a = rng.uniform(0, 2 * math.pi)
        ctx.arc(0, 0, r, a + 0.4, a + 2 * math.pi)
        ctx.close_path()
        ctx.restore()
        fill(ctx, "#9fcf8f")
    for x in (180, 240, 300, 1330, 1400):
        top = 600 + (x * 13) % 120
        ctx.rectangle(x - 4, top, 8, 860 - top)
        fill(ctx, "#8fba7f")
        rounded_rect(ctx, x - 14, top + 20, 28, 90, 14)
        fill(ctx, "#b8916a")


@scene(8)
def music_notes(ctx):
    sc.sky(ctx, "#e4e7fb", "#f8f0fb")
    for k in range(5):
        for y0 in (420, 980):
            ctx.rectangle(0, y0 + k * 36, sc.SIZE, 4)
            fill(ctx, "#cfd3ef")
    scatter(ctx, 104, 36, note_motif, ["#b9b3e8", "#f0b6cf", "#a9d3ec"], (60, 110))


@scene(106)
def jungle(ctx):
    sc.sky(ctx, "#d5f0d6", "#f5fbea", 900)
    scatter(ctx, 106, 49, leaf_motif, ["#b6dfb0", "#a2d5a8", "#c7e6b4"], (60, 120))
    for x in (150, 380, 1250, 1470):
        sc.palm(ctx, x, 1300, 600, "#86bf8a", 0.1 if x < 800 else -0.1)
    sc.hills(ctx, 1200, 50, "#9fd09a", 1071)


@scene(17)
def islands_at_sea(ctx):
    sc.sky(ctx, "#a9dcf2", "#f3fbfc", 950)
    sc.sun(ctx, 500, 520, 90, "#fff4cc")
    sc.clouds(ctx, 17, 4, 250, 600)
    sc.water(ctx, 950, "#84c9e2", "#5fb0d3", "#ffffff", 17)
    for x, w in ((1050, 460), (1350, 260)):
        ctx.save()
        ctx.translate(x, 960)
        ctx.scale(1, 0.35)
        ctx.arc(0, 0, w / 2, math.pi, 2 * math.pi)
        ctx.restore()
        fill(ctx, "#f2dfb0")
    sc.palm(ctx, 1060, 950, 300, "#7fb98a", -0.1)
    sc.palm(ctx, 1120, 955, 240, "#7fb98a", 0.15)
    ctx.save()
    ctx.translate(620, 1180)
    ctx.rotate(-0.5)
    rounded_rect(ctx, -70, -28, 140, 56, 26)
    fill(ctx, "#a8d8c0", 0.9)
    rounded_rect(ctx, 66, -12, 40, 24, 6)
    fill(ctx, "#a8d8c0", 0.9)
    rounded_rect(ctx, 100, -14, 18, 28, 4)
    fill(ctx, "#b8916a")
    rounded_rect(ctx, -40, -14, 70, 28, 8)
    fill(ctx, "#fdf3dc")
    ctx.restore()


@scene(1000)
def old_map(ctx):
    sc.sky(ctx, "#f6ebd2", "#efdfbf")
    ctx.set_line_width(3)
    ctx.set_source_rgba(*rgb("#dcc8a0"))
    for k in range(0, sc.SIZE + 1, 100):
        ctx.move_to(k, 0)
        ctx.line_to(k, sc.SIZE)
        ctx.move_to(0, k)
        ctx.line_to(sc.SIZE, k)
    ctx.stroke()
    c = sc.SIZE / 2
    ctx.arc(c, c, 330, 0, 2 * math.pi)
    ctx.set_line_width(8)
    ctx.set_source_rgba(*rgb("#d2b98a"))
    ctx.stroke()
    for r, colour in ((300, "#e2cc9f"), (200, "#d6bb8a")):
        star_path(ctx, c, c, r, r * 0.16, points=8 if r == 200 else 4)
        fill(ctx, colour)
    sc.wash(ctx, "#f6ebd2", 0.25)

def ringed_planet(ctx, x, y, r, body, ring):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill(ctx, body)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.35)
    ctx.scale(1, 0.28)
    ctx.arc(0, 0, r * 1.7, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_line_width(r * 0.16)
    ctx.set_source_rgba(*rgb(ring))
    ctx.stroke()


def apple_tree(ctx, x, base, h, rng):
    sc.round_tree(ctx, x, base, h, "#a9d48e", "#9a7a5c")
    for _ in range(7):
        ax = x + rng.uniform(-0.28, 0.28) * h
        ay = base - h * rng.uniform(0.55, 0.95)
        ctx.arc(ax, ay, h * 0.035, 0, 2 * math.pi)
        fill(ctx, rng.choice(["#f08f86", "#f6c66f"]))


@scene(2)
def orchard(ctx):
    sc.sky(ctx, "#c9e9f6", "#f6fbef", 1000)
    sc.clouds(ctx, 2, 4, 200, 600)
    sc.hills(ctx, 960, 50, "#c5e2a8", 21)
    rng = random.Random(2)
    for x in range(90, 1600, 280):
        apple_tree(ctx, x, sc.ridge_y(x, 1060, 40, 22) + 30, 330, rng)
    sc.hills(ctx, 1060, 40, "#b4d995", 22)
    sc.flowers(ctx, 2, 1150, 1600, ["#f7c4b8", "#ffffff"], 120, 9)


def gingham(ctx, corners, cells, light, dark):
    """A checked cloth on the grass, seen in perspective: corners are its far left, far right,
    near right and near left points."""
    (fl, fr, nr, nl) = corners

    def point(u, v):  # u across, v from far (0) to near (1)
        left = (fl[0] + (nl[0] - fl[0]) * v, fl[1] + (nl[1] - fl[1]) * v)
        right = (fr[0] + (nr[0] - fr[0]) * v, fr[1] + (nr[1] - fr[1]) * v)
        return left[0] + (right[0] - left[0]) * u, left[1] + (right[1] - left[1]) * u

    polygon(ctx, [fl, fr, nr, nl])
    fill(ctx, "#fffaf3")
    for i in range(cells):
        for j in range(cells):
            if i % 2 and j % 2:
                colour = dark
            elif i % 2 or j % 2:
                colour = light
            else:
                continue
            polygon(ctx, [point(i / cells, j / cells), point((i + 1) / cells, j / cells),
                          point((i + 1) / cells, (j + 1) / cells), point(i / cells, (j + 1) / cells)])
            fill(ctx, colour)


def basket(ctx, x, base, w):
    h = w * 0.55
    ctx.set_line_width(w * 0.06)
    ctx.set_source_rgba(*rgb("#b9895a"))
    ctx.arc(x, base - h, w * 0.36, math.pi, 2 * math.pi)
    ctx.stroke()
    polygon(ctx, [(x - w / 2, base - h), (x + w / 2, base - h), (x + w * 0.42, base), (x - w * 0.42, base)])
    fill(ctx, "#d9a66c")
    for k in range(1, 4):
        ctx.rectangle(x - w * 0.47, base - h + k * h / 4, w * 0.94, w * 0.025)
    fill(ctx, "#c28f58")
    rounded_rect(ctx, x - w * 0.54, base - h - w * 0.06, w * 1.08, w * 0.1, w * 0.04)
    fill(ctx, "#c28f58")


@scene(3)
def picnic(ctx):
    """A picnic on a checked cloth in a summer meadow: the food volume's day out."""
    sc.sky(ctx, "#c5e6f6", "#fbf6e8", 900)
    sc.sun(ctx, 1230, 430, 70, "#fff2c6")
    sc.clouds(ctx, 31, 4, 200, 560)
    sc.hills(ctx, 860, 50, "#cfe6b0", 32)
    for x, h in ((180, 300), (1420, 340)):
        sc.round_tree(ctx, x, sc.ridge_y(x, 900, 30, 33) + 40, h, "#a3d08c", "#9a7a5c")
    sc.hills(ctx, 900, 30, "#bfe09f", 33)
    sc.flowers(ctx, 34, 920, 1600, ["#ffffff", "#ffe08a", "#f7b9c8"], 160, 9)
    gingham(ctx, [(500, 990), (1100, 990), (1340, 1280), (260, 1280)], 8, "#f6c3ba", "#ee9f94")
    basket(ctx, 640, 1090, 240)
    for x, y, r, colour in ((900, 1080, 40, "#f08f86"), (975, 1100, 36, "#f6c66f"),
                            (1030, 1170, 38, "#a8d58c")):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        fill(ctx, colour)
        ctx.arc(x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * math.pi)
        fill(ctx, "#ffffff", 0.45)
    rounded_rect(ctx, 770, 1180, 150, 50, 16)  # a sandwich
    fill(ctx, "#f3d9a4")
    ctx.rectangle(770, 1200, 150, 10)
    fill(ctx, "#9fcf84")
    sc.wash(ctx, "#ffffff", 0.15)


@scene(4)
def cosy_room(ctx):
    """Striped wallpaper over a shelf: the everyday things of the volume at home."""
    sc.sky(ctx, "#fbf1e4", "#fbf1e4")
    for x in range(0, sc.SIZE, 120):
        ctx.rectangle(x, 0, 60, sc.SIZE)
    fill(ctx, "#f3e2cc", 0.8)
    scatter(ctx, 4, 64, dot, ["#f2cfa8", "#e9d8f2", "#cfe6dc"], (16, 26))
    rounded_rect(ctx, 260, 520, 420, 340, 20)
    fill(ctx, "#d9ecf6")
    ctx.rectangle(466, 520, 8, 340)
    ctx.rectangle(260, 686, 420, 8)
    fill(ctx, "#f7efe4")
    ctx.rectangle(0, 1130, sc.SIZE, 30)
    fill(ctx, "#d8b994")
    for x, h, colour in ((980, 150, "#f0b8a8"), (1040, 180, "#b9d3ea"), (1105, 130, "#f3d58f"),
                         (1160, 165, "#c9b3e6")):
        rounded_rect(ctx, x, 1130 - h, 52, h, 6)
        fill(ctx, colour)
    sc.ground(ctx, 1160, "#f1e4d0")


@scene(101)
def playing_field(ctx):
    """Mown stripes and the lines of a pitch."""
    sc.sky(ctx, "#d2ecf7", "#f3fbf4", 700)
    sc.clouds(ctx, 101, 4, 150, 500)
    sc.ground(ctx, 700, "#c6e5b0")
    for k in range(0, 12, 2):
        polygon(ctx, [(k * 160 - 400, sc.SIZE), (k * 160 + 160 - 400, sc.SIZE),
                      (800 + (k - 5) * 60, 700), (800 + (k - 6) * 60, 700)])
    fill(ctx, "#b7dc9f")
    ctx.set_line_width(10)
    ctx.set_source_rgba(*rgb("#ffffff", 0.85))
    ctx.move_to(0, 1050)
    ctx.line_to(sc.SIZE, 1050)
    ctx.save()
    ctx.translate(800, 1050)
    ctx.scale(1, 0.3)
    ctx.arc(0, 0, 300, 0, 2 * math.pi)
    ctx.restore()
    ctx.stroke()
    sc.wash(ctx, "#ffffff", 0.15)


@scene(102)
def country_road(ctx):
    """A road winding over the hills for the vehicles."""
    sc.sky(ctx, "#c4e4f6", "#f5fafc", 950)
    sc.sun(ctx, 1180, 420, 80, "#fff4d2")
    sc.clouds(ctx, 102, 4, 200, 600)
    sc.hills(ctx, 900, 60, "#c9e3b5", 1021)
    sc.hills(ctx, 1010, 50, "#b8dba0", 1022)
    ctx.move_to(650, 1000)
    ctx.curve_to(1100, 1150, 200, 1300, 700, sc.SIZE)
    ctx.set_line_width(140)
    ctx.set_source_rgba(*rgb("#d9d4cc"))
    ctx.stroke()
    ctx.move_to(650, 1000)
    ctx.curve_to(1100, 1150, 200, 1300, 700, sc.SIZE)
    ctx.set_line_width(8)
    ctx.set_dash([40, 40])
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.stroke()
    ctx.set_dash([])


def button_motif(ctx, x, y, s, colour, rng):
    ctx.arc(x, y, s / 2, 0, 2 * math.pi)
    fill(ctx, colour)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        ctx.arc(x + dx * s * 0.12, y + dy * s * 0.12, s * 0.07, 0, 2 * math.pi)
    fill(ctx, "#ffffff", 0.8)


@scene(104)
def sewing_box(ctx):
    """Plaid cloth, stitches and buttons for the clothes."""
    sc.sky(ctx, "#eef1fb", "#f8f1f6")
    for k in range(0, sc.SIZE, 200):
        ctx.rectangle(k, 0, 60, sc.SIZE)
        ctx.rectangle(0, k, sc.SIZE, 60)
    fill(ctx, "#dfe3f5", 0.7)
    ctx.set_line_width(5)
    ctx.set_dash([18, 14])
    ctx.set_source_rgba(*rgb("#c9cdea"))
    for k in range(130, sc.SIZE, 200):
        ctx.move_to(k, 0)
        ctx.line_to(k, sc.SIZE)
        ctx.move_to(0, k)
        ctx.line_to(sc.SIZE, k)
    ctx.stroke()
    ctx.set_dash([])
    scatter(ctx, 104, 25, button_motif, ["#f3b6c6", "#a9cfee", "#f6d58c", "#bfe0b4"], (50, 80))


@scene(105)
def little_town(ctx):
    sc.sky(ctx, "#cfe8f6", "#fbf6ea", 1000)
    sc.clouds(ctx, 105, 4, 200, 600)
    lm.skyline(ctx, 800, 980, 1700, "#d8dfe8", 1051, 0.4)
    sc.hills(ctx, 990, 20, "#cfe3b4", 1052)
    for x, roof in ((200, "#eea58f"), (520, "#8fb7d8"), (840, "#e7b86f"), (1160, "#eea58f"),
                    (1460, "#a9cf98")):
        lm.cottage(ctx, x, 1080, 220, "#f6ebdc", roof, "#b7cfe0")
    sc.ground(ctx, 1080, "#d9ecc4")


def hammer(ctx, x, y, s):
    rounded_rect(ctx, x - s * 0.06, y, s * 0.12, s * 0.9, s * 0.05)
    fill(ctx, "#d9a46a")
    rounded_rect(ctx, x - s * 0.3, y - s * 0.05, s * 0.6, s * 0.2, s * 0.05)
    fill(ctx, "#9fb0c2")


def wrench(ctx, x, y, s):
    rounded_rect(ctx, x - s * 0.06, y, s * 0.12, s * 0.85, s * 0.06)
    fill(ctx, "#a9bccf")
    for cy in (y, y + s * 0.85):
        ctx.arc(x, cy, s * 0.16, 0, 2 * math.pi)
        fill(ctx, "#a9bccf")
    rounded_rect(ctx, x - s * 0.05, y - s * 0.18, s * 0.1, s * 0.16, s * 0.02)  # the open jaw
    ctx.arc(x, y + s * 0.85, s * 0.07, 0, 2 * math.pi)  # the ring end
    fill(ctx, "#ecd3ad")


def screwdriver(ctx, x, y, s, handle):
    rounded_rect(ctx, x - s * 0.09, y, s * 0.18, s * 0.38, s * 0.08)
    fill(ctx, handle)
    ctx.rectangle(x - s * 0.025, y + s * 0.38, s * 0.05, s * 0.5)
    fill(ctx, "#b3bfcc")


def saw(ctx, x, y, s):
    polygon(ctx, [(x, y), (x + s, y + s * 0.1), (x + s, y + s * 0.32), (x, y + s * 0.3)])
    fill(ctx, "#c8d2dc")
    rounded_rect(ctx, x - s * 0.28, y - s * 0.02, s * 0.32, s * 0.34, s * 0.1)
    fill(ctx, "#e9967a")
    rounded_rect(ctx, x - s * 0.2, y + s * 0.07, s * 0.14, s * 0.14, s * 0.05)
    fill(ctx, "#efe3cf")


def paint_pot(ctx, x, base, w, colour):
    rounded_rect(ctx, x - w / 2, base - w * 0.9, w, w * 0.9, w * 0.12)
    fill(ctx, "#dfe5ec")
    rounded_rect(ctx, x - w / 2, base - w * 0.9, w, w * 0.3, w * 0.12)
    fill(ctx, colour)
    rounded_rect(ctx, x - w * 0.3, base - w * 0.55, w * 0.6, w * 0.3, w * 0.06)
    fill(ctx, colour, 0.6)


@scene(108)
def workshop(ctx):
    """A tidy workshop wall: tools hung on a pegboard over a workbench with paint pots and a
    toolbox, for the volume of tools and things to make with."""
    sc.sky(ctx, "#f6ecdf", "#f3e4d1")
    rounded_rect(ctx, 230, 330, 1140, 700, 36)
    fill(ctx, "#ecd3ad")
    for x in range(290, 1330, 70):
        for y in range(390, 1000, 70):
            ctx.new_sub_path()
            ctx.arc(x, y, 8, 0, 2 * math.pi)
    fill(ctx, "#d8bb92")
    hammer(ctx, 420, 470, 380)
    wrench(ctx, 620, 500, 330)
    screwdriver(ctx, 790, 470, 320, "#8fc1a9")
    screwdriver(ctx, 880, 470, 320, "#f2c46b")
    saw(ctx, 1010, 520, 280)
    ctx.set_line_width(14)  # a coil of thread on its peg
    for r, colour in ((80, "#c9a0dc"), (56, "#d8b8e6")):
        ctx.arc(1220, 760, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*rgb(colour))
        ctx.stroke()
    # the bench
    ctx.rectangle(0, 1080, sc.SIZE, 50)
    fill(ctx, "#d4a271")
    ctx.rectangle(0, 1130, sc.SIZE, sc.SIZE - 1130)
    fill(ctx, "#e8c9a0")
    for x in (120, 1480):
        ctx.rectangle(x - 30, 1130, 60, sc.SIZE - 1130)
    fill(ctx, "#d4a271")
    for x, colour in ((380, "#f3a6a0"), (480, "#8fc3ea"), (580, "#f6d37a")):
        paint_pot(ctx, x, 1080, 90, colour)
    rounded_rect(ctx, 880, 940, 380, 140, 18)  # the toolbox
    fill(ctx, "#e57f6b")
    ctx.rectangle(880, 985, 380, 14)
    fill(ctx, "#c9604f")
    ctx.set_line_width(18)
    ctx.set_source_rgba(*rgb("#9fb0c2"))
    rounded_rect(ctx, 1000, 890, 140, 70, 20)
    ctx.stroke()
    rounded_rect(ctx, 1045, 1010, 50, 30, 6)
    fill(ctx, "#f6d37a")
    sc.wash(ctx, "#ffffff", 0.15)


def main():
    wanted = {int(v) for v in sys.argv[1:]}
    for volume, draw in sorted(SCENES.items()):
        if wanted and volume not in wanted:
            continue
        surface, ctx = canvas(sc.SIZE, sc.SIZE)
        draw(ctx)
        print(save(surface, "vol%d/bg.png" % volume, palette=True))


if __name__ == "__main__":
    main()
