/*
 * Draws integers from one generator, made on first use from random_device and shared by all calls;
 * Seed restarts it for a repeatable run.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus one.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

} // namespace engine
