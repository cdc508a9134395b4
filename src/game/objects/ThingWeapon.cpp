#include "game/objects/ThingWeapon.h"

#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"

#include <memory>

ThingWeapon::ThingWeapon() {
    tag = int32_t(Kind::WEAPON);
}

ThingWeapon* ThingWeapon::make(uint32_t kind, double x, double y, double angle, const VorPoint& impulse) {
    (void)impulse;
    Universe* world = G::universe;
    if (!world) return nullptr;
    auto* thing =
        dynamic_cast<ThingWeapon*>(world->getAvailFrom(Universe::LAYER_OBJECTS, int32_t(Kind::WEAPON)));
    if (!thing) thing = world->addToLayer(std::make_unique<ThingWeapon>(), Universe::LAYER_OBJECTS);
    thing->kind = kind;
    thing->angle = angle;
    thing->VorObject::reset(x, y);
    return thing;
}
