#pragma once
// The mini spider's brain: the generic "stand" and "walk" and its leap ("jump",
// SpiderMiniJump); there is no attack (it bites by touching). The first rule of the current
// state whose conditions hold:
//
//   state            rule                           next
//   STAND/WALK/JUMP  SEE_ENEMY, no OBSTACLE          walk
//                    SEE_ENEMY, OBSTACLE, CAN_JUMP   jump
//   STAND            OBSTACLE                        turn, stand
//                    WALK                            walk
//   WALK, JUMP       OBSTACLE or STAND               turn, stand
#include "game/ai/BasicAI.h"

class SpiderMiniAI : public BasicAI {
public:
    explicit SpiderMiniAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
