#pragma once
// The barnacle's brain: "stand" (BarnacleStand) and "attack" (BarnacleAttack). When the
// current schedule has ended or been interrupted: standing, SEE_ENEMY starts an attack
// (otherwise the stand starts again); after an attack it stands. Each selection posts the
// conditions (joined by commas) and the state to the debug overlay's watch list.
#include "game/ai/BasicAI.h"

class BarnacleAI : public BasicAI {
public:
    explicit BarnacleAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
