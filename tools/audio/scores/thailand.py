"""Thailand: a pentatonic ranat (xylophone) line with khim, khlui flute and ching cymbals."""
from audiolib import gm
from audiolib.song import Part, Song, backing, cat, line

A = line("""
    d5:1/2 e5 g5 a5 g5 e5 d5 b4 | d5:1/2 e5 d5 b4 a4:1 g4 | b4:1/2 d5 e5 g5 e5 d5 b4 d5 | e5:2 d5 |
    g5:1/2 a5 b5 a5 g5 e5 d5 e5 | g5:1/2 e5 d5 b4 d5:1 e5 | d5:1/2 b4 a4 g4 a4 b4 d5 b4 | a4:2 g4 |""")
B = line("""
    b5:1/2 a5 g5 e5 g5:1 a5 | b5:1/2 d6 b5 a5 g5:2 | e5:1/2 g5 a5 g5 e5 d5 b4 d5 | e5:2 g5 |
    a5:1/2 g5 e5 d5 e5:1 g5 | a5:1/2 b5 a5 g5 e5:2 | d5:1/2 e5 d5 b4 a4 b4 d5 e5 | d5:2 b4:1 a4 |""")
KHLUI = line("d6:4 | b5 | e6 | d6:2 b5 | g5:4 | e6:2 d6 | b5:4 | a5:2 g5 |")
CHING = line(f"{gm.OPEN_TRIANGLE}:1? {gm.MUTE_TRIANGLE}:1")  # the ringing "ching", the damped "chap"
TAPHON = line(f"{gm.LOW_CONGA}:3/2? {gm.MUTE_CONGA}:1/2? {gm.LOW_CONGA}:1 {gm.HIGH_CONGA}:1?")

SONG = Song(tempo=84, meter=4, bars=24, parts=[
    Part(gm.XYLOPHONE, cat(A, B, A), velocity=60, reverb=55, pan=58, gate=1.5),
    Part(gm.DULCIMER, backing("G5:8 E5 G5 D5", 4, "0 1 2 1", "1/2"), velocity=44, pan=84,
         reverb=55, gate=1.5),
    Part(gm.FLUTE, KHLUI, velocity=46, volume=80, reverb=75, pan=44, gate=0.95),
    Part(0, CHING, velocity=40, drums=True, pan=70, reverb=50),
    Part(0, TAPHON, velocity=44, drums=True, pan=56, reverb=35),
])
