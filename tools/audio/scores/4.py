"""Volume 4: a slow, dreamy electric-piano piece in A minor with a music box on top."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("Am7:4 Fmaj7 Cmaj7 Em7 Dm7 Fmaj7 Em7 E7 "
          "Fmaj7 G6 Em7 Am7 Dm7 G Cmaj7 E7 "
          "Fmaj7 Em7 Dm7 E7")

MELODY = line("""
    e5:1 a5 g5 e5 | f5:3 r:1 | g5:1 e5 c5 b4 | b4:3 r:1 |
    a4:1 d5 f5 a5 | a5:2 g5:1 f5 | e5:1 g5 b5 g5 | g#5:3 r:1 |
    a5:1 g5 f5 e5 | d5:2 b4 | e5:1 d5 b4 g4 | a4:3 r:1 |
    f5:1 e5 d5 a4 | b4:2 d5 | e5:1 g5 c6 b5 | g#5:3 r:1 |
    a5:2 c6 | b5:2 g5 | f5:2 a5 | g#5:2 b5 |
""")

SONG = Song(tempo=72, meter=4, bars=20, parts=[
    Part(gm.MUSIC_BOX, MELODY, velocity=64, reverb=80, pan=72, gate=1.3),
    Part(gm.EPIANO, backing(CHORDS, 3, "0+1+2+3 ~ ~ r r 1+2+3 ~ r", "1/2"), velocity=50, pan=56,
         reverb=60),
    Part(gm.WARM_PAD, backing(CHORDS, 4, "0+1+2", 4), velocity=36, volume=60, reverb=80, gate=1.0),
    Part(gm.FINGER_BASS, backing(CHORDS, 2, "0 ~ ~ ~ ~ 2 1 ~", "1/2"), velocity=58, gate=0.9),
])
