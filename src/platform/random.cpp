/*
 * Draws from one shared std::mt19937, first seeded from the clock; once FixRandomSeed has stored a
 * seed, clock reseeds use that instead.
 */
#include "platform/random.h"

#include <ctime>
#include <optional>
#include <random>

namespace platform {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<unsigned>(std::time(nullptr)));
    return generator;
}

std::optional<unsigned>& FixedSeed() {
    static std::optional<unsigned> seed;
    return seed;
}

} // namespace

void SeedRandom(unsigned seed) { Generator().seed(seed); }

void SeedRandomFromClock() {
    SeedRandom(FixedSeed() ? *FixedSeed() : static_cast<unsigned>(std::time(nullptr)));
}

void FixRandomSeed(unsigned seed) {
    FixedSeed() = seed;
    SeedRandom(seed);
}

// Dropping one of the 32 bits keeps the draw within 0 to 2147483647, so the int is never negative.
int Random() { return static_cast<int>(Generator()() >> 1); }

} // namespace platform
