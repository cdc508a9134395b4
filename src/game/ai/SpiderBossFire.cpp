/*
 * Plays one firing animation per run and releases the toxic shot partway through; init() sets the
 * boss's timers and action() follows the frames to the end.
 */
#include "game/ai/SpiderBossFire.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemySpiderBoss.h"

SpiderBossFire::SpiderBossFire(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_FIRE, body) {
    addTask([this] { return init(); });
    addTask([this] { return action(); });
}

bool SpiderBossFire::init() {
    if (auto* boss = dynamic_cast<EnemySpiderBoss*>(unit)) {
        // Set before the shot leaves, so the pause counts from the start of the animation and
        // applies even if no target remains to shoot at.
        boss->fireInterval = EnemySpiderBoss::FIRE_PAUSE;
        boss->idleInterval = 0;
    }
    unit->switchAnimation(BasicEnemy::ANIMATION_FIRE);
    unit->play();
    return true;
}

bool SpiderBossFire::action() {
    BasicEnemy& u = *unit;
    if (u.currentFrame == EnemySpiderBoss::FIRE_FRAME && u.targetToAttack)
        if (auto* boss = dynamic_cast<EnemySpiderBoss*>(&u)) boss->fireShot();
    if (u.currentFrame != u.totalFrames) return false;
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    return true;
}
