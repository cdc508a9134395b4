#pragma once
// A standing figure of a level without a brain: the driver on the hero's side, the professor
// and the miner. It stands braked on its foot wheel (the joint's limit on from the start) and
// plays its standing animation; scenes reach it by its alias (the camera, kill, health, its
// action, which alerts it for good). A bullet, a blow, a blast or a crush that uses up its
// health of 1 (times the level's difficultCoef) makes it vanish at its next update, leaving
// nothing behind: no ragdoll, loot, sound, statistic or report. Blows bleed.
//
// Each class fixes its tag, group, collision category, model, clip and animation speed in
// its constructor. Pooled in the objects layer by tag (make).
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class BasicBystander : public BasicCreature {
public:
    static constexpr double HEALTH = 1;
    static constexpr double DAMAGE = 0.3;

    ~BasicBystander() override;

    void create() override;
    // When dead: it vanishes (kill), nothing else.
    void makeDeadBody() override;

protected:
    BasicBystander(uint32_t kindTag, uint32_t faction, const char* category, const char* model,
                   const char* clip, double speed);
    // The pooled figure of class T for the tag, facing left (1) or right (-1) at (x, y), created.
    template <class T> static T* makeFigure(uint32_t poolTag, double x, double y, int32_t facing) {
        Universe* u = G::universe;
        T* f = takeOrMake<T>(u ? &u->objectsGroup : nullptr, int32_t(poolTag));
        f->scale.x = facing < 0 ? -1 : 1;
        f->setPosition(x, y);
        f->create();
        return f;
    }
};
