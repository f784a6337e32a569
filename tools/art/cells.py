#!/usr/bin/python3
"""Board cell art: the plain painted tile, the wrong and empty marks, the
hint ring, the drag counter bubble and the clue strip and cross stroke."""
import math

from draw import CELL, INK, canvas, fill, radial_gradient, rgb, rounded_rect, save, tile_path, \
    vertical_gradient

WRONG_RED = "#d9413b"


def cell_tile():
    """White so the game tints it; the shaded lower edge keeps a bevel when tinted."""
    surface, ctx = canvas(CELL, CELL)
    tile_path(ctx)
    fill(ctx, vertical_gradient(0, CELL, [(0, "#ffffff"), (0.7, "#f4f4f4"), (1, "#d6d6d6")]))
    tile_path(ctx, 5)
    fill(ctx, vertical_gradient(0, CELL, [(0, "#ffffff"), (1, "#f7f7f7")]))
    save(surface, "ui/cell_tile.png")


def cell_wrong():
    surface, ctx = canvas(CELL, CELL)
    a, b = 34, CELL - 34
    for width, colour in ((26, "#ffffff"), (16, WRONG_RED)):
        ctx.set_line_width(width)
        ctx.move_to(a, a)
        ctx.line_to(b, b)
        ctx.move_to(b, a)
        ctx.line_to(a, b)
        ctx.set_source_rgba(*rgb(colour, 0.85 if colour == "#ffffff" else 1))
        ctx.stroke()
    save(surface, "ui/cell_wrong.png")


def cell_unused():
    surface, ctx = canvas(CELL, CELL)
    ctx.arc(CELL / 2, CELL / 2, 11, 0, 2 * math.pi)
    fill(ctx, "#8d939e", 0.9)
    save(surface, "ui/cell_unused.png")


def hint_marker():
    surface, ctx = canvas(CELL, CELL)
    c = CELL / 2
    ctx.arc(c, c, 62, 0, 2 * math.pi)
    fill(ctx, radial_gradient(c, c, 62, [(0.55, "#ffd34d", 0), (0.78, "#ffd34d", 0.75), (1, "#ffd34d", 0)]))
    ctx.set_line_width(9)
    ctx.arc(c, c, 46, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#ffb300"))
    ctx.stroke()
    ctx.set_line_width(3)
    ctx.arc(c, c, 46, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb("#fff6cf"))
    ctx.stroke()
    save(surface, "ui/hint_marker.png")


def counter_bubble():
    """A round-cornered bubble with a tail pointing down-left, to the pointer."""
    surface, ctx = canvas(CELL, CELL)

    def bubble():
        x0, y0, x1, y1, r = 10, 8, 118, 92, 28
        ctx.new_path()
        ctx.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
        ctx.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
        ctx.line_to(50, y1)
        ctx.line_to(16, 118)
        ctx.line_to(30, y1 - 2)
        ctx.arc(x0 + r, y1 - r, r, math.pi * 0.6, math.pi)
        ctx.arc(x0 + r, y0 + r, r, math.pi, 3 * math.pi / 2)
        ctx.close_path()

    ctx.save()
    ctx.translate(0, 4)
    bubble()
    fill(ctx, "#000000", 0.18)
    ctx.restore()
    bubble()
    fill(ctx, "#ffffff")
    bubble()
    ctx.set_line_width(4)
    ctx.set_source_rgba(*rgb(INK, 0.9))
    ctx.stroke()
    save(surface, "ui/counter_bubble.png")


def clue_cross():
    surface, ctx = canvas(CELL, CELL)
    ctx.set_line_width(12)
    ctx.move_to(30, 98)
    ctx.line_to(98, 30)
    ctx.set_source_rgba(*rgb(WRONG_RED, 0.9))
    ctx.stroke()
    save(surface, "ui/clue_cross.png")


def clue_strip():
    """White behind a line of clues; nine-sliced, corners 40 px."""
    surface, ctx = canvas(CELL, CELL)
    rounded_rect(ctx, 2, 2, CELL - 4, CELL - 4, 38)
    fill(ctx, "#ffffff", 0.92)
    save(surface, "ui/clue_strip.png")


def main():
    cell_tile()
    cell_wrong()
    cell_unused()
    hint_marker()
    counter_bubble()
    clue_cross()
    clue_strip()


if __name__ == "__main__":
    main()
