/*
 * Turns one firing into a set of calls on other objects and on the level. action() checks that the
 * sensor is armed, stores the callback and leads to fireProper(), directly or after the delay;
 * fireProper() makes the calls in a fixed order, then runs the callback and, for a one-time
 * trigger, kills the object.
 */
#include "game/invisible/SensorTrigger.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/levels/LevelBase.h"
#include "game/objects/Player.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

SensorTrigger::SensorTrigger(double px, double py, double w, double h) : BasicSensor(px, py, w, h) {}

void SensorTrigger::action(Callback callback) {
    if (!isArmed()) return;
    _callback = std::move(callback);
    // Marks the current world, so a delayed firing that wakes in another one is dropped by
    // isSameUniverse().
    stampUniverse();
    if (delay > 0) {
        tasks().addPause(delay);
        tasks().addInstantTask([this] { fireProper(); });
    } else {
        fireProper();
    }
    _isActivated = true;
    active = false;
}

void SensorTrigger::fireProper() {
    if (!isSameUniverse()) return;
    Universe* u = world();
    if (u && targetRespawn != "null" && u->level) u->level->respawnAlias = targetRespawn;
    if (auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr) hero->lockAttack = disableAttack;
    if (checkAchievement && u && u->achiShots == 0 && G::achievements)
        G::achievements->updateAchievement(AchiController::SILENT_STORM);
    if (u && u->objects) {
        ObjectController& o = *u->objects;
        o.callAction(targetAlias, {}, _alias);
        o.callAction(targetArea, {}, _alias);
        o.callChangeState(targetTrigger, _alias);
        o.callSpecialAbility(targetSpecialAbility, _alias);
        o.setWayPointForNPC(targetNPC, npcNextPoint, _alias);
    }
    // Taken out before it runs, so a new callback stored during the call is not wiped afterwards.
    Callback done = std::move(_callback);
    _callback = nullptr;
    if (done) done();
    _isActivated = false;
    if (once) kill();
}

void SensorTrigger::onHeroFired() {
    if (!deathly) return;
    Universe* u = world();
    // The car's own landing mark comes with the vehicles; on foot the hero's.
    if (auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr) hero->fatalLanding = true;
    changeState();
}
