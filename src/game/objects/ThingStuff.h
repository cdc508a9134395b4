#pragma once
// An aid kit or a body armour lying in the world, always taken by touch: the aid kit goes
// to the inventory bar, the armour to the hero. Pooled in the objects layer by its tag.
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <string>

class ThingStuff : public BasicThing {
public:
    // Its two animations, and the names the flying item and the display know them by.
    static constexpr const char* AIDKIT = "aidkit";
    static constexpr const char* ARMOR = "armor";

    ThingStuff();
    ~ThingStuff() override = default;

    // The item of the animation name ("aidkit" or "armor"; another name throws) at (x, y),
    // turned by angle degrees and pushed by the impulse (pixel units).
    static ThingStuff* make(const std::string& name, double x, double y, double angle, const VorPoint& impulse);
    static std::string getStat();

    void create() override;
    void update() override;
    void kill() override;
    void collect() override;
};
