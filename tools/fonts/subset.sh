#!/bin/sh
# Rebuilds assets/fonts/{regular,bold}.otf from Noto Sans CJK SC, cut down to
# the characters the game shows, then checks with SDL2_ttf that every
# character of the texts is provided. Rerun whenever the texts change.
# Needs: fonts-noto-cjk python3-fonttools unicode-data libsdl2-ttf-dev
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tools/fonts
texts=$root/game/content/lang
noto=/usr/share/fonts/opentype/noto
out=$root/assets/fonts
sc_index=2  # Noto Sans CJK SC inside the collection
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/charset.py" "$texts" > "$work/keep.txt"
/usr/bin/python3 "$here/charset.py" --required "$texts" > "$work/required.txt"
cc "$here/check_glyphs.c" -o "$work/check_glyphs" $(pkg-config --cflags --libs SDL2_ttf)

mkdir -p "$out"
status=0
for weight in Regular Bold; do
    font=$out/$(echo "$weight" | tr 'A-Z' 'a-z').otf
    /usr/bin/python3 -m fontTools.subset "$noto/NotoSansCJK-$weight.ttc" \
        --font-number=$sc_index \
        --unicodes-file="$work/keep.txt" \
        --layout-features='kern,liga,locl,vert,vkna,palt,halt,fwid,hwid,pwid' \
        --no-hinting --name-IDs='*' --name-languages='*' --notdef-outline \
        --output-file="$font"
    echo "$font: $(wc -c < "$font") bytes"
    "$work/check_glyphs" "$font" "$work/required.txt" || status=1
done
exit $status
