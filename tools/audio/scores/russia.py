"""Russia: a slow folk romance in A minor, tremolo balalaika over bayan and double bass."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("Am:4 Dm E7 Am Am Dm E7 Am "
          "A7 Dm G7 C F Dm E7 Am "
          "Dm Am E7 E7")

MELODY = line("""
    e5:2 a5:1 c6 | b5:2 a5:1 f5 | g#5:1 b5 e6:2 | c6:3 a5:1 |
    e5:2 a5:1 c6 | d6:2 c6:1 a5 | b5:1 g#5 e5 g#5 | a5:4 |
    c#6:2 e6:1 c#6 | d6:2 a5:1 f5 | b5:2 g5:1 f5 | e5:3 g5:1 |
    a5:2 c6:1 a5 | f5:2 a5:1 d6 | b5:1 g#5 e5 d5 | c5:3 e5:1 |
    f5:2 a5:1 d6 | c6:2 a5:1 e5 | b4:1 d5 e5 g#5 | b5:2 g#5 |
""")

SONG = Song(tempo=76, meter=4, bars=20, parts=[
    Part(gm.NYLON_GUITAR, MELODY, velocity=64, reverb=60, pan=56, tremolo=0.125, gate=0.98),
    Part(gm.ACCORDION, backing(CHORDS, 4, "0+1+2 ~ ~ ~", 1), velocity=40, volume=72, reverb=65,
         pan=74, gate=1.0),
    Part(gm.PIZZICATO, backing(CHORDS, 2, "0 r 2 r", 1), velocity=64, pan=60),
])
