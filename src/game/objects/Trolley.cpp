/*
 * Adds to the lever vehicle what is particular to the trolley: its wheel speed, its exhaust and
 * its break-up. A trolley is pooled: make looks for a dead one in the foreground group, builds one
 * if there is none, sets its pose and then calls create. The three overrides are called from the
 * base class, and the debris is handed over to TrolleyPart.
 */
#include "game/objects/Trolley.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/TrolleyPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <cmath>
#include <numbers>

Trolley::Trolley()
    : LeverVehicle(Kind::TROLLEY, Flag::TROLLEY, ModelCollection::TROLLEY_BODY, Art::TROLLEY_FRONT, Art::TROLLEY_BACK) {
    InstanceCount::constructed("Trolley");
    maxSpeed = MAX_SPEED;
    maxTorque = MAX_TORQUE;
}

std::string Trolley::getStat() {
    return InstanceCount::getStat("Trolley");
}

Trolley* Trolley::make(double px, double py, double scaleX, double a) {
    Universe* u = G::universe;
    Trolley* t = nullptr;
    if (u)
        for (VorObject* m : u->fgObjectsGroup.members)
            if (m && !m->exists && m->tag == int32_t(Kind::TROLLEY))
                if ((t = dynamic_cast<Trolley*>(m))) break;
    if (!t) t = own(u ? &u->fgObjectsGroup : nullptr, std::make_unique<Trolley>());
    t->angle = a;
    t->scale.x = scaleX < 0 ? -1 : 1;
    t->setPosition(px, py);
    // Set again because a reused trolley does not pass through the constructor.
    t->maxSpeed = MAX_SPEED;
    t->create();
    return t;
}

double Trolley::runningSpeed() const {
    // 8 times pi is about 25.1 radians a second, negative for a mirrored trolley.
    return maxSpeed * std::numbers::pi * (scale.x < 0 ? -1 : 1);
}

void Trolley::afterUpdate() {
    const double vx = velocity.x;
    if (!isOn() || vx == 0) return;
    _exhaustDelay -= 2 * VorG::elapsed;
    if (_exhaustDelay > 0) return;
    const VorPoint at = turned(EXHAUST_X, EXHAUST_Y);
    const double px = at.x + VorMath::randomRangeInt(-4, 5), py = at.y + VorMath::randomRangeInt(-4, 5);
    VorPoint drift = velocity;
    if (EffectExplosion* puff =
            EffectExplosion::make(EffectExplosion::TROLLEY_SMOKE, px, py, angle, VorMath::randomRangeInt(0, 1), &drift))
        puff->moves = true;
    // The delay runs down at twice real time: at 60 px/s it is 30 / 60 = 0.5, so the next puff
    // comes after 0.25 s.
    _exhaustDelay = std::abs(vx) > 40 ? 30 / std::abs(vx) : 0.1;
}

void Trolley::makeDebris() {
    std::vector<TrolleyPart*> parts = TrolleyPart::make(x, y, angle);
    if (parts.empty()) return;
    const VorPoint push((_hitForce.x + velocity.x) * 2, (_hitForce.y + velocity.y) * 2);
    // Only the first piece, the back of the body, is pushed; the others feel it through their
    // joints.
    parts.front()->applyImpulse(push, &_hitPoint);
}
