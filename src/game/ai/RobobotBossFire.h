#pragma once
// The robot boss's fireball ("fire"): braked, turned (facing and direction) to its target,
// the fire animation; at frame EnemyRobobotBoss::FIRE_FRAME, with a target, one fireball
// lobbed at it; done on the animation's last frame. No interrupts.
#include "game/ai/BasicSchedule.h"

class RobobotBossFire : public BasicSchedule {
public:
    explicit RobobotBossFire(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
