#!/usr/bin/python3
"""The two splash pictures of start-up, supplied/splash0.jpg and
splash1.jpg: the title card with the game's name, then the title art, a
puzzle grid solving itself into the picture behind it.

Both are 1600 x 1600 and shown scaled to cover the window. Everything that
matters sits in the middle columns 440..1160, so that it shows whole even on
the narrowest phones (390 x 844 shows the columns 430..1170)."""
import math
import random

from PIL import Image

import landmarks as lm
import scenery as sc
from draw import INK, canvas, fill, radial_gradient, rgb, rounded_rect, save, text_path, text_width, to_image
from logos import TILE_COLOURS
from start_screens import painted_tile

SIZE = sc.SIZE
CENTRE = SIZE / 2


def lettered_tiles(ctx, word, tile, y, gap=None):
    """The logo's lettering: each letter on a painted cell of its own colour,
    centred across the picture."""
    gap = tile * 0.08 if gap is None else gap
    width = len(word) * (tile + gap) - gap
    x0 = CENTRE - width / 2
    for i, letter in enumerate(word):
        x = x0 + i * (tile + gap)
        top = y + (tile * 0.09 if i % 2 else 0)
        painted_tile(ctx, x + tile / 2, top + tile / 2, tile, TILE_COLOURS[i % len(TILE_COLOURS)])
        size = tile * 0.9
        w = text_width(letter, size)
        for dy, colour, alpha in ((tile * 0.03, "#000000", 0.18), (0, "#ffffff", 1)):
            text_path(ctx, letter, size, x + (tile - w) / 2, top + tile * 0.78 + dy)
            fill(ctx, colour, alpha)


def title_card():
    """Warm paper, a small emblem of painted cells and the name in ink."""
    surface, ctx = canvas(SIZE, SIZE)
    ctx.rectangle(0, 0, SIZE, SIZE)
    fill(ctx, radial_gradient(CENTRE, CENTRE * 0.9, SIZE * 0.75, [(0, "#fffdf8", 1), (1, "#efe7d8", 1)]))
    # emblem: a 3 x 3 block, two cells still to paint
    cell, gap = 96, 12
    block = 3 * cell + 2 * gap
    x0, y0 = CENTRE - block / 2, 470
    colours = iter(TILE_COLOURS)
    for k in range(9):
        i, j = k % 3, k // 3
        x, y = x0 + i * (cell + gap), y0 + j * (cell + gap)
        if k in (5, 7):
            rounded_rect(ctx, x + 4, y + 4, cell - 8, cell - 8, 20)
            ctx.set_line_width(5)
            ctx.set_source_rgba(*rgb("#cfc6b5"))
            ctx.stroke()
            continue
        painted_tile(ctx, x + cell / 2, y + cell / 2, cell, next(colours))
    name, size = "Huegrid", 150
    w = text_width(name, size, tracking=0.01)
    text_path(ctx, name, size, CENTRE - w / 2, 1060, tracking=0.01)
    fill(ctx, INK)
    # a row of the picture colours under the name
    for k, colour in enumerate(TILE_COLOURS):
        x = CENTRE + (k - 3) * 54
        rounded_rect(ctx, x - 18, 1130, 36, 36, 9)
        fill(ctx, colour)
    save(surface, "supplied/splash0.jpg")


# The picture's colours: the scene is painted in them, so its cells match it.
SKY, SUN, ROOF, WALL, LEAVES, HILL, MEADOW, WOOD = ("#7cc3ec", "#ffc94a", "#e8574a", "#f3cf95", "#3f9a5a",
                                                  "#8fcf86", "#5fb46c", "#8a5a44")
PALETTE = [SKY, SUN, ROOF, WALL, LEAVES, HILL, MEADOW, WOOD]


def scene(ctx):
    """The picture the grid turns into: a cottage and a tree under a big sun."""
    sc.sky(ctx, "#a9d8f4", SKY, 900)
    ctx.arc(1010, 780, 120, 0, 2 * math.pi)
    fill(ctx, radial_gradient(1010, 780, 300, [(0, "#fff3c4", 0.9), (1, "#fff3c4", 0)]))
    ctx.arc(1010, 780, 115, 0, 2 * math.pi)
    fill(ctx, SUN)
    sc.hills(ctx, 1020, 50, HILL, 3)
    sc.hills(ctx, 1150, 40, MEADOW, 7)
    lm.cottage(ctx, 720, 1080, 230, WALL, ROOF, WOOD)
    sc.round_tree(ctx, 950, 1110, 330, LEAVES, WOOD)
    sc.round_tree(ctx, 330, 1120, 220, LEAVES, WOOD)
    sc.flowers(ctx, 4, 1260, SIZE, ["#ffffff", "#f5c542", "#f49ab0"], count=160, size=10)


def nearest(colour):
    return min(PALETTE, key=lambda p: sum((a - b) ** 2 for a, b in zip(rgb(p)[:3], (c / 255 for c in colour))))


def clue_text(ctx, numbers, size, x, y, centred):
    """Clue numbers set apart as on the board; x is their centre or right end."""
    advance = size * 1.0
    width = advance * (len(numbers) - 1) + size * 0.6
    left = x - width / 2 if centred else x - width
    for k, number in enumerate(numbers):
        digit = str(number)
        text_path(ctx, digit, size, left + k * advance + (size * 0.6 - text_width(digit, size)) / 2, y)
        fill(ctx, INK)


def runs(cells, colour):
    found, length = [], 0
    for cell in cells + [None]:
        if cell == colour:
            length += 1
        elif length:
            found.append(length)
            length = 0
    return found


def title_art():
    """A 16 x 16 puzzle over the picture: unsolved at the lower left, painted
    across the middle, and at the upper right its tiles lift away and the
    picture itself shows."""
    surface, ctx = canvas(SIZE, SIZE)
    scene(ctx)
    n, cell = 16, 34
    board = n * cell
    bx, by = round(CENTRE - board / 2 + 36), 622
    picture = to_image(surface).crop((bx, by, bx + board, by + board)).convert("RGB")
    cells = [[nearest(picture.resize((n, n), Image.BOX).getpixel((i, j))) for i in range(n)] for j in range(n)]
    stage = [[(i + (n - 1 - j)) / (2 * n - 2) for i in range(n)] for j in range(n)]
    # clue strips of the meadow page along the unsolved edges
    rounded_rect(ctx, bx, by - 80, cell * 9, 72, 18)
    rounded_rect(ctx, bx - 110, by + cell * 5, 102, cell * 11, 18)
    fill(ctx, "#ffffff", 0.9)
    for i in range(9):
        column = runs([cells[j][i] for j in range(n)], MEADOW)[-2:]
        if column:
            clue_text(ctx, column[-1:], 30, bx + i * cell + cell / 2, by - 30, True)
    for j in range(5, n):
        clue_text(ctx, runs(cells[j], MEADOW)[:2] or [0], 28, bx - 22, by + j * cell + 28, False)
    rng = random.Random(11)
    flying = []
    for j in range(n):
        for i in range(n):
            d = stage[j][i]
            x, y = bx + i * cell, by + j * cell
            if d < 0.42:
                ctx.rectangle(x - 0.5, y - 0.5, cell + 1, cell + 1)  # the grid between unsolved cells
                fill(ctx, "#dfe4ea")
                rounded_rect(ctx, x + 1.5, y + 1.5, cell - 3, cell - 3, 6)
                fill(ctx, "#ffffff")
                if cells[j][i] != MEADOW and rng.random() < 0.3:
                    ctx.arc(x + cell / 2, y + cell / 2, 3.5, 0, 2 * math.pi)
                    fill(ctx, "#9aa0a8")
            elif d < 0.7:
                painted_tile(ctx, x + cell / 2, y + cell / 2, cell - 3, cells[j][i])
            elif d < 0.84 and rng.random() < 0.5:
                flying.append((x, y, d, cells[j][i]))
    for k in range(1, n // 4):
        for t in range(n):
            if stage[t][4 * k] < 0.7:
                ctx.rectangle(bx + 4 * k * cell - 1.5, by + t * cell, 3, cell)
            if stage[4 * k][t] < 0.7:
                ctx.rectangle(bx + t * cell, by + 4 * k * cell - 1.5, cell, 3)
    fill(ctx, INK, 0.3)
    for x, y, d, colour in flying:
        lift = (d - 0.7) / 0.14
        painted_tile(ctx, x + cell / 2 + 80 * lift, y + cell / 2 - 110 * lift, cell * (1 + 0.5 * lift), colour,
                     rng.uniform(-0.6, 0.6) * lift)
    lettered_tiles(ctx, "Huegrid", 88, 400)
    save(surface, "supplied/splash1.jpg")


def main():
    title_card()
    title_art()


if __name__ == "__main__":
    main()
