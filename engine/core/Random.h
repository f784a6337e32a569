#pragma once

#include <cstdint>

namespace engine {

// Uniform random integers for game rules; one seeded generator for the whole run.
class Random {
public:
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void Seed(uint64_t seed);
};

} // namespace engine
