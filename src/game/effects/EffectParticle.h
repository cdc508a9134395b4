#pragma once
// A flying piece of a head blown apart by a head shot: one frame of a sheet of pieces,
// falling under its weight and slowed sideways, fading out half a second of world time
// after it was made.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class EffectParticle : public BasicEffect {
public:
    static constexpr const char* ZOMBIE_PARTS = "zombie_parts";
    static constexpr const char* ROBOT_PARTS = "robot_parts";

    int32_t weight = 3000;

    EffectParticle();

    // A piece of the sheet `kind` showing `frame` at world (x, y); with a velocity it moves
    // and spins by `spin` degrees per unit of the framework's clock.
    static EffectParticle* make(const std::string& kind, uint32_t frame, double x, double y,
                                const VorPoint* velocity = nullptr, double spin = 0);

    void create() override;
    void update() override;

protected:
    double _birthTime = 0;
    double _lifeTime = 0.5;
};
