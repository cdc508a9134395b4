/*
 * Blows the zombie up within a single task call: effects first, then the death of the body and its
 * explosion, without waiting for an animation frame.
 */
#include "game/ai/ZombieBombAttack.h"

#include "game/ai/BasicAI.h"
#include "game/core/G.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/objects/EnemyZombieBomb.h"
#include "vorrel/VorMath.h"

ZombieBombAttack::ZombieBombAttack(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return selfBlast(); });
}

bool ZombieBombAttack::selfBlast() {
    auto* bomb = dynamic_cast<EnemyZombieBomb*>(unit);
    // Another kind of body has nothing to blow up; true ends the task at once.
    if (!bomb) return true;
    bomb->isExplosion = true;
    EffectExplosion::make(EffectExplosion::BOMB, bomb->x, bomb->y, 0, VorMath::randomRangeInt(0, 1));
    // The flash is optional: when none is made, the blast goes on without it.
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, bomb->x, bomb->y)) {
        flash->setSize(300, 300);
        flash->animSpeed = G::getAnimSpeed(0.5);
    }
    bomb->dead = true;
    bomb->makeDeadBody();
    bomb->explosion();
    return true;
}
