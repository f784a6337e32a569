"""Mexico: a mariachi-flavoured waltz in G, violins in thirds, vihuela, guitarron, soft trumpet;
the trumpets take the tune in thirds, and a bridge in E minor sings before the violins return."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, harmonize, line, rest

G_MAJOR = [0, 2, 4, 6, 7, 9, 11]
CHORDS = ("G:6 D7:12 G:6 C:6 G:6 D7:6 G:6 "
          "G:6 D7:12 G:6 C:6 G:6 D7:6 G:3 D7:3")
BRIDGE_CHORDS = "Em:6 B7 Em:3 E7 Am:6 D7 G:3 B7 Em Am D7"
TURN = "D7:3"

A = """
    d5:1 g5 b5 | b5:2 a5:1 | a5:1 f#5 a5 | c6:3 | c6:1 a5 f#5 | e5:2 d5:1 | d5:1 g5 b5 | g5:3 |"""
B = """
    e5:1 g5 c6 | e6:2 c6:1 | d6:1 b5 g5 | b5:3 | a5:1 f#5 d5 | c6:2 a5:1 | b5:1 a5 g5 |"""
TUNE = line(A + B + " g5:3 |" + A + B + " f#5:1 a5 c6 |")
BRIDGE = line("""
    b5:2 g5:1 | e5:3 | d#5:1 f#5 a5 | b5:3 | b5:1 a5 g5 | g#5:2 b5:1 | c6:2 b5:1 | a5:3 |
    c6:1 a5 e5 | f#5:2 a5:1 | b5:1 g5 d5 | d#5:2 f#5:1 | g5:1 b5 e6 | e6:2 c6:1 | b5:1 a5 g5 | f#5:1 a5 b5:1/2 c6! |""")

VOICES = {
    "violin": Part(gm.VIOLIN, None, velocity=60, reverb=55, pan=54, gate=0.92),
    "second violin": Part(gm.VIOLIN, None, velocity=50, reverb=55, pan=74, gate=0.92),
    "trumpet": Part(gm.TRUMPET, None, velocity=50, volume=84, reverb=60, pan=40, gate=0.9),
    "second trumpet": Part(gm.TRUMPET, None, velocity=42, volume=80, reverb=60, pan=30, gate=0.9),
    "vihuela": Part(gm.NYLON_GUITAR, None, velocity=50, pan=84, strum=0.03, gate=0.5),
    "guitarron": Part(gm.ACOUSTIC_BASS, None, velocity=66, gate=0.8),
}


def rhythm(chords):
    return {"vihuela": backing(chords, 4, "r 0+1+2 0+1+2", 1), "guitarron": backing(chords, 2, "B r r V r r", 1)}


SONG = arrange(tempo=94, meter=3, voices=VOICES, sections=[
    Section("A", 32, {"violin": TUNE, "second violin": harmonize(TUNE, G_MAJOR, -2),
                      "trumpet": cat(rest(48), line(A), rest(24)), **rhythm(CHORDS)}),
    Section("A on trumpets", 32, {"trumpet": TUNE, "second trumpet": harmonize(TUNE, G_MAJOR, -2),
                                  **rhythm(CHORDS)}),
    Section("bridge", 16, {"violin": BRIDGE, "second violin": harmonize(BRIDGE, G_MAJOR, -2),
                           **rhythm(BRIDGE_CHORDS + " " + TURN),
                           "guitarron": cat(backing(BRIDGE_CHORDS, 2, "B r r V r r", 1), backing(TURN, 2, "B r r r V V", "1/2", weights=[1, 1, 1, 1, 1.1, 1.3]))}),
])
