#!/usr/bin/python3
"""Prints a Markdown table of the shipped sounds: duration, RMS, peak and loudness of each file
(from `sox FILE -n stats`), the energy each loses through a phone speaker (modelled as a
4th-order 400 Hz high-pass), and for the music the loop seam: RMS of the last and first 50 ms
and the sample step across the seam next to the file's largest ordinary steps.

Usage: measure.py [FILE.ogg ...]   (default: assets/sfx/*.ogg and assets/music/*.ogg)
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

import numpy as np
from scipy.signal import butter, sosfilt

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

from audiolib.dsp import loudest_moment, loudness, read_wav  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
EDGE = 0.05  # seconds
PHONE_CUT = 400  # Hz; a phone speaker gives next to nothing below it


def sox_stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr
    fields = {}
    for row in out.splitlines():
        label = re.match(r"^([A-Za-z][A-Za-z ]*?)\s+(-?[\d.]+)", row)
        if label:
            fields[label.group(1)] = label.group(2)  # the first column: all channels together
    return fields


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        subprocess.run(["sox", path, "-b", "16", wav], check=True)
        return read_wav(wav)


def db(x):
    return 20 * np.log10(np.sqrt(np.mean(x * x)) + 1e-12)


def phone_loss(x, rate):
    """Decibels of energy lost through the phone speaker's low cut."""
    high = sosfilt(butter(4, PHONE_CUT, "highpass", fs=rate, output="sos"), x, axis=0)
    return db(x) - db(high)


def row(path, music):
    stats = sox_stats(path)
    rate, x = decode(path)
    cells = [os.path.relpath(path, ASSETS), stats["Length s"], stats["RMS lev dB"],
             stats["Pk lev dB"], f"{(loudness if music else loudest_moment)(x, rate):.1f}", f"{phone_loss(x, rate):.1f}"]
    if music:
        n = int(EDGE * rate)
        steps = np.abs(np.diff(x, axis=0)).max(axis=1)
        seam = np.abs(x[0] - x[-1]).max()
        cells += [f"{db(x[-n:]):.1f}", f"{db(x[:n]):.1f}", f"{seam:.4f}",
                  f"{np.percentile(steps, 99.9):.4f}"]
    else:
        cells += ["-"] * 4  # an effect does not loop
    return "| " + " | ".join(cells) + " |"


def main():
    files = sys.argv[1:] or (sorted(glob.glob(os.path.join(ASSETS, "sfx", "*.ogg")))
                             + sorted(glob.glob(os.path.join(ASSETS, "music", "*.ogg"))))
    print("| file | length s | RMS dB | peak dB | LUFS (music: integrated, effects: loudest 100 ms) "
          "| lost through 400 Hz high-pass dB | last 50 ms dB | first 50 ms dB | seam step | 99.9% step |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for path in files:
        print(row(path, os.sep + "music" + os.sep in path))


if __name__ == "__main__":
    main()
