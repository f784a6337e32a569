"""Flat scenery pieces for the backgrounds: sky, sun, hills, water, clouds
and plants. Coordinates are in a square of SIZE pixels; what matters sits
in the middle band (the game crops a tall or a wide window out of it)."""
import math
import random

from draw import fill, polygon, radial_gradient, rgb, vertical_gradient

SIZE = 1600
MID_TOP, MID_BOTTOM = 350, 1250  # seen in both a 9:16 and a 16:9 window


def sky(ctx, top, bottom, horizon=SIZE):
    ctx.rectangle(0, 0, SIZE, SIZE)
    fill(ctx, vertical_gradient(0, horizon, [(0, top), (1, bottom)]))


def sun(ctx, x, y, r, colour, glow=2.6):
    ctx.arc(x, y, r * glow, 0, 2 * math.pi)
    fill(ctx, radial_gradient(x, y, r * glow, [(0, colour, 0.55), (1, colour, 0)]))
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill(ctx, colour)


def ridge_y(x, base, amplitude, seed, waves=3):
    """Height of the ridge drawn by hills() with the same arguments, at x."""
    rng = random.Random(seed)
    y = base
    for k in range(waves):
        phase = rng.uniform(0, 2 * math.pi)
        y += amplitude / (k + 1) * math.sin(x / SIZE * math.pi * (k + 1.3) + phase)
    return y


def hills(ctx, base, amplitude, colour, seed, waves=3, bottom=SIZE):
    """A smooth ridge around y = base, filled down to bottom."""
    ctx.move_to(0, bottom)
    for x in range(0, SIZE + 20, 20):
        ctx.line_to(x, ridge_y(x, base, amplitude, seed, waves))
    ctx.line_to(SIZE, bottom)
    ctx.close_path()
    fill(ctx, colour)


def ground(ctx, y, colour):
    ctx.rectangle(0, y, SIZE, SIZE - y)
    fill(ctx, colour)


def water(ctx, y, top, bottom, shimmer="#ffffff", seed=1):
    ctx.rectangle(0, y, SIZE, SIZE - y)
    fill(ctx, vertical_gradient(y, SIZE, [(0, top), (1, bottom)]))
    rng = random.Random(seed)
    for _ in range(40):
        sx = rng.uniform(0, SIZE)
        sy = rng.uniform(y + 20, SIZE)
        length = rng.uniform(30, 120) * (0.5 + (sy - y) / (SIZE - y))
        ctx.move_to(sx, sy)
        ctx.line_to(sx + length, sy)
    ctx.set_line_width(5)
    ctx.set_source_rgba(*rgb(shimmer, 0.35))
    ctx.stroke()


def cloud(ctx, x, y, w, colour="#ffffff", alpha=0.85):
    h = w * 0.28
    ctx.new_path()
    ctx.arc(x + w * 0.3, y, h * 0.9, math.pi, 0)
    ctx.arc(x + w * 0.58, y - h * 0.25, h * 1.15, math.pi, 0)
    ctx.arc(x + w * 0.82, y, h * 0.75, math.pi, 0)
    ctx.line_to(x + w, y)
    ctx.arc(x + w - h * 0.5, y + h * 0.0, h * 0.5, -math.pi / 2, math.pi / 2)
    ctx.line_to(x + h * 0.5, y + h * 0.5)
    ctx.arc(x + h * 0.5, y, h * 0.5, math.pi / 2, 3 * math.pi / 2)
    ctx.close_path()
    fill(ctx, colour, alpha)


def clouds(ctx, seed, count=5, top=150, bottom=700, colour="#ffffff", alpha=0.8):
    rng = random.Random(seed)
    for _ in range(count):
        cloud(ctx, rng.uniform(-100, SIZE - 200), rng.uniform(top, bottom), rng.uniform(180, 380), colour, alpha)


def stars(ctx, seed, count=120, bottom=900, colour="#ffffff"):
    rng = random.Random(seed)
    for _ in range(count):
        ctx.arc(rng.uniform(0, SIZE), rng.uniform(0, bottom), rng.uniform(1.5, 4), 0, 2 * math.pi)
        fill(ctx, colour, rng.uniform(0.4, 0.9))


def wash(ctx, colour="#ffffff", alpha=0.2):
    """A light veil over the whole scene keeps dark clue numbers legible."""
    ctx.rectangle(0, 0, SIZE, SIZE)
    fill(ctx, colour, alpha)


def palm(ctx, x, y, h, colour, lean=0.15):
    top_x, top_y = x + h * lean, y - h
    ctx.move_to(x - h * 0.035, y)
    ctx.curve_to(x, y - h * 0.5, top_x - h * 0.05, top_y + h * 0.2, top_x - h * 0.015, top_y)
    ctx.line_to(top_x + h * 0.015, top_y)
    ctx.curve_to(top_x + h * 0.0, top_y + h * 0.2, x + h * 0.06, y - h * 0.5, x + h * 0.035, y)
    ctx.close_path()
    fill(ctx, colour)
    for angle in (-2.9, -2.4, -1.9, -1.2, -0.7, -0.2):
        a = angle
        ex, ey = top_x + math.cos(a) * h * 0.42, top_y + math.sin(a) * h * 0.42 + h * 0.12
        mx, my = top_x + math.cos(a) * h * 0.22, top_y + math.sin(a) * h * 0.22 - h * 0.08
        nx, ny = -math.sin(a) * h * 0.05, math.cos(a) * h * 0.05
        ctx.move_to(top_x, top_y)
        ctx.curve_to(mx - nx, my - ny, ex, ey, ex, ey)
        ctx.curve_to(ex, ey, mx + nx, my + ny, top_x, top_y)
        fill(ctx, colour)


def cypress(ctx, x, y, h, colour):
    w = h * 0.13
    ctx.move_to(x, y - h)
    ctx.curve_to(x + w, y - h * 0.6, x + w, y - h * 0.1, x, y)
    ctx.curve_to(x - w, y - h * 0.1, x - w, y - h * 0.6, x, y - h)
    fill(ctx, colour)


def round_tree(ctx, x, y, h, colour, trunk):
    ctx.rectangle(x - h * 0.04, y - h * 0.45, h * 0.08, h * 0.45)
    fill(ctx, trunk)
    ctx.arc(x, y - h * 0.62, h * 0.33, 0, 2 * math.pi)
    fill(ctx, colour)


def pine(ctx, x, y, h, colour):
    w = h * 0.36
    for k in range(3):
        top = y - h + k * h * 0.25
        polygon(ctx, [(x, top), (x + w * (0.6 + 0.2 * k), top + h * 0.45), (x - w * (0.6 + 0.2 * k), top + h * 0.45)])
        fill(ctx, colour)
    ctx.rectangle(x - h * 0.04, y - h * 0.1, h * 0.08, h * 0.1)
    fill(ctx, colour)


def cactus(ctx, x, y, h, colour):
    w = h * 0.16
    ctx.set_line_width(w)
    ctx.set_source_rgba(*rgb(colour))
    ctx.move_to(x, y)
    ctx.line_to(x, y - h)
    ctx.move_to(x - w * 1.6, y - h * 0.65)
    ctx.line_to(x - w * 1.6, y - h * 0.4)
    ctx.line_to(x, y - h * 0.4)
    ctx.move_to(x + w * 1.6, y - h * 0.8)
    ctx.line_to(x + w * 1.6, y - h * 0.55)
    ctx.line_to(x, y - h * 0.55)
    ctx.stroke()


def acacia(ctx, x, y, h, colour):
    ctx.set_line_width(h * 0.05)
    ctx.set_source_rgba(*rgb(colour))
    ctx.move_to(x, y)
    ctx.line_to(x, y - h * 0.55)
    ctx.line_to(x - h * 0.3, y - h * 0.8)
    ctx.move_to(x, y - h * 0.55)
    ctx.line_to(x + h * 0.35, y - h * 0.82)
    ctx.stroke()
    ctx.save()
    ctx.translate(x, y - h * 0.86)
    ctx.scale(1, 0.22)
    ctx.arc(0, 0, h * 0.6, 0, 2 * math.pi)
    ctx.restore()
    fill(ctx, colour)


def birch(ctx, x, y, h, bark, mark, leaves):
    ctx.arc(x, y - h * 0.78, h * 0.2, 0, 2 * math.pi)
    ctx.arc(x + h * 0.1, y - h * 0.62, h * 0.16, 0, 2 * math.pi)
    fill(ctx, leaves)
    ctx.rectangle(x - h * 0.025, y - h * 0.9, h * 0.05, h * 0.9)
    fill(ctx, bark)
    rng = random.Random(int(x))
    for _ in range(6):
        ctx.rectangle(x - h * 0.025, y - rng.uniform(0.05, 0.85) * h, h * 0.03, h * 0.015)
        fill(ctx, mark)


def blossom_branch(ctx, x0, y0, x1, y1, seed, wood="#8a6a5c", petals=("#f7b9c8", "#f3a3b7", "#fbd3dc")):
    """A cherry branch reaching from (x0, y0) to (x1, y1), covered in blossom."""
    rng = random.Random(seed)
    ctx.set_line_width(22)
    ctx.set_source_rgba(*rgb(wood))
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + 60
    ctx.move_to(x0, y0)
    ctx.curve_to(mx, my, mx, my, x1, y1)
    ctx.stroke()
    for _ in range(140):
        t = rng.uniform(0.15, 1)
        bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1 + rng.gauss(0, 60)
        by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1 + rng.gauss(0, 50)
        ctx.arc(bx, by, rng.uniform(12, 26), 0, 2 * math.pi)
        fill(ctx, rng.choice(petals), 0.9)


def flowers(ctx, seed, top, bottom, colours, count=200, size=8):
    rng = random.Random(seed)
    for _ in range(count):
        y = rng.uniform(top, bottom)
        r = size * (0.5 + (y - top) / max(1, bottom - top))
        ctx.arc(rng.uniform(0, SIZE), y, r, 0, 2 * math.pi)
        fill(ctx, rng.choice(colours))


def rows_to_horizon(ctx, vanish_x, vanish_y, bottom, colour, count=14, width=0.5):
    """Furrows or flower rows running to a vanishing point (lavender, fields)."""
    for k in range(-count, count + 1):
        x_bottom = vanish_x + k * SIZE / count * 1.2
        w = SIZE / count * width * 1.2
        polygon(ctx, [(vanish_x, vanish_y), (x_bottom - w / 2, bottom), (x_bottom + w / 2, bottom)])
        fill(ctx, colour)
