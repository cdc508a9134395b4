#include "runtime/Random.h"

#include <optional>
#include <random>

namespace rt {

namespace {
// Made on first use, from the system's entropy unless a seed was given first.
std::optional<std::mt19937>& generator() {
    static std::optional<std::mt19937> g;
    return g;
}
} // namespace

double uniformRandom() {
    auto& g = generator();
    if (!g) g.emplace(std::random_device{}());
    return std::uniform_real_distribution<double>(0.0, 1.0)(*g);
}

void seedRandom(uint32_t seed) {
    generator().emplace(seed);
}

} // namespace rt
