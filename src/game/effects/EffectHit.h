#pragma once
// The splash of a bullet hitting ground, wood, flesh, metal or toxic matter (7 kinds),
// flipped vertically about half of the time. Effects layer; dies at the end of its animation.
#include "game/effects/BasicEffect.h"

#include <string>

class EffectHit : public BasicEffect {
public:
    static constexpr const char* BASIC = "basic";
    static constexpr const char* WOOD = "wood";
    static constexpr const char* ENEMY = "enemy";
    static constexpr const char* TOXIC_ENEMY = "tenemy";
    static constexpr const char* MEAT = "meat";
    static constexpr const char* METAL = "metal";
    static constexpr const char* TOXIC = "toxic";

    EffectHit();

    static EffectHit* make(const std::string& kind, double x, double y, double angle = 0, double scaleX = 1);
};
