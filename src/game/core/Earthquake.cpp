/*
 * One random draw picks a diagonal, and each update of a running shake adds half the current
 * offset to the scroll. At strength 4 and draw 0.7 the offsets run (12, -12), (-8, 8), (4, -4).
 */
#include "game/core/Earthquake.h"

#include "runtime/Random.h"
#include "vorrel/VorG.h"

Earthquake::Earthquake() : random(rt::uniformRandom) {}

void Earthquake::make(double strength) {
    const double r = random ? random() : rt::uniformRandom();
    for (int32_t i = 3; i >= 1; --i) {
        const double s = strength * i;
        if (i % 2 == 0)
            _list[size_t(i)] = r > 0.5 ? VorPoint(-s, s) : VorPoint(s, s);
        else
            _list[size_t(i)] = r > 0.5 ? VorPoint(s, -s) : VorPoint(-s, -s);
    }
    _delay = 0;
    _index = 3;
    _pos.copyPoint(_list[3]);
    _isStarted = true;
}

void Earthquake::update() {
    if (!_isStarted) return;
    // Runs down at twice the elapsed time, so a step of 0.08 lasts about 0.04.
    _delay -= 2 * VorG::elapsed;
    if (_delay <= 0) {
        if (_index < 0)
            _isStarted = false;
        else
            _pos.copyPoint(_list[size_t(_index)]);
        --_index;
        _delay = STEP_TIME;
    }
    VorG::scroll.x += _pos.x / 2;
    VorG::scroll.y += _pos.y / 2;
}
