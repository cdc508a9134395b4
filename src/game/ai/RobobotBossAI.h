#pragma once
// The robot boss's brain: "stand", "walk", "attack" (the generic sweep, striking several
// targets a swing), "fire" (RobobotBossFire) and "rocket" (RobobotBossRocket), chosen by the
// first rule that holds, the same in every state but for the last two rows. To turn is to
// reverse the direction (the boss has no patrol limits, so it always turns).
//
//   rule                                   next
//   CAN_ATTACK                              attack
//   CAN_ROCKET                              rocket
//   CAN_FIRE                                fire
//   SEE_ENEMY, no OBSTACLE                  walk
//   SEE_ENEMY, OBSTACLE, CAN_BREAK          attack
//   OBSTACLE                                turn, stand
//   STAND (not in STAND)                    turn, stand
//   WALK (in STAND only)                    walk
//
// So on its own the boss walks, turns and stands by turns; seeing or remembering a foe it
// walks the way it last turned. Each selection posts "conditions" and "state" to the
// debugger's watch list.
#include "game/ai/BasicAI.h"

class RobobotBossAI : public BasicAI {
public:
    explicit RobobotBossAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
