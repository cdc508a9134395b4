#pragma once
// The robot boss's salvo ("rocket"): braked, its facing (not its direction) turned to the
// target, the salvo interval restarted, the salvo animation ("jump"); at each of the frames
// EnemyRobobotBoss::ROCKET_FRAMES, with a target, one rocket from the next tube; done on the
// animation's last frame. No interrupts.
#include "game/ai/BasicSchedule.h"

class RobobotBossRocket : public BasicSchedule {
public:
    explicit RobobotBossRocket(BasicEnemy* unit);

protected:
    bool init();
    bool action();
    bool after();
};
