/*
 * Turns a broken barrel into loose physics pieces. For each piece, make has getPart take one out
 * of the objects group and set its variety, then makeFromPart builds the body from a named part of
 * the ragdoll model and shows the matching frame. The pieces enter the group and the body registry
 * in list order once they are all built.
 */
#include "game/objects/BarrelPart.h"

#include "game/controllers/BodyController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorMath.h"

BarrelPart::BarrelPart() {
    InstanceCount::constructed("BarrelPart");
    tag = int32_t(Kind::BARREL_PART);
    collisionFlag = Flag::FRAGMENT;
    layer = Universe::LAYER_OBJECTS;
}

std::string BarrelPart::getStat() {
    return InstanceCount::getStat("BarrelPart");
}

BarrelPart* BarrelPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    BarrelPart* p = takeOrMake<BarrelPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BARREL_PART));
    // Being out of the group also means the next getPart call cannot hand out the same piece. The
    // variety is set before makeFromPart, which uses it as the frame number.
    if (u) u->objectsGroup.remove(p); // out of its slot: make adds it back in drawing order
    p->variety = v;
    return p;
}

VorBody* BarrelPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                  int32_t t) {
    if (_animations.find("def") == _animations.end()) addAnimFromCache(Art::BARREL_PARTS, "def", true);
    switchAnimation("def");
    smoothing = G::smoothing;
    gotoAndStop(variety);
    setAlpha(1);
    // The random extra keeps pieces made together from all expiring at the same moment.
    _lifeTime = LIFE_TIME + VorMath::randomRangeInt(0, 100);
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, t);
}

std::vector<BarrelPart*> BarrelPart::make(const std::string& variety, double x, double y, double angle) {
    std::vector<BarrelPart*> pieces;
    auto piece = [&](uint32_t v, const char* part) {
        BarrelPart* p = getPart(v);
        p->setModel(ModelCollection::BARREL_RAGDOLL);
        p->makeFromPart(part, x, y, angle, 1);
        pieces.push_back(p);
    };
    if (variety == "basic") {
        piece(TOP, "top");
        piece(BOTTOM, "bottom");
    } else {
        piece(BOTTOM_FUEL, "bottom");
    }
    Universe* u = G::universe;
    for (BarrelPart* p : pieces) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return pieces;
}
