"""France: a musette waltz in A minor on accordion, with guitar and bass keeping the waltz; the
tune passes to a violin, and a trio in A major brings a new tune before the accordion returns."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

A = "Am:3 Dm E7 Am Am Dm B7 E7 "
B = "C:3 G7 G7 C A7 Dm E7 "
CHORDS = A + B + "Am " + A + B + "E7"
TRIO_CHORDS = "A:3 E7 E7 A A D E7 A A A7 D D A E7 A"
TURN = "E7:3"

TUNE_A = """
    e5:1 d#5 e5 | f5:2 a5:1 | g#5:1 f5 d5 | e5:3 | e5:1 d#5 e5 | a5:2 f5:1 | d#5:1 f#5 a5 | g#5:2 e5:1 |"""
TUNE_B = """
    g5:1 e5 c5 | d5:2 f5:1 | b5:1 a5 g5 | e5:3 | c#6:1 a5 g5 | f5:2 a5:1 | g#5:1 b5 d6 |"""
MELODY = line(TUNE_A + TUNE_B + " c6:3 |" + TUNE_A + TUNE_B + " b5:2 g#5:1 |")
TRIO = line("""
    c#6:1 b5 a5 | e5:2 g#5:1 | b5:1 d6 b5 | a5:2 e5:1 | c#5:1 e5 a5 | f#5:2 a5:1 | b5:1 g#5 e5 | a5:3 |
    c#6:1 b5 a5 | g5:2 e5:1 | f#5:1 a5 d6 | d6:2 c#6:1 | c#6:1 b5 a5 | b5:2 g#5:1 | a5:1 c#6 e6 | d6:1 b5 g#5 |""")

VOICES = {
    "accordion": Part(gm.ACCORDION, None, velocity=62, reverb=45, pan=60, chorus=30, gate=0.9),
    "violin": Part(gm.VIOLIN, None, velocity=62, volume=92, reverb=55, pan=54, gate=0.93),
    "guitar": Part(gm.JAZZ_GUITAR, None, velocity=46, pan=80, gate=0.45, strum=0.02),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=64, pan=56, gate=0.8),
}


def waltz(chords, bass="B r r"):
    return {"guitar": backing(chords, 4, "r 0+1+2 0+1+2", 1), "bass": backing(chords, 3, bass, 1)}


SONG = arrange(tempo=90, meter=3, voices=VOICES, sections=[
    Section("A", 32, {"accordion": MELODY, **waltz(CHORDS)}),
    Section("A on violin", 32, {"violin": MELODY, **waltz(CHORDS),
                                "accordion": backing(CHORDS, 4, "0+1+2 ~ ~", 1)}),
    Section("trio", 16, {"accordion": TRIO, **waltz(TRIO_CHORDS + " " + TURN),
                         "bass": cat(backing(TRIO_CHORDS, 3, "B r r", 1), backing(TURN, 3, "B r V", 1))}),
])
