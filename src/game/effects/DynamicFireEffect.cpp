#include "game/effects/DynamicFireEffect.h"

#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorBody.h"

#include <cmath>

DynamicFireEffect::DynamicFireEffect(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
}

std::vector<std::unique_ptr<DynamicFireEffect>>& DynamicFireEffect::all() {
    static std::vector<std::unique_ptr<DynamicFireEffect>> list;
    return list;
}

DynamicFireEffect* DynamicFireEffect::make(double cx, double cy, double w, double h) {
    Universe* u = Universe::instance();
    DynamicFireEffect* fire = nullptr;
    for (auto& f : all())
        if (!f->exists || !u || !u->objects->contains(f.get())) {
            fire = f.get();
            break;
        }
    if (!fire) {
        all().push_back(std::make_unique<DynamicFireEffect>());
        fire = all().back().get();
    }
    fire->x = cx - w / 2;
    fire->y = cy - h / 2;
    fire->width = w;
    fire->height = h;
    fire->kind = SMALL_FIRE;
    fire->target = nullptr;
    fire->offset.setPoint(0, 0);
    fire->timeLife = -1;
    fire->_isEmitting = false;
    fire->_emitDelay = 0;
    fire->_alias = u ? u->objects->getUniqueName("staticFire") : "staticFire1";
    fire->create();
    return fire;
}

void DynamicFireEffect::action(Callback callback) {
    _isEmitting = !_isEmitting;
    _emitDelay = 0;
    if (callback) callback();
}

void DynamicFireEffect::update() {
    if (!exists || !_isEmitting) return;
    if (target) {
        const double a = target->angle * M_PI / 180;
        const double ox = offset.x * std::cos(a) - offset.y * std::sin(a);
        const double oy = offset.x * std::sin(a) + offset.y * std::cos(a);
        x = target->x + ox - width / 2;
        y = target->y + oy - height / 2;
    }
    if (timeLife != -1) {
        timeLife -= VorG::elapsed * 2;
        if (timeLife < 0) {
            _isEmitting = false;
            return;
        }
    }
    _emitDelay -= VorG::elapsed * 2;
    if (_emitDelay > 0) return;
    _emitDelay = EMIT_INTERVAL;
    const char* look = kind == TINY_FIRE  ? EffectAnimParticle::TINY_FIRE
                       : kind == BIG_FIRE ? EffectAnimParticle::BIG_FIRE
                                          : EffectAnimParticle::SMALL_FIRE;
    EffectAnimParticle::make(look, x + VorMath::randomRangeNumber(0, width), y + VorMath::randomRangeNumber(0, height),
                             VorMath::randomRangeInt(0, 1) ? 1 : -1);
}
