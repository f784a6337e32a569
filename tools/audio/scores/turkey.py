"""Turkey: makam Hicaz on D for saz and ney over a string drone and a slow duyek rhythm; the ney
takes the tune over the saz, and a bridge on G (Hicaz on the fourth) rises before it comes home."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, cat, line, times, transpose

MELODY = line("""
    d5:1 eb5:1/2 f#5 g5:2 | a5:1 bb5:1/2 a5 g5:1 f#5 | g5:1/2 f#5 eb5 f#5 d5:2 | d5:4 |
    a5:1 c6:1/2 bb5 a5:1 g5 | bb5:1/2 a5 g5 f#5 g5:2 | f#5:1 eb5 d5 c5 | d5:4 |
    g5:1 a5 bb5 a5 | g5:1/2 f#5 eb5 f#5 g5:2 | a5:1 bb5:1/2 a5 g5:1 f#5 | a5:4 |
    d6:1 c6:1/2 bb5 a5:1 g5 | f#5:1/2 g5 a5 g5 f#5:1 eb5 | d5:1 eb5 f#5 eb5 | d5:4 |
    c5:1 d5 eb5 f#5 | g5:2 f#5:1/2 eb5 d5:1 | c5:1/2 bb4 c5 d5 eb5:1 c5 | d5:2 eb5:1/2 f#5 eb5 c5 |
""")
BRIDGE = line("""
    g5:1 ab5:1/2 b5 c6:2 | d6:1 eb6:1/2 d6 c6:1 b5 | c6:1/2 b5 ab5 b5 g5:2 | g5:4 |
    d6:1 c6:1/2 b5 ab5:1 g5 | f5:1/2 eb5 d5 eb5 f#5:2 | g5:1 f#5 eb5 c5 | d5:1 eb5:1/2 f#5 g5 f#5 eb5 c5 |""")
NEY = line("""
    a5:8 | d6:4 a5 | g5:8 | a5:4 d5 | d6:4 bb5 | a5:8 | f#5:4 eb5 | d5:8 | g5:8 | d5:8 |""")
DUYEK = line(f"{gm.LOW_CONGA}:1/2 r:1/2 {gm.HIGH_BONGO}:1/2? {gm.HIGH_BONGO}:1/2? "
             f"{gm.LOW_CONGA}:1/2 r:1/2 {gm.HIGH_BONGO}:1/2? r:1/2")
FILL = line(f"{gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2? {gm.HIGH_BONGO}:1/2? {gm.HIGH_BONGO}:1/2? "
            f"{gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2? {gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2")
SAZ_DRONE = line("d4:1 a3:1/2 a3 d4:1 a3:1/2 d4")

VOICES = {
    "saz": Part(gm.SITAR, None, velocity=58, volume=86, reverb=55, pan=60, gate=1.0),
    "ney": Part(gm.FLUTE, None, velocity=40, volume=80, reverb=80, pan=40, gate=1.0),
    "ney tune": Part(gm.SHAKUHACHI, None, velocity=60, volume=52, reverb=75, pan=48, gate=0.97),
    "strings": Part(gm.STRINGS, None, velocity=34, volume=64, reverb=80, pan=70, gate=1.0),
    "duyek": Part(0, None, velocity=38, drums=True, pan=64, reverb=40),
}

SONG = arrange(tempo=76, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"saz": MELODY, "ney": transpose(NEY, -12), "strings": line("d3+a3:8"), "duyek": DUYEK}),
    Section("A on ney", 20, {"ney tune": MELODY, "saz": SAZ_DRONE, "strings": line("d3+a3:8"), "duyek": DUYEK}),
    Section("bridge", 8, {"saz": BRIDGE, "ney": line("g4:8 c5 d5:16"), "strings": line("g3+d4:16 d3+a3:16"),
                          "duyek": cat(times(DUYEK, 7), FILL)}),
])
