#!/usr/bin/env bash
# One interoperability check of a sample record between the game and the platform peer.
# Usage: RoundTrip.sh DRIVER MONO PEER KIND SAMPLE WORKDIR SAME_BYTES
#   KIND is player or settings; SAME_BYTES is 1 when both sides must write identical bytes.
set -euo pipefail
driver=$1 mono=$2 peer=$3 kind=$4 sample=$5 work=$6 same_bytes=$7
mkdir -p "$work"
cd "$work"

"$driver" "expect-$kind" "$sample" > expected.txt

# Game to peer: the platform reads every field the game wrote, and can write it back.
"$driver" "write-$kind" "$sample" game.dat
"$mono" "$peer" dump game.dat > peer_read_game.txt
diff -u expected.txt peer_read_game.txt
"$mono" "$peer" rewrite game.dat peer_rewrote.dat
"$driver" dump peer_rewrote.dat > game_read_rewrite.txt
diff -u expected.txt game_read_rewrite.txt

# Peer to game: the game reads every field the platform wrote.
"$mono" "$peer" "write-$kind" "$sample" peer.dat
"$driver" dump peer.dat > game_read_peer.txt
diff -u expected.txt game_read_peer.txt

# The game's bytes are stable, and where the peer's lists are laid out alike, identical.
"$driver" "write-$kind" "$sample" game_again.dat
cmp game.dat game_again.dat
if [[ "$same_bytes" == 1 ]]; then
    cmp game.dat peer.dat
fi
