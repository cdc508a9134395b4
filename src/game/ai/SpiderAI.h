#pragma once
// The spider's brain: the generic "stand", "walk", "attack" (the claw) and "jump", chosen
// by the first rule of the current state whose conditions hold:
//
//   state   rule                                    next
//   any     CAN_ATTACK                               attack
//           SEE_ENEMY, no OBSTACLE                   walk
//           SEE_ENEMY, OBSTACLE, CAN_JUMP            jump
//           SEE_ENEMY, OBSTACLE, CAN_BREAK           attack
//   STAND   OBSTACLE                                 turn, stand
//           WALK                                     walk
//   WALK    OBSTACLE or STAND                        turn, stand
//   ATTACK  OBSTACLE or STAND                        turn, stand
//           WALK                                     walk
//   JUMP    OBSTACLE or STAND                        turn, stand
//
// CAN_JUMP comes only inside a jump zone, so elsewhere an obstacle turns the spider back.
#include "game/ai/BasicAI.h"
#include "game/ai/ZombieAI.h"

#include <vector>

class SpiderAI : public BasicAI {
public:
    explicit SpiderAI(BasicEnemy* unit);

    // The per-state rows after the shared ones (the shooter's brain uses them too).
    static void addStateRows(std::vector<ZombieAI::Rule>& rules, uint32_t state);

protected:
    void selectNewSchedule() override;
};
