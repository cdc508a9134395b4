/*
 * Lands the blows of a melee swing frame by frame. init() turns the body and resets the frame and
 * hit markers, newAction() maps each new animation frame to a melee point and passes it to
 * strike(), and afterAction() empties the hit list for the next swing. _hitList lasts the whole
 * swing, while _found is scratch space for one query.
 */
#include "game/ai/BasicAttack.h"

#include "game/ai/BasicAI.h"
#include "game/core/Kind.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <cmath>

BasicAttack::BasicAttack(BasicEnemy* body) : BasicSchedule(BasicAI::SCHEDULE_ATTACK, body) {
    addTask([this] { return init(); });
    addTask([this] { return newAction(); });
    addTask([this] { return afterAction(); });
}

bool BasicAttack::init() {
    BasicEnemy& u = *unit;
    if (u.joint) u.joint->setEnableLimit(true);
    if (u.targetToAttack)
        u.scale.x = u.targetToAttack->x < u.x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT;
    u.switchAnimation(BasicEnemy::ANIMATION_ATTACK);
    u.play();
    _lastFrame = -1;
    _hit = false;
    return true;
}

bool BasicAttack::newAction() {
    BasicEnemy& u = *unit;
    // Tested once per frame, so a strike that catches three objects hits all three even without
    // damageForSeveral; only later frames are shut out.
    if (!_hit || u.damageForSeveral) {
        if (u.currentFrame >= u.meleeAttackStartFrame && u.currentFrame != _lastFrame) {
            _lastFrame = int32_t(u.currentFrame);
            // With meleeAttackStartFrame 5, frame 7 gives point 2; frames past the end of the list
            // strike nothing.
            const double i = std::trunc(u.currentFrame - u.meleeAttackStartFrame);
            if (i < double(u.meleeAttackPoints.size())) strike(size_t(i));
        }
    }
    return u.currentFrame == u.totalFrames;
}

void BasicAttack::strike(size_t i) {
    BasicEnemy& u = *unit;
    const VorPoint& at = u.meleeAttackPoints[i];
    const VorPoint p(u.x + at.x * u.scale.x, u.y + at.y);
    _found.clear();
    if (VorG::physics) VorG::physics->queryCircle(p, u.blowPointRadius, nullptr, _found);
    for (VorBody* b : _found) {
        auto* o = dynamic_cast<BasicObject*>(b);
        if (!o || !(u.isEnemyGroup(o->group) || o->group == Kind::GROUP_BREAKABLE)) continue;
        if (std::find(_hitList.begin(), _hitList.end(), o) != _hitList.end()) continue;
        // A blowForce.x of 100 becomes -90 for a body facing left and 90 for one facing right.
        const VorPoint force(u.blowForce.x * (u.scale.x == BasicEnemy::DIR_LEFT ? -PUSH_FACTOR : PUSH_FACTOR),
                             u.blowForce.y);
        if (!_hit) {
            if (VorG::sound && !u.attackSoundName.empty()) VorG::sound->play(u.attackSoundName, &u);
            _hit = true;
        }
        if (!o->blow(force, p, u.damage)) {
            for (int k = 0; k < 2; ++k) {
                const char* kind = VorMath::random() < 0.5 ? EffectSpark::ORANGE : EffectSpark::YELLOW;
                VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
                // A non-negative scale faces left, so the sparks fly the way the blow pushes.
                if (u.scale.x >= 0) v.x = -v.x;
                EffectSpark::make(kind, p.x, p.y, 0, 1, &v);
            }
        }
        _hitList.push_back(o);
    }
    _found.clear();
}

bool BasicAttack::afterAction() {
    _hitList.clear();
    return true;
}
