#!/usr/bin/python3
"""The two backgrounds of every country volume: vol{v}/bg1.png, bg2.png."""
import math
import sys

import landmarks as lm
import scenery as sc
from draw import canvas, fill, polygon, rounded_rect, save

SCENES = {}


def scene(volume, number):
    def register(draw):
        SCENES[(volume, number)] = draw
        return draw
    return register


# France
@scene(12, 1)
def paris_at_dusk(ctx):
    sc.sky(ctx, "#8e8cc7", "#f7c6b4", 1150)
    sc.sun(ctx, 1080, 720, 70, "#ffe3b0")
    sc.clouds(ctx, 12, 4, 300, 650, "#fbe4e4", 0.6)
    lm.skyline(ctx, 800, 1150, 1700, "#b99bb8", 121, 0.16)
    lm.eiffel_tower(ctx, 800, 1160, 720, "#6e5a85")
    sc.hills(ctx, 1160, 12, "#8b7aa3", 3)
    sc.water(ctx, 1230, "#a99cc4", "#8a7db0", "#fbe7ef", 12)
    sc.wash(ctx)


@scene(12, 2)
def tidal_mount(ctx):
    """The abbey on its rock in the Normandy bay at low tide: sands, pools and the causeway."""
    sc.sky(ctx, "#b9d8f0", "#fdf0e2", 1000)
    sc.sun(ctx, 1180, 520, 70, "#fff1cc")
    sc.clouds(ctx, 124, 3, 220, 480, "#ffffff", 0.75)
    sc.water(ctx, 1000, "#a9cde6", "#9cc4e0", "#ffffff", 121)
    sc.hills(ctx, 1060, 8, "#ecdcc0", 123)
    lm.tidal_mount(ctx, 800, 1062, 740, "#d8ccbd", "#b9a893", "#8e8ba8")
    polygon(ctx, [(760, 1062), (560, sc.SIZE), (700, sc.SIZE), (840, 1062)])  # the causeway
    fill(ctx, "#dcc8a6")
    for x, y, w in ((300, 1180, 260), (1180, 1150, 320), (1020, 1330, 220), (240, 1400, 300)):
        ctx.save()  # pools the tide left on the sands
        ctx.translate(x, y)
        ctx.scale(1, 0.16)
        ctx.arc(0, 0, w / 2, 0, 2 * math.pi)
        ctx.restore()
        fill(ctx, "#bcd9ec")
    sc.wash(ctx, alpha=0.15)


# Thailand
@scene(15, 1)
def golden_temple(ctx):
    sc.sky(ctx, "#f6c78f", "#fdf0d8", 1100)
    sc.sun(ctx, 800, 620, 110, "#fff1c9")
    sc.hills(ctx, 1050, 50, "#e9c7a4", 15)
    lm.chedi(ctx, 800, 1130, 640, "#e0a947", "#c98a2d")
    lm.chedi(ctx, 500, 1130, 340, "#e7b963", "#c98a2d")
    lm.chedi(ctx, 1100, 1130, 340, "#e7b963", "#c98a2d")
    sc.palm(ctx, 300, 1160, 420, "#b58a64")
    sc.palm(ctx, 1320, 1160, 380, "#b58a64", -0.2)
    sc.water(ctx, 1140, "#f3d3a7", "#e8b987", "#fff6e4", 15)
    sc.wash(ctx, alpha=0.18)


@scene(15, 2)
def floating_market(ctx):
    sc.sky(ctx, "#8fd3d8", "#e9f7ef", 1000)
    sc.clouds(ctx, 152, 5, 250, 600)
    sc.hills(ctx, 950, 90, "#a7d3a2", 7)
    for x, h in ((250, 520), (420, 420), (1180, 500), (1380, 440)):
        sc.palm(ctx, x, 1010, h, "#6fae7a", 0.12 if x < 800 else -0.12)
    sc.water(ctx, 1000, "#7cc4c1", "#4f9fa6", "#e6fbf6", 152)
    lm.longtail_boat(ctx, 620, 1130, 640, "#b86b4b", "#e2a35a")
    lm.longtail_boat(ctx, 1050, 1240, 560, "#8c5a3c", "#e07b54")
    sc.wash(ctx, alpha=0.15)


# Italy
@scene(13, 1)
def colosseum_afternoon(ctx):
    sc.sky(ctx, "#a5cdef", "#fbeede", 1100)
    sc.sun(ctx, 400, 500, 70, "#fff4d0")
    sc.clouds(ctx, 13, 4, 250, 600)
    sc.cypress(ctx, 300, 1130, 320, "#7c9868")
    sc.cypress(ctx, 1330, 1130, 360, "#7c9868")
    lm.colosseum(ctx, 820, 1140, 900, "#e2b98f", "#c4916b")
    sc.ground(ctx, 1130, "#e9d2b0")
    sc.wash(ctx, alpha=0.15)


@scene(13, 2)
def tuscan_hills(ctx):
    sc.sky(ctx, "#f7c89a", "#fdf3df", 1000)
    sc.sun(ctx, 800, 760, 90, "#fff2cc")
    sc.hills(ctx, 900, 60, "#d7c08c", 131)
    for x in (420, 470, 520, 1080, 1130):
        sc.cypress(ctx, x, 930 + (x % 7) * 3, 230, "#7f8d5c")
    lm.cottage(ctx, 800, 950, 140, "#f1dcc0", "#c9785a", "#9b7358")
    sc.hills(ctx, 1020, 70, "#b9b37a", 132)
    sc.hills(ctx, 1180, 50, "#a3a56b", 133)
    sc.wash(ctx, alpha=0.15)


# USA
@scene(16, 1)
def city_and_bridge(ctx):
    sc.sky(ctx, "#9ec3ea", "#f8e4d4", 1100)
    sc.clouds(ctx, 16, 5, 250, 650)
    lm.skyline(ctx, 800, 1060, 1400, "#a8b5cc", 161, 0.35)
    lm.empire_tower(ctx, 640, 1060, 620, "#8593ad")
    lm.suspension_bridge(ctx, 900, 1130, 1500, "#d9735a")
    sc.water(ctx, 1110, "#8fb4d6", "#6f94bf", "#e8f1fb", 16)
    sc.wash(ctx, alpha=0.15)


@scene(16, 2)
def mountain_lake(ctx):
    """A national park in the Rockies: snowy peaks over pine woods and a still blue lake, cool
    where the Australian outback is warm."""
    sc.sky(ctx, "#a9d2f0", "#eef7f8", 1000)
    sc.clouds(ctx, 162, 3, 220, 500)
    lm.mountain(ctx, 560, 1000, 900, 520, "#b9b0aa", "#ffffff", 0.32)
    lm.mountain(ctx, 1080, 1000, 1000, 620, "#a59c96", "#ffffff", 0.3)
    sc.hills(ctx, 960, 30, "#8fb59a", 163)
    for k, x in enumerate(range(40, 1600, 70)):
        sc.pine(ctx, x, 1010 + (k % 3) * 12, 150 + (k * 37) % 70, "#6f9f7e")
    sc.water(ctx, 1040, "#86cdd0", "#6bb8c4", "#ffffff", 164)
    sc.hills(ctx, 1300, 30, "#a9cf9a", 165)
    for x in (120, 260, 1380, 1500):
        sc.pine(ctx, x, 1330, 260, "#5f8f6e")
    sc.wash(ctx, alpha=0.15)


# Mexico
@scene(9, 1)
def jungle_pyramid(ctx):
    sc.sky(ctx, "#a8dcd0", "#fbf3da", 1050)
    sc.sun(ctx, 1150, 500, 80, "#fff4c8")
    sc.clouds(ctx, 9, 4, 250, 600)
    lm.step_pyramid(ctx, 800, 1080, 760, "#d9b48a", "#c19670")
    sc.hills(ctx, 1080, 40, "#7fbf86", 91)
    for x in (180, 1420):
        sc.palm(ctx, x, 1150, 480, "#5f9f6e", 0.1 if x < 800 else -0.1)
    sc.wash(ctx, alpha=0.15)


@scene(9, 2)
def cactus_sunset(ctx):
    sc.sky(ctx, "#f49c7b", "#fde3b8", 1050)
    sc.sun(ctx, 800, 900, 140, "#ffe6a8")
    sc.hills(ctx, 1000, 60, "#e3a07c", 92)
    sc.ground(ctx, 1080, "#eab88a")
    for x, h in ((420, 420), (640, 260), (1050, 360), (1250, 480)):
        sc.cactus(ctx, x, 1160 + h * 0.1, h, "#5f8a60")
    sc.flowers(ctx, 92, 1120, 1500, ["#e05d6f", "#f2b84b"], 60, 10)
    sc.wash(ctx, alpha=0.15)


# Australia
@scene(10, 1)
def harbour_opera(ctx):
    sc.sky(ctx, "#8ccbee", "#eef8fb", 1100)
    sc.clouds(ctx, 10, 5, 250, 620)
    lm.suspension_bridge(ctx, 1250, 1070, 900, "#8b9bb0")
    lm.opera_house(ctx, 700, 1090, 1000, "#fdfcf6", "#cdd5de")
    sc.water(ctx, 1080, "#6fb3d8", "#4b8fc2", "#e8f6fd", 10)
    sc.wash(ctx, alpha=0.12)


@scene(10, 2)
def outback_rock(ctx):
    sc.sky(ctx, "#f6b27f", "#fce5c4", 1050)
    sc.sun(ctx, 1150, 620, 80, "#fff0cf")
    lm.monolith(ctx, 800, 1060, 1000, "#cd6d45", "#a9512f")
    sc.ground(ctx, 1055, "#e7a877")
    for x in (250, 1350):
        sc.acacia(ctx, x, 1200, 260, "#8a7a4c")
    sc.wash(ctx, alpha=0.15)


# Japan
@scene(14, 1)
def fuji_blossoms(ctx):
    sc.sky(ctx, "#a9d2f1", "#fdeef1", 1100)
    sc.clouds(ctx, 14, 3, 300, 600)
    lm.mountain(ctx, 800, 1100, 1300, 560, "#8da6cc", "#ffffff", 0.3)
    sc.hills(ctx, 1090, 30, "#b5cfa8", 141)
    sc.water(ctx, 1150, "#a9cfe8", "#86b5dc", "#ffffff", 14)
    sc.blossom_branch(ctx, -40, 260, 520, 430, 141)
    sc.blossom_branch(ctx, 1640, 520, 1120, 340, 142)
    sc.wash(ctx, alpha=0.12)


@scene(14, 2)
def torii_in_water(ctx):
    sc.sky(ctx, "#f8c6b0", "#fdf1e4", 1100)
    sc.sun(ctx, 800, 700, 160, "#fde2cd")
    sc.hills(ctx, 1000, 70, "#c9a7b5", 142)
    sc.water(ctx, 1100, "#f0c9bd", "#d9a7a2", "#fff3ee", 142)
    lm.torii(ctx, 800, 1220, 560, "#d9534a")
    sc.wash(ctx, alpha=0.12)


# England
@scene(11, 1)
def london_clock(ctx):
    sc.sky(ctx, "#b5cde3", "#eef2f3", 1100)
    sc.clouds(ctx, 11, 6, 250, 700, "#ffffff", 0.9)
    lm.skyline(ctx, 800, 1100, 1500, "#b3b9c9", 111, 0.2)
    lm.clock_tower(ctx, 760, 1110, 720, "#a48a6c", "#f6ecd4")
    sc.water(ctx, 1100, "#a3b9cc", "#8aa2b9", "#eef4f8", 11)
    sc.wash(ctx, alpha=0.12)


@scene(11, 2)
def green_countryside(ctx):
    sc.sky(ctx, "#a8d0ef", "#f1f7ee", 950)
    sc.clouds(ctx, 112, 6, 250, 650)
    sc.hills(ctx, 900, 70, "#a9cf8f", 113)
    lm.cottage(ctx, 900, 960, 170, "#efe6d6", "#8d7a6a", "#6e8a9e")
    sc.round_tree(ctx, 650, 980, 220, "#6fa86a", "#7a5c44")
    sc.hills(ctx, 1050, 60, "#8fc07c", 114)
    sc.hills(ctx, 1220, 40, "#7bb36c", 115)
    sc.wash(ctx, alpha=0.12)


# Spain
@scene(18, 1)
def basilica_by_the_sea(ctx):
    sc.sky(ctx, "#9fd1f0", "#fdf1dc", 1100)
    sc.sun(ctx, 1200, 480, 80, "#fff1c4")
    lm.skyline(ctx, 800, 1100, 1500, "#e3c7a9", 181, 0.16)
    lm.spires(ctx, 780, 1110, 700, "#c79d74")
    sc.water(ctx, 1110, "#8fc7e0", "#69a9cf", "#ffffff", 18)
    sc.palm(ctx, 260, 1250, 420, "#8a9f63")
    sc.wash(ctx, alpha=0.15)


@scene(18, 2)
def windmills(ctx):
    sc.sky(ctx, "#f8c38f", "#fdf0d4", 1000)
    sc.sun(ctx, 500, 700, 100, "#fff0c8")
    sc.hills(ctx, 980, 60, "#e4c788", 182)
    for x, h in ((430, 400), (800, 480), (1170, 380)):
        lm.windmill(ctx, x, sc.ridge_y(x, 980, 60, 182) + 20, h, "#fbf6ec", "#8a6e5a")
    sc.hills(ctx, 1120, 40, "#d5b16e", 183)
    sc.wash(ctx, alpha=0.15)


# China
@scene(19, 1)
def great_wall(ctx):
    sc.sky(ctx, "#b8dcef", "#f4f6e8", 1000)
    sc.clouds(ctx, 19, 4, 250, 600)
    for base, colour, seed in ((850, "#b5c9b8", 191), (960, "#9cbb9b", 192)):
        sc.hills(ctx, base, 120, colour, seed)
    sc.hills(ctx, 1060, 140, "#c9a883", 193)
    sc.hills(ctx, 1080, 140, "#88ad85", 193)
    for x in (400, 800, 1200):
        y = sc.ridge_y(x, 1060, 140, 193)
        ctx.rectangle(x - 45, y - 110, 90, 130)
        fill(ctx, "#c9a883")
        for k in range(3):
            ctx.rectangle(x - 45 + k * 35, y - 130, 20, 22)
            fill(ctx, "#c9a883")
    sc.hills(ctx, 1220, 50, "#76a070", 194)
    sc.wash(ctx, alpha=0.12)


@scene(19, 2)
def pagoda_and_lanterns(ctx):
    sc.sky(ctx, "#f6b9a0", "#fdeede", 1100)
    sc.sun(ctx, 1100, 640, 110, "#ffe9cf")
    sc.hills(ctx, 1000, 90, "#d9b5a8", 195)
    lm.pagoda(ctx, 700, 1110, 720, "#b5544c")
    sc.water(ctx, 1110, "#f0c4b2", "#dea495", "#fff2ea", 19)
    for x, y in ((250, 420), (420, 520), (1250, 380), (1420, 500)):
        rounded_rect(ctx, x - 45, y - 55, 90, 110, 40)
        fill(ctx, "#e2574c")
        ctx.rectangle(x - 25, y - 65, 50, 14)
        ctx.rectangle(x - 25, y + 51, 50, 14)
        fill(ctx, "#f2b84b")
    sc.wash(ctx, alpha=0.12)


# Brazil
@scene(20, 1)
def sugarloaf_bay(ctx):
    sc.sky(ctx, "#8fd5e8", "#f3f9e6", 1100)
    sc.clouds(ctx, 20, 4, 250, 600)
    lm.mountain(ctx, 420, 1100, 700, 520, "#7fb48a")
    lm.redeemer(ctx, 420, 582, 130, "#e6efe8")
    sc.hills(ctx, 1080, 80, "#95c48f", 201)
    lm.mountain(ctx, 1150, 1100, 420, 380, "#6f9f7a")
    sc.water(ctx, 1090, "#6fc2cf", "#4ba2b8", "#eafcff", 20)
    sc.wash(ctx, alpha=0.12)


@scene(20, 2)
def amazon_river(ctx):
    sc.sky(ctx, "#bfe6c4", "#f7fbe6", 1000)
    sc.sun(ctx, 800, 600, 90, "#fff6cf")
    sc.hills(ctx, 950, 60, "#8cc48e", 202)
    for x in range(80, 1600, 170):
        sc.palm(ctx, x, 1010, 380 + (x % 5) * 30, "#5f9e6a", 0.1 if x < 800 else -0.1)
    sc.water(ctx, 1000, "#c9b88a", "#a89a6c", "#fff6da", 202)
    sc.wash(ctx, alpha=0.15)


# Russia
@scene(21, 1)
def onion_domes(ctx):
    sc.sky(ctx, "#b3cdec", "#f7eef0", 1100)
    sc.clouds(ctx, 21, 4, 250, 600)
    for x, h, c in ((520, 420, "#4f9b8f"), (1080, 420, "#e1a13f"), (660, 560, "#d9534a"), (940, 560, "#5676b8"), (800, 700, "#e8b54a")):
        lm.onion_dome(ctx, x, 1120, h, "#eadccb", c)
    sc.ground(ctx, 1110, "#f3f4f7")
    sc.wash(ctx, alpha=0.12)


@scene(21, 2)
def birch_snow(ctx):
    sc.sky(ctx, "#c5d9ee", "#f3f5f9", 1000)
    sc.sun(ctx, 1150, 500, 70, "#fff5e3")
    sc.hills(ctx, 1000, 40, "#e7edf5", 211)
    for x in range(120, 1600, 140):
        sc.birch(ctx, x, 1080 + (x % 4) * 20, 520 + (x % 3) * 60, "#faf9f6", "#5e6470", "#d7b86a")
    sc.hills(ctx, 1150, 30, "#f6f8fb", 212)
    sc.wash(ctx, alpha=0.1)


# Egypt
@scene(22, 1)
def pyramids_sunset(ctx):
    sc.sky(ctx, "#f3a680", "#fde4b7", 1080)
    sc.sun(ctx, 1000, 760, 130, "#fff0c6")
    lm.pyramid(ctx, 560, 1090, 720, "#e6b378", "#c98f5a")
    lm.pyramid(ctx, 1050, 1090, 520, "#e6b378", "#c98f5a")
    lm.pyramid(ctx, 1340, 1090, 300, "#e6b378", "#c98f5a")
    sc.ground(ctx, 1085, "#f0cb93")
    sc.wash(ctx, alpha=0.15)


@scene(22, 2)
def nile_palms(ctx):
    sc.sky(ctx, "#a7d6ee", "#fcf2d8", 1000)
    sc.sun(ctx, 500, 550, 80, "#fff4cc")
    sc.ground(ctx, 960, "#ecd3a0")
    for x in (220, 380, 1230, 1420):
        sc.palm(ctx, x, 1030, 460, "#7a9b5e", 0.12 if x < 800 else -0.12)
    sc.water(ctx, 1030, "#7bbdd3", "#5b9fbf", "#ffffff", 22)
    lm.felucca(ctx, 820, 1180, 380, "#8a6a4c", "#fbf5e8")
    sc.wash(ctx, alpha=0.15)


# South Africa
@scene(23, 1)
def table_mountain(ctx):
    sc.sky(ctx, "#9ccfee", "#f2f7ee", 1100)
    sc.clouds(ctx, 23, 3, 250, 500)
    sc.cloud(ctx, 520, 820, 600, "#ffffff", 0.9)
    lm.table_mountain(ctx, 800, 1100, 1300, "#8fa4a8", "#ffffff")
    lm.skyline(ctx, 800, 1110, 1400, "#d7d2c7", 231, 0.06)
    sc.water(ctx, 1110, "#7fbcd8", "#5c9dc4", "#ffffff", 23)
    sc.wash(ctx, alpha=0.12)


@scene(23, 2)
def savanna(ctx):
    sc.sky(ctx, "#f6c483", "#fdf0d2", 1050)
    sc.sun(ctx, 800, 820, 160, "#ffecbd")
    sc.ground(ctx, 1050, "#e6c98a")
    sc.acacia(ctx, 470, 1100, 380, "#8a6a48")
    sc.acacia(ctx, 1240, 1090, 300, "#8a6a48")
    lm.giraffe(ctx, 950, 1130, 420, "#b07b4a")
    sc.wash(ctx, alpha=0.15)


# Greece
@scene(24, 1)
def island_village(ctx):
    sc.sky(ctx, "#8fc9f0", "#eef8fd", 1000)
    sc.sun(ctx, 1250, 420, 80, "#fff6d8")
    sc.water(ctx, 900, "#5fa8dc", "#3f86c4", "#ffffff", 24)
    sc.hills(ctx, 1050, 60, "#e7d9c4", 241)
    for x, y, w, h, dome in ((350, 1060, 160, 140, None), (520, 1020, 150, 170, "#3f7fcf"), (700, 1070, 180, 130, None),
                             (880, 1030, 140, 190, None), (1060, 1060, 170, 150, "#3f7fcf"), (1250, 1040, 150, 160, None)):
        lm.white_house(ctx, x, y, w, h, "#ffffff", "#6aa6df", dome)
    sc.hills(ctx, 1180, 40, "#f3ece0", 242)
    sc.wash(ctx, alpha=0.1)


@scene(24, 2)
def temple_on_the_hill(ctx):
    sc.sky(ctx, "#f9caa0", "#fdf2e2", 1050)
    sc.sun(ctx, 1150, 600, 90, "#fff0d2")
    sc.hills(ctx, 1000, 80, "#d8c2a0", 243)
    lm.temple_columns(ctx, 800, sc.ridge_y(800, 1000, 80, 243) + 20, 680, "#d6bf9c")
    sc.hills(ctx, 1080, 50, "#b9b089", 244)
    for x in (300, 360, 1250):
        sc.cypress(ctx, x, 1120, 240, "#7f8d5c")
    sc.wash(ctx, alpha=0.12)


# Turkey
@scene(25, 1)
def mosque_skyline(ctx):
    sc.sky(ctx, "#f5b4a0", "#fdeedd", 1100)
    sc.sun(ctx, 1200, 650, 90, "#ffe9cf")
    lm.skyline(ctx, 800, 1100, 1500, "#d9a9a2", 251, 0.12)
    lm.mosque(ctx, 760, 1110, 760, "#a56b78")
    sc.water(ctx, 1100, "#e9b7ae", "#d29a98", "#fff1ec", 25)
    sc.wash(ctx, alpha=0.15)


@scene(25, 2)
def balloons_over_valley(ctx):
    sc.sky(ctx, "#a9d3ee", "#fdf0dd", 1050)
    sc.clouds(ctx, 252, 3, 250, 500)
    for x, y, r, c, s in ((500, 520, 80, "#e25d50", "#f2b84b"), (900, 420, 100, "#4f9fd8", "#f7f1e3"),
                          (1200, 640, 70, "#f2b84b", "#e25d50"), (700, 760, 55, "#7fbf7a", "#f7f1e3"),
                          (300, 820, 45, "#b55cc9", "#f2b84b"), (1350, 380, 50, "#e25d50", "#f7f1e3")):
        lm.balloon(ctx, x, y, r, c, s)
    sc.hills(ctx, 1040, 50, "#e8c4a0", 253)
    for x, h in ((350, 300), (500, 220), (1100, 280), (1250, 340), (1420, 200)):
        lm.fairy_chimney(ctx, x, 1120, h, "#e2b58e", "#c99068")
    sc.ground(ctx, 1110, "#e8c9a4")
    sc.wash(ctx, alpha=0.12)


def main():
    wanted = {int(v) for v in sys.argv[1:]}
    for (volume, number), draw in sorted(SCENES.items()):
        if wanted and volume not in wanted:
            continue
        surface, ctx = canvas(sc.SIZE, sc.SIZE)
        draw(ctx)
        print(save(surface, "vol%d/bg%d.png" % (volume, number), palette=True))


if __name__ == "__main__":
    main()
