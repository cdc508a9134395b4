#pragma once
// The curtain of the heads-up display: a full curtain, or the letterbox of a scene.
// So far only its kind; the curtain comes with the display.
#include <cstdint>

class Shutter {
public:
    static constexpr uint32_t BASIC = 1;
    static constexpr uint32_t CUT_SCENE = 2;

    virtual ~Shutter() = default;

    uint32_t kind = BASIC;
};
