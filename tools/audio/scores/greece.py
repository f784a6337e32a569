"""Greece: a slow hasapiko in D minor on bouzouki, with guitar and bass; the tune passes to a
clarinet over a santouri, and a bridge in F major lifts it before it returns."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("Dm:4 Dm Gm Dm A7 A7 Dm Dm "
          "Gm Gm Dm Dm A7 A7 Dm D7 "
          "Gm Dm A7 A7")
BRIDGE_CHORDS = "F:4 C Bb F Gm Dm E7 A F C Bb"
TURN = "A7:4"

MELODY = line("""
    a4:1/2 d5 f5 a5 a5:2 | g5:1/2 f5 e5 d5 f5:2 | g5:1/2 a5 bb5 a5 g5:1 d5 | f5:1/2 e5 d5 e5 d5:2 |
    e5:1/2 f5 g5 a5 c#6:2 | bb5:1/2 a5 g5 f5 e5:2 | f5:1/2 e5 d5 c#5 d5:1 a4 | d5:4 |
    d5:1/2 g5 bb5 d6 d6:2 | c6:1/2 bb5 a5 g5 bb5:2 | a5:1/2 f5 d5 f5 a5:2 | f5:1/2 e5 d5 e5 f5:2 |
    e5:1/2 g5 bb5 a5 g5:2 | f5:1/2 e5 d5 c#5 e5:2 | d5:1/2 f5 a5 f5 d5:2 | f#5:1/2 a5 c6 a5 f#5:2 |
    g5:1/2 bb5 d6 bb5 g5:2 | f5:1/2 a5 d6 a5 f5:2 | e5:1/2 g5 bb5 g5 e5:1 c#5 | e5:1 c#5 a4:1/2 c#5 e5 g5 |
""")
BRIDGE = line("""
    c6:1/2 a5 f5 a5 c6:2 | e5:1/2 g5 c6 g5 e5:2 | d5:1/2 f5 bb5 d6 d6:2 | c6:1/2 a5 f5 a5 c6:2 |
    bb5:1/2 a5 g5 f5 g5:2 | a5:1/2 f5 d5 f5 a5:2 | g#5:1/2 b5 d6 b5 g#5:2 | a5:1/2 c#6 e6 c#6 a5:2 |
    c6:1/2 a5 f5 a5 c6:2 | e5:1/2 g5 c6 g5 e5:2 | d5:1/2 f5 bb5 f5 d5:2 | e5:1/2 c#5 a4 c#5 e5 g5! a5! c#5! |""")

VOICES = {
    "bouzouki": Part(gm.STEEL_GUITAR, None, velocity=66, reverb=55, pan=58, tremolo=0.125, gate=0.98),
    "clarinet": Part(gm.CLARINET, None, velocity=62, volume=90, reverb=60, pan=54, gate=0.96),
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=48, pan=78, strum=0.03, gate=0.7),
    "santouri": Part(gm.DULCIMER, None, velocity=44, pan=80, reverb=60, gate=1.3),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=58, gate=0.85),
}
STRUM = "B r 0+1+2 r V r 0+1+2 r"


def bass(chords):
    return backing(chords, 2, "0 r 2 r", 1)


SONG = arrange(tempo=78, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"bouzouki": MELODY, "guitar": backing(CHORDS, 3, STRUM, "1/2"), "bass": bass(CHORDS)}),
    Section("A on clarinet", 20, {"clarinet": MELODY, "santouri": backing(CHORDS, 4, "0 1 2 1", "1/2"),
                                  "guitar": backing(CHORDS, 3, STRUM, "1/2"), "bass": bass(CHORDS)}),
    Section("bridge", 12, {"bouzouki": BRIDGE,
                           "guitar": cat(backing(BRIDGE_CHORDS, 3, STRUM, "1/2"),
                                         backing(TURN, 3, "B r 0+1+2 r V 0+1+2 V 0+1+2", "1/2")),
                           "bass": cat(bass(BRIDGE_CHORDS), backing(TURN, 2, "0 r 2 r 1 r 2 0", "1/2", weights=[1, 1, 1, 1, 1, 1, 1.1, 1.3]))}),
])
