#pragma once

namespace game {

// The first volume of each of the two games: a new profile starts on one of them.
inline constexpr int kFirstGameVolume = 1;
inline constexpr int kSecondGameVolume = 1000;
// Levels count from 1 in every volume.
inline constexpr int kFirstLevel = 1;

// The level a new player of the first game meets first.
constexpr bool IsFirstGameFirstLevel(int volume, int level) {
    return volume == kFirstGameVolume && level == kFirstLevel;
}

constexpr int FirstVolumeOf(bool secondGame) {
    return secondGame ? kSecondGameVolume : kFirstGameVolume;
}

// The player's own pictures, made puzzles (game/pictures): no row of the volume table, whose ids
// are positive, and clear of -1, which stands for no level.
inline constexpr int kPicturesVolume = -2;

// The second game is played without lives: its mistakes are counted but cost nothing.
constexpr bool CostsLives(int volume) {
    return volume != kSecondGameVolume;
}

} // namespace game
