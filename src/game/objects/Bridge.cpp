/*
 * Makes bridge pieces for the foreground objects group, reusing a free one where it can. make sets
 * look, angle and place before create, which adds the collision shape if needed and shows the
 * frame of that look.
 */
#include "game/objects/Bridge.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "vorrel/physics/VorShape.h"

int32_t Bridge::_count = 0;

Bridge::Bridge() {
    ++_count;
    tag = int32_t(Kind::BRIDGE);
    collisionFlag = Flag::BRIDGE;
    layer = Universe::LAYER_FG_OBJECTS;
    addAnimFromCache(Art::BRIDGE, "def", true);
}

std::string Bridge::getStat() {
    return std::to_string(_count) + " - Bridge";
}

Bridge* Bridge::make(uint32_t look, double x, double y, double angle) {
    Universe* u = G::universe;
    Bridge* b = takeOrMake<Bridge>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::BRIDGE));
    b->variety = look;
    b->angle = angle;
    b->setPosition(x, y);
    b->create();
    return b;
}

void Bridge::create() {
    // A reused bridge keeps its shape, so this 50 by 12 box is built only the first time.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(50);
        s->setHeight(12);
        s->setDensity(0.2);
        s->setFriction(0.5);
        s->setRestitution(0.1);
        setShapes({s});
    }
    BasicObject::create();
    // The look is the frame number, applied on each create because a reused bridge may have had
    // another.
    gotoAndStop(variety);
}
