#pragma once

#include <array>
#include <cstdint>

namespace game {

// The packs that the hint shop and the undo shop sell: offer i gives count[i] for price[i] coins.
struct ShopOffers {
    static constexpr std::array<int32_t, 3> count{1, 5, 10};
    static constexpr std::array<int32_t, 3> price{30, 120, 210};
};

} // namespace game
