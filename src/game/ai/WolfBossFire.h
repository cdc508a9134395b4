#pragma once
// The wolf boss's fireball ("fire"): the wheel braked, the body turned to its target, the
// fire animation; at frame FIRE_FRAME, with a target, the fireball leaves the open jaw
// (EnemyWolfBoss::fireAttack). Ends at the animation's last frame. No interrupts.
#include "game/ai/BasicSchedule.h"

class WolfBossFire : public BasicSchedule {
public:
    explicit WolfBossFire(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
