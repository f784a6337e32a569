"""South Africa: interlocking marimbas and mbira in a 12/8 lilt, voices and a pennywhistle."""
from audiolib import gm
from audiolib.song import Part, Song, backing, cat, line, rest

# one beat is an eighth note: twelve to the bar
CYCLE = "F:12 Bb F C "
CHORDS = CYCLE * 5

WHISTLE_A = line("c6:3 a5 f5 a5 | bb5:6 d6:3 bb5 | a5:3 c6 f5:6 | g5:3 e5 c5:6 |")
WHISTLE_B = line("f5:3 a5 c6:6 | d6:3 c6 bb5:6 | a5:3 g5 f5 a5 | g5:12 |")
DRUM = line(f"{gm.LOW_CONGA}:3 {gm.HIGH_CONGA}:2? {gm.HIGH_CONGA}:1? "
            f"{gm.MUTE_CONGA}:3? {gm.HIGH_CONGA}:3?")
SHAKER = line(" ".join([f"{gm.SHAKER}:1", f"{gm.SHAKER}:1?", f"{gm.SHAKER}:1?"] * 4))

SONG = Song(tempo=216, meter=12, bars=20, parts=[
    Part(gm.MARIMBA, backing(CHORDS, 4, "0 2 1 3 2 1 0 2 1 3 2 4", 1), velocity=58, pan=44,
         reverb=45, gate=1.2),
    Part(gm.MARIMBA, backing(CHORDS, 2, "B r r V r r B r 2 V r 2", 1), velocity=58, pan=64,
         reverb=45, gate=1.2),
    Part(gm.KALIMBA, backing(CHORDS, 5, "r 0 r 1 r 2 r 1 r 3 r 2", 1), velocity=44, pan=84,
         reverb=55, gate=1.5),
    Part(gm.VOICE_OOH, backing(CHORDS, 4, "0+1+2", 12), velocity=40, volume=70, reverb=80,
         gate=1.0),
    Part(gm.WHISTLE, cat(rest(48), WHISTLE_A, WHISTLE_B, rest(48), WHISTLE_A), velocity=44,
         volume=80, reverb=70, pan=56, gate=0.9),
    Part(0, DRUM, velocity=40, drums=True, pan=60, reverb=35),
    Part(0, SHAKER, velocity=24, drums=True, pan=36, reverb=35),
])
