#!/usr/bin/python3
"""Button icons: white glyphs on transparent, 128 x 128, for the game to tint."""
import math

from draw import canvas, check_path, polygon, rounded_rect, save, star_path

STROKE = 13
WHITE = (1, 1, 1, 1)


def stroke(ctx, width=STROKE):
    ctx.set_line_width(width)
    ctx.set_source_rgba(*WHITE)
    ctx.stroke()


def solid(ctx):
    ctx.set_source_rgba(*WHITE)
    ctx.fill()


def arrow_head(ctx, x, y, angle, size=26):
    """A filled triangle pointing along angle with its tip at (x, y)."""
    back = angle + math.pi
    polygon(ctx, [(x, y),
                  (x + size * math.cos(back - 0.55), y + size * math.sin(back - 0.55)),
                  (x + size * math.cos(back + 0.55), y + size * math.sin(back + 0.55))])
    solid(ctx)


def icon_restart(ctx):
    ctx.arc(64, 68, 38, -math.pi * 0.22, math.pi * 1.5)
    stroke(ctx)
    arrow_head(ctx, 64 + 22, 30, 0, 32)


def icon_undo(ctx):
    ctx.move_to(44, 48)
    ctx.line_to(78, 48)
    ctx.arc(78, 74, 26, -math.pi / 2, math.pi / 2)
    ctx.line_to(48, 100)
    stroke(ctx)
    arrow_head(ctx, 22, 48, math.pi, 32)


def icon_hint(ctx):
    ctx.arc(64, 52, 32, math.pi * 0.8, math.pi * 2.2)
    ctx.line_to(76, 88)
    ctx.line_to(52, 88)
    ctx.close_path()
    solid(ctx)
    rounded_rect(ctx, 50, 94, 28, 9, 4)
    solid(ctx)
    rounded_rect(ctx, 54, 107, 20, 9, 4)
    solid(ctx)
    for a in (-math.pi / 2, -math.pi / 2 - 0.9, -math.pi / 2 + 0.9, math.pi - 0.15, 0.15):
        ctx.move_to(64 + 42 * math.cos(a), 52 + 42 * math.sin(a))
        ctx.line_to(64 + 52 * math.cos(a), 52 + 52 * math.sin(a))
    stroke(ctx, 7)


def icon_settings(ctx):
    teeth, inner, outer = 8, 40, 55
    ctx.new_path()
    for k in range(teeth):
        a = k * 2 * math.pi / teeth
        for r, da in ((inner, -0.30), (outer, -0.17), (outer, 0.17), (inner, 0.30)):
            ctx.line_to(64 + r * math.cos(a + da), 64 + r * math.sin(a + da))
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc_negative(64, 64, 17, 2 * math.pi, 0)
    solid(ctx)


def icon_back(ctx):
    ctx.move_to(104, 64)
    ctx.line_to(40, 64)
    stroke(ctx, 15)
    ctx.move_to(60, 36)
    ctx.line_to(30, 64)
    ctx.line_to(60, 92)
    stroke(ctx, 15)


def speaker(ctx):
    polygon(ctx, [(18, 50), (40, 50), (66, 26), (66, 102), (40, 78), (18, 78)])
    ctx.set_line_width(6)
    ctx.set_source_rgba(*WHITE)
    ctx.fill_preserve()
    ctx.stroke()


def icon_sound(ctx):
    speaker(ctx)
    for r in (20, 36):
        ctx.new_sub_path()
        ctx.arc(68, 64, r, -0.8, 0.8)
    stroke(ctx, 10)


def icon_mute(ctx):
    speaker(ctx)
    ctx.move_to(82, 48)
    ctx.line_to(112, 80)
    ctx.move_to(112, 48)
    ctx.line_to(82, 80)
    stroke(ctx, 11)


def icon_music(ctx):
    for x in (38, 90):
        ctx.save()
        ctx.translate(x, 96)
        ctx.rotate(-0.35)
        ctx.scale(1.35, 1)
        ctx.arc(0, 0, 13, 0, 2 * math.pi)
        ctx.restore()
        solid(ctx)
    ctx.move_to(52, 94)
    ctx.line_to(52, 30)
    ctx.move_to(104, 88)
    ctx.line_to(104, 22)
    stroke(ctx, 9)
    polygon(ctx, [(48, 26), (108, 14), (108, 36), (48, 48)])
    solid(ctx)


def icon_help(ctx):
    ctx.arc(64, 44, 24, math.pi, math.pi * 2.25)
    ctx.curve_to(78, 64, 64, 66, 64, 80)
    stroke(ctx, 15)
    ctx.arc(64, 106, 9, 0, 2 * math.pi)
    solid(ctx)


def icon_review(ctx):
    star_path(ctx, 64, 68, 56, 24)
    ctx.set_line_width(8)
    ctx.set_source_rgba(*WHITE)
    ctx.fill_preserve()
    ctx.stroke()


def icon_coins(ctx):
    for i, y in enumerate((92, 72, 52)):
        ctx.save()
        ctx.translate(0, y)
        ctx.scale(1, 0.42)
        ctx.arc(64, 10 / 0.42, 40, 0, math.pi)
        ctx.line_to(24, 0)
        ctx.arc(64, 0, 40, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.restore()
        solid(ctx)
        if i < 2:
            ctx.save()
            ctx.translate(0, y)
            ctx.scale(1, 0.42)
            ctx.arc(64, 0, 40, 0, math.pi)
            ctx.restore()
            ctx.set_operator(0)  # clear a thin groove between coins
            stroke(ctx, 4)
            ctx.set_operator(2)


def icon_close(ctx):
    ctx.move_to(34, 34)
    ctx.line_to(94, 94)
    ctx.move_to(94, 34)
    ctx.line_to(34, 94)
    stroke(ctx, 16)


def icon_check(ctx):
    check_path(ctx, 64, 66, 92)
    stroke(ctx, 16)


def icon_play(ctx):
    polygon(ctx, [(44, 26), (104, 64), (44, 102)])
    ctx.set_line_width(12)
    ctx.set_source_rgba(*WHITE)
    ctx.fill_preserve()
    ctx.stroke()


def icon_home(ctx):
    polygon(ctx, [(64, 18), (112, 60), (98, 60), (98, 106), (30, 106), (30, 60), (16, 60)])
    ctx.set_line_width(8)
    ctx.set_source_rgba(*WHITE)
    ctx.fill_preserve()
    ctx.stroke()
    rounded_rect(ctx, 54, 74, 20, 32, 5)
    ctx.set_operator(0)  # the door is cut out of the house
    ctx.fill()
    ctx.set_operator(2)


def icon_profiles(ctx):
    """Two people, the one in front whole: the profiles."""
    for cx, cy, r, body, alpha in ((84, 40, 17, 30, 0.7), (52, 46, 21, 38, 1.0)):
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, alpha)
        ctx.fill()
        ctx.arc(cx, cy + r + body + 6, body, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, alpha)
        ctx.fill()
        if alpha < 1:  # a gap between the two figures
            ctx.set_operator(0)
            ctx.arc(52, 46, 27, 0, 2 * math.pi)
            ctx.fill()
            ctx.arc(52, 46 + 21 + 38 + 6, 44, math.pi, 2 * math.pi)
            ctx.close_path()
            ctx.fill()
            ctx.set_operator(2)


ICONS = [icon_restart, icon_hint, icon_undo, icon_settings, icon_back, icon_sound, icon_music,
         icon_mute, icon_help, icon_review, icon_coins, icon_close, icon_check, icon_play, icon_home,
         icon_profiles]


def main():
    for draw_icon in ICONS:
        surface, ctx = canvas(128, 128)
        draw_icon(ctx)
        save(surface, "ui/%s.png" % draw_icon.__name__)


if __name__ == "__main__":
    main()
