/*
 * Breaks a big crate into five boards. make takes a board per variety, builds it from the model
 * body of that name, links the boards with five joints, then adds them to the objects group and
 * the body registry. The boards must have their bodies before the joints are made, so these are
 * separate loops.
 */
#include "game/objects/BoxBigPart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "vorrel/VorMath.h"

int32_t BoxBigPart::_count = 0;

BoxBigPart::BoxBigPart() {
    ++_count;
    tag = int32_t(Kind::BOX_BIG_PART);
    collisionFlag = Flag::FRAGMENT;
    layer = Universe::LAYER_OBJECTS;
}

std::string BoxBigPart::getStat() {
    return std::to_string(_count) + " - BoxBigPart";
}

BoxBigPart* BoxBigPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    BoxBigPart* p = takeOrMake<BoxBigPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BOX_BIG_PART));
    if (u) u->objectsGroup.remove(p); // out of its slot: make adds it back in drawing order
    p->variety = v;
    return p;
}

// Relies on the variety set by getPart for the frame, and on the model set by make for the base
// call. Alpha and lifetime are renewed here because a reused board keeps its old values.
VorBody* BoxBigPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                  int32_t t) {
    if (_animations.find("def") == _animations.end()) addAnimFromCache(Art::BOX_BIG_PARTS, "def", true);
    gotoAndStop(variety);
    setAlpha(1);
    smoothing = G::smoothing;
    // The random extra of up to 100 gives the boards different lifetimes, so they need not all go
    // at once.
    _lifeTime = LIFE_TIME + VorMath::randomRangeInt(0, 100);
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, t);
}

std::vector<BoxBigPart*> BoxBigPart::make(double x, double y, double angle) {
    static const char* const ALIASES[5] = {"top", "right", "bottom", "left", "center"};
    std::vector<BoxBigPart*> pieces;
    for (uint32_t v = TOP; v <= CENTER; ++v) {
        BoxBigPart* p = getPart(v);
        p->setModel(ModelCollection::BOX_BIG_RAGDOLL);
        // Varieties start at 1 and the names at 0: RIGHT is 2 and reads entry 1, "right".
        p->makeFromPart(ALIASES[v - 1], x, y, angle, 1);
        pieces.push_back(p);
    }
    BoxBigPart* first = pieces[0];
    Universe* u = G::universe;
    struct Link {
        const char* joint;
        size_t a, b;
    };
    // Indices into pieces. The first four links close a ring, top to left, right to top, bottom to
    // right and left to bottom; the centre hangs on the left board alone, so it comes free when
    // that one joint tears.
    static const Link LINKS[5] = {{"jointTop", 0, 3}, {"jointRight", 1, 0}, {"jointBottom", 2, 1},
                                  {"jointLeft", 3, 2}, {"jointCenter", 4, 3}};
    for (const Link& l : LINKS) {
        VorJoint* j = first->makeJointFromPart(l.joint, pieces[l.a], pieces[l.b], x, y, angle, 1);
        if (u && u->joints) u->joints->add(j, STRENGTH_OF_JOINT);
    }
    for (BoxBigPart* p : pieces) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return pieces;
}
