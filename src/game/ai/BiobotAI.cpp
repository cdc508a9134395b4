#include "game/ai/BiobotAI.h"

#include "game/ai/BasicAttack.h"
#include "game/ai/BiobotFire.h"
#include "game/ai/BiobotJump.h"
#include "game/ai/BiobotMove.h"
#include "game/ai/BiobotStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugger.h"

#include <memory>
#include <string>

BiobotAI::BiobotAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BiobotStand>(body));
    addSchedule(std::make_unique<BiobotMove>(body));
    addSchedule(std::make_unique<BasicAttack>(body));
    addSchedule(std::make_unique<BiobotJump>(body, false));
    addSchedule(std::make_unique<BiobotJump>(body, true));
    addSchedule(std::make_unique<BiobotFire>(body));
}

bool BiobotAI::tests(uint32_t state, int32_t rule) {
    if (rule == 7) return false; // no work
    switch (state) {
    case State::ATTACK:
    case State::JUMP:
        return rule != 3;
    case State::FIRE:
        return rule != 2;
    case State::STAND:
        return rule != 8;
    case State::WALK:
        return rule != 6;
    default: // FALL: every rule
        return true;
    }
}

void BiobotAI::selectNewSchedule() {
    using C = Condition;
    const VorCondition& c = conditions;
    const bool see = c.contains(C::SEE_ENEMY);
    const bool match[9] = {false,
                           see && c.contains(C::CAN_ATTACK),
                           see && c.contains(C::CAN_FIRE),
                           (c.contains(C::CAN_BREAK) || c.contains(C::CAN_ATTACK)) && c.contains(C::OBSTACLE),
                           c.contains(C::JUMP),
                           c.contains(C::FALL),
                           c.contains(C::WALK),
                           false,
                           c.contains(C::STAND)};
    static const char* const names[9] = {"",          SCHEDULE_ATTACK, SCHEDULE_FIRE, SCHEDULE_ATTACK, SCHEDULE_JUMP,
                                         SCHEDULE_FALL, SCHEDULE_WALK,  "",            SCHEDULE_STAND};
    for (int32_t rule = 1; rule <= 8; ++rule)
        if (match[rule] && tests(state, rule)) {
            setSchedule(names[rule]);
            break;
        }
    if (unit) unit->reflected = false;
    if (VorDebugger* d = VorG::debugger) {
        std::string codes;
        for (int64_t code : c.list) {
            if (!codes.empty()) codes += ',';
            codes.append(std::to_string(code));
        }
        d->watchValue("conditions", VorValue(codes));
        d->watchValue("state", double(state));
    }
}
