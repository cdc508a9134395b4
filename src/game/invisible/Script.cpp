/*
 * Plays a scene and settles the world around it: action() takes control and gives the scene player
 * a callback, and completed() undoes both world changes before the kill.
 */
#include "game/invisible/Script.h"

#include "game/core/Universe.h"
#include "game/interfaces/IScenePlayer.h"
#include "vorrel/VorG.h"

void Script::create() {
    InvisibleObject::create();
    _isActivated = false;
}

void Script::action(Callback callback) {
    (void)callback;
    if (_isActivated) return;
    Universe* u = world();
    if (u) u->takeControl();
    if (u) u->isCutScene = true;
    _isActivated = true;
    IScenePlayer* player = IScenePlayer::current;
    if (!player) {
        VorG::log("Script " + _alias + ": no scene player for \"" + scriptName + "\".", 2);
        completed();
        return;
    }
    // The token lets a scene that closes after the script's destruction leave the dead object
    // alone.
    player->play(scriptName, [this, life = lifeToken()] {
        if (!life.expired()) completed();
    });
}

void Script::completed() {
    if (Universe* u = world()) {
        u->giveControl();
        u->isCutScene = false;
    }
    kill();
}
