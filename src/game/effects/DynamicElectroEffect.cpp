/*
 * Runs a spot that, while switched on, gives off electric shocks at intervals, each with an
 * explosion sprite, two sparks, a flash and a sound. make hands out an idle instance, still
 * switched off; the first action switches it on and enters it into the world's object registry,
 * and the next takes it out again. While on, update follows the target, counts down to the next
 * shock and ends a limited life by calling action itself.
 */
#include "game/effects/DynamicElectroEffect.h"

#include "game/controllers/ObjectController.h"
#include "game/core/G.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorBody.h"

#include <cmath>

DynamicElectroEffect::DynamicElectroEffect(double px, double py, double w, double h)
    : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
}

std::vector<std::unique_ptr<DynamicElectroEffect>>& DynamicElectroEffect::all() {
    static std::vector<std::unique_ptr<DynamicElectroEffect>> list;
    return list;
}

DynamicElectroEffect* DynamicElectroEffect::make(double cx, double cy, double w, double h) {
    Universe* u = Universe::instance();
    DynamicElectroEffect* e = nullptr;
    // An instance is free only when it is both off and out of the registry, since make overwrites
    // all its settings. The list owns the instances through pointers, so those handed out stay
    // valid when it grows.
    for (auto& f : all())
        if (!f->_isOn && !(u && u->objects->contains(f.get()))) {
            e = f.get();
            break;
        }
    if (!e) {
        all().push_back(std::make_unique<DynamicElectroEffect>());
        e = all().back().get();
    }
    e->x = cx;
    e->y = cy;
    e->width = w;
    e->height = h;
    e->_leftTop.setPoint(cx - w / 2, cy - h / 2);
    e->_rightBottom.setPoint(cx + w / 2, cy + h / 2);
    e->target = nullptr;
    e->offset.setPoint(0, 0);
    e->timeLife = -1;
    e->_isOn = false;
    e->_shockDelay = 0;
    e->exists = true;
    e->_alias = "";
    return e;
}

void DynamicElectroEffect::action(Callback callback) {
    Universe* u = Universe::instance();
    _isOn = !_isOn;
    _shockDelay = 0;
    if (u) {
        if (_isOn)
            u->objects->add(this);
        else
            u->objects->remove(this);
    }
    if (callback) callback();
}

void DynamicElectroEffect::kill() {
    _isOn = false;
    InvisibleObject::kill();
}

void DynamicElectroEffect::update() {
    if (!exists || !_isOn) return;
    if (target) {
        // Turns the offset with the target: an offset of (10, 0) on a target at 90 degrees puts
        // the effect 10 below the target's origin, as y grows downward.
        const double a = target->angle * M_PI / 180;
        x = target->x + offset.x * std::cos(a) - offset.y * std::sin(a);
        y = target->y + offset.x * std::sin(a) + offset.y * std::cos(a);
    }
    // Both countdowns run at twice the elapsed time, so a timeLife of 3 is used up after about
    // 1.5. A timeLife of -1 means no limit.
    _shockDelay -= VorG::elapsed * 2;
    if (_shockDelay <= 0) {
        _shockDelay = SHOCK_INTERVAL;
        shock();
    }
    if (timeLife > -1) {
        timeLife -= VorG::elapsed * 2;
        if (timeLife < 0) {
            // action is a toggle; it switches off here because the check at the top has found the
            // effect on.
            action(); // off, and out of the registry
            timeLife = -1;
        }
    }
}

void DynamicElectroEffect::shock() {
    ++_shocks;
    // Without a target the shocks come from the centre plus the offset.
    const double ox = target ? 0 : offset.x, oy = target ? 0 : offset.y;
    const double sx = x + ox + VorMath::randomRangeInt(-5, 5), sy = y + oy + VorMath::randomRangeInt(-5, 5);
    EffectExplosion::make(EffectExplosion::ELECTRO_SHOCK, sx, sy, VorMath::randomRangeInt(-180, 180),
                          VorMath::randomRangeInt(0, 1) ? 1 : -1);
    for (int i = 0; i < 2; ++i) {
        // Sideways between 3 and 6 pixels a step, either way, and upwards.
        double vx = VorMath::randomRangeNumber(-3, 3);
        vx += vx < 0 ? -3 : 3;
        VorPoint v(vx, VorMath::randomRangeNumber(-5, -1));
        EffectSpark::make(EffectSpark::BLUE, sx + VorMath::randomRangeNumber(-3, 3), sy, 0,
                          VorMath::randomRangeInt(0, 1) ? 1 : -1, &v);
    }
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::BLUE, sx, sy)) flash->animSpeed = G::getAnimSpeed(1);
    static const std::string* sounds[] = {&Media::ELECTRO_SHOCK1, &Media::ELECTRO_SHOCK2, &Media::ELECTRO_SHOCK3,
                                          &Media::ELECTRO_SHOCK4};
    if (VorG::sound) VorG::sound->play(*sounds[VorMath::randomRangeInt(0, 3)], target);
}
