#!/usr/bin/python3
"""Builds the sound effects in assets/sfx/: btn, good, bad, coin, hint (synthesized here) and
win (a short fanfare rendered with FluidSynth). Each is faded at both edges, brought to its
level as a phone speaker plays it (RMS through a 400 Hz high-pass, see LEVELS) and encoded as
mono Ogg Vorbis.

Usage: make_sfx.py [NAME ...]   (no NAME: all of them)
"""
import argparse
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

from audiolib import gm  # noqa: E402
from audiolib.dsp import fade_edges, phone_rms, to_loudness, write_ogg  # noqa: E402
from audiolib.render import render_once  # noqa: E402
from audiolib.song import Part, Song, line  # noqa: E402
from audiolib.voices import lowpass, noise_band, place, struck  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sfx"))
OGG_QUALITY = 3
# dBFS RMS of the whole effect through a phone speaker. The click, heard most often, is the
# quietest; the rewards of a hint and a win sit a little above it, so none is lost on a phone.
LEVELS = {"btn": -19.5, "good": -19.5, "bad": -19.5, "coin": -19.0, "hint": -18.5, "win": -18.5}


def note(name):
    steps = {"c": -9, "d": -7, "e": -5, "f": -4, "g": -2, "a": 0, "b": 2}
    return 440.0 * 2 ** ((steps[name[0]] + 12 * (int(name[-1]) - 4) + name.count("#")) / 12)


def btn():
    """A soft wooden tock."""
    tock = struck(1050, 0.07, [(1, 1.0, 0.012), (2.7, 0.25, 0.005)])
    tick = noise_band(0.07, 2000, 5000, 0.002, seed=1) * 0.3
    return lowpass(tock + tick, 5000)


def good():
    """A light "ta-ding": a short grace note D5 into a bright wooden pluck on A5, with harmonic
    overtones and a mallet tap, so it reads as a small reward rather than a beep."""
    wood = [(1, 1.0, 0.08), (2, 0.75, 0.05), (3, 0.4, 0.035), (4, 0.2, 0.02), (5.4, 0.1, 0.01)]
    mallet = noise_band(0.28, 1500, 4500, 0.003, seed=2) * 0.12
    grace = [(1, 1.0, 0.03), (2, 0.6, 0.02), (3, 0.3, 0.012)]
    return place(0.28, [(0.0, struck(note("d5"), 0.15, grace) * 0.7),
                        (0.035, struck(note("a5"), 0.245, wood)), (0.035, mallet)])


def bad():
    """A short buzzer falling a tritone, E5 to A#4. A phone speaker drops nearly everything
    below 400 Hz, so even the lower note stays above that, buzzing with upper partials."""
    buzz = [(1, 1.0, 0.06), (2, 0.55, 0.045), (3, 0.4, 0.035), (4, 0.22, 0.025), (5, 0.14, 0.02)]
    notes = place(0.3, [(0.0, struck(note("e5"), 0.11, buzz) * 0.9),
                        (0.1, struck(note("a#4"), 0.2, buzz))])
    t = np.arange(len(notes)) / 44100
    return lowpass(notes * (1 - 0.3 * (0.5 + 0.5 * np.sin(2 * np.pi * 42 * t))), 3200)


def coin():
    """Two bright bell notes a fourth apart."""
    bell = [(1, 1.0, 0.16), (2.0, 0.3, 0.08), (3.0, 0.12, 0.05), (4.07, 0.08, 0.03)]
    return place(0.38, [(0.0, struck(note("b5"), 0.07, bell) * 0.8),
                        (0.06, struck(note("e6"), 0.32, bell))])


def hint():
    """A rising shimmer of glass-like tones over a breath of airy noise."""
    bell = [(1, 1.0, 0.18), (2.76, 0.2, 0.05), (5.4, 0.05, 0.02)]
    notes = ["c6", "e6", "g6", "b6", "d7", "e7"]
    tones = [(0.05 * i, struck(note(n), 0.55, bell) * (0.85 ** i)) for i, n in enumerate(notes)]
    air = noise_band(0.7, 5000, 11000, 0.25, seed=3) * 0.05
    air *= np.minimum(np.arange(len(air)) / (0.15 * 44100), 1.0)
    return place(0.8, tones + [(0.0, air)])


def win():
    """A short, bright fanfare: a rising arpeggio landing on a major chord."""
    song = Song(tempo=132, meter=3, bars=1, parts=[
        Part(gm.FRENCH_HORN, line("g4:1/3 c5 e5 g5:2"), velocity=72, reverb=50),
        Part(gm.STRINGS, line("r:1 g4+c5+e5+g5:2"), velocity=64, reverb=60),
        Part(gm.GLOCKENSPIEL, line("g5:1/3 c6 e6 g6:2"), velocity=64, reverb=60),
        Part(gm.PIZZICATO, line("c4:1/3 r:2/3 c4:2"), velocity=60),
    ])
    return render_once(song, tail=0.45).mean(axis=1)


EFFECTS = {"btn": btn, "good": good, "bad": bad, "coin": coin, "hint": hint, "win": win}


def build(name):
    sound = fade_edges(EFFECTS[name](), 0.001, 0.02 if name != "win" else 0.35)
    sound = to_loudness(sound, LEVELS[name], measure=phone_rms)
    path = os.path.join(OUT, name + ".ogg")
    write_ogg(sound, path, OGG_QUALITY)
    print(f"{name}: {len(sound) / 44100:.2f} s, {os.path.getsize(path) / 1024:.0f} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("names", nargs="*", help=f"effects: {' '.join(EFFECTS)} (default: all)")
    args = parser.parse_args()
    unknown = [n for n in args.names if n not in EFFECTS]
    if unknown:
        parser.error(f"unknown effects: {' '.join(unknown)}")
    os.makedirs(OUT, exist_ok=True)
    for name in args.names or EFFECTS:
        build(name)


if __name__ == "__main__":
    main()
