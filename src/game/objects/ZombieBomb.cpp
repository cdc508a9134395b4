/*
 * Lights, burns down and sets off one small bomb body. make takes or builds a bomb, places it and
 * calls create, which starts the flame, the fuse and the alarm. update then shortens the fuse and,
 * once it is spent, calls explosion and kill in that order. A bullet merely zeroes the fuse, so
 * the explosion still comes from update. The flame holds the bomb as its target while the bomb
 * holds the flame, and kill undoes both links.
 */
#include "game/objects/ZombieBomb.h"

#include "game/core/Art.h"
#include "game/core/Earthquake.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <memory>
#include <vector>

ZombieBomb::ZombieBomb() {
    InstanceCount::constructed("ZombieBomb");
    // make hands this same number to getAvail, so the two must agree for a used bomb to be found
    // again.
    tag = int32_t(Kind::ZOMBIE_BOMB);
    collisionFlag = Flag::RAGDOLL;
    _isCanSleep = false;
    addAnimFromCache(Art::ZOMBIE_BOMB, "basic", true);
    animSpeed = G::getAnimSpeed(0.25);
}

ZombieBomb::~ZombieBomb() = default;

std::string ZombieBomb::getStat() {
    return InstanceCount::getStat("ZombieBomb");
}

ZombieBomb* ZombieBomb::make(double bx, double by) {
    Universe* u = G::universe;
    ZombieBomb* b = nullptr;
    if (u) {
        // The cast gives null when the group has no bomb to offer, and a new one is then added in
        // its place.
        b = dynamic_cast<ZombieBomb*>(u->objectsGroup.getAvail(int32_t(Kind::ZOMBIE_BOMB)));
        if (!b) b = u->objectsGroup.add(std::make_unique<ZombieBomb>());
        u->objectsGroup.remove(b); // the ragdoll adds it back after the hand
    } else {
        b = own<ZombieBomb>(nullptr, std::make_unique<ZombieBomb>());
    }
    // The position comes first because create lights the flame at x and y.
    b->setPosition(bx, by);
    b->create();
    return b;
}

void ZombieBomb::create() {
    // A reused bomb still has its circle, so the shape is built just once for an object.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::CIRCLE);
        s->setRadius(RADIUS);
        s->setDensity(0.5);
        s->setFriction(10);
        s->setRestitution(0);
        setShapes({s});
        setCanSleep(false);
    }
    damage = DAMAGE;
    BasicObject::create();
    // This overwrites the pointer without ending an earlier flame, so a bomb must go through kill
    // before it is created again.
    _fireEffect = DynamicFireEffect::make(x, y, 4, 4);
    _fireEffect->kind = DynamicFireEffect::TINY_FIRE;
    _fireEffect->target = this;
    _fireEffect->offset.setPoint(-1.6, -10);
    _fireEffect->action();
    _delay = FUSE;
    if (VorG::sound) VorG::sound->play(Media::BOMB_ALARM, this);
    play();
}

void ZombieBomb::kill() {
    // The flame loses its target before it is killed, and the cleared pointer makes a second kill
    // skip this block.
    if (_fireEffect) {
        _fireEffect->target = nullptr;
        _fireEffect->kill();
        _fireEffect = nullptr;
    }
    BasicObject::kill();
}

void ZombieBomb::update() {
    BasicObject::update();
    // If the bomb no longer exists after the base's update, its fuse stands still and no blast
    // follows.
    if (!exists) return;
    // The fuse burns at twice VorG::elapsed: 3.5 is spent once the elapsed steps add up to 1.75.
    _delay -= 2 * VorG::elapsed;
    if (_delay <= 0) {
        explosion();
        kill();
    }
}

void ZombieBomb::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    (void)bullet, (void)point;
    _delay = 0;
    if (VorG::sound) VorG::sound->stop(Media::BOMB_ALARM);
}

void ZombieBomb::blast(VorBody* body, double push, BasicObject* source) {
    if (!body) return;
    const std::vector<BlastHit> hits = blastHits(*body, BLAST_REACH, push, BLAST_SHAPES, source);
    // A target's handling may remove bodies that come later in the list: each is asked only
    // while it still has a body.
    for (const BlastHit& h : hits) {
        if (!h.target->hasBody()) continue;
        // The hook may remove the body and still decline the hit, hence the second hasBody before
        // the impulse.
        if (!h.target->explode(source, h.push, h.point) && h.target->hasBody())
            h.target->applyImpulse(h.push, &h.point);
    }
}

// Runs before kill because the bomb serves as the blast's centre, as its source and as the place
// of the effects.
void ZombieBomb::explosion() {
    blast(this, POWER, this);
    EffectExplosion::make(EffectExplosion::BOMB, x, y, 0, VorMath::randomRangeInt(0, 1));
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, x, y)) {
        flash->setSize(300, 300);
        flash->animSpeed = G::getAnimSpeed(0.5);
    }
    if (VorG::sound) VorG::sound->play(Media::EXPLOSION_BOMB, this);
    if (Universe* u = G::universe) {
        if (u->earthquake) u->earthquake->make(2);
        u->motiExplosion();
    }
}
