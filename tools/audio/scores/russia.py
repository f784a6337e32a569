"""Russia: a slow folk romance in A minor, tremolo balalaika over bayan and double bass; the
tune passes to the bayan over plucked strings, and a bridge in C major leads back to the minor."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("Am:4 Dm E7 Am Am Dm E7 Am "
          "A7 Dm G7 C F Dm E7 Am "
          "Dm Am E7 E7")
BRIDGE_CHORDS = "C:4 G7 C E7 Am Dm G7 C Am Dm B7"
TURN = "E7:4"

MELODY = line("""
    e5:2 a5:1 c6 | b5:2 a5:1 f5 | g#5:1 b5 e6:2 | c6:3 a5:1 |
    e5:2 a5:1 c6 | d6:2 c6:1 a5 | b5:1 g#5 e5 g#5 | a5:4 |
    c#6:2 e6:1 c#6 | d6:2 a5:1 f5 | b5:2 g5:1 f5 | e5:3 g5:1 |
    a5:2 c6:1 a5 | f5:2 a5:1 d6 | b5:1 g#5 e5 d5 | c5:3 e5:1 |
    f5:2 a5:1 d6 | c6:2 a5:1 e5 | b4:1 d5 e5 g#5 | b5:1 g#5 e5:1/2 g#5 b5 d6 |
""")
BRIDGE = line("""
    e6:2 d6:1 c6 | b5:2 g5:1 f5 | e5:2 g5:1 c6 | b5:3 g#5:1 |
    a5:2 c6:1 e6 | d6:2 a5:1 f5 | g5:1 b5 d6 f6 | e6:3 c6:1 |
    c6:2 a5:1 e5 | f5:2 a5:1 d6 | d#6:1 b5 a5 f#5 | e5:1 g#5 b5:1/2 d6! b5! g#5! |""")

VOICES = {
    "balalaika": Part(gm.NYLON_GUITAR, None, velocity=64, reverb=60, pan=56, tremolo=0.125, gate=0.98),
    "bayan": Part(gm.ACCORDION, None, velocity=40, volume=72, reverb=65, pan=74, gate=1.0),
    "bayan tune": Part(gm.ACCORDION, None, velocity=60, volume=88, reverb=60, pan=56, gate=0.95),
    "strings": Part(gm.PIZZICATO, None, velocity=50, pan=70, reverb=55),
    "bass": Part(gm.PIZZICATO, None, velocity=64, pan=60),
}


def bass(chords):
    return backing(chords, 2, "0 r 2 r", 1)


SONG = arrange(tempo=76, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"balalaika": MELODY, "bayan": backing(CHORDS, 4, "0+1+2 ~ ~ ~", 1), "bass": bass(CHORDS)}),
    Section("A on bayan", 20, {"bayan tune": MELODY, "strings": backing(CHORDS, 4, "0 1 2 1 0 1 2 1", "1/2"),
                               "bass": bass(CHORDS)}),
    Section("bridge", 12, {"balalaika": BRIDGE,
                           "bayan": cat(backing(BRIDGE_CHORDS, 4, "0+1+2 ~ ~ ~", 1), backing(TURN, 4, "0+1+2 ~ ~ 0+1+2", 1)),
                           "bass": cat(bass(BRIDGE_CHORDS), backing(TURN, 2, "0 r 2 r 0 r 2 0", "1/2", weights=[1, 1, 1, 1, 1, 1, 1.1, 1.3]))}),
])
