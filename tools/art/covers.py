#!/usr/bin/python3
"""Tile covers: overlays of white and black with alpha drawn over a painted
cell, so they work over any colour. Cover 0 is the plain tile; 5 is the
default. Also one preview per cover for the options window."""
import math
import random

from PIL import Image

from draw import CELL, TILE_INSET, canvas, fill, load, radial_gradient, rgb, rounded_rect, save, \
    tile_path, tint, vertical_gradient

WHITE, BLACK = "#ffffff", "#000000"
PREVIEW_COLOURS = ["#e8574a", "#f5b83d", "#4fb06d", "#3f8fd8", "#8a5cc9", "#f2f0ea", "#2f3440"]


def rim(ctx, width, alpha, inset=0):
    """A darker line along the tile's edge keeps same-coloured neighbours apart."""
    ctx.set_line_width(width)
    tile_path(ctx, inset + width / 2)
    ctx.set_source_rgba(*rgb(BLACK, alpha))
    ctx.stroke()


def cover_plain(ctx):
    rim(ctx, 2, 0.10)


def cover_bevel(ctx):
    lo, hi = TILE_INSET, CELL - TILE_INSET
    band = 12
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    for points, colour, alpha in (
            ([(lo, lo), (hi, lo), (hi - band, lo + band), (lo + band, lo + band), (lo + band, hi - band), (lo, hi)], WHITE, 0.45),
            ([(hi, hi), (lo, hi), (lo + band, hi - band), (hi - band, hi - band), (hi - band, lo + band), (hi, lo)], BLACK, 0.22)):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        fill(ctx, colour, alpha)
    ctx.restore()
    rim(ctx, 2, 0.15)


def cover_gloss(ctx):
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    ctx.move_to(0, 0)
    ctx.line_to(CELL, 0)
    ctx.line_to(CELL, 52)
    ctx.curve_to(90, 66, 40, 70, 0, 62)
    ctx.close_path()
    fill(ctx, vertical_gradient(0, 70, [(0, (WHITE, 0.55)), (1, (WHITE, 0.12))]))
    ctx.arc(98, 100, 30, 0, 2 * math.pi)
    fill(ctx, radial_gradient(98, 100, 30, [(0, WHITE, 0.22), (1, WHITE, 0)]))
    ctx.restore()
    rim(ctx, 3, 0.18)


def cover_paper(ctx):
    """Folded paper: a matte face lit from the top left, its top right corner turned down."""
    lo, hi = TILE_INSET, CELL - TILE_INSET
    fold = 34
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    tile_path(ctx)
    fill(ctx, vertical_gradient(0, CELL, [(0, (WHITE, 0.16)), (1, (BLACK, 0.08))]))
    ctx.move_to(hi - fold, lo)  # the paper behind the turned corner is gone
    ctx.line_to(hi, lo)
    ctx.line_to(hi, lo + fold)
    ctx.close_path()
    ctx.set_operator(0)  # cairo.OPERATOR_CLEAR
    ctx.fill()
    ctx.set_operator(2)  # cairo.OPERATOR_OVER
    ctx.restore()
    ctx.move_to(hi - fold, lo)  # the turned corner: its back, lighter, with a shadow under it
    ctx.line_to(hi, lo + fold)
    ctx.line_to(hi - fold + 6, lo + fold + 6)
    ctx.close_path()
    fill(ctx, BLACK, 0.16)
    ctx.move_to(hi - fold, lo)
    ctx.line_to(hi, lo + fold)
    ctx.line_to(hi - fold + 4, lo + fold - 4)
    ctx.close_path()
    fill(ctx, WHITE, 0.55)
    rim(ctx, 2, 0.16)


def cover_linen(ctx):
    """Woven linen: fine threads across and down, light and dark in turn, on a soft pad."""
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    ctx.set_line_width(2)
    for k, i in enumerate(range(2, CELL, 5)):
        colour, alpha = (BLACK, 0.1) if k % 2 else (WHITE, 0.14)
        ctx.move_to(0, i)
        ctx.line_to(CELL, i)
        ctx.set_source_rgba(*rgb(colour, alpha))
        ctx.stroke()
        ctx.move_to(i, 0)
        ctx.line_to(i, CELL)
        ctx.set_source_rgba(*rgb(colour, alpha))
        ctx.stroke()
    ctx.set_line_width(14)
    tile_path(ctx)
    ctx.set_source_rgba(*rgb(BLACK, 0.08))
    ctx.stroke()
    tile_path(ctx)
    fill(ctx, vertical_gradient(0, CELL, [(0, (WHITE, 0.18)), (0.5, (WHITE, 0)), (1, (BLACK, 0.1))]))
    ctx.restore()
    rim(ctx, 3, 0.2)


def cover_pillow(ctx):
    """The default: a soft pillow, light on top, shaded at the rim."""
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    tile_path(ctx)
    fill(ctx, vertical_gradient(0, CELL, [(0, (WHITE, 0.28)), (0.45, (WHITE, 0.0)),
                                          (0.8, (BLACK, 0.0)), (1, (BLACK, 0.16))]))
    ctx.set_line_width(16)
    tile_path(ctx)
    ctx.set_source_rgba(*rgb(BLACK, 0.08))
    ctx.stroke()
    rounded_rect(ctx, 20, 14, CELL - 40, 18, 9)
    fill(ctx, WHITE, 0.28)
    ctx.restore()
    rim(ctx, 3, 0.22)


def cover_wood(ctx):
    rng = random.Random(6)
    ctx.save()
    tile_path(ctx)
    ctx.clip()
    for i in range(9):
        y = 8 + i * 14 + rng.uniform(-3, 3)
        ctx.move_to(0, y)
        for x in range(0, CELL + 16, 16):
            ctx.line_to(x, y + 3 * math.sin(x / 19 + i) + rng.uniform(-1, 1))
        ctx.set_line_width(rng.choice((1.5, 2.5, 3.5)))
        ctx.set_source_rgba(*rgb(BLACK, rng.uniform(0.08, 0.16)))
        ctx.stroke()
    ctx.save()
    ctx.translate(84, 70)
    ctx.scale(1, 0.5)
    for r in (14, 9, 4):
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.set_line_width(2 / 0.75)
        ctx.set_source_rgba(*rgb(BLACK, 0.14))
        ctx.stroke()
    ctx.restore()
    tile_path(ctx)
    fill(ctx, vertical_gradient(0, CELL, [(0, (WHITE, 0.18)), (0.5, (WHITE, 0)), (1, (BLACK, 0.12))]))
    ctx.restore()
    rim(ctx, 3, 0.22)


COVERS = [cover_plain, cover_bevel, cover_gloss, cover_paper, cover_linen, cover_pillow, cover_wood]


def preview(index):
    """A 4 x 4 patch of coloured cells under the cover."""
    size, n = 256, 4
    step = size // n
    tile = load("ui/cell_tile.png").resize((step, step), Image.LANCZOS)
    overlay = load("covers/cover_%d.png" % index).resize((step, step), Image.LANCZOS)
    sheet = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    pattern = [0, 0, 1, 2, 0, 3, 3, 2, 4, 3, 5, 5, 4, 4, 5, 6]
    for k, colour in enumerate(pattern):
        tinted = tint(tile, PREVIEW_COLOURS[colour])
        x, y = (k % n) * step, (k // n) * step
        sheet.alpha_composite(tinted, (x, y))
        sheet.alpha_composite(overlay, (x, y))
    save(sheet, "covers/cover_%d_preview.png" % index)


def main():
    for index, draw_cover in enumerate(COVERS):
        surface, ctx = canvas(CELL, CELL)
        draw_cover(ctx)
        save(surface, "covers/cover_%d.png" % index)
        preview(index)


if __name__ == "__main__":
    main()
