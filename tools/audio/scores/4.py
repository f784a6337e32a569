"""Volume 4: a slow, dreamy electric-piano piece in A minor with a music box on top; the tune
passes to a flute over harp, and a bridge in C major leads back."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = ("Am7:4 Fmaj7 Cmaj7 Em7 Dm7 Fmaj7 Em7 E7 "
          "Fmaj7 G6 Em7 Am7 Dm7 G Cmaj7 E7 "
          "Fmaj7 Em7 Dm7 E7")
BRIDGE_CHORDS = "Fmaj7:4 G Em7 Am7 Dm7 G Cmaj7"
TURN = "E7:4"  # the bridge's last bar: harp, piano and bass push into the return

MELODY = line("""
    e5:1 a5 g5 e5 | f5:3 r:1 | g5:1 e5 c5 b4 | b4:3 r:1 |
    a4:1 d5 f5 a5 | a5:2 g5:1 f5 | e5:1 g5 b5 g5 | g#5:3 r:1 |
    a5:1 g5 f5 e5 | d5:2 b4 | e5:1 d5 b4 g4 | a4:3 r:1 |
    f5:1 e5 d5 a4 | b4:2 d5 | e5:1 g5 c6 b5 | g#5:3 r:1 |
    a5:2 c6 | b5:2 g5 | f5:2 a5 | g#5:2 b5 |
""")
BRIDGE = line("""
    c6:2 a5:1 f5 | d6:2 b5:1 g5 | b5:1 g5 e5 g5 | e5:2 c5 |
    f5:1 a5 c6 a5 | b5:2 g5:1 d5 | e5:1 g5 b5 c6 | b5:1 g#5 e5 g#5:1/2 b5 |""")

VOICES = {
    "music box": Part(gm.MUSIC_BOX, None, velocity=64, reverb=80, pan=72, gate=1.3),
    "flute": Part(gm.FLUTE, None, velocity=60, volume=86, reverb=75, pan=60, gate=0.97),
    "epiano": Part(gm.EPIANO, None, velocity=50, pan=56, reverb=60),
    "harp": Part(gm.HARP, None, velocity=46, pan=76, reverb=70, gate=1.6),
    "pad": Part(gm.WARM_PAD, None, velocity=36, volume=60, reverb=80, gate=1.0),
    "bass": Part(gm.FINGER_BASS, None, velocity=58, gate=0.9),
}


def under(chords, walk="0 ~ ~ ~ ~ 2 1 ~"):
    return {"pad": backing(chords, 4, "0+1+2", 4), "bass": backing(chords, 2, walk, "1/2")}


SONG = arrange(tempo=72, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"music box": MELODY, "epiano": backing(CHORDS, 3, "0+1+2+3 ~ ~ r r 1+2+3 ~ ~", "1/2"),
                      **under(CHORDS)}),
    Section("A on flute", 20, {"flute": MELODY, "harp": backing(CHORDS, 3, "0 1 2 3 4 3 2 1", "1/2"),
                               **under(CHORDS)}),
    Section("bridge", 8, {"music box": BRIDGE, "flute": BRIDGE,
                          "epiano": cat(backing(BRIDGE_CHORDS, 3, "0+1+2+3 ~ ~ r r 1+2+3 ~ ~", "1/2"),
                                        backing(TURN, 3, "0+1+2+3 ~ ~ r 1+2+3 ~ 0+1+2+3 ~", "1/2",
                                                weights=[1, 1, 1, 1, 1, 1, 1.2, 1])),
                          "harp": cat(backing(BRIDGE_CHORDS, 3, "0 1 2 3 4 3 2 1", "1/2"),
                                      backing(TURN, 3, "0 1 2 3 4 5 6 7", "1/2")),
                          **under(BRIDGE_CHORDS + " " + TURN, walk="0 ~ ~ ~ 2 ~ 1 2")}),
])
