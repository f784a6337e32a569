#!/bin/sh
# Regenerates all art under assets/ (fonts excepted: tools/fonts/subset.sh)
# and the contact sheets under build/art/.
# Needs Debian's python3-cairo python3-pil python3-numpy python3-fonttools,
# and assets/fonts/chinese-bold.otf (for the logos and other lettering).
set -eu
cd "$(dirname "$0")"
py=/usr/bin/python3
$py cells.py
$py covers.py
$py ui_controls.py
$py ui_sprites.py
$py ui_icons.py
$py symbols.py
$py logos.py
$py backgrounds_first.py > /dev/null
$py backgrounds_countries.py > /dev/null
$py thumbs.py
$py my_pictures.py
$py preview_tiles.py
$py browser.py
$py start_screens.py
$py splash.py
$py app_icon.py
$py contact_sheets.py
