/*
 * Passes an action on to the objects bearing targetAlias, at once or after a delay. action plays
 * the chosen effect immediately, stamps the current universe and then either calls relay or queues
 * it on the chain's own task manager. relay checks the stamp before calling the target and then
 * runs the stored callback.
 */
#include "game/invisible/ActionChain.h"

#include "game/core/Universe.h"
#include "game/effects/DynamicElectroEffect.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerPart.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

ActionChain::ActionChain(double px, double py)
    : InvisibleObject(px, py, 0, 0), _tm(std::make_unique<VorTaskManager>()) {}

ActionChain::~ActionChain() = default;

// A new call replaces the stored callback, so one still waiting from an earlier call is never run.
void ActionChain::action(Callback callback) {
    _callback = std::move(callback);
    playEffect();
    stampUniverse();
    if (delay == 0) {
        relay();
        return;
    }
    // Dropping the queued tasks makes a repeated call restart the wait instead of relaying twice.
    _tm->clear();
    _tm->addPause(delay);
    _tm->addInstantTask([this] { relay(); });
}

void ActionChain::playEffect() {
    if (makeEffect == ELECTRO_SHOCK) {
        DynamicElectroEffect* shock = DynamicElectroEffect::make(x, y, 16, 16);
        shock->action();
        shock->timeLife = VorMath::randomRangeNumber(0.2, 0.3);
    } else if (makeEffect == BG_ELECTRO_SHOCK) {
        for (int i = 0; i < 2; ++i) {
            VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-5, -1));
            EffectSpark::make(EffectSpark::PINK, x, y, 0, 1, &v);
        }
    } else if (makeEffect == PLAYER_RAGDOLL) {
        PlayerPart::Look look;
        look.suit = Player::GRAY;
        look.helmet = Player::HELMET;
        look.backpack = false;
        for (PlayerPart* part : PlayerPart::make(x, y, 1, look, -45))
            if (part) part->autoKill = false;
    }
}

void ActionChain::relay() {
    // The world may have changed during the delay; the call must not reach objects of another one.
    if (!isSameUniverse()) return;
    if (Universe* u = world(); u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
    // The call may have replaced the callback through a call back into this chain.
    Callback done = std::move(_callback);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    _callback = nullptr;
    if (done) done();
}

void ActionChain::kill() {
    // The queued relay captures this chain, so it is dropped before the chain leaves the world.
    _tm->clear();
    _callback = nullptr;
    InvisibleObject::kill();
}
