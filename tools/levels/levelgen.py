#!/usr/bin/python3
"""Level pictures from text sources.

  levelgen.py build [--assets DIR] SOURCE...     write vol{v}/{l}.png for every level of each source
  levelgen.py sheet --out PNG [--volumes 1,2,..] [--assets DIR] [--lang DIR] [--columns N]
                                                 contact sheet of built levels with English titles
  levelgen.py emoji CHAR --size WxH --colors N --levelcheck PATH [--level L] [--crop l,t,r,b]
                                                 print a source block from a Noto Color Emoji glyph
  levelgen.py derive RECIPES --levelcheck PATH [--volume V]
                                                 (re)write the emoji-derived levels of the recipes
                                                 into vol{v}.txt, changing cells until line logic
                                                 alone solves each

The source format is described in README.md beside this script.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
COLOR_LINE = re.compile(r"^(\S)\s*=\s*#([0-9a-fA-F]{6})\s*$")
HEADER_LINE = re.compile(r"^\[(\d+)\]")


class SourceError(Exception):
    pass


def parse_source(path):
    """Levels of one source file: {level: (palette {letter: (r, g, b)}, rows top first)}."""
    levels = {}
    current = None
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.rstrip("\n").rstrip()
        where = f"{path}:{number}"
        if not line or line.startswith("#"):
            continue
        header = HEADER_LINE.match(line)
        if header:
            level = int(header.group(1))
            if level in levels:
                raise SourceError(f"{where}: level {level} twice")
            current = ({}, [])
            levels[level] = current
            continue
        if current is None:
            raise SourceError(f"{where}: text before the first [level] header")
        palette, rows = current
        color = COLOR_LINE.match(line)
        if color and not rows:
            letter, hex_rgb = color.groups()
            if letter == "." or letter in palette:
                raise SourceError(f"{where}: letter {letter!r} cannot be a colour here")
            palette[letter] = tuple(int(hex_rgb[i:i + 2], 16) for i in (0, 2, 4))
            continue
        unknown = set(line) - set(palette) - {"."}
        if unknown:
            raise SourceError(f"{where}: letters without a colour: {''.join(sorted(unknown))}")
        if rows and len(line) != len(rows[0]):
            raise SourceError(f"{where}: row is {len(line)} wide, the first is {len(rows[0])}")
        rows.append(line)
    for level, (palette, rows) in levels.items():
        if not rows:
            raise SourceError(f"{path}: level {level} has no grid")
        if len(set(palette.values())) != len(palette):
            raise SourceError(f"{path}: level {level} gives two letters one colour")
    return levels


def volume_of(path):
    match = re.fullmatch(r"vol(\d+)\.txt", os.path.basename(path))
    if not match:
        raise SourceError(f"{path}: source files are named vol{{v}}.txt")
    return int(match.group(1))


def picture(palette, rows):
    image = Image.new("RGBA", (len(rows[0]), len(rows)), (0, 0, 0, 0))
    for y, row in enumerate(rows):
        for x, letter in enumerate(row):
            if letter != ".":
                image.putpixel((x, y), palette[letter] + (255,))
    return image


def build(args):
    for source in args.sources:
        volume = volume_of(source)
        folder = os.path.join(args.assets, f"vol{volume}")
        os.makedirs(folder, exist_ok=True)
        for level, (palette, rows) in sorted(parse_source(source).items()):
            picture(palette, rows).save(os.path.join(folder, f"{level}.png"), optimize=True)
        print(f"vol{volume}: {len(parse_source(source))} levels")


def english_titles(lang_dir):
    titles = {}
    for name in sorted(os.listdir(lang_dir)):
        if not name.endswith(".tsv"):
            continue
        for line in open(os.path.join(lang_dir, name), encoding="utf-8"):
            cells = line.rstrip("\n").split("\t")
            if len(cells) >= 2 and not line.startswith("#"):
                titles.setdefault(cells[0], cells[1])
    return titles


def level_numbers(folder):
    return sorted(int(name[:-4]) for name in os.listdir(folder) if re.fullmatch(r"\d+\.png", name))


def sheet(args):
    titles = english_titles(args.lang)
    volumes = [int(v) for v in args.volumes.split(",")]
    tiles = []
    for volume in volumes:
        folder = os.path.join(args.assets, f"vol{volume}")
        for level in level_numbers(folder):
            tiles.append((volume, level, Image.open(os.path.join(folder, f"{level}.png"))))
    label = 34
    tile = args.fit + 16
    columns = args.columns
    rows = (len(tiles) + columns - 1) // columns
    board = Image.new("RGB", (columns * tile, rows * (tile + label)), (236, 236, 230))
    draw = ImageDraw.Draw(board)
    font = ImageFont.truetype(os.path.join(ROOT, "assets", "fonts", "chinese-regular.otf"), 15)
    for index, (volume, level, image) in enumerate(tiles):
        left = (index % columns) * tile
        top = (index // columns) * (tile + label)
        scale = (tile - 16) // max(image.width, image.height)
        big = image.convert("RGBA").resize((image.width * scale, image.height * scale), Image.NEAREST)
        backdrop = Image.new("RGBA", big.size, tuple(int(args.backdrop[i:i + 2], 16) for i in (1, 3, 5)) + (255,))
        backdrop.alpha_composite(big)
        board.paste(backdrop.convert("RGB"), (left + (tile - big.width) // 2, top + 8))
        title = titles.get(f"level_{volume}_{level}", "?")
        text = f"{volume}/{level} {image.width}x{image.height} {title}"
        draw.text((left + 6, top + tile - 4), text, fill=(20, 20, 20), font=font)
    board.save(args.out)
    print(f"{args.out}: {len(tiles)} levels")


def emoji_rows(char, width, height, colors, crop=None, flip=False):
    """An emoji glyph quantised to width x height cells: (palette, rows top first)."""
    font = ImageFont.truetype(EMOJI_FONT, 109)
    glyph = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(glyph).text((8, 8), char, font=font, embedded_color=True)
    glyph = glyph.crop(glyph.getbbox())
    if crop:
        l, t, r, b = crop
        glyph = glyph.crop((int(l * glyph.width), int(t * glyph.height),
                            int(r * glyph.width), int(b * glyph.height)))
    if flip:
        glyph = glyph.transpose(Image.FLIP_LEFT_RIGHT)
    scale = min(width / glyph.width, height / glyph.height)
    fitted = glyph.resize((max(1, round(glyph.width * scale)), max(1, round(glyph.height * scale))),
                          Image.LANCZOS)
    canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    canvas.paste(fitted, ((width - fitted.width) // 2, (height - fitted.height) // 2))
    opaque = [[canvas.getpixel((x, y))[3] >= 128 for x in range(width)] for y in range(height)]
    flat = Image.new("RGB", (width, height), (255, 255, 255))
    flat.paste(canvas.convert("RGB"), mask=canvas.split()[3])
    reduced = flat.quantize(colors=colors, method=Image.MEDIANCUT, dither=Image.NONE)
    raw = reduced.getpalette()
    letters = "abcdefghijklmnop"
    palette = {letters[index]: tuple(raw[3 * index: 3 * index + 3]) for index in range(colors)}
    rows = ["".join(letters[reduced.getpixel((x, y))] if opaque[y][x] else "."
                    for x in range(width)) for y in range(height)]
    used = set("".join(rows)) - {"."}
    return {k: v for k, v in palette.items() if k in used}, rows


def levelcheck_report(levelcheck, palette, rows, scratch, *flags):
    """What levelcheck prints about the picture: its verdict line first."""
    picture(palette, rows).save(scratch)
    return subprocess.run([levelcheck, "--level", scratch, *flags], capture_output=True,
                          text=True).stdout.splitlines()


CLOSEST = re.compile(r"closest #([0-9a-f]{6})/#([0-9a-f]{6}) dE00 [0-9.]+  .*COLOURS TOO CLOSE")


def merge_close_colors(levelcheck, palette, rows, scratch):
    """Merges colours levelcheck finds too alike to tell apart, the rarer into the commoner."""
    palette = dict(palette)
    while True:
        close = CLOSEST.search(levelcheck_report(levelcheck, palette, rows, scratch)[0])
        if not close:
            return palette, rows
        by_hex = {f"{r:02x}{g:02x}{b:02x}": letter for letter, (r, g, b) in palette.items()}
        first, second = by_hex[close.group(1)], by_hex[close.group(2)]
        text = "".join(rows)
        rare, common = sorted((first, second), key=text.count)
        rows = [row.replace(rare, common) for row in rows]
        del palette[rare]


def open_cells(levelcheck, palette, rows, scratch):
    """Cells line logic leaves open, as levelcheck reports them."""
    report = levelcheck_report(levelcheck, palette, rows, scratch, "--open")
    grid = [line[2:] for line in report[1:1 + len(rows)]]
    return [(x, y) for y, line in enumerate(grid) for x, c in enumerate(line) if c == "?"]


def make_fair(levelcheck, palette, rows, scratch, rng):
    """Changes cells until line logic alone solves the picture; returns rows and the count."""
    rows = [list(row) for row in rows]
    changes = 0
    width, height = len(rows[0]), len(rows)
    open_now = open_cells(levelcheck, palette, ["".join(r) for r in rows], scratch)
    while open_now and changes < 40:
        best = None
        for x, y in rng.sample(open_now, min(len(open_now), 12)):
            options = {"."}
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= x + dx < width and 0 <= y + dy < height:
                    options.add(rows[y + dy][x + dx])
            options.discard(rows[y][x])
            for option in options:
                old = rows[y][x]
                rows[y][x] = option
                left = open_cells(levelcheck, palette, ["".join(r) for r in rows], scratch)
                rows[y][x] = old
                if best is None or len(left) < best[0]:
                    best = (len(left), x, y, option, left)
        _, x, y, option, open_now = best
        rows[y][x] = option
        changes += 1
    return ["".join(r) for r in rows], changes, len(open_now)


def scratch_picture():
    return os.path.join(tempfile.mkdtemp(), "level.png")


def emoji(args):
    width, height = (int(v) for v in args.size.split("x"))
    crop = tuple(float(v) for v in args.crop.split(",")) if args.crop else None
    palette, rows = emoji_rows(args.char, width, height, args.colors, crop)
    palette, rows = merge_close_colors(args.levelcheck, palette, rows, scratch_picture())
    print(block(args.level, palette, rows, f"from Noto Color Emoji U+{ord(args.char[0]):04X}"))


def block(level, palette, rows, note):
    lines = [f"[{level}]", f"# {note}"]
    lines += [f"{letter} = #{r:02x}{g:02x}{b:02x}" for letter, (r, g, b) in palette.items()]
    return "\n".join(lines + rows) + "\n"


def raw_blocks(path):
    """The text of each level block of a source file, by level."""
    blocks, current = {}, None
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            header = HEADER_LINE.match(line)
            if header:
                current = int(header.group(1))
                blocks[current] = ""
            if current is not None and line.strip():
                blocks[current] += line
    return blocks


def derive(args):
    """Writes the levels a recipe file derives from emoji into the volume sources."""
    rng = random.Random(7)
    scratch = scratch_picture()
    by_volume = {}
    for line in open(args.recipes, encoding="utf-8"):
        fields = line.split("#")[0].split()
        if not fields:
            continue
        volume, level, size, colors, char = fields[:5]
        options = dict(f.split("=") for f in fields[5:])
        if args.volume and int(volume) != args.volume:
            continue
        by_volume.setdefault(int(volume), []).append((int(level), size, int(colors), char, options))
    for volume, recipes in sorted(by_volume.items()):
        path = os.path.join(HERE, f"vol{volume}.txt")
        blocks = raw_blocks(path)
        for level, size, colors, char, options in recipes:
            width, height = (int(v) for v in size.split("x"))
            crop = tuple(float(v) for v in options["crop"].split(",")) if "crop" in options else None
            palette, rows = emoji_rows(char, width, height, colors, crop, "flip" in options)
            palette, rows = merge_close_colors(args.levelcheck, palette, rows, scratch)
            rows, changes, left = make_fair(args.levelcheck, palette, rows, scratch, rng)
            note = f"from Noto Color Emoji U+{ord(char[0]):04X}, {changes} cells changed"
            blocks[level] = block(level, palette, rows, note)
            print(f"vol{volume}/{level}: {changes} cells changed, {left} open", flush=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(blocks[level] for level in sorted(blocks)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    build_parser = commands.add_parser("build", help="write the level pictures of sources")
    build_parser.add_argument("sources", nargs="+")
    build_parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    build_parser.set_defaults(run=build)
    sheet_parser = commands.add_parser("sheet", help="contact sheet of built levels")
    sheet_parser.add_argument("--out", required=True)
    sheet_parser.add_argument("--volumes", default="1,2,3,4,5,6,7,8,101,102,103,104,105,106,107,108,17,1000")
    sheet_parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    sheet_parser.add_argument("--lang", default=os.path.join(ROOT, "game", "content", "lang"))
    sheet_parser.add_argument("--columns", type=int, default=8)
    sheet_parser.add_argument("--fit", type=int, default=250,
                              help="pixels across the longer side of each picture at most")
    # A mid grey shows white cells and empty cells apart; #ffffff shows the pictures as on the board.
    sheet_parser.add_argument("--backdrop", default="#9696a0", help="colour behind each picture")
    sheet_parser.set_defaults(run=sheet)
    emoji_parser = commands.add_parser("emoji", help="source block from an emoji glyph")
    emoji_parser.add_argument("char")
    emoji_parser.add_argument("--size", required=True)
    emoji_parser.add_argument("--colors", type=int, required=True)
    emoji_parser.add_argument("--level", type=int, default=1)
    emoji_parser.add_argument("--crop", help="fractions l,t,r,b of the glyph to keep")
    emoji_parser.add_argument("--levelcheck", required=True, help="path of the levelcheck tool")
    emoji_parser.set_defaults(run=emoji)
    derive_parser = commands.add_parser("derive", help="emoji-derived levels of a recipe file")
    derive_parser.add_argument("recipes")
    derive_parser.add_argument("--levelcheck", required=True, help="path of the levelcheck tool")
    derive_parser.add_argument("--volume", type=int, help="only this volume")
    derive_parser.set_defaults(run=derive)
    args = parser.parse_args()
    try:
        args.run(args)
    except SourceError as error:
        sys.exit(f"levelgen: {error}")


if __name__ == "__main__":
    main()
