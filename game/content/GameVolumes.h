#pragma once

namespace game {

// The first volume of each of the two games: a new profile starts on one of them.
inline constexpr int kFirstGameVolume = 1;
inline constexpr int kSecondGameVolume = 1000;

constexpr int FirstVolumeOf(bool secondGame) {
    return secondGame ? kSecondGameVolume : kFirstGameVolume;
}

// The second game is played without lives: its mistakes are counted but cost nothing.
constexpr bool CostsLives(int volume) {
    return volume != kSecondGameVolume;
}

} // namespace game
