"""Volume 3: a light, playful marimba tune in D major with kalimba and pizzicato; the tune moves
to a vibraphone and flute over a picked guitar, and a bridge in B minor leads back."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("D:4 Bm G A D Bm Em A "
          "G A F#m Bm G A Em A "
          "D Bm G A D Bm Em A7")
BRIDGE_CHORDS = "Bm:4 G D A Bm G Em F#7 G A D"
TURN = "A7:4"  # the bridge's last bar, filled to the end so the loop starts on a full beat

HEAD = """
    f#5:1/2 a5 r a5 b5:1 a5 | f#5:1/2 d5 r d5 f#5:2 | g5:1/2 b5 r b5 d6:1 b5 | a5:3 r:1 |
    f#5:1/2 a5 r a5 b5:1 a5 | d6:1/2 b5 r f#5 b5:2 | g5:1 e5 b5 g5 |"""
MELODY = line(HEAD + """ e5:2 c#5 |
    d5:1 g5 b5 d6 | c#6:2 a5 | a5:1 f#5 c#5 f#5 | d5:3 r:1 |
    d5:1 g5 b5 d6 | e6:2 c#6 | b5:1 g5 e5 g5 | a5:3 r:1 |""" + HEAD + """ e5:1 g5 a5 c#5 |""")
BRIDGE = line("""
    f#5:1 b5 d6:2 | d6:1 b5 g5:2 | a5:1 f#5 d5 f#5 | e5:3 r:1 |
    f#5:1 b5 d6 c#6 | b5:2 g5 | e5:1 g5 b5 g5 | a#5:3 r:1 |
    b5:1 a5 g5 d5 | c#5:1 e5 a5:2 | f#5:1 e5 d5 a4 | a4:1/2 c#5 e5 g5 a5 c#6 b5! g5! |""")
SHAKER = line(" ".join([f"{gm.SHAKER}:1/2?", str(gm.SHAKER)] * 4))

VOICES = {
    "marimba": Part(gm.MARIMBA, None, velocity=76, reverb=55, pan=60, gate=1.2),
    "vibraphone": Part(gm.VIBRAPHONE, None, velocity=72, reverb=60, pan=62, gate=1.2),
    "flute": Part(gm.FLUTE, None, velocity=52, volume=80, reverb=65, pan=44, gate=0.9),
    "kalimba": Part(gm.KALIMBA, None, velocity=50, pan=84, reverb=60, gate=1.5),
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=48, pan=80, reverb=55, gate=1.4),
    "pizzicato": Part(gm.PIZZICATO, None, velocity=64, pan=50),
    "shaker": Part(0, None, velocity=30, drums=True, pan=70, reverb=30),
}


def bass(chords):
    return backing(chords, 3, "B r V r B r V r", "1/2")


SONG = arrange(tempo=92, meter=4, voices=VOICES, sections=[
    Section("A", 24, {"marimba": MELODY, "kalimba": backing(CHORDS, 4, "0 r 2 r 1 r 3 r", "1/2"),
                      "pizzicato": bass(CHORDS), "shaker": SHAKER}),
    Section("A on vibraphone", 24, {"vibraphone": MELODY, "flute": MELODY,
                                    "guitar": backing(CHORDS, 3, "0 1 2 1 3 1 2 1", "1/2"),
                                    "pizzicato": bass(CHORDS), "shaker": SHAKER}),
    Section("bridge", 12, {"marimba": BRIDGE,
                           "kalimba": cat(backing(BRIDGE_CHORDS, 4, "0 r 2 r 1 r 3 r", "1/2"),
                                          backing(TURN, 4, "0 1 2 3 2 1 2 3", "1/2")),
                           "guitar": backing(BRIDGE_CHORDS + " " + TURN, 3, "0+1+2 r r r", 1),
                           "pizzicato": cat(bass(BRIDGE_CHORDS), backing(TURN, 3, "B V B V B V B V", "1/2")),
                           "shaker": SHAKER}),
])
