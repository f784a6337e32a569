"""Egypt: maqam Bayati on D (E half-flat) for oud and qanun, with a ney drone and darbuka; the
tune passes to the ney over the oud, and a bridge rises to Bayati on G before it comes home."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, cat, line, times, transpose

MELODY = line("""
    d5:1 eq5:1/2 f5 g5:2 | a5:1 g5:1/2 f5 eq5:1 d5 | f5:1 g5 a5 bb5 | a5:4 |
    c6:1 bb5:1/2 a5 g5:1 a5 | bb5:1/2 a5 g5 f5 eq5:2 | f5:1 eq5 d5 c5 | d5:4 |
    a4:1 d5 eq5 f5 | g5:2 f5:1/2 eq5 d5:1 | c5:1 d5 eq5 f5 | g5:3 a5:1 |
    bb5:1/2 a5 g5 f5 g5:2 | f5:1/2 eq5 d5 c5 d5:2 | eq5:1 f5 eq5 c5 | d5:4 |
    a5:2 g5:1 f5 | eq5:2 f5:1/2 eq5 d5:1 | c5:1 d5 eq5 c5 | d5:2 eq5:1/2 f5 eq5 c5 |
""")
BRIDGE = line("""
    g5:1 aq5:1/2 bb5 c6:2 | d6:1 c6:1/2 bb5 aq5:1 g5 | bb5:1 c6 d6 eb6 | d6:4 |
    c6:1 bb5:1/2 aq5 g5:1 f5 | g5:1/2 aq5 bb5 aq5 g5:2 | f5:1 eq5 d5 c5 | d5:1 eq5:1/2 f5 eq5 d5 c5 eq5 |""")
MAQSUM = line(f"{gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2? r:1/2 {gm.HIGH_BONGO}:1/2? "
              f"{gm.LOW_CONGA}:1/2 r:1/2 {gm.HIGH_BONGO}:1/2? r:1/2")
FILL = line(f"{gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2? {gm.HIGH_BONGO}:1/2? {gm.HIGH_BONGO}:1/2? "
            f"{gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2? {gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2")
OUD_DRONE = line("d4:1 a3:1/2 a3 d4:1 a3:1/2 d4")

VOICES = {
    "oud": Part(gm.NYLON_GUITAR, None, velocity=74, reverb=55, pan=56, gate=1.1),
    "qanun": Part(gm.HARP, None, velocity=44, reverb=65, pan=80, gate=1.2),
    "ney": Part(gm.SHAKUHACHI, None, velocity=62, volume=58, reverb=75, pan=48, gate=0.97),
    "drone": Part(gm.PAN_FLUTE, None, velocity=34, volume=66, reverb=80, pan=40, gate=1.0),
    "darbuka": Part(0, None, velocity=40, drums=True, pan=64, reverb=40),
}

SONG = arrange(tempo=72, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"oud": transpose(MELODY, -12), "qanun": MELODY, "drone": line("d4+a4:8"),
                      "darbuka": MAQSUM}),
    Section("A on ney", 20, {"ney": MELODY, "oud": OUD_DRONE, "drone": line("d4+a4:8"),
                             "darbuka": MAQSUM}),
    Section("bridge", 8, {"oud": transpose(BRIDGE, -12), "qanun": BRIDGE,
                          "drone": line("g4+d5:16 d4+a4:16"), "darbuka": cat(times(MAQSUM, 7), FILL)}),
])
