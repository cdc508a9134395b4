#pragma once
// The pick-ups lying in the world (coins, ammunition, keys, small items). Each registers in
// its create and leaves in its kill; once a world update the hero collects those he touches.
#include "game/controllers/BasicController.h"

class BasicThing;

class ThingController : public BasicController<BasicThing*> {
public:
    // Pixels: a thing nearer than this to the hero's position is collected.
    static constexpr double COLLECT_DISTANCE = 33;

    explicit ThingController(Universe* universe);

    // Into the first empty slot, else appended.
    void add(BasicThing* thing);
    // Empties the first slot holding the thing (with cut, the slot is cut out); nothing when absent.
    void remove(BasicThing* thing, bool cut = false);
    // collect() of every thing nearer than 33 pixels to the hero, while the world's player is
    // the living hero (not while he drives).
    void update() override;
};
