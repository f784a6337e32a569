#!/usr/bin/python3
"""Print code points for the game's fonts, one U+XXXX a line.

charset.py FOLDER             what to keep: fixed blocks (Latin, punctuation,
                              kana, full-width forms), the common hanzi and
                              kanji of the Unihan database, and every
                              character of FOLDER/*.tsv
charset.py --required FOLDER  what the font must provide: the characters of
                              the texts, Latin-1 and a few samples per script
"""
import bz2
import glob
import os
import sys

UNIHAN = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
COMMON_HANZI_LIMIT = 3500  # first level of the general standard Chinese table

BLOCKS = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x0100, 0x017F),  # Latin Extended-A
    (0x2000, 0x206F),  # general punctuation
    (0x20AC, 0x20AC),  # euro sign
    (0x2190, 0x2193),  # arrows
    (0x2605, 0x2606),  # stars
    (0x2713, 0x2715),  # check and cross marks
    (0x3000, 0x303F),  # CJK symbols and punctuation
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0x31F0, 0x31FF),  # katakana phonetic extensions
    (0xFF00, 0xFFEF),  # half- and full-width forms
]

REQUIRED_SAMPLES = "œŒ€…“”‘’–—・ー。、「」日本語中文カタツムリひらがな汉字简体"


def common_ideographs():
    points = set()
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3:
                continue
            code, field, value = parts
            if field == "kJoyoKanji":
                points.add(int(code[2:], 16))
            elif field == "kTGH":
                index = int(value.split(":")[1])
                if index <= COMMON_HANZI_LIMIT:
                    points.add(int(code[2:], 16))
    return points


def text_characters(folder):
    points = set()
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        with open(path, encoding="utf-8") as text:
            points.update(ord(c) for c in text.read() if c >= " ")
    return points


def kept_points(folder):
    points = set()
    for first, last in BLOCKS:
        points.update(range(first, last + 1))
    return points | common_ideographs() | text_characters(folder)


def required_points(folder):
    points = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    points.update(ord(c) for c in REQUIRED_SAMPLES)
    return points | text_characters(folder)


def main():
    if sys.argv[1] == "--required":
        points = required_points(sys.argv[2])
    else:
        points = kept_points(sys.argv[1])
    for point in sorted(points):
        print("U+%04X" % point)


if __name__ == "__main__":
    main()
