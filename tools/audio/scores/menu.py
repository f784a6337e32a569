"""Menu: a light, friendly theme in C major on vibraphone, harp and strings; the theme passes to
a flute over a picked guitar, and a bridge in A minor leads back."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("Cmaj7:4 Am7 Dm7 G Cmaj7 Am7 Fmaj7 G "
          "Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 G "
          "Cmaj7 Am7 Dm7 G Em7 Am7 Dm7:2 G Dm7 G")
BRIDGE_CHORDS = "Am7:4 Em7 Fmaj7 Cmaj7 Dm7 Am7 Bb"
TURN = "G:4"  # the bridge's last bar, pushing into the return (the harp's top notes are faint)

MELODY = line("""
    e5:3/2 d5:1/2 e5:1 g5 | c5:3 r:1 | d5:3/2 c5:1/2 d5:1 f5 | b4:3 r:1 |
    e5:3/2 d5:1/2 e5:1 g5 | a5:2 g5:1 e5 | f5:3/2 e5:1/2 d5:1 c5 | d5:3 r:1 |
    a5:1 g5 f5 e5 | g5:2 e5 | f5:1 e5 d5 c5 | e5:3 r:1 |
    a5:1 g5 f5 e5 | g5:1 b5 a5 g5 | f5:2 a5:1 f5 | d5:3 r:1 |
    e5:3/2 d5:1/2 e5:1 g5 | c5:3 r:1 | d5:3/2 c5:1/2 d5:1 f5 | b4:3 r:1 |
    g5:3/2 f5:1/2 e5:1 d5 | c5:1 e5 a5:2 | f5:1 e5 d5 c5 | b4:2 d5:2 |
""")
BRIDGE = line("""
    c6:2 b5:1 a5 | g5:3 e5:1 | a5:2 g5:1 f5 | e5:3 c5:1 |
    d5:1 f5 a5 c6 | c6:2 b5:1 a5 | bb5:2 f5:1 d5 | b4:1 d5 g5:1/2 f5 e5! d5! |""")

VOICES = {
    "vibraphone": Part(gm.VIBRAPHONE, None, velocity=78, reverb=70, pan=58),
    "flute": Part(gm.FLUTE, None, velocity=66, volume=90, reverb=70, pan=52, gate=0.95),
    "harp": Part(gm.HARP, None, velocity=52, pan=76, reverb=60, gate=1.6),
    "guitar": Part(gm.NYLON_GUITAR, None, velocity=50, pan=78, reverb=55, gate=1.4),
    "strings": Part(gm.SLOW_STRINGS, None, velocity=46, volume=80, reverb=80, gate=1.0),
    "bass": Part(gm.ACOUSTIC_BASS, None, velocity=66, gate=0.9),
}


def under(chords, walk="B ~ ~ ~ V ~ B ~"):
    return {"strings": backing(chords, 3, "0+1+2+3", 4), "bass": backing(chords, 3, walk, "1/2")}


SONG = arrange(tempo=80, meter=4, voices=VOICES, sections=[
    Section("A", 24, {"vibraphone": MELODY, "harp": backing(CHORDS, 4, "0 1 2 3 4 3 2 1", "1/2"),
                      **under(CHORDS)}),
    Section("A on flute", 24, {"flute": MELODY, "guitar": backing(CHORDS, 3, "0 2 1 3 2 4 1 3", "1/2"),
                               **under(CHORDS, walk="B ~ V ~ B ~ V ~")}),
    Section("bridge", 8, {"vibraphone": BRIDGE,
                          "harp": cat(backing(BRIDGE_CHORDS, 4, "0 1 2 3 4 3 2 1", "1/2"),
                                      backing(TURN, 4, "0 1 2 3 4 3 2 1", "1/2")),
                          "strings": backing(BRIDGE_CHORDS + " " + TURN, 3, "0+1+2+3", 4),
                          "bass": cat(backing(BRIDGE_CHORDS, 3, "B ~ ~ ~ V ~ B ~", "1/2"),
                                      backing(TURN, 3, "B ~ ~ V ~ B V B", "1/2", weights=[1, 1, 1, 1, 1, 1, 1.1, 1.3]))}),
])
