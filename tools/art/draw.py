"""Drawing helpers shared by the art generators: cairo canvases, shapes,
colours, text outlines from the game's fonts, and PNG output."""
import math
import os

import cairo
import numpy
from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SHEETS = os.path.join(ROOT, "build", "art")
BOLD_FONT = os.path.join(ASSETS, "fonts", "chinese-bold.otf")

# Cell geometry at 128 px, shared by the tile and every cover so they line up.
CELL = 128
TILE_INSET = 4
TILE_RADIUS = 18

INK = "#2f3440"  # the dark of numbers, outlines and icons on light ground


def rgb(code, alpha=1.0):
    """'#rrggbb' as a cairo colour tuple."""
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def mix(a, b, t):
    """Blend two '#rrggbb' colours; t = 0 gives a."""
    ca, cb = rgb(a), rgb(b)
    return "#" + "".join("%02x" % round(255 * (ca[i] + (cb[i] - ca[i]) * t)) for i in range(3))


def canvas(width, height):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    return surface, ctx


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def tile_path(ctx, inset=0):
    """The outline of a painted cell, optionally shrunk by inset."""
    i = TILE_INSET + inset
    rounded_rect(ctx, i, i, CELL - 2 * i, CELL - 2 * i, TILE_RADIUS - inset)


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star_path(ctx, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    ctx.new_sub_path()
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def check_path(ctx, cx, cy, size):
    """A tick mark, size wide, as an open path to stroke."""
    ctx.move_to(cx - size * 0.42, cy)
    ctx.line_to(cx - size * 0.12, cy + size * 0.3)
    ctx.line_to(cx + size * 0.45, cy - size * 0.32)


def heart_path(ctx, cx, cy, size):
    """A heart about size wide, centred on (cx, cy)."""
    s = size / 2
    ctx.move_to(cx, cy + s * 0.85)
    ctx.curve_to(cx - s * 0.35, cy + s * 0.55, cx - s, cy + s * 0.15, cx - s, cy - s * 0.3)
    ctx.curve_to(cx - s, cy - s * 0.78, cx - s * 0.5, cy - s * 0.95, cx, cy - s * 0.5)
    ctx.curve_to(cx + s * 0.5, cy - s * 0.95, cx + s, cy - s * 0.78, cx + s, cy - s * 0.3)
    ctx.curve_to(cx + s, cy + s * 0.15, cx + s * 0.35, cy + s * 0.55, cx, cy + s * 0.85)
    ctx.close_path()


def vertical_gradient(y0, y1, stops):
    """stops: [(offset, '#rrggbb' or (colour, alpha))]."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    for offset, colour in stops:
        if isinstance(colour, tuple):
            g.add_color_stop_rgba(offset, *rgb(colour[0], colour[1]))
        else:
            g.add_color_stop_rgba(offset, *rgb(colour))
    return g


def radial_gradient(cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for offset, colour, alpha in stops:
        g.add_color_stop_rgba(offset, *rgb(colour, alpha))
    return g


def fill(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(*rgb(colour, alpha)) if isinstance(colour, str) else ctx.set_source(colour)
    ctx.fill()


def to_image(surface):
    """cairo's premultiplied BGRA as a straight-alpha PIL RGBA image."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    data = numpy.ndarray((h, surface.get_stride() // 4, 4), numpy.uint8, surface.get_data())[:, :w]
    rgba = data[:, :, [2, 1, 0, 3]].astype(numpy.float32)
    alpha = rgba[:, :, 3:4]
    rgba[:, :, :3] = numpy.where(alpha > 0, rgba[:, :, :3] * 255 / numpy.maximum(alpha, 1), 0)
    return Image.fromarray(numpy.clip(rgba + 0.5, 0, 255).astype(numpy.uint8), "RGBA")


def save(image, relative_path, palette=False):
    """Write under assets/; palette=True stores 8-bit colour for flat art,
    a .jpg path a JPEG of quality 85 for full-screen pictures."""
    if isinstance(image, cairo.ImageSurface):
        image = to_image(image)
    path = os.path.join(ASSETS, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if palette:
        image = image.convert("RGB").quantize(256, method=Image.Quantize.MEDIANCUT,
                                              dither=Image.Dither.FLOYDSTEINBERG)
    if path.endswith(".jpg"):
        image.convert("RGB").save(path, quality=85, optimize=True, progressive=False)
    else:
        image.save(path, optimize=True)
    return path


def record_slices(slices):
    """Merge {name: (left, top, right, bottom)} into assets/ui/slices.txt, so
    every generator keeps the borders of its own nine-sliced pictures."""
    path = os.path.join(ASSETS, "ui", "slices.txt")
    merged = {}
    if os.path.exists(path):
        with open(path) as known:
            for line in known:
                fields = line.split()
                if len(fields) == 5 and not line.startswith("#"):
                    merged[fields[0]] = tuple(int(v) for v in fields[1:])
    merged.update(slices)
    with open(path, "w") as out:
        out.write("# name left top right bottom (pixels kept unscaled at each edge)\n")
        for name in sorted(merged):
            out.write("%s %d %d %d %d\n" % ((name,) + tuple(merged[name])))


def tint(image, colour):
    """Multiply an RGBA image by a colour, the way the game tints sprites."""
    r, g, b, _ = rgb(colour)
    bands = image.split()
    scaled = [band.point(lambda v, f=f: round(v * f)) for band, f in zip(bands[:3], (r, g, b))]
    return Image.merge("RGBA", scaled + [bands[3]])


def load(relative_path):
    return Image.open(os.path.join(ASSETS, relative_path)).convert("RGBA")


class _CairoPen(BasePen):
    """Traces glyph outlines into a cairo path (y flipped, scaled, moved)."""

    def __init__(self, glyph_set, ctx, x, y, scale):
        super().__init__(glyph_set)
        self.ctx, self.x, self.y, self.scale = ctx, x, y, scale

    def _p(self, pt):
        return self.x + pt[0] * self.scale, self.y - pt[1] * self.scale

    def _moveTo(self, pt):
        self.ctx.move_to(*self._p(pt))

    def _lineTo(self, pt):
        self.ctx.line_to(*self._p(pt))

    def _curveToOne(self, p1, p2, p3):
        self.ctx.curve_to(*self._p(p1), *self._p(p2), *self._p(p3))

    def _closePath(self):
        self.ctx.close_path()


def text_path(ctx, text, size, x, y, font_path=BOLD_FONT, tracking=0.0):
    """Add the outline of text (baseline at y, left edge at x) to ctx's path.
    Returns the advance width."""
    font = _font_cache.get(font_path) or _font_cache.setdefault(font_path, TTFont(font_path))
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    pen_x = x
    for char in text:
        name = cmap[ord(char)]
        glyphs[name].draw(_CairoPen(glyphs, ctx, pen_x, y, scale))
        pen_x += glyphs[name].width * scale + tracking * size
    return pen_x - x - tracking * size


def text_width(text, size, font_path=BOLD_FONT, tracking=0.0):
    surface, ctx = canvas(1, 1)
    width = text_path(ctx, text, size, 0, 0, font_path, tracking)
    ctx.new_path()
    return width


_font_cache = {}
