#pragma once
#include <string>

namespace rt {

// How an App is made. The frame rate is the stage's first one (frames per second).
struct AppOptions {
    int width = 800, height = 600; // stage pixels, also the window's first size
    std::string title = "Haldrun 2";
    bool headless = false; // no window: a driven clock, nothing presented
    double frameRate = 35;
};

} // namespace rt
