"""USA: a slow Americana tune in D, fiddle over strummed guitar, a banjo roll and upright bass."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("D:4 G D A D G A D "
          "G D Bm A G D Em A "
          "D G D A D G A A7")

OPENING = """
    f#5:1 a5 a5:3/2 f#5:1/2 | g5:1 b5 b5:2 | a5:1 f#5 d5 f#5 | e5:3 r:1 |
    f#5:1 a5 a5:3/2 f#5:1/2 | g5:1 b5 d6 b5 | a5:1 e5 c#5 e5 |"""
MELODY = line(OPENING + """ d5:3 r:1 |
    g5:1 b5 d6:2 | a5:1 f#5 d5:2 | b4:1 d5 f#5 b5 | a5:3 r:1 |
    g5:1 b5 d6 b5 | a5:1 f#5 d5 f#5 | e5:1 g5 b5 g5 | a5:3 r:1 |""" + OPENING + """
    g5:1 e5 c#5 a4 |""")

SONG = Song(tempo=84, meter=4, bars=24, parts=[
    Part(gm.FIDDLE, MELODY, velocity=58, volume=90, reverb=60, pan=56, gate=0.96),
    Part(gm.STEEL_GUITAR, backing(CHORDS, 3, "B 0+1+2+3 V 0+1+2+3", 1), velocity=48, pan=76,
         strum=0.05, gate=0.9),
    Part(gm.BANJO, backing(CHORDS, 4, "3 1 2 3 1 2 3 1", "1/2"), velocity=32, volume=70, pan=36,
         gate=1.2),
    Part(gm.ACOUSTIC_BASS, backing(CHORDS, 2, "0 r 2 r", 1), velocity=60, gate=0.85),
])
