#!/usr/bin/python3
"""Print the code points to keep in one of the game's subset fonts, one U+XXXX a line.

charset.py FACE TEXTS      FACE: latin, japanese, chinese or korean; TEXTS: the folder of
                           the localisation table (*.tsv)
charset.py --required FACE TEXTS
                           what the face must draw itself: the characters of the texts of
                           its languages (for korean: every Hangul syllable)
"""
import bz2
import glob
import os
import sys

UNIHAN = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
COMMON_HANZI_LIMIT = 3500  # first level of the general standard Chinese table
COLUMNS = ["en", "jp", "es", "ch", "fr", "de", "pt"]
LATIN_COLUMNS = ["en", "es", "fr", "de", "pt"]

PUNCTUATION = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x2000, 0x206F),  # general punctuation
]
CJK_COMMON = PUNCTUATION + [
    (0x2190, 0x2193),  # arrows
    (0x2605, 0x2606),  # stars
    (0x2713, 0x2715),  # check and cross marks
    (0x3000, 0x303F),  # CJK symbols and punctuation
    (0xFF00, 0xFFEF),  # half- and full-width forms
]

# Latin with its accents (every European language written in Latin letters, Vietnamese),
# Greek and Cyrillic: what the Latin face covers, for the texts and for typed names.
LATIN_BLOCKS = PUNCTUATION + [
    (0x0100, 0x024F),  # Latin Extended-A and -B
    (0x0250, 0x02FF),  # IPA extensions, spacing modifier letters
    (0x0300, 0x036F),  # combining diacritical marks
    (0x0370, 0x03FF),  # Greek
    (0x0400, 0x052F),  # Cyrillic and its supplement
    (0x1E00, 0x1EFF),  # Latin Extended Additional
    (0x1F00, 0x1FFF),  # Greek Extended
    (0x20A0, 0x20CF),  # currency signs
    (0x2100, 0x214F),  # letter-like symbols
]
# Noto Sans has no minus sign; the Japanese face, next after it, keeps one.
LATIN_FACE_LACKS = {0x2212}
KANA_BLOCKS = [
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0x31F0, 0x31FF),  # katakana phonetic extensions
]
HANGUL_BLOCKS = [
    (0x1100, 0x11FF),  # jamo
    (0x3130, 0x318F),  # compatibility jamo
    (0xA960, 0xA97F),  # jamo extended-A
    (0xAC00, 0xD7A3),  # syllables
    (0xD7B0, 0xD7FF),  # jamo extended-B
]


def points_of(blocks):
    points = set()
    for first, last in blocks:
        points.update(range(first, last + 1))
    return points


def unihan(wanted):
    """Ideographs whose Unihan field passes wanted(field, value)."""
    points = set()
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and wanted(parts[1], parts[2]):
                points.add(int(parts[0][2:], 16))
    return points


def japanese_kanji(field, value):
    return field in ("kJoyoKanji", "kJinmeiyoKanji")


def common_hanzi(field, value):
    return field == "kTGH" and int(value.split(":")[1]) <= COMMON_HANZI_LIMIT


def text_characters(folder, columns):
    points = set()
    wanted = [COLUMNS.index(c) + 1 for c in columns]
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        with open(path, encoding="utf-8") as text:
            for line in text:
                if not line.strip() or line.startswith("#"):
                    continue
                cells = line.rstrip("\n").split("\t")
                for index in wanted:
                    if index < len(cells):
                        cell = cells[index].replace("\\n", "").replace("\\\\", "\\")
                        points.update(ord(c) for c in cell)
    return points


def kept_points(face, folder):
    if face == "latin":
        return points_of(LATIN_BLOCKS) | text_characters(folder, LATIN_COLUMNS)
    if face == "japanese":
        return (points_of(CJK_COMMON + KANA_BLOCKS) | unihan(japanese_kanji)
                | text_characters(folder, ["jp"]) | LATIN_FACE_LACKS)
    if face == "chinese":
        return (points_of(CJK_COMMON) | unihan(common_hanzi)
                | text_characters(folder, ["ch"]))
    if face == "korean":
        return points_of(HANGUL_BLOCKS)
    raise SystemExit("unknown face " + face)


def required_points(face, folder):
    if face == "korean":
        return points_of([(0xAC00, 0xD7A3)])
    columns = {"latin": LATIN_COLUMNS, "japanese": ["jp"], "chinese": ["ch"]}
    if face not in columns:
        raise SystemExit("unknown face " + face)
    points = text_characters(folder, columns[face])
    if face == "latin":
        points -= LATIN_FACE_LACKS
    return points


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--required":
        points = required_points(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3:
        points = kept_points(sys.argv[1], sys.argv[2])
    else:
        raise SystemExit(__doc__)
    for point in sorted(p for p in points if p >= 0x20):
        print("U+%04X" % point)


if __name__ == "__main__":
    main()
