#!/usr/bin/python3
"""The level browser's pictures: tile cards, the question mark of an
unsolved level, the notice bubble, the veil of a waiting level, the badges
and the small dark info icons of a level tile."""
import math

from draw import INK, canvas, check_path, fill, mix, record_slices, rgb, rounded_rect, save, star_path, \
    vertical_gradient

PAPER = "#fffdf8"  # the warm white of the window panel
EDGE = "#e6dfd0"
BLUE = "#4f8fe6"  # the button face
CORAL = "#e8574a"
GREEN = "#4fb06d"
AMBER = "#f5a53d"
SLICES = {}


def soft_shadow(ctx, x, y, w, h, r, drop=6):
    for spread, alpha in ((10, 0.04), (6, 0.05), (3, 0.07)):
        rounded_rect(ctx, x - spread, y - spread + drop, w + 2 * spread, h + 2 * spread, r + spread)
        fill(ctx, "#000000", alpha)


def level_card():
    """White card of a level tile: one soft shadow, a hairline edge."""
    size = 192
    surface, ctx = canvas(size, size)
    soft_shadow(ctx, 14, 12, size - 28, size - 28, 36)
    rounded_rect(ctx, 14, 12, size - 28, size - 28, 36)
    fill(ctx, "#ffffff")
    ctx.set_line_width(2)
    rounded_rect(ctx, 15, 13, size - 30, size - 30, 35)
    ctx.set_source_rgba(*rgb(EDGE))
    ctx.stroke()
    save(surface, "ui/level_card.png")
    SLICES["level_card"] = (64, 64, 64, 64)


def volume_card():
    """Card of a volume tile: the level card with a cream footer in its bottom
    slice, where the stars of the volume go."""
    size, footer = 192, 84
    surface, ctx = canvas(size, size)
    soft_shadow(ctx, 14, 12, size - 28, size - 28, 36)
    rounded_rect(ctx, 14, 12, size - 28, size - 28, 36)
    fill(ctx, "#ffffff")
    ctx.save()
    rounded_rect(ctx, 14, 12, size - 28, size - 28, 36)
    ctx.clip()
    ctx.rectangle(0, size - 16 - footer, size, footer + 16)
    fill(ctx, "#fbf1da")
    ctx.rectangle(0, size - 16 - footer, size, 2)
    fill(ctx, "#efe2c2")
    ctx.restore()
    ctx.set_line_width(2)
    rounded_rect(ctx, 15, 13, size - 30, size - 30, 35)
    ctx.set_source_rgba(*rgb(EDGE))
    ctx.stroke()
    save(surface, "ui/volume_card.png")
    SLICES["volume_card"] = (64, 64, 64, 16 + footer + 2)


# The question mark as a small picture of painted cells: a puzzle still to solve. It keeps to
# the middle of the tile, with room around it, so a tile of a new level reads as a card with a
# mark on it rather than a wall of cells.
QUESTION = [
    ".####.",
    "##..##",
    "##..##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
    "..##..",
]


def question():
    size, cell = 256, 17
    surface, ctx = canvas(size, size)
    cols, rows = len(QUESTION[0]), len(QUESTION)
    x0 = (size - cols * cell) / 2
    y0 = (size - rows * cell) / 2
    for j, row in enumerate(QUESTION):
        for i, mark in enumerate(row):
            if mark != "#":
                continue
            x, y = x0 + i * cell, y0 + j * cell
            rounded_rect(ctx, x + 1.5, y + 3, cell - 3, cell - 3, 4)
            fill(ctx, "#2f4f80", 0.18)
            rounded_rect(ctx, x + 1.5, y + 1.5, cell - 3, cell - 3, 4)
            fill(ctx, mix("#6ea4ee", "#3f78d0", j / (rows - 1)))
            rounded_rect(ctx, x + 4.5, y + 3.5, cell - 9, 3, 1.5)
            fill(ctx, "#ffffff", 0.35)
    save(surface, "ui/question.png")


def notice_bubble():
    """Warm note behind the 'complete the previous puzzle' text; the corners
    carry the rounding, the middle stretches to the text."""
    w, h = 192, 144
    surface, ctx = canvas(w, h)
    soft_shadow(ctx, 12, 10, w - 24, h - 28, 40, drop=5)
    rounded_rect(ctx, 12, 10, w - 24, h - 28, 40)
    fill(ctx, vertical_gradient(10, h - 18, [(0, "#fff8dc"), (1, "#ffefbd")]))
    ctx.set_line_width(4)
    rounded_rect(ctx, 14, 12, w - 28, h - 32, 38)
    ctx.set_source_rgba(*rgb("#eec55c"))
    ctx.stroke()
    save(surface, "ui/notice_bubble.png")
    SLICES["notice_bubble"] = (56, 52, 56, 60)


def padlock_badge(ctx, cx, cy, r):
    """A small closed padlock on a round white plate."""
    ctx.arc(cx, cy + 3, r, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.12)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    fill(ctx, "#ffffff")
    s = r / 40
    ctx.set_line_width(9 * s)
    ctx.arc(cx, cy - 6 * s, 13 * s, math.pi, 0)
    ctx.line_to(cx + 13 * s, cy + 2 * s)
    ctx.move_to(cx - 13 * s, cy + 2 * s)
    ctx.line_to(cx - 13 * s, cy - 6 * s)
    ctx.set_source_rgba(*rgb("#7d8491"))
    ctx.stroke()
    rounded_rect(ctx, cx - 21 * s, cy - 2 * s, 42 * s, 30 * s, 8 * s)
    fill(ctx, vertical_gradient(cy - 2 * s, cy + 28 * s, [(0, "#8c93a0"), (1, "#646b78")]))
    ctx.arc(cx, cy + 10 * s, 4.5 * s, 0, 2 * math.pi)
    fill(ctx, "#ffffff", 0.85)
    rounded_rect(ctx, cx - 2 * s, cy + 11 * s, 4 * s, 9 * s, 2 * s)
    fill(ctx, "#ffffff", 0.85)


def waiting_veil():
    """Frosted veil over a level that waits for the one before; the padlock
    sits in the bottom-right corner slice so stretching never bends it."""
    size = 256
    surface, ctx = canvas(size, size)
    rounded_rect(ctx, 8, 8, size - 16, size - 16, 36)
    fill(ctx, vertical_gradient(8, size - 8, [(0, ("#e4e8ef", 0.78)), (1, ("#d3d9e3", 0.86))]))
    ctx.set_line_width(2)
    rounded_rect(ctx, 9, 9, size - 18, size - 18, 35)
    ctx.set_source_rgba(*rgb("#ffffff", 0.6))
    ctx.stroke()
    padlock_badge(ctx, size - 60, size - 60, 40)
    save(surface, "ui/waiting_veil.png")
    SLICES["waiting_veil"] = (100, 100, 100, 100)


def badge_new():
    """Coral pill for the localised word "new"; nine-sliced, so it grows
    with the word."""
    w, h = 160, 80
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 6, 10, w - 12, h - 16, (h - 16) / 2)
    fill(ctx, "#000000", 0.16)
    rounded_rect(ctx, 6, 6, w - 12, h - 16, (h - 16) / 2)
    fill(ctx, vertical_gradient(6, h - 10, [(0, mix(CORAL, "#ffffff", 0.15)), (1, CORAL)]))
    ctx.set_line_width(4)
    rounded_rect(ctx, 8, 8, w - 16, h - 20, (h - 20) / 2)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.stroke()
    save(surface, "ui/badge_new.png")
    SLICES["badge_new"] = (40, 36, 40, 40)


def badge_solved():
    """Green seal with a white tick."""
    size = 128
    c = size / 2
    surface, ctx = canvas(size, size)
    ctx.arc(c, c + 4, 54, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.16)
    star_path(ctx, c, c, 58, 50, points=16)
    fill(ctx, "#ffffff")
    star_path(ctx, c, c, 52, 45, points=16)
    fill(ctx, vertical_gradient(c - 52, c + 52, [(0, mix(GREEN, "#ffffff", 0.2)), (1, mix(GREEN, "#000000", 0.1))]))
    ctx.set_line_width(14)
    check_path(ctx, c, c + 2, 58)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.stroke()
    save(surface, "ui/badge_solved.png")


def badge_current():
    """Bookmark ribbon with a play mark: the game in progress."""
    w, h = 96, 144
    surface, ctx = canvas(w, h)

    def ribbon(dy):
        ctx.move_to(14, 0)
        ctx.line_to(w - 14, 0)
        ctx.line_to(w - 14, h - 12 + dy)
        ctx.line_to(w / 2, h - 40 + dy)
        ctx.line_to(14, h - 12 + dy)
        ctx.close_path()

    ribbon(4)
    fill(ctx, "#000000", 0.16)
    ribbon(0)
    fill(ctx, vertical_gradient(0, h, [(0, mix(AMBER, "#ffffff", 0.1)), (1, mix(AMBER, "#000000", 0.12))]))
    ctx.rectangle(14, 0, 6, h - 16)
    fill(ctx, "#ffffff", 0.25)
    cx, cy = w / 2 + 3, 52
    ctx.move_to(cx - 14, cy - 18)
    ctx.line_to(cx + 17, cy)
    ctx.line_to(cx - 14, cy + 18)
    ctx.close_path()
    ctx.set_line_width(6)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.fill_preserve()
    ctx.stroke()
    save(surface, "ui/badge_current.png")


# Info icons: dark on light, 128 x 128, strokes thick enough for 40 px.
STROKE = 12


def ink_stroke(ctx, width=STROKE, colour=INK):
    ctx.set_line_width(width)
    ctx.set_source_rgba(*rgb(colour))
    ctx.stroke()


def icon_clock(ctx):
    ctx.arc(64, 66, 46, 0, 2 * math.pi)
    ink_stroke(ctx)
    ctx.move_to(64, 38)
    ctx.line_to(64, 66)
    ctx.line_to(84, 78)
    ink_stroke(ctx, 11)
    ctx.move_to(50, 10)
    ctx.line_to(78, 10)
    ink_stroke(ctx, 10)


def icon_mistake(ctx):
    """A crossed cell: the wrong mark of the board in ink."""
    rounded_rect(ctx, 18, 18, 92, 92, 20)
    ink_stroke(ctx, 10)
    ctx.move_to(44, 44)
    ctx.line_to(84, 84)
    ctx.move_to(84, 44)
    ctx.line_to(44, 84)
    ink_stroke(ctx, 13, CORAL)


def icon_size(ctx):
    """A grid of cells with its corners marked: the picture's size."""
    for i in range(3):
        for j in range(3):
            rounded_rect(ctx, 30 + i * 24, 30 + j * 24, 20, 20, 5)
            fill(ctx, INK, 0.85 if (i + j) % 2 == 0 else 0.35)
    for x, y, dx, dy in ((10, 10, 1, 1), (118, 10, -1, 1), (10, 118, 1, -1), (118, 118, -1, -1)):
        ctx.move_to(x, y + 22 * dy)
        ctx.line_to(x, y)
        ctx.line_to(x + 22 * dx, y)
    ink_stroke(ctx, 10)


def icon_palette(ctx):
    """A painter's palette with dabs of the picture colours."""
    ctx.save()
    ctx.translate(64, 66)
    ctx.scale(1, 0.86)
    ctx.new_sub_path()
    ctx.arc(0, 0, 52, 0, 2 * math.pi)
    ctx.restore()
    ctx.new_sub_path()
    ctx.arc_negative(80, 90, 12, 2 * math.pi, 0)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_fill_rule(1)  # even-odd: the thumb hole stays open
    ctx.fill()
    ctx.set_fill_rule(0)
    for (x, y), colour in zip(((38, 56), (58, 38), (84, 44), (40, 84)), ("#e8574a", "#f5c542", "#4fb06d", "#3f9bd8")):
        ctx.arc(x, y, 10, 0, 2 * math.pi)
        fill(ctx, colour)


INFO_ICONS = [icon_clock, icon_mistake, icon_size, icon_palette]


def main():
    level_card()
    volume_card()
    question()
    notice_bubble()
    waiting_veil()
    badge_new()
    badge_solved()
    badge_current()
    for draw_icon in INFO_ICONS:
        surface, ctx = canvas(128, 128)
        draw_icon(ctx)
        save(surface, "ui/%s.png" % draw_icon.__name__)
    record_slices(SLICES)


if __name__ == "__main__":
    main()
