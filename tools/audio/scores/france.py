"""France: a musette waltz in A minor on accordion, with guitar and bass keeping the waltz."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

A = "Am:3 Dm E7 Am Am Dm B7 E7 "
B = "C:3 G7 G7 C A7 Dm E7 "
CHORDS = A + B + "Am " + A + B + "E7"

TUNE_A = """
    e5:1 d#5 e5 | f5:2 a5:1 | g#5:1 f5 d5 | e5:3 | e5:1 d#5 e5 | a5:2 f5:1 | d#5:1 f#5 a5 | g#5:2 e5:1 |"""
TUNE_B = """
    g5:1 e5 c5 | d5:2 f5:1 | b5:1 a5 g5 | e5:3 | c#6:1 a5 g5 | f5:2 a5:1 | g#5:1 b5 d6 |"""
MELODY = line(TUNE_A + TUNE_B + " c6:3 |" + TUNE_A + TUNE_B + " b5:2 g#5:1 |")

SONG = Song(tempo=90, meter=3, bars=32, parts=[
    Part(gm.ACCORDION, MELODY, velocity=62, reverb=45, pan=60, chorus=30, gate=0.9),
    Part(gm.JAZZ_GUITAR, backing(CHORDS, 4, "r 0+1+2 0+1+2", 1), velocity=46, pan=80, gate=0.45,
         strum=0.02),
    Part(gm.ACOUSTIC_BASS, backing(CHORDS, 3, "B r r", 1), velocity=64, pan=56, gate=0.8),
])
