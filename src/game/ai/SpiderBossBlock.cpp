/*
 * Steps the boss through a block: raise the guard, hold it while healing, then lower it by playing
 * the same animation backwards. Each task waits for a frame or a deadline before the next begins.
 * The deadline lives in the unit's actionDelay, and the playing direction in its reverse flag,
 * which outBlock() must restore.
 */
#include "game/ai/SpiderBossBlock.h"

#include "game/ai/BasicAI.h"
#include "game/objects/EnemySpiderBoss.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

SpiderBossBlock::SpiderBossBlock(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_BLOCK, body) {
    addTask([this] { return init(); });
    addTask([this] { return inBlock(); });
    addTask([this] { return initBlock(); });
    addTask([this] { return onBlock(); });
    addTask([this] { return destroyBlock(); });
    addTask([this] { return outBlock(); });
}

bool SpiderBossBlock::init() {
    if (auto* boss = dynamic_cast<EnemySpiderBoss*>(unit)) {
        boss->idleInterval = 0;
        // Set as the block begins, so the pause includes the block's own duration.
        boss->blockInterval = EnemySpiderBoss::BLOCK_PAUSE;
    }
    // The guard must play forwards, or inBlock() would not see its frame on the way up.
    unit->reverse = false;
    unit->switchAnimation(BasicEnemy::ANIMATION_BLOCK);
    unit->play();
    return true;
}

bool SpiderBossBlock::inBlock() {
    return unit->currentFrame == EnemySpiderBoss::BLOCK_FRAME;
}

bool SpiderBossBlock::initBlock() {
    if (auto* boss = dynamic_cast<EnemySpiderBoss*>(unit)) boss->callSupplyRespawn();
    unit->switchAnimation(BasicEnemy::ANIMATION_BLOCK_IDLE);
    unit->actionDelay = now() + VorMath::randomRangeNumber(MIN_HOLD, MAX_HOLD);
    return true;
}

bool SpiderBossBlock::onBlock() {
    BasicEnemy& u = *unit;
    // One scaled time step drives both the healing and the sparks, keeping them in proportion.
    const double seconds = 2 * VorG::elapsed;
    u.health += EnemySpiderBoss::REGENERATION_PER_SECOND * seconds;
    _particleTimer -= seconds;
    // At most one spark per update. The timer starts at 0, so the very first block gives off a
    // spark at once.
    if (_particleTimer <= 0) {
        if (auto* boss = dynamic_cast<EnemySpiderBoss*>(&u)) boss->makeHealingParticle();
        _particleTimer = VorMath::randomRangeNumber(MIN_PARTICLE_PAUSE, MAX_PARTICLE_PAUSE);
    }
    // Both are required: once the deadline passes, the idle pose still runs to its last frame,
    // which avoids a visible cut.
    return now() >= u.actionDelay && u.currentFrame == u.totalFrames;
}

bool SpiderBossBlock::destroyBlock() {
    BasicEnemy& u = *unit;
    u.switchAnimation(BasicEnemy::ANIMATION_BLOCK);
    u.reverse = true;
    // Comes after the switch because totalFrames must be that of the block animation, where the
    // backward run starts.
    u.gotoAndPlay(u.totalFrames);
    return true;
}

bool SpiderBossBlock::outBlock() {
    BasicEnemy& u = *unit;
    if (u.currentFrame != 1) return false;
    u.reverse = false;
    u.switchAnimation(BasicEnemy::ANIMATION_STAND);
    u.gotoAndPlay(1);
    return true;
}
