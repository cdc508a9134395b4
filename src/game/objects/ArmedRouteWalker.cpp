/*
 * Gives an armed walking enemy its senses and per-frame timers, as a template layer over its base
 * class. getConditions rebuilds the brain's condition set from sight, from touched objects and
 * from the route helper way, while liveFrame runs the timers and then the brain. Sight and touch
 * both write targetToAttack, and the later one wins within a pass. The sensed objects and wheel
 * contacts are used up by each pass.
 */
#include "game/objects/ArmedRouteWalker.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/core/Kind.h"
#include "game/objects/BasicCreature.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

template <class Base>
void ArmedRouteWalker<Base>::vision() {
    if (!this->brain) return;
    VorCondition& conditions = this->brain->conditions;
    const double t = this->now();
    BasicObject* found = nullptr;
    this->getObjectsAround(BasicEnemy::VISION_RADIUS);
    for (const BasicEnemy::Seen& seen : this->_visionList) {
        BasicObject* o = seen.object;
        if (!this->isEnemyGroup(o->group)) continue;
        const VorPoint at(o->x, o->y);
        // The look starts from the side facing the object. What counts is the thing actually hit,
        // which may be another enemy standing in front; the first hit in list order wins, not the
        // nearest.
        BasicObject* hit = this->seeToPoint(&at, o->x < this->x ? -this->visionOffset : this->visionOffset);
        if (hit && this->isEnemyGroup(hit->group)) {
            found = hit;
            break;
        }
    }
    BasicObject*& target = this->targetToAttack;
    // A living target is held until targetInterval runs out, which stops the walker from switching
    // between enemies every frame. SEE_ENEMY and the alert time are renewed only when a target is
    // taken here.
    if (found && (!target || !target->exists || targetInterval <= 0)) {
        target = found;
        this->setDir(found->x < this->x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT);
        conditions.add(Condition::SEE_ENEMY);
        targetInterval = TARGET_HOLD;
        this->_alertTime = t;
        this->_isAlert = true;
    }
    if (this->_isAlert && t - this->_alertTime > this->alertInterval) {
        target = nullptr;
        this->_isAlert = false;
    }
}

template <class Base>
void ArmedRouteWalker<Base>::sense() {
    if (!this->brain) return;
    VorCondition& conditions = this->brain->conditions;
    struct Candidate {
        BasicObject* object;
        int32_t priority;
    };
    std::vector<Candidate> candidates;
    for (BasicObject* o : this->_senseObjects) {
        if (!o->exists) continue;
        // Skips whatever lies behind the walker, and also anything at exactly its own x.
        if (this->dir() == BasicEnemy::DIR_LEFT ? !(o->x < this->x) : !(o->x > this->x)) continue;
        if (this->isEnemyGroup(o->group) && this->canAttack(o))
            candidates.push_back({o, dynamic_cast<BasicEnemy*>(o) ? 100 : 0});
        way.breakable(o, conditions);
        if (std::abs(this->y - o->y) < this->obstacleOffset) {
            conditions.add(Condition::OBSTACLE);
            if (this->wheel && this->wheel->numContacts > 0) conditions.add(Condition::JUMP);
        } else if (uint32_t(o->tag) == Kind::VPULLOUT_PLATFORM) {
            conditions.add(Condition::OBSTACLE);
        }
    }
    if (!candidates.empty()) {
        // Lowest priority goes first, so a BasicEnemy at 100 is chosen only when no other
        // candidate at 0 is in reach. The stable sort keeps sensing order among equals.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
        this->targetToAttack = candidates.front().object;
        conditions.add(Condition::CAN_ATTACK);
        conditions.add(Condition::SEE_ENEMY);
    }
}

template <class Base>
void ArmedRouteWalker<Base>::getConditions() {
    if (!this->brain) return;
    VorCondition& c = this->brain->conditions;
    c.clear();
    if (this->targetToAttack && !this->targetToAttack->exists) this->targetToAttack = nullptr;
    vision();
    // Checked before sense runs, so an enemy noticed only by touch does not allow a shot in this
    // pass.
    if (c.contains(Condition::SEE_ENEMY) && isCanFire() && attackInterval <= 0) c.add(Condition::CAN_FIRE);
    way.replan(this->_isAlert, huntedTarget());
    if (!this->_senseObjects.empty())
        sense();
    else
        c.add(Condition::STAND);
    way.holdDown();
    way.walkConditions(c);
    const bool ground = this->wheel && this->wheel->numContacts > 0;
    if (this->hasBody() && this->getVelocity().y > FALL_SPEED && !ground) c.add(Condition::FALL);
    extraConditions(c);
    this->_senseObjects.clear();
    // Cleared last, because both the jump test in sense and the ground test above read the count.
    if (this->wheel) this->wheel->numContacts = 0;
}

template <class Base>
void ArmedRouteWalker<Base>::setAlias(const std::string& value) {
    Base::setAlias(value);
    way.resumeRoute(value);
}

template <class Base>
void ArmedRouteWalker<Base>::switchAnimation(const std::string& key, bool force) {
    // Compared before the key is overwritten; asking for the same animation again restarts neither
    // the frame nor the bob.
    const bool changed = key != _curAnimKey;
    _curAnimKey = key;
    BasicEnemy::switchAnimation(key, force);
    if (!changed) return;
    aimMode = key == BasicEnemy::ANIMATION_FIRE;
    if (aimMode) {
        this->gotoAndPlay(1);
        _bob = 0;
    }
}

template <class Base>
bool ArmedRouteWalker<Base>::liveFrame() {
    if (this->dead && this->exists) this->makeDeadBody();
    // makeDeadBody may end the object's existence, so it is tested again before the brain runs.
    if (!this->exists) return false;
    this->jumpInterval += 1;
    attackInterval -= 2 * VorG::elapsed;
    targetInterval -= 2 * VorG::elapsed;
    if (this->brain) this->brain->update();
    return this->exists;
}

// With one call per frame, frames 1 to 9 raise the bob to 0.9, frame 10 holds it and frame 11
// lowers it to 0.8. The last frame resets it, so rounding errors do not build up.
template <class Base>
void ArmedRouteWalker<Base>::stepBob() {
    if (this->currentFrame == this->totalFrames)
        _bob = 0;
    else if (this->currentFrame < 10)
        _bob += 0.1;
    else if (this->currentFrame > 10)
        _bob -= 0.1;
}

// The member bodies live in this source file, so a new base class needs its own line here to link.
template class ArmedRouteWalker<BasicEnemy>;
template class ArmedRouteWalker<BasicCreature>;
