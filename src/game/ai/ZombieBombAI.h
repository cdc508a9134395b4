#pragma once
// The bomb zombie's brain: the generic stand and walk, and its self-blast as "attack", chosen
// by the zombies' melee rules without the attack state's rows (the zombie is gone by then).
#include "game/ai/BasicAI.h"

class ZombieBombAI : public BasicAI {
public:
    explicit ZombieBombAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
