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


def paw(ctx):
    ctx.save()
    ctx.scale(1.1, 0.9)
    ctx.arc(0, 14, 22, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#b27a52")
    for x, y in ((-30, -10), (-11, -28), (11, -28), (30, -10)):
        ctx.arc(x, y, 10, 0, 2 * math.pi)
        fill(ctx, "#b27a52")


def apple(ctx):
    ctx.arc(-13, 6, 28, 0, 2 * math.pi)
    ctx.arc(13, 6, 28, 0, 2 * math.pi)
    fill(ctx, "#e5483f")
    ctx.rectangle(-3, -36, 6, 18)
    fill(ctx, "#8a5a3c")
    ctx.save()
    ctx.translate(14, -30)
    ctx.rotate(-0.5)
    ctx.scale(1, 0.5)
    ctx.arc(0, 0, 14, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, "#5fa85a")


def cupcake(ctx):
    polygon(ctx, [(-30, 0), (30, 0), (22, 38), (-22, 38)])
    fill(ctx, "#e9a85a")
    for x in (-20, 0, 20):
        ctx.arc(x, -4, 16, math.pi, 2 * math.pi)
    ctx.arc(0, -18, 16, math.pi, 2 * math.pi)
    fill(ctx, "#f49ab0")
    ctx.arc(0, -36, 7, 0, 2 * math.pi)
    fill(ctx, "#e5483f")


def key(ctx):
    ctx.arc(-24, 0, 20, 0, 2 * math.pi)
    ctx.arc(-24, 0, 9, 0, 2 * math.pi)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    fill(ctx, "#e8b53a")
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(-6, -5, 48, 10)
    ctx.rectangle(26, 5, 8, 12)
    ctx.rectangle(38, 5, 6, 9)
    fill(ctx, "#e8b53a")


def planet(ctx):
    ctx.arc(0, 0, 26, 0, 2 * math.pi)
    fill(ctx, "#f0a868")
    ctx.save()
    ctx.rotate(-0.35)
    ctx.scale(1, 0.3)
    ctx.arc(0, 0, 46, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb("#8a7ad6"))
    ctx.stroke()


def ball(ctx):
    ctx.arc(0, 0, 36, 0, 2 * math.pi)
    fill(ctx, "#f08a3c")
    ctx.set_line_width(4)
    ctx.set_source_rgba(*rgb("#7a3f1c"))
    ctx.arc(0, 0, 36, 0, 2 * math.pi)
    ctx.move_to(-36, 0)
    ctx.line_to(36, 0)
    ctx.move_to(0, -36)
    ctx.line_to(0, 36)
    ctx.stroke()
    ctx.arc(52, 0, 34, math.pi * 0.68, math.pi * 1.32)  # the two curved seams
    ctx.stroke()
    ctx.arc(-52, 0, 34, -math.pi * 0.32, math.pi * 0.32)
    ctx.stroke()


def car(ctx):
    rounded_rect(ctx, -44, -6, 88, 28, 10)
    fill(ctx, "#4a8fd8")
    polygon(ctx, [(-26, -6), (-14, -28), (16, -28), (30, -6)])
    fill(ctx, "#4a8fd8")
    polygon(ctx, [(-18, -8), (-10, -22), (0, -22), (0, -8)])
    polygon(ctx, [(5, -8), (5, -22), (13, -22), (22, -8)])
    fill(ctx, "#d9ecf6")
    for x in (-24, 24):
        ctx.arc(x, 22, 11, 0, 2 * math.pi)
        fill(ctx, "#2f3440")


def ladybird(ctx):
    ctx.arc(0, 6, 32, 0, 2 * math.pi)
    fill(ctx, "#e0403a")
    ctx.arc(0, -26, 14, 0, 2 * math.pi)
    fill(ctx, "#2f3440")
    ctx.rectangle(-2, -24, 4, 62)
    fill(ctx, "#2f3440")
    for x, y in ((-16, -6), (16, -6), (-18, 18), (18, 18)):
        ctx.arc(x, y, 6, 0, 2 * math.pi)
        fill(ctx, "#2f3440")


def t_shirt(ctx):
    polygon(ctx, [(-16, -34), (-46, -18), (-36, 2), (-24, -4), (-24, 36), (24, 36), (24, -4),
                  (36, 2), (46, -18), (16, -34), (8, -26), (-8, -26)])
    fill(ctx, "#5aa6e0")


def lollipop(ctx):
    ctx.rectangle(-3, 4, 6, 44)
    fill(ctx, "#e8dccb")
    ctx.arc(0, -12, 28, 0, 2 * math.pi)
    fill(ctx, "#f49ab0")
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.arc(0, -12, 17, 0, 1.6 * math.pi)
    ctx.stroke()
    ctx.arc(0, -12, 6, 0, 2 * math.pi)
    fill(ctx, "#ffffff")


def hammer(ctx):
    ctx.rotate(0.6)
    rounded_rect(ctx, -5, -20, 10, 64, 4)
    fill(ctx, "#c08a5a")
    rounded_rect(ctx, -26, -34, 44, 18, 4)
    fill(ctx, "#7f8c99")


def note(ctx):
    first.note_motif(ctx, -6, 24, 74, "#8a7ad6", random.Random(1))


EMBLEMS = {
    1: paw,
    2: apple,
    3: cupcake,
    4: key,
    5: flower,
    6: fish,
    7: planet,
    8: note,
    101: ball,
    102: car,
    103: ladybird,
    104: t_shirt,
    105: lambda ctx: lm.cottage(ctx, 0, 34, 66, "#f3e3cf", "#e0735a", "#a0826d"),
    106: lambda ctx: lm.giraffe(ctx, 6, 44, 92, "#e0a860"),
    107: lollipop,
    108: hammer,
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
