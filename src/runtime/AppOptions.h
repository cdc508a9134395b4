#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

// How an App is made. The frame rate is the stage's first one (frames per second).
struct AppOptions {
    int width = 800, height = 600; // stage pixels, also the window's first size
    std::string title = "Haldrun 2";
    bool headless = false; // no window: a driven clock, nothing presented
    double frameRate = 35;
    // The windowed loop's millisecond clock and its wait between turns; empty = SDL's ticks
    // and delay. Tests hand in a clock they move themselves, so that a run does not depend
    // on how busy the machine is.
    std::function<uint64_t()> ticks;
    std::function<void(uint32_t ms)> sleep;
};

} // namespace rt
