/*
 * Adds a motor-driven drill to a LeverVehicle by filling in its hooks. beforeBody makes the drill
 * gear and configures the joint, afterBody links the two bodies, switched starts or stops the
 * motor, beforeUpdate enforces the travel limits and killParts takes the drill and joint down. The
 * joint object is reused through every life of the rig, while the drill is fetched again each
 * time.
 */
#include "game/objects/DrillingRig.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Gear.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

#include <stdexcept>

DrillingRig::DrillingRig()
    : LeverVehicle(Kind::DRILLING_RIG, Flag::DRILLING_RIG, ModelCollection::DRILLING_RIG_BODY,
                   Art::DRILLING_RIG_FRONT, Art::DRILLING_RIG_BACK),
      _drillJoint(std::make_unique<VorJoint>()) {
    InstanceCount::constructed("DrillingRig");
    maxSpeed = MAX_SPEED;
    maxTorque = MAX_TORQUE;
    culling = false;
}

DrillingRig::~DrillingRig() = default;

std::string DrillingRig::getStat() {
    return InstanceCount::getStat("DrillingRig");
}

DrillingRig* DrillingRig::make(double px, double py, double scaleX, double a) {
    Universe* u = G::universe;
    DrillingRig* r = nullptr;
    // Looks for a dead rig to reuse; empty slots are skipped, and a failed cast lets the search go
    // on.
    if (u)
        for (VorObject* m : u->fgObjectsGroup.members)
            if (m && !m->exists && m->tag == int32_t(Kind::DRILLING_RIG))
                if ((r = dynamic_cast<DrillingRig*>(m))) break;
    if (!r) r = own(u ? &u->fgObjectsGroup : nullptr, std::make_unique<DrillingRig>());
    r->angle = a;
    r->scale.x = scaleX < 0 ? -1 : 1;
    r->setPosition(px, py);
    // Restores the default, since a reused rig may carry a speed set during its former life.
    r->maxSpeed = MAX_SPEED;
    r->create();
    return r;
}

void DrillingRig::beforeBody() {
    VorModelPart* part = model() ? model()->getBody("drill") : nullptr;
    if (!part) throw std::runtime_error("DrillingRig::create() - Model part \"drill\" not found.");
    // The offset as the model stores it: not turned with the rig nor mirrored.
    part->scaleX = 1;
    part->scaleY = 1;
    part->setRotation(0);
    const double dx = x + part->x(), dy = y + part->y();
    _drill = Gear::makeA(dx, dy);
    // A new drill starts harmless and becomes dangerous only while the rig is switched on.
    _drill->dangerous = false;
    _drillJoint->setKind(VorJoint::REVOLUTE);
    _drillJoint->setPosition(dx, dy);
    _drillJoint->offset.setPoint(0, 0);
    _drillJoint->setEnableLimit(false);
    // The motor stays enabled at speed 0, so switched needs to change nothing but the speed.
    _drillJoint->setEnableMotor(true);
    _drillJoint->setMaxMotorTorque(DRILL_TORQUE);
    _drillJoint->setMotorSpeed(0);
}

void DrillingRig::afterBody() {
    // The joint needs both bodies, so it cannot be created in beforeBody, where the rig's own is
    // still to come.
    if (_drill && _drill->hasBody()) _drillJoint->create(this, _drill);
}

void DrillingRig::switched(bool on) {
    _drillJoint->setMotorSpeed(on ? DRILL_SPEED : 0);
    if (_drill) _drill->dangerous = on;
}

void DrillingRig::beforeUpdate() {
    // The limits themselves are allowed: with 100 and 500, a rig at 500 runs on and one at 500.5
    // is switched off. A rig started outside them is stopped at the next check.
    if (enableLimit && isOn() && (x < lowerLimit || x > upperLimit)) switchOff();
}

void DrillingRig::killParts() {
    // The drill may already have been killed on its own. Dropping the pointer keeps a later
    // switched call from reaching it.
    if (_drill && _drill->exists) _drill->kill();
    _drill = nullptr;
    _drillJoint->kill();
}
