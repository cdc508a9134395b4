#pragma once
// The gun robot's brain: "stand", "walk", "attack" (the generic melee swing with its gun) and
// "fire" (RobotShooterAttack), chosen by the first rule of the current state whose
// conditions hold. To turn is to reverse the direction unless the walk has just turned it
// at a patrol limit; no rule keeps the schedule that ended.
//
//   state          rule                                  next
//   STAND          CAN_FIRE, no OBSTACLE                  fire
//                  SEE_ENEMY, no OBSTACLE                 walk
//                  SEE_ENEMY, OBSTACLE, CAN_BREAK         attack
//                  OBSTACLE                               turn, stand
//                  WALK                                   walk
//   WALK           the first three, then OBSTACLE or STAND turn, stand
//   ATTACK, FIRE   the first three, then OBSTACLE         turn, stand
//                  WALK                                   walk
//
// There is no pause between volleys: while it sees its target, fire follows fire.
#include "game/ai/BasicAI.h"

class RobotShooterAI : public BasicAI {
public:
    explicit RobotShooterAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
