#include "game/ai/BarnacleAI.h"

#include "game/ai/BarnacleAttack.h"
#include "game/ai/BarnacleStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"

#include <memory>

BarnacleAI::BarnacleAI(BasicEnemy* body) : BasicAI(body) {
    addSchedule(std::make_unique<BarnacleStand>(body));
    addSchedule(std::make_unique<BarnacleAttack>(body));
}

void BarnacleAI::selectNewSchedule() {
    if (state == State::STAND) {
        if (conditions.contains(Condition::SEE_ENEMY)) setSchedule(SCHEDULE_ATTACK);
    } else if (state == State::ATTACK) {
        setSchedule(SCHEDULE_STAND);
    }
}
