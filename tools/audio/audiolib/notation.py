"""A small text notation for notes and chords.

Notes:  "e5:1 f#5:1/2 g5 | r:2 c4+e4+g4:3"
  pitch   letter, accidentals (# or b), optional q (a quarter tone flat), octave; or a MIDI
          number (drum sounds); "r" is a rest; "+" joins pitches into a chord
  :dur    length in beats (a number or a fraction), kept until changed
  ! / ?   suffix: accented / softer
  |       bar line, for the reader only
Chords: "Am:3 F C G7:6", root, quality, length in beats (kept until changed).
"""
import re
from dataclasses import dataclass
from fractions import Fraction

STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
NOTE_RE = re.compile(r"^([a-g])([#b]*)(q?)(-?\d)$")
CHORD_RE = re.compile(r"^([A-G])([#b]?)(.*)$")
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "9": (0, 4, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14), "m9": (0, 3, 7, 10, 14), "add9": (0, 4, 7, 14),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9),
    "m7b5": (0, 3, 6, 10), "pent": (0, 2, 4, 7, 9), "mpent": (0, 3, 5, 7, 10), "aug": (0, 4, 8), "5": (0, 7), "7b9": (0, 4, 7, 10, 13),
}
ACCENT = {"!": 1.2, "?": 0.7, "": 1.0}


@dataclass(frozen=True)
class Note:
    start: Fraction      # beats from the start of the part
    length: Fraction     # beats
    pitches: tuple       # of (midi, cents)
    weight: float = 1.0  # velocity factor


def pitch(token):
    if token.isdigit():
        return int(token), 0
    m = NOTE_RE.match(token)
    if not m:
        raise ValueError(f"bad pitch {token!r}")
    letter, accidentals, quarter, octave = m.groups()
    midi = 12 * (int(octave) + 1) + STEPS[letter] + accidentals.count("#") - accidentals.count("b")
    return midi, (-50 if quarter else 0)


def _split(token, length):
    body, _, dur = token.partition(":")
    if dur:
        length = Fraction(dur)
    return body, length


def notes(text, start=0):
    """Parse a note string; returns (notes, total length in beats)."""
    out, t, length = [], Fraction(start), Fraction(1)
    for token in text.split():
        if token == "|":
            continue
        weight = ACCENT.get(token[-1], 1.0)
        token = token.rstrip("!?")
        body, length = _split(token, length)
        if body != "r":
            out.append(Note(t, length, tuple(pitch(p) for p in body.split("+")), weight))
        t += length
    return out, t - start


def chord_tones(symbol):
    m = CHORD_RE.match(symbol)
    if not m or m.group(3) not in QUALITIES:
        raise ValueError(f"bad chord {symbol!r}")
    root = STEPS[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return root, QUALITIES[m.group(3)]


def progression(text):
    """Parse a chord string into [(start, length, root pitch class, intervals)]."""
    out, t, length = [], Fraction(0), Fraction(4)
    for token in text.split():
        if token == "|":
            continue
        body, length = _split(token, length)
        root, intervals = chord_tones(body)
        out.append((t, length, root, intervals))
        t += length
    return out
