#!/usr/bin/python3
"""The sheet of the sample pictures beside their puzzles, for review: each picture as the player
gives it (upright, on a chequered ground where it is transparent), the window that shows its
puzzle before play, and the puzzle won on a tall phone (its upper part: title, stars, picture).

Usage: picture_sheet.py SHOTS_DIR OUT.png, after `shots SHOTS_DIR pictures`. Needs Debian's
python3-pil."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont, ImageOps

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PICTURES = os.path.join(ROOT, "tests", "data", "pictures")
FONT = os.path.join(ROOT, "assets", "fonts", "latin-bold.ttf")
SAMPLES = ["drawn-fox.png", "photo-balloon.jpg", "drawn-frog.png"]
ROW = 420  # the height of a row's pictures
GAP = 24
BACKGROUND = "#eef0ea"


def chequered(size, square=16):
    ground = Image.new("RGB", size, "#ffffff")
    draw = ImageDraw.Draw(ground)
    for y in range(0, size[1], square):
        for x in range(0, size[0], square):
            if (x // square + y // square) % 2:
                draw.rectangle([x, y, x + square - 1, y + square - 1], fill="#dcdfe4")
    return ground


def given(path):
    """The picture as a viewer shows it: turned upright by its EXIF orientation."""
    picture = ImageOps.exif_transpose(Image.open(path)).convert("RGBA")
    picture.thumbnail((ROW, ROW))
    shown = chequered(picture.size)
    shown.paste(picture, (0, 0), picture)
    return shown


def to_height(picture, height):
    return picture.resize((round(picture.width * height / picture.height), height), Image.LANCZOS)


def main(shots, out):
    font = ImageFont.truetype(FONT, 26)
    rows = []
    for sample in SAMPLES:
        stem = os.path.splitext(sample)[0]
        made = Image.open(os.path.join(shots, f"picture_made_{stem}_wide_en.png")).convert("RGB")
        won = Image.open(os.path.join(shots, f"picture_won_{stem}_tall.png")).convert("RGB")
        won = won.crop((0, 0, won.width, won.height * 7 // 10))  # the title, stars and picture
        rows.append([given(os.path.join(PICTURES, sample)), to_height(made, ROW), to_height(won, ROW)])
    headings = ["The picture given", "Its puzzle, shown before play", "Won on a phone"]
    widths = [max(row[column].width for row in rows) for column in range(3)]
    top = 60
    sheet = Image.new("RGB", (sum(widths) + GAP * 4, top + len(rows) * (ROW + GAP) + GAP), BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    x = GAP
    for column, heading in enumerate(headings):
        draw.text((x, 18), heading, fill="#2f3440", font=font)
        for index, row in enumerate(rows):
            picture = row[column]
            y = top + index * (ROW + GAP) + (ROW - picture.height) // 2
            sheet.paste(picture, (x + (widths[column] - picture.width) // 2, y))
        x += widths[column] + GAP
    sheet.save(out)
    print(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
