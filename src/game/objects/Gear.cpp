#include "game/objects/Gear.h"

#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorJointDef.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

namespace {
bool grindable(const BasicObject* o) {
    return o && o->group != Kind::GROUP_UNKNOWN && o->group != Kind::GROUP_ENEMY_PART &&
           uint32_t(o->tag) != Kind::CAR;
}
} // namespace

Gear::Gear() : _joint(std::make_unique<VorJoint>()) {
    InstanceCount::constructed("Gear");
    tag = int32_t(Kind::GEAR);
    collisionFlag = Flag::GEAR;
    layer = Universe::LAYER_FG_OBJECTS;
    _allowDust = true;
    addAnimFromCache(Art::GEAR, "def", true);
}

Gear::~Gear() {
    if (Universe* u = G::universe)
        if (u->joints) u->joints->forget(_joint.get());
}

std::string Gear::getStat() {
    return InstanceCount::getStat("Gear");
}

double Gear::radiusOf(uint32_t v) {
    switch (v) {
    case 2:
    case 5:
        return 25;
    case 3:
    case 6:
        return 15;
    default:
        return 35;
    }
}

Gear* Gear::make(uint32_t size, double x, double y, double speed, bool weak, bool rusty) {
    Universe* u = G::universe;
    Gear* g = takeOrMake<Gear>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::GEAR));
    g->variety = size + (rusty ? 3 : 0);
    g->defaultJoint = true;
    g->motorSpeed = speed;
    g->weakJoint = weak;
    g->setPosition(x, y);
    g->create();
    return g;
}

Gear* Gear::makeA(double x, double y) {
    Universe* u = G::universe;
    Gear* g = takeOrMake<Gear>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::GEAR));
    g->variety = 4;
    g->defaultJoint = false;
    g->motorSpeed = 3;
    g->weakJoint = false;
    g->setPosition(x, y);
    g->create();
    return g;
}

void Gear::create() {
    auto s = std::make_shared<VorShape>();
    s->setKind(VorShape::CIRCLE);
    s->setRadius(radiusOf(variety));
    s->setDensity(0.5);
    s->setFriction(1);
    s->setRestitution(0);
    setShapes({s});
    gotoAndStop(variety);
    // The previous axle goes: a pooled gear keeps nothing of it.
    Universe* u = G::universe;
    if (u && u->joints) u->joints->forget(_joint.get());
    if (_joint->hasJoint() && VorG::physics) VorG::physics->removeJoint(_joint.get());
    _hasAxle = false;
    BasicObject::create();
    dangerous = true;
    if (!defaultJoint || !VorG::physics || !hasBody()) return;
    VorJointDef def;
    def.type = VorJointDef::Type::Revolute;
    def.bodyA = nullptr;
    def.bodyB = this;
    def.joint = _joint.get();
    def.anchor = VorPoint(x, y);
    def.enableMotor = true;
    def.maxMotorTorque = MOTOR_TORQUE;
    def.motorSpeed = motorSpeed;
    _hasAxle = true;
    const bool weak = weakJoint;
    VorG::physics->addJoint(def, _joint.get(), [this, weak](bool made) {
        Universe* w = G::universe;
        if (made && weak && w && w->joints)
            w->joints->add(_joint.get(), AXLE_STRENGTH, EffectExplosion::JOINT, Media::KILL_OBJECT);
    });
}

void Gear::addContact(const VorContact& c) {
    if (dangerous) {
        VorPoint impulse(c.velocity.x * 0.5, c.velocity.y * 0.5);
        auto* collidee = dynamic_cast<BasicObject*>(c.collidee);
        auto* collider = dynamic_cast<BasicObject*>(c.collider);
        BasicObject* victim = grindable(collidee) ? collidee : grindable(collider) ? collider : nullptr;
        if (victim && victim != this) {
            victim->blow(impulse, c.position, GRIND_POWER);
            if (victim->group != Kind::GROUP_BREAKABLE && victim->group != Kind::GROUP_ROBOT && VorG::sound)
                VorG::sound->play(Media::HIT_TO_MEAT, this);
        }
        impulse.setPoint(impulse.x * 0.25, impulse.y * 0.25);
        BasicObject* part = collidee && collidee->group == Kind::GROUP_ENEMY_PART   ? collidee
                            : collider && collider->group == Kind::GROUP_ENEMY_PART ? collider
                                                                                    : nullptr;
        if (part) {
            const char* kind = uint32_t(part->tag) == Kind::ENEMY_SPIDER_PART ? EffectSpark::TOXIC_BLOOD
                               : uint32_t(part->tag) == Kind::ENEMY_ROBOT_PART
                                   ? (VorMath::randomRangeInt(0, 1) ? EffectSpark::ORANGE : EffectSpark::YELLOW)
                               : G::greenBlood ? EffectSpark::TOXIC_BLOOD
                                               : EffectSpark::BLOOD;
            EffectSpark::make(kind, c.position.x, c.position.y, 0, 1, &impulse);
        }
    }
    BasicObject::addContact(c);
}
