#!/usr/bin/python3
"""Measures the shipped sounds and checks them against what a player needs.

Effects (assets/sfx): length, peak, loudness of the loudest 100 ms, the RMS level through a
phone speaker (a 4th-order 400 Hz high-pass) and the share of the energy in the strongest
partial (near 100 % for a pure tone). The six must lie within EFFECT_SPREAD dB of each other
through the phone speaker, with the win and the hint not below the click.

Music (assets/music): length, size and bit rate, integrated loudness, the energy lost through
the phone speaker, and the loop seam: the level of the first half second against the last
(what a player hears as the track starts over) and the sample step across the seam beside the
file's ordinary largest steps. Each track must last at least MIN_TRACK seconds with a seam
within SEAM_DB.

Usage: measure.py [--spectrograms DIR] [FILE.ogg ...]
       (default: assets/sfx/*.ogg and assets/music/*.ogg; exits 1 when a check fails)
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

from audiolib.dsp import loudest_moment, loudness, phone, phone_rms, read_wav, rms_db  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SEAM = 0.5  # seconds compared on each side of the loop point
SEAM_DB = 1.5
MIN_TRACK = 150.0  # seconds
EFFECT_SPREAD = 6.0  # dB
REWARDS, CLICK = ("win", "hint"), "btn"


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        subprocess.run(["sox", path, "-b", "16", wav], check=True)
        return read_wav(wav)


def db(value):
    return 20 * np.log10(value + 1e-12)


def strongest_partial(x, rate):
    """Share of the spectrum's energy within a semitone around its strongest peak."""
    mono = x.mean(axis=1)
    power = np.abs(np.fft.rfft(mono * np.hanning(len(mono)))) ** 2
    freqs = np.fft.rfftfreq(len(mono), 1 / rate)
    peak = freqs[np.argmax(power)]
    near = np.abs(np.log2(np.maximum(freqs, 1e-6) / peak)) < 1 / 24
    return power[near].sum() / power.sum()


def effect_row(path):
    rate, x = decode(path)
    figures = {"phone": phone_rms(x, rate)}
    cells = [os.path.relpath(path, ASSETS), f"{len(x) / rate:.2f}", f"{db(np.abs(x).max()):.1f}",
             f"{loudest_moment(x, rate):.1f}", f"{figures['phone']:.1f}",
             f"{100 * strongest_partial(x, rate):.0f} %"]
    return cells, figures


def music_row(path):
    rate, x = decode(path)
    n = int(SEAM * rate)
    seconds = len(x) / rate
    size = os.path.getsize(path)
    seam = rms_db(x[:n]) - rms_db(x[-n:])
    steps = np.abs(np.diff(x, axis=0)).max(axis=1)
    lost = rms_db(x) - rms_db(phone(x, rate))
    cells = [os.path.relpath(path, ASSETS), f"{seconds:.1f}", f"{size / 1024:.0f}",
             f"{size * 8 / seconds / 1000:.0f}", f"{loudness(x, rate):.1f}", f"{lost:.1f}",
             f"{rms_db(x[-n:]):.1f}", f"{rms_db(x[:n]):.1f}", f"{seam:+.1f}",
             f"{np.abs(x[0] - x[-1]).max():.4f}", f"{np.percentile(steps, 99.9):.4f}"]
    return cells, {"seconds": seconds, "seam": seam, "size": size}


def table(head, rows):
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    return lines + ["| " + " | ".join(r) + " |" for r in rows]


def spectrogram(path, out_dir):
    name = os.path.splitext(os.path.basename(path))[0]
    subprocess.run(["sox", path, "-n", "remix", "-", "rate", "16k", "spectrogram", "-x", "1600",
                    "-y", "257", "-z", "90", "-t", name, "-o", os.path.join(out_dir, name + ".png")],
                   check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("files", nargs="*", help="Ogg files (default: every effect and track)")
    parser.add_argument("--spectrograms", metavar="DIR", help="also write a spectrogram PNG of each track")
    args = parser.parse_args()
    files = args.files or (sorted(glob.glob(os.path.join(ASSETS, "sfx", "*.ogg")))
                           + sorted(glob.glob(os.path.join(ASSETS, "music", "*.ogg"))))
    effects = [f for f in files if os.sep + "sfx" + os.sep in f]
    tracks = [f for f in files if f not in effects]
    failures = []

    if effects:
        rows, levels = [], {}
        for path in effects:
            cells, figures = effect_row(path)
            rows.append(cells)
            levels[os.path.splitext(os.path.basename(path))[0]] = figures["phone"]
        print("\n".join(table(["effect", "length s", "peak dB", "loudest 100 ms LUFS",
                               "RMS through 400 Hz high-pass dB", "strongest partial"], rows)))
        spread = max(levels.values()) - min(levels.values())
        print(f"\nThrough the phone speaker the effects span {spread:.1f} dB "
              f"(at most {EFFECT_SPREAD:.0f} dB).")
        if spread > EFFECT_SPREAD:
            failures.append(f"effects span {spread:.1f} dB")
        for name in REWARDS:
            if name in levels and CLICK in levels:
                print(f"{name} against the click: {levels[name] - levels[CLICK]:+.1f} dB")
                if levels[name] < levels[CLICK]:
                    failures.append(f"{name} is quieter than the click")
        print()

    if tracks:
        rows, total = [], 0
        for path in tracks:
            cells, figures = music_row(path)
            rows.append(cells)
            total += figures["size"]
            name = cells[0]
            if figures["seconds"] < MIN_TRACK:
                failures.append(f"{name} lasts {figures['seconds']:.0f} s")
            if abs(figures["seam"]) > SEAM_DB:
                failures.append(f"{name} steps {figures['seam']:+.1f} dB at the loop")
            if args.spectrograms:
                os.makedirs(args.spectrograms, exist_ok=True)
                spectrogram(path, args.spectrograms)
        print("\n".join(table(["track", "length s", "KiB", "kbit/s", "LUFS", "lost on a phone dB",
                               f"last {SEAM} s dB", f"first {SEAM} s dB", "seam dB", "seam step",
                               "99.9% step"], rows)))
        print(f"\n{len(tracks)} tracks, {total / 2**20:.1f} MiB; each at least {MIN_TRACK:.0f} s, "
              f"seams within {SEAM_DB} dB.")

    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
