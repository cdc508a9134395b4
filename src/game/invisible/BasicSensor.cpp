/*
 * Watches an area and calls the derived trigger's action when someone it reacts to is inside. Each
 * update compares world time with the last poll, then runs the watches of the reaction kind, and a
 * watch gives up early when the trigger is not armed. The latch is only read and cleared here, so
 * an action that leaves the trigger armed is called again by later polls while the area is
 * occupied.
 */
#include "game/invisible/BasicSensor.h"

#include "game/core/Universe.h"
#include "game/interfaces/IBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

BasicSensor::BasicSensor(double px, double py, double w, double h)
    : InvisibleObject(px, py, w, h), _tm(std::make_unique<VorTaskManager>()) {
    _isNeedToUpdate = true;
    // Starts from the present world time: a sensor made at 50 s first polls after 50.1 s.
    if (Universe* u = world()) _lastPoll = u->elapsedTime;
}

BasicSensor::~BasicSensor() = default;

VorTaskManager& BasicSensor::tasks() {
    return *_tm;
}

void BasicSensor::reactionFor(const std::string& word) {
    if (word == "enemyOnly")
        _reaction = ENEMY_ONLY;
    else if (word == "everyone")
        _reaction = EVERYONE;
    else if (word == "npcOnly")
        _reaction = NPC_ONLY;
    else if (word == "heroAndNpc")
        _reaction = HERO_AND_NPC;
    else
        _reaction = HERO_ONLY;
}

void BasicSensor::update() {
    Universe* u = world();
    if (!exists || !u || !(u->elapsedTime - _lastPoll > POLL_INTERVAL)) return;
    switch (_reaction) {
    case HERO_ONLY: watchHero(); break;
    case ENEMY_ONLY: watchCharacters(false); break;
    case EVERYONE:
        // If the hero watch's action disarms the trigger, the second watch stops at isArmed;
        // otherwise one poll can fire twice.
        watchHero();
        watchCharacters(false);
        break;
    case NPC_ONLY: watchCharacters(true); break;
    case HERO_AND_NPC:
        watchHero();
        watchCharacters(true);
        break;
    default: break;
    }
    _lastPoll = u->elapsedTime;
}

bool BasicSensor::watchHero() {
    Universe* u = world();
    if (!isArmed() || !u) return false;
    BasicObject* hero = u->player;
    if (!hero || !hero->exists || hero->dead || !isInside(hero->x, hero->y) || !isHeroWelcome()) return false;
    action();
    onHeroFired();
    return true;
}

bool BasicSensor::watchCharacters(bool bots) {
    Universe* u = world();
    if (!isArmed() || !u) return false;
    _found.clear();
    u->rectQuery(_leftTop.x, _leftTop.y, _rightBottom.x, _rightBottom.y, &_found);
    for (VorRect* r : _found) {
        const bool match = bots ? dynamic_cast<IBot*>(r) != nullptr : dynamic_cast<BasicEnemy*>(r) != nullptr;
        if (!match) continue;
        // Clearing empties the vector being looped over, so the method must return without taking
        // another step of the loop. It also leaves no query pointers behind while action runs.
        _found.clear();
        action();
        return true;
    }
    _found.clear();
    return false;
}

void BasicSensor::changeState() {
    active = !active;
    // A trigger that has fired and is still active needs two calls to be armed again: the first
    // turns active off, the second turns it on with the latch clear.
    _isActivated = false;
}

void BasicSensor::kill() {
    _tm->clear();
    InvisibleObject::kill();
}
