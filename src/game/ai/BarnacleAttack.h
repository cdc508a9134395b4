#pragma once
// The barnacle's attack ("attack"), no interrupts:
// 1. the wind-up animation, once;
// 2. at its frame 22 the tongue leaves (nothing flies without a target);
// 3. every frame: without a target the tongue goes and the step is done; while the tip
//    flies out, it follows the tip; a tip flying home (or gone after a hook) ends the step
//    within 5 pixels of the barnacle; while a prey is hooked the step ends only when the
//    prey dies (the bite clock then drops the target);
// 4. at the current animation's last frame (the end of a sucking loop, or of the wind-up
//    when no tongue flew), the looping return to rest;
// 5. at the return's last frame the attack ends (the hook released, the stand animation).
#include "game/ai/BasicSchedule.h"

class BarnacleAttack : public BasicSchedule {
public:
    static constexpr double HOME = 5; // pixels

    explicit BarnacleAttack(BasicEnemy* unit);

protected:
    bool init();
    bool prepare();
    bool action();
    bool afterAction();
    bool wait();
};
