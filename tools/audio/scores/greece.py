"""Greece: a slow hasapiko in D minor on bouzouki, with guitar and bass."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("Dm:4 Dm Gm Dm A7 A7 Dm Dm "
          "Gm Gm Dm Dm A7 A7 Dm D7 "
          "Gm Dm A7 A7")

MELODY = line("""
    a4:1/2 d5 f5 a5 a5:2 | g5:1/2 f5 e5 d5 f5:2 | g5:1/2 a5 bb5 a5 g5:1 d5 | f5:1/2 e5 d5 e5 d5:2 |
    e5:1/2 f5 g5 a5 c#6:2 | bb5:1/2 a5 g5 f5 e5:2 | f5:1/2 e5 d5 c#5 d5:1 a4 | d5:4 |
    d5:1/2 g5 bb5 d6 d6:2 | c6:1/2 bb5 a5 g5 bb5:2 | a5:1/2 f5 d5 f5 a5:2 | f5:1/2 e5 d5 e5 f5:2 |
    e5:1/2 g5 bb5 a5 g5:2 | f5:1/2 e5 d5 c#5 e5:2 | d5:1/2 f5 a5 f5 d5:2 | f#5:1/2 a5 c6 a5 f#5:2 |
    g5:1/2 bb5 d6 bb5 g5:2 | f5:1/2 a5 d6 a5 f5:2 | e5:1/2 g5 bb5 g5 e5:1 c#5 | e5:2 c#5 |
""")

SONG = Song(tempo=78, meter=4, bars=20, parts=[
    Part(gm.STEEL_GUITAR, MELODY, velocity=66, reverb=55, pan=58, tremolo=0.125, gate=0.98),
    Part(gm.NYLON_GUITAR, backing(CHORDS, 3, "B r 0+1+2 r V r 0+1+2 r", "1/2"), velocity=48,
         pan=78, strum=0.03, gate=0.7),
    Part(gm.ACOUSTIC_BASS, backing(CHORDS, 2, "0 r 2 r", 1), velocity=58, gate=0.85),
])
