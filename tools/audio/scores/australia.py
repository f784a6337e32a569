"""Australia: a didgeridoo drone on D under an open-tuned guitar and clapsticks; the tune passes
to a pan flute over strummed guitar, and a bridge in B minor leaves the drone behind for a while."""
import numpy as np

from audiolib import gm
from audiolib.render import pass_samples
from audiolib.song import Part, Section, arrange, backing, cat, line, times
from audiolib.voices import didgeridoo, loop_layer

CHORDS = "Dsus2:8 Gadd9:4 Asus4:4 Dsus2:8 Bm:4 G:4 " * 2 + "Dsus2:8 G:4 A:4"
BRIDGE_CHORDS = "Bm:4 G D A Bm G Em7 A G D Em"
TURN = "A:4"

MELODY = line("""
    a4:1 d5 e5 f#5 | e5:2 d5 | b4:1 d5 e5 g5 | e5:3 r:1 | a5:2 f#5:1 e5 | d5:3 r:1 | b4:1 d5 f#5 d5 | e5:4 |
    f#5:1 a5 b5 a5 | f#5:2 e5 | d5:1 e5 g5 b5 | a5:3 r:1 | a5:2 f#5:1 d5 | e5:3 r:1 | d5:1 b4 g4 b4 | d5:4 |
    a4:1 d5 e5 f#5 | e5:2 d5 | b4:1 d5 e5 g5 | a5:2 e5 |
""")
BRIDGE = line("""
    f#5:2 d5:1 f#5 | g5:2 b5 | a5:1 f#5 d5 e5 | e5:3 r:1 |
    d5:1 f#5 b5 a5 | g5:2 d5 | e5:1 g5 b5 d6 | c#6:3 r:1 |
    b5:2 g5 | a5:2 f#5 | g5:1 e5 b4 e5 | e5:1 f#5 e5:1/2 c#5 a4 c#5 |""")
CLAPSTICKS = line(f"{gm.CLAVES}:1 {gm.CLAVES}:1? {gm.CLAVES}:1 {gm.CLAVES}:1?")
CLAPSTICKS_TURN = line(f"{gm.CLAVES}:1 {gm.CLAVES}:1? {gm.CLAVES}:1 {gm.CLAVES}:1/2? {gm.CLAVES}:1/2")

VOICES = {
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=68, reverb=60, pan=62, gate=1.2),
    "pan flute": Part(gm.PAN_FLUTE, None, velocity=66, volume=92, reverb=70, pan=56, gate=0.95),
    "picking": Part(gm.STEEL_GUITAR, None, velocity=46, pan=82, reverb=60, gate=2.0),
    "strum": Part(gm.STEEL_GUITAR, None, velocity=44, pan=80, reverb=55, strum=0.04, gate=0.8),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=56, gate=0.85),
    "clapsticks": Part(0, None, velocity=30, drums=True, pan=46, reverb=50),
}


def drone(song, rate):
    """The drone through the whole song, dipped to a murmur while the bridge moves away from D."""
    length = pass_samples(song, rate)
    voice = didgeridoo(73.42, length / rate + 2.0, pulse_hz=song.tempo / 60 / 2, seed=7, rate=rate)
    level = np.ones(len(voice))
    bar = length / song.bars
    start = bar * sum(bars for _, bars, _ in song.form[:2])
    t = np.arange(len(voice))
    ramp = 2.0 * rate
    level -= 0.8 * np.clip((t - start) / ramp, 0, 1) * np.clip((length - ramp - t) / ramp, 0, 1)
    voice = loop_layer(voice * level * 0.05, length, 1.5, rate)
    return np.column_stack([voice * 0.95, voice])  # just left of centre


SONG = arrange(tempo=78, meter=4, layers=[drone], voices=VOICES, sections=[
    Section("A", 20, {"guitar": MELODY, "picking": backing(CHORDS, 3, "B 1 2 3 V 2 3 1", "1/2"),
                      "clapsticks": CLAPSTICKS}),
    Section("A on pan flute", 20, {"pan flute": MELODY, "clapsticks": CLAPSTICKS,
                                   "strum": backing(CHORDS, 3, "B 0+1+2 V 0+1+2", 1),
                                   "bass": backing(CHORDS, 2, "0 r 2 r", 1)}),
    Section("bridge", 12, {"guitar": BRIDGE, "clapsticks": cat(times(CLAPSTICKS, 11), CLAPSTICKS_TURN),
                           "picking": cat(backing(BRIDGE_CHORDS, 3, "B 1 2 3 V 2 3 1", "1/2"),
                                          backing(TURN, 3, "B 1 2 3 V 2 3 V", "1/2")),
                           "bass": cat(backing(BRIDGE_CHORDS, 2, "0 r 2 r", 1), backing(TURN, 2, "0 ~ 2 ~ 0 ~ 2 0", "1/2"))}),
])
