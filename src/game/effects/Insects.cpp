/*
 * Releases a group of flies inside a rectangle and redirects them from time to time. create gives
 * each fly a random start and a first target; update waits for one shared timer and then changes
 * all of them together. Between changes nothing here moves the flies.
 */
#include "game/effects/Insects.h"

#include "game/effects/EffectMagicFly.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

Insects::Insects(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
}

VorPoint Insects::randomPoint() const {
    return VorPoint(VorMath::randomRangeInt(_leftTop.x, _rightBottom.x),
                    VorMath::randomRangeInt(_leftTop.y, _rightBottom.y));
}

void Insects::create() {
    _flies.clear();
    for (int32_t i = 0; i < count; ++i) {
        const VorPoint at = randomPoint();
        EffectMagicFly* fly = EffectMagicFly::make(variety(), at.x, at.y);
        // A fly that could not be made is skipped, so the swarm may be smaller than count, and the
        // list holds no null pointers for update and kill to meet.
        if (!fly) continue;
        const VorPoint to = randomPoint();
        fly->targetX = to.x;
        fly->targetY = to.y;
        _flies.push_back(fly);
    }
    _changeDelay = VorMath::randomRangeNumber(10, 20);
    InvisibleObject::create();
}

void Insects::update() {
    if (!exists) return;
    _changeDelay -= 2 * VorG::elapsed;
    if (_changeDelay > 0) return;
    for (EffectMagicFly* fly : _flies) {
        const VorPoint to = randomPoint();
        fly->targetX = to.x;
        fly->targetY = to.y;
        fly->velMov = VorMath::randomRangeNumber(1, 3);
        fly->velAng = VorMath::randomRangeNumber(2, 5);
    }
    _changeDelay = VorMath::randomRangeNumber(10, 20);
}

void Insects::kill() {
    // A fly that has already ended is not killed a second time.
    for (EffectMagicFly* fly : _flies)
        if (fly->exists) fly->kill();
    _flies.clear();
    InvisibleObject::kill();
}
