#pragma once
// A creature of the tests and of the creature scene (tools/creatureshot), built on the enemy
// base after the character contract: the zombie's body model and blue clips, the five generic
// schedules, a small rule table of its own, the common hit rules, and a corpse where it dies.
// It stands and patrols (turning at the end of a walk with nothing in front, or at its patrol
// limits), walks after what it sees, jumps over obstacles where it may, and strikes what is in
// front of it.
//
// Needs G::models to hold ModelCollection::ENEMY_ZOMBIE_BODY and the animation cache to hold
// the three zombie clips and the corpse's.
#include "game/ai/BasicAI.h"
#include "game/ai/BasicAttack.h"
#include "game/ai/BasicJump.h"
#include "game/ai/BasicMove.h"
#include "game/ai/BasicRunaway.h"
#include "game/ai/BasicStand.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Corpse.h"

#include <memory>
#include <string>
#include <vector>

namespace doubles {

class TestCreatureAI : public BasicAI {
public:
    explicit TestCreatureAI(BasicEnemy* body) : BasicAI(body) {
        addSchedule(std::make_unique<BasicStand>(body));
        addSchedule(std::make_unique<BasicMove>(body));
        addSchedule(std::make_unique<BasicAttack>(body));
        addSchedule(std::make_unique<BasicJump>(body));
        addSchedule(std::make_unique<BasicRunaway>(body));
    }

    int selections = 0;
    // The schedules chosen, in order.
    std::vector<std::string> chosen;

    void setSchedule(const std::string& name) override {
        chosen.push_back(name);
        BasicAI::setSchedule(name);
    }

protected:
    void selectNewSchedule() override {
        ++selections;
        BasicEnemy& u = *unit;
        const VorCondition& c = conditions;
        const bool strike = c.contains(Condition::CAN_ATTACK) || c.contains(Condition::CAN_BREAK);
        if (state == State::STAND) {
            if (strike)
                setSchedule(SCHEDULE_ATTACK);
            else if (c.contains(Condition::CAN_JUMP))
                setSchedule(SCHEDULE_JUMP);
            else if (c.contains(Condition::WALK))
                setSchedule(SCHEDULE_WALK);
        } else if (state == State::WALK) {
            if (strike)
                setSchedule(SCHEDULE_ATTACK);
            else if (c.contains(Condition::CAN_JUMP))
                setSchedule(SCHEDULE_JUMP);
            else if (c.contains(Condition::SEE_ENEMY))
                setSchedule(SCHEDULE_WALK);
            else if (c.contains(Condition::OBSTACLE) || c.contains(Condition::STAND)) {
                if (!u.reflected) u.setDir(-u.dir());
                setSchedule(SCHEDULE_STAND);
            }
        } else if (strike) {
            setSchedule(SCHEDULE_ATTACK);
        } else {
            setSchedule(SCHEDULE_WALK);
        }
        u.reflected = false;
    }
};

class TestCreature : public BasicEnemy {
public:
    static constexpr double SPEED = 6; // wheel radians per second
    static constexpr int32_t STRIKE_FRAME = 12;

    TestCreature() {
        tag = int32_t(Kind::ENEMY_ZOMBIE);
        group = Kind::GROUP_ZOMBIE;
        collisionFlag = Flag::ENEMY;
        setModel(ModelCollection::ENEMY_ZOMBIE_BODY);
        addAnimFromCache(Art::ZOMBIE_BLUE_STAND, ANIMATION_STAND);
        addAnimFromCache(Art::ZOMBIE_BLUE_WALK, ANIMATION_MOVE);
        addAnimFromCache(Art::ZOMBIE_BLUE_ATTACK, ANIMATION_ATTACK);
        addAnimFromCache(Art::ZOMBIE_BLUE_ATTACK, ANIMATION_JUMP);
        brain = std::make_unique<TestCreatureAI>(this);
        movementSpeed = SPEED;
        meleeAttackStartFrame = STRIKE_FRAME;
        meleeAttackPoints = {VorPoint(-18, -22), VorPoint(-27, -10), VorPoint(-27, 6)};
        attackSoundName = "attack_zombie";
    }

    int deaths = 0;
    // The corpse it left at its last death.
    Corpse* remains = nullptr;

    TestCreatureAI& ai() { return static_cast<TestCreatureAI&>(*brain); }

    // A dead creature of the objects layer, or a new one, facing by scaleX, created at (x, y).
    static TestCreature* make(double x, double y, int32_t scaleX = 1) {
        Universe* u = G::universe;
        auto* c = takeOrMake<TestCreature>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_ZOMBIE));
        c->scale.x = scaleX;
        c->setPosition(x, y);
        c->create();
        return c;
    }

    void create() override {
        makeBodyShapes();
        switchAnimation(ANIMATION_STAND, true);
        play();
        BasicEnemy::create();
        scaleHealth();
        makeFoot();
        brain->reset();
    }
    void getConditions() override { walkerConditions(); }

    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override {
        if (bullet) hurt(bullet->damage, point, bullet->speed, bullet->byPlayer);
    }
    bool blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer = false) override {
        if (!hurt(amount, point, VorPoint(force.x * 30, force.y * 30), byPlayer) && exists && !dead)
            applyImpulse(force, &point);
        return true;
    }
    bool explode(BasicObject* source, const VorPoint& push, const VorPoint& point, bool byPlayer = false) override {
        if (!source) return false;
        const double amount = source->damage / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
        return hurt(amount, point, VorPoint(push.x * 20, push.y * 20), byPlayer);
    }
    void makeDeadBody() override {
        if (!dead) return;
        const double px = x, py = y;
        kill();
        ++deaths;
        remains = Corpse::make(1, px, py + 20);
        reportDeath("");
    }
};

} // namespace doubles
