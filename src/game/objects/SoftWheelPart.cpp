/*
 * Builds the small round bodies of a soft tyre's ring and lets them smoke on hard landings. A part
 * is taken from the objects group, placed, then created, which clears its last puff time. After
 * that contacts drive it: each is weighed by ground, speed and time, and a puff stores the time
 * the next one is measured against.
 */
#include "game/objects/SoftWheelPart.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Ground.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <memory>

SoftWheelPart::SoftWheelPart() {
    InstanceCount::constructed("SoftWheelPart");
    tag = int32_t(Kind::CAR);
    collisionFlag = Flag::SOFT_WHEEL;
    layer = Universe::LAYER_OBJECTS;
    visible = false;
    _allowDust = true;
    _isCanRotate = false;
}

std::string SoftWheelPart::getStat() {
    return InstanceCount::getStat("SoftWheelPart");
}

SoftWheelPart* SoftWheelPart::make(double px, double py) {
    Universe* u = G::universe;
    SoftWheelPart* p = recycleIn<SoftWheelPart>(u ? &u->objectsGroup : nullptr);
    p->setPosition(px, py);
    p->create();
    return p;
}

void SoftWheelPart::create() {
    // A recycled part still has its circle, so the shape is built just once.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::CIRCLE);
        s->setRadius(RADIUS);
        s->setDensity(0.2);
        s->setFriction(60);
        s->setRestitution(0.1);
        setShapes({s});
    }
    setCanRotate(false);
    // Minus one means no puff yet; a time left from a former life could silence the first landing.
    _puffTime = -1;
    BasicObject::create();
}

void SoftWheelPart::addContact(const VorContact& c) {
    if (!dynamic_cast<Ground*>(c.collider) && !dynamic_cast<Ground*>(c.collidee)) return;
    Universe* u = _universe ? _universe : G::universe;
    const double now = u ? u->elapsedTime : 0;
    // Both limits are strict: 250 px/s exactly stays silent, and after a puff at 3.0 s so does a
    // contact at 3.5 s.
    if (c.velocity.length() <= PUFF_SPEED || (_puffTime >= 0 && now - _puffTime <= PUFF_INTERVAL)) return;
    const bool big = VorMath::randomRangeInt(0, 1) == 1;
    // Draws above 1 are cut to 1, so about half the puffs are full size: 0.7 stays, 1.3 becomes 1.
    const double s = std::min(VorMath::randomRangeNumber(0.5, 1.5), 1.0);
    const double sx = VorMath::randomRangeInt(0, 1) == 0 ? s : -s;
    const VorPoint drift(0.3 * velocity.x, big ? 25.0 : double(VorMath::randomRangeInt(-98, -50)));
    if (EffectAnimParticle* puff = EffectAnimParticle::make(big ? EffectAnimParticle::SMOKE_BIG_GRAY
                                                                : EffectAnimParticle::SMOKE_GRAY,
                                                            c.position.x, c.position.y, sx, &drift)) {
        puff->scale.setPoint(sx, s);
        puff->moves = true;
    }
    _puffTime = now;
}
