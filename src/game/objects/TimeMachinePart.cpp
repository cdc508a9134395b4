/*
 * Builds the capsule's debris from the named bodies of one ragdoll model. make() first shapes and
 * places all the pieces, then joins them, and last enters them in the objects group and the body
 * registry, so a piece is listed there once its joints are made.
 */
#include "game/objects/TimeMachinePart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorMath.h"

TimeMachinePart::TimeMachinePart() {
    InstanceCount::constructed("TimeMachinePart");
    tag = int32_t(Kind::TIME_MACHINE_PART);
    collisionFlag = Flag::FRAGMENT;
    layer = Universe::LAYER_OBJECTS;
}

std::string TimeMachinePart::getStat() {
    return InstanceCount::getStat("TimeMachinePart");
}

TimeMachinePart* TimeMachinePart::getPart(uint32_t v) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->objectsGroup : nullptr;
    TimeMachinePart* p = takeOrMake<TimeMachinePart>(g, int32_t(Kind::TIME_MACHINE_PART));
    // make() adds the piece back when the whole set is joined.
    if (g) g->remove(p);
    p->variety = v;
    return p;
}

VorBody* TimeMachinePart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                       int32_t t) {
    (void)scaleX;
    if (_animations.find("def") == _animations.end()) addAnimFromCache(Art::TIME_MACHINE_PARTS, "def", true);
    switchAnimation("def");
    smoothing = G::smoothing;
    // The variety doubles as the frame, so getPart() must have set it before this runs.
    gotoAndStop(variety);
    setAlpha(1);
    // The random extra of 0 to 100 keeps the pieces from all expiring together.
    _lifeTime = LIFE_TIME + VorMath::randomRangeInt(0, 100);
    setModel(ModelCollection::TIME_MACHINE_RAGDOLL);
    return BasicPart::makeFromPart(alias, px, py, a, 1, t);
}

std::vector<TimeMachinePart*> TimeMachinePart::make(double x, double y, double angle) {
    static const char* const BODIES[5] = {"bottom", "left", "topLeft", "top", "door"};
    std::vector<TimeMachinePart*> pieces;
    for (uint32_t v = BOTTOM; v <= DOOR; ++v) {
        TimeMachinePart* p = getPart(v);
        p->makeFromPart(BODIES[v - 1], x, y, angle, 1);
        pieces.push_back(p);
    }
    struct Link {
        const char* joint;
        size_t a, b;
    };
    // The numbers index pieces, one less than the variety: joint2 ties 1, the left wall, to 2, the
    // top-left corner. The walls form a chain from bottom to top, and the door hangs on the bottom
    // alone.
    static const Link LINKS[4] = {{"joint1", 0, 1}, {"joint2", 1, 2}, {"joint3", 2, 3}, {"joint4", 0, 4}};
    Universe* u = G::universe;
    TimeMachinePart* first = pieces.front();
    for (const Link& l : LINKS) {
        VorJoint* j = first->makeJointFromPart(l.joint, pieces[l.a], pieces[l.b], x, y, angle, 1);
        if (u && u->joints && j) u->joints->add(j, STRENGTH_OF_JOINT);
    }
    for (TimeMachinePart* p : pieces) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return pieces;
}
