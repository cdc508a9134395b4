/*
 * Makes the two halves of a broken plank. make takes both parts from the pool or creates them,
 * places them from the plank model, joins them, and then puts them into the drawing group and the
 * body registry. Without a world the pieces and the joint are still made but not registered.
 */
#include "game/objects/WoodPart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "vorrel/VorMath.h"

int32_t WoodPart::_count = 0;

WoodPart::WoodPart() {
    ++_count;
    tag = int32_t(Kind::WOOD_PART);
    collisionFlag = Flag::FRAGMENT;
    layer = Universe::LAYER_OBJECTS;
}

std::string WoodPart::getStat() {
    return std::to_string(_count) + " - WoodPart";
}

WoodPart* WoodPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    WoodPart* p = takeOrMake<WoodPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::WOOD_PART));
    if (u) u->objectsGroup.remove(p); // out of its slot: make adds it back in drawing order
    p->variety = v;
    return p;
}

VorBody* WoodPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                int32_t t) {
    // A reused part already holds the animation, so it is added on first use alone.
    if (_animations.find("def") == _animations.end()) addAnimFromCache(Art::WOOD_PARTS, "def", true);
    // weak must be set before this call: sound halves draw a frame from 1 to 4, weak ones from 5
    // to 8.
    gotoAndStop(VorMath::randomRangeInt(1, 4) + (weak ? 4 : 0));
    setAlpha(1);
    smoothing = G::smoothing;
    // The random extra lets the two halves run out at different moments.
    _lifeTime = LIFE_TIME + VorMath::randomRangeInt(0, 100);
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, t);
}

std::vector<WoodPart*> WoodPart::make(double x, double y, double angle, bool weak) {
    std::vector<WoodPart*> pieces;
    for (const char* alias : {"part1", "part2"}) {
        WoodPart* p = getPart(uint32_t(pieces.size() + 1));
        p->weak = weak;
        p->setModel(ModelCollection::WOOD_RAGDOLL);
        p->makeFromPart(alias, x, y, angle, 1);
        pieces.push_back(p);
    }
    Universe* u = G::universe;
    // Needs both pieces placed, so it follows the loop.
    VorJoint* j = pieces[0]->makeJointFromPart("joint", pieces[0], pieces[1], x, y, angle, 1);
    if (u && u->joints) u->joints->add(j, STRENGTH_OF_JOINT);
    for (WoodPart* p : pieces) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return pieces;
}
