#pragma once
// The biobot's brain: the companion's (FinaAI) without work: stand, walk, jump, fall, fire and
// melee by the companion's rules 1 to 6 and 8, over the biobot's own schedules (BiobotStand,
// BiobotMove, BiobotJump, BiobotFire and the generic attack).
#include "game/ai/FinaAI.h"

class BiobotAI : public FinaAI {
public:
    explicit BiobotAI(BasicEnemy* unit);
};
