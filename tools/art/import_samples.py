#!/usr/bin/python3
"""Pictures a player might give the game to make puzzles of, for the import tests
(tests/data/pictures/):

- drawn-fox.png: a drawing with soft edges on a transparent background;
- photo-balloon.jpg: a photograph-like scene (gradients, lighting, blur, sensor noise, JPEG),
  stored turned on its side with the EXIF orientation that turns it upright, as phones do;
- drawn-frog.png: a drawing on a plain coloured background.

Run with Debian's python3-cairo, python3-pil and python3-numpy; the output is committed."""
import math
import os

import numpy
from PIL import Image

from draw import canvas, fill, radial_gradient, rgb, to_image, vertical_gradient

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "tests", "data", "pictures")


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def fox():
    surface, ctx = canvas(480, 480)
    # Ears, then the head, the white cheeks and the dark nose and eyes.
    for side in (-1, 1):
        ctx.move_to(240 + side * 70, 190)
        ctx.line_to(240 + side * 160, 40)
        ctx.line_to(240 + side * 175, 230)
        ctx.close_path()
        fill(ctx, "#e8711c")
        ctx.move_to(240 + side * 118, 170)
        ctx.line_to(240 + side * 158, 80)
        ctx.line_to(240 + side * 162, 200)
        ctx.close_path()
        fill(ctx, "#3b2417")
    ctx.move_to(60, 200)
    ctx.curve_to(70, 120, 410, 120, 420, 200)
    ctx.curve_to(430, 300, 300, 420, 240, 440)
    ctx.curve_to(180, 420, 50, 300, 60, 200)
    fill(ctx, "#e8711c")
    for side in (-1, 1):
        ctx.move_to(240, 300)
        ctx.curve_to(240 + side * 60, 250, 240 + side * 150, 250, 240 + side * 175, 270)
        ctx.curve_to(240 + side * 130, 360, 240 + side * 60, 420, 240, 440)
        fill(ctx, "#fff8ef")
        ellipse(ctx, 240 + side * 70, 240, 22, 28)
        fill(ctx, "#2a1a12")
    ellipse(ctx, 240, 410, 34, 26)
    fill(ctx, "#2a1a12")
    to_image(surface).save(os.path.join(OUT, "drawn-fox.png"), optimize=True)


def balloon_scene(width, height):
    surface, ctx = canvas(width, height)
    ctx.rectangle(0, 0, width, height)
    fill(ctx, vertical_gradient(0, height * 0.7, [(0, "#2f6fbf"), (0.6, "#7fb2e5"), (1, "#dce9f2")]))
    # Far hills in haze, a near meadow lit from the left.
    ctx.move_to(0, height * 0.66)
    for i in range(9):
        x = width * (i + 1) / 8
        ctx.curve_to(x - width / 12, height * (0.58 + 0.04 * (i % 3)), x - width / 24,
                     height * 0.6, x, height * (0.63 + 0.03 * ((i + 1) % 2)))
    ctx.line_to(width, height)
    ctx.line_to(0, height)
    ctx.close_path()
    fill(ctx, vertical_gradient(height * 0.58, height, [(0, "#6f9a6a"), (1, "#3f6b3b")]))
    ctx.move_to(0, height * 0.8)
    ctx.curve_to(width * 0.3, height * 0.72, width * 0.6, height * 0.86, width, height * 0.78)
    ctx.line_to(width, height)
    ctx.line_to(0, height)
    ctx.close_path()
    g = vertical_gradient(height * 0.72, height, [(0, "#8fbf3f"), (1, "#4d7f22")])
    fill(ctx, g)
    # The balloon: a red envelope with a lit side, yellow bands, a wicker basket.
    cx, cy, r = width * 0.58, height * 0.34, width * 0.17
    ctx.move_to(cx, cy + r * 1.45)
    ctx.curve_to(cx - r * 1.35, cy + r * 0.5, cx - r * 1.15, cy - r * 1.05, cx, cy - r * 1.05)
    ctx.curve_to(cx + r * 1.15, cy - r * 1.05, cx + r * 1.35, cy + r * 0.5, cx, cy + r * 1.45)
    ctx.close_path()
    ctx.save()
    ctx.clip_preserve()
    fill(ctx, "#c62828")
    for band in (-0.45, 0.45):
        ctx.rectangle(cx + band * r - r * 0.16, cy - r * 1.2, r * 0.32, r * 2.8)
        fill(ctx, "#f2b705")
    ctx.rectangle(cx - r * 1.4, cy - r * 1.2, r * 2.8, r * 2.8)
    fill(ctx, radial_gradient(cx - r * 0.45, cy - r * 0.5, r * 1.6,
                              [(0, "#ffffff", 0.35), (0.5, "#ffffff", 0.0), (1, "#000000", 0.35)]))
    ctx.restore()
    ctx.set_line_width(width * 0.004)
    ctx.set_source_rgba(*rgb("#3b2a1a"))
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.32, cy + r * 1.38)
        ctx.line_to(cx + side * r * 0.18, cy + r * 1.75)
        ctx.stroke()
    ctx.rectangle(cx - r * 0.22, cy + r * 1.72, r * 0.44, r * 0.34)
    fill(ctx, "#8a5a2b")
    return to_image(surface).convert("RGB")


def photo():
    width, height = 1200, 900
    scene = balloon_scene(width, height)
    pixels = numpy.asarray(scene, dtype=numpy.float64)
    # A lens's softness, its darker corners and a sensor's noise.
    blurred = numpy.asarray(Image.fromarray(pixels.astype(numpy.uint8)).resize(
        (width // 3, height // 3), Image.BILINEAR).resize((width, height), Image.BICUBIC),
        dtype=numpy.float64)
    pixels = pixels * 0.6 + blurred * 0.4
    ys, xs = numpy.mgrid[0:height, 0:width]
    corner = ((xs / width - 0.5) ** 2 + (ys / height - 0.5) ** 2) ** 0.5
    pixels *= (1 - 0.35 * corner ** 2)[:, :, None]
    rng = numpy.random.default_rng(31)
    pixels += rng.normal(0, 7, pixels.shape)
    upright = Image.fromarray(numpy.clip(pixels, 0, 255).astype(numpy.uint8))
    # Stored as the camera saw it, on its side; EXIF orientation 6 turns it upright.
    stored = upright.transpose(Image.ROTATE_90)
    exif = Image.Exif()
    exif[0x0112] = 6
    stored.save(os.path.join(OUT, "photo-balloon.jpg"), quality=85, exif=exif.tobytes())


def frog():
    surface, ctx = canvas(400, 300)
    ctx.rectangle(0, 0, 400, 300)
    fill(ctx, "#f5d76e")
    ellipse(ctx, 200, 190, 130, 85)
    fill(ctx, "#3e9b3a")
    for side in (-1, 1):
        ellipse(ctx, 200 + side * 70, 105, 42, 42)
        fill(ctx, "#3e9b3a")
        ellipse(ctx, 200 + side * 70, 102, 26, 26)
        fill(ctx, "#ffffff")
        ellipse(ctx, 200 + side * 72, 104, 12, 12)
        fill(ctx, "#1d1d1b")
    ctx.move_to(120, 205)
    ctx.curve_to(160, 250, 240, 250, 280, 205)
    ctx.set_line_width(12)
    ctx.set_source_rgba(*rgb("#b23a48"))
    ctx.stroke()
    ellipse(ctx, 200, 265, 110, 22)
    fill(ctx, "#2b6e2a")
    to_image(surface).convert("RGB").save(os.path.join(OUT, "drawn-frog.png"), optimize=True)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    fox()
    photo()
    frog()
