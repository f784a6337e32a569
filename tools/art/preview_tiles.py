#!/usr/bin/python3
"""Preview tiles for the level browser: the plain tile the game tints with a
cell's colour, and one overlay per tile cover, all drawn for a 10 x 10 pixel
cell of a 256 x 256 preview. At that size the board's covers blur into
mud, so each cover is redrawn here as a few deliberate pixels: the same
idea (bevel, gloss, paper, ...) reduced to what ten pixels can carry.

Shapes are laid out on a 10 x 10 grid of whole pixels and drawn at
PIXELS / 10 times that; the game draws the tiles at 10 x 10."""
import math
import sys

from draw import canvas, fill, rgb, rounded_rect, save

PIXELS = 10  # the size the tiles ship at (one pixel per preview pixel)
GRID = 10
WHITE, BLACK = "#ffffff", "#000000"


def tile_shape(ctx, inset=0.0):
    """The cell: full 10 x 10, corners rounded by one pixel so a picture of
    cells reads as tiles, not as a plain bitmap."""
    rounded_rect(ctx, inset, inset, GRID - 2 * inset, GRID - 2 * inset, 1.6 - inset * 0.5)


def plain_tile(ctx):
    """White face and a slightly shaded bottom row: tinting gives the cell's
    colour with a hint of depth."""
    tile_shape(ctx)
    fill(ctx, "#ffffff")
    ctx.save()
    tile_shape(ctx)
    ctx.clip()
    ctx.rectangle(0, GRID - 1, GRID, 1)
    fill(ctx, "#dcdcdc")
    ctx.restore()


def rim(ctx, alpha):
    """A one-pixel dark edge keeps neighbouring cells of one colour apart."""
    ctx.set_line_width(1)
    tile_shape(ctx, 0.5)
    ctx.set_source_rgba(*rgb(BLACK, alpha))
    ctx.stroke()


def band(ctx, x, y, w, h, colour, alpha):
    ctx.save()
    tile_shape(ctx, 1)
    ctx.clip()
    ctx.rectangle(x, y, w, h)
    fill(ctx, colour, alpha)
    ctx.restore()


def cover_plain(ctx):
    rim(ctx, 0.12)


def cover_bevel(ctx):
    band(ctx, 1, 1, 8, 1, WHITE, 0.55)
    band(ctx, 1, 2, 1, 7, WHITE, 0.40)
    band(ctx, 1, 8, 8, 1, BLACK, 0.24)
    band(ctx, 8, 1, 1, 7, BLACK, 0.18)
    rim(ctx, 0.2)


def cover_gloss(ctx):
    band(ctx, 1, 1, 8, 2, WHITE, 0.5)
    band(ctx, 1, 3, 8, 1, WHITE, 0.28)
    band(ctx, 1, 4, 8, 1, WHITE, 0.12)
    band(ctx, 6, 6, 2, 2, WHITE, 0.18)
    rim(ctx, 0.22)


def cover_paper(ctx):
    # the turned-down corner: a light flap over a shadow, three pixels on the top right
    band(ctx, 6, 1, 3, 1, WHITE, 0.55)
    band(ctx, 7, 2, 2, 1, WHITE, 0.55)
    band(ctx, 6, 2, 1, 1, BLACK, 0.16)
    band(ctx, 7, 3, 2, 1, BLACK, 0.16)
    band(ctx, 1, 8, 8, 1, BLACK, 0.1)
    rim(ctx, 0.18)


def cover_linen(ctx):
    # the weave: a fine checker of light and dark threads across the whole face
    for x in range(1, 9):
        for y in range(1, 9):
            band(ctx, x, y, 1, 1, BLACK if (x + y) % 2 else WHITE, 0.08)
    band(ctx, 1, 1, 8, 1, WHITE, 0.2)
    rim(ctx, 0.2)


def cover_pillow(ctx):
    """The default cover: light on top, shaded at the foot."""
    band(ctx, 2, 1, 6, 1, WHITE, 0.45)
    band(ctx, 1, 2, 8, 2, WHITE, 0.16)
    band(ctx, 1, 7, 8, 1, BLACK, 0.08)
    band(ctx, 1, 8, 8, 1, BLACK, 0.18)
    rim(ctx, 0.2)


def cover_wood(ctx):
    for y, x0, x1, alpha in ((2, 1, 9, 0.16), (5, 1, 5, 0.14), (5, 7, 9, 0.14), (7, 2, 9, 0.12)):
        band(ctx, x0, y, x1 - x0, 1, BLACK, alpha)
    band(ctx, 5, 4, 2, 1, BLACK, 0.2)  # the knot, across the middle grain
    band(ctx, 5, 6, 2, 1, BLACK, 0.2)
    band(ctx, 1, 1, 8, 1, WHITE, 0.2)
    rim(ctx, 0.2)


COVERS = [cover_plain, cover_bevel, cover_gloss, cover_paper, cover_linen, cover_pillow, cover_wood]


def draw(shape, pixels):
    surface, ctx = canvas(pixels, pixels)
    ctx.scale(pixels / GRID, pixels / GRID)
    shape(ctx)
    return surface


def write(pixels, folder="covers"):
    save(draw(plain_tile, pixels), "%s/preview_tile.png" % folder)
    for index, shape in enumerate(COVERS):
        save(draw(shape, pixels), "%s/preview_cover_%d.png" % (folder, index))


def main():
    pixels = int(sys.argv[1]) if len(sys.argv) > 1 else PIXELS
    write(pixels)


if __name__ == "__main__":
    main()
