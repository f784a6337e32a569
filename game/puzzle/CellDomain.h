#pragma once

#include <bit>
#include <cstdint>

namespace game {

// The colours a cell may still take: bit 0 is "no colour", bit c + 1 is colour c.
using CellDomain = std::uint32_t;

inline constexpr int maxDomainColors = 31;
inline constexpr CellDomain noColorBit = 1;

constexpr CellDomain ColorBit(int color) {
    return CellDomain{1} << (color + 1);
}

// Every choice for a grid with colorCount colours.
constexpr CellDomain FullDomain(int colorCount) {
    return (CellDomain{1} << (colorCount + 1)) - 1;
}

constexpr bool IsDecided(CellDomain domain) {
    return std::has_single_bit(domain);
}

// The colour of a decided domain, or -1 for "no colour".
constexpr int DecidedColor(CellDomain domain) {
    return std::countr_zero(domain) - 1;
}

} // namespace game
