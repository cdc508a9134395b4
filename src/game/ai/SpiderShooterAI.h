#pragma once
// The spider shooter's brain: the generic "stand", "walk", "jump" and "runaway", and its
// lob ("attack", SpiderShooterAttack), chosen by the first rule of the current state whose
// conditions hold:
//
//   state   rule                                    next
//   any     RUNAWAY, no OBSTACLE                     runaway (the state stays)
//           CAN_ATTACK                               attack
//           SEE_ENEMY, no OBSTACLE                   walk
//           SEE_ENEMY, OBSTACLE, CAN_JUMP            jump
//   then the spider's rows of each state (SpiderAI).
#include "game/ai/BasicAI.h"

class SpiderShooterAI : public BasicAI {
public:
    explicit SpiderShooterAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
