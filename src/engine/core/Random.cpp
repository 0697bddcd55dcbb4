/*
 * Draws all numbers from one shared Mersenne Twister, so reseeding it restarts the sequence for
 * both integers and floats.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Gen() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(Gen());
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) { Gen().seed(seed); }

}  // namespace engine
