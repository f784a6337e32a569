"""Volume 1: a warm folk-guitar picking pattern under a flute, in G major."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("G:4 Em C D G Em Am7 D "
          "C D Bm7 Em C D Em D "
          "G Em C D G Em Am7 D7")

PHRASE = """
    d5:1 g5 b5:3/2 a5:1/2 | g5:2 e5 | e5:1 g5 c6:3/2 b5:1/2 | a5:3 r:1 |
    d5:1 g5 b5:3/2 a5:1/2 | g5:2 b4 | c5:1 e5 a5:3/2 g5:1/2 |"""
MELODY = line(PHRASE + """ f#5:3 r:1 |
    e5:3/2 f#5:1/2 g5:1 e5 | f#5:2 d5 | d5:3/2 e5:1/2 f#5:1 d5 | b4:4 |
    e5:3/2 f#5:1/2 g5:1 c6 | a5:2 f#5 | g5:1 b5 e5:2 | d5:3 r:1 |""" + PHRASE + """
    f#5:2 a5:1 c6 |""")

SONG = Song(tempo=88, meter=4, bars=24, parts=[
    Part(gm.FLUTE, MELODY, velocity=70, reverb=65, pan=54, gate=0.92),
    Part(gm.STEEL_GUITAR, backing(CHORDS, 3, "B 2 3 1 V 2 3 1", "1/2"), velocity=58, pan=74,
         reverb=50, gate=2.5),
    Part(gm.WARM_PAD, backing(CHORDS, 3, "0+1+2", 4), velocity=40, volume=64, reverb=70, gate=1.0),
])
