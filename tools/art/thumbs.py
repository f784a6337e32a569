#!/usr/bin/python3
"""Volume thumbnails for the level browser, vol{v}/thumb.png (256 x 256):
the heart of the volume's background in a rounded frame, with a badge of
the volume's theme (first game) or a small flag (countries)."""
import math
import random

import cairo
from PIL import Image

import backgrounds_first as first
import landmarks as lm
import scenery as sc
from draw import canvas, fill, load, polygon, rgb, rounded_rect, save, star_path

SIZE = 256
FIRST_GAME = [1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106, 107, 108, 17]
COUNTRIES = [12, 15, 13, 16, 9, 10, 14, 11, 18, 19, 20, 21, 22, 23, 24, 25]
FLAG_W, FLAG_H = 84, 56


def stripes(ctx, colours, vertical, weights=None):
    weights = weights or [1] * len(colours)
    total, at = sum(weights), 0
    for colour, weight in zip(colours, weights):
        share = weight / total
        if vertical:
            ctx.rectangle(at * FLAG_W, 0, share * FLAG_W + 0.5, FLAG_H)
        else:
            ctx.rectangle(0, at * FLAG_H, FLAG_W, share * FLAG_H + 0.5)
        fill(ctx, colour)
        at += share


def cross(ctx, colour, width, x=FLAG_W / 2, y=FLAG_H / 2, w=FLAG_W, h=FLAG_H):
    ctx.rectangle(x - width / 2, 0, width, h)
    ctx.rectangle(0, y - width / 2, w, width)
    fill(ctx, colour)


def flag(ctx, volume):
    """Simplified flags, drawn in a FLAG_W x FLAG_H box at the origin."""
    red, white, green, yellow = "#d6333b", "#ffffff", "#1f8a4c", "#f6c83e"
    if volume == 9:
        stripes(ctx, [green, white, red], True)
        ctx.arc(FLAG_W / 2, FLAG_H / 2, 7, 0, 2 * math.pi)
        fill(ctx, "#8a6a3c")
    elif volume == 10:
        stripes(ctx, ["#1f3f8f"], False)
        for x, y, r in ((20, 38, 7), (62, 14, 4), (70, 30, 4), (56, 40, 4), (64, 46, 3)):
            star_path(ctx, x, y, r, r * 0.45, points=7)
            fill(ctx, white)
        ctx.rectangle(0, 0, 36, 24)
        fill(ctx, "#1f3f8f")
        cross(ctx, white, 7, 18, 12, 36, 24)
        cross(ctx, red, 3, 18, 12, 36, 24)
    elif volume == 11:
        stripes(ctx, [white], False)
        cross(ctx, "#ce2939", 11)
    elif volume == 12:
        stripes(ctx, ["#2b4fa0", white, "#e0353f"], True)
    elif volume == 13:
        stripes(ctx, ["#1f9a50", white, "#d8373f"], True)
    elif volume == 14:
        stripes(ctx, [white], False)
        ctx.arc(FLAG_W / 2, FLAG_H / 2, 16, 0, 2 * math.pi)
        fill(ctx, "#c8283a")
    elif volume == 15:
        stripes(ctx, [red, white, "#2d2a6e", white, red], False, [1, 1, 2, 1, 1])
    elif volume == 16:
        stripes(ctx, [red, white] * 3 + [red], False)
        ctx.rectangle(0, 0, 38, 32)
        fill(ctx, "#2f3f8c")
        for i in range(3):
            for j in range(2):
                star_path(ctx, 7 + i * 12, 9 + j * 13, 4, 1.8)
                fill(ctx, white)
    elif volume == 18:
        stripes(ctx, ["#c8283a", yellow, "#c8283a"], False, [1, 2, 1])
    elif volume == 19:
        stripes(ctx, ["#de2a2a"], False)
        star_path(ctx, 18, 18, 10, 4)
        fill(ctx, yellow)
        for x, y in ((34, 8), (40, 16), (40, 26), (34, 33)):
            star_path(ctx, x, y, 3.5, 1.5)
            fill(ctx, yellow)
    elif volume == 20:
        stripes(ctx, ["#229e45"], False)
        polygon(ctx, [(8, FLAG_H / 2), (FLAG_W / 2, 6), (FLAG_W - 8, FLAG_H / 2), (FLAG_W / 2, FLAG_H - 6)])
        fill(ctx, yellow)
        ctx.arc(FLAG_W / 2, FLAG_H / 2, 13, 0, 2 * math.pi)
        fill(ctx, "#2a3f8f")
    elif volume == 21:
        stripes(ctx, [white, "#2b50a8", "#d52b1e"], False)
    elif volume == 22:
        stripes(ctx, ["#ce1126", white, "#222222"], False)
        ctx.arc(FLAG_W / 2, FLAG_H / 2, 6, 0, 2 * math.pi)
        fill(ctx, "#c09300")
    elif volume == 23:
        stripes(ctx, ["#de3831", "#002395"], False)
        polygon(ctx, [(0, 0), (34, FLAG_H / 2), (0, FLAG_H)])
        fill(ctx, white)
        ctx.rectangle(0, FLAG_H / 2 - 9, FLAG_W, 18)
        fill(ctx, white)
        polygon(ctx, [(0, 6), (26, FLAG_H / 2), (0, FLAG_H - 6)])
        fill(ctx, "#ffb612")
        ctx.rectangle(24, FLAG_H / 2 - 6, FLAG_W, 12)
        fill(ctx, "#007a4d")
        polygon(ctx, [(0, 10), (20, FLAG_H / 2), (0, FLAG_H - 10)])
        fill(ctx, "#222222")
    elif volume == 24:
        stripes(ctx, ["#1f5fb0", white] * 4 + ["#1f5fb0"], False)
        ctx.rectangle(0, 0, 31, 31)
        fill(ctx, "#1f5fb0")
        cross(ctx, white, 6, 15.5, 15.5, 31, 31)
    elif volume == 25:
        stripes(ctx, ["#e30a17"], False)
        ctx.arc(32, FLAG_H / 2, 15, 0, 2 * math.pi)
        fill(ctx, white)
        ctx.arc(36, FLAG_H / 2, 12, 0, 2 * math.pi)
        fill(ctx, "#e30a17")
        star_path(ctx, 52, FLAG_H / 2, 7, 3, turn=math.pi)
        fill(ctx, white)


def flower(ctx):
    for k in range(5):
        a = k * 2 * math.pi / 5
        ctx.arc(24 * math.cos(a), 24 * math.sin(a), 18, 0, 2 * math.pi)
        fill(ctx, "#f49ab0")
    ctx.arc(0, 0, 14, 0, 2 * math.pi)
    fill(ctx, "#f6c83e")


def fish(ctx):
    ctx.save()
    ctx.scale(1, 0.62)
    ctx.arc(-6, 0, 36, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#f39a3d")
    polygon(ctx, [(24, 0), (46, -22), (46, 22)])
    fill(ctx, "#f39a3d")
    ctx.arc(-22, -6, 5, 0, 2 * math.pi)
    fill(ctx, "#2f3440")


def bottle(ctx):
    ctx.rotate(-0.6)
    rounded_rect(ctx, -40, -18, 62, 36, 16)
    rounded_rect(ctx, 16, -9, 24, 18, 5)
    fill(ctx, "#7cc4a4")
    rounded_rect(ctx, 38, -10, 10, 20, 3)
    fill(ctx, "#b8916a")
    rounded_rect(ctx, -28, -9, 38, 18, 5)
    fill(ctx, "#fdf3dc")


def motif(draw, colour, size=80):
    return lambda ctx: draw(ctx, 0, 0, size, colour, random.Random(1))


EMBLEMS = {
    1: flower,
    2: fish,
    3: lambda ctx: sc.pine(ctx, 0, 42, 88, "#5fa374"),
    4: motif(first.heart_motif, "#ef6f8a"),
    5: motif(first.star_motif, "#f6c23e", 96),
    6: lambda ctx: lm.cottage(ctx, 0, 34, 66, "#f3e3cf", "#e0735a", "#a0826d"),
    7: motif(first.snowflake_motif, "#7fb0d8"),
    8: lambda ctx: lm.balloon(ctx, 0, -10, 28, "#e25d50", "#f6c83e"),
    101: lambda ctx: lm.mountain(ctx, 0, 34, 96, 70, "#7f9cc4", "#ffffff", 0.35),
    102: lambda ctx: sc.sun(ctx, 0, 0, 28, "#f6b23e", 1.5),
    103: motif(first.leaf_motif, "#6fb37a", 84),
    104: motif(first.note_motif, "#8a7ad6", 74),
    105: motif(first.leaf_motif, "#ec8a4f", 84),
    106: lambda ctx: sc.palm(ctx, -4, 38, 66, "#5fa374"),
    107: lambda ctx: sc.palm(ctx, 0, 38, 66, "#3f8f5a", 0.05),
    108: lambda ctx: sc.cloud(ctx, -40, 12, 80, "#8fb5dc", 1),
    17: bottle,
}


def emblem(ctx, volume):
    """A white badge in the middle of the tile with the volume's motif."""
    c = SIZE / 2
    ctx.arc(c, c + 3, 58, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.12)
    ctx.arc(c, c, 58, 0, 2 * math.pi)
    fill(ctx, "#ffffff", 0.92)
    ctx.save()
    ctx.translate(c, c)
    EMBLEMS[volume](ctx)
    ctx.restore()


def framed(picture):
    """The picture in a rounded tile with a white rim and a soft shadow."""
    surface, ctx = canvas(SIZE, SIZE)
    rounded_rect(ctx, 8, 12, SIZE - 16, SIZE - 16, 40)
    fill(ctx, "#000000", 0.16)
    rounded_rect(ctx, 8, 6, SIZE - 16, SIZE - 16, 40)
    fill(ctx, "#ffffff")
    inner = cairo.ImageSurface.create_for_data(bytearray(picture_bgra(picture)), cairo.FORMAT_ARGB32,
                                               picture.width, picture.height)
    ctx.save()
    rounded_rect(ctx, 16, 14, SIZE - 32, SIZE - 32, 32)
    ctx.clip()
    ctx.set_source_surface(inner, 16, 14)
    ctx.paint()
    ctx.restore()
    return surface, ctx


def picture_bgra(picture):
    r, g, b, a = picture.convert("RGBA").split()
    return Image.merge("RGBA", (b, g, r, a)).tobytes()


def centre_of(background):
    """The middle band of a background: what both window shapes show."""
    image = load(background).crop((sc.MID_TOP, sc.MID_TOP, sc.MID_BOTTOM, sc.MID_BOTTOM))
    return image.resize((SIZE - 32, SIZE - 32), Image.LANCZOS)


def main():
    for volume in FIRST_GAME:
        surface, ctx = framed(centre_of("vol%d/bg.png" % volume))
        emblem(ctx, volume)
        save(surface, "vol%d/thumb.png" % volume)
    for volume in COUNTRIES:
        surface, ctx = framed(centre_of("vol%d/bg1.png" % volume))
        ctx.save()
        ctx.translate(SIZE - FLAG_W - 26, SIZE - FLAG_H - 30)
        rounded_rect(ctx, -5, -5, FLAG_W + 10, FLAG_H + 10, 12)
        fill(ctx, "#ffffff")
        rounded_rect(ctx, 0, 0, FLAG_W, FLAG_H, 8)
        ctx.clip()
        flag(ctx, volume)
        ctx.restore()
        ctx.set_line_width(1.5)
        rounded_rect(ctx, SIZE - FLAG_W - 26, SIZE - FLAG_H - 30, FLAG_W, FLAG_H, 8)
        ctx.set_source_rgba(*rgb("#000000", 0.15))
        ctx.stroke()
        save(surface, "vol%d/thumb.png" % volume)


if __name__ == "__main__":
    main()
