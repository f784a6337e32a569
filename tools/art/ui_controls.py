#!/usr/bin/python3
"""Buttons, panels, colour buttons, loading bar, marking modes, the mark-empty
pointer and the win flare; records the slice borders of the nine-sliced ones."""
import math

from draw import INK, canvas, check_path, fill, polygon, radial_gradient, record_slices, rgb, rounded_rect, save, \
    vertical_gradient

BUTTON_FACE = "#4f8fe6"
BUTTON_LIP = "#2f6cc4"
MODE_LIT = "#ffb23e"  # the lit state of the mark-empty mode (the bar uses the same amber)
SLICES = {}  # name -> (left, top, right, bottom)


def button(name, pressed):
    """A raised pill: face over a darker lip; pressed sinks onto the lip."""
    w, h, lip = 160, 120, 10
    surface, ctx = canvas(w, h)
    top = 6 + (lip - 2 if pressed else 0)
    rounded_rect(ctx, 4, 10 + lip, w - 8, h - 20 - lip, 40)
    fill(ctx, "#000000", 0.16)
    rounded_rect(ctx, 6, top + 2, w - 12, h - 16 - lip, 38)
    fill(ctx, BUTTON_LIP)
    rounded_rect(ctx, 6, top, w - 12, h - 18 - lip, 38)
    face = BUTTON_FACE if not pressed else "#4785db"
    fill(ctx, vertical_gradient(top, top + h - 18 - lip, [(0, mix_light(face)), (1, face)]))
    rounded_rect(ctx, 20, top + 8, w - 40, 14, 7)
    fill(ctx, "#ffffff", 0.18)
    save(surface, "ui/%s.png" % name)
    SLICES[name] = (48, 44, 48, 52)


def mix_light(colour):
    r, g, b, _ = rgb(colour)
    return "#%02x%02x%02x" % tuple(round(255 * (v + (1 - v) * 0.18)) for v in (r, g, b))


def small_round_button(name, pressed):
    size, lip, r = 128, 8, 54
    surface, ctx = canvas(size, size)
    c = size / 2
    rest = c - 4  # centre of the face when not pressed
    cy = rest + (lip - 2 if pressed else 0)
    ctx.arc(c, rest + lip + 2, r + 2, 0, 2 * math.pi)
    fill(ctx, "#000000", 0.16)
    ctx.arc(c, rest + lip, r, 0, 2 * math.pi)
    fill(ctx, BUTTON_LIP)
    ctx.arc(c, cy, r, 0, 2 * math.pi)
    face = BUTTON_FACE if not pressed else "#4785db"
    fill(ctx, vertical_gradient(cy - r, cy + r, [(0, mix_light(face)), (1, face)]))
    save(surface, "ui/%s.png" % name)


def panel():
    """Window panel: warm white card with a soft shadow."""
    size = 192
    surface, ctx = canvas(size, size)
    for spread, alpha in ((14, 0.04), (10, 0.05), (6, 0.07), (3, 0.08)):
        rounded_rect(ctx, 16 - spread, 16 - spread + 6, size - 32 + 2 * spread, size - 32 + 2 * spread, 44 + spread)
        fill(ctx, "#000000", alpha)
    rounded_rect(ctx, 16, 16, size - 32, size - 32, 44)
    fill(ctx, "#fffdf8")
    ctx.set_line_width(2)
    rounded_rect(ctx, 17, 17, size - 34, size - 34, 43)
    ctx.set_source_rgba(*rgb("#e6dfd0"))
    ctx.stroke()
    save(surface, "ui/panel.png")
    SLICES["panel"] = (72, 72, 72, 72)


def colorbutton():
    """White paint chip the game tints with the page colour."""
    surface, ctx = canvas(128, 128)
    rounded_rect(ctx, 14, 18, 100, 100, 30)
    fill(ctx, "#000000", 0.14)
    rounded_rect(ctx, 14, 12, 100, 100, 30)
    fill(ctx, vertical_gradient(12, 112, [(0, "#ffffff"), (0.75, "#f3f3f3"), (1, "#d9d9d9")]))
    rounded_rect(ctx, 26, 20, 76, 14, 7)
    fill(ctx, "#ffffff", 0.9)
    save(surface, "ui/colorbutton.png")


def colorbutton_active():
    surface, ctx = canvas(128, 128)
    ctx.set_line_width(8)
    rounded_rect(ctx, 6, 4, 116, 116, 38)
    ctx.set_source_rgba(*rgb(INK))
    ctx.stroke()
    ctx.set_line_width(3)
    rounded_rect(ctx, 11, 9, 106, 106, 33)
    ctx.set_source_rgba(*rgb("#ffffff"))
    ctx.stroke()
    save(surface, "ui/colorbutton_active.png")


def colorbutton_done():
    """White tick with a dark edge, legible on any page colour."""
    surface, ctx = canvas(128, 128)
    for width, colour in ((22, INK), (14, "#ffffff")):
        ctx.set_line_width(width)
        check_path(ctx, 64, 64, 70)
        ctx.set_source_rgba(*rgb(colour))
        ctx.stroke()
    save(surface, "ui/colorbutton_done.png")


def padlock():
    surface, ctx = canvas(128, 128)
    ctx.set_line_width(12)
    ctx.arc(64, 52, 22, math.pi, 0)
    ctx.line_to(86, 64)
    ctx.move_to(42, 64)
    ctx.line_to(42, 52)
    ctx.set_source_rgba(*rgb("#7d8491"))
    ctx.stroke()
    rounded_rect(ctx, 30, 58, 68, 54, 14)
    fill(ctx, vertical_gradient(58, 112, [(0, "#a3a9b4"), (1, "#7d8491")]))
    ctx.arc(64, 80, 7, 0, 2 * math.pi)
    fill(ctx, "#4e5460")
    rounded_rect(ctx, 61, 82, 6, 16, 3)
    fill(ctx, "#4e5460")
    save(surface, "ui/padlock.png")


def loading_spinner():
    """Twelve dots fading round a circle; the game rotates it."""
    surface, ctx = canvas(128, 128)
    for i in range(12):
        a = -math.pi / 2 + i * math.pi / 6
        ctx.arc(64 + 44 * math.cos(a), 64 + 44 * math.sin(a), 5 + 5 * i / 11, 0, 2 * math.pi)
        fill(ctx, INK, 0.15 + 0.85 * i / 11)
    save(surface, "ui/loading.png")


def loading_bar():
    w, h = 128, 48
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, 22)
    fill(ctx, "#dfe3ea")
    ctx.set_line_width(2)
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 21)
    ctx.set_source_rgba(*rgb("#c6ccd6"))
    ctx.stroke()
    save(surface, "ui/loading_bar_back.png")
    SLICES["loading_bar_back"] = (24, 22, 24, 22)
    surface, ctx = canvas(w, h)
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 18)
    fill(ctx, vertical_gradient(6, h - 6, [(0, "#7fc7a0"), (1, "#45a373")]))
    rounded_rect(ctx, 16, 10, w - 32, 8, 4)
    fill(ctx, "#ffffff", 0.35)
    save(surface, "ui/loading_bar_fill.png")
    SLICES["loading_bar_fill"] = (24, 22, 24, 22)


def flare():
    """Soft rays and a glow, drawn additively behind a solved picture."""
    size = 512
    c = size / 2
    surface, ctx = canvas(size, size)
    for i in range(16):
        a = i * math.pi / 8
        spread = 0.09 if i % 2 == 0 else 0.05
        ctx.move_to(c, c)
        ctx.arc(c, c, c, a - spread, a + spread)
        ctx.close_path()
        fill(ctx, radial_gradient(c, c, c, [(0, "#fff4c2", 0.55), (1, "#fff4c2", 0)]))
    ctx.arc(c, c, c, 0, 2 * math.pi)
    fill(ctx, radial_gradient(c, c, c * 0.8, [(0, "#ffffff", 0.9), (0.25, "#fff1b8", 0.55), (1, "#ffe38a", 0)]))
    save(surface, "ui/flare.png")


def mode_paint():
    """Marking mode 'paint': a filled tile."""
    surface, ctx = canvas(128, 128)
    rounded_rect(ctx, 24, 24, 80, 80, 18)
    fill(ctx, INK)
    rounded_rect(ctx, 34, 32, 44, 10, 5)
    fill(ctx, "#ffffff", 0.25)
    save(surface, "ui/mode_paint.png")


def empty_mark(ctx, x, y, size, face=None):
    """The mark-empty mode's mark: an outlined tile with an X, on `face` if given."""
    if face:
        rounded_rect(ctx, x, y, size, size, 0.225 * size)
        fill(ctx, face)
    ctx.set_line_width(0.1 * size)
    rounded_rect(ctx, x, y, size, size, 0.225 * size)
    ctx.set_source_rgba(*rgb(INK))
    ctx.stroke()
    ctx.set_line_width(0.125 * size)
    near, far = 0.3 * size, 0.7 * size
    ctx.move_to(x + near, y + near)
    ctx.line_to(x + far, y + far)
    ctx.move_to(x + far, y + near)
    ctx.line_to(x + near, y + far)
    ctx.stroke()


def mode_empty():
    """Marking mode 'empty': an outlined tile with an X."""
    surface, ctx = canvas(128, 128)
    empty_mark(ctx, 24, 24, 80)
    save(surface, "ui/mode_empty.png")


def cursor_empty():
    """The pointer while marking empty: an arrow with the mode's mark beside its tip."""
    surface, ctx = canvas(64, 64)
    arrow = [(3, 3), (3, 40), (12, 32), (19, 47), (25, 44), (18, 30), (30, 30)]
    polygon(ctx, arrow)
    fill(ctx, "#ffffff")
    ctx.set_line_width(3)
    polygon(ctx, arrow)
    ctx.set_source_rgba(*rgb(INK))
    ctx.stroke()
    empty_mark(ctx, 30, 30, 31, MODE_LIT)
    save(surface, "ui/cursor_empty.png")


def main():
    button("button", False)
    button("button_pressed", True)
    small_round_button("button_small_round", False)
    small_round_button("button_small_round_pressed", True)
    panel()
    colorbutton()
    colorbutton_active()
    colorbutton_done()
    padlock()
    loading_spinner()
    loading_bar()
    flare()
    mode_paint()
    mode_empty()
    cursor_empty()
    SLICES["clue_strip"] = (40, 40, 40, 40)
    record_slices(SLICES)


if __name__ == "__main__":
    main()
