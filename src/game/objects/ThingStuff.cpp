/*
 * Keeps aid kits and armour in the world as pooled physics objects. The current animation is what
 * tells the items apart: make switches to the name before create, and collect reads the name back
 * for flyAway. Both share one box size, so create needs nothing from the name.
 */
#include "game/objects/ThingStuff.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"

ThingStuff::ThingStuff() {
    InstanceCount::constructed("ThingStuff");
    tag = int32_t(Kind::STUFF);
    collisionFlag = Flag::THING;
    layer = Universe::LAYER_OBJECTS;
    canTransported = true;
    addAnimFromCache(Art::AIDKIT, AIDKIT, true);
    addAnimFromCache(Art::ARMOR, ARMOR);
    makeHighlight();
}

std::string ThingStuff::getStat() {
    return InstanceCount::getStat("ThingStuff");
}

ThingStuff* ThingStuff::make(const std::string& name, double x, double y, double angle, const VorPoint& impulse) {
    Universe* u = G::universe;
    ThingStuff* item = takeOrMake<ThingStuff>(u ? &u->objectsGroup : nullptr, int32_t(Kind::STUFF));
    // Also overwrites the look a pooled item had in its earlier life, as aid kits and armour share
    // one pool.
    item->switchAnimation(name);
    item->angle = angle;
    item->setPosition(x, y);
    item->create();
    item->applyImpulse(impulse);
    return item;
}

void ThingStuff::create() {
    makeBox(16, 16);
    BasicObject::create();
    registerThing();
}

void ThingStuff::update() {
    updateHighlight();
    BasicObject::update();
}

void ThingStuff::kill() {
    unregisterThing();
    BasicObject::kill();
}

void ThingStuff::collect() {
    if (!exists) return;
    flyAway(Media::THING_COLLECT, currentAnimationName(), 0);
}
