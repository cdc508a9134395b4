/*
 * Turns hits on a living creature into lost health or a recorded killing hit, and supplies what
 * its death needs afterwards. Vehicle contacts set dead directly, while bullets, blows and blasts
 * go through hurt(); either way the hit point and force are kept and the body is not removed here.
 * A later makeDeadBody() can use that record through pushRagdoll() and throwHeadShotParticles(),
 * then settle loot and credit with one of the two report methods.
 */
#include "game/objects/BasicCreature.h"

#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectParticle.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/PartOf.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

#include <cmath>
#include <stdexcept>

BasicCreature::BasicCreature() {
    _tm = std::make_unique<VorTaskManager>();
}

BasicCreature::~BasicCreature() = default;

void BasicCreature::addContact(const VorContact& c) {
    auto* other = dynamic_cast<BasicObject*>(c.collider && c.collider->tag != tag ? c.collider : c.collidee);
    if (other && isCar(uint32_t(other->tag))) {
        // The contact's velocity decides whether the hit kills, yet the force kept is the
        // vehicle's own velocity. The early return keeps the base's crush rules from acting on the
        // same contact; a slower vehicle falls through to them. _byPlayer is left as it was.
        if (!dead && c.velocity.length() > VEHICLE_SPEED) {
            dead = true;
            _hitPoint.setPoint(c.position.x, c.position.y);
            const VorPoint v = other->getVelocity();
            _hitForce.setPoint(v.x, v.y);
            EffectExplosion::make(EffectExplosion::BLOW, c.position.x, c.position.y, 0, VorMath::randomRangeInt(0, 1));
            return;
        }
    }
    BasicEnemy::addContact(c);
}

void BasicCreature::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet) return;
    hurt(bullet->damage, point, bullet->speed, bullet->byPlayer);
}

bool BasicCreature::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    if (exists && !dead) {
        // Damage comes first: a body killed by it gets no push here, because its force is already
        // recorded for the ragdoll.
        if (!hurt(amount, point, VorPoint(force.x * BLOW_FACTOR, force.y * BLOW_FACTOR), byPlayer) && hasBody())
            applyImpulse(force, &point);
    }
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    if (bleeds())
        for (int i = 0; i < 3; ++i) {
            VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
            // Facing left is scale.x 1, so a positive v.x flies out behind; facing right needs the
            // mirror image.
            if (scale.x < 0) v.x = -v.x;
            EffectSpark::make(G::greenBlood ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD, x, y, 0, 1, &v);
        }
    return true;
}

double BasicCreature::blastDamage(const BasicObject* source, double distancePixels) {
    if (!source || !std::isfinite(source->damage) || source->damage <= 0) return 0;
    double metres = distancePixels / PIXELS_PER_METRE;
    // Written as a negation so that a NaN distance also ends at the minimum.
    if (!(metres >= MIN_BLAST_DISTANCE)) metres = MIN_BLAST_DISTANCE;
    return source->damage / metres;
}

bool BasicCreature::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    if (dead || !exists || !source) return false;
    const double d = std::hypot(x - source->x, y - source->y);
    return hurt(blastDamage(source, d), point, VorPoint(impulse.x * BLAST_FACTOR, impulse.y * BLAST_FACTOR),
                byPlayer);
}

void BasicCreature::pushRagdoll(const std::vector<BasicObject*>& pieces, bool headShot) {
    if (pieces.empty()) return;
    BasicObject* trunk = pieces[0];
    if (trunk->hasBody())
        trunk->applyImpulse(VorPoint(_hitForce.x * TRUNK_FACTOR, _hitForce.y * TRUNK_FACTOR), &_hitPoint);
    if (!headShot && pieces.size() > 1) pieces[1]->setAngularVelocity(0);
}

void BasicCreature::throwHeadShotParticles(const char* particle) {
    const std::string kind = particle ? particle : EffectParticle::ZOMBIE_PARTS;
    // Pieces still queued from an earlier head shot are dropped.
    _tm->clear();
    // The tasks may run when the pooled body has already moved on, so they carry copies and never
    // touch the creature.
    const double px = x, py = y;
    const bool fromRight = _hitPoint.x > x;
    for (uint32_t i = 0; i < 4; ++i) {
        _tm->addInstantTask([px, py, fromRight, i, kind] {
            VorPoint v(VorMath::randomRangeNumber(200, 500), VorMath::randomRangeInt(-350, -250));
            if (fromRight) v.x = -v.x;
            EffectParticle::make(kind, i + 1, px, py - 15, &v, 4000);
        });
        _tm->addPause(HEAD_SHOT_PAUSE);
    }
}

void BasicCreature::reportHeadShot(const std::string& soundId, BasicObject* at) {
    dropLoot();
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->motiHeadshot(_byPlayer);
    if (VorG::sound && !soundId.empty()) VorG::sound->play(soundId, at ? at : this);
    if (_byPlayer && G::statistic) G::statistic->track(Tracker::KILLS);
}

// Counterpart of reportHeadShot() for other kills. Call just one of them per death: each spills
// loot and counts the hero's kill without checking whether that was already done.
void BasicCreature::reportKill(const std::string& soundId, BasicObject* at) {
    dropLoot();
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->motiKill(_byPlayer);
    if (VorG::sound && !soundId.empty()) VorG::sound->play(soundId, at ? at : this);
    if (_byPlayer && G::statistic) G::statistic->track(Tracker::KILLS);
}

PartOf* BasicCreature::makeProxy(uint32_t kind, const char* body, const char* jointName, double h, uint32_t g) {
    VorModelPart* part = _model ? _model->getBody(body) : nullptr;
    if (!part) throw std::runtime_error(std::string("Part with alias \"") + body + "\" not found.");
    part->scaleX = 1;
    PartOf* p = PartOf::make(this, kind);
    p->group = g;
    p->setPosition(x + part->x(), y + part->y());
    p->initShape(part->width, part->height);
    p->create();
    // Set after create(), so this value stands whatever create() left in health.
    p->health = h;
    makeJointFromPart(jointName, this, p, x, y);
    return p;
}
