"""China: a pentatonic erhu melody over flowing guzheng runs, in D."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = "Dpent:8 Bmpent Dpent Bmpent Dpent Bmpent Dpent Bmpent Dpent Bmpent"

MELODY = line("""
    a4:2 b4:1 d5 | e5:3 f#5:1 | e5:1 d5 b4 d5 | a4:4 |
    b4:2 d5:1 e5 | f#5:2 a5:1 f#5 | e5:1 d5 b4 a4 | b4:4 |
    d5:2 e5:1 f#5 | a5:3 b5:1 | a5:1 f#5 e5 f#5 | d5:4 |
    e5:2 f#5:1 a5 | b5:2 a5:1 f#5 | e5:1 f#5 e5 d5 | b4:4 |
    f#5:2 e5:1 d5 | e5:2 d5:1 b4 | a4:2 b4:1 d5 | b4:4 |
""")

SONG = Song(tempo=72, meter=4, bars=20, parts=[
    Part(gm.VIOLIN, MELODY, velocity=56, volume=92, reverb=70, pan=52, gate=1.0),
    Part(gm.KOTO, backing(CHORDS, 4, "0 1 2 3 4 5 4 3 2 3 4 5 6 5 4 3", "1/2"), velocity=48,
         pan=78, reverb=70, gate=1.6),
    Part(gm.KOTO, backing(CHORDS, 2, "0+2 ~ ~ ~ ~ ~ ~ ~", 1), velocity=44, pan=60, reverb=70,
         gate=1.0),
])
