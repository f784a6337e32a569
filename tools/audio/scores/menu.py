"""Menu: a light, friendly theme in C major on vibraphone, harp and strings."""
from audiolib import gm
from audiolib.song import Part, Song, backing, line

CHORDS = ("Cmaj7:4 Am7 Dm7 G Cmaj7 Am7 Fmaj7 G "
          "Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 G "
          "Cmaj7 Am7 Dm7 G Em7 Am7 Dm7:2 G Dm7 G")

MELODY = line("""
    e5:3/2 d5:1/2 e5:1 g5 | c5:3 r:1 | d5:3/2 c5:1/2 d5:1 f5 | b4:3 r:1 |
    e5:3/2 d5:1/2 e5:1 g5 | a5:2 g5:1 e5 | f5:3/2 e5:1/2 d5:1 c5 | d5:3 r:1 |
    a5:1 g5 f5 e5 | g5:2 e5 | f5:1 e5 d5 c5 | e5:3 r:1 |
    a5:1 g5 f5 e5 | g5:1 b5 a5 g5 | f5:2 a5:1 f5 | d5:3 r:1 |
    e5:3/2 d5:1/2 e5:1 g5 | c5:3 r:1 | d5:3/2 c5:1/2 d5:1 f5 | b4:3 r:1 |
    g5:3/2 f5:1/2 e5:1 d5 | c5:1 e5 a5:2 | f5:1 e5 d5 c5 | b4:2 d5:2 |
""")

SONG = Song(tempo=80, meter=4, bars=24, parts=[
    Part(gm.VIBRAPHONE, MELODY, velocity=78, reverb=70, pan=58),
    Part(gm.HARP, backing(CHORDS, 4, "0 1 2 3 4 3 2 1", "1/2"), velocity=52, pan=76, reverb=60, gate=1.6),
    Part(gm.SLOW_STRINGS, backing(CHORDS, 3, "0+1+2+3", 4), velocity=46, volume=80, reverb=80, gate=1.0),
    Part(gm.ACOUSTIC_BASS, backing(CHORDS, 3, "B ~ ~ ~ V ~ B ~", "1/2"), velocity=66, gate=0.9),
])
