#pragma once
// The armed professor's brain: "stand" (the generic stand), "walk" (the generic walk) and
// "attack" (ProfessorFire, his burst), chosen by the first rule of the current state whose
// conditions hold:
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
// There is no rule for breakables: he never attacks an obstacle, he turns at it.
#include "game/ai/BasicAI.h"

class ProfessorAI : public BasicAI {
public:
    explicit ProfessorAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
