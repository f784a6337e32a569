"""Mexico: a mariachi-flavoured waltz in G, violins in thirds, vihuela, guitarron, soft trumpet."""
from audiolib import gm
from audiolib.song import Part, Song, backing, cat, harmonize, line, rest

G_MAJOR = [0, 2, 4, 6, 7, 9, 11]
CHORDS = ("G:6 D7:12 G:6 C:6 G:6 D7:6 G:6 "
          "G:6 D7:12 G:6 C:6 G:6 D7:6 G:3 D7:3")

A = """
    d5:1 g5 b5 | b5:2 a5:1 | a5:1 f#5 a5 | c6:3 | c6:1 a5 f#5 | e5:2 d5:1 | d5:1 g5 b5 | g5:3 |"""
B = """
    e5:1 g5 c6 | e6:2 c6:1 | d6:1 b5 g5 | b5:3 | a5:1 f#5 d5 | c6:2 a5:1 | b5:1 a5 g5 |"""
TUNE = line(A + B + " g5:3 |" + A + B + " f#5:1 a5 c6 |")

SONG = Song(tempo=94, meter=3, bars=32, parts=[
    Part(gm.VIOLIN, TUNE, velocity=60, reverb=55, pan=54, gate=0.92),
    Part(gm.VIOLIN, harmonize(TUNE, G_MAJOR, -2), velocity=50, reverb=55, pan=74, gate=0.92),
    Part(gm.TRUMPET, cat(rest(48), line(A), rest(24)), velocity=44, volume=80, reverb=60, pan=40, gate=0.9),
    Part(gm.NYLON_GUITAR, backing(CHORDS, 4, "r 0+1+2 0+1+2", 1), velocity=50, pan=84,
         strum=0.03, gate=0.5),
    Part(gm.ACOUSTIC_BASS, backing(CHORDS, 2, "B r r V r r", 1), velocity=66, gate=0.8),
])
