"""A song as parts of notes, and its conversion to a General MIDI file."""
import random
from dataclasses import dataclass, field, replace
from fractions import Fraction

import mido

from .notation import Note, notes
from .patterns import figure, length_of

TICKS = 480
DRUM_CHANNEL = 9


@dataclass
class Clip:
    notes: list
    length: Fraction


def line(text):
    return Clip(*notes(text))


def backing(chords, octave, steps, step, weights=None):
    return Clip(figure(chords, octave, steps, step, weights), length_of(chords))


def cat(*clips):
    out, t = [], Fraction(0)
    for clip in clips:
        out += [Note(n.start + t, n.length, n.pitches, n.weight) for n in clip.notes]
        t += clip.length
    return Clip(out, t)


def times(clip, count):
    return cat(*[clip] * count)


@dataclass
class Part:
    program: int              # General MIDI program, 0-based
    clip: Clip                # repeated to fill the song when shorter
    velocity: int = 70
    volume: int = 100
    pan: int = 64
    reverb: int = 50
    chorus: int = 0
    gate: float = 0.95        # share of a note's length that sounds
    strum: float = 0.0        # beats between the pitches of a chord
    tremolo: float = 0.0      # beats between re-strikes of a held note (mandolin, balalaika)
    humanize: int = 5         # velocity spread
    drums: bool = False


@dataclass
class Song:
    tempo: float              # beats per minute
    meter: int                # beats per bar
    bars: int
    parts: list
    layers: list = field(default_factory=list)  # extra synthesized voices, see render.py
    form: list = field(default_factory=list)    # (section name, bars, voices), for the record

    @property
    def beats(self):
        return self.bars * self.meter

    @property
    def seconds(self):
        return self.beats * 60.0 / self.tempo


def _filled(clip, beats):
    """The clip's notes repeated from 0 to `beats`, cut at the end."""
    out, offset = [], Fraction(0)
    while offset < beats:
        for n in clip.notes:
            if n.start + offset < beats:
                out.append(Note(n.start + offset, min(n.length, beats - n.start - offset),
                                n.pitches, n.weight))
        offset += clip.length
    return out


def _strikes(part, note):
    """(start, length) of each strike of a note: one, or a tremolo."""
    if not part.tremolo or note.length <= 2 * Fraction(part.tremolo):
        return [(note.start, note.length)]
    step = Fraction(part.tremolo)
    count = int(note.length / step)
    return [(note.start + i * step, step) for i in range(count)]


def _part_events(song, part, channel, seed, passes):
    rng = random.Random(seed)
    events = []  # (tick, order, message): order puts note-offs before note-ons
    bend_used = any(c for n in part.clip.notes for _, c in n.pitches)
    pass_notes = _filled(part.clip, Fraction(song.beats))
    # one shared velocity draw per note, so every pass plays identically
    draws = [[rng.randint(-part.humanize, part.humanize) for _ in range(64)] for _ in pass_notes]
    for p in range(passes):
        base = p * song.beats
        for note, draw in zip(pass_notes, draws):
            for k, (start, length) in enumerate(_strikes(part, note)):
                beat_in_bar = start % song.meter
                accent = 1.08 if beat_in_bar == 0 else 1.0
                tremolo_lilt = 0.85 if k % 2 else 1.0
                for i, (midi, cents) in enumerate(note.pitches):
                    vel = part.velocity * note.weight * accent * tremolo_lilt + draw[(k + i) % 64]
                    vel = max(1, min(127, int(round(vel))))
                    on = (base + start) * TICKS + i * Fraction(part.strum) * TICKS
                    off = (base + start + length * Fraction(part.gate)) * TICKS
                    if bend_used and i == 0:
                        events.append((int(on), 1, mido.Message(
                            "pitchwheel", channel=channel, pitch=int(cents / 200 * 8191))))
                    events.append((int(on), 2, mido.Message(
                        "note_on", channel=channel, note=midi, velocity=vel)))
                    events.append((max(int(on) + 1, int(off)), 0, mido.Message(
                        "note_off", channel=channel, note=midi, velocity=0)))
    return events


def _setup(part, channel):
    cc = [(7, part.volume), (10, part.pan), (91, part.reverb), (93, part.chorus),
          (101, 0), (100, 0), (6, 2), (38, 0)]  # pitch bend range: 2 semitones
    msgs = [mido.Message("control_change", channel=channel, control=c, value=v) for c, v in cc]
    if not part.drums:
        msgs.append(mido.Message("program_change", channel=channel, program=part.program))
    return msgs


def to_midi(song, path, passes):
    mid = mido.MidiFile(type=1, ticks_per_beat=TICKS)
    head = mido.MidiTrack()
    head.append(mido.MetaMessage("set_tempo", tempo=int(round(60e6 / song.tempo))))
    head.append(mido.MetaMessage("time_signature", numerator=song.meter, denominator=4))
    mid.tracks.append(head)
    channels = iter([c for c in range(16) if c != DRUM_CHANNEL])
    for index, part in enumerate(song.parts):
        channel = DRUM_CHANNEL if part.drums else next(channels)
        track = mido.MidiTrack()
        track.extend(_setup(part, channel))
        events = sorted(_part_events(song, part, channel, index + 1, passes),
                        key=lambda e: (e[0], e[1]))
        now = 0
        for tick, _, msg in events:
            track.append(msg.copy(time=tick - now))
            now = tick
        mid.tracks.append(track)
    mid.save(path)


def rest(beats):
    return Clip([], Fraction(beats))


def harmonize(clip, scale, steps):
    """The clip moved by `steps` degrees of `scale` (pitch classes, ascending): parallel thirds."""
    scale = sorted(scale)

    def move(midi):
        octave, pc = divmod(midi, 12)
        below = max(i for i, s in enumerate(scale) if s <= pc)  # chromatic notes lean down
        octave, degree = divmod(below + steps, len(scale))
        return 12 * (midi // 12 + octave) + scale[degree]

    return Clip([Note(n.start, n.length, tuple((move(m), c) for m, c in n.pitches), n.weight)
                 for n in clip.notes], clip.length)


def transpose(clip, semitones):
    return Clip([Note(n.start, n.length, tuple((m + semitones, c) for m, c in n.pitches), n.weight)
                 for n in clip.notes], clip.length)


def fit(clip, beats):
    """The clip repeated, or cut, to exactly `beats`."""
    return Clip(_filled(clip, Fraction(beats)), Fraction(beats))


@dataclass
class Section:
    name: str
    bars: int
    clips: dict               # voice name -> what it plays, repeated or cut to the section


def arrange(tempo, meter, voices, sections, layers=()):
    """A song made of sections in order. `voices` maps a name to its Part (its clip unused):
    each voice plays its clip of a section and rests through the sections that leave it out,
    so a melody can pass to another instrument and a bridge can bring its own harmony."""
    unknown = {name for s in sections for name in s.clips} - set(voices)
    if unknown:
        raise ValueError(f"sections name unknown voices: {sorted(unknown)}")
    parts = []
    for name, part in voices.items():
        pieces = [fit(s.clips[name], s.bars * meter) if name in s.clips else rest(s.bars * meter)
                  for s in sections]
        if any(p.notes for p in pieces):
            parts.append(replace(part, clip=cat(*pieces)))
    form = [(s.name, s.bars, sorted(s.clips)) for s in sections]
    return Song(tempo, meter, sum(s.bars for s in sections), parts, list(layers), form)
