/*
 * Places looping background decorations: make takes a pooled or new object and sets its direction,
 * speed, position and look again, so a reused one does not keep its earlier settings.
 */
#include "game/objects/StaticObject.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/objects/BasicObject.h"

// Counts constructions only: a pooled object taken again does not raise it, and nothing here
// lowers it.
int32_t StaticObject::_count = 0;

StaticObject::StaticObject() {
    ++_count;
    tag = int32_t(Kind::STATIC_OBJECT);
    layer = Universe::LAYER_BG_OBJECTS;
    addAnimFromCache(Art::WALL_FAN_BIG, WALL_FAN_BIG);
}

std::string StaticObject::getStat() {
    return std::to_string(_count) + " - StaticObject";
}

StaticObject* StaticObject::make(const std::string& look, double x, double y, bool rev, double speed) {
    Universe* u = G::universe;
    StaticObject* o = BasicObject::takeOrMake<StaticObject>(u ? &u->bgObjectsGroup : nullptr,
                                                            int32_t(Kind::STATIC_OBJECT));
    o->reverse = rev;
    o->defAnimationSpeed = speed;
    o->animSpeed = G::getAnimSpeed(speed);
    o->setPosition(x, y);
    o->create();
    o->switchAnimation(look);
    o->repeat = true;
    o->play();
    return o;
}
