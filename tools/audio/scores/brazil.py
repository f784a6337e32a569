"""Brazil: a soft bossa nova in C, flute over nylon guitar, bass and brushes."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

A1 = "Dm9:4 G7 Cmaj7 Cmaj7 Fmaj7 Bm7b5 E7 "
CHORDS = (A1 + "Am7 "
          "Dm9 G7 Em7 A7 Dm7 G7 Cmaj7 Cmaj7 "
          "Fmaj7 Fmaj7 Em7 A7 Dm7 G7 Cmaj7 A7 " + A1 + "A7")

HEAD = """
    a5:3/2 f5:1/2 e5:1 d5 | b4:3/2 d5:1/2 f5:2 | e5:4 | r:1 g5 e5 d5 |
    c5:3/2 a4:1/2 c5:1 e5 | d5:3/2 c5:1/2 a4:2 |"""
MELODY = line(HEAD + """ g#4:2 b4:1 d5 | c5:4 |
    a5:3/2 f5:1/2 e5:1 d5 | b4:3/2 d5:1/2 f5:2 | g5:2 e5:1 b4 | c#5:2 e5:1 g5 |
    f5:3/2 e5:1/2 d5:1 a4 | b4:3/2 d5:1/2 f5:2 | e5:4 | r:4 |
    c6:3/2 a5:1/2 g5:1 e5 | f5:2 e5 | d5:3/2 b4:1/2 g4:2 | c#5:2 e5:1 g5 |
    a5:3/2 f5:1/2 e5:1 c5 | b4:2 d5:1 f5 | e5:4 | c#5:2 e5 |""" + HEAD + """
    g#4:2 b4:1 d5 | c#5:2 e5 |""")
BRUSHES = line(f"{gm.SIDE_STICK}:3/2? {gm.SIDE_STICK}:1? {gm.SIDE_STICK}:3/2? r:1 "
               f"{gm.SIDE_STICK}:1? {gm.SIDE_STICK}:2?")
SHAKER = line(" ".join([f"{gm.SHAKER}:1/2", f"{gm.SHAKER}:1/2?"] * 4))

SONG = Song(tempo=116, meter=4, bars=32, parts=[
    Part(gm.FLUTE, MELODY, velocity=60, reverb=60, pan=52, gate=0.93),
    Part(gm.NYLON_GUITAR, backing(CHORDS, 3, "1+2+3 r r 1+2+3 r r 1+2+3 r", "1/2"), velocity=50,
         pan=76, gate=0.8, strum=0.02),
    Part(gm.ACOUSTIC_BASS, backing(CHORDS, 2, "B ~ ~ V ~ ~ ~ ~", "1/2"), velocity=62, gate=0.9),
    Part(0, BRUSHES, velocity=30, drums=True, pan=70, reverb=40),
    Part(0, SHAKER, velocity=26, drums=True, pan=44, reverb=40),
])
