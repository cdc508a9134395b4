#pragma once
// A scene starter: its first call takes the hero's control, plays the scene `scriptName`
// and marks the world as in a cut scene; when the scene closes the hero gets his control
// back, the mark is cleared and the starter leaves, so it plays its scene once. A scene
// that cannot be played closes at once through the same completion, so it never locks the
// hero out; with no scene player at all the starter gives up the same way.
#include "game/invisible/InvisibleObject.h"

#include <string>

class Script : public InvisibleObject {
public:
    using InvisibleObject::InvisibleObject;

    std::string scriptName = "null";

    // Registers and clears the latch.
    void create() override;
    // Starts the scene, only while the latch is clear; the callback is ignored.
    void action(Callback callback = {}) override;

private:
    void completed();
};
