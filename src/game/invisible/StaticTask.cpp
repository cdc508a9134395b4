/*
 * Calls a list of aliases one after another on a countdown, wrapping to the first step and
 * stopping there unless cycle is set.
 */
#include "game/invisible/StaticTask.h"

#include "game/core/Universe.h"
#include "vorrel/VorG.h"

StaticTask::StaticTask(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
}

void StaticTask::addTask(const std::string& targetAlias, double delay) {
    _steps.push_back({targetAlias, delay});
}

void StaticTask::action(Callback callback) {
    _isActivated = !_isActivated;
    if (callback) callback();
}

void StaticTask::update() {
    if (!exists || !_isActivated || _steps.empty()) return;
    _countdown -= 2 * VorG::elapsed;
    if (_countdown > 0) return;
    // The alias is copied and the step and countdown move on before the call, so a call that
    // reaches back finds them settled.
    const std::string alias = _steps[_current].targetAlias;
    ++_current;
    if (_current >= _steps.size()) {
        _current = 0;
        if (!cycle) _isActivated = false;
    }
    _countdown = _steps[_current].delay;
    if (Universe* u = world(); u && u->objects) u->objects->callAction(alias, {}, _alias);
}
