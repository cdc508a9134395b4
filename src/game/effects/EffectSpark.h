#pragma once
// A particle flying by its own step in pixels per update, with gravity and damping, turned
// along its flight on one update in three: sparks of five colours, blood of both colours,
// toxic blobs, glints, trails and bubbles (14 kinds). Front effects; dies at the end of its
// animation.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorVector.h"

#include <cstdint>
#include <string>

class EffectSpark : public BasicEffect {
public:
    static constexpr const char* ORANGE = "orange";
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* BLUE = "blue";
    static constexpr const char* PINK = "pink";
    static constexpr const char* GREEN = "green";
    static constexpr const char* BLOOD = "blood";
    static constexpr const char* TOXIC_BLOOD = "tblood";
    static constexpr const char* TOXIC_BLOB = "tblob";
    static constexpr const char* HEALING = "healing";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* ROCKET_SMOKE = "rocket_smoke";
    static constexpr const char* FLARE_BLOB = "flare_blob";
    static constexpr const char* FIREBALL_SMOKE = "fireball_smoke";
    static constexpr const char* BUBBLE = "bubble";

    EffectSpark();

    // A spark of the kind at world (x, y) turned by angle, facing by scaleX; the velocity (a
    // step in pixels per update) is copied.
    static EffectSpark* make(const std::string& kind, double x, double y, double angle = 0, double scaleX = 1,
                             const VorPoint* velocity = nullptr);
    // Drifts and slows down without falling.
    void disableGravity() { _gravityEnable = false; }
    // Keeps the angle make gave it.
    void disableRotation() { _rotationEnable = false; }
    const VorVector& step() const { return _speed; }

    void create() override;
    void update() override;

protected:
    VorVector _speed;
    bool _gravityEnable = true;
    bool _rotationEnable = true;
    int32_t _delay = 0;
};
