#pragma once
// The spider boss's brain: its own "stand", "attack", "fire" and "block" schedules, chosen
// by the first rule of the current state whose condition holds; every state falls back on
// the stand, so a schedule is always chosen. CAN_BREAK chooses nothing (it only sets the
// target).
//
//   state   rules in order
//   STAND   CAN_FIRE fire, CAN_ATTACK attack, BLOCK block
//   BLOCK   CAN_FIRE fire, CAN_ATTACK attack
//   ATTACK  CAN_FIRE fire, CAN_ATTACK attack, BLOCK block
//   FIRE    CAN_ATTACK attack, CAN_FIRE fire, BLOCK block
#include "game/ai/BasicAI.h"

#include <string>

class SpiderBossAI : public BasicAI {
public:
    explicit SpiderBossAI(BasicEnemy* unit);

    // The schedule the rules give for a state and its conditions.
    static std::string choose(uint32_t state, const VorCondition& conditions);

protected:
    void selectNewSchedule() override;
};
