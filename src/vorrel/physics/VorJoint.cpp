#include "vorrel/physics/VorJoint.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorBody.h"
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
    if (_queued > 0 && VorG::physics) VorG::physics->cancelRequests(this);
    // The engine joint may stay in the world; it must not name this object.
    if (joint) joint->GetUserData().pointer = 0;
}

void VorJoint::free() {
    if (active) VorSprite::free();
}

std::shared_ptr<b2JointDef> VorJoint::makeJointDef() const {
    if (_kind == REVOLUTE) {
        auto def = std::make_shared<b2RevoluteJointDef>();
        def->enableMotor = _enableMotor;
        def->motorSpeed = float(_motorSpeed);
        def->maxMotorTorque = float(_maxMotorTorque);
        def->enableLimit = _enableLimit;
        def->lowerAngle = float(_lowerLimit * DEG);
        def->upperAngle = float(_upperLimit * DEG);
        def->userData.pointer = reinterpret_cast<uintptr_t>(this);
        return def;
    }
    if (_kind == PRISMATIC) {
        double s = scaleOf();
        auto def = std::make_shared<b2PrismaticJointDef>();
        def->enableMotor = _enableMotor;
        def->motorSpeed = float(_motorSpeed);
        def->maxMotorForce = float(_maxMotorForce);
        def->enableLimit = _enableLimit;
        def->lowerTranslation = float(_lowerLimit / s);
        def->upperTranslation = float(_upperLimit / s);
        def->userData.pointer = reinterpret_cast<uintptr_t>(this);
        return def;
    }
    return nullptr;
}

void VorJoint::create(VorBody* b1, VorBody* b2) {
    body1 = b1;
    body2 = b2;
    join(b1 ? b1->body : nullptr, b2 ? b2->body : nullptr);
}

void VorJoint::createA(b2Body* e1, b2Body* e2) {
    body1 = VorPhysicsManager::bodyOf(e1);
    body2 = VorPhysicsManager::bodyOf(e2);
    join(e1, e2);
}

void VorJoint::join(b2Body* e1, b2Body* e2) {
    VorPhysicsManager* m = VorG::physics;
    if (!m) {
        VorG::log("VorJoint::create() - The physics manager must be created before joints.", 2);
        return;
    }
    if (_kind != REVOLUTE && _kind != PRISMATIC) return;
    if (!e1 || !e2) {
        VorG::log("VorJoint::create() - Both bodies need an engine body to be joined.", 2);
        return;
    }
    // A joint exists from its creation until it is killed, also when pooled and made again.
    exists = true;
    dead = false;
    b2Vec2 anchor(float((x + offset.x) / m->scale), float((y + offset.y) / m->scale));
    std::shared_ptr<b2JointDef> def = makeJointDef();
    if (_kind == REVOLUTE) {
        auto* r = static_cast<b2RevoluteJointDef*>(def.get());
        r->Initialize(e1, e2, anchor);
    } else {
        auto* p = static_cast<b2PrismaticJointDef*>(def.get());
        p->Initialize(e1, e2, anchor, b2Vec2(float(_axis.x), float(_axis.y)));
    }
    ++_queued;
    joint = nullptr;
    m->addJoint(*def, this, [this](b2Joint* made) {
        --_queued;
        if (made) joint = made;
    });
}

void VorJoint::kill() {
    if (_queued > 0 && VorG::physics) VorG::physics->cancelRequests(this);
    // A joint left in the world no longer names this object.
    if (joint) joint->GetUserData().pointer = 0;
    joint = nullptr;
    body1 = nullptr;
    body2 = nullptr;
    VorSprite::kill();
}

void VorJoint::copyAttr(const VorJoint& j) {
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
    if (!joint) {
        if (out) return *out;
        return std::nullopt;
    }
    double invStep = VorG::physics && VorG::physics->step > 0 ? 1 / VorG::physics->step : 40;
    b2Vec2 f = joint->GetReactionForce(float(invStep));
    VorVector result;
    result.x = f.x;
    result.y = f.y;
    if (out) {
        out->x = f.x;
        out->y = f.y;
    }
    return result;
}

void VorJoint::applyMotorAndLimits() {
    if (!joint) return;
    if (joint->GetType() == e_revoluteJoint) {
        auto* r = static_cast<b2RevoluteJoint*>(joint);
        r->EnableMotor(_enableMotor);
        r->SetMotorSpeed(float(_motorSpeed));
        r->SetMaxMotorTorque(float(_maxMotorTorque));
        r->EnableLimit(_enableLimit);
        r->SetLimits(float(_lowerLimit * DEG), float(_upperLimit * DEG));
    } else if (joint->GetType() == e_prismaticJoint) {
        double s = scaleOf();
        auto* p = static_cast<b2PrismaticJoint*>(joint);
        p->EnableMotor(_enableMotor);
        p->SetMotorSpeed(float(_motorSpeed));
        p->SetMaxMotorForce(float(_maxMotorForce));
        p->EnableLimit(_enableLimit);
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

void VorJoint::setRotation(double v) {
    angle = v;
    _axis.setPoint(std::cos((v + 90) * DEG), std::sin((v + 90) * DEG));
}
