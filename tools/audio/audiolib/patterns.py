"""Accompaniment from a chord progression and a repeating figure.

A figure is a list of steps, one per `step` beats, restarted at every chord:
  0 1 2 ...  chord tones upwards from the root in the given octave (past the top: next octave)
  -1 -2 ...  chord tones downwards, below the root
  B / V      the root / the fifth an octave lower (bass)
  r          rest;  "+" sounds several at once (e.g. "B+0+2");  "~" holds the previous step
"""
from fractions import Fraction

from .notation import Note, progression


def _tone(index, root_midi, intervals):
    octave, degree = divmod(index, len(intervals))
    return root_midi + intervals[degree] + 12 * octave


def _resolve(token, root_midi, intervals):
    if token == "B":
        return root_midi - 12
    if token == "V":
        return root_midi - 5
    return _tone(int(token), root_midi, intervals)


def figure(chords, octave, steps, step, weights=None):
    """Notes for `chords` (chord text) played with the figure `steps` (text)."""
    steps, step = steps.split(), Fraction(step)
    weights = weights or [1.0]
    out = []
    for start, length, root, intervals in progression(chords):
        root_midi = 12 * (octave + 1) + root
        count = max(1, -(-length // step))  # a figure step longer than the chord is cut to it
        i = 0
        while i < count:
            token = steps[i % len(steps)]
            hold = 1
            while i + hold < count and steps[(i + hold) % len(steps)] == "~":
                hold += 1
            if token not in ("r", "~"):
                pitches = tuple((_resolve(p, root_midi, intervals), 0) for p in token.split("+"))
                sounding = min(hold * step, length - i * step)
                out.append(Note(start + i * step, sounding, pitches, weights[i % len(weights)]))
            i += hold
    return out


def length_of(chords):
    return sum((length for _, length, _, _ in progression(chords)), Fraction(0))
