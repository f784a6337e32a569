#!/usr/bin/python3
"""The two game logos, lettered with the bold game font."""
import math

from draw import INK, canvas, fill, mix, rgb, rounded_rect, save, star_path, text_path, text_width, \
    vertical_gradient

TILE_COLOURS = ["#e8574a", "#f39a3d", "#f5c542", "#5cb86a", "#3f9bd8", "#6f6fd6", "#b25cc9"]


def logo_huegrid():
    """One painted cell per letter, each in its own colour: the game in a word."""
    word = "Huegrid"
    tile, gap, size = 132, 10, 118
    width = len(word) * (tile + gap) - gap + 40
    surface, ctx = canvas(width, 220)
    for i, letter in enumerate(word):
        x = 20 + i * (tile + gap)
        y = 40 + (12 if i % 2 else 0)
        colour = TILE_COLOURS[i]
        rounded_rect(ctx, x, y + 10, tile, tile, 30)
        fill(ctx, "#000000", 0.14)
        rounded_rect(ctx, x, y + 6, tile, tile, 30)
        fill(ctx, mix(colour, "#000000", 0.22))
        rounded_rect(ctx, x, y, tile, tile, 30)
        fill(ctx, vertical_gradient(y, y + tile, [(0, mix(colour, "#ffffff", 0.18)), (1, colour)]))
        rounded_rect(ctx, x + 18, y + 10, tile - 36, 14, 7)
        fill(ctx, "#ffffff", 0.28)
        w = text_width(letter, size)
        for dy, colour_, alpha in ((4, "#000000", 0.18), (0, "#ffffff", 1)):
            text_path(ctx, letter, size, x + (tile - w) / 2, y + tile * 0.78 + dy)
            fill(ctx, colour_, alpha)
    save(surface, "ui/logo_huegrid.png")


def logo_orvane():
    """Travel lettering: deep teal letters, white outline, a compass star on the O."""
    word, size = "Orvane", 200
    w = text_width(word, size, tracking=0.02)
    width, height = int(w + 80), 300
    surface, ctx = canvas(width, height)
    x, base = 40, 250
    for line, colour, alpha, dy in ((44, "#000000", 0.16, 8), (36, "#ffffff", 1, 0)):
        text_path(ctx, word, size, x, base + dy, tracking=0.02)
        ctx.set_line_width(line)
        ctx.set_source_rgba(*rgb(colour, alpha))
        ctx.stroke_preserve()
        ctx.fill()
    text_path(ctx, word, size, x, base, tracking=0.02)
    fill(ctx, vertical_gradient(base - size * 0.75, base, [(0, "#2bb3a3"), (1, "#1d5f8a")]))
    o_width = text_width("O", size)
    cx, cy = x + o_width * 0.86, base - size * 0.66
    for r, colour in ((50, "#ffffff"), (40, "#f6c23e")):
        star_path(ctx, cx, cy, r, r * 0.32, points=4, turn=-math.pi / 2)
        fill(ctx, colour)
    ctx.arc(cx, cy, 6, 0, 2 * math.pi)
    fill(ctx, INK)
    save(surface, "ui/logo_orvane.png")


def main():
    logo_huegrid()
    logo_orvane()


if __name__ == "__main__":
    main()
