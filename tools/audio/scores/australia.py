"""Australia: a didgeridoo drone on D under an open-tuned guitar and clapsticks."""
import numpy as np

from audiolib import gm
from audiolib.render import pass_samples
from audiolib.song import Part, Song, backing, line
from audiolib.voices import didgeridoo, loop_layer

CHORDS = "Dsus2:8 Gadd9:4 Asus4:4 Dsus2:8 Bm:4 G:4 " * 2 + "Dsus2:8 G:4 A:4"

MELODY = line("""
    a4:1 d5 e5 f#5 | e5:2 d5 | b4:1 d5 e5 g5 | e5:3 r:1 | a5:2 f#5:1 e5 | d5:3 r:1 | b4:1 d5 f#5 d5 | e5:4 |
    f#5:1 a5 b5 a5 | f#5:2 e5 | d5:1 e5 g5 b5 | a5:3 r:1 | a5:2 f#5:1 d5 | e5:3 r:1 | d5:1 b4 g4 b4 | d5:4 |
    a4:1 d5 e5 f#5 | e5:2 d5 | b4:1 d5 e5 g5 | a5:2 e5 |
""")
CLAPSTICKS = line(f"{gm.CLAVES}:1 {gm.CLAVES}:1? {gm.CLAVES}:1 {gm.CLAVES}:1?")


def drone(song, rate):
    length = pass_samples(song, rate)
    voice = didgeridoo(73.42, length / rate + 2.0, pulse_hz=song.tempo / 60 / 2, seed=7, rate=rate)
    voice = loop_layer(voice * 0.05, length, 1.5, rate)
    return np.column_stack([voice * 0.95, voice])  # just left of centre


SONG = Song(tempo=78, meter=4, bars=20, layers=[drone], parts=[
    Part(gm.NYLON_GUITAR, MELODY, velocity=68, reverb=60, pan=62, gate=1.2),
    Part(gm.STEEL_GUITAR, backing(CHORDS, 3, "B 1 2 3 V 2 3 1", "1/2"), velocity=46, pan=82,
         reverb=60, gate=2.0),
    Part(0, CLAPSTICKS, velocity=30, drums=True, pan=46, reverb=50),
])
