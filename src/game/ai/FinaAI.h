#pragma once
// The companion's brain: stand, walk, jump, fall, fire, melee and work, chosen by eight
// rules in a fixed order (first match wins), each state testing its own subset of them:
//   1 SEE_ENEMY and CAN_ATTACK -> attack      5 FALL -> fall
//   2 SEE_ENEMY and CAN_FIRE   -> fire        6 WALK -> walk
//   3 (CAN_BREAK or CAN_ATTACK) and OBSTACLE   7 WORK -> work
//     -> attack                                8 STAND -> stand
//   4 JUMP -> jump
// A burst does not test rule 2 again, an attack or a jump not rule 3, a walk not rule 6 (a
// finished walk becomes a stand), a stand or work not rule 8. No match: the ended schedule
// starts again. Each selection posts the conditions and the state to the debug overlay's
// watch list. A brain made without work (the biobots') has no "work" and no rule 7.
#include "game/ai/BasicAI.h"

#include <cstdint>

class FinaAI : public BasicAI {
public:
    explicit FinaAI(BasicEnemy* unit);

    // Whether the state tests the rule (1 to 8).
    static bool tests(uint32_t state, int32_t rule);

protected:
    FinaAI(BasicEnemy* unit, bool works);
    void selectNewSchedule() override;

private:
    bool _works;
};
