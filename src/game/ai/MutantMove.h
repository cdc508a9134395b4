#pragma once
// The mutant's walk ("walk"): the generic walk, but running (the "run" animation) when the
// walk starts while the mutant is alert. The animation is chosen once a walk; the speed
// follows the alert at every think. Interrupted by OBSTACLE, CAN_ATTACK and CAN_BREAK.
#include "game/ai/BasicSchedule.h"

class MutantMove : public BasicSchedule {
public:
    static constexpr double MIN_DURATION = 1.4;
    static constexpr double MAX_DURATION = 2.8;

    explicit MutantMove(BasicEnemy* unit);

protected:
    bool init();
    bool action();
};
