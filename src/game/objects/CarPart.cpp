/*
 * Builds the debris of a wrecked car: seven pieces, tied together by six joints. make runs the
 * whole path: getPart finds or makes a piece, makeFromPart shapes it from the car ragdoll model,
 * then the joints are made between finished bodies, and last the pieces enter the objects group
 * and the body registry. Pieces are reused, so frame, alpha and lifetime are set again each time.
 */
#include "game/objects/CarPart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"

#include <tuple>

CarPart::CarPart() {
    InstanceCount::constructed("CarPart");
    tag = int32_t(Kind::CAR_PART);
    layer = Universe::LAYER_OBJECTS;
    _isAdded = true; // make puts the pieces into the objects group in its own order
}

std::string CarPart::getStat() {
    return InstanceCount::getStat("CarPart");
}

CarPart* CarPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->objectsGroup : nullptr;
    CarPart* p = nullptr;
    // The kind is shared with other pieces and the wheels: only a car's piece will do.
    if (g)
        for (VorObject* m : g->members)
            if (m && !m->exists && m->tag == int32_t(Kind::CAR_PART))
                if ((p = dynamic_cast<CarPart*>(m))) break;
    if (!p) p = own(g, std::make_unique<CarPart>());
    // A piece outside the group cannot be found by the next search, so the two wheels are sure to
    // be different objects.
    if (g) g->remove(p);
    p->variety = v;
    return p;
}

VorBody* CarPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX, int32_t t) {
    (void)t;
    // A reused piece already shows "def", so the animation is added just once.
    if (currentAnimationName() != "def") addAnimFromCache(Art::CAR_PARTS, "def", true);
    smoothing = G::smoothing;
    // The variety is also the frame, so getPart must have set it before this call.
    gotoAndStop(variety);
    setAlpha(1);
    _lifeTime = LIFE_TIME;
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, int32_t(Kind::CAR_PART));
}

std::vector<CarPart*> CarPart::make(double x, double y, double angle, double scaleX) {
    // Just the sign of scaleX counts: -0.5 gives -1, while 2 and 0 both give 1.
    const int32_t sx = scaleX < 0 ? -1 : 1;
    auto piece = [&](uint32_t v, const char* alias) {
        CarPart* p = getPart(v);
        p->setModel(ModelCollection::CAR_RAGDOLL);
        p->makeFromPart(alias, x, y, angle, sx);
        return p;
    };
    CarPart* bodyBack = piece(BODY_BACK, "bodyBack");
    CarPart* bodyFront = piece(BODY_FRONT, "bodyFront");
    CarPart* capotFront = piece(CAPOT_FRONT, "capotFront");
    CarPart* capotBack = piece(CAPOT_BACK, "capotBack");
    CarPart* weapon = piece(WEAPON, "weapon");
    CarPart* wheelFront = piece(WHEEL, "wheelFront");
    CarPart* wheelBack = piece(WHEEL, "wheelBack");

    Universe* u = G::universe;
    const std::tuple<const char*, CarPart*, CarPart*> joints[] = {
        {"bodyJoint", bodyBack, bodyFront},     {"capotFrontJoint", bodyFront, capotFront},
        {"capotBackJoint", bodyBack, capotBack}, {"weaponJoint", capotBack, weapon},
        {"wheelBack", bodyBack, wheelBack},      {"wheelFront", bodyFront, wheelFront}};
    // The weapon hangs on capotBack, not on a body half, so it comes loose with that piece.
    for (const auto& [name, a, b] : joints) {
        VorJoint* j = bodyBack->makeJointFromPart(name, a, b, x, y, angle, sx);
        if (u && u->joints && j) u->joints->add(j, JOINT_STRENGTH, "none", "none");
    }
    // Here the weapon goes in before capotBack; the returned list has them the other way round.
    for (CarPart* p : {bodyBack, bodyFront, capotFront, weapon, capotBack, wheelBack, wheelFront}) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return {bodyBack, bodyFront, capotFront, capotBack, weapon, wheelBack, wheelFront};
}
