#!/usr/bin/python3
"""Hearts, stars, the coin and its spin frames, and the tutorial hand."""
import math

from draw import INK, canvas, fill, heart_path, rgb, save, star_path, \
    vertical_gradient

GOLD, GOLD_DARK, GOLD_LIGHT = "#f6c23e", "#d99a1e", "#ffe58a"
HEART_RED, HEART_DARK = "#ef4b5a", "#c7303f"
EMPTY_FILL, EMPTY_EDGE = "#e3e5ea", "#b5bac4"
COIN_FRAMES = 8


def heart(name, full):
    surface, ctx = canvas(128, 128)
    heart_path(ctx, 64, 68, 112)
    if full:
        fill(ctx, HEART_DARK)
        heart_path(ctx, 64, 64, 104)
        fill(ctx, vertical_gradient(16, 120, [(0, "#ff7583"), (1, HEART_RED)]))
        ctx.save()
        ctx.translate(40, 40)
        ctx.rotate(-0.6)
        ctx.scale(1, 0.6)
        ctx.arc(0, 0, 14, 0, 2 * math.pi)
        ctx.restore()
        fill(ctx, "#ffffff", 0.55)
    else:
        fill(ctx, EMPTY_EDGE)
        heart_path(ctx, 64, 64, 96)
        fill(ctx, EMPTY_FILL)
    save(surface, "ui/%s.png" % name)


def star(name, full):
    surface, ctx = canvas(128, 128)
    ctx.set_line_width(10)
    star_path(ctx, 64, 68, 58, 27)
    ctx.set_source_rgba(*rgb(GOLD_DARK if full else EMPTY_EDGE))
    ctx.fill_preserve()
    ctx.stroke()
    star_path(ctx, 64, 66, 54, 25)
    fill(ctx, vertical_gradient(10, 120, [(0, GOLD_LIGHT), (1, GOLD)]) if full else EMPTY_FILL)
    if full:
        star_path(ctx, 64, 66, 54, 25)
        ctx.save()
        ctx.clip()
        ctx.move_to(0, 0)
        ctx.line_to(128, 0)
        ctx.line_to(0, 100)
        ctx.close_path()
        fill(ctx, "#ffffff", 0.25)
        ctx.restore()
    save(surface, "ui/%s.png" % name)


def coin_face(ctx, cx, cy, r, squeeze):
    """Coin seen at an angle: squeeze 1 is face-on, near 0 edge-on."""
    ctx.save()
    ctx.translate(cx, cy)
    edge = 7 * math.sqrt(max(0.0, 1 - squeeze * squeeze)) + 1
    ctx.save()
    ctx.scale(max(squeeze, 0.06), 1)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()
    ctx.save()
    ctx.translate(-edge, 0)
    ctx.scale(max(squeeze, 0.06), 1)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, GOLD_DARK)
    ctx.scale(max(squeeze, 0.06), 1)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    fill(ctx, vertical_gradient(-r, r, [(0, GOLD_LIGHT), (1, GOLD)]))
    ctx.set_line_width(6)
    ctx.arc(0, 0, r * 0.74, 0, 2 * math.pi)
    ctx.set_source_rgba(*rgb(GOLD_DARK, 0.7))
    ctx.stroke()
    star_path(ctx, 0, 2, r * 0.44, r * 0.2)
    fill(ctx, GOLD_DARK, 0.85)
    ctx.arc(-r * 0.35, -r * 0.4, r * 0.18, 0, 2 * math.pi)
    fill(ctx, "#ffffff", 0.5)
    ctx.restore()


def coins():
    surface, ctx = canvas(128, 128)
    coin_face(ctx, 64, 64, 54, 1.0)
    save(surface, "ui/coin.png")
    for frame in range(COIN_FRAMES):
        surface, ctx = canvas(128, 128)
        squeeze = abs(math.cos(frame * math.pi / COIN_FRAMES))
        coin_face(ctx, 64, 64, 54, squeeze)
        save(surface, "ui/coin_%d.png" % frame)


def hand():
    """A white pointing hand, index finger up; hot spot at the fingertip (60, 10)."""
    surface, ctx = canvas(128, 160)

    def outline():
        ctx.new_path()
        # index finger
        ctx.move_to(46, 74)
        ctx.line_to(46, 24)
        ctx.arc(60, 24, 14, math.pi, 0)
        ctx.line_to(74, 70)
        # knuckles of the folded fingers
        ctx.arc(85, 72, 11, math.pi, 0)
        ctx.arc(105, 78, 9, math.pi, 0)
        ctx.line_to(114, 120)
        ctx.curve_to(114, 140, 100, 152, 78, 152)
        ctx.line_to(58, 152)
        ctx.curve_to(44, 152, 36, 144, 30, 132)
        # thumb
        ctx.line_to(14, 104)
        ctx.arc(22, 98, 10, math.pi * 0.8, math.pi * 1.75)
        ctx.line_to(46, 112)
        ctx.close_path()

    ctx.save()
    ctx.translate(4, 5)
    outline()
    fill(ctx, "#000000", 0.2)
    ctx.restore()
    outline()
    fill(ctx, "#ffffff")
    outline()
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb(INK))
    ctx.stroke()
    ctx.set_line_width(4)
    for x0, y0, y1 in ((74, 74, 92), (96, 80, 96)):
        ctx.move_to(x0, y0)
        ctx.line_to(x0, y1)
    ctx.set_source_rgba(*rgb(INK, 0.6))
    ctx.stroke()
    save(surface, "ui/hand.png")


def main():
    heart("heart", True)
    heart("heart_empty", False)
    star("star", True)
    star("star_empty", False)
    coins()
    hand()


if __name__ == "__main__":
    main()
