"""Italy: a slow tarantella in A minor, tremolo mandolin over guitar and a soft tambourine; the
tune passes to an accordion over pizzicato, and a bridge in C major brings a tune of its own."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

# one beat is an eighth note: six to the bar
CHORDS = ("Am:6 Am E7 E7 E7 E7 Am Am "
          "Dm Am E7 Am Dm Am E7 Am "
          "C G7 G7 C F C G7 E7")
BRIDGE_CHORDS = "C:6 C G7 G7 F C Dm G7 C A7 Dm"
TURN = "E7:6"

MELODY = line("""
    e5:2 a5:1 c6:2 b5:1 | a5:3 e5 | d5:2 e5:1 g#5:2 e5:1 | g#5:3 e5 |
    b5:2 g#5:1 e5:2 g#5:1 | b5:3 d6 | c6:2 b5:1 a5:2 g#5:1 | a5:6 |
    f5:2 a5:1 d6:2 a5:1 | c6:3 a5 | b5:2 g#5:1 e5:2 b5:1 | a5:3 e5 |
    f5:2 e5:1 d5:2 f5:1 | e5:2 c5:1 a4:2 c5:1 | b4:2 d5:1 g#5:2 b5:1 | a5:6 |
    e5:2 g5:1 c6:2 g5:1 | f5:2 d5:1 b4:2 d5:1 | g5:2 f5:1 d5:2 b4:1 | c5:3 e5 |
    f5:2 a5:1 c6:2 a5:1 | g5:2 e5:1 c5:2 e5:1 | d5:2 f5:1 b5:2 g5:1 | g#5:2 b5:1 d6 b5 g#5 |
""")
BRIDGE = line("""
    g5:2 e5:1 c5:2 e5:1 | g5:3 c6 | b5:2 g5:1 d5:2 f5:1 | b5:3 g5 |
    a5:2 f5:1 c5:2 f5:1 | g5:2 e5:1 c6:3 | a5:2 f5:1 d5:2 a5:1 | g5:2 f5:1 d5:2 b4:1 |
    c5:2 e5:1 g5:2 c6:1 | c#6:2 a5:1 e5:2 g5:1 | f5:2 d5:1 a5:2 f5:1 | e5:2 b4:1 d5 e5 g#5 |""")
TAMBOURINE = line(f"{gm.TAMBOURINE}:3 {gm.TAMBOURINE}:3?")

VOICES = {
    "mandolin": Part(gm.STEEL_GUITAR, None, velocity=60, reverb=55, pan=56, tremolo=0.25, gate=0.98),
    "accordion": Part(gm.ACCORDION, None, velocity=56, reverb=50, pan=60, chorus=30, gate=0.92),
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=50, pan=78, gate=0.8, strum=0.04),
    "pizzicato": Part(gm.PIZZICATO, None, velocity=58, pan=70),
    "cello": Part(gm.CELLO, None, velocity=38, volume=70, reverb=70, gate=1.0),
    "tambourine": Part(0, None, velocity=26, drums=True, pan=70, reverb=40),
}
STRUM = "B r 1+2 V r 1+2"


def cello(chords):
    return backing(chords, 2, "0 ~ ~ ~ ~ ~", 1)


SONG = arrange(tempo=138, meter=6, voices=VOICES, sections=[
    Section("A", 24, {"mandolin": MELODY, "guitar": backing(CHORDS, 3, STRUM, 1), "cello": cello(CHORDS),
                      "tambourine": TAMBOURINE}),
    Section("A on accordion", 24, {"accordion": MELODY, "pizzicato": backing(CHORDS, 3, "B 1 2 V 1 2", 1),
                                   "cello": cello(CHORDS), "tambourine": TAMBOURINE}),
    Section("bridge", 12, {"mandolin": BRIDGE, "tambourine": TAMBOURINE,
                           "guitar": cat(backing(BRIDGE_CHORDS, 3, STRUM, 1), backing(TURN, 3, "B r 1+2 V 1+2 1+2", 1)),
                           "cello": cello(BRIDGE_CHORDS + " " + TURN)}),
])
