#pragma once
// The giant zombie's brain: the generic stand, walk and melee attack, chosen by the zombies'
// melee rules (ZombieAI).
#include "game/ai/BasicAI.h"

class HulkAI : public BasicAI {
public:
    explicit HulkAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
