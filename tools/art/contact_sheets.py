#!/usr/bin/python3
"""Contact sheets of all generated art, written to build/art/ for review."""
import glob
import os

from PIL import Image, ImageDraw, ImageFont

from draw import ASSETS, SHEETS, load, tint

LABEL_FONT = os.path.join(ASSETS, "fonts", "regular.otf")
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


def main():
    covers_sheet()
    ui_sheet()
    grid_sheet("covers/cover_*_preview.png", "cover_previews.png", 256, 7)
    grid_sheet("vol*/thumb.png", "thumbnails.png", 200, 9)
    grid_sheet("vol*/bg*.png", "backgrounds.png", 300, 6)
    phone_and_desktop_sheet()


if __name__ == "__main__":
    main()
