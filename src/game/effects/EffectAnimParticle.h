#pragma once
// Smoke, fire, dust and falling leaves: 20 kinds, pooled in the foreground-objects, sorted
// or background-effects group by the kind, drawn only on screen (but "smokeBack"). Every
// make clears what an earlier use changed. Dies at the end of its animation.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class EffectAnimParticle : public BasicEffect {
public:
    static constexpr const char* SMOKE_BIG_WHITE = "smokeBigWhite";
    static constexpr const char* SMOKE_BIG_GRAY = "smokeBigGray";
    static constexpr const char* SMOKE_WHITE = "smokeWhite";
    static constexpr const char* SMOKE_GRAY = "smokeGray";
    static constexpr const char* SMALL_FIRE = "smallFire";
    static constexpr const char* SMALL_SMOKE = "smallSmoke";
    static constexpr const char* SMALL_DUST = "smallDust";
    static constexpr const char* BIG_FIRE = "bigFire";
    static constexpr const char* BIG_SMOKE = "bigSmoke";
    static constexpr const char* BIG_DUST = "bigDust";
    static constexpr const char* TINY_FIRE = "tinyFire";
    static constexpr const char* TINY_DUST = "tinyDust";
    static constexpr const char* ROCK_DUST = "rockDust";
    static constexpr const char* DUST1 = "dust1";
    static constexpr const char* DUST2 = "dust2";
    static constexpr const char* DUST_SMALL1 = "dustSmall1";
    static constexpr const char* DUST_SMALL2 = "dustSmall2";
    static constexpr const char* DUST_SMALL3 = "dustSmall3";
    static constexpr const char* BACK_SMOKE = "smokeBack";
    static constexpr const char* LEAF = "particleLeaf";

    struct KindInfo {
        const char* kind;
        const char* art;
        uint32_t layer;
    };
    static const KindInfo KINDS[20];
    static const KindInfo* info(const std::string& kind);

    EffectAnimParticle();

    // A pooled particle of the kind at world (x, y) facing by scaleX; with a velocity it
    // moves (the point is copied unchanged).
    static EffectAnimParticle* make(const std::string& kind, double x, double y, double scaleX = 1,
                                    const VorPoint* velocity = nullptr);
    // The number of constructions, " - " and the class name.
    static std::string getStat();

    void create() override;

private:
    static int32_t _count;
};
