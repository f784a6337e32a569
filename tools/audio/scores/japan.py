"""Japan: "Sakura Sakura" (traditional) on koto, then on shakuhachi over sparse koto strokes;
an interlude of its own on the shakuhachi, then the song once more on koto and flute together."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

SAKURA = line("""
    a5:1 a5 b5:2 | a5:1 a5 b5:2 | a5:1 b5 c6 b5 | a5:1 b5:1/2 a5 f5:2 |
    e5:1 c5 e5 f5 | e5:1 e5:1/2 c5 b4:2 | a5:1 b5 c6 b5 | a5:1 b5:1/2 a5 f5:2 |
    e5:1 c5 e5 f5 | e5:1 e5:1/2 c5 b4:2 | a5:1 a5 b5:2 | a5:1 a5 b5:2 |
    e5:1 f5 b5:1/2 a5 f5:1 |""")
LAST = line("e5:4 |")
TURN = line("e5:2 c5:1/2 e5 f5 b5 |")
INTERLUDE = line("""
    e5:2 f5 | b5:3 a5:1 | f5:2 e5 | c5:4 |
    b4:1 c5 e5 f5 | a5:3 b5:1 | a5:1 f5 e5 c5 | b4:2 c5:1/2 b4 a4:1/2 b4 |""")
HARMONY_BODY = "A5:16 E5:8 A5:8 E5:8 A5:8 A5:4"
HARMONY = HARMONY_BODY + " A5:4"
INTERLUDE_HARMONY = "F5:8 E5:8 F5:8 E5:8"
STROKES = "0+1 r 2 r"

VOICES = {
    "koto": Part(gm.KOTO, None, velocity=70, reverb=70, pan=58, gate=1.4),
    "shakuhachi": Part(gm.SHAKUHACHI, None, velocity=62, volume=68, reverb=80, pan=48, gate=0.97),
    "flute": Part(gm.FLUTE, None, velocity=46, volume=80, reverb=80, pan=40, gate=0.97),
    "strokes": Part(gm.KOTO, None, velocity=48, reverb=70, pan=80, gate=1.8),
    "low koto": Part(gm.KOTO, None, velocity=40, reverb=70, pan=64, gate=1.0),
}

SONG = arrange(tempo=78, meter=4, voices=VOICES, sections=[
    Section("song on koto", 14, {"koto": cat(SAKURA, LAST), "low koto": backing(HARMONY, 2, "0 ~ ~ ~", 1),
                                 "strokes": backing(HARMONY, 3, "0 r r r", 1)}),
    Section("song on shakuhachi", 14, {"shakuhachi": cat(SAKURA, LAST), "strokes": backing(HARMONY, 3, STROKES, 1),
                                       "low koto": backing(HARMONY, 2, "0 ~ ~ ~", 1)}),
    Section("interlude", 8, {"shakuhachi": INTERLUDE, "strokes": backing(INTERLUDE_HARMONY, 3, "0 1 2 1", 1),
                             "low koto": backing(INTERLUDE_HARMONY, 2, "0 ~ ~ ~", 1)}),
    Section("song on koto and flute", 14, {"koto": cat(SAKURA, TURN), "flute": cat(SAKURA, LAST),
                                           "strokes": cat(backing(HARMONY_BODY, 3, STROKES, 1),
                                                          backing("A5:4", 3, "0+1 r 2 r 0+1 r 2 0+1", "1/2")),
                                           "low koto": backing(HARMONY, 2, "0 ~ 0 ~", 1)}),
])
