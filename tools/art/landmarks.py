"""Flat silhouettes of landmarks and motifs. Each draws centred on x with
its foot on the line y = base, scaled by h (its height) or w (its width)."""
import math
import random

from draw import fill, polygon, rgb, rounded_rect


def eiffel_tower(ctx, x, base, h, colour):
    w = h * 0.42
    ctx.move_to(x - w / 2, base)
    ctx.curve_to(x - w * 0.3, base - h * 0.25, x - w * 0.12, base - h * 0.55, x - w * 0.03, base - h * 0.9)
    ctx.line_to(x - w * 0.015, base - h)
    ctx.line_to(x + w * 0.015, base - h)
    ctx.line_to(x + w * 0.03, base - h * 0.9)
    ctx.curve_to(x + w * 0.12, base - h * 0.55, x + w * 0.3, base - h * 0.25, x + w / 2, base)
    ctx.line_to(x + w * 0.3, base)
    ctx.curve_to(x + w * 0.2, base - h * 0.13, x - w * 0.2, base - h * 0.13, x - w * 0.3, base)
    ctx.close_path()
    fill(ctx, colour)
    for level, half in ((0.28, 0.3), (0.55, 0.16)):
        ctx.rectangle(x - w * half, base - h * level, w * half * 2, h * 0.025)
        fill(ctx, colour)


def pyramid(ctx, x, base, w, light, shade):
    h = w * 0.62
    polygon(ctx, [(x - w / 2, base), (x + w * 0.08, base - h), (x + w * 0.08, base)])
    fill(ctx, light)
    polygon(ctx, [(x + w * 0.08, base - h), (x + w / 2, base), (x + w * 0.08, base)])
    fill(ctx, shade)


def step_pyramid(ctx, x, base, w, colour, shade):
    steps = 6
    step_h = w * 0.07
    for k in range(steps):
        sw = w * (1 - k * 0.13)
        ctx.rectangle(x - sw / 2, base - (k + 1) * step_h, sw, step_h + 1)
        fill(ctx, colour if k % 2 == 0 else shade)
    ctx.rectangle(x - w * 0.12, base - steps * step_h - w * 0.1, w * 0.24, w * 0.1)
    fill(ctx, shade)
    polygon(ctx, [(x - w * 0.06, base), (x - w * 0.05, base - steps * step_h), (x + w * 0.05, base - steps * step_h), (x + w * 0.06, base)])
    fill(ctx, shade)


def mountain(ctx, x, base, w, h, colour, snow=None, snow_part=0.3):
    polygon(ctx, [(x - w / 2, base), (x - w * 0.07, base - h), (x + w * 0.07, base - h), (x + w / 2, base)])
    fill(ctx, colour)
    if snow:
        t = snow_part
        left = (x - w * 0.07 - (w * 0.43) * t, base - h + h * t)
        right = (x + w * 0.07 + (w * 0.43) * t, base - h + h * t)
        points = [(x - w * 0.07, base - h), (x + w * 0.07, base - h), right]
        for k in range(4, -1, -1):
            px = left[0] + (right[0] - left[0]) * k / 4
            points.append((px, left[1] + (h * 0.06 if k % 2 else 0)))
        polygon(ctx, points + [left])
        fill(ctx, snow)


def torii(ctx, x, base, h, colour):
    w = h * 1.1
    post = h * 0.09
    for side in (-1, 1):
        px = x + side * w * 0.32
        polygon(ctx, [(px - post / 2 - side * h * 0.02, base), (px - post / 2, base - h * 0.82), (px + post / 2, base - h * 0.82), (px + post / 2 - side * h * 0.02, base)])
        fill(ctx, colour)
    ctx.rectangle(x - w * 0.42, base - h * 0.72, w * 0.84, h * 0.07)
    fill(ctx, colour)
    ctx.move_to(x - w * 0.55, base - h * 0.98)
    ctx.curve_to(x - w * 0.3, base - h * 0.88, x + w * 0.3, base - h * 0.88, x + w * 0.55, base - h * 0.98)
    ctx.line_to(x + w * 0.5, base - h * 0.86)
    ctx.curve_to(x + w * 0.3, base - h * 0.8, x - w * 0.3, base - h * 0.8, x - w * 0.5, base - h * 0.86)
    ctx.close_path()
    fill(ctx, colour)


def pagoda(ctx, x, base, h, colour, tiers=5):
    tier_h = h * 0.85 / tiers
    for k in range(tiers):
        y = base - k * tier_h
        body = h * (0.3 - 0.035 * k)
        roof = body * 1.7
        ctx.rectangle(x - body / 2, y - tier_h, body, tier_h)
        fill(ctx, colour)
        ctx.move_to(x - roof / 2, y - tier_h * 0.55)
        ctx.curve_to(x - roof * 0.3, y - tier_h * 0.7, x - body * 0.4, y - tier_h * 0.9, x - body * 0.3, y - tier_h * 1.0)
        ctx.line_to(x + body * 0.3, y - tier_h * 1.0)
        ctx.curve_to(x + body * 0.4, y - tier_h * 0.9, x + roof * 0.3, y - tier_h * 0.7, x + roof / 2, y - tier_h * 0.55)
        ctx.close_path()
        fill(ctx, colour)
    top = base - tiers * tier_h
    ctx.rectangle(x - h * 0.008, top - h * 0.16, h * 0.016, h * 0.16)
    fill(ctx, colour)


def clock_tower(ctx, x, base, h, colour, face):
    w = h * 0.14
    ctx.rectangle(x - w / 2, base - h * 0.72, w, h * 0.72)
    fill(ctx, colour)
    ctx.rectangle(x - w * 0.62, base - h * 0.8, w * 1.24, h * 0.1)
    fill(ctx, colour)
    polygon(ctx, [(x - w * 0.55, base - h * 0.8), (x, base - h), (x + w * 0.55, base - h * 0.8)])
    fill(ctx, colour)
    ctx.arc(x, base - h * 0.66, w * 0.36, 0, 2 * math.pi)
    fill(ctx, face)


def colosseum(ctx, x, base, w, colour, arch):
    h = w * 0.36
    ctx.move_to(x - w / 2, base)
    ctx.line_to(x - w / 2, base - h * 0.8)
    ctx.line_to(x + w * 0.1, base - h)
    ctx.line_to(x + w * 0.3, base - h * 0.9)
    ctx.line_to(x + w * 0.5, base - h * 0.55)
    ctx.line_to(x + w / 2, base)
    ctx.close_path()
    fill(ctx, colour)
    cols = 10
    for row in range(3):
        top = base - h * (0.3 + row * 0.24)
        for k in range(cols):
            ax = x - w / 2 + w * (k + 0.5) / cols
            limit = [0.5, 0.5, 0.4][row]
            if ax > x + w * limit - w / cols:
                continue
            aw = w / cols * 0.5
            ctx.rectangle(ax - aw / 2, top + h * 0.06, aw, h * 0.13)
            ctx.arc(ax, top + h * 0.06, aw / 2, math.pi, 0)
            fill(ctx, arch)


def leaning_tower(ctx, x, base, h, colour, window):
    w = h * 0.2
    ctx.save()
    ctx.translate(x, base)
    ctx.rotate(0.07)
    ctx.rectangle(-w / 2, -h, w, h)
    fill(ctx, colour)
    for k in range(7):
        ctx.rectangle(-w * 0.6, -h * (0.13 + k * 0.125), w * 1.2, h * 0.02)
        fill(ctx, colour)
        for j in range(4):
            ctx.rectangle(-w * 0.4 + j * w * 0.24, -h * (0.1 + k * 0.125) - h * 0.05 + h * 0.02, w * 0.08, h * 0.05)
            fill(ctx, window)
    ctx.restore()


def opera_house(ctx, x, base, w, colour, shade):
    ctx.rectangle(x - w / 2, base - w * 0.06, w, w * 0.06)
    fill(ctx, shade)
    for k, (offset, height, width) in enumerate(((-0.32, 0.3, 0.22), (-0.14, 0.38, 0.24), (0.08, 0.33, 0.22), (0.26, 0.26, 0.2))):
        sx = x + w * offset
        b = base - w * 0.06
        ctx.move_to(sx - w * width / 2, b)
        ctx.curve_to(sx - w * width * 0.2, b - w * height * 0.6, sx + w * width * 0.2, b - w * height, sx + w * width * 0.55, b - w * height)
        ctx.curve_to(sx + w * width * 0.4, b - w * height * 0.5, sx + w * width * 0.4, b - w * height * 0.2, sx + w * width / 2, b)
        ctx.close_path()
        fill(ctx, colour if k % 2 == 0 else shade)


def monolith(ctx, x, base, w, colour, shade):
    """A flat-topped rock (Uluru, Table Mountain, mesas)."""
    h = w * 0.28
    ctx.move_to(x - w / 2, base)
    ctx.curve_to(x - w * 0.46, base - h * 0.7, x - w * 0.38, base - h, x - w * 0.25, base - h)
    ctx.line_to(x + w * 0.28, base - h * 0.95)
    ctx.curve_to(x + w * 0.42, base - h * 0.9, x + w * 0.47, base - h * 0.6, x + w / 2, base)
    ctx.close_path()
    fill(ctx, colour)
    for k in range(5):
        gx = x - w * 0.3 + k * w * 0.14
        ctx.move_to(gx, base - h * 0.92)
        ctx.curve_to(gx + w * 0.02, base - h * 0.6, gx - w * 0.01, base - h * 0.3, gx + w * 0.02, base)
    ctx.set_line_width(w * 0.012)
    ctx.set_source_rgba(*rgb(shade, 0.6))
    ctx.stroke()


def table_mountain(ctx, x, base, w, colour, cloth):
    """A long level summit with steep flanks and a cloud draped on top."""
    h = w * 0.3
    ctx.move_to(x - w / 2, base)
    ctx.curve_to(x - w * 0.42, base - h * 0.5, x - w * 0.36, base - h * 0.9, x - w * 0.3, base - h)
    ctx.line_to(x + w * 0.22, base - h)
    ctx.curve_to(x + w * 0.3, base - h * 0.8, x + w * 0.42, base - h * 0.4, x + w / 2, base)
    ctx.close_path()
    fill(ctx, colour)
    rounded_rect(ctx, x - w * 0.31, base - h * 1.06, w * 0.54, h * 0.12, h * 0.06)
    fill(ctx, cloth)


def windmill(ctx, x, base, h, colour, sail):
    w = h * 0.34
    polygon(ctx, [(x - w / 2, base), (x - w * 0.36, base - h * 0.75), (x + w * 0.36, base - h * 0.75), (x + w / 2, base)])
    fill(ctx, colour)
    polygon(ctx, [(x - w * 0.46, base - h * 0.74), (x, base - h * 0.95), (x + w * 0.46, base - h * 0.74)])
    fill(ctx, sail)
    hub = (x, base - h * 0.78)
    ctx.set_line_width(h * 0.025)
    for k in range(4):
        a = 0.5 + k * math.pi / 2
        ex, ey = hub[0] + math.cos(a) * h * 0.42, hub[1] + math.sin(a) * h * 0.42
        ctx.move_to(*hub)
        ctx.line_to(ex, ey)
        ctx.set_source_rgba(*rgb(sail))
        ctx.stroke()
        nx, ny = -math.sin(a) * h * 0.07, math.cos(a) * h * 0.07
        mx, my = hub[0] + math.cos(a) * h * 0.15, hub[1] + math.sin(a) * h * 0.15
        polygon(ctx, [(mx, my), (ex, ey), (ex + nx, ey + ny), (mx + nx, my + ny)])
        fill(ctx, sail)


def spires(ctx, x, base, h, colour):
    """Tall rounded spires of a basilica."""
    for offset, height in ((-0.3, 0.7), (-0.15, 0.85), (0.0, 1.0), (0.15, 0.85), (0.3, 0.7)):
        sx = x + offset * h
        sh = h * height
        sw = h * 0.09
        ctx.move_to(sx - sw / 2, base)
        ctx.line_to(sx - sw / 2, base - sh * 0.55)
        ctx.curve_to(sx - sw / 2, base - sh * 0.85, sx - sw * 0.1, base - sh * 0.97, sx, base - sh)
        ctx.curve_to(sx + sw * 0.1, base - sh * 0.97, sx + sw / 2, base - sh * 0.85, sx + sw / 2, base - sh * 0.55)
        ctx.line_to(sx + sw / 2, base)
        ctx.close_path()
        fill(ctx, colour)
    ctx.rectangle(x - h * 0.38, base - h * 0.3, h * 0.76, h * 0.3)
    fill(ctx, colour)


def redeemer(ctx, x, base, h, colour):
    """A figure with open arms on a peak."""
    ctx.rectangle(x - h * 0.05, base - h * 0.12, h * 0.1, h * 0.12)
    fill(ctx, colour)
    polygon(ctx, [(x - h * 0.07, base - h * 0.12), (x - h * 0.04, base - h * 0.78), (x + h * 0.04, base - h * 0.78), (x + h * 0.07, base - h * 0.12)])
    fill(ctx, colour)
    rounded_rect(ctx, x - h * 0.4, base - h * 0.8, h * 0.8, h * 0.07, h * 0.03)
    fill(ctx, colour)
    ctx.arc(x, base - h * 0.88, h * 0.06, 0, 2 * math.pi)
    fill(ctx, colour)


def onion_dome(ctx, x, base, h, colour, top_colour):
    w = h * 0.32
    ctx.rectangle(x - w * 0.35, base - h * 0.55, w * 0.7, h * 0.55)
    fill(ctx, colour)
    by = base - h * 0.55
    ctx.move_to(x - w * 0.42, by)
    ctx.curve_to(x - w * 0.75, by - h * 0.12, x - w * 0.2, by - h * 0.25, x, by - h * 0.4)
    ctx.curve_to(x + w * 0.2, by - h * 0.25, x + w * 0.75, by - h * 0.12, x + w * 0.42, by)
    ctx.close_path()
    fill(ctx, top_colour)
    ctx.rectangle(x - h * 0.008, by - h * 0.45, h * 0.016, h * 0.07)
    fill(ctx, top_colour)


def mosque(ctx, x, base, w, colour):
    h = w * 0.5
    ctx.rectangle(x - w * 0.35, base - h * 0.35, w * 0.7, h * 0.35)
    fill(ctx, colour)
    ctx.arc(x, base - h * 0.35, w * 0.2, math.pi, 0)
    fill(ctx, colour)
    for side in (-1, 1):
        ctx.arc(x + side * w * 0.22, base - h * 0.35, w * 0.09, math.pi, 0)
        fill(ctx, colour)
        mx = x + side * w * 0.42
        ctx.rectangle(mx - w * 0.018, base - h * 1.15, w * 0.036, h * 1.15)
        fill(ctx, colour)
        polygon(ctx, [(mx - w * 0.022, base - h * 1.15), (mx, base - h * 1.35), (mx + w * 0.022, base - h * 1.15)])
        fill(ctx, colour)
        ctx.rectangle(mx - w * 0.03, base - h * 0.85, w * 0.06, h * 0.03)
        fill(ctx, colour)
    ctx.rectangle(x - w * 0.005, base - h * 0.35 - w * 0.28, w * 0.01, w * 0.08)
    fill(ctx, colour)


def temple_columns(ctx, x, base, w, colour, columns=8):
    h = w * 0.42
    ctx.rectangle(x - w / 2, base - h * 0.1, w, h * 0.1)
    fill(ctx, colour)
    for k in range(columns):
        cx = x - w * 0.45 + k * w * 0.9 / (columns - 1)
        ctx.rectangle(cx - w * 0.025, base - h * 0.8, w * 0.05, h * 0.7)
        fill(ctx, colour)
    ctx.rectangle(x - w * 0.5, base - h * 0.92, w, h * 0.12)
    fill(ctx, colour)
    polygon(ctx, [(x - w * 0.5, base - h * 0.92), (x, base - h * 1.12), (x + w * 0.5, base - h * 0.92)])
    fill(ctx, colour)


def white_house(ctx, x, base, w, h, wall, door, dome=None):
    rounded_rect(ctx, x - w / 2, base - h, w, h, w * 0.06)
    fill(ctx, wall)
    rounded_rect(ctx, x - w * 0.12, base - h * 0.45, w * 0.24, h * 0.45, w * 0.1)
    fill(ctx, door)
    if dome:
        ctx.arc(x, base - h, w * 0.36, math.pi, 0)
        fill(ctx, dome)


def chedi(ctx, x, base, h, colour, trim):
    """A bell-shaped Thai stupa with a tall spire."""
    w = h * 0.5
    for k in range(3):
        ctx.rectangle(x - w * (0.5 - k * 0.08), base - h * (0.06 + k * 0.06), w * (1 - k * 0.16), h * 0.06)
        fill(ctx, colour if k % 2 == 0 else trim)
    by = base - h * 0.24
    ctx.move_to(x - w * 0.36, by)
    ctx.curve_to(x - w * 0.36, by - h * 0.25, x - w * 0.1, by - h * 0.3, x - w * 0.06, by - h * 0.36)
    ctx.line_to(x, base - h)
    ctx.line_to(x + w * 0.06, by - h * 0.36)
    ctx.curve_to(x + w * 0.1, by - h * 0.3, x + w * 0.36, by - h * 0.25, x + w * 0.36, by)
    ctx.close_path()
    fill(ctx, colour)
    for k in range(4):
        ctx.rectangle(x - w * (0.07 - k * 0.012), by - h * (0.38 + k * 0.05), w * (0.14 - k * 0.024), h * 0.018)
        fill(ctx, trim)


def skyline(ctx, x, base, w, colour, seed, tallest=0.5):
    rng = random.Random(seed)
    left = x - w / 2
    while left < x + w / 2:
        bw = rng.uniform(0.04, 0.09) * w
        bh = rng.uniform(0.12, tallest) * w * (1.3 - abs(left + bw / 2 - x) / w * 1.2)
        ctx.rectangle(left, base - bh, bw + 1, bh)
        fill(ctx, colour)
        if rng.random() < 0.25:
            ctx.rectangle(left + bw * 0.45, base - bh - w * 0.04, bw * 0.1, w * 0.04)
            fill(ctx, colour)
        left += bw


def empire_tower(ctx, x, base, h, colour):
    w = h * 0.2
    for k, (sw, sh) in enumerate(((1.0, 0.55), (0.7, 0.7), (0.48, 0.8), (0.3, 0.88))):
        ctx.rectangle(x - w * sw / 2, base - h * sh, w * sw, h * sh)
        fill(ctx, colour)
    ctx.rectangle(x - w * 0.04, base - h, w * 0.08, h * 0.13)
    fill(ctx, colour)


def suspension_bridge(ctx, x, base, w, colour):
    deck = base - w * 0.1
    ctx.rectangle(x - w / 2, deck, w, w * 0.02)
    fill(ctx, colour)
    towers = (x - w * 0.25, x + w * 0.25)
    for tx in towers:
        ctx.rectangle(tx - w * 0.018, deck - w * 0.32, w * 0.036, w * 0.32 + (base - deck))
        fill(ctx, colour)
        for k in (0.12, 0.24, 0.31):
            ctx.rectangle(tx - w * 0.025, deck - w * k, w * 0.05, w * 0.012)
            fill(ctx, colour)
    ctx.set_source_rgba(*rgb(colour))
    ctx.set_line_width(w * 0.006)
    ctx.move_to(x - w / 2, deck - w * 0.06)
    ctx.curve_to(x - w * 0.4, deck - w * 0.1, x - w * 0.3, deck - w * 0.25, towers[0], deck - w * 0.32)
    ctx.curve_to(x - w * 0.1, deck - w * 0.05, x + w * 0.1, deck - w * 0.05, towers[1], deck - w * 0.32)
    ctx.curve_to(x + w * 0.3, deck - w * 0.25, x + w * 0.4, deck - w * 0.1, x + w / 2, deck - w * 0.06)
    ctx.stroke()


def balloon(ctx, x, y, r, colour, stripe):
    ctx.move_to(x, y + r * 1.35)
    ctx.curve_to(x - r * 0.4, y + r * 0.9, x - r * 1.05, y + r * 0.3, x - r, y)
    ctx.arc(x, y, r, math.pi, 0)
    ctx.curve_to(x + r * 1.05, y + r * 0.3, x + r * 0.4, y + r * 0.9, x, y + r * 1.35)
    fill(ctx, colour)
    ctx.move_to(x, y + r * 1.35)
    ctx.curve_to(x - r * 0.15, y + r * 0.9, x - r * 0.35, y + r * 0.3, x - r * 0.35, y)
    ctx.curve_to(x - r * 0.35, y - r * 0.7, x - r * 0.1, y - r * 1.0, x, y - r)
    ctx.curve_to(x + r * 0.1, y - r * 1.0, x + r * 0.35, y - r * 0.7, x + r * 0.35, y)
    ctx.curve_to(x + r * 0.35, y + r * 0.3, x + r * 0.15, y + r * 0.9, x, y + r * 1.35)
    fill(ctx, stripe)
    rounded_rect(ctx, x - r * 0.18, y + r * 1.5, r * 0.36, r * 0.28, r * 0.05)
    fill(ctx, "#7a5236")


def fairy_chimney(ctx, x, base, h, colour, cap):
    w = h * 0.3
    ctx.move_to(x - w / 2, base)
    ctx.curve_to(x - w * 0.4, base - h * 0.4, x - w * 0.25, base - h * 0.8, x - w * 0.15, base - h * 0.85)
    ctx.line_to(x + w * 0.15, base - h * 0.85)
    ctx.curve_to(x + w * 0.25, base - h * 0.8, x + w * 0.4, base - h * 0.4, x + w / 2, base)
    ctx.close_path()
    fill(ctx, colour)
    ctx.save()
    ctx.translate(x, base - h * 0.88)
    ctx.scale(1, 0.55)
    ctx.arc(0, 0, w * 0.3, math.pi, 2 * math.pi)
    ctx.restore()
    fill(ctx, cap)


def giraffe(ctx, x, base, h, colour):
    polygon(ctx, [(x - h * 0.28, base - h * 0.55), (x + h * 0.05, base - h * 0.6), (x + h * 0.12, base - h * 0.62),
                  (x + h * 0.22, base - h * 0.98), (x + h * 0.34, base - h * 0.96), (x + h * 0.34, base - h * 0.92),
                  (x + h * 0.26, base - h * 0.9), (x + h * 0.16, base - h * 0.45), (x - h * 0.28, base - h * 0.42)])
    fill(ctx, colour)
    for lx in (-0.26, -0.18, 0.06, 0.13):
        ctx.rectangle(x + h * lx, base - h * 0.46, h * 0.035, h * 0.46)
        fill(ctx, colour)


def felucca(ctx, x, base, h, hull, sail):
    ctx.move_to(x - h * 0.4, base - h * 0.1)
    ctx.line_to(x + h * 0.45, base - h * 0.12)
    ctx.curve_to(x + h * 0.3, base, x - h * 0.3, base, x - h * 0.4, base - h * 0.1)
    fill(ctx, hull)
    polygon(ctx, [(x - h * 0.02, base - h * 0.12), (x + h * 0.05, base - h), (x + h * 0.42, base - h * 0.16)])
    fill(ctx, sail)


def longtail_boat(ctx, x, base, w, hull, roof):
    ctx.move_to(x - w / 2, base - w * 0.12)
    ctx.curve_to(x - w * 0.3, base, x + w * 0.3, base, x + w / 2, base - w * 0.05)
    ctx.line_to(x + w * 0.4, base - w * 0.04)
    ctx.line_to(x - w * 0.4, base - w * 0.06)
    ctx.close_path()
    fill(ctx, hull)
    ctx.rectangle(x - w * 0.2, base - w * 0.2, w * 0.4, w * 0.03)
    fill(ctx, roof)
    for px in (-0.17, 0.17):
        ctx.rectangle(x + w * px - w * 0.008, base - w * 0.18, w * 0.016, w * 0.13)
        fill(ctx, roof)


def cottage(ctx, x, base, w, wall, roof, window):
    h = w * 0.55
    ctx.rectangle(x - w / 2, base - h, w, h)
    fill(ctx, wall)
    polygon(ctx, [(x - w * 0.6, base - h), (x - w * 0.25, base - h * 1.6), (x + w * 0.25, base - h * 1.6), (x + w * 0.6, base - h)])
    fill(ctx, roof)
    ctx.rectangle(x - w * 0.08, base - h * 0.6, w * 0.16, h * 0.6)
    fill(ctx, window)
    for wx in (-0.32, 0.2):
        ctx.rectangle(x + w * wx, base - h * 0.75, w * 0.12, w * 0.12)
        fill(ctx, window)


def tidal_mount(ctx, x, base, w, stone, shade, roof):
    """A rocky islet crowned by an abbey and its spire, walls and houses up its sides (the
    mount of the Normandy bay)."""
    h = w * 0.42
    ctx.move_to(x - w / 2, base)
    ctx.curve_to(x - w * 0.38, base - h * 0.55, x - w * 0.18, base - h, x, base - h)
    ctx.curve_to(x + w * 0.2, base - h, x + w * 0.4, base - h * 0.5, x + w / 2, base)
    ctx.close_path()
    fill(ctx, shade)
    # houses stepping up the slopes
    for dx, dy, hw, hh in ((-0.34, 0.12, 0.1, 0.14), (-0.22, 0.3, 0.1, 0.14), (-0.12, 0.48, 0.09, 0.14),
                           (0.14, 0.42, 0.1, 0.14), (0.26, 0.26, 0.1, 0.14), (0.36, 0.1, 0.09, 0.12)):
        bx, by = x + dx * w, base - dy * w
        ctx.rectangle(bx - hw * w / 2, by - hh * w, hw * w, hh * w)
        fill(ctx, stone)
        polygon(ctx, [(bx - hw * w * 0.6, by - hh * w), (bx, by - hh * w - hw * w * 0.45),
                      (bx + hw * w * 0.6, by - hh * w)])
        fill(ctx, roof)
    # the abbey on the summit and its spire
    ctx.rectangle(x - w * 0.16, base - h - w * 0.12, w * 0.32, w * 0.16)
    fill(ctx, stone)
    polygon(ctx, [(x - w * 0.18, base - h - w * 0.12), (x, base - h - w * 0.2), (x + w * 0.18, base - h - w * 0.12)])
    fill(ctx, roof)
    ctx.rectangle(x - w * 0.035, base - h - w * 0.3, w * 0.07, w * 0.14)
    fill(ctx, stone)
    polygon(ctx, [(x - w * 0.035, base - h - w * 0.3), (x, base - h - w * 0.56), (x + w * 0.035, base - h - w * 0.3)])
    fill(ctx, roof)
    ctx.arc(x, base - h - w * 0.57, w * 0.012, 0, 2 * math.pi)
    fill(ctx, "#e8c36a")
    # the ramparts around its foot
    ctx.rectangle(x - w * 0.5, base - w * 0.06, w, w * 0.06)
    fill(ctx, stone)
    for k in range(12):
        ctx.rectangle(x - w * 0.5 + k * w / 12, base - w * 0.085, w / 24, w * 0.03)
    fill(ctx, stone)
