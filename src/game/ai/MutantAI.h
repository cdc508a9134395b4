#pragma once
// The mutant's brain: "stand" (the generic stand), "walk" (MutantMove) and "attack"
// (MutantFire), chosen by the first rule of the current state whose conditions hold:
//
//   state   rule                                    next
//   STAND   CAN_ATTACK and SEE_ENEMY                 attack
//           SEE_ENEMY, no OBSTACLE                   walk
//           OBSTACLE                                 turn, stand
//           WALK                                     walk
//   WALK    CAN_ATTACK and SEE_ENEMY                 attack
//           SEE_ENEMY, no OBSTACLE                   walk
//           OBSTACLE or STAND                        turn, stand
//   ATTACK  as WALK, then WALK                       walk
//
// There is no rule for crates: a mutant never breaks them.
#include "game/ai/BasicAI.h"

class MutantAI : public BasicAI {
public:
    explicit MutantAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
