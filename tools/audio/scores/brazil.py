"""Brazil: a soft bossa nova in C, flute over nylon guitar, bass and brushes; the tune passes to
a vibraphone over electric piano, and a bridge in A minor wanders further before it returns."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

A1 = "Dm9:4 G7 Cmaj7 Cmaj7 Fmaj7 Bm7b5 E7 "
CHORDS = (A1 + "Am7 "
          "Dm9 G7 Em7 A7 Dm7 G7 Cmaj7 Cmaj7 "
          "Fmaj7 Fmaj7 Em7 A7 Dm7 G7 Cmaj7 A7 " + A1 + "A7")
BRIDGE_CHORDS = "Am9:4 D7 Gmaj7 Cmaj7 F#m7b5 B7 Em7 A7 Dm9 G7 Em7 A7 Dm7 G7 Em7"
TURN = "A7:4"

HEAD = """
    a5:3/2 f5:1/2 e5:1 d5 | b4:3/2 d5:1/2 f5:2 | e5:4 | r:1 g5 e5 d5 |
    c5:3/2 a4:1/2 c5:1 e5 | d5:3/2 c5:1/2 a4:2 |"""
MELODY = line(HEAD + """ g#4:2 b4:1 d5 | c5:4 |
    a5:3/2 f5:1/2 e5:1 d5 | b4:3/2 d5:1/2 f5:2 | g5:2 e5:1 b4 | c#5:2 e5:1 g5 |
    f5:3/2 e5:1/2 d5:1 a4 | b4:3/2 d5:1/2 f5:2 | e5:4 | r:4 |
    c6:3/2 a5:1/2 g5:1 e5 | f5:2 e5 | d5:3/2 b4:1/2 g4:2 | c#5:2 e5:1 g5 |
    a5:3/2 f5:1/2 e5:1 c5 | b4:2 d5:1 f5 | e5:4 | c#5:2 e5 |""" + HEAD + """
    g#4:2 b4:1 d5 | c#5:2 e5 |""")
BRIDGE = line("""
    e5:3/2 c5:1/2 b4:1 a4 | f#5:2 a5 | b5:3/2 a5:1/2 f#5:1 d5 | e5:4 |
    a5:3/2 f#5:1/2 e5:1 c5 | d#5:2 f#5 | g5:3/2 f#5:1/2 e5:1 b4 | c#5:4 |
    f5:3/2 e5:1/2 d5:1 a4 | b4:2 d5 | g5:3/2 f5:1/2 e5:1 d5 | c#5:2 e5:1 g5 |
    f5:2 a5 | g5:3/2 f5:1/2 d5:1 b4 | e5:2 g5:1 b5 | a5:1 g5 e5:1/2 c#5 e5 g5 |""")
BRUSHES = line(f"{gm.SIDE_STICK}:3/2? {gm.SIDE_STICK}:1? {gm.SIDE_STICK}:3/2? r:1 "
               f"{gm.SIDE_STICK}:1? {gm.SIDE_STICK}:2?")
SHAKER = line(" ".join([f"{gm.SHAKER}:1/2", f"{gm.SHAKER}:1/2?"] * 4))

VOICES = {
    "flute": Part(gm.FLUTE, None, velocity=60, reverb=60, pan=52, gate=0.93),
    "vibraphone": Part(gm.VIBRAPHONE, None, velocity=66, reverb=65, pan=58, gate=1.0),
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=50, pan=76, gate=0.8, strum=0.02),
    "epiano": Part(gm.EPIANO, None, velocity=46, pan=72, reverb=55, gate=0.8),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=62, gate=0.9),
    "brushes": Part(0, None, velocity=30, drums=True, pan=70, reverb=40),
    "shaker": Part(0, None, velocity=26, drums=True, pan=44, reverb=40),
}
BOSSA = "1+2+3 r r 1+2+3 r r 1+2+3 r"


def rhythm(chords, bass="B ~ ~ V ~ ~ ~ ~"):
    return {"bass": backing(chords, 2, bass, "1/2"), "brushes": BRUSHES, "shaker": SHAKER}


SONG = arrange(tempo=116, meter=4, voices=VOICES, sections=[
    Section("A", 32, {"flute": MELODY, "guitar": backing(CHORDS, 3, BOSSA, "1/2"), **rhythm(CHORDS)}),
    Section("A on vibraphone", 32, {"vibraphone": MELODY, "epiano": backing(CHORDS, 3, BOSSA, "1/2"),
                                    **rhythm(CHORDS)}),
    Section("bridge", 16, {"flute": BRIDGE,
                           "guitar": cat(backing(BRIDGE_CHORDS, 3, BOSSA, "1/2"),
                                         backing(TURN, 3, "1+2+3 r r 1+2+3 r r 1+2+3 1+2+3", "1/2")),
                           **rhythm(BRIDGE_CHORDS),
                           "bass": cat(backing(BRIDGE_CHORDS, 2, "B ~ ~ V ~ ~ ~ ~", "1/2"),
                                       backing(TURN, 2, "B ~ ~ V ~ ~ V B", "1/2"))}),
])
