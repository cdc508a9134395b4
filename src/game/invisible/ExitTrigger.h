#pragma once
// The level's exit. When the hero comes inside (and brings the key object within 200
// pixels, when the exit needs one) it completes the level: the curtain closes, the
// heads-up display hides, music and sounds stop, and once the curtain is closed the world
// is handed the next level and respawn alias and the exit leaves. Without the key object
// nearby the game is over with reason 3 (the capsule is needed), declared once.
#include "game/invisible/InvisibleObject.h"

#include <string>

class BasicObject;

class ExitTrigger : public InvisibleObject {
public:
    static constexpr double KEY_REACH = 200; // the key object must be nearer than this
    static constexpr int32_t GAME_OVER_NO_KEY = 3;

    ExitTrigger(double x = 0, double y = 0, double width = 0, double height = 0);

    std::string levelAlias = "null";
    std::string respawnAlias = "null";
    std::string keyObjectAlias = "null";
    bool useKeyObject = false;

    // Tests the hero every update.
    void update() override;
    // Completes the level, wherever the hero is; the callback is ignored.
    void action(Callback callback = {}) override;
    BasicObject* keyObject() const { return _keyObject; }

private:
    BasicObject* _keyObject = nullptr;
};
