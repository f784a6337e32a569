"""South Africa: interlocking marimbas and mbira in a 12/8 lilt, voices and a pennywhistle; the
voices take the tune over the marimbas, and a bridge on D minor and B-flat turns the cycle round."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line, rest

# one beat is an eighth note: twelve to the bar
CYCLE = "F:12 Bb F C "
CHORDS = CYCLE * 5
BRIDGE_CHORDS = "Dm:12 Bb F C Dm Bb Gm C"

WHISTLE_A = line("c6:3 a5 f5 a5 | bb5:6 d6:3 bb5 | a5:3 c6 f5:6 | g5:3 e5 c5:6 |")
WHISTLE_B = line("f5:3 a5 c6:6 | d6:3 c6 bb5:6 | a5:3 g5 f5 a5 | g5:12 |")
WHISTLE_BRIDGE = line("""
    d6:6 a5:3 f5 | d6:3 c6 bb5:6 | a5:6 c6:3 f5 | e5:3 g5 c6:6 |
    f5:3 a5 d6:6 | bb5:3 d6 f6:6 | d6:3 bb5 g5 bb5 | c6:3 bb5 g5 e5 |""")
DRUM = line(f"{gm.LOW_CONGA}:3 {gm.HIGH_CONGA}:2? {gm.HIGH_CONGA}:1? "
            f"{gm.MUTE_CONGA}:3? {gm.HIGH_CONGA}:3?")
SHAKER = line(" ".join([f"{gm.SHAKER}:1", f"{gm.SHAKER}:1?", f"{gm.SHAKER}:1?"] * 4))
LEAD = "0 2 1 3 2 1 0 2 1 3 2 4"
LOW = "B r r V r r B r 2 V r 2"

VOICES = {
    "marimba": Part(gm.MARIMBA, None, velocity=58, pan=44, reverb=45, gate=1.2),
    "low marimba": Part(gm.MARIMBA, None, velocity=58, pan=64, reverb=45, gate=1.2),
    "mbira": Part(gm.KALIMBA, None, velocity=44, pan=84, reverb=55, gate=1.5),
    "voices": Part(gm.VOICE_OOH, None, velocity=40, volume=70, reverb=80, gate=1.0),
    "choir": Part(gm.CHOIR_AAH, None, velocity=54, volume=84, reverb=75, pan=58, gate=0.95),
    "whistle": Part(gm.WHISTLE, None, velocity=44, volume=80, reverb=70, pan=56, gate=0.9),
    "drum": Part(0, None, velocity=40, drums=True, pan=60, reverb=35),
    "shaker": Part(0, None, velocity=24, drums=True, pan=36, reverb=35),
}


def groove(chords):
    return {"marimba": backing(chords, 4, LEAD, 1), "low marimba": backing(chords, 2, LOW, 1),
            "drum": DRUM, "shaker": SHAKER}


SONG = arrange(tempo=216, meter=12, voices=VOICES, sections=[
    Section("A", 20, {**groove(CHORDS), "mbira": backing(CHORDS, 5, "r 0 r 1 r 2 r 1 r 3 r 2", 1),
                      "voices": backing(CHORDS, 4, "0+1+2", 12),
                      "whistle": cat(rest(48), WHISTLE_A, WHISTLE_B, rest(48), WHISTLE_A)}),
    Section("A with the choir", 20, {**groove(CHORDS), "choir": cat(WHISTLE_A, WHISTLE_B, WHISTLE_A, WHISTLE_B,
                                                                   rest(48)),
                                     "mbira": backing(CHORDS, 5, "0 r 1 r 2 r 3 r 2 r 1 r", 1)}),
    Section("bridge", 8, {**groove(BRIDGE_CHORDS), "whistle": WHISTLE_BRIDGE,
                          "voices": backing(BRIDGE_CHORDS, 4, "0+1+2", 12),
                          "mbira": backing(BRIDGE_CHORDS, 5, "r 0 r 1 r 2 r 1 r 3 r 2", 1)}),
])
