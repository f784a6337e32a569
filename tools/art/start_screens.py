#!/usr/bin/python3
"""The start screens' art: the menu background, the turning rays behind the
logo, the two game cards of the mobile start screen, and the profile
window's selection marker and the name window's text field."""
import math
import random

import landmarks as lm
import scenery as sc
from draw import INK, canvas, to_image, fill, mix, radial_gradient, record_slices, rgb, rounded_rect, save, \
    star_path, text_path, text_width, vertical_gradient
from logos import TILE_COLOURS

SLICES = {}


def painted_tile(ctx, x, y, size, colour, angle=0.0, alpha=1.0):
    """One painted cell of the board, as a loose tile: face, lip and gloss."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    r = size * 0.24
    rounded_rect(ctx, -size / 2, -size / 2 + size * 0.08, size, size, r)
    fill(ctx, mix(colour, "#000000", 0.22), alpha)
    rounded_rect(ctx, -size / 2, -size / 2, size, size, r)
    fill(ctx, vertical_gradient(-size / 2, size / 2, [(0, (mix(colour, "#ffffff", 0.2), alpha)), (1, (colour, alpha))]))
    rounded_rect(ctx, -size * 0.34, -size * 0.42, size * 0.68, size * 0.12, size * 0.06)
    fill(ctx, "#ffffff", 0.3 * alpha)
    ctx.restore()


def menu_bg():
    """Calm sky over soft hills, loose painted tiles drifting across it.
    Tiles keep clear of the centre, where the logo and the buttons sit."""
    surface, ctx = canvas(sc.SIZE, sc.SIZE)
    sc.sky(ctx, "#cfe5f6", "#fbf4e6", 1300)
    sc.sun(ctx, 1180, 330, 80, "#fff1c4", 3.4)
    rng = random.Random(8)
    for _ in range(14):
        x, y, r = rng.uniform(0, sc.SIZE), rng.uniform(0, 1200), rng.uniform(80, 220)
        ctx.arc(x, y, r, 0, 2 * math.pi)
        fill(ctx, radial_gradient(x, y, r, [(0, "#ffffff", 0.35), (0.7, "#ffffff", 0.2), (1, "#ffffff", 0)]))
    sc.hills(ctx, 1230, 50, "#d6ead2", 4)
    sc.hills(ctx, 1330, 40, "#c3e0c0", 9)
    sc.hills(ctx, 1440, 30, "#b2d6b0", 2)
    pastel = [mix(c, "#ffffff", 0.45) for c in TILE_COLOURS]
    side, step = 8, sc.SIZE / 8
    for i in range(side):
        for j in range(side):
            x = (i + 0.5 + rng.uniform(-0.3, 0.3)) * step
            y = (j + 0.5 + rng.uniform(-0.3, 0.3)) * step
            middle = math.hypot(x - 800, (y - 760) * 1.2)
            if middle < 380 or rng.random() < 0.3:
                continue
            size = rng.uniform(50, 90) * (0.75 + middle / 1800)
            painted_tile(ctx, x, y, size, rng.choice(pastel), rng.uniform(-0.5, 0.5))
    sc.wash(ctx, "#ffffff", 0.15)
    save(surface, "ui/menu_bg.png", palette=True)


def rays():
    """A soft white sunburst of 16 rays (the game tints it); every ray is
    alike, so turning it reads as a slow shimmer rather than a wheel."""
    size, count = 1024, 16
    c = size / 2
    surface, ctx = canvas(size, size)
    glow = radial_gradient(c, c, c, [(0, "#ffffff", 0.8), (0.5, "#ffffff", 0.35), (1, "#ffffff", 0)])
    for k in range(count):
        a = k * 2 * math.pi / count
        # stacked wedges, widest faintest: a ray with soft edges
        for spread, alpha in ((0.1, 0.22), (0.075, 0.28), (0.05, 0.35)):
            ctx.move_to(c, c)
            ctx.arc(c, c, c, a - spread, a + spread)
            ctx.close_path()
            ctx.save()
            ctx.clip()
            ctx.set_source(glow)
            ctx.paint_with_alpha(alpha)
            ctx.restore()
    ctx.arc(c, c, c * 0.45, 0, 2 * math.pi)
    fill(ctx, radial_gradient(c, c, c * 0.45, [(0, "#ffffff", 0.6), (1, "#ffffff", 0)]))
    save(to_image(surface).convert("LA"), "ui/rays.png")


def card_ground(ctx, w, h, top, bottom):
    rounded_rect(ctx, 0, 0, w, h, 56)
    fill(ctx, vertical_gradient(0, h, [(0, top), (1, bottom)]))


# A parrot on its branch, 12 x 12 cells: the kind of picture the first game holds.
PARROT = [
    "............",
    ".....rrr....",
    "....rrrrr...",
    "....rwkrry..",
    "....rrrryyy.",
    "...grrrr.yy.",
    "..ggrrrr....",
    "..ggbrrr....",
    "..gbbbrr....",
    ".gbb.brr....",
    "bbbbbbbbbbbb",
    "......r.r...",
]
PARROT_COLOURS = {"r": "#e8574a", "y": "#f5c542", "g": "#5cb86a", "b": "#3f9bd8", "w": "#ffffff",
                  "k": "#2f3440"}


def runs(line, mark):
    """The clue of one line for one colour: lengths of its runs."""
    found, length = [], 0
    for cell in line + ".":
        if cell == mark:
            length += 1
        elif length:
            found.append(length)
            length = 0
    return found


def game1_art():
    """The first game: a colour picture puzzle half solved, its last cells
    flying into place."""
    w, h = 800, 600
    surface, ctx = canvas(w, h)
    card_ground(ctx, w, h, "#e3f1fb", "#fdf6e8")
    for x, y, r, colour in ((120, 110, 120, "#f5c542"), (700, 500, 150, "#5cb86a"), (680, 90, 90, "#e8574a")):
        ctx.arc(x, y, r, 0, 2 * math.pi)
        fill(ctx, radial_gradient(x, y, r, [(0, colour, 0.22), (1, colour, 0)]))
    cell, n = 30, len(PARROT)
    clue_w = 64
    board_x, board_y = 300 - n * cell / 2 + clue_w / 2, 84 + clue_w
    # board panel with clue strips for the red page
    rounded_rect(ctx, board_x - clue_w - 14, board_y - clue_w - 14, n * cell + clue_w + 28, n * cell + clue_w + 28, 30)
    fill(ctx, "#000000", 0.08)
    rounded_rect(ctx, board_x - clue_w - 14, board_y - clue_w - 18, n * cell + clue_w + 28, n * cell + clue_w + 28, 30)
    fill(ctx, "#ffffff")
    rounded_rect(ctx, board_x, board_y - clue_w - 4, n * cell, clue_w, 12)
    rounded_rect(ctx, board_x - clue_w - 4, board_y, clue_w, n * cell, 12)
    fill(ctx, mix("#e8574a", "#ffffff", 0.8))
    for i in range(n):
        column = "".join(PARROT[j][i] for j in range(n))
        clue = runs(column, "r")[-2:]
        for k, number in enumerate(reversed(clue)):
            text = str(number)
            text_path(ctx, text, 22, board_x + i * cell + (cell - text_width(text, 22)) / 2, board_y - 12 - k * 26)
            fill(ctx, INK)
        row_clue = runs(PARROT[i], "r")[-2:]
        for k, number in enumerate(reversed(row_clue)):
            text = str(number)
            text_path(ctx, text, 22, board_x - 22 - k * 26 - text_width(text, 22) / 2, board_y + i * cell + 22)
            fill(ctx, INK)
    # painted up to a diagonal; beyond it, empty cells and a few marks
    rng = random.Random(3)
    flying = []
    for j, row in enumerate(PARROT):
        for i, mark in enumerate(row):
            x, y = board_x + i * cell, board_y + j * cell
            painted = i + j < 15
            if mark != "." and painted:
                painted_tile(ctx, x + cell / 2, y + cell / 2, cell - 3, PARROT_COLOURS[mark])
                continue
            rounded_rect(ctx, x + 1.5, y + 1.5, cell - 3, cell - 3, 5)
            fill(ctx, "#eef1f5")
            if mark == "." and painted and rng.random() < 0.6:
                ctx.arc(x + cell / 2, y + cell / 2, 2.6, 0, 2 * math.pi)
                fill(ctx, "#9aa0a8")
            elif mark != ".":
                flying.append((i, j, mark))
    for k in range(1, n // 4):
        ctx.rectangle(board_x + 4 * k * cell - 1, board_y, 2, n * cell)
        ctx.rectangle(board_x, board_y + 4 * k * cell - 1, n * cell, 2)
    fill(ctx, INK, 0.35)
    # the missing cells arrive from the right, in a sweeping arc
    arrivals = sorted(flying, key=lambda f: f[0] + f[1])[:9]
    for k, (i, j, mark) in enumerate(arrivals):
        t = k / (len(arrivals) - 1)
        a = math.pi * (1.0 - 0.85 * t)
        x, y = 640 + 100 * math.cos(a), 260 - 170 * math.sin(a)
        painted_tile(ctx, x, y, 28 + 20 * t, PARROT_COLOURS[mark], rng.uniform(-0.5, 0.5))
    # colour chips under the board: the pages of the picture
    for k, mark in enumerate("rygbk"):
        x = board_x + 40 + k * 70
        painted_tile(ctx, x, board_y + n * cell + 54, 46, PARROT_COLOURS[mark])
        if k == 0:
            ctx.set_line_width(5)
            rounded_rect(ctx, x - 30, board_y + n * cell + 24, 60, 60, 16)
            ctx.set_source_rgba(*rgb(INK))
            ctx.stroke()
    save(surface, "ui/game1_art.png")


def continent(ctx, cx, cy, r, seed, lumps=9):
    """A soft blob of land: a wobbly closed curve."""
    rng = random.Random(seed)
    radii = [r * rng.uniform(0.65, 1.15) for _ in range(lumps)]
    points = [(cx + radii[k] * math.cos(2 * math.pi * k / lumps), cy + radii[k] * math.sin(2 * math.pi * k / lumps) * 0.8)
              for k in range(lumps)]
    ctx.move_to(*midpoint(points[-1], points[0]))
    for k in range(lumps):
        p, q = points[k], points[(k + 1) % lumps]
        ctx.curve_to(*p, *p, *midpoint(p, q))
    ctx.close_path()


def midpoint(p, q):
    return (p[0] + q[0]) / 2, (p[1] + q[1]) / 2


def game2_art():
    """The country game: a globe with landmarks round its rim and a plane's
    dashed route over it."""
    w, h = 800, 600
    surface, ctx = canvas(w, h)
    card_ground(ctx, w, h, "#bfe3ea", "#fbeed8")
    sun = (640, 130)
    ctx.arc(*sun, 150, 0, 2 * math.pi)
    fill(ctx, radial_gradient(*sun, 150, [(0, "#fff1c4", 0.9), (1, "#fff1c4", 0)]))
    gx, gy, gr = 400, 380, 190
    # landmarks stand on a soft horizon behind the globe's shoulders
    ctx.save()
    rounded_rect(ctx, 0, 0, w, h, 56)
    ctx.clip()
    ctx.move_to(0, 470)
    ctx.curve_to(200, 420, 600, 420, w, 470)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    fill(ctx, vertical_gradient(420, h, [(0, "#cfe5b8"), (1, "#f3e3c0")]))
    ctx.restore()
    lm.eiffel_tower(ctx, 140, 452, 300, "#8f86c4")
    lm.pyramid(ctx, 250, 440, 170, "#eec07a", "#d9a25a")
    lm.pagoda(ctx, 665, 446, 250, "#d9715c")
    sc.palm(ctx, 735, 470, 150, "#4f9a68")
    ctx.arc(gx, gy + 10, gr, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.1)
    ctx.arc(gx, gy, gr, 0, 2 * math.pi)
    fill(ctx, radial_gradient(gx - 60, gy - 70, gr * 1.5, [(0, "#8fd0ee", 1), (1, "#2f86c4", 1)]))
    ctx.save()
    ctx.arc(gx, gy, gr, 0, 2 * math.pi)
    ctx.clip()
    for cx, cy, r, seed in ((330, 300, 80, 1), (470, 420, 95, 2), (300, 480, 50, 3), (500, 260, 45, 4)):
        continent(ctx, cx, cy, r, seed)
        fill(ctx, "#7cc47f")
        continent(ctx, cx - 6, cy - 8, r * 0.55, seed + 10)
        fill(ctx, "#a8d88a")
    ctx.set_line_width(3)
    for k in (-2, -1, 0, 1, 2):
        ctx.save()
        ctx.translate(gx, gy)
        ctx.scale(max(abs(math.sin(k * 0.6)), 0.02), 1)
        ctx.arc(0, 0, gr, 0, 2 * math.pi)
        ctx.restore()
    for k in (-2, -1, 1, 2):
        y = gy + k * gr * 0.38
        half = math.sqrt(gr * gr - (y - gy) ** 2)
        ctx.move_to(gx - half, y)
        ctx.line_to(gx + half, y)
    ctx.move_to(gx - gr, gy)
    ctx.line_to(gx + gr, gy)
    ctx.set_source_rgba(*rgb("#ffffff", 0.3))
    ctx.stroke()
    ctx.arc(gx - 70, gy - 90, 60, 0, 2 * math.pi)
    fill(ctx, radial_gradient(gx - 70, gy - 90, 60, [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    ctx.restore()
    # the route and the plane
    ctx.set_line_width(5)
    ctx.set_dash([14, 12])
    ctx.move_to(70, 330)
    ctx.curve_to(150, 80, 420, 20, 540, 110)
    ctx.set_source_rgba(*rgb("#ffffff", 0.95))
    ctx.stroke()
    ctx.set_dash([])
    paper_plane(ctx, 566, 132, 36, 0.7)
    for r, colour in ((44, "#ffffff"), (35, "#f6c23e")):
        star_path(ctx, 100, 520, r, r * 0.32, points=4)
        fill(ctx, colour)
    ctx.arc(100, 520, 5, 0, 2 * math.pi)
    fill(ctx, INK)
    save(surface, "ui/game2_art.png")


def paper_plane(ctx, x, y, size, angle):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(size, 0)
    ctx.line_to(-size, -size * 0.55)
    ctx.line_to(-size * 0.45, 0)
    ctx.line_to(-size, size * 0.55)
    ctx.close_path()
    fill(ctx, "#ffffff")
    ctx.move_to(size, 0)
    ctx.line_to(-size * 0.45, 0)
    ctx.line_to(-size * 0.6, size * 0.3)
    ctx.close_path()
    fill(ctx, "#c9d6e6")
    ctx.restore()


def selection_ring():
    """Marker round the chosen profile row: a blue ring with a soft glow,
    open in the middle."""
    w, h = 192, 144
    surface, ctx = canvas(w, h)
    for width, alpha in ((22, 0.08), (16, 0.12)):
        ctx.set_line_width(width)
        rounded_rect(ctx, 16, 16, w - 32, h - 32, 36)
        ctx.set_source_rgba(*rgb("#4f8fe6", alpha))
        ctx.stroke()
    ctx.set_line_width(8)
    rounded_rect(ctx, 16, 16, w - 32, h - 32, 36)
    ctx.set_source_rgba(*rgb("#4f8fe6"))
    ctx.stroke()
    ctx.set_line_width(2)
    rounded_rect(ctx, 21, 21, w - 42, h - 42, 31)
    ctx.set_source_rgba(*rgb("#ffffff", 0.9))
    ctx.stroke()
    save(surface, "ui/selection_ring.png")
    SLICES["selection_ring"] = (60, 60, 60, 60)


def input_field():
    """White text field, sunk into the panel: a shadow along its top edge."""
    w, h = 192, 112
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 8, 8, w - 16, h - 16, 26)
    fill(ctx, "#ffffff")
    ctx.save()
    rounded_rect(ctx, 8, 8, w - 16, h - 16, 26)
    ctx.clip()
    ctx.rectangle(0, 0, w, 30)
    fill(ctx, vertical_gradient(8, 30, [(0, ("#000000", 0.09)), (1, ("#000000", 0))]))
    ctx.restore()
    ctx.set_line_width(3)
    rounded_rect(ctx, 9.5, 9.5, w - 19, h - 19, 24.5)
    ctx.set_source_rgba(*rgb("#c6ccd6"))
    ctx.stroke()
    save(surface, "ui/input_field.png")
    SLICES["input_field"] = (40, 40, 40, 40)


def main():
    menu_bg()
    rays()
    game1_art()
    game2_art()
    selection_ring()
    input_field()
    record_slices(SLICES)


if __name__ == "__main__":
    main()
