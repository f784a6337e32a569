"""England: "Greensleeves" (traditional) on recorder over a lute and a viol; then on an oboe
over harp and cello, and an interlude in C major of its own leads back to the song."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, harmonize, line, rest

# one beat is an eighth note: six to the bar
A_MINOR = [0, 2, 4, 5, 7, 9, 11]
VERSE_CHORDS = "Am:6 G Am E Am G Am:3 E Am:6 "
CHORUS_CHORDS = "C:6 G Am E C G Am:3 E Am:6 "
CHORDS = VERSE_CHORDS + CHORUS_CHORDS + VERSE_CHORDS
INTERLUDE_CHORDS = "C:6 G Am Em F C Dm"
TURN = "E:6"

VERSE = line("""
    c5:2 d5:1 e5:3/2 f5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 | c5:2 a4:1 a4:3/2 g#4:1/2 a4:1 |
    b4:2 g#4:1 e4:2 a4:1 | c5:2 d5:1 e5:3/2 f5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 |
    c5:3/2 b4:1/2 a4:1 g#4:3/2 f#4:1/2 g#4:1 | a4:6 |""")
CHORUS = line("""
    g5:3 g5:3/2 f#5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 | c5:2 a4:1 a4:3/2 g#4:1/2 a4:1 |
    b4:2 g#4:1 e4:3 | g5:3 g5:3/2 f#5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 |
    c5:3/2 b4:1/2 a4:1 g#4:3/2 f#4:1/2 g#4:1 | a4:3 r:2 a4:1 |""")
TUNE = cat(VERSE, CHORUS, VERSE)
INTERLUDE = line("""
    e5:2 g5:1 c6:2 b5:1 | b5:2 a5:1 g5:3 | a5:2 c6:1 e5:2 a5:1 | g5:3 e5:3 |
    f5:2 a5:1 c6:2 a5:1 | g5:2 e5:1 c5:3 | d5:2 f5:1 a5:2 f5:1 | e5:2 g#4:1 b4:1 d5 b4! |""")

VOICES = {
    "recorder": Part(gm.RECORDER, None, velocity=66, reverb=60, pan=56, gate=0.92),
    "oboe": Part(gm.OBOE, None, velocity=60, volume=88, reverb=65, pan=54, gate=0.94),
    "viol": Part(gm.VIOLA, None, velocity=48, reverb=65, pan=72),
    "lute": Part(gm.NYLON_GUITAR, None, velocity=52, pan=76, gate=1.6),
    "harp": Part(gm.HARP, None, velocity=48, pan=80, reverb=65, gate=1.6),
    "cello": Part(gm.CELLO, None, velocity=40, volume=76, reverb=70, gate=1.0),
}


def cello(chords):
    return backing(chords, 2, "0 ~ ~ ~ ~ ~", 1)


SONG = arrange(tempo=132, meter=6, voices=VOICES, sections=[
    Section("song", 24, {"recorder": TUNE, "viol": cat(rest(96), harmonize(VERSE, A_MINOR, -2)),
                         "lute": backing(CHORDS, 3, "B 1 2 V 1 2", 1), "cello": cello(CHORDS)}),
    Section("song on oboe", 24, {"oboe": TUNE, "harp": backing(CHORDS, 3, "B 0 1 2 1 0", 1),
                                 "viol": cat(rest(48), harmonize(CHORUS, A_MINOR, -2), rest(48)),
                                 "cello": cello(CHORDS)}),
    Section("interlude", 8, {"recorder": INTERLUDE, "viol": harmonize(INTERLUDE, A_MINOR, -2),
                             "lute": cat(backing(INTERLUDE_CHORDS, 3, "B 1 2 V 1 2", 1),
                                         backing(TURN, 3, "B 1 2 V 1 B+2", 1)),
                             "cello": cello(INTERLUDE_CHORDS + " " + TURN)}),
])
