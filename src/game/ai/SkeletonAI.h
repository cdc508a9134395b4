#pragma once
// The skeleton's brain: the generic stand, walk and melee attack, chosen by the zombies'
// melee rules (ZombieAI).
#include "game/ai/BasicAI.h"

class SkeletonAI : public BasicAI {
public:
    explicit SkeletonAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
