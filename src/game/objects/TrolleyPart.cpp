/*
 * Builds the wreck of a trolley as five jointed bodies from one ragdoll model. TrolleyPart::make
 * gets each piece from getPart, gives it the model, builds its body, joins the pieces and only
 * then enters them in the objects group and the body registry. The pieces are pooled by tag, so
 * getPart may return one that was used in an earlier wreck.
 */
#include "game/objects/TrolleyPart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"

#include <tuple>

TrolleyPart::TrolleyPart() {
    InstanceCount::constructed("TrolleyPart");
    tag = int32_t(Kind::TROLLEY_PART);
    layer = Universe::LAYER_OBJECTS;
    _isAdded = true; // make puts the pieces into the objects group in its own order
}

std::string TrolleyPart::getStat() {
    return InstanceCount::getStat("TrolleyPart");
}

TrolleyPart* TrolleyPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->objectsGroup : nullptr;
    TrolleyPart* p = nullptr;
    if (g)
        for (VorObject* m : g->members)
            if (m && !m->exists && m->tag == int32_t(Kind::TROLLEY_PART))
                if ((p = dynamic_cast<TrolleyPart*>(m))) break;
    if (!p) p = own(g, std::make_unique<TrolleyPart>());
    // Taken out even when just made, so that the search for the next piece cannot find this one
    // again and make can add all five in its own order.
    if (g) g->remove(p);
    p->variety = v;
    return p;
}

// The tag passed in is ignored: getPart finds dead pieces by TROLLEY_PART, so every piece must
// carry it. What an earlier use may have left, such as the frame, the alpha and the life time, is
// set again before the body is built.
VorBody* TrolleyPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                   int32_t t) {
    (void)t;
    if (currentAnimationName() != "def") addAnimFromCache(Art::TROLLEY_PARTS, "def", true);
    smoothing = G::smoothing;
    // The variety doubles as the frame number, so both wheels show frame 4.
    gotoAndStop(variety);
    setAlpha(1);
    _lifeTime = LIFE_TIME;
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, int32_t(Kind::TROLLEY_PART));
}

std::vector<TrolleyPart*> TrolleyPart::make(double x, double y, double angle, double scaleX) {
    const int32_t sx = scaleX < 0 ? -1 : 1;
    auto piece = [&](uint32_t v, const char* alias) {
        TrolleyPart* p = getPart(v);
        p->setModel(ModelCollection::TROLLEY_RAGDOLL);
        p->makeFromPart(alias, x, y, angle, sx);
        return p;
    };
    TrolleyPart* bodyBack = piece(BODY_BACK, "bodyBack");
    TrolleyPart* bodyFront = piece(BODY_FRONT, "bodyFront");
    TrolleyPart* fuelTank = piece(FUEL_TANK, "fuelTank");
    TrolleyPart* wheelFront = piece(WHEEL, "wheelFront");
    TrolleyPart* wheelBack = piece(WHEEL, "wheelBack");

    Universe* u = G::universe;
    // The back of the body holds the front, the tank and the back wheel; the front wheel hangs on
    // the front, so tearing bodyJoint parts the wreck into two halves, each with a wheel.
    const std::tuple<const char*, TrolleyPart*, TrolleyPart*> joints[] = {{"bodyJoint", bodyBack, bodyFront},
                                                                          {"fuelTankJoint", bodyBack, fuelTank},
                                                                          {"wheelBack", bodyBack, wheelBack},
                                                                          {"wheelFront", bodyFront, wheelFront}};
    for (const auto& [name, a, b] : joints) {
        VorJoint* j = bodyBack->makeJointFromPart(name, a, b, x, y, angle, sx);
        if (u && u->joints && j) u->joints->add(j, JOINT_STRENGTH, "none", "none");
    }
    // Not the order of building: the back wheel comes before the front one here. Callers rely on
    // the body back being first.
    const std::vector<TrolleyPart*> ordered = {bodyBack, bodyFront, fuelTank, wheelBack, wheelFront};
    for (TrolleyPart* p : ordered) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return ordered;
}
