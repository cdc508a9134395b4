/*
 * Keeps coloured keys in the world as pooled physics objects. The key id is stored in variety and
 * also chosen as the animation frame, so id 2 stops on frame 2. make sets both before create
 * builds the box and registers the key; collect passes them to flyAway.
 */
#include "game/objects/ThingColorKey.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/gui/InventoryItem.h"
#include "game/helpers/InstanceCount.h"

ThingColorKey::ThingColorKey() {
    InstanceCount::constructed("ThingColorKey");
    tag = int32_t(Kind::COLOR_KEY);
    collisionFlag = Flag::THING;
    layer = Universe::LAYER_OBJECTS;
    canTransported = true;
    addAnimFromCache(Art::COLOR_KEY, "def", true);
    stop();
    makeHighlight();
}

std::string ThingColorKey::getStat() {
    return InstanceCount::getStat("ThingColorKey");
}

uint32_t ThingColorKey::getKind(const std::string& colour) {
    if (colour == "green") return InventoryItem::GREEN_KEY;
    if (colour == "blue") return InventoryItem::BLUE_KEY;
    return InventoryItem::YELLOW_KEY;
}

ThingColorKey* ThingColorKey::make(uint32_t keyId, double x, double y, double angle, const VorPoint& impulse) {
    Universe* u = G::universe;
    ThingColorKey* key = takeOrMake<ThingColorKey>(u ? &u->objectsGroup : nullptr, int32_t(Kind::COLOR_KEY));
    key->variety = keyId;
    // ThingColorKey::create picks no frame itself, so without this a pooled key could show its
    // former colour.
    key->gotoAndStop(keyId);
    key->angle = angle;
    key->setPosition(x, y);
    key->create();
    key->applyImpulse(impulse);
    return key;
}

void ThingColorKey::create() {
    makeBox(16, 8);
    BasicObject::create();
    registerThing();
}

void ThingColorKey::update() {
    updateHighlight();
    BasicObject::update();
}

void ThingColorKey::kill() {
    // Undoes the registerThing call in create, so a killed key waiting in the pool is no longer
    // listed.
    unregisterThing();
    BasicObject::kill();
}

void ThingColorKey::collect() {
    if (!exists) return;
    flyAway(Media::THING_COLLECT, NAME, variety, currentFrame);
}
