#!/usr/bin/python3
"""Colour symbols: one shape per colour of a level, drawn on its colour
button, its clue strips and its painted cells while the colour-symbols
option is on. White on transparent, tinted by the game with a light or a
dark ink. Filled shapes of about the same weight, so that none stands out
and each stays itself at 12 px. Drawn at twice a cell's art, 256 px, so that
a cell zoomed in on a dense screen still scales them down."""
import math

from draw import CELL, canvas, fill, polygon, rounded_rect, save, star_path

C = CELL / 2


def solid(ctx, corner=5):
    """Fills the path, its corners rounded by a stroke of the same white."""
    ctx.set_line_width(2 * corner)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill_preserve()
    ctx.stroke()


def circle(ctx):
    ctx.arc(C, C, 41, 0, 2 * math.pi)
    fill(ctx, "#ffffff")


def triangle(ctx):
    # Centred on its centroid, which sits a third of the height above the base.
    side = 98
    height = side * math.sqrt(3) / 2
    top, base = C - height * 2 / 3 + 4, C + height / 3 + 4
    polygon(ctx, [(C, top), (C + side / 2, base), (C - side / 2, base)])
    solid(ctx, 6)


def square(ctx):
    rounded_rect(ctx, C - 36, C - 36, 72, 72, 9)
    fill(ctx, "#ffffff")


def diamond(ctx):
    r = 47
    polygon(ctx, [(C, C - r), (C + r, C), (C, C + r), (C - r, C)])
    solid(ctx, 4)


def star(ctx):
    star_path(ctx, C, C + 3, 52, 23)
    solid(ctx, 3)


def cross(ctx):
    arm, reach = 28, 46
    rounded_rect(ctx, C - arm / 2, C - reach, arm, 2 * reach, 5)
    rounded_rect(ctx, C - reach, C - arm / 2, 2 * reach, arm, 5)
    fill(ctx, "#ffffff")


# In the order of the colours they stand for.
SYMBOLS = [circle, triangle, square, diamond, star, cross]


SIZE = 2 * CELL


def main():
    for draw_symbol in SYMBOLS:
        surface, ctx = canvas(SIZE, SIZE)
        ctx.scale(SIZE / CELL, SIZE / CELL)
        draw_symbol(ctx)
        save(surface, "ui/symbol_%s.png" % draw_symbol.__name__)


if __name__ == "__main__":
    main()
