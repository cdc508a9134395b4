/*
 * Wheels are made by fitting a pooled or new body to one part of the owner's model: the shape
 * comes from the part, the position from its offset, and the look is chosen before create(), which
 * reads it to decide on dust. From then on addContact() does the work for car wheels, turning
 * ground contacts into a fatal blow to the car or a puff of smoke, while other wheels follow the
 * base rules.
 */
#include "game/objects/TransportWheel.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Car.h"
#include "game/objects/Ground.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The clip of a look, or null for a name that is none of the four.
const char* clipOf(const std::string& look) {
    if (look == TransportWheel::CAR) return Art::CAR_WHEEL;
    if (look == TransportWheel::CART) return Art::CART_WHEEL;
    if (look == TransportWheel::HELEVATOR) return Art::HELEVATOR_WHEEL;
    if (look == TransportWheel::TRAILER) return Art::TRAILER_WHEEL;
    return nullptr;
}
} // namespace

TransportWheel::TransportWheel() {
    InstanceCount::constructed("TransportWheel");
    tag = int32_t(Kind::TRANSPORT_WHEEL);
    collisionFlag = Flag::WHEEL;
    _isCanSleep = false;
}

std::string TransportWheel::getStat() {
    return InstanceCount::getStat("TransportWheel");
}

uint32_t TransportWheel::getLayer(const std::string& look) {
    return look == HELEVATOR ? Universe::LAYER_BG_OBJECTS : Universe::LAYER_FG_OBJECTS;
}

void TransportWheel::useLook(const std::string& look) {
    // Animations stay with a reused wheel, so each look is loaded once. An unknown look has no
    // clip, and the switch below then reports the missing animation.
    if (_animations.find(look) == _animations.end())
        if (const char* clip = clipOf(look)) addAnimFromCache(clip, look);
    switchAnimation(look, true);
}

TransportWheel* TransportWheel::makeFromModel(const std::string& look, const std::string& alias, VorModel* model,
                                              double px, double py, double a, int32_t scaleX) {
    VorModelPart* part = model ? model->getBody(alias) : nullptr;
    // A null model ends here too, before any wheel has been taken from the layer.
    if (!part) throw std::runtime_error("TransportWheel::makeFromModel() - Model part \"" + alias + "\" not found.");
    // Must precede the reads of the part below, since its offset is mirrored by this value. It is
    // written into the model itself, so each call sets it anew.
    part->scaleX = scaleX;

    const uint32_t layerOf = getLayer(look);
    Universe* u = G::universe;
    VorGroup* g = u ? u->layerGroup(layerOf) : nullptr;
    TransportWheel* w = nullptr;
    if (g)
        for (VorObject* m : g->members)
            if (m && !m->exists && m->tag == int32_t(Kind::TRANSPORT_WHEEL))
                if ((w = dynamic_cast<TransportWheel*>(m))) break;
    if (w) {
        // Done after the search loop has ended, as removing a member inside it would change the
        // list being walked.
        g->remove(w);
    } else {
        w = own(g, std::make_unique<TransportWheel>());
        if (g) g->remove(w); // owned by the layer, a member again once created
        auto shape = std::make_shared<VorShape>();
        shape->setKind(VorShape::ORIENTED_BOX);
        w->setShapes({shape});
    }
    w->layer = layerOf;
    w->_isAdded = true; // the wheel joins its layer itself, below
    w->setCanSleep(false);

    std::shared_ptr<VorShape> shape = w->shapes().front();
    model->applyToShape(alias, shape, a);
    // The part's offset already goes into the body's position on the next line; left on the shape,
    // it would count twice.
    shape->setOffset(VorPoint(0, 0));
    w->setPosition(px + part->x(), py + part->y());
    w->angle = part->angle + a;
    w->useLook(look);
    w->create();
    if (u) u->addToLayer(w, layerOf);
    return w;
}

void TransportWheel::create() {
    _allowDust = currentAnimationName() == CAR;
    advancedSmoke = true;
    setAlpha(1);
    BasicObject::create();
}

void TransportWheel::addContact(const VorContact& c) {
    if (!(_allowDust && advancedSmoke)) {
        BasicObject::addContact(c);
        return;
    }
    if (!dynamic_cast<Ground*>(c.collider) && !dynamic_cast<Ground*>(c.collidee)) return;
    // Stands before the speed and interval tests, so even a slow touch of the ground is fatal to a
    // marked car.
    if (car && car->fatalLanding) car->blow(c.velocity, c.position, FATAL_LANDING_POWER);

    Universe* u = _universe ? _universe : G::universe;
    const double now = u ? u->elapsedTime : 0;
    // After a puff at 10.00 a contact at 10.03 is ignored and one at 10.06 may puff. The starting
    // value of -1 lets the first contact through even at time 0.
    if (c.velocity.length() <= SMOKE_SPEED || now - _smokeTime <= SMOKE_INTERVAL) return;
    const bool big = VorMath::randomRangeInt(0, 1) == 1;
    // The cap at 1 means about half the puffs have full size and the rest lie between 0.5 and 1.
    // The sign of sx mirrors half of them.
    const double s = std::min(VorMath::randomRangeNumber(0.5, 1.5), 1.0);
    const double sx = VorMath::randomRangeInt(0, 1) == 0 ? s : -s;
    const VorPoint drift(0.3 * velocity.x, big ? 25.0 : double(VorMath::randomRangeInt(-98, -50)));
    if (EffectAnimParticle* puff = EffectAnimParticle::make(big ? EffectAnimParticle::SMOKE_BIG_WHITE
                                                                : EffectAnimParticle::SMOKE_WHITE,
                                                            c.position.x, c.position.y, sx, &drift)) {
        puff->scale.setPoint(sx, s);
        puff->moves = true;
    }
    _smokeTime = now;
}
