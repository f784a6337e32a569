"""Turkey: makam Hicaz on D for saz and ney over a string drone and a slow duyek rhythm."""
from audiolib import gm
from audiolib.song import Part, Song, line, transpose

MELODY = line("""
    d5:1 eb5:1/2 f#5 g5:2 | a5:1 bb5:1/2 a5 g5:1 f#5 | g5:1/2 f#5 eb5 f#5 d5:2 | d5:4 |
    a5:1 c6:1/2 bb5 a5:1 g5 | bb5:1/2 a5 g5 f#5 g5:2 | f#5:1 eb5 d5 c5 | d5:4 |
    g5:1 a5 bb5 a5 | g5:1/2 f#5 eb5 f#5 g5:2 | a5:1 bb5:1/2 a5 g5:1 f#5 | a5:4 |
    d6:1 c6:1/2 bb5 a5:1 g5 | f#5:1/2 g5 a5 g5 f#5:1 eb5 | d5:1 eb5 f#5 eb5 | d5:4 |
    c5:1 d5 eb5 f#5 | g5:2 f#5:1/2 eb5 d5:1 | c5:1/2 bb4 c5 d5 eb5:1 c5 | d5:4 |
""")
NEY = line("""
    a5:8 | d6:4 a5 | g5:8 | a5:4 d5 | d6:4 bb5 | a5:8 | f#5:4 eb5 | d5:8 | g5:8 | d5:8 |""")
DUYEK = line(f"{gm.LOW_CONGA}:1/2 r:1/2 {gm.HIGH_BONGO}:1/2? {gm.HIGH_BONGO}:1/2? "
             f"{gm.LOW_CONGA}:1/2 r:1/2 {gm.HIGH_BONGO}:1/2? r:1/2")

SONG = Song(tempo=76, meter=4, bars=20, parts=[
    Part(gm.SITAR, MELODY, velocity=58, volume=86, reverb=55, pan=60, gate=1.0),
    Part(gm.FLUTE, transpose(NEY, -12), velocity=40, volume=80, reverb=80, pan=40, gate=1.0),
    Part(gm.STRINGS, line("d3+a3:8"), velocity=34, volume=64, reverb=80, pan=70, gate=1.0),
    Part(0, DUYEK, velocity=38, drums=True, pan=64, reverb=40),
])
