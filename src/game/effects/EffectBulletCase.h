#pragma once
// A cartridge case thrown out of the hero's gun, backwards and up, turning as it falls.
// Kinds are the decimal text of the bullet variety ("1", "2", "3"). Effects layer; dies at
// the end of its animation and touches nothing.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <cstdint>

class EffectBulletCase : public BasicEffect {
public:
    EffectBulletCase();

    static EffectBulletCase* make(uint32_t kind, double x, double y, double scaleX = 1);
    const VorPoint& step() const { return _speed; }
    double turn() const { return _rotation; }

    void create() override;
    void update() override;

protected:
    VorPoint _speed;
    double _rotation = 0;
};
