/*
 * Ends the level when the hero steps inside. update finds the key object if one is needed, tests
 * the hero, then either calls action or declares the game over. action sets the latch, starts the
 * curtain, silences the game and leaves the completion to the curtain. The latch stops further
 * tests after both outcomes, but action itself does not check it.
 */
#include "game/invisible/ExitTrigger.h"

#include "game/core/G.h"
#include "game/core/Music.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/Shutter.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"

#include <cmath>

ExitTrigger::ExitTrigger(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
}

void ExitTrigger::update() {
    Universe* u = world();
    if (!exists || !u) return;
    // Looked up again on every update, so a key object that has left the registry becomes null
    // instead of a stale pointer.
    if (useKeyObject)
        _keyObject = u->objects ? dynamic_cast<BasicObject*>(u->objects->getObject(keyObjectAlias)) : nullptr;
    BasicObject* hero = u->player;
    if (_isActivated || !hero || !hero->exists || !isInside(hero->x, hero->y)) return;
    // The reach is exclusive: a key object 120 pixels across and 160 down is exactly 200 away and
    // does not count.
    if (!useKeyObject ||
        (_keyObject && _keyObject->exists && std::hypot(_keyObject->x - hero->x, _keyObject->y - hero->y) < KEY_REACH)) {
        action();
        return;
    }
    u->takeControl();
    G::gameOverCondition = GAME_OVER_NO_KEY;
    if (G::gameGui) G::gameGui->gameOver();
    _isActivated = true;
}

void ExitTrigger::action(Callback callback) {
    (void)callback;
    _isActivated = true;
    GameGui* gui = G::gameGui;
    auto completed = [this, life = lifeToken()] {
        // The curtain may finish after the exit is destroyed, so the token is tested before any
        // member is touched.
        if (life.expired()) return;
        if (Universe* u = world()) u->levelCompleted(levelAlias, respawnAlias);
        kill();
    };
    if (gui && gui->shutter)
        gui->shutter->show(completed, Shutter::BASIC);
    if (gui) gui->hide();
    if (G::music) G::music->stop();
    if (VorG::sound) VorG::sound->reset();
    // Without a curtain the completion runs here, after the display and sounds have been stopped.
    if (!gui || !gui->shutter) completed();
}
