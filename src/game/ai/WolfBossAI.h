#pragma once
// The wolf boss's brain: "stand", "walk" and "attack" (the generic schedules, the attack a
// sweep that strikes several targets) and its own "fire" (WolfBossFire) and "jump", the stomp
// (WolfBossJump), chosen by the first rule of the current state whose conditions hold. To
// turn is to reverse the body's direction unless a walk has just turned it at a patrol limit.
// When no rule holds, the schedule that ended starts again.
//
//   state        rule                                   next
//   STAND        CAN_ATTACK                              attack
//                CAN_FIRE                                fire
//                SEE_ENEMY, no OBSTACLE                  walk
//                SEE_ENEMY, OBSTACLE, CAN_BREAK          attack
//                OBSTACLE                                turn, stand
//                CAN_JUMP                                jump
//                WALK                                    walk
//   WALK, JUMP   the first four rows of STAND, then
//                CAN_JUMP                                jump
//                OBSTACLE or STAND                       turn, stand
//   ATTACK, FIRE the first four rows of STAND, then
//                OBSTACLE or STAND                       turn, stand
//                CAN_JUMP                                jump
//                WALK                                    walk
#include "game/ai/BasicAI.h"
#include "game/ai/ZombieAI.h"

#include <vector>

class WolfBossAI : public BasicAI {
public:
    explicit WolfBossAI(BasicEnemy* unit);

    // The rule table above.
    static const std::vector<ZombieAI::Rule>& rules();

protected:
    void selectNewSchedule() override;
};
