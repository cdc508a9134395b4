#pragma once
// Explosions, blows, head-shot splashes, joint breaks, the healing glow and vehicle
// exhaust smoke: 19 kinds, each with its animation, pool group and speed. Pooled in the
// effects or the front-effects group by the kind; a member stays in the group it first
// joined. Dies at the end of its animation.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class EffectExplosion : public BasicEffect {
public:
    static constexpr const char* BASIC = "basic";
    static constexpr const char* BIG = "big";
    static constexpr const char* BLOW = "blow";
    static constexpr const char* ELECTRO_SHOCK = "electroShock";
    static constexpr const char* FALLING_DUST = "fallingDust";
    static constexpr const char* ROCK = "rock";
    static constexpr const char* BOMB = "bomb";
    static constexpr const char* HEADSHOT1 = "headshot1";
    static constexpr const char* HEADSHOT1_GREEN = "headshot1_green";
    static constexpr const char* HEADSHOT2 = "headshot2";
    static constexpr const char* JOINT = "joint";
    static constexpr const char* TOXIC = "toxic";
    static constexpr const char* TOXIC_SMALL = "toxic_small";
    static constexpr const char* BLOOD_SMALL = "blood_small";
    static constexpr const char* FLARE = "flare";
    static constexpr const char* MINI = "mini";
    static constexpr const char* HEALING = "healing";
    static constexpr const char* TRUCK_SMOKE = "truck_smoke";
    static constexpr const char* TROLLEY_SMOKE = "trolley_smoke";

    // One row of the kinds: name, animation key, whether it lives in the front effects, speed.
    struct KindInfo {
        const char* kind;
        const char* art;
        bool front;
        double speed;
    };
    static const KindInfo KINDS[19];
    // The row of a kind, or null.
    static const KindInfo* info(const std::string& kind);

    EffectExplosion();

    // Shows a pooled explosion of the kind at world (x, y), turned by angle degrees; mirror 0
    // mirrors it horizontally (any other value does not). A velocity point is halved in
    // place and copied; the effect moves only when the caller turns `moves` on. Throws the
    // missing-animation error for a kind not in the table.
    static EffectExplosion* make(const std::string& kind, double x, double y, double angle = 0,
                                 int32_t mirror = 1, VorPoint* velocity = nullptr);
    // The pool lookup of make: a free member of the kind's group, else a new one.
    static EffectExplosion* getFree(const std::string& kind);

    // Layer and speed of the animation now selected, then the base creation.
    void create() override;
};
