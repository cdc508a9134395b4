#pragma once
// A coloured light flash drawn with the overlay blend (5 colours). Only while bitmap
// smoothing (the quality option) is on: make returns none otherwise. Front effects; dies
// at the end of its animation.
#include "game/effects/BasicEffect.h"

#include <string>

class EffectFlash : public BasicEffect {
public:
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* BLUE = "blue";
    static constexpr const char* GREEN = "green";
    static constexpr const char* RED = "red";
    static constexpr const char* PURPLE = "purple";

    EffectFlash();

    // A flash at world (x, y) at scale 1, or null while smoothing is off.
    static EffectFlash* make(const std::string& kind, double x, double y);
    // Scales the flash to cover width by height pixels of its current frame.
    void setSize(double width, double height);
};
