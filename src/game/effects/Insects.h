#pragma once
// A swarm of glowing flies over a rectangle of the level: create releases `count` flies
// (pink ones for the colour "pink", the other kind for any other word) at random points of
// the rectangle, and every 10 to 20 seconds each gets a new random target, speed and turn
// rate; they steer themselves. Killing the swarm kills its flies. An alias call does nothing.
#include "game/invisible/InvisibleObject.h"

#include <cstdint>
#include <string>
#include <vector>

class EffectMagicFly;

class Insects : public InvisibleObject {
public:
    Insects(double x = 0, double y = 0, double width = 0, double height = 0);

    std::string color = "pink";
    int32_t count = 1;

    // The fly frame of the colour: 1 pink, 2 any other.
    uint32_t variety() const { return color == "pink" ? 1 : 2; }
    // Releases the flies and registers.
    void create() override;
    void update() override;
    // Kills every fly that still exists, then leaves the registry.
    void kill() override;
    const std::vector<EffectMagicFly*>& flies() const { return _flies; }

private:
    VorPoint randomPoint() const;
    std::vector<EffectMagicFly*> _flies; // pooled effects, owned by their layer
    double _changeDelay = 0;
};
