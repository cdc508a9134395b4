/*
 * Lends a pooled body to a creature as a helmet, shield, trigger or boss head, with the tag
 * deciding how a bullet is handled. make sets the role and the owner, and kill takes both away
 * again so that the next make finds a neutral object.
 */
#include "game/objects/PartOf.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/objects/BasicBullet.h"
#include "vorrel/physics/VorShape.h"

PartOf::PartOf() {
    tag = int32_t(Kind::PART_OF);
    layer = Universe::LAYER_OBJECTS;
}

PartOf* PartOf::make(BasicObject* owner, uint32_t roleTag) {
    Universe* u = G::universe;
    PartOf* p = takeOrMake<PartOf>(u ? &u->objectsGroup : nullptr, int32_t(Kind::PART_OF));
    bool head = roleTag == Kind::ENEMY_WOLF_BOSS_HEAD || roleTag == Kind::ENEMY_ROBOBOT_BOSS_HEAD;
    p->collisionFlag = head ? Flag::OBJECT : Flag::RAGDOLL;
    p->owner = owner;
    p->tag = int32_t(roleTag);
    p->group = Kind::GROUP_UNKNOWN;
    p->byPlayer = false;
    return p;
}

void PartOf::initShape(double width, double height) {
    // A reused proxy keeps its box and its material values, and only the size changes. The sensor
    // flag and the angle are reset in both cases.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::BOX);
        s->setWidth(width);
        s->setHeight(height);
        s->setDensity(0.01);
        s->setFriction(0);
        s->setRestitution(0);
        setShapes({s});
    } else {
        shapes().front()->setWidth(width);
        shapes().front()->setHeight(height);
    }
    shapes().front()->setIsSensor(false);
    angle = 0;
}

void PartOf::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    switch (uint32_t(tag)) {
    case Kind::ENEMY_ZOMBIE_HELMET:
    case Kind::ENEMY_SKELETON_HELMET:
    case Kind::ENEMY_SKELETON_SHEILD:
    case Kind::ENEMY_ZOMBIE_TRIGGER:
    case Kind::ENEMY_ROBOT_TRIGGER:
    case Kind::ENEMY_SKELETON_TRIGGER:
    case Kind::ENEMY_MUTANT_TRIGGER:
    case Kind::ENEMY_BIOBOT_TRIGGER:
    case Kind::ENEMY_PROFESSOR_TRIGGER:
        if (!exists || dead) return;
        health -= bullet->damage;
        if (health <= 0) {
            // byPlayer is stored before the callback, which receives this proxy and can read who
            // used it up.
            byPlayer = bullet->byPlayer;
            markDead(point, bullet->speed);
            if (onCallback) onCallback(this);
            // A used-up shield is not killed here, so it keeps its role tag and owner after the
            // callback.
            if (uint32_t(tag) != Kind::ENEMY_SKELETON_SHEILD) kill();
        }
        return;
    case Kind::ENEMY_WOLF_BOSS_HEAD:
    case Kind::ENEMY_ROBOBOT_BOSS_HEAD:
    case Kind::ENEMY_SPIDER_BOSS_HEAD:
        // A head spends no health of its own: the owner gets the same bullet and hit point.
        if (exists && !dead && owner) owner->bulletCollision(bullet, point);
        return;
    default:
        return;
    }
}

void PartOf::kill() {
    // The pool tag replaces the role because make asks for Kind::PART_OF.
    tag = int32_t(Kind::PART_OF);
    owner = nullptr;
    BasicObject::kill();
}
