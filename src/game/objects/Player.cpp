#include "game/objects/Player.h"

#include "game/core/G.h"
#include "game/core/Universe.h"

#include <memory>

Player* Player::make(double x, double y, int32_t facing) {
    (void)facing;
    Universe* world = G::universe;
    if (!world) return nullptr;
    Player* hero = nullptr;
    for (VorObject* m : world->objectsGroup.members)
        if ((hero = dynamic_cast<Player*>(m))) break;
    if (!hero) hero = world->addToLayer(std::make_unique<Player>(), Universe::LAYER_OBJECTS);
    if (hero->exists) hero->kill();
    hero->VorObject::reset(x, y);
    hero->dead = false;
    G::player = hero;
    return hero;
}
