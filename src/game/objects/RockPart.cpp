/*
 * Makes the fragments of a broken rock and runs their short life. make takes each one from the
 * objects group or creates it, resets it through create and puts it among the bodies, then returns
 * the pointers so that the caller can push them. From then on update drops dust at intervals,
 * counts down the lifetime and shrinks the fragment until it is killed.
 */
#include "game/objects/RockPart.h"

#include "game/controllers/BodyController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorShape.h"

RockPart::RockPart() {
    InstanceCount::constructed("RockPart");
    tag = int32_t(Kind::ROCK_PART);
    layer = Universe::LAYER_OBJECTS;
    autoKill = false;
    addAnimFromCache(Art::ROCK_PARTS, "def", true);
    // Built once, since all fragments share this box; Rock rebuilds its shape in create because
    // the outline depends on the variety.
    auto s = std::make_shared<VorShape>();
    s->setWidth(8);
    s->setHeight(10);
    s->setDensity(0.5);
    s->setFriction(0.4);
    s->setRestitution(0.1);
    setShapes({s});
}

std::string RockPart::getStat() {
    return InstanceCount::getStat("RockPart");
}

RockPart* RockPart::getPart(uint32_t variety) {
    (void)variety;
    Universe* u = G::universe;
    return takeOrMake<RockPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ROCK_PART));
}

std::vector<RockPart*> RockPart::make(uint32_t variety, double x, double y, int32_t count) {
    std::vector<RockPart*> out;
    Universe* u = G::universe;
    for (int32_t i = 0; i < count; ++i) {
        RockPart* p = getPart(variety);
        p->angle = 0;
        p->setPosition(x, y);
        p->create();
        if (u && u->bodies) u->bodies->add(p);
        out.push_back(p);
    }
    return out;
}

void RockPart::create() {
    setAlpha(1);
    // Needed on reuse, because a fragment that ran its course was killed with its scale at 0 or
    // below.
    scale.setPoint(1, 1);
    // update takes off 160 per second, so the random part adds up to 0.625 s and fragments of one
    // rock rarely vanish together.
    _lifeTime = LIFE_TIME + VorMath::randomRangeInt(0, 100);
    Universe* u = G::universe;
    _dustDelay = u ? u->elapsedTime : 0;
    _dustInterval = VorMath::randomRangeNumber(0.05, 0.2);
    gotoAndStop(VorMath::randomRangeInt(1, 4));
    BasicPart::create();
}

void RockPart::update() {
    if (!exists) return;
    Universe* u = G::universe;
    const double now = u ? u->elapsedTime : 0;
    if (now - _dustDelay > _dustInterval) {
        _velocityLength = velocity.length();
        if (_velocityLength > 100) {
            VorPoint v(velocity.x * 0.3, velocity.y * 0.3);
            if (auto* dust = EffectAnimParticle::make(EffectAnimParticle::ROCK_DUST, x, y, 1, &v))
                dust->angle = VorMath::randomRangeInt(-180, 180);
        }
        // _dustDelay holds the time of the last check, and a slow fragment renews it too, without
        // dust. The next gap grows with speed: 300 gives 0.3 s, and 0 means a check at the next
        // update.
        _dustDelay = now;
        _dustInterval = _velocityLength * 0.001;
    }
    _lifeTime -= 160 * VorG::elapsed;
    if (_lifeTime <= 0) {
        // A fixed step per update, not scaled by elapsed time: from 1 the fragment is gone after
        // about 20 updates.
        scale.setPoint(scale.x - 0.05, scale.y - 0.05);
        if (scale.x <= 0) {
            kill();
            return;
        }
    }
    BasicPart::update();
}
