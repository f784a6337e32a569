#!/usr/bin/python3
"""The art of the player's own pictures made puzzles: the gallery wall behind their board
(mypictures/bg.png), their volume's thumbnail (mypictures/thumb.png), the picture of the tile
that adds one (ui/add_picture.png) and the white bin of the button that deletes one
(ui/icon_delete.png)."""
import math
import random

import scenery as sc
import thumbs
from draw import canvas, fill, mix, rgb, rounded_rect, save

WALL_TOP, WALL_BOTTOM = "#f6efe7", "#efe6f3"
FRAME = "#ffffff"
FRAME_SHADOW = "#8a7a9a"
# Pale pictures hung on the wall: a calm ground that keeps the board's colours the strong ones.
HUNG = ["#cfe3f1", "#f7d9c4", "#d8ecd3", "#e9dcf3", "#f8e6b8"]


def landscape(ctx, x, y, w, h, sky, hill, sun):
    """A tiny picture in a frame: sky, a sun and a hill."""
    ctx.save()
    rounded_rect(ctx, x, y, w, h, min(w, h) * 0.06)
    ctx.clip()
    ctx.rectangle(x, y, w, h)
    fill(ctx, sky)
    ctx.arc(x + w * 0.7, y + h * 0.32, min(w, h) * 0.13, 0, 2 * math.pi)
    fill(ctx, sun)
    ctx.move_to(x, y + h)
    ctx.curve_to(x + w * 0.25, y + h * 0.45, x + w * 0.55, y + h * 0.55, x + w * 0.75, y + h * 0.7)
    ctx.curve_to(x + w * 0.85, y + h * 0.62, x + w * 0.95, y + h * 0.6, x + w, y + h * 0.66)
    ctx.line_to(x + w, y + h)
    ctx.close_path()
    fill(ctx, hill)
    ctx.restore()


def hung_picture(ctx, x, y, w, h, colours, rng):
    """A framed picture on the wall with its soft shadow and a little tilt."""
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(rng.uniform(-0.05, 0.05))
    ctx.translate(-w / 2, -h / 2)
    rounded_rect(ctx, -4, 10, w + 8, h + 8, 14)
    fill(ctx, FRAME_SHADOW, 0.12)
    rounded_rect(ctx, -8, -8, w + 16, h + 16, 14)
    fill(ctx, FRAME)
    sky, hill, sun = colours
    landscape(ctx, 14, 14, w - 28, h - 28, sky, hill, sun)
    ctx.restore()


def background():
    surface, ctx = canvas(sc.SIZE, sc.SIZE)
    sc.sky(ctx, WALL_TOP, WALL_BOTTOM)
    rng = random.Random(31)
    # A loose hang of frames, more of them toward the edges the board leaves free.
    for row, top in enumerate(range(60, sc.SIZE - 200, 300)):
        x = -rng.uniform(40, 160) + (row % 2) * 120
        while x < sc.SIZE:
            w, h = rng.choice([(220, 170), (170, 220), (200, 200), (260, 180)])
            sky = rng.choice(HUNG)
            hill = mix(rng.choice(HUNG), "#b9c9a8", 0.4)
            sun = mix(rng.choice(HUNG), "#f3c96b", 0.35)
            hung_picture(ctx, x, top + rng.uniform(-30, 30), w, h, (sky, hill, sun), rng)
            x += w + rng.uniform(90, 170)
    sc.wash(ctx, "#ffffff", 0.35)
    ctx.rectangle(0, sc.SIZE - 150, sc.SIZE, 150)
    fill(ctx, "#e6d6c2")
    ctx.rectangle(0, sc.SIZE - 150, sc.SIZE, 10)
    fill(ctx, "#d7c2aa")
    save(surface, "mypictures/bg.png", palette=True)


def photo_emblem(ctx, cx, cy, size):
    """A framed photograph with a green plus on its corner: a picture to add."""
    w, h = size, size * 0.78
    x, y = cx - w / 2, cy - h / 2
    rounded_rect(ctx, x - 6, y - 6 + 3, w + 12, h + 12, 10)
    fill(ctx, "#000000", 0.12)
    rounded_rect(ctx, x - 6, y - 6, w + 12, h + 12, 10)
    fill(ctx, "#ffffff")
    landscape(ctx, x + 2, y + 2, w - 4, h - 4, "#8fc3ea", "#5fa85a", "#f6c83e")
    r = size * 0.22
    px, py = x + w, y + h
    ctx.arc(px, py + 2, r + 4, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.12)
    ctx.arc(px, py, r + 4, 0, 2 * math.pi)
    fill(ctx, "#ffffff")
    ctx.arc(px, py, r, 0, 2 * math.pi)
    fill(ctx, "#3fa35a")
    ctx.set_line_width(r * 0.32)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.move_to(px - r * 0.52, py)
    ctx.line_to(px + r * 0.52, py)
    ctx.move_to(px, py - r * 0.52)
    ctx.line_to(px, py + r * 0.52)
    ctx.stroke()


def thumbnail():
    surface, ctx = thumbs.framed(thumbs.centre_of("mypictures/bg.png"))
    c = thumbs.SIZE / 2
    ctx.arc(c, c + 3, 62, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.12)
    ctx.arc(c, c, 62, 0, 2 * math.pi)
    fill(ctx, "#ffffff", 0.92)
    photo_emblem(ctx, c - 6, c - 4, 66)
    save(surface, "mypictures/thumb.png")


def add_picture():
    """The add tile's picture: a big plus of painted cells, as the question mark is drawn."""
    size, cell = 256, 17
    plus = [
        "..##..",
        "..##..",
        "######",
        "######",
        "..##..",
        "..##..",
    ]
    surface, ctx = canvas(size, size)
    cols, rows = len(plus[0]), len(plus)
    x0 = (size - cols * cell) / 2
    y0 = (size - rows * cell) / 2
    for j, row in enumerate(plus):
        for i, mark in enumerate(row):
            if mark != "#":
                continue
            x, y = x0 + i * cell, y0 + j * cell
            rounded_rect(ctx, x + 1.5, y + 3, cell - 3, cell - 3, 4)
            fill(ctx, "#1f5a30", 0.18)
            rounded_rect(ctx, x + 1.5, y + 1.5, cell - 3, cell - 3, 4)
            fill(ctx, mix("#6fcf8a", "#34a05a", j / (rows - 1)))
            rounded_rect(ctx, x + 4.5, y + 3.5, cell - 9, 3, 1.5)
            fill(ctx, "#ffffff", 0.35)
    save(surface, "ui/add_picture.png")


def icon_delete():
    """A bin, white on transparent like the other button icons."""
    surface, ctx = canvas(128, 128)
    ctx.set_source_rgba(1, 1, 1, 1)
    rounded_rect(ctx, 52, 16, 24, 14, 5)
    ctx.set_line_width(8)
    ctx.stroke()
    rounded_rect(ctx, 22, 28, 84, 14, 6)
    ctx.fill()
    ctx.move_to(32, 48)
    ctx.line_to(96, 48)
    ctx.line_to(90, 110)
    ctx.curve_to(89, 114, 86, 116, 82, 116)
    ctx.line_to(46, 116)
    ctx.curve_to(42, 116, 39, 114, 38, 110)
    ctx.close_path()
    ctx.fill()
    ctx.set_operator(0)  # the bin's grooves are cut out
    for x in (52, 64, 76):
        rounded_rect(ctx, x - 3, 60, 6, 44, 3)
        ctx.fill()
    ctx.set_operator(2)
    save(surface, "ui/icon_delete.png")


if __name__ == "__main__":
    background()
    thumbnail()
    add_picture()
    icon_delete()
