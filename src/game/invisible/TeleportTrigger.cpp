/*
 * Moves the hero to a stored point and then arms itself again. targetPoint() parses the layout's
 * text, isHeroWelcome() filters the hero by walking direction, and action() queues the delay, the
 * teleport and the re-arm in one task list, which keeps them in that order.
 */
#include "game/invisible/TeleportTrigger.h"

#include "game/core/Universe.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Player.h"
#include "vorrel/VorTaskManager.h"

#include <cstdlib>
#include <utility>
#include <vector>

TeleportTrigger::TeleportTrigger(double px, double py, double w, double h) : BasicSensor(px, py, w, h) {
    once = false;
}

void TeleportTrigger::targetPoint(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    // "120:-40:7" gives three parts, of which the first two make the point (120, -40); "120" gives
    // one and changes nothing.
    for (;;) {
        const size_t at = text.find(':', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (parts.size() < 2) return;
    // strtol reads the leading number and gives 0 for a part that is none.
    _target.setPoint(double(std::strtol(parts[0].c_str(), nullptr, 10)),
                     double(std::strtol(parts[1].c_str(), nullptr, 10)));
}

bool TeleportTrigger::isHeroWelcome() const {
    Universe* u = world();
    auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
    if (!hero) return false;
    if (activeDir == "both") return true;
    if (activeDir == "left") return hero->movesDir == BasicEnemy::DIR_LEFT;
    if (activeDir == "right") return hero->movesDir == BasicEnemy::DIR_RIGHT;
    return false;
}

void TeleportTrigger::action(Callback callback) {
    if (!isArmed()) return;
    _callback = std::move(callback);
    stampUniverse();
    if (delay > 0) tasks().addPause(delay);
    tasks().addInstantTask([this] { teleport(); });
    // With a delay of 2 the hero moves at 2 seconds and the trigger arms again at 2.5.
    tasks().addPause(REARM_DELAY);
    tasks().addInstantTask([this] {
        _isActivated = false;
        active = true;
    });
    _isActivated = true;
    active = false;
}

void TeleportTrigger::teleport() {
    // A world replaced during the delay stops the move, so the hero of the new one stays put.
    if (!isSameUniverse()) return;
    Universe* u = world();
    if (auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr) hero->teleport(_target.x, _target.y);
    _isActivated = false;
    if (once) kill();
}
