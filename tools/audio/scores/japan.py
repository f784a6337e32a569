"""Japan: "Sakura Sakura" (traditional) on koto, then on shakuhachi over sparse koto strokes."""
from audiolib import gm
from audiolib.song import Part, Song, backing, cat, line, rest

SAKURA = line("""
    a5:1 a5 b5:2 | a5:1 a5 b5:2 | a5:1 b5 c6 b5 | a5:1 b5:1/2 a5 f5:2 |
    e5:1 c5 e5 f5 | e5:1 e5:1/2 c5 b4:2 | a5:1 b5 c6 b5 | a5:1 b5:1/2 a5 f5:2 |
    e5:1 c5 e5 f5 | e5:1 e5:1/2 c5 b4:2 | a5:1 a5 b5:2 | a5:1 a5 b5:2 |
    e5:1 f5 b5:1/2 a5 f5:1 | e5:4 |""")
STROKES = backing("A5:16 E5:8 A5:8 E5:8 A5:8 A5:8", 3, "0+1 r 2 r", 1)

SONG = Song(tempo=80, meter=4, bars=28, parts=[
    Part(gm.KOTO, cat(SAKURA, rest(56)), velocity=70, reverb=70, pan=58, gate=1.4),
    Part(gm.SHAKUHACHI, cat(rest(56), SAKURA), velocity=62, reverb=80, pan=48, gate=0.97),
    Part(gm.KOTO, cat(rest(56), STROKES), velocity=48, reverb=70, pan=80, gate=1.8),
    Part(gm.KOTO, backing("A5:16 E5:8 A5:8 E5:8 A5:8 A5:8", 2, "0 ~ ~ ~", 1), velocity=40,
         reverb=70, pan=64, gate=1.0),
])
