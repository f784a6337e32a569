"""China: a pentatonic erhu melody over flowing guzheng runs, in D; the tune passes to a dizi
flute over plucked chords, and a higher bridge on G and A leads back."""
from audiolib import gm
from audiolib.song import Part, Section, arrange, backing, cat, line

CHORDS = "Dpent:8 Bmpent Dpent Bmpent Dpent Bmpent Dpent Bmpent Dpent Bmpent"
BRIDGE_CHORDS = "Gpent:8 Apent:8 Bmpent:8 Apent:4"
TURN = "Apent:4"

MELODY = line("""
    a4:2 b4:1 d5 | e5:3 f#5:1 | e5:1 d5 b4 d5 | a4:4 |
    b4:2 d5:1 e5 | f#5:2 a5:1 f#5 | e5:1 d5 b4 a4 | b4:4 |
    d5:2 e5:1 f#5 | a5:3 b5:1 | a5:1 f#5 e5 f#5 | d5:4 |
    e5:2 f#5:1 a5 | b5:2 a5:1 f#5 | e5:1 f#5 e5 d5 | b4:4 |
    f#5:2 e5:1 d5 | e5:2 d5:1 b4 | a4:2 b4:1 d5 | b4:2 d5:1/2 b4 a4:1 |
""")
BRIDGE = line("""
    b5:2 a5:1 g5 | e5:3 d5:1 | e5:1 f#5 a5 b5 | c#6:4 |
    d6:2 b5:1 a5 | f#5:3 e5:1 | e5:1 f#5 a5 b5 | a5:2 e5:1/2 f#5! e5! b4! |""")
RUNS = "0 1 2 3 4 5 4 3 2 3 4 5 6 5 4 3"

VOICES = {
    "erhu": Part(gm.VIOLIN, None, velocity=56, volume=92, reverb=70, pan=52, gate=1.0),
    "dizi": Part(gm.FLUTE, None, velocity=62, volume=90, reverb=70, pan=56, gate=0.95),
    "guzheng": Part(gm.KOTO, None, velocity=48, pan=78, reverb=70, gate=1.6),
    "pipa": Part(gm.SHAMISEN, None, velocity=44, pan=70, reverb=60, gate=0.8),
    "low koto": Part(gm.KOTO, None, velocity=44, pan=60, reverb=70, gate=1.0),
}

SONG = arrange(tempo=72, meter=4, voices=VOICES, sections=[
    Section("A", 20, {"erhu": MELODY, "guzheng": backing(CHORDS, 4, RUNS, "1/2"),
                      "low koto": backing(CHORDS, 2, "0+2 ~ ~ ~ ~ ~ ~ ~", 1)}),
    Section("A on dizi", 20, {"dizi": MELODY, "pipa": backing(CHORDS, 4, "0+2 r 1 r 2+4 r 1 r", "1/2"),
                              "guzheng": backing(CHORDS, 3, "0 2 4 2", 1),
                              "low koto": backing(CHORDS, 2, "0+2 ~ ~ ~ ~ ~ ~ ~", 1)}),
    Section("bridge", 8, {"erhu": BRIDGE, "guzheng": backing(BRIDGE_CHORDS + " " + TURN, 4, RUNS, "1/2"),
                          "low koto": cat(backing(BRIDGE_CHORDS, 2, "0+2 ~ ~ ~", 1),
                                          backing(TURN, 2, "0+2 ~ ~ ~ 1 ~ 2 0+2", "1/2", weights=[1, 1, 1, 1, 1, 1, 1.1, 1.3]))}),
])
