"""USA: a slow Americana tune in D, fiddle over strummed guitar, a banjo roll and upright bass;
a harmonica takes the tune over the banjo, and a bridge on G and B minor leads home."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("D:4 G D A D G A D "
          "G D Bm A G D Em A "
          "D G D A D G A A7")
BRIDGE_CHORDS = "G:4 D Bm F#m G D Em"
TURN = "A7:4"

OPENING = """
    f#5:1 a5 a5:3/2 f#5:1/2 | g5:1 b5 b5:2 | a5:1 f#5 d5 f#5 | e5:3 r:1 |
    f#5:1 a5 a5:3/2 f#5:1/2 | g5:1 b5 d6 b5 | a5:1 e5 c#5 e5 |"""
MELODY = line(OPENING + """ d5:3 r:1 |
    g5:1 b5 d6:2 | a5:1 f#5 d5:2 | b4:1 d5 f#5 b5 | a5:3 r:1 |
    g5:1 b5 d6 b5 | a5:1 f#5 d5 f#5 | e5:1 g5 b5 g5 | a5:3 r:1 |""" + OPENING + """
    g5:1 e5 c#5 a4 |""")
BRIDGE = line("""
    b5:2 d6:1 b5 | a5:2 f#5 | d5:1 f#5 b5 d6 | c#6:3 a5:1 |
    b5:1 a5 g5 d5 | f#5:2 a5 | g5:1 e5 b4 e5 | e5:1 g5 c#5:1/2 e5 g5! e5! |""")

VOICES = {
    "fiddle": Part(gm.FIDDLE, None, velocity=58, volume=90, reverb=60, pan=56, gate=0.96),
    "harmonica": Part(gm.HARMONICA, None, velocity=56, volume=84, reverb=60, pan=52, gate=0.94),
    "guitar": Part(gm.STEEL_GUITAR, None, velocity=48, pan=76, strum=0.05, gate=0.9),
    "banjo": Part(gm.BANJO, None, velocity=32, volume=70, pan=36, gate=1.2),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=60, gate=0.85),
}
STRUM = "B 0+1+2+3 V 0+1+2+3"
ROLL = "3 1 2 3 1 2 3 1"


def bass(chords):
    return backing(chords, 2, "0 r 2 r", 1)


SONG = arrange(tempo=84, meter=4, voices=VOICES, sections=[
    Section("A", 24, {"fiddle": MELODY, "guitar": backing(CHORDS, 3, STRUM, 1),
                      "banjo": backing(CHORDS, 4, ROLL, "1/2"), "bass": bass(CHORDS)}),
    Section("A on harmonica", 24, {"harmonica": MELODY, "banjo": backing(CHORDS, 4, ROLL, "1/2"),
                                   "guitar": backing(CHORDS, 3, "B r 0+1+2+3 r V r 0+1+2+3 r", "1/2"),
                                   "bass": bass(CHORDS)}),
    Section("bridge", 8, {"fiddle": BRIDGE,
                          "guitar": cat(backing(BRIDGE_CHORDS, 3, STRUM, 1), backing(TURN, 3, "B 0+1+2+3 V 0+1+2+3", "1/2")),
                          "banjo": backing(BRIDGE_CHORDS + " " + TURN, 4, ROLL, "1/2"),
                          "bass": cat(bass(BRIDGE_CHORDS), backing(TURN, 2, "0 r 2 r 0 r 2 0", "1/2", weights=[1, 1, 1, 1, 1, 1, 1.1, 1.3]))}),
])
