/*
 * Makes the beads of the barnacle's hook and keeps the joints each one holds. addRevolute() and
 * addPrismatic() take a joint object from nextJoint(), set it up and create it between two bodies;
 * kill() takes those joints down again. The objects stay in _hold for the bead's next use, and
 * _used tells how many belong to the present one.
 */
#include "game/objects/BarnacleTongue.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

BarnacleTongue::BarnacleTongue() {
    InstanceCount::constructed("BarnacleTongue");
    tag = int32_t(Kind::ENEMY_BARNACLE_TONGUE);
    group = Kind::GROUP_BARNACLE;
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::BARNACLE_TONGUE, "def", true);
    gotoAndStop(1);
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::CIRCLE);
    s->setRadius(RADIUS);
    s->setDensity(1);
    s->setFriction(0);
    s->setRestitution(0);
    setShapes({s});
}

BarnacleTongue::~BarnacleTongue() = default;

std::string BarnacleTongue::getStat() {
    return InstanceCount::getStat("BarnacleTongue");
}

BarnacleTongue* BarnacleTongue::make(double px, double py) {
    Universe* u = G::universe;
    BarnacleTongue* t = recycleIn<BarnacleTongue>(u ? &u->objectsGroup : nullptr);
    t->setPosition(px, py);
    t->angle = 0;
    t->create();
    return t;
}

void BarnacleTongue::create() {
    _used = 0;
    BasicObject::create();
}

// Entries below _used are in use, the rest are spares from earlier lives. A bead that held two
// joints and now holds one has _used at 1, though joints() still lists both. Growing the vector
// leaves the returned pointers valid, because it holds the joints by unique_ptr.
VorJoint* BarnacleTongue::nextJoint() {
    if (_used == _hold.size()) _hold.push_back(std::make_unique<VorJoint>());
    return _hold[_used++].get();
}

VorJoint* BarnacleTongue::addRevolute(VorBody* a, VorBody* b, const VorPoint& anchor, bool limit, double lower,
                                      double upper) {
    VorJoint* j = nextJoint();
    // The object may have been a sliding joint before, so kind, motor and limits are all set again
    // before create().
    j->setKind(VorJoint::REVOLUTE);
    j->setEnableMotor(false);
    j->setEnableLimit(limit);
    j->setLowerLimit(lower);
    j->setUpperLimit(upper);
    j->offset.setPoint(0, 0);
    j->setPosition(anchor.x, anchor.y);
    j->create(a, b);
    return j;
}

VorJoint* BarnacleTongue::addPrismatic(VorBody* a, VorBody* b, const VorPoint& anchor, const VorPoint& axis,
                                       double speed, double force) {
    VorJoint* j = nextJoint();
    j->setKind(VorJoint::PRISMATIC);
    j->setEnableLimit(false);
    j->setLowerLimit(0);
    j->setUpperLimit(0);
    // The motor does the reeling: it drives along the axis at the given speed with at most the
    // given force, and no limit stops the travel.
    j->setEnableMotor(true);
    j->setMotorSpeed(speed);
    j->setMaxMotorForce(force);
    j->setAxis(axis);
    j->offset.setPoint(0, 0);
    j->setPosition(anchor.x, anchor.y);
    j->create(a, b);
    return j;
}

void BarnacleTongue::kill() {
    for (size_t i = 0; i < _used; ++i) {
        VorJoint* j = _hold[i].get();
        // A joint that is no longer in the physics world skips the removal but is still reset by
        // its own kill().
        if (j->hasJoint() && VorG::physics) VorG::physics->removeJoint(j);
        j->kill();
    }
    _used = 0;
    BasicObject::kill();
}
