#!/bin/sh
# Makes puzzles of the sample pictures through `huegrid --import`, as a player would, and judges
# every kept one with the level validator, as the shipped levels are judged.
# Usage: kept-pictures.sh HUEGRID LEVELCHECK PICTURES_DIR
set -eu
game=$1
levelcheck=$2
pictures=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for picture in "$pictures"/*; do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$game" --headless --no-splash --frames 1 --data-dir "$data" --import "$picture"
done
"$levelcheck" --pictures "$data"
