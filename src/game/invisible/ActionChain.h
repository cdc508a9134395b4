#pragma once
// A relay: every call makes its small effect (an electric discharge, pink sparks or the
// hero's grey ragdoll) at its point and, after its delay, calls the action of its target
// alias, then calls back. A delayed call drops a relay still waiting, so calls within the
// delay relay once, the delay after the last one. It stays for the whole level.
#include "game/invisible/InvisibleObject.h"

#include <memory>
#include <string>

class VorTaskManager;

class ActionChain : public InvisibleObject {
public:
    static constexpr const char* ELECTRO_SHOCK = "electroShock";
    static constexpr const char* BG_ELECTRO_SHOCK = "bgElectroShock";
    static constexpr const char* PLAYER_RAGDOLL = "playerRagdoll";

    // A 0 by 0 chain at (x, y), whatever the size the layout draws it.
    explicit ActionChain(double x = 0, double y = 0);
    ~ActionChain() override;

    std::string targetAlias = "null";
    double delay = 0; // real seconds
    std::string makeEffect = "none";

    // The effect, then the relay after the delay (at once, inside the call, without one).
    void action(Callback callback = {}) override;
    // Drops a waiting relay and the callback, then leaves the registry.
    void kill() override;

private:
    void playEffect();
    void relay();
    Callback _callback;
    std::unique_ptr<VorTaskManager> _tm;
};
