/*
 * Breaks a small crate into two corners and a centre. Since a corner is made of two model parts in
 * one body, make gathers the shapes by name and creates each piece itself instead of going through
 * makeFromPart. Joints follow once all three bodies exist, and the pieces enter the objects group
 * and the body registry last.
 */
#include "game/objects/BoxSmallPart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorModel.h"

int32_t BoxSmallPart::_count = 0;

BoxSmallPart::BoxSmallPart() {
    ++_count;
    tag = int32_t(Kind::BOX_SMALL_PART);
    collisionFlag = Flag::FRAGMENT;
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::BOX_SMALL_PARTS, "def", true);
}

std::string BoxSmallPart::getStat() {
    return std::to_string(_count) + " - BoxSmallPart";
}

BoxSmallPart* BoxSmallPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    BoxSmallPart* p = takeOrMake<BoxSmallPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BOX_SMALL_PART));
    if (u) u->objectsGroup.remove(p); // out of its slot: make adds it back in drawing order
    p->variety = v;
    return p;
}

std::vector<BoxSmallPart*> BoxSmallPart::make(double x, double y, double angle) {
    // Entry v - 1 lists the model parts that piece v is made of: BOTTOM_RIGHT is 2 and takes entry
    // 1, "bottom" and "right".
    static const std::vector<std::string> PARTS[3] = {{"top", "left"}, {"bottom", "right"}, {"center"}};
    std::vector<BoxSmallPart*> pieces;
    for (uint32_t v = TOP_LEFT; v <= CENTER; ++v) {
        BoxSmallPart* p = getPart(v);
        p->setModel(ModelCollection::BOX_SMALL_RAGDOLL);
        p->gotoAndStop(v);
        p->setAlpha(1);
        p->smoothing = G::smoothing;
        // A reused piece needs a new lifetime; the random part keeps the three from sharing one
        // fixed value.
        p->_lifeTime = LIFE_TIME + VorMath::randomRangeInt(0, 100);
        VorPoint unmirrored(1, 1);
        p->setShapes(p->makeShapesFrom(PARTS[v - 1], &unmirrored));
        // The centre has an angle of its own in the model, which is added to the crate's: 45 in
        // the model and a crate at 30 give 75. The corners, and a centre whose model part is not
        // found, take the crate's angle alone.
        double turn = 0;
        if (v == CENTER)
            if (VorModelPart* c = p->model()->getBody("center")) turn = c->angle;
        p->angle = angle + turn;
        p->setPosition(x, y);
        p->create();
        pieces.push_back(p);
    }
    BoxSmallPart* first = pieces[0];
    Universe* u = G::universe;
    // The top-left corner holds the other two: the bottom-right corner by one joint and the centre
    // by the other. With both torn, all three are loose.
    VorJoint* left = first->makeJointFromPart("jointLeft", pieces[0], pieces[1], x, y, angle, 1);
    VorJoint* centre = first->makeJointFromPart("jointCenter", pieces[2], pieces[0], x, y, angle, 1);
    for (VorJoint* j : {left, centre})
        if (u && u->joints) u->joints->add(j, STRENGTH_OF_JOINT);
    for (BoxSmallPart* p : pieces) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return pieces;
}
