#pragma once
// The wolf boss's stomp ("jump"): the wheel braked, the stomp clock (jumpInterval) back to 0,
// the jump animation; at frame JUMP_FRAME the dust, the quake and the sound
// (EnemyWolfBoss::stomp). It moves nothing and hurts nothing. Ends at the animation's last
// frame. No interrupts.
#include "game/ai/BasicSchedule.h"

class WolfBossJump : public BasicSchedule {
public:
    explicit WolfBossJump(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
