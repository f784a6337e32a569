#pragma once

#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/ColorVision.h"

#include <array>

namespace game {

// What a player sees of a level picture apart from its clues: whether its colours are far
// enough apart to tell on a phone, also for a red-green colour-blind player, whether each
// stands out from the white board, and how much of it is scattered single cells.
struct PictureLooks {
    // Colour buttons and small cells on a phone stay apart from this CIEDE2000 difference on.
    static constexpr double leastColorDifference = 20.0;
    // A painted cell is told from an empty one on the white board from this difference on.
    static constexpr double leastBoardDifference = 12.0;
    // Below this, two colours look alike to a colour-blind player.
    static constexpr double leastColorBlindDifference = 5.0;
    static constexpr Rgba board{255, 255, 255, 255};

    // Two palette entries and how far apart they look; both -1 for a picture of one colour.
    struct ClosestPair {
        int first = -1;
        int second = -1;
        double difference = 0;
    };

    ClosestPair closest;
    // The closest pair as each red-green colour-blind vision sees it (kColorBlindVisions order).
    std::array<ClosestPair, kColorBlindVisions.size()> closestColorBlind;
    // The palette entry that looks most like the empty board, and how far from it.
    int palest = -1;
    double palestDifference = 0;
    // Painted cells none of whose four neighbours has their colour.
    int lonelyCells = 0;

    static PictureLooks Of(const ColorGrid& grid);

    bool ColorsTooClose() const {
        return closest.first >= 0 && closest.difference < leastColorDifference;
    }
    bool TooPale() const { return palest >= 0 && palestDifference < leastBoardDifference; }
    // The colour-blind pair that looks most alike.
    const ClosestPair& ClosestColorBlind() const;
};

} // namespace game
