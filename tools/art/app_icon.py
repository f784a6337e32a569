#!/usr/bin/python3
"""The application icon, ui/app_icon.png (512 x 512) and its 64 x 64 copy
for the window: a heart painted cell by cell in rainbow rows, the game's
colour pages in one small picture."""
from PIL import Image

from draw import canvas, fill, rounded_rect, save, to_image, vertical_gradient
from logos import TILE_COLOURS
from start_screens import painted_tile

HEART = [
    ".##.##.",
    "#######",
    "#######",
    ".#####.",
    "..###..",
    "...#...",
]


def app_icon():
    size = 512
    surface, ctx = canvas(size, size)
    rounded_rect(ctx, 16, 22, size - 32, size - 32, 110)
    fill(ctx, "#000000", 0.16)
    rounded_rect(ctx, 16, 14, size - 32, size - 32, 110)
    fill(ctx, vertical_gradient(14, size - 18, [(0, "#fffdf8"), (1, "#f1eadb")]))
    cell, gap = 50, 5
    columns, rows = len(HEART[0]), len(HEART)
    x0 = (size - columns * cell - (columns - 1) * gap) / 2
    y0 = (size - rows * cell - (rows - 1) * gap) / 2 - 4
    for j, row in enumerate(HEART):
        for i, mark in enumerate(row):
            x, y = x0 + i * (cell + gap) + cell / 2, y0 + j * (cell + gap) + cell / 2
            if mark == "#":
                painted_tile(ctx, x, y, cell, TILE_COLOURS[j if j < 5 else j + 1])
            else:
                rounded_rect(ctx, x - cell / 2 + 5, y - cell / 2 + 5, cell - 10, cell - 10, 12)
                fill(ctx, "#ebe3d3")
    image = to_image(surface)
    save(image, "ui/app_icon.png")
    save(image.resize((64, 64), Image.LANCZOS), "ui/app_icon_64.png")


if __name__ == "__main__":
    app_icon()
