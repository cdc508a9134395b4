#pragma once
// The runtime's uniform random real, which seeds the framework's generator and picks the
// earthquake's directions. It starts from the system's entropy; a scripted or automated run
// fixes its seed, so that the same input plays the same game.
#include <cstdint>

namespace rt {

// A uniform random real in [0, 1).
double uniformRandom();
// Starts the runtime's generator again from a known seed (scripted runs, tools, tests).
void seedRandom(uint32_t seed);

} // namespace rt
