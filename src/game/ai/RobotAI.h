#pragma once
// The melee robot's brain: "stand", "walk" and "attack" (the generic melee swing) chosen by
// the melee rules the zombies use (ZombieAI): attack what is in reach, walk toward a hostile
// seen without an obstacle, break a breakable obstacle, turn at any other.
#include "game/ai/BasicAI.h"

class RobotAI : public BasicAI {
public:
    explicit RobotAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
