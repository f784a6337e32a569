"""England: "Greensleeves" (traditional) on recorder over a lute and a viol."""
from audiolib import gm
from audiolib.song import Part, Song, backing, cat, harmonize, line, rest

# one beat is an eighth note: six to the bar
A_MINOR = [0, 2, 4, 5, 7, 9, 11]
VERSE_CHORDS = "Am:6 G Am E Am G Am:3 E Am:6 "
CHORUS_CHORDS = "C:6 G Am E C G Am:3 E Am:6 "
CHORDS = VERSE_CHORDS + CHORUS_CHORDS + VERSE_CHORDS

VERSE = line("""
    c5:2 d5:1 e5:3/2 f5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 | c5:2 a4:1 a4:3/2 g#4:1/2 a4:1 |
    b4:2 g#4:1 e4:2 a4:1 | c5:2 d5:1 e5:3/2 f5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 |
    c5:3/2 b4:1/2 a4:1 g#4:3/2 f#4:1/2 g#4:1 | a4:6 |""")
CHORUS = line("""
    g5:3 g5:3/2 f#5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 | c5:2 a4:1 a4:3/2 g#4:1/2 a4:1 |
    b4:2 g#4:1 e4:3 | g5:3 g5:3/2 f#5:1/2 e5:1 | d5:2 b4:1 g4:3/2 a4:1/2 b4:1 |
    c5:3/2 b4:1/2 a4:1 g#4:3/2 f#4:1/2 g#4:1 | a4:3 r:2 a4:1 |""")
TUNE = cat(VERSE, CHORUS, VERSE)

SONG = Song(tempo=132, meter=6, bars=24, parts=[
    Part(gm.RECORDER, TUNE, velocity=66, reverb=60, pan=56, gate=0.92),
    Part(gm.VIOLA, cat(rest(96), harmonize(VERSE, A_MINOR, -2)), velocity=48, reverb=65, pan=72),
    Part(gm.NYLON_GUITAR, backing(CHORDS, 3, "B 1 2 V 1 2", 1), velocity=52, pan=76, gate=1.6),
    Part(gm.CELLO, backing(CHORDS, 2, "0 ~ ~ ~ ~ ~", 1), velocity=40, volume=76, reverb=70, gate=1.0),
])
