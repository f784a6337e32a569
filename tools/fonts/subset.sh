#!/bin/sh
# Rebuilds the game's fonts in assets/fonts: one subset face per script and weight, and the
# full fallback for typed names; then checks with SDL2_ttf that each face draws the texts of
# its languages. Rerun whenever the texts change.
# Needs: fonts-noto-core fonts-noto-cjk fonts-droid-fallback python3-fonttools unicode-data
#        libsdl2-ttf-dev
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tools/fonts
texts=$root/game/content/lang
latin_source=/usr/share/fonts/truetype/noto
cjk_source=/usr/share/fonts/opentype/noto
fallback_source=/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf
out=$root/assets/fonts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc "$here/check_glyphs.c" -o "$work/check_glyphs" $(pkg-config --cflags --libs SDL2_ttf)
mkdir -p "$out"
status=0

# subset FACE SOURCE FONT_NUMBER WEIGHT EXTENSION [fontTools options]
subset() {
    face=$1 source=$2 number=$3 weight=$4 extension=$5
    shift 5
    font=$out/$face-$(echo "$weight" | tr 'A-Z' 'a-z').$extension
    /usr/bin/python3 "$here/charset.py" "$face" "$texts" > "$work/keep.txt"
    # Each face draws its own script's forms: no language-dependent substitutions.
    /usr/bin/python3 -m fontTools.subset "$source" --font-number="$number" \
        --unicodes-file="$work/keep.txt" --layout-features-='locl' \
        --name-IDs='*' --name-languages='*' --notdef-outline "$@" \
        --output-file="$font"
    echo "$font: $(wc -c < "$font") bytes"
    /usr/bin/python3 "$here/charset.py" --required "$face" "$texts" > "$work/required.txt"
    "$work/check_glyphs" "$font" "$work/required.txt" || status=1
}

for weight in Regular Bold; do
    subset latin "$latin_source/NotoSans-$weight.ttf" 0 "$weight" ttf
    subset japanese "$cjk_source/NotoSansCJK-$weight.ttc" 0 "$weight" otf --no-hinting
    subset chinese "$cjk_source/NotoSansCJK-$weight.ttc" 2 "$weight" otf --no-hinting
    subset korean "$cjk_source/NotoSansCJK-$weight.ttc" 1 "$weight" otf --no-hinting
done
# The last resort for typed names keeps every ideograph it has.
cp "$fallback_source" "$out/fallback.ttf"
echo "$out/fallback.ttf: $(wc -c < "$out/fallback.ttf") bytes"
exit $status
