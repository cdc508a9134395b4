/*
 * Keeps a joint's settings in framework units and carries them to the engine. The create method
 * packs them into a definition for the physics manager, which may postpone the request; later, the
 * motor and limit setters store a value and push the whole set to the engine joint if there is
 * one. The engine joint points back here through its user data, so kill and the destructor clear
 * that link, but neither destroys the engine joint.
 */
#include "vorrel/physics/VorJoint.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace {
constexpr double DEG = std::numbers::pi / 180;

double scaleOf() {
    return VorG::physics ? VorG::physics->scale : 30;
}
} // namespace

VorJoint::~VorJoint() {
    // A waiting request carries this pointer as its owner and in its callback, so it has to go
    // before the object does.
    if (VorG::physics) VorG::physics->cancelRequests(this);
    // The engine joint may stay in the world; it must not name this object.
    if (_joint) engine(_joint)->GetUserData().pointer = 0;
}

void VorJoint::free() {
    if (active) VorSprite::free();
}

std::optional<VorJointDef> VorJoint::makeJointDef() const {
    if (_kind != REVOLUTE && _kind != PRISMATIC) return std::nullopt;
    VorJointDef def;
    def.type = _kind == REVOLUTE ? VorJointDef::Type::Revolute : VorJointDef::Type::Prismatic;
    // The definition needs a mutable pointer because this object is to take the engine joint,
    // although building the definition changes nothing here.
    def.joint = const_cast<VorJoint*>(this);
    def.anchor.setPoint(x + offset.x, y + offset.y);
    def.axis.setPoint(_axis.x, _axis.y);
    def.enableMotor = _enableMotor;
    def.motorSpeed = _motorSpeed;
    def.maxMotorTorque = _maxMotorTorque;
    def.maxMotorForce = _maxMotorForce;
    def.enableLimit = _enableLimit;
    def.lowerLimit = _lowerLimit;
    def.upperLimit = _upperLimit;
    return def;
}

void VorJoint::create(VorBody* b1, VorBody* b2) {
    body1 = b1;
    body2 = b2;
    VorPhysicsManager* m = VorG::physics;
    if (!m) {
        VorG::log("VorJoint::create() - The physics manager must be created before joints.",
                  rt::LogKind::ERROR);
        return;
    }
    std::optional<VorJointDef> def = makeJointDef();
    if (!def) return;
    if ((b1 && !b1->hasBody()) || (b2 && !b2->hasBody())) {
        VorG::log("VorJoint::create() - Both bodies need an engine body to be joined.", rt::LogKind::ERROR);
        return;
    }
    // A joint exists from its creation until it is killed, also when pooled and made again.
    exists = true;
    dead = false;
    def->bodyA = b1;
    def->bodyB = b2;
    ++_queued;
    // Cleared before the request, not after: the definition names this object as the taker of the
    // new engine joint, and a later clear could wipe it. The count likewise goes up first, so it
    // balances even if the callback runs inside addJoint.
    _joint = nullptr;
    m->addJoint(*def, this, [this](bool) { --_queued; });
}

void VorJoint::kill() {
    // Otherwise a postponed create could still join the bodies for a killed object.
    if (_queued > 0 && VorG::physics) VorG::physics->cancelRequests(this);
    // A joint left in the world no longer names this object.
    if (_joint) engine(_joint)->GetUserData().pointer = 0;
    _joint = nullptr;
    body1 = nullptr;
    body2 = nullptr;
    VorSprite::kill();
}

void VorJoint::copyAttr(const VorJoint& j) {
    // Axis, angle, offset and position stay this joint's own, so a prismatic copy needs its
    // direction set separately.
    _kind = j._kind;
    _enableMotor = j._enableMotor;
    _motorSpeed = j._motorSpeed;
    _maxMotorTorque = j._maxMotorTorque;
    _maxMotorForce = j._maxMotorForce;
    _enableLimit = j._enableLimit;
    _lowerLimit = j._lowerLimit;
    _upperLimit = j._upperLimit;
}

std::optional<VorVector> VorJoint::getReactionForce(VorVector* out) const {
    if (!_joint) {
        // Without an engine joint, out keeps its value and is returned as it stands; only a call
        // without out gives nullopt.
        if (out) return *out;
        return std::nullopt;
    }
    // The engine multiplies the last step's impulse by this inverse step to get a force: with a
    // step of 0.025, an impulse of 1 becomes 40.
    double invStep = VorG::physics && VorG::physics->step > 0 ? 1 / VorG::physics->step : 40;
    b2Vec2 f = engine(_joint)->GetReactionForce(float(invStep));
    VorVector result;
    result.x = f.x;
    result.y = f.y;
    if (out) {
        out->x = f.x;
        out->y = f.y;
    }
    return result;
}

double VorJoint::translation() const {
    if (!_joint || engine(_joint)->GetType() != e_prismaticJoint) return 0;
    return static_cast<const b2PrismaticJoint*>(engine(_joint))->GetJointTranslation() * scaleOf();
}

void VorJoint::applyMotorAndLimits() {
    if (!_joint) return;
    // The engine joint's own type picks the cast, since setKind can change _kind after the joint
    // was made.
    if (engine(_joint)->GetType() == e_revoluteJoint) {
        auto* r = static_cast<b2RevoluteJoint*>(engine(_joint));
        r->EnableMotor(_enableMotor);
        r->SetMotorSpeed(float(_motorSpeed));
        r->SetMaxMotorTorque(float(_maxMotorTorque));
        r->EnableLimit(_enableLimit);
        // Degrees become radians, 90 giving about 1.571. The engine asserts lower <= upper and
        // each setter pushes both limits, so to go from 0..0 to 30..60 set the upper one first.
        r->SetLimits(float(_lowerLimit * DEG), float(_upperLimit * DEG));
    } else if (engine(_joint)->GetType() == e_prismaticJoint) {
        double s = scaleOf();
        auto* p = static_cast<b2PrismaticJoint*>(engine(_joint));
        p->EnableMotor(_enableMotor);
        p->SetMotorSpeed(float(_motorSpeed));
        p->SetMaxMotorForce(float(_maxMotorForce));
        p->EnableLimit(_enableLimit);
        // Pixels become metres: 60 at a scale of 30 is 2.
        p->SetLimits(float(_lowerLimit / s), float(_upperLimit / s));
    }
}

void VorJoint::setEnableMotor(bool v) {
    _enableMotor = v;
    applyMotorAndLimits();
}
void VorJoint::setMotorSpeed(double v) {
    _motorSpeed = v;
    applyMotorAndLimits();
}
void VorJoint::setMaxMotorTorque(double v) {
    _maxMotorTorque = v;
    applyMotorAndLimits();
}
void VorJoint::setMaxMotorForce(double v) {
    _maxMotorForce = v;
    applyMotorAndLimits();
}
void VorJoint::setEnableLimit(bool v) {
    _enableLimit = v;
    applyMotorAndLimits();
}
void VorJoint::setLowerLimit(double v) {
    _lowerLimit = v;
    applyMotorAndLimits();
}
void VorJoint::setUpperLimit(double v) {
    _upperLimit = v;
    applyMotorAndLimits();
}

// An angle of 0 gives the axis (0, 1), down the screen, and 90 gives (-1, 0), to the left. Only
// the stored axis changes; an existing engine joint keeps the one it was made with.
void VorJoint::setRotation(double v) {
    angle = v;
    _axis.setPoint(std::cos((v + 90) * DEG), std::sin((v + 90) * DEG));
}
