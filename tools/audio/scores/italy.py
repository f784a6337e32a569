"""Italy: a slow tarantella in A minor, tremolo mandolin over guitar and a soft tambourine."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

# one beat is an eighth note: six to the bar
CHORDS = ("Am:6 Am E7 E7 E7 E7 Am Am "
          "Dm Am E7 Am Dm Am E7 Am "
          "C G7 G7 C F C G7 E7")

MELODY = line("""
    e5:2 a5:1 c6:2 b5:1 | a5:3 e5 | d5:2 e5:1 g#5:2 e5:1 | g#5:3 e5 |
    b5:2 g#5:1 e5:2 g#5:1 | b5:3 d6 | c6:2 b5:1 a5:2 g#5:1 | a5:6 |
    f5:2 a5:1 d6:2 a5:1 | c6:3 a5 | b5:2 g#5:1 e5:2 b5:1 | a5:3 e5 |
    f5:2 e5:1 d5:2 f5:1 | e5:2 c5:1 a4:2 c5:1 | b4:2 d5:1 g#5:2 b5:1 | a5:6 |
    e5:2 g5:1 c6:2 g5:1 | f5:2 d5:1 b4:2 d5:1 | g5:2 f5:1 d5:2 b4:1 | c5:3 e5 |
    f5:2 a5:1 c6:2 a5:1 | g5:2 e5:1 c5:2 e5:1 | d5:2 f5:1 b5:2 g5:1 | g#5:3 b5 |
""")
TAMBOURINE = line(f"{gm.TAMBOURINE}:3 {gm.TAMBOURINE}:3?")

SONG = Song(tempo=138, meter=6, bars=24, parts=[
    Part(gm.STEEL_GUITAR, MELODY, velocity=60, reverb=55, pan=56, tremolo=0.25, gate=0.98),
    Part(gm.NYLON_GUITAR, backing(CHORDS, 3, "B r 1+2 V r 1+2", 1), velocity=50, pan=78, gate=0.8,
         strum=0.04),
    Part(gm.CELLO, backing(CHORDS, 2, "0 ~ ~ ~ ~ ~", 1), velocity=38, volume=70, reverb=70, gate=1.0),
    Part(0, TAMBOURINE, velocity=26, drums=True, pan=70, reverb=40),
])
