#pragma once
// A yellow, green or blue key lying in the world, taken by touch into the inventory bar,
// where the key locks look for it. Pooled in the objects layer by its tag.
#include "game/objects/BasicThing.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class ThingColorKey : public BasicThing {
public:
    // The name the flying item and the display know a key by.
    static constexpr const char* NAME = "color_key";

    ThingColorKey();
    ~ThingColorKey() override = default;

    // The key of the id (1 yellow, 2 green, 3 blue) at (x, y), turned by angle degrees and
    // pushed by the impulse (pixel units).
    static ThingColorKey* make(uint32_t keyId, double x, double y, double angle, const VorPoint& impulse);
    // The key id of a colour name: "yellow" 1, "green" 2, "blue" 3, anything else yellow.
    static uint32_t getKind(const std::string& colour);
    static std::string getStat();

    void create() override;
    void update() override;
    void kill() override;
    void collect() override;
};
