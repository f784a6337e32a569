#!/usr/bin/python3
"""Builds the looping music tracks in assets/music/ from the scores in tools/audio/scores/.

Usage: make_music.py [--list] [--jobs N] [TRACK ...]   (no TRACK: all of them)
"""
import argparse
import importlib.util
import os
import sys
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

from audiolib.dsp import to_loudness, write_ogg  # noqa: E402
from audiolib.render import render_loop  # noqa: E402

SCORES = os.path.join(HERE, "scores")
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "music"))
TRACKS = ["menu", "1", "2", "3", "4", "france", "thailand", "italy", "usa", "mexico",
          "australia", "japan", "england", "spain", "china", "brazil", "russia", "egypt",
          "southafrica", "greece", "turkey"]
TARGET_LUFS = -20.0
OGG_QUALITY = 0  # about 64 kbit/s: the phone page downloads a track when it starts to play


def load_score(name):
    spec = importlib.util.spec_from_file_location(f"score_{name}", os.path.join(SCORES, name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.SONG


def build(name):
    song = load_score(name)
    loop = to_loudness(render_loop(song), TARGET_LUFS)
    path = os.path.join(OUT, name + ".ogg")
    write_ogg(loop, path, OGG_QUALITY)
    form = " ".join(f"{section}:{bars}" for section, bars, _ in song.form)
    return f"{name}: {song.seconds:.1f} s, {os.path.getsize(path) / 1024:.0f} KiB  {form}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("tracks", nargs="*", help="track names (default: all)")
    parser.add_argument("--list", action="store_true", help="print the track names and stop")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="parallel renders")
    args = parser.parse_args()
    if args.list:
        print("\n".join(TRACKS))
        return
    names = args.tracks or TRACKS
    unknown = [n for n in names if n not in TRACKS]
    if unknown:
        parser.error(f"unknown tracks: {' '.join(unknown)}")
    os.makedirs(OUT, exist_ok=True)
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for report in pool.map(build, names):
            print(report)


if __name__ == "__main__":
    main()
