#pragma once
// Clip lists the picture tools render ahead.
#include <vector>

class ShotClips {
public:
    ShotClips() = delete;

    // What the effect classes name in their constructors, for each names all its kinds:
    // explosions, smoke, fire and dust, particles, flashes, muzzle fire, impact splashes and
    // cartridge cases. A scene that makes any effect renders these.
    static const std::vector<const char*>& effects();
};
