/*
 * Emits particles at random points of a rectangle for as long as it is switched on. action and
 * setEnabled flip the switch, update runs the delay, and emit draws the values for one particle.
 * Without cycle, update switches the source off again after one emission.
 */
#include "game/effects/StaticEffect.h"

#include "game/effects/EffectAnimParticle.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

StaticEffect::StaticEffect(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
}

void StaticEffect::setAlias(const std::string& value) {
    if (value == _alias) return;
    _alias = value;
}

void StaticEffect::action(Callback callback) {
    _isActivated = !_isActivated;
    if (callback) callback();
}

void StaticEffect::update() {
    if (!exists || !_isActivated) return;
    // The delay starts at 0, so the first particle comes on the first active update. It runs just
    // while the source is on: switching off keeps the remainder, and a later start waits it out.
    _emitDelay -= 2 * VorG::elapsed;
    if (_emitDelay > 0) return;
    emit();
    _emitDelay = interval;
    if (!cycle) _isActivated = false;
}

void StaticEffect::emit() {
    // The variety comes from the layout: one that no particle shows is reported, not thrown.
    if (!EffectAnimParticle::info(variety)) {
        // The flag keeps a wrong name from filling the log on each interval.
        if (!_reported) VorG::log("StaticEffect " + _alias + ": unknown particle \"" + variety + "\".", 2);
        _reported = true;
        return;
    }
    const double px = VorMath::randomRangeNumber(_leftTop.x, _rightBottom.x);
    const double py = VorMath::randomRangeNumber(_leftTop.y, _rightBottom.y);
    const VorPoint v(VorMath::randomRangeNumber(lowerVelocity.x, upperVelocity.x),
                     VorMath::randomRangeNumber(lowerVelocity.y, upperVelocity.y));
    // The draw of 0 or 1 becomes a facing of -1 or 1, so particles are mirrored at random.
    EffectAnimParticle* p = EffectAnimParticle::make(variety, px, py, VorMath::randomRangeInt(0, 1) ? 1 : -1, &v);
    if (!p) return;
    ++_made;
    p->drag.copyPoint(drag);
    p->angularVelocity = VorMath::randomRangeNumber(lowerAngularVelocity, upperAngularVelocity);
    p->angularDrag = angularDrag;
    if (variety == EffectAnimParticle::LEAF) {
        p->setAlpha(VorMath::randomRangeNumber(0.2, 1));
        p->blend = "overlay";
        const double s = VorMath::randomRangeNumber(0.2, 1);
        // Multiplying by the present x scale keeps its sign: with x at -1 and s at 0.5, the leaf
        // becomes (-0.5, 0.5) and stays mirrored.
        p->scale.setPoint(s * p->scale.x, s);
    }
    if (sound != "none" && VorG::sound) VorG::sound->play(sound, p);
}
