#pragma once

// The one pseudo-random generator of the system: variant choice, grammar
// choice, answer shuffling and exam generation all draw from it.
namespace platform {

// Reseeds from the clock in seconds, or with the fixed seed when one is set.
void SeedRandomFromClock();
void SeedRandom(unsigned seed);

// From now on every clock reseed uses this seed instead, so a run repeats.
void FixRandomSeed(unsigned seed);

// A non-negative draw; "Random() % n" picks one of n.
int Random();

} // namespace platform
