#pragma once
// The zombie's brain, and the melee selection rules the giant zombie, the skeleton and the
// bomb zombie share: "stand", "walk" and "attack" chosen by the first rule of the current
// state whose conditions hold. To turn is to reverse the body's direction, unless the walk
// has just turned it at a patrol limit (`reflected`, cleared after every selection). When no
// rule holds, the schedule that ended starts again.
//
//   state   rule                                    next
//   STAND   CAN_ATTACK                               attack
//           SEE_ENEMY, no OBSTACLE                   walk
//           SEE_ENEMY, OBSTACLE, CAN_BREAK           attack
//           OBSTACLE                                 turn, stand
//           WALK                                     walk
//   WALK    CAN_ATTACK                               attack
//           SEE_ENEMY, no OBSTACLE                   walk
//           SEE_ENEMY, OBSTACLE, CAN_BREAK           attack
//           OBSTACLE or STAND                        turn, stand
//   ATTACK  as STAND, but OBSTACLE or STAND turns (the bomb zombie has no ATTACK rows)
#include "game/ai/BasicAI.h"

#include <cstdint>
#include <string>
#include <vector>

class ZombieAI : public BasicAI {
public:
    // One rule: every code of `all` present, none of `none`, and (when `any` is not empty)
    // at least one of `any`.
    struct Rule {
        uint32_t state;
        std::vector<uint32_t> all;
        std::vector<uint32_t> none;
        std::vector<uint32_t> any;
        bool turn;
        const char* schedule;
    };

    // The rules of the melee creatures; without the attack state's rows for the bomb zombie.
    static const std::vector<Rule>& meleeRules(bool withAttackState = true);
    // Applies the first matching rule of the table to the brain; true when one matched.
    // Clears the body's `reflected` in every case.
    static bool select(BasicAI& ai, const std::vector<Rule>& rules);
    // Registers "stand", "walk" and "attack" (the generic melee attack) on the brain.
    static void addMeleeSchedules(BasicAI& ai);

    explicit ZombieAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
