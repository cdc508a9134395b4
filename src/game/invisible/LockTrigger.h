#pragma once
// An area that makes the rocks in it indestructible and vulnerable again: each call by
// alias toggles `locked` and sets the god mode of every rock whose shapes overlap the area
// to it. Nothing is applied when it is made, so rocks start vulnerable and a lock placed
// locked unlocks on its first call.
#include "game/invisible/InvisibleObject.h"

#include <vector>

class VorBody;

class LockTrigger : public InvisibleObject {
public:
    using InvisibleObject::InvisibleObject;

    bool locked = false;

    // Toggles the lock and applies it to the rocks in the area; the callback is ignored.
    void action(Callback callback = {}) override;

private:
    std::vector<VorBody*> _found;
};
