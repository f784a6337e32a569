"""Volume 2: a gentle piano waltz in F major over soft strings; the tune passes to a clarinet
over harp and a plucked bass, and a bridge through D minor and E-flat leads back."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, line

CHORDS = ("F:3 C Dm Bb F Gm C C7 "
          "Dm Am Bb F Gm C F C7 "
          "F C Dm Bb F Gm C C7 "
          "Bb C Am Dm Gm C F C7")
BRIDGE_CHORDS = "Dm:3 Am Bb F Gm Dm Eb C Dm Am Bb F Gm Bb C C7"

THEME = """
    a5:2 g5:1 | g5:2 e5:1 | f5:2 d5:1 | d5:3 | c5:1 f5 a5 | bb5:2 a5:1 | g5:3 | g5:2 r:1 |"""
MELODY = line(THEME + """
    f5:1 a5 d6 | c6:2 a5:1 | bb5:1 a5 g5 | a5:2 f5:1 | g5:1 a5 bb5 | c6:2 e5:1 | f5:3 | e5:2 g5:1 |
""" + THEME + """
    d5:1 f5 bb5 | c6:2 g5:1 | a5:1 c6 e5 | f5:2 d5:1 | bb4:1 d5 g5 | e5:2 c5:1 | f5:2 a5:1 | g5:2 e5:1 |
""")
BRIDGE = line("""
    d6:2 c6:1 | a5:3 | bb5:2 a5:1 | f5:3 | g5:1 a5 bb5 | a5:2 f5:1 | g5:2 bb5:1 | c6:3 |
    d6:2 c6:1 | a5:2 e5:1 | f5:2 g5:1 | a5:3 | bb5:2 a5:1 | g5:2 f5:1 | e5:2 g5:1 | c6:1 bb5:1/2 a5 g5 bb5 |""")

VOICES = {
    "piano": Part(gm.PIANO, None, velocity=66, reverb=60, pan=70),
    "clarinet": Part(gm.CLARINET, None, velocity=60, volume=50, reverb=65, pan=56, gate=0.95),
    "waltz": Part(gm.PIANO, None, velocity=44, reverb=60, pan=58, gate=1.8),
    "harp": Part(gm.HARP, None, velocity=42, reverb=65, pan=78, gate=1.6),
    "strings": Part(gm.SLOW_STRINGS, None, velocity=40, volume=70, reverb=80, gate=1.0),
    "bass": Part(gm.PIZZICATO, None, velocity=58, pan=50),
}


def strings(chords):
    return backing(chords, 3, "0+1+2", 3)


SONG = arrange(tempo=92, meter=3, voices=VOICES, sections=[
    Section("A", 32, {"piano": MELODY, "waltz": backing(CHORDS, 2, "B 1 2 3 2 1", "1/2"),
                      "strings": strings(CHORDS)}),
    Section("A on clarinet", 32, {"clarinet": MELODY, "harp": backing(CHORDS, 3, "0 1 2 3 2 1", "1/2"),
                                  "strings": strings(CHORDS), "bass": backing(CHORDS, 2, "B r r", 1)}),
    Section("bridge", 16, {"piano": BRIDGE, "waltz": backing(BRIDGE_CHORDS, 2, "B 1 2 3 2 1", "1/2"),
                           "strings": strings(BRIDGE_CHORDS), "bass": backing(BRIDGE_CHORDS, 2, "B r r", 1)}),
])
