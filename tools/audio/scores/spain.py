"""Spain: a calm Spanish guitar in E Phrygian over the Andalusian cadence."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("Am:4 G F E Am G F E "
          "F G Am Am Dm Am F E "
          "F E F E")

MELODY = line("""
    e5:1 c5 a4 c5 | d5:1 b4 g4 b4 | c5:1 a4 f4 a4 | g#4:1 b4 e5:2 |
    a5:1 g5 f5 e5 | f5:1 e5 d5 b4 | c5:1 d5 e5 c5 | b4:1/2 c5 b4 a4 g#4:2 |
    a5:1 g5 f5 a5 | g5:1 f5 e5 d5 | e5:3 c5:1 | a4:4 |
    f5:1 e5 d5 f5 | e5:1 c5 a4 c5 | c5:1 a4 f5 c5 | b4:1/2 c5 b4 a4 g#4:2 |
    f5:2 e5:1 d5 | e5:2 g#5:1 b5 | a5:1/2 g5 f5 e5 f5:2 | e5:1 d5 b4 g#4 |
""")

SONG = Song(tempo=76, meter=4, bars=20, parts=[
    Part(gm.NYLON_GUITAR, MELODY, velocity=72, reverb=55, pan=58, gate=1.2),
    Part(gm.NYLON_GUITAR, backing(CHORDS, 3, "B+0+1+2 r 1 2 0+1+2 r 1 2", "1/2"), velocity=46,
         pan=76, reverb=55, strum=0.06, gate=1.5),
    Part(gm.CONTRABASS, backing(CHORDS, 2, "0 ~ ~ ~", 1), velocity=40, volume=70, reverb=60,
         gate=1.0),
])
