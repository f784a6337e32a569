#!/usr/bin/python3
"""The single background of each first-game volume (and of the opening
puzzle, volume 1000): calm pastel scenes and patterns, vol{v}/bg.png."""
import math
import random
import sys

import landmarks as lm
import scenery as sc
from draw import canvas, fill, heart_path, rgb, rounded_rect, save, star_path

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


@scene(1)
def spring_garden(ctx):
    sc.sky(ctx, "#bfe3f5", "#f4fbef", 1000)
    sc.clouds(ctx, 1, 5, 200, 650)
    sc.hills(ctx, 950, 60, "#bfe0a6", 11)
    sc.hills(ctx, 1080, 50, "#a6d48f", 12)
    sc.flowers(ctx, 1, 1100, 1600, ["#f7a8b8", "#ffe08a", "#ffffff", "#c9b3f0"], 260, 12)


@scene(2)
def under_the_sea(ctx):
    sc.sky(ctx, "#bde9f0", "#8fcfe0")
    scatter(ctx, 2, 64, bubble_motif, ["#ffffff"], (20, 60))
    sc.hills(ctx, 1300, 40, "#f2dfb4", 21)


@scene(3)
def pine_forest(ctx):
    sc.sky(ctx, "#cfe7e1", "#f4f7ec", 1000)
    sc.sun(ctx, 1100, 500, 80, "#fff8dc")
    sc.hills(ctx, 900, 60, "#b7d6bd", 31)
    for x in range(40, 1600, 110):
        sc.pine(ctx, x, sc.ridge_y(x, 1000, 50, 32) + 20, 240 + (x * 7) % 90, "#8fbf9c")
    sc.hills(ctx, 1000, 50, "#a5cfac", 32)
    sc.hills(ctx, 1180, 40, "#94c29c", 33)


@scene(4)
def sweet_dots(ctx):
    sc.sky(ctx, "#fde9ee", "#fff6e8")
    scatter(ctx, 4, 100, dot, ["#f9c9d4", "#fde3a7", "#cdeccf", "#cfe3f7"], (30, 60))


@scene(5)
def evening_stars(ctx):
    sc.sky(ctx, "#c6c4ec", "#f6e6f0")
    sc.stars(ctx, 5, 160, 1600, "#ffffff")
    scatter(ctx, 5, 36, star_motif, ["#fff3c4", "#ffffff"], (30, 70))
    sc.sun(ctx, 1150, 420, 90, "#fff7de", 2.0)


@scene(6)
def farm_fields(ctx):
    sc.sky(ctx, "#bfe2f6", "#fbf5e0", 950)
    sc.clouds(ctx, 6, 5, 200, 600)
    sc.hills(ctx, 920, 40, "#cfe3a0", 61)
    lm.cottage(ctx, 1000, 960, 200, "#f3e3cf", "#e08d74", "#a0826d")
    sc.round_tree(ctx, 700, 980, 220, "#9cc97f", "#8a6a50")
    sc.ground(ctx, 990, "#f1dc99")
    sc.rows_to_horizon(ctx, 800, 990, 1800, "#e6c97a", 12, 0.3)


@scene(7)
def snowy_hills(ctx):
    sc.sky(ctx, "#d3e6f5", "#f6f9fc", 1000)
    scatter(ctx, 7, 81, snowflake_motif, ["#ffffff"], (18, 40))
    sc.hills(ctx, 950, 60, "#e9f0f8", 71)
    for x in (300, 420, 1150, 1300):
        sc.pine(ctx, x, sc.ridge_y(x, 1060, 50, 72) + 20, 260, "#9dbfb6")
    sc.hills(ctx, 1060, 50, "#f5f8fc", 72)


@scene(8)
def toy_confetti(ctx):
    sc.sky(ctx, "#fff4dc", "#fdeaf0")
    scatter(ctx, 8, 121, confetti_motif, ["#f7b2a8", "#a8d8f0", "#bfe3a6", "#fde08a", "#d5c0f2"], (30, 60))


@scene(101)
def high_mountains(ctx):
    sc.sky(ctx, "#b9dcf3", "#f2f8fb", 1000)
    sc.clouds(ctx, 101, 4, 250, 600)
    lm.mountain(ctx, 520, 1000, 900, 520, "#a9bfd8", "#ffffff", 0.28)
    lm.mountain(ctx, 1120, 1000, 1000, 600, "#9db5d1", "#ffffff", 0.25)
    sc.hills(ctx, 1000, 50, "#bcd9b0", 1011)
    sc.hills(ctx, 1150, 40, "#a9cf9c", 1012)


@scene(102)
def desert_dunes(ctx):
    sc.sky(ctx, "#fbd9b5", "#fdf3e2", 900)
    sc.sun(ctx, 800, 600, 110, "#fff5d6")
    sc.hills(ctx, 900, 80, "#f4d3a2", 1021, 2)
    sc.hills(ctx, 1050, 90, "#efc58e", 1022, 2)
    sc.hills(ctx, 1220, 70, "#e9b97f", 1023, 2)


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


@scene(104)
def music_notes(ctx):
    sc.sky(ctx, "#e4e7fb", "#f8f0fb")
    for k in range(5):
        for y0 in (420, 980):
            ctx.rectangle(0, y0 + k * 36, sc.SIZE, 4)
            fill(ctx, "#cfd3ef")
    scatter(ctx, 104, 36, note_motif, ["#b9b3e8", "#f0b6cf", "#a9d3ec"], (60, 110))


@scene(105)
def autumn_wood(ctx):
    sc.sky(ctx, "#fbe2c4", "#fdf4e6", 1000)
    scatter(ctx, 105, 49, leaf_motif, ["#f4b77f", "#eea07d", "#f6d08a"], (30, 60))
    sc.hills(ctx, 980, 50, "#ecd2a2", 1051)
    for x in range(100, 1600, 220):
        sc.round_tree(ctx, x, sc.ridge_y(x, 1080, 40, 1052) + 20, 300, "#f0a672", "#9c7a5e")
    sc.hills(ctx, 1080, 40, "#e3c28c", 1052)


@scene(106)
def sunny_beach(ctx):
    sc.sky(ctx, "#aee0f5", "#f2fbfd", 900)
    sc.sun(ctx, 1150, 450, 90, "#fff6cf")
    sc.clouds(ctx, 106, 3, 250, 550)
    sc.water(ctx, 880, "#8fd2e6", "#7cc6dd", "#ffffff", 106)
    sc.hills(ctx, 1150, 60, "#f7e3b5", 1061)
    sc.palm(ctx, 250, 1250, 520, "#8cc08f")


@scene(107)
def jungle(ctx):
    sc.sky(ctx, "#d5f0d6", "#f5fbea", 900)
    scatter(ctx, 107, 49, leaf_motif, ["#b6dfb0", "#a2d5a8", "#c7e6b4"], (60, 120))
    for x in (150, 380, 1250, 1470):
        sc.palm(ctx, x, 1300, 600, "#86bf8a", 0.1 if x < 800 else -0.1)
    sc.hills(ctx, 1200, 50, "#9fd09a", 1071)


@scene(108)
def birds_in_the_sky(ctx):
    sc.sky(ctx, "#b7dcf6", "#f6fbff")
    sc.clouds(ctx, 108, 9, 150, 1300, "#ffffff", 0.85)
    rng = random.Random(108)
    ctx.set_line_width(7)
    ctx.set_source_rgba(*rgb("#8fa9c4"))
    for _ in range(14):
        x, y, s = rng.uniform(200, 1400), rng.uniform(300, 1200), rng.uniform(30, 60)
        ctx.move_to(x - s, y)
        ctx.curve_to(x - s / 2, y - s / 2, x - s / 4, y - s / 2, x, y)
        ctx.curve_to(x + s / 4, y - s / 2, x + s / 2, y - s / 2, x + s, y)
    ctx.stroke()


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
