"""Egypt: maqam Bayati on D (E half-flat) for oud and qanun, with a ney drone and darbuka."""
from audiolib import gm
from audiolib.song import Part, Song, line, transpose

MELODY = line("""
    d5:1 eq5:1/2 f5 g5:2 | a5:1 g5:1/2 f5 eq5:1 d5 | f5:1 g5 a5 bb5 | a5:4 |
    c6:1 bb5:1/2 a5 g5:1 a5 | bb5:1/2 a5 g5 f5 eq5:2 | f5:1 eq5 d5 c5 | d5:4 |
    a4:1 d5 eq5 f5 | g5:2 f5:1/2 eq5 d5:1 | c5:1 d5 eq5 f5 | g5:3 a5:1 |
    bb5:1/2 a5 g5 f5 g5:2 | f5:1/2 eq5 d5 c5 d5:2 | eq5:1 f5 eq5 c5 | d5:4 |
    a5:2 g5:1 f5 | eq5:2 f5:1/2 eq5 d5:1 | c5:1 d5 eq5 c5 | d5:4 |
""")
DRONE = line("d4+a4:8")
MAQSUM = line(f"{gm.LOW_CONGA}:1/2 {gm.HIGH_BONGO}:1/2? r:1/2 {gm.HIGH_BONGO}:1/2? "
              f"{gm.LOW_CONGA}:1/2 r:1/2 {gm.HIGH_BONGO}:1/2? r:1/2")

SONG = Song(tempo=72, meter=4, bars=20, parts=[
    Part(gm.NYLON_GUITAR, transpose(MELODY, -12), velocity=74, reverb=55, pan=56, gate=1.1),
    Part(gm.HARP, MELODY, velocity=44, reverb=65, pan=80, gate=1.2),
    Part(gm.PAN_FLUTE, DRONE, velocity=34, volume=66, reverb=80, pan=40, gate=1.0),
    Part(0, MAQSUM, velocity=40, drums=True, pan=64, reverb=40),
])
