"""Volume 2: a gentle piano waltz in F major over soft strings."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("F:3 C Dm Bb F Gm C C7 "
          "Dm Am Bb F Gm C F C7 "
          "F C Dm Bb F Gm C C7 "
          "Bb C Am Dm Gm C F C7")

THEME = """
    a5:2 g5:1 | g5:2 e5:1 | f5:2 d5:1 | d5:3 | c5:1 f5 a5 | bb5:2 a5:1 | g5:3 | g5:2 r:1 |"""
MELODY = line(THEME + """
    f5:1 a5 d6 | c6:2 a5:1 | bb5:1 a5 g5 | a5:2 f5:1 | g5:1 a5 bb5 | c6:2 e5:1 | f5:3 | e5:2 g5:1 |
""" + THEME + """
    d5:1 f5 bb5 | c6:2 g5:1 | a5:1 c6 e5 | f5:2 d5:1 | bb4:1 d5 g5 | e5:2 c5:1 | f5:2 a5:1 | g5:2 e5:1 |
""")

SONG = Song(tempo=92, meter=3, bars=32, parts=[
    Part(gm.PIANO, MELODY, velocity=66, reverb=60, pan=70),
    Part(gm.PIANO, backing(CHORDS, 2, "B 1 2 3 2 1", "1/2"), velocity=44, reverb=60, pan=58, gate=1.8),
    Part(gm.SLOW_STRINGS, backing(CHORDS, 3, "0+1+2", 3), velocity=40, volume=70, reverb=80, gate=1.0),
])
