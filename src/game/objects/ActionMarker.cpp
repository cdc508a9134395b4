/*
 * Runs a one-shot trigger sign from pool to pool. make places an instance and create resets it;
 * action arms it and either fires at once or queues the firing behind a pause; fire calls the
 * target through the universe's ObjectController and then kills the marker. The task queue is
 * shared by the delayed firing and the fade-in.
 */
#include "game/objects/ActionMarker.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"

#include <algorithm>

ActionMarker::ActionMarker() {
    InstanceCount::constructed("ActionMarker");
    tag = int32_t(Kind::ACTION_MARKER);
    layer = Universe::LAYER_FRONT_EFFECTS;
    addAnimFromCache(Art::MARKER_ATTACK, "def", true);
    _tm = std::make_unique<VorTaskManager>();
}

ActionMarker::~ActionMarker() = default;

std::string ActionMarker::getStat() {
    return InstanceCount::getStat("ActionMarker");
}

ActionMarker* ActionMarker::make(double x, double y) {
    Universe* u = G::universe;
    ActionMarker* m = takeOrMake<ActionMarker>(u ? &u->frontEffectsGroup : nullptr, int32_t(Kind::ACTION_MARKER));
    m->setPosition(x, y);
    m->create();
    return m;
}

// A pooled instance still carries its last life, so all settings return to their defaults here.
// Callers must set alias, target and delay after make.
void ActionMarker::create() {
    _alias = "null";
    targetAlias = "null";
    delay = 0;
    _isActivated = false;
    _tm->clear();
    BasicObject::create();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
    visible = true;
    setAlpha(1);
    animSpeed = G::getAnimSpeed(0.5);
    repeat = true;
    play();
}

void ActionMarker::kill() {
    _tm->clear();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}

void ActionMarker::action(Callback callback) {
    (void)callback;
    if (_isActivated || !exists) return;
    Universe* u = _universe ? _universe : G::universe;
    _universeID = u ? u->ID : 0;
    // Set before firing, so a chain of aliases that leads back to this marker finds it already
    // used and stops.
    _isActivated = true;
    if (delay == 0) {
        fire();
    } else {
        visible = false;
        _tm->addPause(delay);
        _tm->addInstantTask([this] { fire(); });
    }
}

void ActionMarker::fire() {
    Universe* u = _universe ? _universe : G::universe;
    if (!u || !exists || u->ID != _universeID) return;
    if (u->objects) u->objects->callAction(targetAlias, {}, _alias);
    kill();
}

void ActionMarker::activateSpecialAbility() {
    setAlpha(0);
    _tm->addTask([this] {
        // The cap at 1 lets the test below end the fade exactly at full alpha.
        setAlpha(std::min(1.0, alpha() + 2 * VorG::elapsed));
        return alpha() >= 1;
    });
}
