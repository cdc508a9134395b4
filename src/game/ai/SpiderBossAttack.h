#pragma once
// The spider boss's "attack": the attack animation; the spring drives the body down
// (motor speed -5) for 0.3 s when it was at rest; from frame 19 each new frame strikes the
// next of the eleven melee points (EnemySpiderBoss::strike); on the last frame the stand
// animation returns; then the spring drives back up and the struck list is cleared.
// No interrupts.
#include "game/ai/BasicSchedule.h"

#include <cstdint>

class SpiderBossAttack : public BasicSchedule {
public:
    static constexpr double LOWER_TIME = 0.3; // seconds the body sinks before the strike

    explicit SpiderBossAttack(BasicEnemy* unit);

protected:
    bool init();
    bool beforeAction();
    bool action();
    bool afterAction();

    double _delay = 0;
    bool _lowering = false;
    int32_t _lastFrame = -1;
};
