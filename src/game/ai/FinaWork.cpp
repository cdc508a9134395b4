/*
 * Keeps a braked body in its work animation for as long as workingMode() stays true, asking again
 * at every run of action().
 */
#include "game/ai/FinaWork.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemyFina.h"
#include "vorrel/physics/VorJoint.h"

FinaWork::FinaWork(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_WORK, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
}

bool FinaWork::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    u.switchAnimation(BasicEnemy::ANIMATION_WORK);
    u.play();
    return true;
}

// A body that is not an EnemyFina finishes at once, since it has no working mode that could end
// the task.
bool FinaWork::action() {
    auto* fina = dynamic_cast<EnemyFina*>(unit);
    return !fina || !fina->workingMode();
}
