#!/usr/bin/python3
"""Contact sheets of all generated art, written to build/art/ for review."""
import glob
import os

from PIL import Image, ImageDraw, ImageFont

from draw import ASSETS, SHEETS, load, tint

LABEL_FONT = os.path.join(ASSETS, "fonts", "chinese-regular.otf")
SWATCHES = ["#e8574a", "#f5b83d", "#fff3a0", "#4fb06d", "#3f8fd8", "#8a5cc9", "#ffffff", "#9aa0a8", "#2f3440", "#111111"]


def write(sheet, name):
    os.makedirs(SHEETS, exist_ok=True)
    path = os.path.join(SHEETS, name)
    sheet.convert("RGB").save(path)
    print(path)


def label(draw, xy, text, colour=(60, 60, 60)):
    draw.text(xy, text, fill=colour, font=ImageFont.truetype(LABEL_FONT, 16))


def covers_sheet():
    """Each cover over a row of colours, 3 x 3 blocks of one colour at 100 and 10 px."""
    covers = sorted(glob.glob(os.path.join(ASSETS, "covers", "cover_[0-9].png")))
    tile = load("ui/cell_tile.png")
    big, small = 100, 10
    block = 3 * big + 20
    width = 120 + len(SWATCHES) * (3 * small + 10) + 40 + 4 * block
    sheet = Image.new("RGBA", (width, len(covers) * (block + 10) + 20), "#eef0ea")
    draw = ImageDraw.Draw(sheet)
    for row, path in enumerate(covers):
        overlay = Image.open(path).convert("RGBA")
        y = 10 + row * (block + 10)
        label(draw, (10, y + 4), os.path.basename(path))
        x = 120
        for colour in SWATCHES:
            paint_block(sheet, tile, overlay, colour, small, x, y + 30)
            x += 3 * small + 10
        x += 30
        for colour in SWATCHES[:4:1] if row % 2 else SWATCHES[4:8]:
            paint_block(sheet, tile, overlay, colour, big, x, y)
            x += block
    write(sheet, "covers.png")


def paint_block(sheet, tile, overlay, colour, size, x, y):
    t = tint(tile.resize((size, size), Image.LANCZOS), colour)
    o = overlay.resize((size, size), Image.LANCZOS)
    for i in range(3):
        for j in range(3):
            sheet.alpha_composite(t, (x + i * size, y + j * size))
            sheet.alpha_composite(o, (x + i * size, y + j * size))


def ui_sheet():
    """Every sprite of assets/ui on a light and on a dark ground."""
    paths = sorted(glob.glob(os.path.join(ASSETS, "ui", "*.png")))
    cols, cell = 8, 200
    rows = (len(paths) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell * 2, rows * cell), "#f4f1ea")
    ImageDraw.Draw(sheet).rectangle([cols * cell, 0, 2 * cols * cell, rows * cell], fill="#34394a")
    draw = ImageDraw.Draw(sheet)
    for k, path in enumerate(paths):
        image = Image.open(path).convert("RGBA")
        image.thumbnail((cell - 30, cell - 40), Image.LANCZOS)
        for half, colour in ((0, (60, 60, 60)), (1, (230, 230, 230))):
            x = half * cols * cell + (k % cols) * cell
            y = (k // cols) * cell
            sheet.alpha_composite(image, (x + (cell - image.width) // 2, y + 8 + (cell - 40 - image.height) // 2))
            label(draw, (x + 6, y + cell - 26), os.path.basename(path)[:-4][:20], colour)
    write(sheet, "ui.png")


def grid_sheet(pattern, name, thumb, cols):
    paths = sorted(glob.glob(os.path.join(ASSETS, pattern)), key=volume_order)
    rows = (len(paths) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * (thumb + 10) + 10, rows * (thumb + 34) + 10), "#ffffff")
    draw = ImageDraw.Draw(sheet)
    for k, path in enumerate(paths):
        image = Image.open(path).convert("RGBA")
        image.thumbnail((thumb, thumb), Image.LANCZOS)
        x, y = 10 + (k % cols) * (thumb + 10), 10 + (k // cols) * (thumb + 34)
        sheet.alpha_composite(image, (x, y))
        label(draw, (x, y + thumb + 4), os.path.relpath(path, ASSETS))
    write(sheet, name)


def volume_order(path):
    folder = os.path.basename(os.path.dirname(path))
    number = int(folder[3:]) if folder[3:].isdigit() else 0
    return number, os.path.basename(path)


def phone_and_desktop_sheet():
    """Each background cropped as a 720 x 1280 and a 1366 x 768 window would show it."""
    paths = sorted(glob.glob(os.path.join(ASSETS, "vol*", "bg*.png")), key=volume_order)
    tall, wide = (135, 240), (256, 144)
    cols = 4
    cell_w = tall[0] + wide[0] + 30
    rows = (len(paths) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell_w + 10, rows * (tall[1] + 34) + 10), "#ffffff")
    draw = ImageDraw.Draw(sheet)
    for k, path in enumerate(paths):
        image = Image.open(path).convert("RGBA")
        x, y = 10 + (k % cols) * cell_w, 10 + (k // cols) * (tall[1] + 34)
        sheet.alpha_composite(cover_crop(image, tall), (x, y))
        sheet.alpha_composite(cover_crop(image, wide), (x + tall[0] + 10, y))
        label(draw, (x, y + tall[1] + 4), os.path.relpath(path, ASSETS))
    write(sheet, "backgrounds_in_windows.png")


def cover_crop(image, size):
    scale = max(size[0] / image.width, size[1] / image.height)
    scaled = image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
    left, top = (scaled.width - size[0]) // 2, (scaled.height - size[1]) // 2
    return scaled.crop((left, top, left + size[0], top + size[1]))


def slices():
    with open(os.path.join(ASSETS, "ui", "slices.txt")) as known:
        rows = [line.split() for line in known if not line.startswith("#")]
    return {row[0]: tuple(int(v) for v in row[1:]) for row in rows if len(row) == 5}


def nine_slice(image, borders, size, scale=1.0):
    """Stretch the middle of a sliced picture the way the game does; scale
    0.5 draws the borders at half size, as the game's layouts do."""
    if scale != 1.0:
        image = image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
        borders = [round(b * scale) for b in borders]
    left, top, right, bottom = borders
    w, h = size
    xs = [(0, left, 0, left), (left, image.width - right, left, w - right), (image.width - right, image.width, w - right, w)]
    ys = [(0, top, 0, top), (top, image.height - bottom, top, h - bottom), (image.height - bottom, image.height, h - bottom, h)]
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            part = image.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
            out.alpha_composite(part, (dx0, dy0))
    return out


def sample_preview(level, cover):
    """A level picture drawn as the browser draws a preview: 10 px cells of the
    plain tile tinted with each colour, the cover's overlay on top."""
    picture = load(level)
    tile = load("covers/preview_tile.png")
    overlay = load("covers/preview_cover_%d.png" % cover)
    preview = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    x0, y0 = 128 - 5 * picture.width, 128 - 5 * picture.height
    cells = [(i, n, picture.getpixel((i, n))) for n in range(picture.height) for i in range(picture.width)]
    for i, n, colour in cells:
        if colour[3] == 255:
            preview.alpha_composite(tint(tile, "#%02x%02x%02x" % colour[:3]), (x0 + 10 * i, y0 + 10 * n))
    for i, n, colour in cells:
        if colour[3] == 255:
            preview.alpha_composite(overlay, (x0 + 10 * i, y0 + 10 * n))
    return preview


class Sheet:
    """Pictures placed left to right in rows, each with its name below."""

    def __init__(self, width, ground="#f4f1ea"):
        self.width, self.ground = width, ground
        self.rows, self.row, self.x, self.height = [], [], 10, 10

    def add(self, image, name, ground=None):
        width = max(image.width, round(ImageFont.truetype(LABEL_FONT, 16).getlength(name)))
        if self.x + width > self.width - 10:
            self.newline()
        self.row.append((self.x, image, name, ground))
        self.x += width + 16

    def newline(self):
        if self.row:
            self.rows.append((self.height, self.row))
            self.height += max(image.height for _, image, _, _ in self.row) + 34
        self.row, self.x = [], 10

    def write(self, name):
        self.newline()
        sheet = Image.new("RGBA", (self.width, self.height), self.ground)
        draw = ImageDraw.Draw(sheet)
        for y, row in self.rows:
            for x, image, label_text, ground in row:
                if ground:
                    draw.rectangle([x, y, x + image.width - 1, y + image.height - 1], fill=ground)
                sheet.alpha_composite(image, (x, y))
                label(draw, (x, y + image.height + 4), label_text)
        write(sheet, name)


def shrink(image, longest):
    image = image.copy()
    image.thumbnail((longest, longest), Image.LANCZOS)
    return image


def menus_sheet():
    """The level browser's art: previews under every cover, cards stretched
    by their slices, badges and icons at their sizes and at 40 px."""
    sheet = Sheet(1920)
    for level in ("vol1/1.png", "vol17/5.png"):
        for cover in range(7):
            sheet.add(sample_preview(level, cover), "%s cover %d" % (level, cover), "#ffffff")
        sheet.newline()
    borders = slices()
    for name in ("level_card", "volume_card", "notice_bubble", "waiting_veil", "badge_new"):
        image = load("ui/%s.png" % name)
        sheet.add(image, name)
        for size in ((image.width * 2, image.height), (image.width, int(image.height * 1.6))):
            sheet.add(nine_slice(image, borders[name], size), "%s %dx%d" % (name, size[0], size[1]))
    sheet.newline()
    for name in ("question", "badge_solved", "badge_current"):
        image = load("ui/%s.png" % name)
        sheet.add(image, name)
        sheet.add(shrink(image, 64), name + " small")
    for name in ("icon_clock", "icon_mistake", "icon_size", "icon_palette"):
        image = load("ui/%s.png" % name)
        sheet.add(image, name, "#ffffff")
        sheet.add(shrink(image, 40), "40 px", "#ffffff")
    sheet.newline()
    button = load("ui/button_small_round.png")
    for name in ("icon_home", "icon_profiles"):
        icon = shrink(load("ui/%s.png" % name), 77)
        on_button = button.copy()
        on_button.alpha_composite(icon, ((128 - icon.width) // 2, 60 - icon.height // 2))
        sheet.add(on_button, name)
        sheet.add(shrink(on_button, 64), name + " small")
    sheet.newline()
    for state in ("solved", "current", "new", "waiting"):
        sheet.add(level_tile_mock(state, borders), "a %s level tile, put together" % state)
    sheet.add(volume_tile_mock(borders), "a volume tile, put together")
    sheet.write("menus.png")


def level_tile_mock(state, borders):
    """The browser's pieces together on one tile, to judge them side by side
    (the real layout is the game's)."""
    w, h = 300, 400
    tile = nine_slice(load("ui/level_card.png"), borders["level_card"], (w, h), 0.5)
    draw = ImageDraw.Draw(tile)
    bold = ImageFont.truetype(os.path.join(ASSETS, "fonts", "chinese-bold.otf"), 22)
    small = ImageFont.truetype(LABEL_FONT, 18)
    picture = (22, 22, w - 22, w - 22)
    if state in ("solved", "current"):
        preview = sample_preview("vol1/2.png", 5).resize((picture[2] - picture[0],) * 2, Image.LANCZOS)
        tile.alpha_composite(preview, picture[:2])
        draw.text((26, 284), "Current game" if state == "current" else "Level 2", fill=(47, 52, 64), font=bold)
        for k, (icon, text) in enumerate((("icon_clock", "02:05"), ("icon_mistake", "1"), ("icon_size", "10x10"),
                                          ("icon_palette", "4"))):
            x, y = 26 + (k % 2) * 130, 320 + (k // 2) * 32
            tile.alpha_composite(shrink(load("ui/%s.png" % icon), 26), (x, y))
            draw.text((x + 32, y + 1), text, fill=(47, 52, 64), font=small)
        if state == "current":
            tile.alpha_composite(shrink(load("ui/badge_current.png"), 66), (w - 62, 6))
        else:
            for k in range(3):
                star = "ui/star.png" if k < 2 else "ui/star_empty.png"
                tile.alpha_composite(shrink(load(star), 40), (w - 150 + k * 42, 280))
            tile.alpha_composite(shrink(load("ui/badge_solved.png"), 56), (w - 70, 14))
    else:
        question = load("ui/question.png").resize((picture[2] - picture[0],) * 2, Image.LANCZOS)
        tile.alpha_composite(question, picture[:2])
        draw.text((26, 300), "?", fill=(47, 52, 64), font=bold)
        if state == "waiting":
            veil = nine_slice(load("ui/waiting_veil.png"), borders["waiting_veil"], (w - 20, h - 20), 0.5)
            tile.alpha_composite(veil, (10, 8))
        else:
            badge = nine_slice(load("ui/badge_new.png"), borders["badge_new"], (96, 40), 0.5)
            ImageDraw.Draw(badge).text((48, 18), "NEW", fill="white", font=bold, anchor="mm")
            tile.alpha_composite(badge, (w - 112, 14))
    return tile


def volume_tile_mock(borders):
    w, h = 300, 340
    tile = nine_slice(load("ui/volume_card.png"), borders["volume_card"], (w, h), 0.5)
    thumb = load("vol1/thumb.png").resize((w - 64, w - 64), Image.LANCZOS)
    tile.alpha_composite(thumb, (32, 16))
    star = shrink(load("ui/star.png"), 34)
    tile.alpha_composite(star, (w // 2 - 60, h - 46))
    ImageDraw.Draw(tile).text((w // 2 - 20, h - 42), "17/24", fill=(47, 52, 64),
                              font=ImageFont.truetype(os.path.join(ASSETS, "fonts", "chinese-bold.otf"), 24))
    return tile


def start_sheet():
    """The start screens and start-up: the menu background and the splash
    pictures as a tall and a wide window crop them, the rays over the
    background, the game cards, the profile and name window pieces, and
    the application icon at the sizes a desktop shows it."""
    sheet = Sheet(1900)
    backdrop = load("ui/menu_bg.png")
    for name in ("ui/menu_bg.png", "supplied/splash0.jpg", "supplied/splash1.jpg"):
        image = load(name)
        sheet.add(cover_crop(image, (270, 480)), name + " 720x1280")
        sheet.add(cover_crop(image, (683, 384)), name + " 1366x768")
    sheet.newline()
    rays = load("ui/rays.png")
    on_menu = cover_crop(backdrop, (480, 480))
    on_menu.alpha_composite(tint(shrink(rays, 400), "#fff1c0"), (40, 40))
    logo = shrink(load("ui/logo_huegrid.png"), 400)
    on_menu.alpha_composite(logo, (40, 240 - logo.height // 2))
    sheet.add(on_menu, "rays (tinted) behind the logo")
    for name in ("ui/game1_art.png", "ui/game2_art.png"):
        sheet.add(shrink(load(name), 480), name)
    sheet.newline()
    borders = slices()
    panel = load("ui/panel.png")
    for name, sizes in (("selection_ring", ((560, 130), (300, 160))), ("input_field", ((560, 100), (240, 120)))):
        image = load("ui/%s.png" % name)
        sheet.add(image, name, "#fffdf8")
        for size in sizes:
            piece = nine_slice(panel, borders["panel"], (size[0] + 60, size[1] + 60))
            piece.alpha_composite(nine_slice(image, borders[name], size), (30, 30))
            sheet.add(piece, "%s %dx%d" % (name, size[0], size[1]))
    sheet.newline()
    icon = load("ui/app_icon.png")
    for size in (512, 64, 32, 16):
        sheet.add(icon if size == 512 else icon.resize((size, size), Image.LANCZOS), "app_icon %d" % size, "#34394a")
    sheet.add(load("ui/app_icon_64.png"), "app_icon_64", "#ffffff")
    sheet.write("start.png")


def main():
    covers_sheet()
    ui_sheet()
    grid_sheet("covers/cover_*_preview.png", "cover_previews.png", 256, 7)
    grid_sheet("vol*/thumb.png", "thumbnails.png", 200, 9)
    grid_sheet("vol*/bg*.png", "backgrounds.png", 300, 6)
    phone_and_desktop_sheet()
    menus_sheet()
    start_sheet()


if __name__ == "__main__":
    main()
