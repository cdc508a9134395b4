/*
 * Flips the lock and writes it to the rocks a physics query finds at that moment; rocks that enter
 * later are not changed until another call finds them.
 */
#include "game/invisible/LockTrigger.h"

#include "game/objects/Rock.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"

void LockTrigger::action(Callback callback) {
    (void)callback;
    locked = !locked;
    if (!VorG::physics) return;
    _found.clear();
    VorG::physics->queryRect(VorRect(_leftTop.x, _leftTop.y, _rightBottom.x, _rightBottom.y), nullptr, _found);
    for (VorBody* b : _found)
        if (auto* rock = dynamic_cast<Rock*>(b)) rock->godMode = locked;
    _found.clear();
}
