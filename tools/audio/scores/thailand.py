"""Thailand: a pentatonic ranat (xylophone) line with khim, khlui flute and ching cymbals; the
khlui takes the tune over the khim, and a bridge on C and D changes the ground before it returns."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

A = line("""
    d5:1/2 e5 g5 a5 g5 e5 d5 b4 | d5:1/2 e5 d5 b4 a4:1 g4 | b4:1/2 d5 e5 g5 e5 d5 b4 d5 | e5:2 d5 |
    g5:1/2 a5 b5 a5 g5 e5 d5 e5 | g5:1/2 e5 d5 b4 d5:1 e5 | d5:1/2 b4 a4 g4 a4 b4 d5 b4 | a4:2 g4 |""")
B = line("""
    b5:1/2 a5 g5 e5 g5:1 a5 | b5:1/2 d6 b5 a5 g5:2 | e5:1/2 g5 a5 g5 e5 d5 b4 d5 | e5:2 g5 |
    a5:1/2 g5 e5 d5 e5:1 g5 | a5:1/2 b5 a5 g5 e5:2 | d5:1/2 e5 d5 b4 a4 b4 d5 e5 | d5:2 b4:1 a4 |""")
BRIDGE = line("""
    e5:1/2 g5 a5 c6 a5 g5 e5 g5 | a5:2 c6 | d6:1/2 c6 a5 g5 a5 c6 d6 e6 | d6:2 a5 |
    e6:1/2 d6 b5 a5 b5 d6 e6 d6 | b5:2 a5 | a5:1/2 b5 d6 b5 a5 g5 e5 d5 | e5:1/2 g5 a5 b5 a5 g5 e5 d5 |""")
KHLUI = line("d6:4 | b5 | e6 | d6:2 b5 | g5:4 | e6:2 d6 | b5:4 | a5:2 g5 |")
KHLUI_BRIDGE = line("e6:4 | d6 | e6:2 g6 | e6:4 | d6 | b5:2 a5 | b5:4 | d6:2 b5:1 a5:1/2 b5! |")
CHING = line(f"{gm.OPEN_TRIANGLE}:1? {gm.MUTE_TRIANGLE}:1")  # the ringing "ching", the damped "chap"
TAPHON = line(f"{gm.LOW_CONGA}:3/2? {gm.MUTE_CONGA}:1/2? {gm.LOW_CONGA}:1 {gm.HIGH_CONGA}:1?")
GROUND = "G5:8 E5 G5 D5"
BRIDGE_GROUND = "C5:8 D5 E5:4 D5 A5 D5"

VOICES = {
    "ranat": Part(gm.XYLOPHONE, None, velocity=60, reverb=55, pan=58, gate=1.5),
    "khlui": Part(gm.FLUTE, None, velocity=52, volume=84, reverb=75, pan=44, gate=0.95),
    "khim": Part(gm.DULCIMER, None, velocity=44, pan=84, reverb=55, gate=1.5),
    "gong": Part(gm.MARIMBA, None, velocity=44, pan=64, reverb=60, gate=1.4),
    "ching": Part(0, None, velocity=40, drums=True, pan=70, reverb=50),
    "taphon": Part(0, None, velocity=44, drums=True, pan=56, reverb=35),
}
PERCUSSION = {"ching": CHING, "taphon": TAPHON}

SONG = arrange(tempo=84, meter=4, voices=VOICES, sections=[
    Section("A", 24, {"ranat": cat(A, B, A), "khim": backing(GROUND, 4, "0 1 2 1", "1/2"), "khlui": KHLUI,
                      **PERCUSSION}),
    Section("A on khlui", 24, {"khlui": cat(A, B, A), "khim": backing(GROUND, 4, "0 1 2 1", "1/2"),
                               "gong": backing(GROUND, 3, "0 r 1 r 2 r 1 r", "1/2"), **PERCUSSION}),
    Section("bridge", 8, {"ranat": BRIDGE, "khlui": KHLUI_BRIDGE, "khim": backing(BRIDGE_GROUND, 4, "0 1 2 1", "1/2"),
                          "gong": backing(BRIDGE_GROUND, 3, "0 r 1 r 2 r 1 r", "1/2"), **PERCUSSION}),
])
