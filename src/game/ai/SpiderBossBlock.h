#pragma once
// The spider boss's "block": the next block at the earliest 15 s later; the block animation
// up to its frame 19, where the next supply point is called and the idle block pose holds
// for at least a random 1.5 to 2.5 s, until its last frame; through the hold the boss
// regains EnemySpiderBoss::REGENERATION_PER_SECOND health a second of the clock, whatever the
// frame rate, and healing sparks rise (a random 0.05 to 0.15 s apart, the timer kept from
// block to block); then the block animation runs backwards to frame 1 and the stand
// animation plays from frame 1. No interrupts.
#include "game/ai/BasicSchedule.h"

class SpiderBossBlock : public BasicSchedule {
public:
    static constexpr double MIN_HOLD = 1.5;
    static constexpr double MAX_HOLD = 2.5;
    static constexpr double MIN_PARTICLE_PAUSE = 0.05;
    static constexpr double MAX_PARTICLE_PAUSE = 0.15;

    explicit SpiderBossBlock(BasicEnemy* unit);

    double particleTimer() const { return _particleTimer; }

protected:
    bool init();
    bool inBlock();
    bool initBlock();
    bool onBlock();
    bool destroyBlock();
    bool outBlock();

    double _particleTimer = 0;
};
