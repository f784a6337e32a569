"""Spain: a calm Spanish guitar in E Phrygian over the Andalusian cadence; the tune passes to a
violin over rasgueado chords and palmas, and a bridge in C major opens up before the cadence returns."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("Am:4 G F E Am G F E "
          "F G Am Am Dm Am F E "
          "F E F E")
BRIDGE_CHORDS = "C:4 G Am Em F C Dm"
TURN = "E:4"

MELODY = line("""
    e5:1 c5 a4 c5 | d5:1 b4 g4 b4 | c5:1 a4 f4 a4 | g#4:1 b4 e5:2 |
    a5:1 g5 f5 e5 | f5:1 e5 d5 b4 | c5:1 d5 e5 c5 | b4:1/2 c5 b4 a4 g#4:2 |
    a5:1 g5 f5 a5 | g5:1 f5 e5 d5 | e5:3 c5:1 | a4:4 |
    f5:1 e5 d5 f5 | e5:1 c5 a4 c5 | c5:1 a4 f5 c5 | b4:1/2 c5 b4 a4 g#4:2 |
    f5:2 e5:1 d5 | e5:2 g#5:1 b5 | a5:1/2 g5 f5 e5 f5:2 | e5:1 d5 b4:1/2 g#4 b4 d5 |
""")
BRIDGE = line("""
    e5:1 g5 c6:2 | d6:1 b5 g5:2 | c6:1 a5 e5 a5 | b5:2 g5 |
    a5:1 c6 f5 a5 | g5:1 e5 c5:2 | f5:1 a5 d6 c6 | b4:1 d5 e5:1/2 g#5 b5! g#5! |""")
PALMAS = line(f"r:1 {gm.SIDE_STICK}:1? r:1/2 {gm.SIDE_STICK}:1/2? {gm.SIDE_STICK}:1")

VOICES = {
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=72, reverb=55, pan=58, gate=1.2),
    "violin": Part(gm.VIOLIN, None, velocity=60, volume=90, reverb=60, pan=52, gate=0.96),
    "chords": Part(gm.NYLON_GUITAR, None, velocity=46, pan=76, reverb=55, strum=0.06, gate=1.5),
    "rasgueado": Part(gm.NYLON_GUITAR, None, velocity=48, pan=80, reverb=50, strum=0.025, gate=0.6),
    "bass": Part(gm.CONTRABASS, None, velocity=40, volume=70, reverb=60, gate=1.0),
    "palmas": Part(0, None, velocity=34, drums=True, pan=40, reverb=45),
}
PICKED = "B+0+1+2 r 1 2 0+1+2 r 1 2"


def bass(chords):
    return backing(chords, 2, "0 ~ ~ ~", 1)


SONG = arrange(tempo=76, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"guitar": MELODY, "chords": backing(CHORDS, 3, PICKED, "1/2"), "bass": bass(CHORDS)}),
    Section("A on violin", 20, {"violin": MELODY, "rasgueado": backing(CHORDS, 3, "B+0+1+2 r 0+1+2 0+1+2", 1),
                                "bass": bass(CHORDS), "palmas": PALMAS}),
    Section("bridge", 8, {"guitar": BRIDGE,
                          "chords": cat(backing(BRIDGE_CHORDS, 3, PICKED, "1/2"),
                                        backing(TURN, 3, "B+0+1+2 r 1 2 0+1+2 1 2 B+0+1+2", "1/2", weights=[1, 1, 1, 1, 1, 1, 1.1, 1.3])),
                          "bass": cat(bass(BRIDGE_CHORDS), backing(TURN, 2, "0 ~ ~ 0", 1))}),
])
