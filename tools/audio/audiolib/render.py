"""Rendering a song with FluidSynth into a seamless loop.

The score is played twice in a row and the second pass is kept: its head already holds the
ringing tail of the first pass, as it will when the game loops it. The last few milliseconds are
crossfaded into the samples that precede the kept pass, so the final sample leads straight into
the first one.
"""
import os
import subprocess
import tempfile

import numpy as np
from scipy.signal import butter, sosfilt

from .dsp import RATE, read_wav
from .song import to_midi

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SEAM_CROSSFADE = 0.04  # seconds


def fluidsynth(song, passes, rate=RATE, gain=0.5):
    with tempfile.TemporaryDirectory() as tmp:
        mid, wav = os.path.join(tmp, "song.mid"), os.path.join(tmp, "song.wav")
        to_midi(song, mid, passes)
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-r", str(rate), "-g", str(gain),
                        "-O", "float", "-T", "wav", "-F", wav, SOUND_FONT, mid],
                       check=True, stdout=subprocess.DEVNULL)
        return read_wav(wav)[1]


def pass_samples(song, rate=RATE):
    micros_per_beat = int(round(60e6 / song.tempo))  # as written into the MIDI file
    return int(round(song.beats * micros_per_beat * rate / 1e6))


def mix_layers(audio, song, length, passes, rate=RATE):
    """Adds the synthesized voices, one copy per pass."""
    for layer in song.layers:
        voice = layer(song, rate)
        for p in range(passes):
            end = min(len(audio), p * length + len(voice))
            audio[p * length:end] += voice[:end - p * length]
    return audio


def render_loop(song, rate=RATE):
    length = pass_samples(song, rate)
    audio = fluidsynth(song, 2, rate)
    if len(audio) < 2 * length:
        audio = np.vstack([audio, np.zeros((2 * length - len(audio), audio.shape[1]))])
    audio = mix_layers(audio, song, length, 2, rate)
    audio = sosfilt(butter(2, 20, "highpass", fs=rate, output="sos"), audio, axis=0)  # no DC
    loop = audio[length:2 * length].copy()
    n = int(SEAM_CROSSFADE * rate)
    w = np.linspace(0.0, 1.0, n)[:, None]
    loop[-n:] = loop[-n:] * (1 - w) + audio[length - n:length] * w
    return loop


def render_once(song, tail, rate=RATE):
    """A single pass with `tail` seconds for the last notes to ring out."""
    audio = fluidsynth(song, 1, rate)
    length = pass_samples(song, rate) + int(tail * rate)
    if len(audio) < length:
        audio = np.vstack([audio, np.zeros((length - len(audio), audio.shape[1]))])
    return mix_layers(audio[:length], song, length, 1, rate)
