/*
 * Creates the hero at a respawn's own centre or at the nearest of several known spots.
 * Construction registers the object and makes it its own first candidate, bind() adds the spare
 * points the controller reports nearby, and getRespawnPoint() ranks that list by distance to the
 * camera's target. action() builds on that ranking: it makes the hero at the winning spot, then
 * may launch him and leave a task in _tm to hand control back.
 */
#include "game/invisible/PlayerRespawn.h"

#include "game/ai/Condition.h"
#include "game/ai/PlayerAI.h"
#include "game/controllers/RespawnController.h"
#include "game/core/Universe.h"
#include "game/invisible/PlayerRespawnPoint.h"
#include "game/objects/Player.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

PlayerRespawn::PlayerRespawn(double px, double py) : InvisibleObject(px, py, SIZE, SIZE) {
    _alias = "unknownRespawnPoint";
    _candidates.push_back(this);
    if (Universe* u = world()) {
        if (u->objects) u->objects->add(this);
        if (u->respawnController) u->respawnController->addRespawn(this);
    }
}

PlayerRespawn::~PlayerRespawn() {
    if (Universe* u = world(); u && u->respawnController) u->respawnController->removeRespawn(this);
}

void PlayerRespawn::respawn() {
    if (Universe* u = world()) u->createPlayer(int32_t(x), int32_t(y));
}

void PlayerRespawn::bind() {
    // Starting from a fresh list keeps a second bind() from adding the same points twice.
    _candidates.assign(1, this);
    Universe* u = world();
    if (!u || !u->respawnController) return;
    for (PlayerRespawnPoint* p : u->respawnController->getNeighborhoods(int32_t(x), int32_t(y)))
        _candidates.push_back(p);
}

VorPoint PlayerRespawn::getRespawnPoint() {
    Universe* u = world();
    if (!u) return VorPoint(x, y);
    // The call comes before the camera and player are read, so a change it makes to them counts in
    // the ranking.
    if (u->objects) u->objects->callAction(targetAlias, {}, _alias);
    VorObject* to = u->camera ? static_cast<VorObject*>(u->camera->getTarget()) : nullptr;
    if (!to) to = u->player;
    std::vector<std::pair<int32_t, InvisibleObject*>> ranked;
    for (InvisibleObject* c : _candidates) {
        // The cast drops the fraction: 10.2 and 10.9 pixels both rank as 10 and tie. With no
        // target each distance is 0 and the order stays as it was.
        const int32_t d = to ? int32_t(std::hypot(c->x - to->x, c->y - to->y)) : 0;
        if (auto* p = dynamic_cast<PlayerRespawnPoint*>(c))
            p->distance = d;
        else if (auto* r = dynamic_cast<PlayerRespawn*>(c))
            r->distance = d;
        ranked.emplace_back(d, c);
    }
    // Candidates at the same whole-pixel distance keep their order: the respawn first.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < ranked.size(); ++i)
        _candidates[i] = ranked[i].second;
    return _candidates.empty() ? VorPoint(x, y) : VorPoint(_candidates.front()->x, _candidates.front()->y);
}

void PlayerRespawn::action(Callback callback) {
    Universe* u = world();
    if (!u) {
        if (callback) callback();
        return;
    }
    const VorPoint spot = getRespawnPoint();
    u->createPlayer(int32_t(spot.x), int32_t(spot.y));
    if (u->objects) u->objects->callAction(targetAlias, {}, _alias);
    auto* hero = dynamic_cast<Player*>(u->player);
    if (hero && (impulse.x > 0 || impulse.y > 0)) {
        hero->applyImpulse(impulse);
        if (hero->control) hero->control->conditions.add(Condition::JUMP);
        hero->isControlled = false;
        const double stamp = u->elapsedTime;
        if (_tm) _tm->clear();
        _tm = std::make_unique<VorTaskManager>();
        // The task measures world time from the launch: with a stamp of 10.0 the hero gets control
        // at 11.5, or at once if the world has gone by then.
        _tm->addTask([hero, stamp] {
            Universe* w = Universe::instance();
            hero->isControlled = !w || w->elapsedTime - stamp >= LAUNCH_CONTROL_DELAY;
            return hero->isControlled;
        });
    }
    if (callback) callback();
}

void PlayerRespawn::kill() {
    if (_tm) _tm->clear();
    InvisibleObject::kill();
}
