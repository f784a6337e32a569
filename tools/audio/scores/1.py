"""Volume 1: a warm folk-guitar picking pattern under a flute, in G major; the tune passes to a
violin over a strummed guitar and bass, and a bridge in E minor leads back."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, line

CHORDS = ("G:4 Em C D G Em Am7 D "
          "C D Bm7 Em C D Em D "
          "G Em C D G Em Am7 D7")
BRIDGE_CHORDS = "Em:4 C G D Em C Am7 D7"

PHRASE = """
    d5:1 g5 b5:3/2 a5:1/2 | g5:2 e5 | e5:1 g5 c6:3/2 b5:1/2 | a5:3 r:1 |
    d5:1 g5 b5:3/2 a5:1/2 | g5:2 b4 | c5:1 e5 a5:3/2 g5:1/2 |"""
MELODY = line(PHRASE + """ f#5:3 r:1 |
    e5:3/2 f#5:1/2 g5:1 e5 | f#5:2 d5 | d5:3/2 e5:1/2 f#5:1 d5 | b4:4 |
    e5:3/2 f#5:1/2 g5:1 c6 | a5:2 f#5 | g5:1 b5 e5:2 | d5:3 r:1 |""" + PHRASE + """
    f#5:2 a5:1 c6 |""")
BRIDGE = line("""
    b5:2 a5:1 g5 | e5:3 r:1 | c6:2 b5:1 a5 | g5:3 r:1 |
    b5:1 a5 g5 e5 | c5:2 e5 | a5:3/2 g5:1/2 f#5:1 e5 | d5:2 e5:1 f#5 |""")

VOICES = {
    "flute": Part(gm.FLUTE, None, velocity=70, reverb=65, pan=54, gate=0.92),
    "violin": Part(gm.VIOLIN, None, velocity=62, volume=92, reverb=65, pan=50, gate=0.97),
    "picking": Part(gm.STEEL_GUITAR, None, velocity=58, pan=74, reverb=50, gate=2.5),
    "strum": Part(gm.NYLON_GUITAR, None, velocity=50, pan=78, reverb=50, strum=0.03, gate=0.8),
    "pad": Part(gm.WARM_PAD, None, velocity=40, volume=64, reverb=70, gate=1.0),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=58, gate=0.85),
}


def accompaniment(chords):
    return {"picking": backing(chords, 3, "B 2 3 1 V 2 3 1", "1/2"),
            "pad": backing(chords, 3, "0+1+2", 4)}


SONG = arrange(tempo=88, meter=4, voices=VOICES, sections=[
    Section("A", 24, {"flute": MELODY, **accompaniment(CHORDS)}),
    Section("A on violin", 24, {"violin": MELODY, "pad": backing(CHORDS, 3, "0+1+2", 4),
                                "strum": backing(CHORDS, 3, "B 0+1+2 r 0+1+2 V 0+1+2 r 0+1+2", "1/2"),
                                "bass": backing(CHORDS, 2, "0 r 2 r", 1)}),
    Section("bridge", 8, {"flute": BRIDGE, **accompaniment(BRIDGE_CHORDS),
                          "bass": backing(BRIDGE_CHORDS, 2, "0 ~ 2 ~", 1)}),
])
