"""Volume 3: a light, playful marimba tune in D major with kalimba and pizzicato."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("D:4 Bm G A D Bm Em A "
          "G A F#m Bm G A Em A "
          "D Bm G A D Bm Em A7")

HEAD = """
    f#5:1/2 a5 r a5 b5:1 a5 | f#5:1/2 d5 r d5 f#5:2 | g5:1/2 b5 r b5 d6:1 b5 | a5:3 r:1 |
    f#5:1/2 a5 r a5 b5:1 a5 | d6:1/2 b5 r f#5 b5:2 | g5:1 e5 b5 g5 |"""
MELODY = line(HEAD + """ e5:2 c#5 |
    d5:1 g5 b5 d6 | c#6:2 a5 | a5:1 f#5 c#5 f#5 | d5:3 r:1 |
    d5:1 g5 b5 d6 | e6:2 c#6 | b5:1 g5 e5 g5 | a5:3 r:1 |""" + HEAD + """ e5:1 g5 a5 c#5 |""")

SHAKER = line(" ".join([f"{gm.SHAKER}:1/2?", str(gm.SHAKER)] * 4))

SONG = Song(tempo=92, meter=4, bars=24, parts=[
    Part(gm.MARIMBA, MELODY, velocity=76, reverb=55, pan=60, gate=1.2),
    Part(gm.KALIMBA, backing(CHORDS, 4, "0 r 2 r 1 r 3 r", "1/2"), velocity=50, pan=84, reverb=60,
         gate=1.5),
    Part(gm.PIZZICATO, backing(CHORDS, 3, "B r V r B r V r", "1/2"), velocity=64, pan=50),
    Part(0, SHAKER, velocity=30, drums=True, pan=70, reverb=30),
])
